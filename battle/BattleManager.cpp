// The battle manager: set-up, the step machine, side queries and the choice of each unit's action
// (the release itself is in BattleRelease.cpp, pills in BattlePills.cpp, victory in BattleReward.cpp).
#include "battle/BattleManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "battle/BattleRoleRules.h"
#include "battle/BattleText.h"
#include "battle/BuffManager.h"
#include "battle/HeadlessBattleView.h"
#include "battle/PositionManager.h"
#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "model/RoleManager.h"
#include "model/WuxueManager.h"
#include "battle/BattleSave.h"

namespace br = battle_role;

namespace {

const ColorManager& Colors() { return ColorManager::Instance(); }
WuxueManager& Wuxues() { return WuxueManager::Instance(); }


// An empty cell counts as not alive, so grids can be scanned without a separate null test.
bool Alive(const std::shared_ptr<BattleRole>& role) { return role && !br::IsDie(*role); }

// The side of no current role.
const BattleGrid kNoGrid{};

// Empty cells stay in the list as null entries, so an index in the list is still the cell number.
BattleRoleList ToList(const BattleGrid& grid) { return BattleRoleList(grid.begin(), grid.end()); }

// Appends a command of one record, taking the record and the log lines over without copying
// them; the record is left as the command's spare record and the log empty on its spent buffer.
void AppendSingleRecord(ActionCommands& commands, ActionData&& data, std::string& log) {
    ActionCommand& command = commands.Next();
    command.ActionDatas.push_back(std::move(data));
    command.Log.swap(log);
}

}  // namespace

BattleManager::~BattleManager() = default;

// ---------------------------------------------------------------------------------------------
// Set-up and the step machine
// ---------------------------------------------------------------------------------------------

void BattleManager::BindView(std::shared_ptr<IBattleView> view) { _battleWindow = std::move(view); }

void BattleManager::Init() {
    _rewardItems.clear();
    // With no view bound, a headless one stands in, so the rest of the manager calls the view
    // without a null check. A view bound after this point does not get the Init call below.
    if (!_battleWindow) _battleWindow = std::make_shared<HeadlessBattleView>();
    _battleWindow->Init();
    _actors = {};
    _enemies = {};
    _actionRoles.clear();
    _isGuaji = false;
    _isSettling = false;
    _nextStep = BattleStep::无;
    // The event goes to BattleExit rather than straight to ExitBattle, so leaving this way also
    // saves.
    auto action = EventManager::Action(this, "BattleExit",
                                       [this](const std::string&, const std::any&) { BattleExit(); });
    _exitSubscription = EventManager::Instance().Subscribe(EventText::BattleExit, action);
}

// Starts an area at its first step with a party built from the saved formation. Init must have run
// before, since the view is used unchecked. BattleLose also calls this to start the same area
// over.
void BattleManager::BattleBegin(int areaId) {
    // This only ever switches the flag on; with Vip1 at 0 it keeps the value it had.
    if (GameManager::Instance().Vip1() > 0) _isGuaji = true;
    _rewardItems.clear();
    _customBattle = false;
    _isSettling = false;
    _areaId = areaId;
    _areaType = JianghuManager::Instance().GetAreaType(areaId);
    _step = 1;
    // Area type, step and boss step must all be set before LoadEnemies, which picks the enemies by
    // them.
    _bossStep = JianghuManager::Instance().GetBossStep(areaId);
    CreateActors();
    _battleWindow->LoadActors(_actors);
    _battleWindow->RefreshGuajiBtn();
    LoadEnemies();
    LoadBattleUI(true);
    ShowEnemiesName();
    engine::Screen::SetKeepAwake(true);
}

void BattleManager::BeginCustomBattle(BattleGrid actors, BattleGrid enemies) {
    _rewardItems.clear();
    // Marks the battle as having no area behind it: a defeat then just exits, with no prompt,
    // restart or save.
    _customBattle = true;
    _isSettling = false;
    _areaId = 0;
    _areaType = ::AreaType::区域;
    _step = 1;
    _bossStep = 1;
    _actors = std::move(actors);
    _enemies = std::move(enemies);
    // Positions are rewritten from the cells because target search starts from a role's Position,
    // not from the cell it is found in.
    for (int i = 0; i < 9; ++i) {
        if (_actors[i]) _actors[i]->Position = i;
        if (_enemies[i]) _enemies[i]->Position = i;
    }
    _battleWindow->LoadActors(_actors);
    _battleWindow->LoadEnemies(_enemies);
    _round = 0;
    _nextStep = BattleStep::回合开始;
    engine::Screen::SetKeepAwake(true);
}

