#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/ActionCommand.h"
#include "battle/BattleRoleRules.h"
#include "battle/IBattleView.h"
#include "core/EventManager.h"
#include "core/Singleton.h"
#include "model/BattleRole.h"
#include "model/JianghuData.h"

class Item;

// How the last battle ended, for tools and tests.
enum class BattleResult : int {
    None = 0,
    Win = 1,
    Lose = 2,
};

// One candidate use of a healer slot: who would be healed or purified, its cost and its good.
struct RecoverAssessment {
    std::shared_ptr<::BattleRecoverWuxue> BattleRecoverWuxue;
    std::shared_ptr<::Wuxue> Wuxue;
    BattleRoleList TargetRoles;
    int Consume = 0;
    int Score = 0;
};

// The battle engine: one battle at a time, advanced one step per NextStep() by the battle screen,
// which it drives only through IBattleView. Every random draw goes through HoloUtils in the order
// of the rules below; where an order is open it is fixed here and written at the draw.
class BattleManager : public Singleton<BattleManager>, public BattleSide {
public:
    // Sets the start state, binds the screen (a headless recorder when none was given) and
    // listens for "BattleExit".
    void Init();
    // Replaces the screen the engine talks to (the battle screen, or a recorder).
    void BindView(std::shared_ptr<IBattleView> view);
    // The screen bound now.
    IBattleView& View() const { return *_battleWindow; }

    // Starts a battle in a dungeon or challenge: party from the lineup, the first step's enemies.
    void BattleBegin(int areaId);
    // Runs the pending step of the step machine.
    void NextStep();
    // Loads the next step of a dungeon or wave of a challenge.
    void BattleNext();
    // Ends a challenge once its loot list closes; nothing in a dungeon.
    void ChallengeOver();
    // Turns auto-battle on or off.
    void SetGuaji(bool isGuaji) { _isGuaji = isGuaji; }
    // Ends the battle and saves (the "BattleExit" event).
    void BattleExit();

    // The area being fought.
    int AreaId() const { return _areaId; }
    // 副本 or 挑战 while a battle runs.
    ::AreaType AreaType() const { return _areaType; }
    // What the last won step put into the bag (kept only at a challenge's settlement).
    const std::vector<std::shared_ptr<Item>>& RewardItems() const { return _rewardItems; }
    // The same list; the loot list removes the entries it sells.
    std::vector<std::shared_ptr<Item>>& RewardItems() { return _rewardItems; }
    // A pill may still be given this round.
    bool AbleUsePill() const { return _ableUsePill; }
    // Auto-battle: a lost dungeon starts over by itself.
    bool IsGuaji() const { return _isGuaji; }
    // Round of the current step, from 1 (0 before its first round).
    int Round() const { return _round; }
    // Current step of a dungeon or wave of a challenge, from 1.
    int Step() const { return _step; }
    // The boss step or the last wave.
    int BossStep() const { return _bossStep; }
    // What the next NextStep() does.
    BattleStep NextStepKind() const { return _nextStep; }
    // True from a challenge's settlement until ChallengeOver: NextStep does nothing meanwhile.
    bool IsSettling() const { return _isSettling; }
    // The party by cell.
    const BattleGrid& Actors() const { return _actors; }
    // The enemies by cell.
    const BattleGrid& Enemies() const { return _enemies; }
    // The turn list of the round; its first entry acts next.
    const BattleRoleList& ActionRoles() const { return _actionRoles; }
    // The role acting now (none between battles).
    const std::shared_ptr<BattleRole>& CurrentRole() const { return _currentRole; }
    // How the last won or lost step ended (set by the detection; kept until the next result).
    BattleResult LastResult() const { return _lastResult; }
    // Number of won steps and waves since start-up (tools count progress with it).
    int WinCount() const { return _winCount; }
    // False in a challenge, else whether the area is open for recruiting; nothing calls it.
    bool AbleLixian() const;

    // A copy of the nine cells of that side; empty for 无.
    BattleRoleList GetBattleList(Camp camp) const;
    // True when the role's side holds a living role other than itself.
    bool HasActiveBattles(const BattleRole& role) const override;
    // Fallen roles of that side (empty cells do not count).
    int DieCount(Camp camp) const override;
    // Living roles of the role's side other than itself.
    int ActiveActorsCount(const BattleRole& role) const override;

