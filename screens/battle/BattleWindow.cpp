/*
 * Plays the battle engine's results back as a queue of commands, each a log text and a set of
 * tweens that start together. The engine's calls append commands, CommandExecute starts the front
 * one, CommandRun waits for it and goes on to the next, and Update asks BattleManager for another
 * step once nothing plays or waits. BindTo attaches the behaviours and registers the window as the
 * engine's view; Init then binds the widgets and must run before anything is shown. Dialogs opened
 * from the buttons hold the playback through _isPause, which GameContinue releases.
 */
#include "screens/battle/BattleWindow.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/BattleManager.h"
#include "battle/BattlePacing.h"
#include "screens/battle/BattlePools.h"
#include "battle/DecorationRandom.h"
#include "screens/battle/JiaohuoWindow.h"
#include "screens/battle/PausingWindow.h"
#include "screens/battle/PillToRoleWindow.h"
#include "core/AdvoManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/LayoutBind.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "engine/App.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "model/BattleRole.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/WuxueManager.h"
#include "screens/Icons.h"
#include "screens/ChooserRows.h"

namespace {

// The school icon of a floating text that names one of the role's arts (the label that rises
// when it releases it), or "" for any other text.
std::string WuxueLabelIcon(const BattleRole& role, const std::string& text) {
    if (!role.Wuxues || text.empty()) return "";
    std::string plain;
    // The label may carry colour or size tags; joining the text of its runs leaves the bare name,
    // which can be compared with the catalogue's.
    for (const engine::TextRun& run : engine::ParseRichText(text, {}, 1, false)) plain += run.text;
    const WuxueManager& arts = WuxueManager::Instance();
    for (const auto& art : *role.Wuxues)
        if (art && arts.WuxueDatas().Contains(art->wuxueId) && arts.WuxueName(art->wuxueId) == plain)
            return WuxueSprite(art->wuxueId);
    return "";
}

// The line with which the engine announces each wave; a long log is cut back to the last one.
constexpr const char* kWaveMark = "<size=32><color=red>!!!</color>出现敌人：";
// Counted in UTF-16 code units, not bytes; a log of exactly this length is still kept whole.
constexpr std::size_t kLogLimit = 4999;
constexpr float kLogHeight = 580.0f;

// Length in UTF-16 code units of a UTF-8 text (four-byte sequences count two).
std::size_t Utf16Length(const std::string& text) {
    // Continuation bytes (10xxxxxx) are skipped, so each character counts once, at its lead byte.
    // "剑a" is the bytes E5 89 91 61 and gives 2; a four-byte emoji starting with F0 gives 2 by
    // itself.
    std::size_t n = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;
        n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

// Changes only the ASCII letters and keeps the byte length, so an offset found in the lowered copy
// is valid in the original text too.
std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Looks at direct children only, keeps their order and skips those without the component. It
// appends, so callers clear the vector first.
template <typename T>
void CollectChildren(engine::Object* container, std::vector<T*>& out) {
    for (int i = 0; i < container->ChildCount(); ++i)
        if (T* t = container->GetChild(i)->GetComponent<T>()) out.push_back(t);
}

}  // namespace

// ---- Binding

namespace {

// Reuses a component that is already there, so binding the same canvas again does not attach a
// second one.
template <typename T>
T* Ensure(engine::Object* object) {
    T* component = object->GetComponent<T>();
    return component ? component : object->AddComponent<T>();
}

// The layout holds only widgets, so that every part of the game can build the canvas; the
// screen's own behaviours are attached here, by path, when the battle engine binds it.
void AttachScreenComponents(engine::Object* window) {
    for (const char* path : {"Action/Content"}) {
        engine::Object* container = RequireObject(window, path);
        for (int i = 0; i < container->ChildCount(); ++i) Ensure<ActionRole>(container->GetChild(i));
    }
    for (const char* path : {"Position/Actor", "Position/Enemy"}) {
        engine::Object* container = RequireObject(window, path);
        for (int i = 0; i < container->ChildCount(); ++i) {
            engine::Object* panel = container->GetChild(i);
            Ensure<BattleItem>(panel);
            Ensure<BloodItem>(RequireObject(panel, "Content/Hp/Image"));
            Ensure<BloodItem>(RequireObject(panel, "Content/Mp/Image"));
        }
    }
    Ensure<PausingWindow>(RequireObject(window, "Window/PausingWindow"));
    engine::Object* picker = RequireObject(window, "Window/PillToRoleWindow");
    Ensure<PillToRoleWindow>(picker);
    // The rows need their behaviour just as the picker does; a layout without this list fails
    // here, while binding.
    engine::Object* rows = RequireObject(picker, "Content/RoleList");
    for (int i = 0; i < rows->ChildCount(); ++i) Ensure<PillToRoleItem>(rows->GetChild(i));
    Ensure<JiaohuoWindow>(RequireObject(window, "Window/JiaohuoWindow"));
}

}  // namespace

// Returns null for a null canvas or one without the battle window, and then registers nothing with
// the manager. Init is not called here.
BattleWindow* BattleWindow::BindTo(engine::Object* canvas) {
    engine::Object* object = canvas ? canvas->Find(kPath) : nullptr;
    if (!object) return nullptr;
    AttachScreenComponents(object);
    auto* window = Ensure<BattleWindow>(object);
    // The view pointer shares the component's own ownership count and only points at its
    // IBattleView part. Building a shared_ptr from the raw window instead would start a second
    // count and delete the component twice.
    std::shared_ptr<engine::Component> owner = window->shared_from_this();
    BattleManager::Instance().BindView(std::shared_ptr<IBattleView>(owner, static_cast<IBattleView*>(window)));
    return window;
}

// ---- Set-up

void BattleWindow::InitElements(engine::Object* container, std::vector<BattleItem*>& items,
                                std::vector<engine::Vector3>& positions) {
    // Both lists are emptied first, so that a repeated set-up does not double them. They stay
    // parallel: positions[i] is the layout place of items[i].
    items.clear();
    positions.clear();
    CollectChildren(container, items);
    for (BattleItem* item : items) {
        item->Init();
        positions.push_back(item->RectTransform().LocalPosition());
    }
}

void BattleWindow::Init() {
    engine::Object* self = GameObject();
    _scrollView = RequireComponent<engine::ScrollRect>(self, "Message/ScrollView");
    _log = RequireComponent<engine::Text>(self, "Message/ScrollView/Viewport/Content/Text");
    _dungeon = RequireObject(self, "Title/Dungeon");
    _challenge = RequireObject(self, "Title/Challenge");
    _dungeonTitle = RequireComponent<engine::Text>(self, "Title/Dungeon/Title");
    _challengeTitle = RequireComponent<engine::Text>(self, "Title/Challenge/Title");
    _progress = RequireComponent<engine::Image>(self, "Title/Dungeon/Progress/Value");
    _round = RequireComponent<engine::Text>(self, "Position/BattleText");
    engine::Object* actorContainer = RequireObject(self, "Position/Actor");
    engine::Object* enemyContainer = RequireObject(self, "Position/Enemy");
    engine::Object* actionContainer = RequireObject(self, "Action/Content");
    _pauseText = RequireComponent<engine::Text>(self, "Message/PauseBtn/Text");
    _lockIcon = RequireObject(self, "Message/PillBtn/Icon");
    _guajiButton = RequireObject(self, "Message/Wuxian");
    _guajiLabel = RequireObject(self, "Message/WuxianText");
    engine::Object* damagePool = RequireObject(self, "DamagePool");
    engine::Object* buffPool = RequireObject(self, "BuffPool");
    _guajiButton->SetActive(true);
    _guajiLabel->SetActive(false);

    // Commands hold plain pointers to portraits, bars and pooled texts, so any left over are
    // dropped before those are bound anew and the pools forget their items.
    _battleCommands.clear();
    _currentCommand.reset();
    _showActionRoles.clear();
    _isPause = false;
    _logText.clear();

    _scrollView->GetRectTransform().SetHeight(kLogHeight);

    _actionRoles.clear();
    _actionRolesDefaultPosition.clear();
    CollectChildren(actionContainer, _actionRoles);
    for (ActionRole* role : _actionRoles) {
        role->Init();
        // Taken from the layout before a slide moves the portrait; the turn-order methods use
        // these places as the slots of the strip.
        _actionRolesDefaultPosition.push_back(role->RectTransform().LocalPosition());
    }
    InitElements(actorContainer, _actorBattleItems, _actorBattleItemsDefaultPosition);
    InitElements(enemyContainer, _enemyBattleItems, _enemyBattleItemsDefaultPosition);
    DamagePool::Instance().Init(damagePool);
    BuffPool::Instance().Init(buffPool);

    _pausingWindow = RequireComponent<PausingWindow>(self, "Window/PausingWindow");
    _pillToRoleWindow = RequireComponent<PillToRoleWindow>(self, "Window/PillToRoleWindow");
    _jiaohuoWindow = RequireComponent<JiaohuoWindow>(self, "Window/JiaohuoWindow");
    // The sub-windows are bound before any button can open them, and GameContinue already needs
    // the pausing window.
    _pausingWindow->Init();
    _pillToRoleWindow->Init();
    _jiaohuoWindow->Init();

    BindButton(self, "Message/LeaveBtn", [this] { LeaveBtn(); });
    BindButton(self, "Message/PauseBtn", [this] { PauseBtn(); });
    BindButton(self, "Message/PillBtn", [this] { PillBtn(); });
    BindButton(self, "Message/Wuxian", [this] { GuajiBtn(); });
    _subscriptions.Clear();  // a second set-up must not listen twice
    _subscriptions.Add(EventText::BattleUsePillClick,
                       EventManager::Action(this, "BattleUsePillClick",
                                            [this](const std::string&, const std::any&) { PillBtn(); }));
    // Closing the settlement window ends the challenge. The pause is lifted first, so the window
    // is not left paused when ChallengeOver runs.
    _subscriptions.Add(EventText::JiaohuoWindowClose,
                       EventManager::Action(this, "JiaohuoWindowClose", [this](const std::string&, const std::any&) {
                           GameContinue();
                           BattleManager::Instance().ChallengeOver();
                       }));
    // Stays hidden until Show activates it.
    GameObject()->SetActive(false);
}

// ---- What the engine shows

void BattleWindow::LoadActors(const BattleGrid& actors) {
    // Stops at the shorter of the grid and the panels. An empty cell is still passed on, because
    // Load hides the content of a panel without a role.
    for (std::size_t i = 0; i < actors.size() && i < _actorBattleItems.size(); ++i) _actorBattleItems[i]->Load(actors[i]);
}

void BattleWindow::LoadEnemies(const BattleGrid& enemies) {
    for (std::size_t i = 0; i < enemies.size() && i < _enemyBattleItems.size(); ++i)
        _enemyBattleItems[i]->Load(enemies[i]);
    // The area type and auto mode are looked at again with each set of enemies, so the button and
    // its label follow the battle now running.
    RefreshGuajiBtn();
}

// In a 副本 the button and the label exclude each other: the button shows until auto mode is on,
// then the label takes its place. A 挑战 shows neither, and for another area type both stay as they
// are.
void BattleWindow::RefreshGuajiBtn() {
    const BattleManager& battle = BattleManager::Instance();
    if (battle.AreaType() == AreaType::挑战) {
        _guajiButton->SetActive(false);
        _guajiLabel->SetActive(false);
    } else if (battle.AreaType() == AreaType::副本) {
        _guajiButton->SetActive(!battle.IsGuaji());
        _guajiLabel->SetActive(battle.IsGuaji());
    }
}

void BattleWindow::SetDungeonTitle(const std::string& areaName) {
    _dungeon->SetActive(true);
    _challenge->SetActive(false);
    _dungeonTitle->SetText("区域：" + areaName);
}

void BattleWindow::SetChallengeTitle(const std::string& areaName) {
    _challenge->SetActive(true);
    _dungeon->SetActive(false);
    _challengeTitle->SetText("挑战：" + areaName);
}

void BattleWindow::SetProgress(float progress) { _progress->SetFillAmount(progress); }

// Lifts a pause left from before, since a paused window would never ask for the first step. An
// empty log leaves the old text standing even when refreshLog is set.
void BattleWindow::Show(const std::string& log, bool refreshLog) {
    ShowLog(log, refreshLog);
    _round->SetText("第 1 回合");
    GameContinue();
    GameObject()->SetActive(true);
}

void BattleWindow::ShowLog(const std::string& log, bool refresh) {
    if (log.empty()) return;
    if (refresh)
        _logText = log;
    else
        _logText += log;
    if (Utf16Length(_logText) > kLogLimit) {
        // Searches from the end and ignores ASCII case, so the tags match however their letters
        // are written. With waves announced at bytes 0 and 6000, the first 6000 bytes go and the
        // log begins with the second announcement; without any mark nothing is cut.
        const std::size_t at = AsciiLower(_logText).rfind(AsciiLower(kWaveMark));
        if (at != std::string::npos) _logText.erase(0, at);
    }
    _log->SetText(_logText);
    _scrollView->SetVerticalNormalizedPosition(0.0f);
}

void BattleWindow::RefreshPillBtn(bool ableUsePill) { _lockIcon->SetActive(!ableUsePill); }

// ---- Turn order

void BattleWindow::ReorderActionSequence(const BattleRoleList& actionRoles, int round) {
    // All portraits are hidden first, because the new round may have fewer roles than the last one
    // filled.
    for (ActionRole* portrait : _actionRoles) portrait->Hide();
    _showActionRoles.clear();
    _round->SetText("第 " + std::to_string(round) + " 回合");
    ShowLog("<size=32>※第 " + std::to_string(round) + " 回合开始</size>\n", false);
    // Roles beyond the number of portraits get none and are left out of the strip.
    const std::size_t n = std::min(actionRoles.size(), _actionRoles.size());
    for (std::size_t i = 0; i < n; ++i) {
        _actionRoles[i]->Load(actionRoles[i]);
        _showActionRoles.push_back(_actionRoles[i]);
    }
    BattleCommand command;
    const float time = battle_pacing::MoveTime();
    for (std::size_t i = 0; i < _showActionRoles.size(); ++i) {
        // The shown list was just refilled from the front, so the index i names the same portrait
        // and slot in both lists.
        const engine::Vector3 place = _actionRolesDefaultPosition[i];
        auto param = std::make_shared<BattleElementParam>();
        param->BattleElement = _showActionRoles[i];
        param->From = engine::Vector3{place.x - 100.0f, place.y, place.z};
        param->To = place;
        param->AnimationTime = time;
        // The last portrait sets off first, so that none catches up with the one after it; the
        // strip clips them, so the first comes out from under its edge, not off the screen.
        param->DelayTime = static_cast<float>(_showActionRoles.size() - 1 - i) * battle_pacing::kPortraitStagger;
        // With three portraits the delays are 2, 1 and 0 staggers, each sliding in from 100 units
        // left of its slot.
        command.BattleElements.push_back(std::move(param));
    }
    _battleCommands.push_back(std::move(command));
}

// Closes the gaps after roles have left the order: with A, B and C shown and B gone, C is now at
// index 1 and slides from the third slot to the second. Portraits are matched by role pointer, and
// they are hidden at once, while the slides wait in the queue.
void BattleWindow::RefreshActionSequence(const BattleRoleList& actionRoles) {
    BattleCommand command;
    const float time = battle_pacing::MoveTime();
    // Runs from the end, so that erasing an entry does not shift the ones still to be visited.
    for (auto i = static_cast<int>(_showActionRoles.size()) - 1; i >= 0; --i) {
        ActionRole* portrait = _showActionRoles[static_cast<std::size_t>(i)];
        auto it = std::find(actionRoles.begin(), actionRoles.end(), portrait->BattleRole());
        if (it == actionRoles.end()) {
            portrait->Hide();
            _showActionRoles.erase(_showActionRoles.begin() + i);
            continue;
        }
        const auto index = static_cast<std::size_t>(it - actionRoles.begin());
        // A role placed beyond the last slot has nowhere to slide to, so its portrait stays where
        // it is.
        if (index >= _actionRolesDefaultPosition.size()) continue;
        auto param = std::make_shared<BattleElementParam>();
        param->BattleElement = portrait;
        param->From = portrait->RectTransform().LocalPosition();
        param->To = _actionRolesDefaultPosition[index];
        param->AnimationTime = time;
        param->DelayTime = battle_pacing::kPortraitSlideDelay;
        command.BattleElements.push_back(std::move(param));
    }
    // Queued even when no portrait moves; such a command simply ends after its interval.
    _battleCommands.push_back(std::move(command));
}

// ---- Commands

engine::Vector2 BattleWindow::CanvasLocalPoint(const engine::Object& object) const {
    // Climbs to the topmost parent, so panels at different depths all give points in the same
    // rectangle.
    const engine::Object* root = GameObject();
    while (root->Parent()) root = root->Parent();
    const engine::Vector3 world = object.GetRectTransform().Position();
    const engine::Vector2 screen = engine::Screen::CanvasToScreen({world.x, world.y});
    return root->GetRectTransform().ScreenPointToLocalPoint(screen);
}

// Picks the end of a text's drift: 120 units up and a random way sideways. From (50, 200), a roll
// of 337 gives 33.7 and ends at (83.7, 320).
engine::Vector3 BattleWindow::GetDamageToPosition(engine::Vector3 pos) {
    // In steps of 0.1 from -100 to 100, from the playback's own source (the rules' rolls stay untouched).
    const float r = static_cast<float>(DecorationRandom::Range(-1000, 1000)) / 10.0f;
    return {pos.x + r, pos.y + 120.0f, pos.z};
}

// Builds the tweens of one action without starting them. The pooled texts are taken now and stay
// hidden until CommandExecute plays them, so each counts as shown in the pool from this point on.
BattleCommand BattleWindow::ActionCommandToBattleCommand(const ActionCommand& actionCommand) {
    BattleCommand command;
    const float damageTime = battle_pacing::DamageTime();
    const float bloodTime = battle_pacing::BloodTime();
    // Floating texts given to each panel so far, on the stack: nine panels a side.
    std::array<std::pair<const BattleItem*, int>, 18> shownOver{};
    std::size_t panelsShown = 0;
    // Finds the panel's counter or adds one at 0, and returns it by reference so that the caller
    // can count up in place.
    const auto textsOver = [&](const BattleItem* panel) -> int& {
        for (std::size_t i = 0; i < panelsShown; ++i)
            if (shownOver[i].first == panel) return shownOver[i].second;
        if (panelsShown == shownOver.size()) return shownOver.back().second;  // not reached: one panel a role
        shownOver[panelsShown] = {panel, 0};
        return shownOver[panelsShown++].second;
    };
    for (const ActionData& data : actionCommand.ActionDatas) {
        // A role without a panel has nothing to animate; the action's log is still shown.
        if (!data.BattleRole || !data.BattleRole->BattleItem) continue;
        BattleItem* panel = data.BattleRole->BattleItem;
        const bool hasTexts = !data.DamageTexts.empty();

        auto buffs = std::make_shared<BattleElementParam>();
        buffs->BattleElement = panel;
        // An aliasing pointer: it owns the role but points at its Buffs, so the role stays alive
        // while the command waits. The list is not copied; the panel reads it when the tween ends.
        buffs->From = std::shared_ptr<const BattleBuffList>(data.BattleRole, &data.BattleRole->Buffs);
        buffs->AnimationTime = 0.0f;
        // With floating texts, the icons are redrawn only after the texts have had their time;
        // without them, at once.
        buffs->DelayTime = hasTexts ? damageTime : 0.0f;
        command.BattleElements.push_back(std::move(buffs));
        // An entry without texts redraws the buffs only; its HP and MP values are not played.
        if (!hasTexts) continue;

        auto hp = std::make_shared<BattleElementParam>();
        hp->BattleElement = panel->HpBlood;
        // x is the value before the action and y the one after it. The bar shows x from the start
        // of the tween, whatever it showed before.
        hp->From = data.Hp.x;
        hp->To = data.Hp.y;
        hp->AnimationTime = bloodTime;
        command.BattleElements.push_back(std::move(hp));
        auto mp = std::make_shared<BattleElementParam>();
        mp->BattleElement = panel->MpBlood;
        mp->From = data.Mp.x;
        mp->To = data.Mp.y;
        mp->AnimationTime = bloodTime;
        command.BattleElements.push_back(std::move(mp));

        for (const std::string& text : data.DamageTexts) {
            DamageItem* item = DamagePool::Instance().Create();
            item->Show(text, WuxueLabelIcon(*data.BattleRole, text));
            // The second and later texts over one panel in one action start a line higher each,
            // so that a label and its number, or a hit and the inner force it took, never read as one.
            int& before = textsOver(panel);
            // Counts after use, so with a text height of 40 the lifts over one panel are 0, 40 and
            // 80.
            const float lift = static_cast<float>(before++) * item->GameObject()->GetRectTransform().SizeDelta().y;
            const engine::Vector2 at = CanvasLocalPoint(*panel->GameObject());
            const engine::Vector3 from{at.x, at.y + lift, 0.0f};
            auto param = std::make_shared<BattleElementParam>();
            param->BattleElement = item;
            param->From = from;
            param->To = GetDamageToPosition(from);
            param->AnimationTime = damageTime;
            command.BattleElements.push_back(std::move(param));
        }
    }
    command.Log = actionCommand.Log;
    return command;
}

// Only queues: the commands are converted now, but nothing moves until CommandExecute reaches
// them.
void BattleWindow::RoleAction(const ActionCommands& commands) {
    for (const ActionCommand& command : commands) _battleCommands.push_back(ActionCommandToBattleCommand(command));
}

// If a command is already playing, the pill's waits behind those queued before it and CommandRun
// gets to it in turn.
void BattleWindow::UsePill(const ActionCommand& command) {
    _battleCommands.push_back(ActionCommandToBattleCommand(command));
    // Given while nothing plays (between a won step and the next round), the pill's command is
    // started here: the frame loop only carries on a playing command or asks for the next step.
    if (!_currentCommand) CommandExecute(battle_pacing::DamageTime());
    _pillToRoleWindow->Hide();
    GameContinue();
}

// Starts the front command: its log line appears first, then all its tweens start together. With
// an empty queue nothing changes, and a command still current stays so.
void BattleWindow::CommandExecute(float commandInterval) {
    if (_battleCommands.empty()) return;
    // Moved out before pop_front, which destroys the queue's element.
    _currentCommand = std::move(_battleCommands.front());
    _battleCommands.pop_front();
    ShowLog(_currentCommand->Log, false);
    for (const auto& param : _currentCommand->BattleElements)
        if (param && param->BattleElement)
            param->BattleElement->Play(param->From, param->To, param->AnimationTime, param->DelayTime);
    _commandInterval = commandInterval;
}

// A command is over once all its elements are idle and its interval has run out after that. An
// interval of 0.5 at frames of 0.25 takes two frames to count down, and the command ends in the
// third.
void BattleWindow::CommandRun(float dt) {
    if (!_currentCommand) return;
    for (const auto& param : _currentCommand->BattleElements)
        if (param && param->BattleElement && param->BattleElement->IsBusy()) return;
    if (_commandInterval > 0.0f) {
        _commandInterval -= dt;
        return;
    }
    _currentCommand.reset();
    // The next command starts in the same frame, leaving no idle frame between two of them.
    if (!_battleCommands.empty()) CommandExecute(battle_pacing::DamageTime());
}

// CommandRun goes first, so the frame that ends the last command also asks for the next step.
// While paused, neither happens.
void BattleWindow::Update(float dt) {
    if (_isPause) return;
    CommandRun(dt);
    if (!_currentCommand && _battleCommands.empty()) BattleManager::Instance().NextStep();
}

// ---- Pause, leave, pills, auto-battle

void BattleWindow::GamePause() {
    // A flag, not a count: however many callers have paused, a single GameContinue lets the battle
    // go on.
    _isPause = true;
    _pauseText->SetText("继续");
    _pausingWindow->Show();
}

void BattleWindow::GameContinue() {
    _isPause = false;
    _pauseText->SetText("暂停");
    _pausingWindow->Hide();
}

void BattleWindow::PauseBtn() {
    if (_isPause)
        GameContinue();
    else
        GamePause();
}

// The battle holds while the question is open. Confirming only emits BattleExit and does not
// resume; cancelling does.
void BattleWindow::LeaveBtn() {
    GamePause();
    WindowManager::Instance().Confirm(
        "是否结束战斗?", [](const std::any&) { EventManager::Instance().Emit(EventText::BattleExit); }, {},
        [this] { GameContinue(); }, "确定", "取消");
}

void BattleWindow::PillBtn() {
    // Asked before pausing, so a press while pills are locked leaves the battle running. The
    // BattleUsePillClick event comes through here as well.
    if (!BattleManager::Instance().AbleUsePill()) return;
    GamePause();
    WindowManager::Instance().ShowList(
        ListType::丹药, [this](const std::any& value) { PillSelect(value); }, {}, true,
        [this] { PillSelectCallBack(); });
}

void BattleWindow::PillSelect(const std::any& value) {
    const int pillId = ChosenItemId(value);
    // The chooser hides itself once this callback returns, so the picker (or, when no member can
    // take the pill, the chooser again) opens on the next frame rather than being closed with it.
    engine::Ref<BattleWindow> self(this);
    engine::MainThread::Post([self, pillId] {
        // The reference is asked only when the posted call runs; if the window is gone by then,
        // nothing opens.
        if (BattleWindow* window = self.get()) window->_pillToRoleWindow->Show(pillId);
    });
}

void BattleWindow::PillSelectCallBack() { GameContinue(); }

// Stays paused through the question and the advertisement. Auto mode is switched on only from the
// reward callback, so confirming alone does not grant it.
void BattleWindow::GuajiBtn() {
    GamePause();
    WindowManager::Instance().Confirm(
        "观看广告进入无限挂机模式，即全员负伤后自动重新开始副本",
        [this](const std::any&) { AdvoManager::Instance().ShowRewardAD([this] { GujiCallBack(); }); }, {},
        [this] { GuajiCancel(); }, "确定", "取消");
}

void BattleWindow::GujiCallBack() {
    GameContinue();
    // Must come before RefreshGuajiBtn, which reads IsGuaji to choose between the button and the
    // label.
    BattleManager::Instance().SetGuaji(true);
    RefreshGuajiBtn();
}

void BattleWindow::GuajiCancel() { GameContinue(); }

void BattleWindow::LixianCancel() { GameContinue(); }

// ---- Challenge settlement and the end

void BattleWindow::Jiesuan() { _jiaohuoWindow->ShowJiesuan(); }

// Clears what the next battle must not inherit: the log, the pause, the portraits, the commands
// and the floating texts.
void BattleWindow::Exit() {
    _logText.clear();
    _log->SetText("");
    GameContinue();
    for (ActionRole* portrait : _actionRoles) portrait->Hide();
    for (BattleItem* panel : _actorBattleItems) {
        panel->HpBlood->Load();
        panel->MpBlood->Load();
    }
    // Dropped together with the queue before the texts go back, so no command is left pointing at
    // a recycled one. RecycleAll also collects texts of commands that never played, since Create
    // had listed them as shown.
    _currentCommand.reset();
    _battleCommands.clear();
    DamagePool::Instance().RecycleAll();
    GameObject()->SetActive(false);
}

// Builds the rows of the pill chooser from the save's items; the argument is not used, and without
// a save the list is empty.
std::vector<ListItemData> PillList(const std::any&) {
    std::vector<ListItemData> rows;
    const auto& save = GameManager::Instance().save;
    if (!save) return rows;
    for (const std::shared_ptr<Item>& item : save->items) {
        // The cast gives null for an item that is not a pill, which leaves it out.
        if (!ItemAs<PillItem>(item.get())) continue;
        // The row carries the item itself as its value, beside a label such as the coloured name
        // followed by " x 3".
        rows.push_back({std::any(item),
                        ItemManager::Instance().ItemNameWithColor(item->itemId) + " x " + std::to_string(item->itemCount),
                        item->itemLevel, ItemKindSprite(item->itemId)});
    }
    return rows;
}