// Gives each filled cell of the saved formation a battle role in the same cell. BattleNext does
// not come through here, so the party goes from step to step as the last fight left it.
void BattleManager::CreateActors() {
    _actors = {};
    const Save& save = *GameManager::Instance().save;
    for (int i = 0; i < 9; ++i) {
        const auto& role = save.zhenfaRoles[static_cast<std::size_t>(i)];
        if (!role) continue;
        auto battleRole = RoleManager::Instance().RoleToBattleRole(role);
        battleRole->Position = i;
        _actors[static_cast<std::size_t>(i)] = std::move(battleRole);
    }
}

// Only arms the step machine: the first round starts with the next call of NextStep.
void BattleManager::LoadEnemies() {
    CreateEnemies();
    _battleWindow->LoadEnemies(_enemies);
    _round = 0;
    _nextStep = BattleStep::回合开始;
}

// Draw order of an ordinary dungeon step: the count, then for each enemy in turn its entry and the
// draws of building it (aptitudes, art levels, move order), then the cells in the order made.
void BattleManager::CreateEnemies() {
    _enemies = {};
    const JianghuManager& world = JianghuManager::Instance();
    const RoleManager& roles = RoleManager::Instance();
    auto place = [&](int cell, const EnemyDataPtr& data) {
        // An entry without data leaves its cell empty.
        if (!data) return;
        auto enemy = roles.EnemyDataToBattleRole(*data);
        enemy->Position = cell;
        _enemies[static_cast<std::size_t>(cell)] = std::move(enemy);
    };
    if (_areaType == ::AreaType::挑战) {
        const auto& challenge = world.AreaAs<ChallengeData>(_areaId);
        // Steps count from 1 and waves from 0, so step 1 takes wave 0.
        const EnemiesData& wave = challenge.EnemiesDatas.at(static_cast<std::size_t>(_step - 1));
        for (int i = 0; i < 9; ++i) place(i, wave.At(i));
        return;
    }
    const auto& dungeon = world.AreaAs<DungeonData>(_areaId);
    if (_step == _bossStep) {
        if (!dungeon.Boss) throw GameError("dungeon " + std::to_string(_areaId) + " has no boss");
        const auto& list = dungeon.Boss->EnemyDatas;
        // For a boss the place in the list is the cell, and entries past the ninth are left out.
        for (std::size_t i = 0; i < list.size() && i < 9; ++i) place(static_cast<int>(i), list[i]);
        return;
    }
    if (dungeon.EnemyDatas.empty()) throw GameError("dungeon " + std::to_string(_areaId) + " has no enemies");
    // A maxCount below minCount is raised to it, so 3 and 2 draw between 3 and 3. The clamp then
    // keeps at least one enemy and no more than the grid has cells, which the cell draw below
    // depends on.
    int n = HoloUtils::Range(dungeon.minCount, std::max(dungeon.minCount, dungeon.maxCount));
    n = std::clamp(n, 1, 9);
    BattleRoleList made;
    for (int k = 0; k < n; ++k) {
        // Each draw is from the full list, so the same entry can turn up several times in one
        // step.
        int index = HoloUtils::Range(0, static_cast<int>(dungeon.EnemyDatas.size()) - 1);
        made.push_back(roles.EnemyDataToBattleRole(*dungeon.EnemyDatas[static_cast<std::size_t>(index)]));
    }
    for (auto& enemy : made) {
        // The free cells are listed anew for each enemy, so two never share one. With cells 0 and
        // 4 taken the list is 1, 2, 3, 5, 6, 7, 8, and a draw of 3 means cell 5. It cannot run
        // empty, as at most nine enemies are placed.
        std::vector<int> empty;
        for (int cell = 0; cell < 9; ++cell)
            if (!_enemies[static_cast<std::size_t>(cell)]) empty.push_back(cell);
        int cell = empty[static_cast<std::size_t>(HoloUtils::Range(0, static_cast<int>(empty.size()) - 1))];
        enemy->Position = cell;
        _enemies[static_cast<std::size_t>(cell)] = std::move(enemy);
    }
}

