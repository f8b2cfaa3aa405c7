#pragma once
#include <any>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ListWindow.h"
#include "core/EventManager.h"
#include "battle/ActionCommand.h"
#include "screens/battle/BattleElement.h"
#include "battle/IBattleView.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

class JiaohuoWindow;
class PausingWindow;
class PillToRoleWindow;

// The battle screen. It turns the engine's action commands into timed screen commands, plays them
// one after another and asks the engine for the next step whenever nothing is left to play, so a
// battle runs at the speed of its animations and stops while the screen is paused.
class BattleWindow : public engine::Component, public IBattleView {
public:
    // Where the screen lies below the canvas root.
    static constexpr const char* kPath = "Main/BattleLayer/BattleWindow";
    // Finds the screen below the canvas root and makes it the battle engine's view (null when absent).
    static BattleWindow* BindTo(engine::Object* canvas);

    // IBattleView
    void Init() override;
    void LoadActors(const BattleGrid& actors) override;
    void LoadEnemies(const BattleGrid& enemies) override;
    void RefreshGuajiBtn() override;
    void SetDungeonTitle(const std::string& areaName) override;
    void SetChallengeTitle(const std::string& areaName) override;
    void SetProgress(float progress) override;
    void Show(const std::string& log, bool refreshLog) override;
    void ShowLog(const std::string& log, bool refresh) override;
    void RefreshPillBtn(bool ableUsePill) override;
    void ReorderActionSequence(const BattleRoleList& actionRoles, int round) override;
    void RefreshActionSequence(const BattleRoleList& actionRoles) override;
    void RoleAction(const ActionCommands& commands) override;
    void CommandExecute(float commandInterval) override;
    void GamePause() override;
    void Jiesuan() override;
    void UsePill(const ActionCommand& command) override;
    void Exit() override;

    // Plays the current command and, when nothing is left, asks the engine for the next step.
    void Update(float dt) override;

    // Resumes playback and hides the pause overlay.
    void GameContinue();
    // Buttons.
    void LeaveBtn();
    void PauseBtn();
    void PillBtn();
    void GuajiBtn();
    // The pill chosen in the list (a bag entry or an item ID): opens the target picker next frame.
    void PillSelect(const std::any& value);
    // The pill list was closed without a choice.
    void PillSelectCallBack();
    // The auto-battle ad was watched.
    void GujiCallBack();
    void GuajiCancel();
    void LixianCancel();

    // The timed form of one action command.
    BattleCommand ActionCommandToBattleCommand(const ActionCommand& actionCommand);
    // Where a floating text starting at pos drifts to: up 120, sideways by a random amount.
    engine::Vector3 GetDamageToPosition(engine::Vector3 pos);

    // Read-only views for tests and tools.
    bool IsPause() const { return _isPause; }
    const std::string& LogText() const { return _logText; }
    std::size_t QueuedCommands() const { return _battleCommands.size(); }
    const std::optional<BattleCommand>& CurrentCommand() const { return _currentCommand; }
    float CommandIntervalLeft() const { return _commandInterval; }
    const std::vector<ActionRole*>& ShownActionRoles() const { return _showActionRoles; }
    const std::vector<ActionRole*>& ActionRoles() const { return _actionRoles; }
    const std::vector<BattleItem*>& ActorBattleItems() const { return _actorBattleItems; }
    const std::vector<BattleItem*>& EnemyBattleItems() const { return _enemyBattleItems; }
    const std::vector<engine::Vector3>& ActionRolesDefaultPosition() const { return _actionRolesDefaultPosition; }
    PausingWindow* Pausing() const { return _pausingWindow; }
    PillToRoleWindow* PillToRole() const { return _pillToRoleWindow; }
    JiaohuoWindow* Jiaohuo() const { return _jiaohuoWindow; }

private:
    void CommandRun(float dt);
    // The point of the canvas (relative to its centre) where an object's pivot lies.
    engine::Vector2 CanvasLocalPoint(const engine::Object& object) const;
    static void InitElements(engine::Object* container, std::vector<BattleItem*>& items,
                             std::vector<engine::Vector3>& positions);

    engine::ScrollRect* _scrollView = nullptr;
    engine::Text* _dungeonTitle = nullptr;
    engine::Text* _challengeTitle = nullptr;
    engine::Text* _log = nullptr;
    std::string _logText;
    engine::Text* _round = nullptr;
    engine::Image* _progress = nullptr;
    engine::Text* _pauseText = nullptr;
    engine::Object* _lockIcon = nullptr;
    engine::Object* _dungeon = nullptr;
    engine::Object* _challenge = nullptr;
    engine::Object* _guajiButton = nullptr;
    engine::Object* _guajiLabel = nullptr;
    std::vector<ActionRole*> _actionRoles;
    std::vector<BattleItem*> _actorBattleItems;
    std::vector<BattleItem*> _enemyBattleItems;
    std::vector<engine::Vector3> _actionRolesDefaultPosition;
    std::vector<engine::Vector3> _actorBattleItemsDefaultPosition;
    std::vector<engine::Vector3> _enemyBattleItemsDefaultPosition;
    std::deque<BattleCommand> _battleCommands;
    std::optional<BattleCommand> _currentCommand;
    float _commandInterval = 0.0f;
    int _areaId = 0;
    bool _isPause = false;
    std::vector<ActionRole*> _showActionRoles;
    PausingWindow* _pausingWindow = nullptr;
    PillToRoleWindow* _pillToRoleWindow = nullptr;
    JiaohuoWindow* _jiaohuoWindow = nullptr;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};

// The chooser rows of 丹药: every pill of the bag with its count (the battle's pill button).
std::vector<ListItemData> PillList(const std::any& obj);
