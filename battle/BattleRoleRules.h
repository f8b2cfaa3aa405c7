#pragma once
#include <memory>
#include <vector>

#include "model/BattleRole.h"

// The battle behaviour of a BattleRole: derived stats with buffs and Power, HP and MP changes,
// art costs, the buff list and its merge rule, the special-passive chances and the per-turn values.
// Everything is recomputed on each call; nothing is cached on the role.
// The side a role fights on, as the passives that depend on it ask: the battle under way answers
// for its roles, a test may answer with a stand-in.
class BattleSide {
public:
    virtual ~BattleSide() = default;
    // True when the role's side holds a living role other than itself.
    virtual bool HasActiveBattles(const BattleRole& role) const = 0;
    // Fallen roles of that side (empty cells do not count).
    virtual int DieCount(Camp camp) const = 0;
    // Living roles of the role's side other than itself.
    virtual int ActiveActorsCount(const BattleRole& role) const = 0;
};

namespace battle_role {

// The role's summed passive of that kind, 0 when absent.
inline int P(const BattleRole& role, PassiveType type) { return role.Passives.Value(type); }

// Percentage bonus from the situation of the role's side (lone survivor, fallen allies, kills, living
// allies); the side is asked only for a passive that needs it.
int Power(const BattleRole& role, const BattleSide& side);
// The stats with buffs and Power on the role's side.
int BattleWgAtk(const BattleRole& role, const BattleSide& side);
int BattleNgAtk(const BattleRole& role, const BattleSide& side);
int BattleWgDef(const BattleRole& role, const BattleSide& side);
int BattleNgDef(const BattleRole& role, const BattleSide& side);
int BattleHit(const BattleRole& role, const BattleSide& side);
int BattleDodge(const BattleRole& role, const BattleSide& side);
// Turn-order value, with the HP-based extras of 生命值降低提高行动力 and 生命值越高提高行动力.
int BattleAction(const BattleRole& role, const BattleSide& side);
int BattleCritical(const BattleRole& role);
int BattleCriticalDef(const BattleRole& role);
int BattleDuDef(const BattleRole& role);
// Fallen: HP 0 or below.
inline bool IsDie(const BattleRole& role) { return role.Hp <= 0; }
// MaxHp - Hp.
inline int LossHp(const BattleRole& role) { return role.MaxHp - role.Hp; }
// HP as a whole percentage of MaxHp, truncated; 0 when MaxHp is 0.
int HpRate(const BattleRole& role);

// Adds a signed amount, clamped to 0..MaxHp; at 0 the role loses every buff.
void AddHp(BattleRole& role, int amount);
// Adds a signed amount, clamped to 0..MaxMp.
void AddMp(BattleRole& role, int amount);

// The first learned art with that ID, or null.
std::shared_ptr<Wuxue> GetWuxue(const BattleRole& role, int wuxueId);
// MP cost of the art for this role (its 武学招式内力消耗减少百分比 lowers it).
int WuxueConsume(const BattleRole& role, const Wuxue& wuxue);
// The same for the learned art with that ID (0 when the role has not learned it).
int WuxueConsume(const BattleRole& role, int wuxueId);
// Mp >= WuxueConsume.
bool MpIsEnough(const BattleRole& role, const Wuxue& wuxue);
bool MpIsEnough(const BattleRole& role, int wuxueId);
// The learned art in move slot ReleaseIndex, or null.
std::shared_ptr<Wuxue> GetCurrentReleaseWuxue(const BattleRole& role);
// Advances ReleaseIndex, wrapping after slot 8.
void ReleaseIndexNext(BattleRole& role);

// The role's buff of that kind, or null.
Buff* FindBuff(const BattleRole& role, BuffType type);
bool HasBuffType(const BattleRole& role, BuffType type);
// Value of the first buff of that kind, 0 when none.
int BuffTypeValue(const BattleRole& role, BuffType type);
// Adds a copy of the buff, or merges it into the one of its kind (larger value and percentage,
// rounds = max(new, old + 1)).
void AddBuff(BattleRole& role, const Buff& buff);
// Removes the role's buff of that kind, if any.
void Purify(BattleRole& role, BuffType type);
// The kinds of the role's buffs that are in the list, in buff order.
std::vector<BuffType> GetPurifyBuffTypes(const BattleRole& role, const std::vector<BuffType>& kinds);
// True when any buff on the role is a debuff.
bool HasDebuff(const BattleRole& role);

// Roll for a further combo hit after n combo hits: ceil(0.8^n x 连击).
bool AbleLianji(const BattleRole& role, int lianjiCount);
// Roll for a follow-up attack after a kill: 连斩.
bool AbleLianZhan(const BattleRole& role);
// Roll 左右互博 first, then MP for the art; a basic attack (null) is never repeated this way.
bool AbleLeftAndRight(const BattleRole& role, const Wuxue* wuxue);
// Poison damage this turn.
int DuDamage(const BattleRole& role);
// MP lost to 散功 this turn.
int MpDamage(const BattleRole& role);
// HP regeneration this turn.
int HpReflux(const BattleRole& role);
// MP regeneration this turn.
int MpReflux(const BattleRole& role);
// With 迷惑, a 50 percent roll decides IsMeihuoing; without it IsMeihuoing is false and nothing is rolled.
void RefreshMeihuo(BattleRole& role);

// ceil() of a single-precision value, as an int.
int Ceil(float value);
// ceil() in single precision of an integer product divided by 100, the product formed in integers
// first (0 for 0 without the division: an absent passive or amount is the usual case).
int CeilPercent(long long product);
// ceil(numerator / denominator) in single precision; 0 when the denominator is not positive.
int CeilRatio(long long numerator, int denominator);
// ceil(0.8^n x value) as the combo rules use it.
int CeilDecay(int value, int n);

}  // namespace battle_role