void BattleManager::LoadBattleUI(bool refreshLog) {
    const std::string name = JianghuManager::Instance().GetAreaName(_areaId);
    if (_areaType == ::AreaType::挑战) {
        _battleWindow->SetChallengeTitle(name);
    } else {
        _battleWindow->SetDungeonTitle(name);
        // Step 3 of 4 shows as 0.75; a boss step of 0 shows no progress instead of dividing by
        // zero.
        _battleWindow->SetProgress(_bossStep > 0 ? static_cast<float>(_step) / static_cast<float>(_bossStep) : 0.0f);
    }
    // The announcement of a boss step uses a red the rich text understands.
    bool boss = _areaType == ::AreaType::副本 && _step == _bossStep;
    _battleWindow->Show(boss ? "<color=red>强敌出现</color>" : "", refreshLog);
}

void BattleManager::ShowEnemiesName() {
    std::string names;
    for (const auto& enemy : _enemies) {
        if (!enemy) continue;
        // The separator goes in front of each name but the first, so none is left at the end.
        if (!names.empty()) names += "、";
        names += enemy->RoleName + "(Lv" + std::to_string(enemy->Level) + ")";
    }
    _battleWindow->ShowLog("<size=32><color=red>!!!</color>出现敌人：" + names + "</size>\n", false);
}

// Runs the step that was armed last; each step arms its follower before it ends. Round starts and
// unit actions both lead to the detection step, which goes on to the next unit or round. While a
// battle is settling, or when no step is armed, the call does nothing.
void BattleManager::NextStep() {
    if (_isSettling) return;
    switch (_nextStep) {
        case BattleStep::回合开始: RoundReset(); break;
        case BattleStep::单位行动: RoleAction(); break;
        case BattleStep::战斗结束检测: BattleDetection(); break;
        case BattleStep::无: break;
    }
}

void BattleManager::RoundReset() {
    // Detection comes next rather than an action: with both sides alive it picks the first unit of
    // the new order and lets it act.
    _nextStep = BattleStep::战斗结束检测;
    BattleRoleSort(_actionRoles);
    _ableUsePill = true;
    _round += 1;
    _battleWindow->RefreshPillBtn(true);
    SetCurrentRole();
    _battleWindow->ReorderActionSequence(_actionRoles, _round);
    _battleWindow->CommandExecute(GameManager::Instance().AnimationSpeedScale(Param::CommandInterval));
}

// Highest BattleAction first; equal values keep the listing order (party cells 0-8, then enemy cells).
void BattleManager::BattleRoleSort(BattleRoleList& sorted) const {
    // Room for two grids of nine. The value is worked out once per role, and the entries point
    // into the grids, which stay unchanged until the sorted list is filled.
    std::array<std::pair<int, const std::shared_ptr<BattleRole>*>, 18> keyed{};
    std::size_t count = 0;
    for (const BattleGrid* grid : {&_actors, &_enemies})
        for (const auto& role : *grid)
            if (Alive(role)) keyed[count++] = {br::BattleAction(*role, *this), &role};
    // Insertion sort: an entry moves only in front of lower values, so equal values keep their order.
    for (std::size_t i = 1; i < count; ++i) {
        const auto entry = keyed[i];
        // Values 5, 8, 5 become 8, 5, 5: the 8 moves past the first 5, while the last 5 stops
        // behind its equal.
        std::size_t j = i;
        for (; j > 0 && keyed[j - 1].first < entry.first; --j) keyed[j] = keyed[j - 1];
        keyed[j] = entry;
    }
    sorted.clear();
    for (std::size_t i = 0; i < count; ++i) sorted.push_back(*keyed[i].second);
}

// Makes the front of the queue the acting unit and notes which grid is its own and which is the
// other. This goes by camp alone; charm is applied later by OpposingSide and OwnSide. An empty
// queue leaves all of these null.
void BattleManager::SetCurrentRole() {
    _currentRole = _actionRoles.empty() ? nullptr : _actionRoles.front();
    _targetRole = nullptr;
    _ownGrid = nullptr;
    _otherGrid = nullptr;
    if (!_currentRole) return;
    bool party = _currentRole->Camp == Camp::我方;
    _ownGrid = party ? &_actors : &_enemies;
    _otherGrid = party ? &_enemies : &_actors;
}

