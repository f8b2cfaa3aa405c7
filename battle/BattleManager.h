#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ActionCommand.h"
#include "battle/IBattleView.h"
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
class BattleManager : public Singleton<BattleManager> {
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

    int AreaId() const { return _areaId; }
    ::AreaType AreaType() const { return _areaType; }
    const std::vector<std::shared_ptr<Item>>& RewardItems() const { return _rewardItems; }
    std::vector<std::shared_ptr<Item>>& RewardItems() { return _rewardItems; }
    bool AbleUsePill() const { return _ableUsePill; }
    bool IsGuaji() const { return _isGuaji; }
    // Read-only views for tools and tests.
    int Round() const { return _round; }
    int Step() const { return _step; }
    int BossStep() const { return _bossStep; }
    BattleStep NextStepKind() const { return _nextStep; }
    // True from a challenge's settlement until ChallengeOver: NextStep does nothing meanwhile.
    bool IsSettling() const { return _isSettling; }
    const BattleGrid& Actors() const { return _actors; }
    const BattleGrid& Enemies() const { return _enemies; }
    const BattleRoleList& ActionRoles() const { return _actionRoles; }
    const std::shared_ptr<BattleRole>& CurrentRole() const { return _currentRole; }
    // How the last won or lost step ended (set by the detection; kept until the next result).
    BattleResult LastResult() const { return _lastResult; }
    // Number of won steps and waves since start-up (tools count progress with it).
    int WinCount() const { return _winCount; }
    // Not part of the game's rules: unlock of the lineup, read by nobody.
    bool AbleLixian() const;

    // Side queries for Power.
    BattleRoleList GetBattleList(Camp camp) const;
    bool HasActiveBattles(const BattleRole& role) const;
    int DieCount(Camp camp) const;
    int ActiveActorsCount(const BattleRole& role) const;

    // Pills.
    BattleRoleList PillToBattleRoles(int pillId) const;
    int RecoveryHp(int pillId, const BattleRole& role) const;
    int RecoveryMp(int pillId, const BattleRole& role) const;
    void UsePill(int pillId, const BattleRoleList& battleRoles);

    // The whole action of the current role.
    std::vector<ActionCommand> GetActionLists();
    // The buff countdown of the current role after its action.
    std::optional<ActionCommand> BuffReduceRound();
    // HP or MP recovery as the receiver gets it (P(304), 重伤 / 滞气).
    static int AddHpWithPassive(const BattleRole& role, int hp);
    static int AddMpWithPassive(const BattleRole& role, int mp);
    // Targets of a basic attack / an art of the given range, on the opposing side of this action.
    std::vector<BattleTargetRole> GetDefaultTargetRoles() const;
    std::vector<BattleTargetRole> GetReleaseTargetRoles(RangeType rangeType) const;
    // A record with the given texts, closed at once.
    static ActionData CreateActionData(const std::shared_ptr<BattleRole>& role, const std::vector<std::string>& texts);

