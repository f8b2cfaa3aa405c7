/*
 * Drives the battle screen by taps and frames and checks its controls: pausing, leaving, the
 * navigation bar, automatic battles, pills and the loot list. The fixture binds the real window to
 * the engine with seeded rolls, so a tap runs through the interface into the battle and the tests
 * read both sides. Opening a dialog or list pauses the battle, and much of what is checked is
 * which ways out resume it. The pill and loot tests add their own setup, a harmless long fight and
 * a settlement opened by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BattleScreenSupport.h"
#include "screens/battle/JiaohuoWindow.h"
#include "screens/battle/PausingWindow.h"
#include "screens/battle/PillToRoleWindow.h"
#include "core/AdvoManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/NavBtn.h"
#include "model/Records.h"
#include "platform/AdService.h"

namespace {
using namespace battle_screen_test;

using Controls = BattleScreen;

TEST_F(Controls, ThePauseButtonStopsAndResumesTheBattle) {
    Battle().BattleBegin(201);
    // Waits for the first round, so the pause falls into a battle that is already running.
    ASSERT_TRUE(FramesUntil([&] { return Battle().Round() >= 1; }));
    driver->Tap(Path("Message/PauseBtn"));
    EXPECT_TRUE(window->IsPause());
    EXPECT_EQ(driver->TextOf(Path("Message/PauseBtn/Text")), "继续");
    EXPECT_TRUE(driver->IsActive(Path("Window/PausingWindow")));
    // A few frames pass before the snapshot, so that the values compared after the long wait are
    // those of a settled pause.
    driver->Frames(5);
    const std::string log = window->LogText();
    const int round = Battle().Round();
    const BattleStep step = Battle().NextStepKind();
    const std::size_t queued = window->QueuedCommands();
    // Ten seconds would be plenty for a running battle to move on, so unchanged log, round, step
    // and queue show that both the engine and the playback stand still.
    driver->Wait(10.0f);
    EXPECT_EQ(window->LogText(), log);
    EXPECT_EQ(Battle().Round(), round);
    EXPECT_EQ(Battle().NextStepKind(), step);
    EXPECT_EQ(window->QueuedCommands(), queued);
    // The overlay pulses between 0.3 and 1.
    EXPECT_GE(window->Pausing()->Alpha(), 0.29f);
    EXPECT_LE(window->Pausing()->Alpha(), 1.05f);

    driver->Tap(Path("Message/PauseBtn"));
    EXPECT_FALSE(window->IsPause());
    EXPECT_EQ(driver->TextOf(Path("Message/PauseBtn/Text")), "暂停");
    EXPECT_FALSE(driver->IsActive(Path("Window/PausingWindow")));
    driver->Wait(3.0f);
    // Resuming has to be visible as well: the log must have grown or changed within three seconds.
    EXPECT_NE(window->LogText(), log);
}

// Pressing the button only pauses and asks. Refusing resumes the battle and saves nothing, while
// confirming closes the window and saves exactly once, as counted by the fixture's save hook.
TEST_F(Controls, LeavingAsksFirstAndEndsTheBattleOnlyWhenConfirmed) {
    Battle().BattleBegin(201);
    driver->Frames(10);
    driver->Tap(Path("Message/LeaveBtn"));
    EXPECT_TRUE(window->IsPause());
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Dialog/ConfirmWindow/Content/Desc"), "是否结束战斗?");
    driver->Tap("Canvas/PromptLayer/Dialog/ConfirmWindow/Content/NoBtn");
    EXPECT_FALSE(window->IsPause());
    EXPECT_TRUE(driver->IsActive(kWindow));
    EXPECT_EQ(saves, 0);

    driver->Tap(Path("Message/LeaveBtn"));
    driver->Tap("Canvas/PromptLayer/Dialog/ConfirmWindow/Content/YesBtn");
    EXPECT_FALSE(driver->IsActive(kWindow));
    EXPECT_EQ(saves, 1);
}

TEST_F(Controls, TheNavigationBarWaitsWhileTheBattleScreenIsShown) {
    WindowManager& windows = WindowManager::Instance();
    // A tab is chosen before the battle starts, so there is a known place to return to and a
    // selection that the blocked tap must leave alone.
    windows.GameLayerShow(GameLayerType::江湖);
    Battle().BattleBegin(201);
    driver->Frames(10);
    driver->Tap("Canvas/Main/NavLayer/Zhenfa");  // the bar lies over the battle screen
    EXPECT_TRUE(windows.TabButton(GameLayerType::江湖)->IsSelected());
    EXPECT_FALSE(windows.TabButton(GameLayerType::阵法)->IsSelected());
    EXPECT_TRUE(driver->IsActive("Canvas/Main/GameLayer/JianghuWindow"));
    EXPECT_FALSE(driver->IsActive("Canvas/Main/GameLayer/ZhenfaWindow"));
    EXPECT_TRUE(driver->IsActive(kWindow));

    driver->Tap(Path("Message/LeaveBtn"));
    driver->Tap("Canvas/PromptLayer/Dialog/ConfirmWindow/Content/YesBtn");
    ASSERT_FALSE(driver->IsActive(kWindow));
    EXPECT_TRUE(driver->IsActive("Canvas/Main/GameLayer/JianghuWindow"));  // back where the battle began
    // The same tap that was ignored during the battle must work now, which shows that the block
    // ends together with the battle.
    driver->Tap("Canvas/Main/NavLayer/Zhenfa");
    EXPECT_TRUE(windows.TabButton(GameLayerType::阵法)->IsSelected());
    EXPECT_TRUE(driver->IsActive("Canvas/Main/GameLayer/ZhenfaWindow"));
}

TEST_F(Controls, AutoBattleIsOfferedInDungeonsOnly) {
    Battle().BattleBegin(201);
    EXPECT_TRUE(driver->IsActive(Path("Message/Wuxian")));
    EXPECT_FALSE(driver->IsActive(Path("Message/WuxianText")));
    driver->Tap(Path("Message/Wuxian"));
    EXPECT_TRUE(window->IsPause());
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Dialog/ConfirmWindow/Content/Desc"),
              "观看广告进入无限挂机模式，即全员负伤后自动重新开始副本");
    driver->Tap("Canvas/PromptLayer/Dialog/ConfirmWindow/Content/NoBtn");
    EXPECT_FALSE(window->IsPause());
    EXPECT_FALSE(Battle().IsGuaji());

    // The pause is set by hand because the reward callback is called directly here. In play the
    // confirm dialog has already paused the battle, and the callback is what resumes it.
    window->GamePause();
    window->GujiCallBack();  // the ad's reward
    EXPECT_FALSE(window->IsPause());
    EXPECT_TRUE(Battle().IsGuaji());
    EXPECT_FALSE(driver->IsActive(Path("Message/Wuxian")));
    EXPECT_TRUE(driver->IsActive(Path("Message/WuxianText")));
    // Ends the dungeon battle, so that the challenge below starts from a screen that is no longer
    // in automatic mode.
    EventManager::Instance().Emit(EventText::BattleExit);

    GameManager::Instance().AddItem(20018, 1);
    Battle().BattleBegin(203);
    EXPECT_EQ(driver->TextOf(Path("Title/Challenge/Title")), "挑战：擂台");
    EXPECT_FALSE(driver->IsActive(Path("Title/Dungeon")));
    // A challenge shows neither the offer nor the running label, so the label left on by the
    // dungeon must have been switched off.
    EXPECT_FALSE(driver->IsActive(Path("Message/Wuxian")));
    EXPECT_FALSE(driver->IsActive(Path("Message/WuxianText")));
}

TEST_F(Controls, AutoBattleStartsOnceTheAdIsWatchedAndStaysPausedWithoutOne) {
    auto ads = std::make_shared<platform::FakeAdService>();
    AdvoManager::Instance().SetService(ads);
    Battle().BattleBegin(201);
    // Empties the message list, so that the last message read below can only come from the failed
    // ad.
    WindowManager::Instance().TakeMessages();
    driver->Tap(Path("Message/Wuxian"));
    driver->Tap("Canvas/PromptLayer/Dialog/ConfirmWindow/Content/YesBtn");
    // No video ready: the service's own error, and the battle waits for the pause button.
    ASSERT_FALSE(WindowManager::Instance().Messages().empty());
    EXPECT_EQ(WindowManager::Instance().Messages().back().text, "广告加载失败,请稍后再试");
    EXPECT_TRUE(window->IsPause());
    EXPECT_FALSE(Battle().IsGuaji());
    // After a failed ad nothing resumes the battle by itself, so the player's way on is the pause
    // button.
    driver->Tap(Path("Message/PauseBtn"));
    EXPECT_FALSE(window->IsPause());

    // With this check true the same two taps reach the reward without a video, and automatic mode
    // starts at once.
    AdvoManager::Instance().SetAdFreeCheck([] { return true; });
    driver->Tap(Path("Message/Wuxian"));
    driver->Tap("Canvas/PromptLayer/Dialog/ConfirmWindow/Content/YesBtn");
    EXPECT_TRUE(Battle().IsGuaji());
    EXPECT_FALSE(window->IsPause());
    EXPECT_TRUE(driver->IsActive(Path("Message/WuxianText")));
    // Drops the manager that holds the fake service and the ad-free check, so neither reaches
    // another test.
    AdvoManager::ResetInstance();
}

// ---- Pills

class Pills : public BattleScreen {
protected:
    // The base setup comes first because it resets the process state. The list builder and the
    // select opener are installed on top of it, and the fixture's teardown clears the builders
    // again.
    void SetUp() override {
        BattleScreen::SetUp();
        ListWindow::SetListBuilder(ListType::丹药, [](const std::any&) {
            std::vector<ListItemData> rows;
            // Builds the rows from the bag as it is at that moment, in bag order, skipping empty
            // entries and items that are not pills.
            for (const auto& item : GameManager::Instance().save->items)
                if (item && ItemManager::Instance().GetItemData(item->itemId).ItemType == ItemType::丹药)
                    rows.push_back({item, ItemManager::Instance().ItemNameWithColor(item.get()), item->itemLevel});
            return rows;
        });
        // The item dialog's select button, pressed at once.
        ListWindow::SetItemSelectOpener(
            [](const engine::Rect&, const std::any& item, std::function<void(const std::any&)> select) { select(item); });
        for (int id : {30001, 30002, 30005}) GameManager::Instance().AddItem(id, 5);
        BattleGrid actors{};
        BattleGrid enemies{};
        for (int i = 0; i < 3; ++i) {
            members[i] = MakeRole("侠" + std::to_string(i), Camp::我方);
            // The three members stand in cells 0, 3 and 6, with gaps between them, while the
            // picker numbers its rows 0, 1 and 2. A row number is therefore not a cell number.
            actors[static_cast<std::size_t>(i * 3)] = members[i];
        }
        enemies[4] = MakeRole("木人", Camp::敌方, 100000);
        // With no attack the enemy cannot disturb the members' HP, and its 100000 HP keep the
        // battle from ending during a test.
        enemies[4]->WgAtk = enemies[4]->NgAtk = 0;
        BeginCustom(actors, enemies);
        ASSERT_TRUE(FramesUntil([&] { return Battle().AbleUsePill(); }, 10));
    }
    // The pill as the list hands it over; the picker opens on the next frame.
    void Choose(int pillId) {
        window->PillSelect(pillId);
        driver->Frames(1);
    }
    std::string Picker(const std::string& below) const { return Path("Window/PillToRoleWindow/" + below); }
    std::string Row(int i) const { return Picker("Content/RoleList/PillToRoleItem" + std::to_string(i)); }
    static std::string ListRow(int i) {
        return "Canvas/PromptLayer/Window/ListWindow/Content/ZhenfaList/Content/ListItem" + std::to_string(i);
    }
    // The border is how a row shows its state: green for a chosen member, white for one that is
    // not chosen.
    engine::Color Border(int i) const {
        return driver->Resolve(Row(i) + "/Border")->GetComponent<engine::Image>()->GetColor();
    }
    std::shared_ptr<BattleRole> members[3];
};

TEST_F(Pills, ThePillButtonPausesAndOpensTheListCancellingResumes) {
    // The icon on the button marks the lock, so it is hidden as long as a pill may still be used
    // this round.
    EXPECT_FALSE(driver->IsActive(Path("Message/PillBtn/Icon")));
    driver->Tap(Path("Message/PillBtn"));
    EXPECT_TRUE(window->IsPause());
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/ListWindow"));
    EXPECT_EQ(driver->TextOf(ListRow(0) + "/Text").find("金创药") != std::string::npos, true);
    driver->Tap("Canvas/PromptLayer/Window/ListWindow/Content/CloseBtn");
    EXPECT_FALSE(window->IsPause());
    EXPECT_FALSE(driver->IsActive("Canvas/PromptLayer/Window/ListWindow"));
}

// The first row is chosen as soon as the picker opens, and pressing another row moves the choice
// instead of adding to it. Using the pill closes the picker, resumes the battle and locks the
// button for the round.
TEST_F(Pills, ASingleTargetPillSelectsOneRowAndGoesToTheChosenMember) {
    driver->Tap(Path("Message/PillBtn"));
    driver->Tap(ListRow(0));  // 金创药, one target, +100 HP
    EXPECT_TRUE(driver->IsActive(Picker("")));
    EXPECT_NE(driver->TextOf(Picker("Content/Title")).find("使用丹药："), std::string::npos);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(driver->IsActive(Row(i))) << i;
    // The picker has nine rows, and the six without a member must be hidden.
    for (int i = 3; i < 9; ++i) EXPECT_FALSE(driver->IsActive(Row(i))) << i;
    EXPECT_EQ(Border(0), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(Border(1), (engine::Color{1, 1, 1, 1}));

    // Set after the picker has opened, so the press must read the HP anew. The preview text shows
    // 950 + 100 cut to 1000, while the bar still shows the present 950, a fill of 0.95.
    members[1]->Hp = 950;
    driver->Tap(Row(1) + "/Image");
    EXPECT_EQ(Border(0), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(Border(1), (engine::Color{0, 1, 0, 1}));
    // The preview stops at the maximum.
    EXPECT_EQ(driver->TextOf(Row(1) + "/Content/Hp/Text"), "1000/1000");
    EXPECT_FLOAT_EQ(driver->Resolve(Row(1) + "/Content/Hp/Image")->GetComponent<engine::Image>()->FillAmount(), 0.95f);

    driver->Tap(Picker("Content/UseBtn"));
    EXPECT_EQ(members[1]->Hp, 1000);
    EXPECT_EQ(GameManager::Instance().GetItemCount(30001), 4);
    EXPECT_FALSE(driver->IsActive(Picker("")));
    EXPECT_FALSE(window->IsPause());
    EXPECT_TRUE(driver->IsActive(Path("Message/PillBtn/Icon")));  // locked for this round
    // The pill's command plays: its floating text rises over the member's panel.
    ASSERT_TRUE(FramesUntil([&] { return window->CurrentCommand() && !window->CurrentCommand()->Log.empty() &&
                                         window->CurrentCommand()->Log.find("金创药") != std::string::npos; }, 10));

    driver->Tap(Path("Message/PillBtn"));  // locked: nothing opens
    EXPECT_FALSE(window->IsPause());
    EXPECT_FALSE(driver->IsActive("Canvas/PromptLayer/Window/ListWindow"));
}

TEST_F(Pills, AnAllTargetPillSelectsEveryMemberAndRowPressesChangeNothing) {
    // Choose goes past the pill button, which would otherwise have paused the battle.
    window->GamePause();
    Choose(30005);
    ASSERT_EQ(window->PillToRole()->Selected().size(), 3u);
    driver->Tap(Row(2) + "/Image");
    EXPECT_EQ(window->PillToRole()->Selected().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Border(i), (engine::Color{0, 1, 0, 1}));
    for (auto& m : members) m->Hp = 500;
    // Chosen again after the HP changed, so the picker opens on the new values. Each member then
    // gains 50, from 500 to 550.
    Choose(30005);
    driver->Tap(Picker("Content/UseBtn"));
    for (auto& m : members) EXPECT_EQ(m->Hp, 550);
}

TEST_F(Pills, CancellingThePickerReopensTheListAndARevivalPillShowsTheFallenInWhite) {
    // The member is felled by setting HP directly, without a blow or a log line.
    members[2]->Hp = 0;
    window->GamePause();
    Choose(30001);
    // The fallen member's row stays in the list without a role, so the rows of the others keep
    // their numbers.
    EXPECT_EQ(window->PillToRole()->Items()[2]->BattleRole(), nullptr);  // the fallen cannot take it
    driver->Tap(Picker("Content/CloseBtn"));
    EXPECT_FALSE(driver->IsActive(Picker("")));
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/ListWindow"));
    // Going back to the list is not leaving it, so the battle has to stay paused.
    EXPECT_TRUE(window->IsPause());

    driver->Tap(ListRow(1));  // 续命丹 revives
    ASSERT_EQ(window->PillToRole()->Items()[2]->BattleRole(), members[2]);
    driver->Tap(Row(2) + "/Image");
    const auto* name = driver->Resolve(Row(2) + "/Content/RoleName")->GetComponent<engine::Text>();
    EXPECT_EQ(name->GetColor(), (engine::Color{1, 1, 1, 1}));
    // The picker opens a second time with a pill that does not revive, and the name colour of
    // another row must be white here as well.
    Choose(30001);
    const auto* other = driver->Resolve(Row(0) + "/Content/RoleName")->GetComponent<engine::Text>();
    EXPECT_EQ(other->GetColor(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(Pills, WithNoPossibleTargetTheListOpensAgainWithANotice) {
    for (auto& m : members) m->Hp = 0;
    driver->Tap(Path("Message/PillBtn"));
    // Old messages are removed first, because the notice is read from the front of the list.
    WindowManager::Instance().TakeMessages();
    driver->Tap(ListRow(0));  // 金创药 cannot revive
    // The picker opens one frame after the choice, so only then is it known that nobody can take
    // the pill and the list returns.
    driver->Frames(1);
    EXPECT_TRUE(window->IsPause());
    EXPECT_FALSE(driver->IsActive(Picker("")));
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/ListWindow"));
    const auto messages = WindowManager::Instance().TakeMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front().text, "没有符合条件的角色");
}

// Covers the moment between two fights, when the engine is due to take its next step and the
// screen has nothing to play. The pill's command must be shown, and the waiting step must still
// happen afterwards.
TEST_F(Pills, APillGivenWhileTheNextStepIsDuePlaysAndTheBattleGoesOn) {
    // Replaces the custom battle of the setup with a dungeon, which has further enemies to load
    // after a win.
    Battle().BattleBegin(201);
    const int wins = Battle().WinCount();
    ASSERT_TRUE(FramesUntil([&] { return Battle().WinCount() > wins; }));
    // The frame of the win ends with the next enemies loaded and nothing queued or playing.
    ASSERT_FALSE(window->CurrentCommand().has_value());
    // These checks make sure the test really is in that gap. With a command still queued, the rest
    // would pass without touching the case it is meant for.
    ASSERT_EQ(window->QueuedCommands(), 0u);
    ASSERT_TRUE(Battle().AbleUsePill());
    const int round = Battle().Round();
    // A press released on the next frame: its click is handled before that frame's update.
    window->PillBtn();
    driver->Tap(ListRow(0));
    driver->Tap(Picker("Content/UseBtn"));
    EXPECT_FALSE(window->IsPause());
    ASSERT_TRUE(FramesUntil([&] { return window->CurrentCommand() &&
                                         window->CurrentCommand()->Log.find("金创药") != std::string::npos; }, 10));
    // A rising round shows that the step that was due when the pill was given has not been lost.
    EXPECT_TRUE(FramesUntil([&] { return Battle().Round() > round; }, 200));
}

// ---- Loot

class Loot : public BattleScreen {
protected:
    // The settlement as the engine opens it: over the paused screen.
    void OpenSettlement() {
        // Callers fill the engine's reward list before this, because the window shows one row for
        // each entry it finds there.
        window->Show("", true);
        window->GamePause();
        window->Jiesuan();
    }
    std::string List(const std::string& below) const { return Path("Window/JiaohuoWindow/" + below); }
    std::string Row(int i) const {
        // Rows are found by the object's own name. The row objects stay in Items after a sale and
        // are only hidden, so an index that was valid at opening remains valid for checking that a
        // row is gone.
        return List("Content/ScrollView/Viewport/Content/" + window->Jiaohuo()->Items()[static_cast<std::size_t>(i)]->GameObject()->Name());
    }
};

TEST_F(Loot, SellingTakesEachEntryOutOfTheBagOnceAndOutOfTheList) {
    auto equip = ItemManager::Instance().CreateNewItem(10002, 1);
    auto page = ItemManager::Instance().CreateNewItem(20026, 1);
    // The equipment and the page are the same objects in the bag and in the loot, whereas the
    // pills are a separate stack of 3 matched by item id. Selling has to handle both.
    CurrentSave().items.push_back(equip);
    CurrentSave().items.push_back(page);
    GameManager::Instance().AddItem(30001, 3);
    auto pills = ItemManager::Instance().CreateNewItem(30001, 3);
    Battle().RewardItems() = {equip, pills, page};
    OpenSettlement();
    EXPECT_EQ(driver->TextOf(List("Content/Title")), "挑战成功");
    EXPECT_FALSE(driver->IsActive(List("Content/Null")));
    ASSERT_EQ(window->Jiaohuo()->Items().size(), 3u);
    EXPECT_NE(driver->TextOf(Row(1) + "/ItemName").find(" x 3"), std::string::npos);

    // The price is read before the tap, while the item is still in the bag and the list.
    const int price = ItemManager::Instance().SellPrice(*equip);
    const int before = CurrentSave().jinqian;
    driver->Tap(Row(0) + "/DeleteBtn");
    EXPECT_EQ(CurrentSave().jinqian, before + price);
    EXPECT_EQ(std::count(CurrentSave().items.begin(), CurrentSave().items.end(), equip), 0);
    EXPECT_EQ(Battle().RewardItems().size(), 2u);
    // The entries left stay in sight, the selling row now showing the next one.
    EXPECT_TRUE(driver->IsActive(Row(0)));
    EXPECT_TRUE(driver->IsActive(Row(1)));
    EXPECT_FALSE(driver->IsActive(Row(2)));
    EXPECT_NE(driver->TextOf(Row(0) + "/ItemName").find(" x 3"), std::string::npos);

    // Row 0 has moved up to the pills, so the same button now sells the whole stack: 3 pills bring
    // 30, or 10 each.
    driver->Tap(Row(0) + "/DeleteBtn");  // the stack of 3: the bag held exactly 3
    EXPECT_EQ(GameManager::Instance().GetItemCount(30001), 0);
    EXPECT_EQ(CurrentSave().jinqian, before + price + 30);
    driver->Tap(Row(0) + "/DeleteBtn");  // the remnant page
    EXPECT_EQ(std::count(CurrentSave().items.begin(), CurrentSave().items.end(), page), 0);
    EXPECT_TRUE(Battle().RewardItems().empty());
    EXPECT_TRUE(driver->IsActive(List("Content/Null")));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(driver->IsActive(Row(i)));
    EXPECT_EQ(saves, 0);  // selling does not save by itself
}

TEST_F(Loot, PressingAnEntryInspectsTheVeryEquipmentOrTheItemId) {
    std::vector<std::pair<Item*, int>> opened;
    // The opener stands in for the item dialog and records what each row passes on. Equipment
    // hands over its own object, since single pieces can differ, while a stack of pills hands over
    // no object, only its id.
    JiaohuoItem::SetItemDialogOpener([&](const engine::Rect&, const std::shared_ptr<Item>& item, int id) {
        opened.emplace_back(item.get(), id);
    });
    auto equip = ItemManager::Instance().CreateNewItem(10002, 1);
    auto pills = ItemManager::Instance().CreateNewItem(30001, 2);
    Battle().RewardItems() = {equip, pills};
    OpenSettlement();
    driver->Tap(Row(0) + "/ItemName");
    driver->Tap(Row(1) + "/ItemName");
    // The opener refers to a local list, so it has to be removed before this test returns.
    JiaohuoItem::SetItemDialogOpener(nullptr);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], (std::pair<Item*, int>{equip.get(), 10002}));
    EXPECT_EQ(opened[1], (std::pair<Item*, int>{nullptr, 30001}));
}

TEST_F(Loot, AChallengeEndsWhenItsLootListCloses) {
    GameManager::Instance().AddItem(20018, 1);
    Battle().BattleBegin(203);
    // The fight is played to its end on the screen, hence the large frame limit.
    ASSERT_TRUE(FramesUntil([&] { return driver->IsActive(List("")); }, 20000));
    EXPECT_TRUE(Battle().IsSettling());
    EXPECT_TRUE(window->IsPause());
    EXPECT_EQ(driver->TextOf(List("Content/Title")), "挑战成功");
    EXPECT_EQ(window->Jiaohuo()->Items().size(), Battle().RewardItems().size());
    // The empty label must agree with the reward list, so the test holds whether or not the rolls
    // gave any loot.
    EXPECT_EQ(driver->IsActive(List("Content/Null")), Battle().RewardItems().empty());
    const int savesAtSettlement = saves;
    // Time passes with the list open to show that the settlement does not close by itself. Only
    // the close button ends the challenge and hides the battle window.
    driver->Wait(2.0f);
    EXPECT_TRUE(driver->IsActive(kWindow));
    driver->Tap(List("Content/CloseBtn"));
    EXPECT_FALSE(driver->IsActive(List("")));
    EXPECT_FALSE(driver->IsActive(kWindow));
    EXPECT_FALSE(Battle().IsSettling());
    EXPECT_GE(saves, savesAtSettlement);
}

}  // namespace