void BattleManager::SetCurrentRoleForTest(const std::shared_ptr<BattleRole>& role) {
    // The whole queue is replaced, so this unit is also the last of the round.
    _actionRoles = {role};
    SetCurrentRole();
}

// Lets the current unit act, passes the resulting commands to the view and takes the unit off the
// queue. A unit that died while waiting does nothing but still uses up its place.
void BattleManager::RoleAction() {
    _nextStep = BattleStep::战斗结束检测;
    // Shown before the unit is removed, so the acting unit is still in front.
    _battleWindow->RefreshActionSequence(_actionRoles);
    if (Alive(_currentRole)) {
        // Healer cooldowns: using a slot sets its counter to the art's Cd. A turn of the owner that
        // begins with the counter above 0 keeps the slot out of the choice and takes one off after
        // it, so a Cd N slot sits out exactly the owner's next N turns (Cd 0: usable every turn).
        std::array<BattleRecoverWuxue*, std::tuple_size_v<decltype(_currentRole->RecoverRelease)>> resting{};
        std::size_t restingCount = 0;
        for (const auto& slot : _currentRole->RecoverRelease)
            if (slot && slot->CurrentCd > 0) resting[restingCount++] = slot.get();
        // The resting slots were noted before this call because it may use a slot and set its
        // counter. A Cd of 2 set now is still 2 at the owner's next turn, 1 at the one after, and
        // 0 at the third, when the slot can be chosen again.
        ActionCommands commands = GetActionLists();
        for (std::size_t i = 0; i < restingCount; ++i) resting[i]->CurrentCd -= 1;
        // States count down after the action, so one in its last round still works during this
        // turn.
        if (auto countdown = BuffReduceRound()) {
            commands.push_back(std::move(*countdown));
            _recordPool.Return(std::move(*countdown));  // the list's spare it was swapped with
        }
        _battleWindow->RoleAction(commands);
        // The list is emptied here, so the view cannot rely on its contents once RoleAction has
        // returned.
        _recordPool.Return(std::move(commands));
    }
    // This must happen for a dead unit too, or detection would pick the same unit again and the
    // round would not move on.
    if (!_actionRoles.empty()) _actionRoles.erase(_actionRoles.begin());
    _battleWindow->CommandExecute(GameManager::Instance().AnimationSpeedScale(Param::CommandInterval));
}

void BattleManager::BattleDetection() {
    auto anyAlive = [](const BattleGrid& grid) { return std::any_of(grid.begin(), grid.end(), Alive); };
    // The party is checked first, so when both sides are wiped out at once the battle is lost.
    if (!anyAlive(_actors)) BattleLose();
    else if (!anyAlive(_enemies)) BattleWin();
    else BattleContinue();
}

void BattleManager::BattleContinue() {
    if (_actionRoles.empty()) {
        _nextStep = BattleStep::回合开始;
    } else {
        SetCurrentRole();
        _nextStep = BattleStep::单位行动;
    }
    // The chosen step runs at once, so one outside call covers both the check and the action or
    // round start after it.
    NextStep();
}

// A defeat ends the battle, except in the _isGuaji mode outside challenges, where the area starts
// over. Custom battles return early and so skip the save at the end.
void BattleManager::BattleLose() {
    _lastResult = BattleResult::Lose;
    if (_customBattle) {
        ExitBattle();
        return;
    }
    if (_areaType == ::AreaType::挑战) {
        WindowManager::Instance().Prompt("挑战失败");
        ExitBattle();
    } else if (_isGuaji) {
        // Goes back to step 1 with the party built again from the formation.
        BattleBegin(_areaId);
    } else {
        WindowManager::Instance().Dialog("全员负伤，无法继续探索。", DialogType::Normal, TextAnchor::MiddleCenter);
        ExitBattle();
    }
    battle_save::Save();
}

void BattleManager::BattleNext() {
    if (GameManager::Instance().Vip1() > 0) _isGuaji = true;
    // After the boss step the area begins again: with the boss at step 5 the steps run 4, 5, 1.
    // This must come before LoadEnemies, which reads the new step.
    _step = _step == _bossStep ? 1 : _step + 1;
    _rewardItems.clear();
    LoadEnemies();
    // Kills are counted per step, not over the whole run through the area.
    RefreshActorKills();
    LoadBattleUI(false);
    ShowEnemiesName();
}