    // The party members the pill may be given to: the living, or everyone for a reviving pill.
    BattleRoleList PillToBattleRoles(int pillId) const;
    // What a percent pill gives from a maximum: ceil(max × percent / 100) in integers (0 for a
    // maximum or percent of 0 or less). The preview and the use both take it, so they always agree.
    static int PillPercentAmount(int max, int percent);
    // HP the pill's HP effects would give the role, before passives (the picker's preview).
    int RecoveryHp(int pillId, const BattleRole& role) const;
    // MP the pill's MP effects would give the role, before passives.
    int RecoveryMp(int pillId, const BattleRole& role) const;
    // Gives the pill to the members in order as one command, uses up one pill and locks pills for
    // the round; a second pill in a round is refused with an error toast.
    void UsePill(int pillId, const BattleRoleList& battleRoles);

    // The whole action of the current role.
    ActionCommands GetActionLists();
    // The buff countdown of the current role after its action.
    std::optional<ActionCommand> BuffReduceRound();
    // HP recovery as the receiver gets it: raised by its 生命恢复效果提高百分比, lowered by its 重伤
    // percentage, never below 0.
    static int AddHpWithPassive(const BattleRole& role, int hp);
    // MP recovery less the receiver's 滞气 percentage, never below 0.
    static int AddMpWithPassive(const BattleRole& role, int mp);
    // Targets of a basic attack: the primary, then pierce (column) and splash (row) side targets.
    std::vector<BattleTargetRole> GetDefaultTargetRoles() const;
    // Targets of an art: every living cell of the range around the primary, at full damage.
    std::vector<BattleTargetRole> GetReleaseTargetRoles(RangeType rangeType) const;
    // A record with the given texts, closed at once.
    static ActionData CreateActionData(const std::shared_ptr<BattleRole>& role, const std::vector<std::string>& texts);

    // One release of the current role on its targets; wuxue null is the basic attack.
    ActionCommand ReleaseActionCommand(const std::shared_ptr<Wuxue>& wuxue, const std::vector<BattleTargetRole>& targetRoles,
                                       ActionType againType, int lianjiCount);
    // The release's opening: the repeat reason, the art's name and its inner-force cost paid.
    static void PayReleaseCost(BattleRole& role, const Wuxue* art, ActionType againType, ActionData& attacker, std::string& log);
    // A hit on one target (weapon fit, spread share, chain decay, critical) dealt to its HP and MP
    // shield; returns the damage before the shield's split.
    int DealReleaseDamage(BattleRole& role, const BattleTargetRole& entry, const Wuxue* art, int lianjiCount,
                          ActionData& data, std::string& log) const;
    // On the primary target: inner force burnt, and life and inner force stolen by the attacker.
    static void DrainOnHit(BattleRole& role, BattleRole& target, int dmg, ActionData& attacker, ActionData& data,
                           std::string& log);
    // After a hit: the target's fall (a kill for the attacker), or its counter and the states it does not resist.
    void ApplyAfterHit(BattleRole& role, BattleRole& target, const Wuxue* art, const std::vector<Buff>& foe,
                       ActionData& attacker, ActionData& data, std::string& log) const;
    // The share of the damage the target throws back onto the attacker.
    static void ReflectOnHit(BattleRole& role, const BattleRole& target, int dmg, ActionData& attacker, ActionData& data,
                             std::string& log);
    // The hit test: always for a sure-hit art, else a miss roll of dodge against hit.
    bool AtkIsHit(const BattleRole& role, const BattleRole& target, const Wuxue* wuxue) const;
    // Whether the weapon in hand suits the art (always for the basic attack, fist, healing and poison arts).
    static bool WuqiIsConform(WuqiType wuqiType, const Wuxue* wuxue);
    // Damage before the target's shield: defence curve, additions, spread, art passives, weapon; at least 1.
    int DamageValue(const BattleRole& role, const BattleRole& target, const Wuxue* wuxue, bool wuqiIsConform) const;
    // Attack against defence with the art's damage at its level; callers pass addition 0.
    static int BaseDamageValue(int wgAtk, int ngAtk, int wgDef, int ngDef, const Wuxue* wuxue, bool wuqiIsConform,
                               int addition);
    // The same with the art's (outer, inner) damage given directly.
    static int BaseDamageValue(int wgAtk, int ngAtk, int wgDef, int ngDef, WuxueDamage artDamage, bool wuqiIsConform);
    // Percentage damage modifiers of both sides (weapon kind, genders, debuffs, HP).
    static int DamageAddition(const BattleRole& role, const BattleRole& target, const Wuxue* wuxue);
    // The art's own damage passives added to the damage (none for the basic attack).
    static int PassiveDamageAddition(int damage, const BattleRole& role, const BattleRole& target, const Wuxue* wuxue);
    // Flat damage of the weapon kind in hand (拳类武器伤害 to 奇门类武器伤害).
    static int WuqiDamage(const BattleRole& role);
    // 0, or the critical multiplier in percent (at least 150 before the passives).
    static int CriticalRate(const BattleRole& role, const BattleRole& target);
    // Splits damage into the HP part and the part the target's MP shield takes.
    static void QidunDamage(const BattleRole& role, const BattleRole& target, int damage, int& hpDamage, int& mpDamage);
    // True when the role has fallen for good; a role with RebornCount left gets up with 1 HP.
    static bool RoleDie(BattleRole& role, ActionData& action, std::string& log);
    // The target's 反击 value, 0 against an art that forbids counters.
    static int AbleFanji(const BattleRole& role, const BattleRole& target, const Wuxue* wuxue);
    // Counter damage of role on target: fanjiPre percent of its basic attack, at least 1.
    int FanjiDamageValue(const BattleRole& role, const BattleRole& target, int fanjiPre) const;
    // The resistance roll of the target against that kind; true when resisted.
    static bool DeBuffResist(const BattleRole& target, BuffType buffType);
    // The states a release puts on its targets, poison raised by the attacker's passives and art.
    static std::vector<Buff> ReleaseEffectToBuff(const BattleRole& role, const std::vector<ReleaseWuxueEffect>& effects,
                                                 const Wuxue* wuxue);
    // The states a release puts on its user, each on a roll of its rate.
    static std::vector<Buff> ReleaseSelfEffectToBuff(const std::vector<ReleaseWuxueEffect>& effects);

