// One release of an art or the basic attack: its cost, the hit roll, the damage and its
// modifiers, and the effects on the target and the attacker.
#include <algorithm>
#include <cmath>

#include "battle/BattleManager.h"
#include "battle/BattleRoleRules.h"
#include "battle/BattleText.h"
#include "battle/BuffManager.h"
#include "core/ColorManager.h"
#include "core/HoloUtils.h"
#include "model/WuxueManager.h"

namespace br = battle_role;

namespace {

const ColorManager& Colors() { return ColorManager::Instance(); }
WuxueManager& Wuxues() { return WuxueManager::Instance(); }

void AppendBuffColored(std::string& out, BuffType type) {
    Colors().AppendBuffTypeText(out, static_cast<int>(type), BuffTypeName(type));
}
void AppendAgainText(std::string& out, ActionType type) { Colors().AppendAgainTypeText(out, ActionTypeName(type)); }

bool HasReleasePassive(const Wuxue* wuxue, ReleasePassiveType type) {
    // The basic attack has no art and therefore none of these passives.
    if (!wuxue) return false;
    for (const ReleasePassive& passive : Wuxues().GetReleasePassives(*wuxue))
        if (passive.ReleasePassiveType == type) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// One release: its cost, then on each target the hit, the damage and the effects
// ---------------------------------------------------------------------------------------------

ActionCommand BattleManager::ReleaseActionCommand(const std::shared_ptr<Wuxue>& wuxue,
                                                  const std::vector<BattleTargetRole>& targetRoles,
                                                  ActionType againType, int lianjiCount) {
    ActionCommand command = _recordPool.Command();
    WriteReleaseCommand(command, wuxue, targetRoles, againType, lianjiCount);
    return command;
}

// Runs the whole release for _currentRole: cost, effect rolls, then each target in turn. Health,
// mana, buffs and kill counts change while the command is being written, so the records describe
// changes that have already happened.
void BattleManager::WriteReleaseCommand(ActionCommand& command, const std::shared_ptr<Wuxue>& wuxue,
                                        const std::vector<BattleTargetRole>& targetRoles, ActionType againType,
                                        int lianjiCount) {
    BattleRole& role = *_currentRole;
    const Wuxue* art = wuxue.get();
    const int id = art ? art->wuxueId : 0;
    // The attacker's record comes first, then one per target reached; the list is sized for all
    // of them at once, so the references below stay valid.
    command.ActionDatas.reserve(targetRoles.size() + 1);
    ActionData& attacker = command.AddRecord(_currentRole);
    // Room for the cost line and a few lines per target, so the log grows in one step.
    std::string& log = command.Log;
    log.reserve(160 * (targetRoles.size() + 1));

    // The cost is paid before the first hit roll, so a release that misses everyone still costs
    // mana. Damage based on the attacker's current mana also sees what is left after paying.
    PayReleaseCost(role, art, againType, attacker, log);

    // The self effects are rolled before the target effects.
    std::vector<Buff>& self = _selfBuffs;
    std::vector<Buff>& foe = _foeBuffs;
    // Both lists are members reused between releases; without clearing, buffs of the previous
    // release would be given again.
    self.clear();
    foe.clear();
    // Static, so the reference below has a lasting empty list to bind to for the basic attack.
    static const std::vector<ReleaseWuxueEffect> kNoEffects;
    const std::vector<ReleaseWuxueEffect>& effects = id != 0 ? Wuxues().GetReleaseWuxueEffects(*art) : kNoEffects;
    AppendSelfBuffs(effects, true, self);
    // Rolled once per release, not per target: every target hit faces the same list, and only its
    // resistances decide what sticks.
    AppendFoeBuffs(role, effects, true, art, foe);

    for (const BattleTargetRole& entry : targetRoles) {
        BattleRole& target = *entry.BattleRole;
        ActionData& data = command.AddRecord(entry.BattleRole);
        // A miss skips damage, drain, effects, counter and reflection for this target.
        if (!AtkIsHit(role, target, art)) {
            data.NewText() = Colors().DodgeText();
            BattleText::AtkDodge(log, role, target);
        } else {
            const int dmg = DealReleaseDamage(role, entry, art, lianjiCount, data, log);
            // Only targets marked IsTarget feed the drains; others struck by the same release take
            // damage and effects without giving anything back.
            if (entry.IsTarget) DrainOnHit(role, target, dmg, attacker, data, log);
            // Follows the drain, so health stolen by this hit is already there when a counter
            // strikes. Its early return for a fallen target does not stop the reflection that
            // comes next.
            ApplyAfterHit(role, target, art, foe, attacker, data, log);
            ReflectOnHit(role, target, dmg, attacker, data, log);
        }
        data.Over();
        // A counter or a reflection can bring the attacker down. The target that did it gets the
        // kill, and the remaining targets are not reached.
        if (RoleDie(role, attacker, log)) {
            target.KillCount += 1;
            break;
        }
    }

    // The attacker's own buffs are added after the last target, so they do not strengthen this
    // release, and a fallen attacker gets none.
    if (!br::IsDie(role)) {
        for (const Buff& buff : self) {
            br::AddBuff(role, buff);
            AppendBuffColored(attacker.NewText(), buff.BuffType);
            BattleText::AddBuff(log, role, buff.BuffType);
        }
    }
    // Closed last because drains, counters and reflections keep writing to the attacker's record
    // during the loop.
    attacker.Over();
}

void BattleManager::PayReleaseCost(BattleRole& role, const Wuxue* art, ActionType againType, ActionData& attacker,
                                   std::string& log) {
    // The label of a repeated action is written first, so it stands ahead of the art's name.
    if (againType != ActionType::无) {
        AppendAgainText(attacker.NewText(), againType);
        BattleText::ActionTypeText(log, role, againType);
    }
    if (!art) {
        attacker.NewText() = "<color=white>普攻</color>";
        BattleText::WuxueRelease(log, role, 0);
        // The basic attack is free and leaves before any mana is touched.
        return;
    }
    Wuxues().AppendWuxueNameWithColor(attacker.NewText(), art->wuxueId);
    BattleText::WuxueRelease(log, role, art->wuxueId);
    const int c = br::WuxueConsume(role, *art);
    if (c >= 1) {
        br::AddMp(role, -c);
        Colors().AppendMpText(attacker.NewText(), -c);
    }
    // Logged even at zero cost, while the pop-up appears only from 1 up.
    BattleText::ConsumeText(log, role, c);
}

int BattleManager::DealReleaseDamage(BattleRole& role, const BattleTargetRole& entry, const Wuxue* art, int lianjiCount,
                                     ActionData& data, std::string& log) const {
    BattleRole& target = *entry.BattleRole;
    const bool conform = WuqiIsConform(role.WuqiType, art);
    if (!conform) log += BattleText::WuqiNotConform();
    // The steps build on each other: base damage, the target's share, the combo decay, then the
    // critical hit. With no decay, a base of 200 at a share of 50 gives 100, and a critical of 150
    // makes it 150.
    int dmg = br::CeilPercent(static_cast<long long>(DamageValue(role, target, art, conform)) * entry.DamagePre);
    if (lianjiCount >= 1) dmg = br::CeilDecay(dmg, lianjiCount);
    const int critical = CriticalRate(role, target);
    // CriticalRate returns a percent of the damage, or 0 for no critical hit, which leaves the
    // damage as it is.
    if (critical >= 1) dmg = br::CeilPercent(static_cast<long long>(dmg) * critical);
    int hpPart = 0;
    int mpPart = 0;
    // Divides the hit between health and mana; each part is applied and shown only from 1 up.
    QidunDamage(role, target, dmg, hpPart, mpPart);
    if (hpPart >= 1) {
        br::AddHp(target, -hpPart);
        std::string& text = data.NewText();
        if (critical >= 1) text += BattleText::kCriticalOpen;
        Colors().AppendHpText(text, -hpPart);
        if (critical >= 1) text += BattleText::kCriticalClose;
        BattleText::DamageText(log, target, hpPart, critical >= 1);
    }
    if (mpPart >= 1) {
        br::AddMp(target, -mpPart);
        Colors().AppendMpText(data.NewText(), -mpPart);
        BattleText::DunDamageText(log, target, mpPart);
    }
    // The full hit before the shield split it. Drain and reflection take their percentages from
    // this number, so damage absorbed by mana counts for them too.
    return dmg;
}

void BattleManager::DrainOnHit(BattleRole& role, BattleRole& target, int dmg, ActionData& attacker, ActionData& data,
                               std::string& log) {
    // Comes on top of the mana the shield may already have spent on this hit.
    if (int burn = br::CeilPercent(static_cast<long long>(dmg) * br::P(role, PassiveType::打蓝)); burn >= 1) {
        br::AddMp(target, -burn);
        Colors().AppendMpText(data.NewText(), -burn);
        BattleText::NeiliDamageText(log, target, burn);
    }
    // The stolen amount passes through the attacker's healing passives first, and only a result of
    // at least 1 is applied. A hit of 200 with a passive of 10 starts from 20.
    if (int steal = AddHpWithPassive(role, br::CeilPercent(static_cast<long long>(dmg) * br::P(role, PassiveType::吸血))); steal >= 1) {
        br::AddHp(role, steal);
        Colors().AppendHpText(attacker.NewText(), steal);
        BattleText::XixueText(log, role, steal);
    }
    if (int steal = AddMpWithPassive(role, br::CeilPercent(static_cast<long long>(dmg) * br::P(role, PassiveType::吸内))); steal >= 1) {
        br::AddMp(role, steal);
        Colors().AppendMpText(attacker.NewText(), steal);
        BattleText::XineiText(log, role, steal);
    }
}

void BattleManager::ApplyAfterHit(BattleRole& role, BattleRole& target, const Wuxue* art, const std::vector<Buff>& foe,
                                  ActionData& attacker, ActionData& data, std::string& log) const {
    // A fallen target neither counters nor receives debuffs. One that RoleDie puts back on its
    // feet goes on like any living target.
    if (RoleDie(target, data, log)) {
        role.KillCount += 1;
        return;
    }
    // Any positive value triggers the counter; the number is not rolled as a chance.
    if (AbleFanji(role, target, art) >= 1) {
        AppendAgainText(data.NewText(), ActionType::反击);
        // The parts are swapped here: the target strikes and the attacker defends, at 60 percent
        // of a basic attack.
        const int c = FanjiDamageValue(target, role, 60);
        br::AddHp(role, -c);
        Colors().AppendHpText(attacker.NewText(), -c);
        BattleText::FanjiText(log, target, role, c);
    }
    for (const Buff& buff : foe) {
        // Resistance is rolled separately for each debuff and each target.
        if (DeBuffResist(target, buff.BuffType)) continue;
        // A copy, because the list is shared by all targets and the poison value below is adjusted
        // to this one.
        Buff given = buff;
        if (buff.BuffType == BuffType::中毒) {
            // Poison of 80 against a defence of 30 leaves 50. If less than 1 remains, the target
            // is not poisoned at all.
            given.Value = buff.Value - target.DuDef;
            if (given.Value < 1) continue;
        }
        br::AddBuff(target, given);
        AppendBuffColored(data.NewText(), given.BuffType);
        BattleText::AddBuff(log, target, given.BuffType);
    }
}

void BattleManager::ReflectOnHit(BattleRole& role, const BattleRole& target, int dmg, ActionData& attacker,
                                 ActionData& data, std::string& log) {
    const int reflect = br::P(target, PassiveType::反震);
    if (reflect < 1) return;
    // A hit of 200 with a passive of 10 returns 20. Whether this fells the attacker is settled by
    // RoleDie in the target loop.
    const int r = br::CeilPercent(static_cast<long long>(dmg) * reflect);
    br::AddHp(role, -r);
    AppendAgainText(data.NewText(), ActionType::反震);
    Colors().AppendHpText(attacker.NewText(), -r);
    BattleText::FanZhenText(log, target, role, r);
}

// ---------------------------------------------------------------------------------------------
// Hit, damage and effects
// ---------------------------------------------------------------------------------------------
bool BattleManager::AtkIsHit(const BattleRole& role, const BattleRole& target, const Wuxue* wuxue) const {
    // An art with this passive skips the roll, whatever the target's dodge.
    if (wuxue && Wuxues().ReleasePassiveValue(*wuxue, ReleasePassiveType::攻击必命中) > 0) return true;
    const float dodge = static_cast<float>(br::BattleDodge(target, *this));
    const float hit = static_cast<float>(br::BattleHit(role, *this));
    // The miss chance in percent: dodge 50 against hit 100 gives 50 / 250, so 20. The added 100
    // keeps the divisor above zero when both values are 0, and the miss chance is then 0.
    const int miss = static_cast<int>(dodge / (dodge + hit + 100.0f) * 100.0f);
    return !HoloUtils::IsInRate(miss);
}

bool BattleManager::WuqiIsConform(WuqiType wuqiType, const Wuxue* wuxue) {
    if (!wuxue) return true;
    switch (wuxue->WuxueType) {
        // These kinds fit whatever weapon is held, as does the basic attack above.
        case WuxueType::拳掌:
        case WuxueType::医术:
        case WuxueType::毒术: return true;
        default: break;
    }
    WuqiType need = WuxueManager::GetWuqiType(wuxue->WuxueType);
    return need == WuqiType::无 || need == wuqiType;
}

// Full damage of one strike before the target's share, combo decay, critical hit and shield.
// FanjiDamageValue uses it too, with the parts swapped and no art.
int BattleManager::DamageValue(const BattleRole& role, const BattleRole& target, const Wuxue* wuxue, bool wuqiIsConform) const {
    const int wgDef = br::BattleWgDef(target, *this);
    const int ngDef = br::BattleNgDef(target, *this);
    // Part of the defence is ignored before the base formula: a defence of 200 with a passive of
    // 25 counts as 150. The outer and the inner side each have their own passive.
    const int dw = br::Ceil(static_cast<float>(wgDef) - static_cast<float>(static_cast<long long>(wgDef) * br::P(role, PassiveType::无视外攻防御)) / 100.0f);
    const int dn = br::Ceil(static_cast<float>(ngDef) - static_cast<float>(static_cast<long long>(ngDef) * br::P(role, PassiveType::无视内攻防御)) / 100.0f);
    const int base = BaseDamageValue(br::BattleWgAtk(role, *this), br::BattleNgAtk(role, *this), dw, dn, wuxue, wuqiIsConform, 0);
    int d = br::Ceil(static_cast<float>(static_cast<long long>(base) * DamageAddition(role, target, wuxue)) / 100.0f +
                 static_cast<float>(base));
    // Added after the percent bonus, so these shares of maximum health and mana are not raised by
    // DamageAddition.
    d += br::CeilPercent(static_cast<long long>(role.MaxHp) * br::P(role, PassiveType::增加生命值百分比伤害)) + br::CeilPercent(static_cast<long long>(role.MaxMp) * br::P(role, PassiveType::增加内力值百分比伤害));
    // The random spread widens with the damage: bounds of 1 up to 20, 5 up to 100 and 10 above
    // that.
    if (d <= 20) d += HoloUtils::Range(-1, 1);
    else if (d <= 100) d += HoloUtils::Range(-5, 5);
    else d += HoloUtils::Range(-10, 10);
    // Works on the value after the random spread, so an art's percent passives scale that too.
    d = PassiveDamageAddition(d, role, target, wuxue);
    d += WuqiDamage(role);
    // A strike counts for at least 1 here, even when defence or reductions push the sum to zero or
    // below.
    return std::max(d, 1);
}

int BattleManager::BaseDamageValue(int wgAtk, int ngAtk, int wgDef, int ngDef, const Wuxue* wuxue, bool wuqiIsConform,
                                   int addition) {
    (void)addition;  // every caller passes 0: the art's values stand as they are
    // Without an art the damage is a default WuxueDamage, and the attack values of the role are
    // what counts.
    WuxueDamage damage = wuxue ? Wuxues().WuxueDamage(wuxue) : WuxueDamage{};
    return BaseDamageValue(wgAtk, ngAtk, wgDef, ngDef, damage, wuqiIsConform);
}

int BattleManager::BaseDamageValue(int wgAtk, int ngAtk, int wgDef, int ngDef, WuxueDamage artDamage, bool wuqiIsConform) {
    float aw = static_cast<float>(artDamage.WgAtk);
    float an = static_cast<float>(artDamage.NgAtk);
    // An unfitting weapon lowers only the art's share: 100 becomes 75, while the role's own attack
    // stays whole.
    if (!wuqiIsConform) {
        aw *= 0.75f;
        an *= 0.75f;
    }
    const float a = aw + static_cast<float>(wgAtk);
    const float c = an + static_cast<float>(ngAtk);
    const float dw = static_cast<float>(wgDef);
    const float dn = static_cast<float>(ngDef);
    int outer = 0;
    int inner = 0;
    int floor = 0;
    // Guards the divisions by a below.
    if (a != 0.0f) {
        // Defence is weighted by at least 1.25, and by more once it exceeds 0.3125 of the attack.
        // Attack 300 against defence 10 gives 300 - 12.5 = 287.5, rounded up to 288.
        outer = br::Ceil(a - std::max(4.0f * dw / a, 1.25f) * dw);
        floor += br::Ceil(a * 0.06f * dw / (1.0f + 0.06f * dw));
    }
    if (c != 0.0f) {
        inner = br::Ceil(static_cast<float>(ngAtk) - std::max(3.0f * dn / c, 1.0f) * dn);
        floor += br::Ceil(c * 0.06f * dn / (1.0f + 0.06f * dn));
    }
    // Each side is held at zero first, so a strong defence on one side cannot eat into the damage
    // of the other.
    return std::max(std::max(outer, 0) + std::max(inner, 0), floor);
}

// Sums the percent bonus for DamageValue: the attacker's passives add, the target's subtract, and
// the total may be negative. Bonuses of 30 against a reduction of 10 leave 20, which turns a base
// of 200 into 240.
int BattleManager::DamageAddition(const BattleRole& role, const BattleRole& target, const Wuxue* wuxue) {
    // An art counts with its own weapon type, the basic attack with the weapon in hand.
    const WuqiType q = wuxue ? WuxueManager::GetWuqiType(wuxue->WuxueType) : role.WuqiType;
    int add = 0;
    if (const auto dealt = DamageDealtPassive(q)) add += br::P(role, *dealt);
    if (target.Gender == Gender::男) add += br::P(role, PassiveType::增加对男性伤害百分比);
    if (target.Gender == Gender::女) add += br::P(role, PassiveType::增加对女性伤害百分比);
    if (target.Gender != role.Gender) add += br::P(role, PassiveType::增加对异性伤害百分比);
    if (br::HasDebuff(target)) add += br::P(role, PassiveType::伤害追加百分比);
    if (role.Gender == Gender::女) add += br::P(role, PassiveType::女性角色伤害提高百分比);
    if (role.Gender == Gender::男) add += br::P(role, PassiveType::男性角色伤害提高百分比);
    // Grows with the share of health lost: a passive of 40 with 300 of 1000 missing adds 12. The
    // next passive mirrors it with the health still left.
    if (int v = br::P(role, PassiveType::生命值降低提高伤害); v != 0) add += br::CeilRatio(static_cast<long long>(v) * br::LossHp(role), role.MaxHp);
    if (int v = br::P(role, PassiveType::生命值越高提高伤害); v != 0) add += br::CeilRatio(static_cast<long long>(v) * role.Hp, role.MaxHp);
    if (const auto taken = DamageTakenPassive(q)) add -= br::P(target, *taken);
    if (role.Gender == Gender::男) add -= br::P(target, PassiveType::减少男性伤害百分比);
    if (role.Gender == Gender::女) add -= br::P(target, PassiveType::减少女性伤害百分比);
    if (role.Gender != target.Gender) add -= br::P(target, PassiveType::减少异性伤害百分比);
    return add;
}

int BattleManager::PassiveDamageAddition(int damage, const BattleRole& role, const BattleRole& target, const Wuxue* wuxue) {
    if (!wuxue) return damage;
    // Flat and percent bonuses are gathered apart, so the order of the passives in the list does
    // not matter.
    long long flat = 0;
    int pct = 0;
    for (const ReleasePassive& passive : Wuxues().GetReleasePassives(*wuxue)) {
        const long long v = passive.Value;
        switch (passive.ReleasePassiveType) {
            // Uses the mana held at this moment, which for the attacker's release is what remains
            // after the cost.
            case ReleasePassiveType::攻击附加内力百分比伤害: flat += br::CeilPercent(v * role.Mp); break;
            case ReleasePassiveType::附加力量百分比伤害: flat += br::CeilPercent(v * role.Liliang); break;
            case ReleasePassiveType::附加体魄百分比伤害: flat += br::CeilPercent(v * role.Tipo); break;
            case ReleasePassiveType::附加内力百分比伤害: flat += br::CeilPercent(v * role.Neigong); break;
            case ReleasePassiveType::附加真气百分比伤害: flat += br::CeilPercent(v * role.Zhenqi); break;
            case ReleasePassiveType::附加身法百分比伤害: flat += br::CeilPercent(v * role.Shenfa); break;
            case ReleasePassiveType::附加轻功百分比伤害: flat += br::CeilPercent(v * role.Qingong); break;
            case ReleasePassiveType::男性角色释放伤害提升:
                if (role.Gender == Gender::男) pct += passive.Value;
                break;
            case ReleasePassiveType::女性角色释放伤害提升:
                if (role.Gender == Gender::女) pct += passive.Value;
                break;
            case ReleasePassiveType::敌方易损生命伤害提升: pct += br::CeilRatio(v * br::LossHp(target), target.MaxHp); break;
            default: break;
        }
    }
    // The percentage applies to the incoming damage alone, not to the flat part: damage 200 with
    // flat 30 and 10 percent gives 200 + 30 + 20 = 250.
    return static_cast<int>(damage + flat + br::CeilPercent(static_cast<long long>(pct) * damage));
}

int BattleManager::WuqiDamage(const BattleRole& role) {
    const std::optional<PassiveType> weapon = WeaponDamagePassive(role.WuqiType);
    // A weapon type without a matching passive adds nothing.
    return weapon ? br::P(role, *weapon) : 0;
}

int BattleManager::CriticalRate(const BattleRole& role, const BattleRole& target) {
    int chance = role.Critical - target.CriticalDef +
                 br::CeilRatio(static_cast<long long>(br::P(role, PassiveType::生命值越高提高暴击)) * role.Hp, role.MaxHp) +
                 br::CeilRatio(static_cast<long long>(br::P(role, PassiveType::生命值降低提高暴击)) * br::LossHp(role), role.MaxHp);
    // A failed roll returns 0, which DealReleaseDamage reads as no critical hit.
    if (!HoloUtils::IsInRate(chance)) return 0;
    // The chance doubles as the multiplier once it exceeds 150: a chance of 40 still multiplies by
    // 150 percent, one of 180 by 180 percent.
    int m = std::max(chance, 150);
    // The attacker's bonus and the target's reduction are netted first: 150 with a net of 20
    // becomes 180.
    m += br::CeilPercent(static_cast<long long>(m) * (br::P(role, PassiveType::增加暴击伤害百分比) - br::P(target, PassiveType::减少暴击伤害百分比)));
    return std::max(m, 0);
}

void BattleManager::QidunDamage(const BattleRole&, const BattleRole& target, int damage, int& hpDamage, int& mpDamage) {
    // The part of the hit the shield tries to take over. With a damage of 200 and a passive of 50
    // it is 100, and a strength of 200 lets 50 mana pay for it, leaving 100 for health.
    const int share = br::CeilPercent(static_cast<long long>(damage) * br::P(target, PassiveType::气盾));
    const int strength = br::P(target, PassiveType::气盾强度);
    const int cost = strength >= 1 ? br::Ceil(static_cast<float>(share) / (static_cast<float>(strength) / 100.0f)) : share;
    if (target.Mp < cost) {
        mpDamage = target.Mp;
        // Mana runs short, so all of it goes and covers only what it is worth: 20 mana at strength
        // 200 absorbs 40, and 160 of 200 reach health.
        hpDamage = damage - br::CeilPercent(static_cast<long long>(target.Mp) * strength);
    } else {
        hpDamage = damage - share;
        mpDamage = cost;
    }
}

// More than a test: a fallen role with a revival left spends it here and counts as alive. True
// means the role stays down, and the death is logged on each such call, so call it once per fall.
bool BattleManager::RoleDie(BattleRole& role, ActionData& action, std::string& log) {
    if (!br::IsDie(role)) return false;
    if (role.RebornCount >= 1) {
        action.NewText() = Colors().BuquText();
        BattleText::FenzhanText(log, role);
        // Health is given back before returning false, because callers go on treating the role as
        // standing.
        br::AddHp(role, 1);
        role.RebornCount -= 1;
        return false;
    }
    BattleText::DieText(log, role);
    return true;
}

int BattleManager::AbleFanji(const BattleRole&, const BattleRole& target, const Wuxue* wuxue) {
    // The art's passive overrides whatever counter value the target has.
    if (HasReleasePassive(wuxue, ReleasePassiveType::攻击无法反击)) return 0;
    return br::P(target, PassiveType::反击);
}

int BattleManager::FanjiDamageValue(const BattleRole& role, const BattleRole& target, int fanjiPre) const {
    // Struck as a basic attack with a fitting weapon, so neither art passives nor the weapon
    // penalty enter.
    const int d = DamageValue(role, target, nullptr, true);
    int c = br::CeilPercent(static_cast<long long>(fanjiPre) * d);
    // With a strike of 200 and 60 percent, c is 120; a net bonus of 25 makes it 150.
    c += br::CeilPercent(static_cast<long long>(c) * (br::P(role, PassiveType::增加反击伤害百分比) - br::P(target, PassiveType::减少反击伤害百分比)));
    return std::max(c, 1);
}

bool BattleManager::DeBuffResist(const BattleRole& target, BuffType buffType) {
    const std::optional<PassiveType> own = ResistancePassive(buffType);
    // Debuffs without a resistance of their own rely on the general one alone.
    if (!own) return HoloUtils::IsInRate(br::P(target, PassiveType::所有负面状态抗性));
    // Each debuff has its own resistance; the all-debuff resistance adds to it for every kind but
    // poison, as its text "负面状态抗性(中毒除外)" promises (alone it would resist nothing).
    int resist = br::P(target, *own);
    // An own resistance of 20 and a general one of 15 give 35, but against poison only the 20
    // counts.
    if (buffType != BuffType::中毒) resist += br::P(target, PassiveType::所有负面状态抗性);
    return HoloUtils::IsInRate(resist);
}

std::vector<Buff> BattleManager::ReleaseEffectToBuff(const BattleRole& role, const std::vector<ReleaseWuxueEffect>& effects,
                                                     const Wuxue* wuxue) {
    std::vector<Buff> buffs;
    // Passes false for skipSelf, so effects marked IsSelf are rolled as well, unlike in
    // WriteReleaseCommand.
    AppendFoeBuffs(role, effects, false, wuxue, buffs);
    return buffs;
}

void BattleManager::AppendFoeBuffs(const BattleRole& role, const std::vector<ReleaseWuxueEffect>& effects, bool skipSelf,
                                   const Wuxue* wuxue, std::vector<Buff>& buffs) {
    // The poison raise is collected before any effect is rolled, because it can create a poison
    // even when the art has none.
    int flat = br::P(role, PassiveType::增加毒系伤害);
    const int pct = br::P(role, PassiveType::增加毒伤百分比);
    if (wuxue && wuxue->WuxueType == WuxueType::毒术) {
        int p = Wuxues().DuDamage(wuxue->wuxueId, wuxue->level);
        // An art that matches the one tied to the weapon has its poison raised: 100 with an
        // addition of 20 becomes 120.
        if (wuxue->wuxueId == role.WuqiWuxueId) p += br::CeilPercent(static_cast<long long>(p) * role.WuqiWuxueAddition);
        flat += p;
    }
    auto taken = [skipSelf](const ReleaseWuxueEffect& e) { return !skipSelf || !e.IsSelf; };
    // The first poison effect is sure and raised; without one, a positive raise adds a poison of one round.
    const ReleaseWuxueEffect* poison = nullptr;
    // The first poison is found ahead of the rolls and later recognised by its address, so further
    // poison effects keep their own rate and value.
    for (const ReleaseWuxueEffect& effect : effects) {
        if (taken(effect) && effect.BuffType == BuffType::中毒) {
            poison = &effect;
            break;
        }
    }
    // Shifts the rate of every roll in this method; AppendSelfBuffs does not use it.
    const int extra = br::P(role, PassiveType::负面效果几率提高);
    for (const ReleaseWuxueEffect& effect : effects) {
        if (!taken(effect)) continue;
        int rate = effect.Rate;
        int value = effect.Value;
        if (&effect == poison) {
            rate = 100;
            const int raised = effect.Value + flat;
            // The percentage covers the effect and the flat raise together: 40 plus 20 is 60, and
            // 50 percent more makes 90.
            value = raised + br::CeilPercent(static_cast<long long>(raised) * pct);
        }
        if (!HoloUtils::IsInRate(rate + extra)) continue;
        buffs.push_back(Buff{effect.BuffType, 0, value, effect.Round});
    }
    // With a flat raise of 20 and 50 percent this adds a poison of 30.
    if (!poison && flat > 0 && HoloUtils::IsInRate(100 + extra))
        buffs.push_back(Buff{BuffType::中毒, 0, flat + br::CeilPercent(static_cast<long long>(flat) * pct), 1});
}

std::vector<Buff> BattleManager::ReleaseSelfEffectToBuff(const std::vector<ReleaseWuxueEffect>& effects) {
    std::vector<Buff> buffs;
    // Passes false for selfOnly, so every effect is rolled, whether or not it is marked IsSelf.
    AppendSelfBuffs(effects, false, buffs);
    return buffs;
}

void BattleManager::AppendSelfBuffs(const std::vector<ReleaseWuxueEffect>& effects, bool selfOnly, std::vector<Buff>& buffs) {
    for (const ReleaseWuxueEffect& effect : effects) {
        if (selfOnly && !effect.IsSelf) continue;
        // Each effect is rolled on its own, so one release may give several buffs or none.
        if (!HoloUtils::IsInRate(effect.Rate)) continue;
        buffs.push_back(Buff{effect.BuffType, 0, effect.Value, effect.Round});
    }
}