void BattleManager::RefreshActorKills() {
    for (auto& actor : _actors)
        if (actor) actor->KillCount = 0;
}

void BattleManager::ChallengeOver() {
    if (_areaType == ::AreaType::挑战) ExitBattle();
}

void BattleManager::BattleExit() {
    ExitBattle();
    battle_save::Save();
}

// Drops the references to roles and arts held by the working fields and closes the view. It does
// not save; callers that need it do so afterwards. Both grids and the action queue keep their
// contents until a later battle or Init replaces them.
void BattleManager::ExitBattle() {
    _currentRole = nullptr;
    _targetRole = nullptr;
    _ownGrid = nullptr;
    _otherGrid = nullptr;
    _targets.clear();
    // The assessments are reused between turns, so without this they would keep the last battle's
    // arts and roles alive.
    for (RecoverAssessment& assessment : _assessments) {
        assessment.BattleRecoverWuxue = nullptr;
        assessment.Wuxue = nullptr;
        assessment.TargetRoles.clear();  // the capacity stays for the next battle
    }
    _rewardItems.clear();
    _isGuaji = false;
    _isSettling = false;
    // With no step armed, a NextStep call that arrives after the exit does nothing.
    _nextStep = BattleStep::无;
    _round = 0;
    _step = 1;
    _bossStep = 0;
    _battleWindow->Exit();
    engine::Screen::SetKeepAwake(false);
}

bool BattleManager::AbleLixian() const {
    // Challenges are refused outright; other areas qualify only when their id is in the list from
    // GameManager.
    if (_areaType == ::AreaType::挑战) return false;
    auto ids = GameManager::Instance().ZhaomuAreaIds();
    return std::find(ids.begin(), ids.end(), _areaId) != ids.end();
}

// ---------------------------------------------------------------------------------------------
// Side queries
// ---------------------------------------------------------------------------------------------

BattleRoleList BattleManager::GetBattleList(Camp camp) const {
    // The lists have an entry for each cell, null where nobody stands; a camp of neither side
    // gives an empty list.
    if (camp == Camp::敌方) return ToList(_enemies);
    if (camp == Camp::我方) return ToList(_actors);
    return {};
}

// True when the role has a living comrade; the role itself does not count.
bool BattleManager::HasActiveBattles(const BattleRole& role) const { return ActiveActorsCount(role) > 0; }

int BattleManager::DieCount(Camp camp) const {
    if (camp == Camp::无) return 0;
    const BattleGrid& grid = camp == Camp::敌方 ? _enemies : _actors;
    // Only cells with a fallen role count, not empty ones.
    return static_cast<int>(std::count_if(grid.begin(), grid.end(),
                                          [](const auto& r) { return r && br::IsDie(*r); }));
}

int BattleManager::ActiveActorsCount(const BattleRole& role) const {
    if (role.Camp == Camp::无) return 0;
    const BattleGrid& grid = role.Camp == Camp::敌方 ? _enemies : _actors;
    // The role is left out by address, so with three living units on a side each of them gets 2.
    return static_cast<int>(std::count_if(grid.begin(), grid.end(),
                                          [&](const auto& r) { return r && r.get() != &role && !br::IsDie(*r); }));
}

// ---------------------------------------------------------------------------------------------
// The unit's action
// ---------------------------------------------------------------------------------------------

int BattleManager::AddHpWithPassive(const BattleRole& role, int hp) {
    if (hp == 0) return 0;  // what the rule below gives for 0, without its look-ups
    int v = br::BuffTypeValue(role, BuffType::重伤);
    // Bonus and wound are set off against each other before the percentage is taken: 20 against 50
    // leaves minus 30 percent. The product is made in long long so a large hp cannot overflow, and
    // the result never drops below 0.
    return std::max(0, hp + br::CeilPercent(static_cast<long long>(hp) * (br::P(role, PassiveType::生命恢复效果提高百分比) - v)));
}

int BattleManager::AddMpWithPassive(const BattleRole& role, int mp) {
    if (mp == 0) return 0;  // what the rule below gives for 0, without its look-up
    int w = br::BuffTypeValue(role, BuffType::滞气);
    // Here there is only a reduction and no bonus; a strong one brings the gain down to 0, not to
    // a loss.
    return std::max(0, mp - br::CeilPercent(static_cast<long long>(mp) * w));
}

