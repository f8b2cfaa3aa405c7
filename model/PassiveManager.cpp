/*
 * Turns passives into the text that players read, makes a passive from a gem, and reads passives
 * out of table cells. The equipment texts go through FindPassiveTypeInfo, whose row decides the
 * wording and where the number stands; the list versions call the single ones and join the
 * results. Nothing is kept between calls, so a text depends only on its arguments and the constant
 * tables.
 */
#include "model/PassiveManager.h"

#include "core/HoloUtils.h"
#include "model/ItemManager.h"
#include "model/PassiveTypeInfo.h"
#include "model/TableCheck.h"

std::string PassiveManager::GetEquipPassiveText(const Passive* passive) {
    return passive ? GetEquipPassiveText(*passive) : "";
}

// The row's form picks the layout: kind 1 with value 5 gives "生命值 + 5%", kind 213 with 10 gives
// "虚弱抗性 + 10%", kind 400 with 30 gives "30%的概率解除虚弱", and kind 120 with 8 gives "增加8%的最大生命值伤害".
std::string PassiveManager::GetEquipPassiveText(const Passive& passive) {
    const PassiveTypeInfo* info = FindPassiveTypeInfo(static_cast<int>(passive.PassiveType));
    if (!info) return "";
    const std::string v = std::to_string(passive.Value);
    switch (info->form) {
        case PassiveTextForm::Flat: return info->phrase + v;
        case PassiveTextForm::Percent: return info->phrase + v + "%";
        case PassiveTextForm::Name: return std::string(info->name) + " + " + v + "%";
        case PassiveTextForm::Chance: return v + "%的概率" + info->name;
        case PassiveTextForm::Share: return "增加" + v + info->phrase;
    }
    return "";
}

std::string PassiveManager::GetEquipPassiveText(const PassiveList& passives, const std::string& symbole) {
    std::string text;
    for (std::size_t i = 0; i < passives.size(); ++i) {
        // The separator goes before every entry but the first, even when an entry's own text is
        // empty, so an unknown kind still takes a place in the joined text.
        if (i > 0) text += symbole;
        text += GetEquipPassiveText(passives[i]);
    }
    return text;
}

std::string PassiveManager::GetPassiveText(const Passive* passive) {
    if (!passive) return "";
    // Uses the table's name, not its phrase: kind 0 with value 50 gives "增加生命值(50)". An unknown
    // kind has an empty name and leaves "(50)".
    return PassiveTypeName(passive->PassiveType) + "(" + std::to_string(passive->Value) + ")";
}

std::string PassiveManager::GetPassiveText(const PassiveList& passives) {
    std::string text;
    for (std::size_t i = 0; i < passives.size(); ++i) {
        if (i > 0) text += ",";
        text += GetPassiveText(&passives[i]);
    }
    return text;
}

Passive PassiveManager::BaoshiToPassive(int itemId, ParamRangeType paramRangeType) {
    const EquipPassiveRange range = ItemManager::Instance().BaoshiPassiveRange(itemId);
    const int min = range.valueRange.first;
    const int max = range.valueRange.second;
    Passive passive;
    passive.PassiveType = range.PassiveType;
    switch (paramRangeType) {
        case ParamRangeType::最小: passive.Value = min; break;
        case ParamRangeType::最大: passive.Value = max; break;
        // Integer division drops the half: a range of 3 to 6 gives 4.
        case ParamRangeType::平均: passive.Value = (min + max) / 2; break;
        case ParamRangeType::随机: passive.Value = HoloUtils::Range(min, max); break;
        default: passive.Value = 0; break;
    }
    return passive;
}

std::string PassiveManager::ReleasePassiveText(ReleasePassiveType releasePassiveType, int value) {
    const std::string v = std::to_string(value);
    switch (releasePassiveType) {
        case ReleasePassiveType::攻击必命中: return v + "%攻击必命中";
        case ReleasePassiveType::攻击无法反击: return v + "%敌人无法反击";
        case ReleasePassiveType::攻击附加内力百分比伤害: return "附加" + v + "%内力的伤害";
        case ReleasePassiveType::附加力量百分比伤害: return "附加" + v + "%力量的伤害";
        case ReleasePassiveType::附加体魄百分比伤害: return "附加" + v + "%体魄的伤害";
        // The page's effect adds a share of 内功 (the primary), not of the MP pool.
        case ReleasePassiveType::附加内力百分比伤害: return "附加" + v + "%内功的伤害";
        case ReleasePassiveType::附加真气百分比伤害: return "附加" + v + "%真气的伤害";
        case ReleasePassiveType::附加身法百分比伤害: return "附加" + v + "%身法的伤害";
        case ReleasePassiveType::附加轻功百分比伤害: return "附加" + v + "%轻功的伤害";
        // These three take their wording from the name table, so renaming such a row changes what
        // is shown: kind 200 with value 15 gives "男性角色释放伤害提升15%".
        case ReleasePassiveType::男性角色释放伤害提升:
        case ReleasePassiveType::女性角色释放伤害提升:
        case ReleasePassiveType::敌方易损生命伤害提升:
            return ReleasePassiveTypeName(releasePassiveType) + v + "%";
    }
    return "";
}

PassiveList PassiveManager::ParsePassives(const std::string& cell, const std::string& listSeparator,
                                          const std::string& valueSeparator) {
    PassiveList passives;
    // Returns before the split, so an empty cell never meets the demand for two parts per entry.
    if (cell.empty()) return passives;
    for (const auto& entry : TableCell::Split(cell, listSeparator)) {
        const auto parts = TableCell::SplitAtLeast(entry, valueSeparator, 2, "a passive");
        Passive passive;
        // The number is cast without a table lookup. With "|" and "," as separators, "0,50|12,5"
        // gives kind 0 with 50, then kind 12 with 5.
        passive.PassiveType = static_cast<PassiveType>(TableCell::ToInt(parts[0], "a passive type"));
        passive.Value = TableCell::ToInt(parts[1], "a passive value");
        passives.push_back(passive);
    }
    return passives;
}
