/*
 * Loads the buff table into two maps keyed by buff kind, one for name and icon and one for purify
 * weight, and answers lookups from them. Register hands the loading to the table registry,
 * together with a check that every kind got a row. CreateBuff turns an art's effect into a buff by
 * chance, and the BuffText functions word buffs without needing the table. A kind without a row
 * gives null, an empty icon or weight 0 rather than an error.
 */
#include "battle/BuffManager.h"

#include "core/EnumRange.h"
#include "core/HoloUtils.h"
#include "model/ItemManager.h"
#include "model/TableCheck.h"

namespace {
constexpr const char* kTable = "Buff";

// The columns of table "Buff" in file order, named as its header names them.
enum class BuffColumn : int { BuffType, Weight, Icon };

// Takes the stat's position within its group of seven; 6 falls to the default, as would any other
// number.
const char* StatSuffix(int lastDigit) {
    switch (lastDigit) {
        case 0: return "%外攻";
        case 1: return "%外防";
        case 2: return "%内攻";
        case 3: return "%内防";
        case 4: return "%行动力";
        case 5: return "%命中";
        default: return "%闪避";
    }
}

// The completeness check walks this list, so a new kind left out of it could lack a table row
// unnoticed.
const BuffType kAllKinds[] = {
    BuffType::强攻, BuffType::金刚, BuffType::运气, BuffType::护体, BuffType::神速, BuffType::集中,
    BuffType::轻身, BuffType::自愈, BuffType::聚气, BuffType::虚弱, BuffType::破甲, BuffType::内伤,
    BuffType::破气, BuffType::迟缓, BuffType::致盲, BuffType::错骨, BuffType::中毒, BuffType::散功,
    BuffType::晕眩, BuffType::封穴, BuffType::重伤, BuffType::滞气, BuffType::迷惑,
};
}  // namespace

void BuffManager::InstallItemTexts() {
    // The lambda picks the overload taking kind and value, and gives ItemManager the wording
    // without a call back into this class by name.
    ItemManager::Instance().SetBuffText([](::BuffType type, int value) { return BuffText(type, value); });
}

void BuffManager::Init() {
    std::map<::BuffType, BuffData> datas;
    std::map<::BuffType, int> weights;
    TableReader reader(kTable);
    reader.ForEachRow(ReadTable(kTable), [&](const TableRow& row) {
        reader.At(BuffColumn::BuffType);
        int kind = TableCell::ToInt(reader.Cell(row, BuffColumn::BuffType, "the buff kind"), "a buff kind");
        if (!IsBuffType(kind)) throw CellError("expected a buff kind, found " + std::to_string(kind));
        auto type = static_cast<::BuffType>(kind);
        // Without this test a repeated kind would silently overwrite the earlier row.
        if (datas.count(type)) throw CellError("expected each buff kind once, found " + std::to_string(kind) + " again");
        reader.At(BuffColumn::Weight);
        int weight = TableCell::ToInt(reader.Cell(row, BuffColumn::Weight, "the purify weight"), "a purify weight");
        reader.At(BuffColumn::Icon);
        const std::string& icon = reader.Cell(row, BuffColumn::Icon, "the icon name");
        datas[type] = BuffData{type, BuffTypeName(type), icon};
        weights[type] = weight;
    });
    // Rows are gathered in local maps and moved in only after this call, so a failed load leaves
    // the previous data in place.
    reader.ThrowIfFailed();
    _buffDatas = std::move(datas);
    _buffTypeWeight = std::move(weights);
}

void BuffManager::Register(TableRegistry& registry) {
    TableRegistry::Table table;
    table.name = kTable;
    table.order = TableRegistry::BuffOrder;
    table.load = [] {
        BuffManager::Instance().Init();
        return BuffManager::Instance().Count();
    };
    registry.AddTable(std::move(table));
    registry.AddCheck("Buff kinds", [](LoadErrors& errors) {
        const BuffManager& manager = BuffManager::Instance();
        for (BuffType kind : kAllKinds) {
            if (!manager.GetBuffData(kind)) {
                errors.push_back(LoadError{kTable, 0, -1,
                                           "expected a row for buff kind " + std::to_string(static_cast<int>(kind)) +
                                               " (" + BuffTypeName(kind) + "), found none"});
            }
        }
    });
}

// The pointer leads into the map and is invalid once Init replaces the data.
const BuffData* BuffManager::GetBuffData(BuffType type) const {
    auto it = _buffDatas.find(type);
    return it == _buffDatas.end() ? nullptr : &it->second;
}

std::string BuffManager::BuffIcon(BuffType type) const {
    const BuffData* data = GetBuffData(type);
    return data ? data->BuffIcon : std::string();
}

int BuffManager::BuffWeight(BuffType type) const {
    auto it = _buffTypeWeight.find(type);
    return it == _buffTypeWeight.end() ? 0 : it->second;
}

// The side is compared before the chance is rolled, so an effect meant for the other side never
// reaches the roll. Callers get no value in both cases and cannot tell them apart.
std::optional<Buff> BuffManager::CreateBuff(const ReleaseWuxueEffect& effect, bool isSelf) const {
    if (effect.IsSelf != isSelf) return std::nullopt;
    if (!HoloUtils::IsInRate(effect.Rate)) return std::nullopt;
    Buff buff;
    buff.BuffType = effect.BuffType;
    buff.Value = effect.Value;
    buff.Round = effect.Round;
    buff.PreValue = 0;
    return buff;
}

// A kind listed twice is weighed twice, and an empty list gives 0.
int BuffManager::GetBuffTypesSource(const std::vector<BuffType>& kinds) const {
    int sum = 0;
    for (BuffType kind : kinds) sum += BuffWeight(kind);
    return sum;
}

// Depends on the enum order: 虚弱 and every kind after it count as debuffs, so a new helpful kind
// must be placed before it.
bool BuffManager::IsDebuffType(BuffType type) { return type >= BuffType::虚弱; }

// Stat kinds are worded by their offset from the start of their group: 强攻 and 虚弱 both have offset
// 0, so with value 20 they read "增加20%外攻" and "减少20%外攻". The rest have their own phrases, and a
// kind with none gives an empty text.
std::string BuffManager::BuffText(BuffType type, int value) {
    const std::string v = std::to_string(value);
    // The seven stat buffs and the seven stat debuffs name the same stats in the same order.
    if (const auto stat = ParallelMember(type, BuffType::强攻, BuffType::轻身, 0)) return "增加" + v + StatSuffix(*stat);
    if (const auto stat = ParallelMember(type, BuffType::虚弱, BuffType::错骨, 0)) return "减少" + v + StatSuffix(*stat);
    switch (type) {
        case BuffType::自愈: return "生命恢复 " + v;
        case BuffType::聚气: return "内力恢复 " + v;
        case BuffType::中毒: return "生命减少 " + v;
        case BuffType::散功: return "内力减少 " + v;
        case BuffType::晕眩: return "无法行动";
        case BuffType::封穴: return "无法使用招式";
        case BuffType::重伤: return "生命恢复降低" + v + "%";
        case BuffType::滞气: return "内力恢复降低" + v + "%";
        case BuffType::迷惑: return "无法分别敌我双方";
        default: return "";
    }
}

// A rate of 30 with 中毒 at 50 on the user itself reads "30%的概率生命减少 50(自身)".
std::string BuffManager::BuffText(const ReleaseWuxueEffect& effect) {
    std::string text = std::to_string(effect.Rate) + "%的概率" + BuffText(effect.BuffType, effect.Value);
    if (effect.IsSelf) text += "(自身)";
    return text;
}