ActionData BattleManager::CreateActionData(const std::shared_ptr<BattleRole>& role, const std::vector<std::string>& texts) {
    ActionData data(role);
    for (const auto& text : texts) data.AddText(text);
    // Closed right away, so start and end values are equal and the record carries only its texts.
    data.Over();
    return data;
}

void BattleManager::AutoPurifyDeBuffs() {
    BattleRole& role = *_currentRole;
    // Walking from the back keeps the remaining indices valid when an entry is erased.
    for (std::size_t i = role.Buffs.size(); i-- > 0;) {
        if (i >= role.Buffs.size()) continue;
        const BuffType kind = role.Buffs[i]->BuffType;
        const std::optional<PassiveType> cure = CurePassive(kind);
        // A state without a matching passive is skipped before the roll, so only curable states
        // use up a random draw.
        if (!cure || !HoloUtils::IsInRate(br::P(role, *cure))) continue;
        role.Buffs.erase(role.Buffs.begin() + static_cast<std::ptrdiff_t>(i));
        Colors().AppendPurifyText(_currentActionData->NewText(), BuffTypeName(kind));
        BattleText::RemoveBuffText(_currentLog, role, kind);
    }
}

ActionCommands BattleManager::DuDieAction() {
    // The end values must be taken before the record is moved into the list. The same holds
    // wherever GetActionLists closes it.
    _currentActionData->Over();
    ActionCommands commands = _recordPool.Commands();
    AppendSingleRecord(commands, std::move(*_currentActionData), _currentLog);
    return commands;
}

// Ends a stunned unit's action: what was recorded at the start of the turn goes out as the only
// command, and the release index stays where it is.
ActionCommands BattleManager::ContainedAction() {
    _currentActionData->Over();
    BattleText::ContainedText(_currentLog, *_currentRole);
    ActionCommands commands = _recordPool.Commands();
    AppendSingleRecord(commands, std::move(*_currentActionData), _currentLog);
    return commands;
}