    // The current role's healer slots that hold an art, have cooled down and can be paid for.
    std::vector<std::shared_ptr<BattleRecoverWuxue>> GetAbleReleaseRecoverWuxues() const;
    // The assessments of the first priority of the strategy that yields any, in slot order.
    std::vector<RecoverAssessment> GetRecoverAssessments(const std::vector<std::shared_ptr<BattleRecoverWuxue>>& slots) const;
    // One slot assessed against the candidates; none without art data or a target.
    std::optional<RecoverAssessment> CreateRecoverAssessment(const std::shared_ptr<BattleRecoverWuxue>& slot) const;
    // [before, the command of the best assessment by the strategy's tie-break]; [before] for none.
    ActionCommands GetBestRecoverWuxue(std::span<const RecoverAssessment> assessments, ActionCommand before);
    // Carries out the assessment: cooldown, cost, healing with revival or purification.
    ActionCommand RecoverAssessmentToActionCommand(const RecoverAssessment& assessment);
    // Removes the listed kinds the actor carries (a closed record with their texts), or none.
    static std::optional<ActionData> PurifyRole(const std::shared_ptr<BattleRole>& actor, const std::vector<BuffType>& kinds,
                                                std::string& log);
    // Healing done by the role raised by its 提高使用武学治疗效果百分比.
    static int ReleaseAddHpWithPassive(const BattleRole& role, int hp);

    // The victory of a step or wave: loot, experience, silver, log, grants, then the next step or
    // the settlement.
    void BattleWin();
    // The loot of that step, not yet in the bag.
    std::vector<std::shared_ptr<Item>> CreateRewardItems(int areaId, int step) const;
    // At most one item per pool, on a roll of its rate (doubled with Vip3).
    std::vector<std::shared_ptr<Item>> RewardPoolToItems(const std::vector<RewardPool>& pools) const;
    // Experience scaled by the gap of the sides' average levels.
    int GetTrueExperience(int experience) const;
    // Average level of the party's roles, fallen included (integer division; 0 without roles).
    int ActorAvgLevel() const;
    // The same for the enemies.
    int EnemyAvgLevel() const;

    // Test and tool set-up: a battle of the given grids outside any area (no rewards, no saves).
    void BeginCustomBattle(BattleGrid actors, BattleGrid enemies);
    // Makes the role the acting one, with its side's grids (tests of single actions).
    void SetCurrentRoleForTest(const std::shared_ptr<BattleRole>& role);

private:
    friend class Singleton<BattleManager>;
    friend std::default_delete<BattleManager>;
    BattleManager() = default;
    ~BattleManager() override;

