/*
 * Computes battle values for one role from its base stats, passives, buffs and, where needed, the
 * state of its side. Stats pass through Power first and then through one raising and one lowering
 * buff, with percentages rounded up by the shared ceil helpers. The functions that change a role
 * work directly on its HP, MP, move slot, buff list or confusion flag, while the per-turn
 * functions only return amounts for the caller to apply. Buff lookups take the first match, which
 * works because AddBuff merges a kind already present instead of adding a second one.
 */
#include "battle/BattleRoleRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/HoloUtils.h"
#include "model/WuxueManager.h"

namespace battle_role {
namespace {

// Steps 2 to 4 of the stat rule: the raising buff, then the lowering one, both on s1.
int AttrWithBuffType(const BattleRole& role, int s1, BuffType up, BuffType down) {
    // Both percentages are taken from s1, so the lowering buff does not also cut the raise. With
    // s1 = 100, a raise of 10 plus 20 percent gives 130, and a drop of 5 plus 10 percent then
    // gives 115.
    int s2 = s1;
    if (const Buff* buff = FindBuff(role, up)) s2 = s1 + buff->Value + CeilPercent(s1 * buff->PreValue);
    if (const Buff* buff = FindBuff(role, down)) s2 -= buff->Value + CeilPercent(s1 * buff->PreValue);
    return std::max(s2, 0);
}

int Stat(const BattleRole& role, const BattleSide& side, int base, BuffType up, BuffType down) {
    // Power is applied before the buffs, so their percentages also cover its bonus: base 50 with
    // Power 15 adds ceil(7.5) = 8, making s1 58.
    int s1 = base + CeilPercent(base * Power(role, side));
    return AttrWithBuffType(role, s1, up, down);
}

}  // namespace

int Ceil(float value) { return static_cast<int>(std::ceil(value)); }

// Ceil moves towards positive infinity, so 750 gives 8 but -150 gives -1.
int CeilPercent(long long product) { return product == 0 ? 0 : Ceil(static_cast<float>(product) / 100.0f); }

int CeilRatio(long long numerator, int denominator) {
    if (denominator <= 0) return 0;
    return Ceil(static_cast<float>(numerator) / static_cast<float>(denominator));
}

int CeilDecay(int value, int n) {
    // 0.8^n is formed exactly enough that 100 decays to 80, 64, 52 (ceil of 51.2), 41, ...
    // The usual small n take the same std::pow values from a table made once at run time (the
    // volatile base keeps the compiler from folding them with its own rounding).
    static const auto kFactors = [] {
        volatile double base = 0.8;
        std::array<double, 32> factors{};
        for (std::size_t k = 0; k < factors.size(); ++k) factors[k] = std::pow(base, static_cast<int>(k));
        return factors;
    }();
    // An n outside 0..31 falls back to a direct std::pow, so the table size limits speed, not the
    // accepted range.
    const double factor = n >= 0 && static_cast<std::size_t>(n) < kFactors.size() ? kFactors[static_cast<std::size_t>(n)]
                                                                                  : std::pow(0.8, n);
    // Narrowing to float before the ceil drops tiny double-precision excesses; without it a
    // product just above 64 could become 65.
    return Ceil(static_cast<float>(factor * static_cast<double>(value)));
}

// The bonuses add up: 5 per fallen ally with two fallen, 3 per kill with one kill and 4 per living
// ally with two alive give 10 + 3 + 8 = 21. The kill term needs no guard because KillCount is on
// the role and no side query is made.
int Power(const BattleRole& role, const BattleSide& side) {
    int power = 0;
    if (int lone = P(role, PassiveType::战场没有我方单位能力提升); lone != 0 && !side.HasActiveBattles(role)) power += lone;
    if (int fallen = P(role, PassiveType::我方单位阵亡能力提升); fallen != 0) power += fallen * side.DieCount(role.Camp);
    power += P(role, PassiveType::击杀单位后能力暂时提升) * role.KillCount;
    if (int allies = P(role, PassiveType::每有一个存活队友能力提升); allies > 0) power += allies * side.ActiveActorsCount(role);
    return power;
}

int BattleWgAtk(const BattleRole& role, const BattleSide& side) { return Stat(role, side, role.WgAtk, BuffType::强攻, BuffType::虚弱); }
int BattleNgAtk(const BattleRole& role, const BattleSide& side) { return Stat(role, side, role.NgAtk, BuffType::运气, BuffType::内伤); }
int BattleWgDef(const BattleRole& role, const BattleSide& side) { return Stat(role, side, role.WgDef, BuffType::金刚, BuffType::破甲); }
int BattleNgDef(const BattleRole& role, const BattleSide& side) { return Stat(role, side, role.NgDef, BuffType::护体, BuffType::破气); }
int BattleHit(const BattleRole& role, const BattleSide& side) { return Stat(role, side, role.Hit, BuffType::集中, BuffType::致盲); }
int BattleDodge(const BattleRole& role, const BattleSide& side) { return Stat(role, side, role.Dodge, BuffType::轻身, BuffType::错骨); }

// Each extra is taken from the base Action, not from the running v, so they do not compound. With
// Action 100, HP 100 of 200, a low-HP passive of 50 and Power 10, v is 100 + 25 + 10 = 135 before
// buffs.
int BattleAction(const BattleRole& role, const BattleSide& side) {
    int v = role.Action;
    const float maxHp = static_cast<float>(role.MaxHp);
    if (int low = P(role, PassiveType::生命值降低提高行动力); low > 0 && role.MaxHp > 0) {
        v += Ceil(static_cast<float>(role.MaxHp - role.Hp) / maxHp * static_cast<float>(low) / 100.0f *
                  static_cast<float>(role.Action));
    }
    if (int high = P(role, PassiveType::生命值越高提高行动力); high > 0 && role.MaxHp > 0) {
        v += Ceil(static_cast<float>(role.Hp) / maxHp * static_cast<float>(high) / 100.0f *
                  static_cast<float>(role.Action));
    }
    v += CeilPercent(role.Action * Power(role, side));
    return AttrWithBuffType(role, v, BuffType::神速, BuffType::迟缓);
}

int BattleCritical(const BattleRole& role) { return role.Critical; }
int BattleCriticalDef(const BattleRole& role) { return role.CriticalDef; }
int BattleDuDef(const BattleRole& role) { return role.DuDef; }

// A result of 0 does not mean the role has fallen: 1 HP of 200 is 0.5 percent and truncates to 0.
// Use IsDie for that.
int HpRate(const BattleRole& role) {
    if (role.MaxHp <= 0) return 0;
    return static_cast<int>(static_cast<float>(role.Hp) / static_cast<float>(role.MaxHp) * 100.0f);
}

// The sum is formed in long long so a large amount cannot overflow before clamping. Reaching 0
// empties the buff list, so a raw pointer taken from FindBuff earlier must not be used after this
// call.
void AddHp(BattleRole& role, int amount) {
    long long hp = static_cast<long long>(role.Hp) + amount;
    role.Hp = static_cast<int>(std::min<long long>(std::max<long long>(hp, 0), role.MaxHp));
    if (role.Hp == 0) role.Buffs.clear();
}

void AddMp(BattleRole& role, int amount) {
    long long mp = static_cast<long long>(role.Mp) + amount;
    role.Mp = static_cast<int>(std::min<long long>(std::max<long long>(mp, 0), role.MaxMp));
}

std::shared_ptr<Wuxue> GetWuxue(const BattleRole& role, int wuxueId) {
    if (!role.Wuxues) return nullptr;
    for (const auto& entry : *role.Wuxues)
        if (entry && entry->wuxueId == wuxueId) return entry;
    return nullptr;
}

int WuxueConsume(const BattleRole& role, const Wuxue& wuxue) {
    int c = WuxueManager::Instance().GetConsume(wuxue.wuxueId, wuxue.level);
    // The reduced cost rounds up: a cost of 15 with 10 percent off is 13.5, so 14 MP.
    return Ceil(static_cast<float>(c) - static_cast<float>(c * P(role, PassiveType::武学招式内力消耗减少百分比)) / 100.0f);
}

int WuxueConsume(const BattleRole& role, int wuxueId) {
    auto wuxue = GetWuxue(role, wuxueId);
    return wuxue ? WuxueConsume(role, *wuxue) : 0;
}

bool MpIsEnough(const BattleRole& role, const Wuxue& wuxue) { return role.Mp >= WuxueConsume(role, wuxue); }
// An unlearned ID costs 0, so this is true for any Mp of 0 or more; it does not tell whether the
// role knows the art.
bool MpIsEnough(const BattleRole& role, int wuxueId) { return role.Mp >= WuxueConsume(role, wuxueId); }

std::shared_ptr<Wuxue> GetCurrentReleaseWuxue(const BattleRole& role) {
    if (!role.Release || role.ReleaseIndex < 0 ||
        static_cast<std::size_t>(role.ReleaseIndex) >= role.Release->size())
        return nullptr;
    int id = (*role.Release)[static_cast<std::size_t>(role.ReleaseIndex)];
    // ID 0 marks an empty move slot.
    if (id == 0) return nullptr;
    return GetWuxue(role, id);
}

// Cycles through 0..8 whatever the length of Release; GetCurrentReleaseWuxue does the bounds check
// and returns null for a slot beyond the list.
void ReleaseIndexNext(BattleRole& role) { role.ReleaseIndex = role.ReleaseIndex >= 8 ? 0 : role.ReleaseIndex + 1; }

// The pointer is borrowed from the role's list and allows changes even though the role is const;
// AddBuff relies on that to merge in place.
Buff* FindBuff(const BattleRole& role, BuffType type) {
    for (const auto& buff : role.Buffs) {
        if (buff && buff->BuffType == type) return buff.get();
    }
    return nullptr;
}

bool HasBuffType(const BattleRole& role, BuffType type) { return FindBuff(role, type) != nullptr; }

int BuffTypeValue(const BattleRole& role, BuffType type) {
    const Buff* buff = FindBuff(role, type);
    return buff ? buff->Value : 0;
}

void AddBuff(BattleRole& role, const Buff& buff) {
    if (Buff* old = FindBuff(role, buff.BuffType)) {
        // Value and PreValue are maximised separately, so the merged buff can combine parts of
        // both. Old Value 10 with 3 rounds, meeting new Value 8 with 2 rounds, ends as Value 10
        // with 4 rounds.
        old->Value = std::max(old->Value, buff.Value);
        old->PreValue = std::max(old->PreValue, buff.PreValue);
        old->Round = std::max(buff.Round, old->Round + 1);
        return;
    }
    // Room for a usual number of states at the first one, so the list grows once per role at most
    // in an ordinary battle (a role's list is cleared, never shrunk).
    if (role.Buffs.capacity() == 0) role.Buffs.reserve(8);
    // The role gets its own copy, so later merges do not alter the caller's buff.
    role.Buffs.push_back(std::make_shared<Buff>(buff));
}

void Purify(BattleRole& role, BuffType type) {
    auto it = std::find_if(role.Buffs.begin(), role.Buffs.end(),
                           [type](const std::shared_ptr<Buff>& b) { return b && b->BuffType == type; });
    if (it != role.Buffs.end()) role.Buffs.erase(it);
}

// Only collects the kinds and leaves the list untouched, so a caller can Purify from the result
// without erasing from a list it is walking.
std::vector<BuffType> GetPurifyBuffTypes(const BattleRole& role, const std::vector<BuffType>& kinds) {
    std::vector<BuffType> found;
    for (const auto& buff : role.Buffs) {
        if (buff && std::find(kinds.begin(), kinds.end(), buff->BuffType) != kinds.end())
            found.push_back(buff->BuffType);
    }
    return found;
}

bool HasDebuff(const BattleRole& role) {
    // Debuffs are recognised by number alone: a BuffType value of 100 or more counts as one, so a
    // new kind must be numbered on the matching side.
    return std::any_of(role.Buffs.begin(), role.Buffs.end(),
                       [](const std::shared_ptr<Buff>& b) { return b && static_cast<int>(b->BuffType) >= 100; });
}

bool AbleLianji(const BattleRole& role, int lianjiCount) {
    // With 连击 at 100, the chances after 0, 1, 2 and 3 combo hits are 100, 80, 64 and 52.
    return HoloUtils::IsInRate(CeilDecay(P(role, PassiveType::连击), lianjiCount));
}

bool AbleLianZhan(const BattleRole& role) { return HoloUtils::IsInRate(P(role, PassiveType::连斩)); }

bool AbleLeftAndRight(const BattleRole& role, const Wuxue* wuxue) {
    if (!wuxue) return false;
    if (!HoloUtils::IsInRate(P(role, PassiveType::左右互博))) return false;
    // Only checks that the MP is there; nothing is deducted here.
    return role.Mp >= WuxueConsume(role, *wuxue);
}

int DuDamage(const BattleRole& role) {
    const Buff* poison = FindBuff(role, BuffType::中毒);
    if (!poison) return 0;
    int v = poison->Value;
    // Both reductions come from the full poison value: 55 with 5 flat and 10 percent off gives 55
    // - 5 - 6 = 44. The floor at 0 keeps strong resistance from turning poison into healing.
    return std::max(0, v - P(role, PassiveType::减少毒系伤害) - CeilPercent(v * P(role, PassiveType::减少毒伤百分比)));
}

int MpDamage(const BattleRole& role) { return BuffTypeValue(role, BuffType::散功); }

// The passive and buff percentages are rounded up separately: with MaxHp 250, 3 percent from each
// gives 8 + 8 = 16, not 15.
int HpReflux(const BattleRole& role) {
    int h = P(role, PassiveType::每回合恢复生命值) + CeilPercent(role.MaxHp * P(role, PassiveType::每回合恢复生命值百分比));
    if (const Buff* buff = FindBuff(role, BuffType::自愈)) h += buff->Value + CeilPercent(buff->PreValue * role.MaxHp);
    return h;
}

int MpReflux(const BattleRole& role) {
    int m = P(role, PassiveType::每回合恢复内力值) + CeilPercent(role.MaxMp * P(role, PassiveType::每回合恢复内力值百分比));
    if (const Buff* buff = FindBuff(role, BuffType::聚气)) m += buff->Value + CeilPercent(buff->PreValue * role.MaxMp);
    return m;
}

void RefreshMeihuo(BattleRole& role) {
    role.IsMeihuoing = HasBuffType(role, BuffType::迷惑) ? HoloUtils::IsInRate(50) : false;
}

}  // namespace battle_role