    // One release of the current role on its targets; wuxue null is the basic attack.
    ActionCommand ReleaseActionCommand(const std::shared_ptr<Wuxue>& wuxue, const std::vector<BattleTargetRole>& targetRoles,
                                       ActionType againType, int lianjiCount);
    static bool AtkIsHit(const BattleRole& role, const BattleRole& target, const Wuxue* wuxue);
    static bool WuqiIsConform(WuqiType wuqiType, const Wuxue* wuxue);
    static int DamageValue(const BattleRole& role, const BattleRole& target, const Wuxue* wuxue, bool wuqiIsConform);
    static int BaseDamageValue(int wgAtk, int ngAtk, int wgDef, int ngDef, const Wuxue* wuxue, bool wuqiIsConform,
                               int addition);
    // The same with the art's (outer, inner) damage given directly.
    static int BaseDamageValue(int wgAtk, int ngAtk, int wgDef, int ngDef, WuxueDamage artDamage, bool wuqiIsConform);
    static int DamageAddition(const BattleRole& role, const BattleRole& target, const Wuxue* wuxue);
    static int PassiveDamageAddition(int damage, const BattleRole& role, const BattleRole& target, const Wuxue* wuxue);
    static int WuqiDamage(const BattleRole& role);
    static int CriticalRate(const BattleRole& role, const BattleRole& target);
    static void QidunDamage(const BattleRole& role, const BattleRole& target, int damage, int& hpDamage, int& mpDamage);
    static bool RoleDie(BattleRole& role, ActionData& action, std::string& log);
    static int AbleFanji(const BattleRole& role, const BattleRole& target, const Wuxue* wuxue);
    static int FanjiDamageValue(const BattleRole& role, const BattleRole& target, int fanjiPre);
    static bool DeBuffResist(const BattleRole& target, BuffType buffType);
    static std::vector<Buff> ReleaseEffectToBuff(const BattleRole& role, std::vector<ReleaseWuxueEffect> effects,
                                                 const Wuxue* wuxue);
    static std::vector<Buff> ReleaseSelfEffectToBuff(const std::vector<ReleaseWuxueEffect>& effects);

    // Healing.
    std::vector<std::shared_ptr<BattleRecoverWuxue>> GetAbleReleaseRecoverWuxues() const;
    std::vector<RecoverAssessment> GetRecoverAssessments(const std::vector<std::shared_ptr<BattleRecoverWuxue>>& slots) const;
    std::optional<RecoverAssessment> CreateRecoverAssessment(const std::shared_ptr<BattleRecoverWuxue>& slot) const;
    std::vector<ActionCommand> GetBestRecoverWuxue(std::vector<RecoverAssessment> assessments, ActionCommand before);
    ActionCommand RecoverAssessmentToActionCommand(const RecoverAssessment& assessment);
    static std::optional<ActionData> PurifyRole(const std::shared_ptr<BattleRole>& actor, const std::vector<BuffType>& kinds,
                                                std::string& log);
    static int ReleaseAddHpWithPassive(const BattleRole& role, int hp);

    // Victory.
    void BattleWin();
    std::vector<std::shared_ptr<Item>> CreateRewardItems(int areaId, int step) const;
    std::vector<std::shared_ptr<Item>> RewardPoolToItems(const std::vector<RewardPool>& pools) const;
    int GetTrueExperience(int experience) const;
    int ActorAvgLevel() const;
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
    BattleRoleList BattleRoleSort() const;
    void SetCurrentRole();
    void RoleAction();
    void BattleDetection();
    void BattleContinue();
    void BattleLose();
    void ExitBattle();
    void RefreshActorKills();
    void AutoPurifyDeBuffs();
    std::vector<ActionCommand> DuDieAction();
    std::vector<ActionCommand> ContainedAction();
    const BattleRoleList& OpposingSide() const;
    const BattleRoleList& OwnSide() const;
    std::shared_ptr<BattleRole> PrimaryTarget() const;

    int _areaId = 0;
    std::shared_ptr<IBattleView> _battleWindow;
    BattleGrid _actors{};
    BattleGrid _enemies{};
    BattleRoleList _actionRoles;
    std::shared_ptr<BattleRole> _currentRole;
    std::shared_ptr<BattleRole> _targetRole;
    BattleRoleList _currentActors;
    BattleRoleList _currentEnemies;
    int _round = 0;
    int _step = 1;
    int _bossStep = 0;
    ::AreaType _areaType = ::AreaType::区域;
    BattleStep _nextStep = BattleStep::无;
    std::optional<ActionData> _currentActionData;
    std::string _currentLog;
    std::vector<std::shared_ptr<Item>> _rewardItems;
    bool _ableUsePill = false;
    bool _isGuaji = false;
    bool _isSettling = false;
    bool _customBattle = false;
    BattleResult _lastResult = BattleResult::None;
    int _winCount = 0;
    int _listenerId = 0;
};