    void CreateActors();
    void LoadEnemies();
    void CreateEnemies();
    void LoadBattleUI(bool refreshLog);
    void ShowEnemiesName();
    void RoundReset();
    // The living roles of both sides into the list in turn order.
    void BattleRoleSort(BattleRoleList& sorted) const;
    void SetCurrentRole();
    void RoleAction();
    void BattleDetection();
    void BattleContinue();
    void BattleLose();
    void ExitBattle();
    void RefreshActorKills();
    void AutoPurifyDeBuffs();
    ActionCommands DuDieAction();
    ActionCommands ContainedAction();
    // Appends the command of the best assessment to the list, written in place; nothing for none.
    void AppendBestRecover(std::span<const RecoverAssessment> assessments, ActionCommands& commands);
    // RecoverAssessmentToActionCommand written into an empty command.
    void WriteRecoverCommand(ActionCommand& command, const RecoverAssessment& assessment);
    // ReleaseActionCommand written into an empty command.
    void WriteReleaseCommand(ActionCommand& command, const std::shared_ptr<Wuxue>& wuxue,
                             const std::vector<BattleTargetRole>& targetRoles, ActionType againType, int lianjiCount);
    // The current role's foes by cell (its own side while charmed); no roles without a current role.
    const BattleGrid& OpposingSide() const;
    // The current role's own side by cell (the foes while charmed).
    const BattleGrid& OwnSide() const;
    // The first living foe of the search order (own side when charmed), or null.
    const std::shared_ptr<BattleRole>* PrimaryTarget() const;
    // ReleaseEffectToBuff appended to the list, leaving out the self effects when skipSelf.
    static void AppendFoeBuffs(const BattleRole& role, const std::vector<ReleaseWuxueEffect>& effects, bool skipSelf,
                               const Wuxue* wuxue, std::vector<Buff>& buffs);
    // ReleaseSelfEffectToBuff appended to the list, of the self effects only when selfOnly.
    static void AppendSelfBuffs(const std::vector<ReleaseWuxueEffect>& effects, bool selfOnly, std::vector<Buff>& buffs);
    // GetRecoverAssessments of the current role's usable slots into the first entries of the
    // member list; returns how many.
    std::size_t AssessRecoverSlots();
    // The assessments of the first priority of the strategy that yields any, in slot order, into
    // the first entries of out (grown as needed; the entries keep their target lists' capacity);
    // returns how many.
    std::size_t AssessByPriority(std::span<const std::shared_ptr<BattleRecoverWuxue>* const> slots,
                                 std::vector<RecoverAssessment>& out) const;
    // CreateRecoverAssessment into the given assessment (its target list keeps its capacity);
    // false for none.
    bool AssessRecover(const std::shared_ptr<BattleRecoverWuxue>& slot, RecoverAssessment& assessment) const;
    // GetDefaultTargetRoles appended to the list.
    void AppendDefaultTargets(std::vector<BattleTargetRole>& targets) const;
    // GetReleaseTargetRoles appended to the list.
    void AppendReleaseTargets(RangeType rangeType, std::vector<BattleTargetRole>& targets) const;

    int _areaId = 0;
    std::shared_ptr<IBattleView> _battleWindow;
    BattleGrid _actors{};
    BattleGrid _enemies{};
    BattleRoleList _actionRoles;
    std::shared_ptr<BattleRole> _currentRole;
    std::shared_ptr<BattleRole> _targetRole;
    const BattleGrid* _ownGrid = nullptr;    // the current role's side, set with the current role
    const BattleGrid* _otherGrid = nullptr;  // the other side
    int _round = 0;
    int _step = 1;
    int _bossStep = 0;
    ::AreaType _areaType = ::AreaType::区域;
    BattleStep _nextStep = BattleStep::无;
    std::vector<BattleTargetRole> _targets;  // the targets of the release in hand, kept for its capacity
    std::vector<Buff> _selfBuffs;            // the states the release in hand puts on its user
    std::vector<Buff> _foeBuffs;             // the states it puts on its targets
    std::vector<RecoverAssessment> _assessments;  // the heal choice's candidates, reused with their lists
    std::optional<ActionData> _currentActionData;
    std::string _currentLog;
    ActionRecordPool _recordPool;  // the last action's records and commands, reused by the next
    std::vector<std::shared_ptr<Item>> _rewardItems;
    bool _ableUsePill = false;
    bool _isGuaji = false;
    bool _isSettling = false;
    bool _customBattle = false;
    BattleResult _lastResult = BattleResult::None;
    int _winCount = 0;
    EventManager::Subscription _exitSubscription;  // BattleExit, for as long as this manager lives
};