// Builds the commands of the current unit's turn. Start-of-turn effects come first and share one
// record and log. After them a stun ends the turn, a possible heal takes the place of attacking,
// and otherwise the attack loop runs until no rule grants another release.
ActionCommands BattleManager::GetActionLists() {
    BattleRole& role = *_currentRole;
    // The start-of-action record is kept from action to action; a command that takes it hands back a spare.
    if (_currentActionData) _currentActionData->Reset(_currentRole);
    else _currentActionData.emplace(_currentRole);
    _currentLog.clear();
    _currentLog.reserve(256);  // the header and a few start-of-action lines
    BattleText::RoleActionBegin(_currentLog, role);
    // Purifying comes first, so a state removed here no longer acts in the steps below.
    AutoPurifyDeBuffs();

    // Poison comes before recovery, so a unit can fall here even if its recovery would have
    // covered the damage. Only when RoleDie confirms the death does the turn stop.
    if (int d = br::DuDamage(role); d >= 1) {
        br::AddHp(role, -d);
        Colors().AppendDuText(_currentActionData->NewText(), d, true);
        BattleText::DuText(_currentLog, role, d);
        if (RoleDie(role, *_currentActionData, _currentLog)) return DuDieAction();
    }
    if (int m = br::MpDamage(role); m >= 1) {
        br::AddMp(role, -m);
        Colors().AppendMpText(_currentActionData->NewText(), -m);
        BattleText::SangongText(_currentLog, role, m);
    }
    // The check is on the adjusted amount, so recovery that wounds reduce to 0 leaves neither text
    // nor log line.
    if (int h = AddHpWithPassive(role, br::HpReflux(role)); h >= 1) {
        br::AddHp(role, h);
        Colors().AppendHpText(_currentActionData->NewText(), h);
        BattleText::RefluxHp(_currentLog, role, h);
    }
    if (int m = AddMpWithPassive(role, br::MpReflux(role)); m >= 1) {
        br::AddMp(role, m);
        Colors().AppendMpText(_currentActionData->NewText(), m);
        BattleText::RefluxMp(_currentLog, role, m);
    }
    // Tested only now, so a stunned unit still suffers poison and still recovers.
    if (br::HasBuffType(role, BuffType::晕眩)) return ContainedAction();
    // Charm must be settled before targets are sought, because IsMeihuoing swaps the two sides in
    // OpposingSide and OwnSide.
    br::RefreshMeihuo(role);
    if (role.IsMeihuoing) {
        _currentActionData->NewText() = Colors().MeihuoingText();
        BattleText::MeihuoingText(_currentLog, role);
    }
    _currentActionData->Over();
    ActionCommands result = _recordPool.Commands();
    // The start-of-turn record becomes the first command, so it plays before the heal or attacks
    // added below.
    AppendSingleRecord(result, std::move(*_currentActionData), _currentLog);

    const bool sealed = br::HasBuffType(role, BuffType::封穴);
    if (!sealed) {
        if (const std::size_t count = AssessRecoverSlots(); count > 0) {
            AppendBestRecover({_assessments.data(), count}, result);
            return result;
        }
    }

    result.reserve(4);
    // Tells whether the release index may move on. It turns false for the rest of the turn when a
    // seal or too little MP reduces the art to a basic attack, so the index stays for the next
    // turn. Having no art at all leaves it true.
    bool paid = true;
    bool repeated = false;
    // Counts the combo hits in a row, which AbleLianji takes into account.
    int n = 0;
    ActionType reason = ActionType::无;
    while (true) {
        std::shared_ptr<Wuxue> art;
        // Asked again on each pass, since the release before it may have changed the unit's
        // states; art and MP are looked up anew for the same reason.
        if (br::HasBuffType(role, BuffType::封穴)) {
            paid = false;
        } else if (auto w = br::GetCurrentReleaseWuxue(role)) {
            if (br::MpIsEnough(role, *w)) art = std::move(w);
            else paid = false;
        }
        std::vector<BattleTargetRole>& targets = _targets;
        targets.clear();
        if (art) AppendReleaseTargets(Wuxues().GetRangeType(*art), targets);
        else AppendDefaultTargets(targets);
        if (targets.empty()) {
            engine::Debug::LogDebug(role.RoleName + "无可攻击敌人");
            break;
        }
        // Held from before the release, so the combo rule below asks about the unit this attack
        // was aimed at.
        auto first = targets.front().BattleRole;
        // The reason was set at the end of the pass before, so the command names the rule that
        // granted it; the first carries none.
        WriteReleaseCommand(result.Next(), art, targets, reason, n);

        // A basic attack has no art to price, so it is never repeated by the left-right rule.
        if (!repeated && br::AbleLeftAndRight(role, art.get())) {
            // The left-right repeat is granted once, and a combo hit rules it out as well, until a
            // chain kill clears the flag.
            repeated = true;
            reason = ActionType::左右互博;
        } else if (!art && Alive(first) && br::AbleLianji(role, n)) {
            // A combo needs its first target alive. When a basic attack kills that target, only
            // the chain rule is left to grant another release.
            repeated = true;
            n += 1;
            reason = ActionType::连击;
        } else if (std::any_of(targets.begin(), targets.end(),
                               [](const BattleTargetRole& t) { return br::IsDie(*t.BattleRole); }) &&
                   br::AbleLianZhan(role)) {
            // A chain kill starts afresh: after two combo hits n falls from 2 to 0, and both
            // repeat rules are open again.
            n = 0;
            repeated = false;
            reason = ActionType::连斩;
            // Moves on before the next pass, so the chained release works from the next index
            // instead of repeating this one.
            if (paid) br::ReleaseIndexNext(role);
        } else {
            break;
        }
        // The unit may have fallen during its own release, and then no granted repeat is carried
        // out.
        if (br::IsDie(role)) break;
    }
    if (paid) br::ReleaseIndexNext(role);
    return result;
}

// Takes one round off each state of the current unit and drops those that reach 0, so a state at 1
// ends now and one at 3 lasts two more turns. The command returned has log lines but no records,
// and there is none when nothing ended.
std::optional<ActionCommand> BattleManager::BuffReduceRound() {
    BattleRole& role = *_currentRole;
    // Most turns end no state, so the command is only taken from the pool for the first that ends.
    std::optional<ActionCommand> command;
    for (std::size_t i = role.Buffs.size(); i-- > 0;) {
        Buff& buff = *role.Buffs[i];
        buff.Round -= 1;
        if (buff.Round <= 0) {
            // Copied out because the erase below destroys the list's hold on the state that buff
            // refers to.
            const BuffType kind = buff.BuffType;
            role.Buffs.erase(role.Buffs.begin() + static_cast<std::ptrdiff_t>(i));
            if (!command) command = _recordPool.Command();
            BattleText::RemoveBuffText(command->Log, role, kind);
        }
    }
    return command;
}

// The side the current unit attacks: the other grid, or its own while it is charmed. With no
// current role the answer is an empty grid, so callers can loop over it without a check.
const BattleGrid& BattleManager::OpposingSide() const {
    const BattleGrid* side = _currentRole && _currentRole->IsMeihuoing ? _ownGrid : _otherGrid;
    return side ? *side : kNoGrid;
}

// The mirror of OpposingSide: for a charmed unit the other grid counts as its own.
const BattleGrid& BattleManager::OwnSide() const {
    const BattleGrid* side = _currentRole && _currentRole->IsMeihuoing ? _otherGrid : _ownGrid;
    return side ? *side : kNoGrid;
}

// Finds the first living unit in the search order that belongs to the attacker's position, or
// null. The result points into the grid itself, so it holds only while that cell is not refilled.
// A current role must be set.
const std::shared_ptr<BattleRole>* BattleManager::PrimaryTarget() const {
    const BattleGrid& side = OpposingSide();
    for (int cell : PositionManager::SearchOrder(_currentRole->Position)) {
        if (cell < 0 || static_cast<std::size_t>(cell) >= side.size()) continue;
        const auto& role = side[static_cast<std::size_t>(cell)];
        // A charmed unit searches the grid it stands in, so it has to be kept from choosing
        // itself.
        if (Alive(role) && role != _currentRole) return &role;
    }
    return nullptr;
}

std::vector<BattleTargetRole> BattleManager::GetDefaultTargetRoles() const {
    std::vector<BattleTargetRole> targets;
    targets.reserve(9);
    AppendDefaultTargets(targets);
    return targets;
}

std::vector<BattleTargetRole> BattleManager::GetReleaseTargetRoles(RangeType rangeType) const {
    std::vector<BattleTargetRole> targets;
    targets.reserve(9);
    AppendReleaseTargets(rangeType, targets);
    return targets;
}

// Adds the primary target at full damage, then side targets for the pierce and splash passives. A
// pierce value of 30 adds the other living units in the primary's column at 30 percent each;
// splash does the same along its row. With no target found the list stays as it was.
void BattleManager::AppendDefaultTargets(std::vector<BattleTargetRole>& targets) const {
    const std::shared_ptr<BattleRole>* found = PrimaryTarget();
    if (!found) {
        engine::Debug::LogDebug("没有可攻击单位");
        return;
    }
    const std::shared_ptr<BattleRole>& primary = *found;
    // The primary goes first because GetActionLists takes the front entry as the unit the combo
    // rule asks about.
    targets.push_back({primary, 100, true});
    const BattleGrid& side = OpposingSide();
    auto addSide = [&](RangeType shape, int pre) {
        for (int cell : PositionManager::Cells(primary->Position, shape)) {
            // The primary's own cell is skipped, as it already has its full hit.
            if (cell == primary->Position || cell < 0 || static_cast<std::size_t>(cell) >= side.size()) continue;
            const auto& role = side[static_cast<std::size_t>(cell)];
            if (Alive(role) && role != _currentRole) targets.push_back({role, pre, false});
        }
    };
    if (int pierce = br::P(*_currentRole, PassiveType::普通攻击造成穿刺伤害); pierce > 0) addSide(RangeType::列, pierce);
    if (int splash = br::P(*_currentRole, PassiveType::普通攻击造成溅射伤害); splash > 0) addSide(RangeType::行, splash);
}

// Lays the art's shape around the primary target and adds each living unit inside it as a full
// target, with no reduced side hits. When there is no primary, nothing is added and the attack
// loop stops.
void BattleManager::AppendReleaseTargets(RangeType rangeType, std::vector<BattleTargetRole>& targets) const {
    const std::shared_ptr<BattleRole>* primary = PrimaryTarget();
    if (!primary) return;
    const BattleGrid& side = OpposingSide();
    for (int cell : PositionManager::Cells((*primary)->Position, rangeType)) {
        if (cell < 0 || static_cast<std::size_t>(cell) >= side.size()) continue;
        const auto& role = side[static_cast<std::size_t>(cell)];
        if (Alive(role) && role != _currentRole) targets.push_back({role, 100, true});
    }
}
