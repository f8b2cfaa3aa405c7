/*
 * Drives the battle window frame by frame and checks what it shows against what the engine did.
 * Engine steps, or direct calls on the window, queue commands; playback takes them one at a time,
 * and the elements of the current command move panels, bars, turn-order chips and floating texts.
 * Tests either run a real battle through BattleBegin or lay out their own grids with BeginCustom,
 * and several pause the engine to start commands by hand. The save, the random sources and the
 * pools are reached through shared instances, so setup has to come before the calls that read it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BattleScreenSupport.h"
#include "screens/Icons.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/Param.h"

namespace {
using namespace battle_screen_test;

using Playback = BattleScreen;

// Runs the same dungeon twice, first with a HeadlessBattleView and then on the screen, and
// compares the two logs. Both runs have to draw the same rolls from equal saves, or the texts
// diverge.
TEST_F(Playback, TheScreenPlaysTheSameBattleAsTheHeadlessEngine) {
    // The same dungeon headless first, on a save of its own.
    auto own = MakeSave();
    // After this swap own holds the fixture's save, and the second swap puts it back. The headless
    // run therefore leaves its wins and rewards in the throwaway save, not in the one the screen
    // plays on.
    std::swap(GameManager::Instance().save, own);
    auto view = std::make_shared<HeadlessBattleView>();
    Battle().BindView(view);
    Battle().BattleBegin(201);
    const int wins = Battle().WinCount();
    // The cap of 5000 steps ends the loop even if the battle never reaches two more wins.
    for (int i = 0; i < 5000 && Battle().WinCount() < wins + 2; ++i) Battle().NextStep();
    const std::string expected = view->Log();
    std::swap(GameManager::Instance().save, own);
    // The engine's view was replaced by the headless one above, so the screen has to be bound
    // again before the second run. The existing window must come back, since the fixture goes on
    // using that pointer.
    ASSERT_EQ(BattleWindow::BindTo(canvas), window);
    // The headless run has used up rolls, so the screen run starts from a fresh seeded source.
    HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(7));
    // Guards the comparison at the end: an empty expected log would be a prefix of whatever the
    // screen shows.
    ASSERT_NE(expected.find("出现敌人"), std::string::npos);

    Battle().BattleBegin(201);
    EXPECT_TRUE(driver->IsActive(kWindow));
    EXPECT_EQ(driver->TextOf(Path("Title/Dungeon/Title")), "区域：松林");
    EXPECT_TRUE(driver->IsActive(Path("Title/Dungeon")));
    EXPECT_FALSE(driver->IsActive(Path("Title/Challenge")));
    // The lone hero stands in slot 4, so that panel has a name while slot 0 keeps its content
    // hidden.
    EXPECT_EQ(driver->TextOf(Path("Position/Actor/BattleItem4/Content/RoleName")), "少侠");
    EXPECT_FALSE(driver->IsActive(Path("Position/Actor/BattleItem0/Content")));
    const int before = Battle().WinCount();
    ASSERT_TRUE(FramesUntil([&] { return Battle().WinCount() >= before + 2; }));
    // Floating-text drift draws from its own source, so the rolls of the battle are the same;
    // the screen adds only its round headers.
    std::string shown = window->LogText();
    // Checked before the headers are stripped, because the erasing loop below would pass silently
    // over a log that had none.
    ASSERT_NE(shown.find("<size=32>※第 1 回合开始</size>\n"), std::string::npos);
    // Round numbers can repeat from one fight to the next, so the inner loop removes every copy of
    // a header before moving on. Headers from round 100 upwards would stay in the text and break
    // the comparison.
    for (int round = 1; round < 100; ++round) {
        const std::string header = "<size=32>※第 " + std::to_string(round) + " 回合开始</size>\n";
        for (auto at = shown.find(header); at != std::string::npos; at = shown.find(header)) shown.erase(at, header.size());
    }
    // Only the prefix is compared, as the screen may have logged more by the time the wins are
    // counted. A screen log that is too short fails as well, because substr then returns fewer
    // characters than expected holds.
    EXPECT_EQ(shown.substr(0, expected.size()), expected);
    EXPECT_NE(driver->TextOf(Path("Position/BattleText")), "");
}

// Watches the step kind and the round number across each frame as a sign that the engine moved on.
// Both must stay the same over a frame that began with commands waiting.
TEST_F(Playback, NextStepIsAskedOnlyWhenNothingIsPlaying) {
    Battle().BattleBegin(201);
    int framesWithQueue = 0;
    int stepsWhileQueued = 0;
    for (int i = 0; i < 400; ++i) {
        // Sampled before the frame runs, since the frame itself may take the last command off the
        // queue.
        const bool queued = window->QueuedCommands() > 0;
        const BattleStep step = Battle().NextStepKind();
        const int round = Battle().Round();
        driver->Frames(1);
        // With commands still waiting, a frame only advances playback: the engine is not asked.
        if (!queued) continue;
        ++framesWithQueue;
        if (Battle().NextStepKind() != step || Battle().Round() != round) ++stepsWhileQueued;
    }
    // Keeps the next check from passing emptily: the queue has to be filled in more than 50 of the
    // 400 frames.
    EXPECT_GT(framesWithQueue, 50);
    EXPECT_EQ(stepsWhileQueued, 0);
    EXPECT_GE(Battle().Round(), 1);
}

// One speed level with the times expected under it, in seconds. engineWait is the interval passed
// in by hand for the first command, screenWait the one playback sets for the next, and moveTime
// the length of a chip's slide.
struct PacingCase {
    int vip2;
    float engineWait;
    float screenWait;
    float moveTime;
};

class Pacing : public BattleScreen, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(Pacing, WaitsAndTweenTimesFollowTheSpeedEntitlement) {
    const PacingCase c = GetParam();
    // Set before anything is queued, so that all the times read below are worked out under this
    // level.
    GameManager::Instance().SetVip(2, c.vip2);
    auto a = MakeRole("甲", Camp::我方);
    auto b = MakeRole("乙", Camp::敌方);
    BattleGrid actors{};
    BattleGrid enemies{};
    actors[4] = a;
    enemies[4] = b;
    BeginCustom(actors, enemies);

    // The round text, the log header and the list of shown chips change at once; only the slide
    // itself waits in the queue as a command.
    window->ReorderActionSequence({a, b}, 3);
    EXPECT_EQ(driver->TextOf(Path("Position/BattleText")), "第 3 回合");
    EXPECT_NE(window->LogText().find("<size=32>※第 3 回合开始</size>\n"), std::string::npos);
    ASSERT_EQ(window->ShownActionRoles().size(), 2u);
    ActionData data(a);
    data.AddText("-10");
    window->RoleAction({ActionCommand{{data}, "甲出手\n"}, ActionCommand{{}, "再出手\n"}});
    // One command for the turn order and one for each of the two actions, played in that order.
    ASSERT_EQ(window->QueuedCommands(), 3u);

    window->CommandExecute(GameManager::Instance().AnimationSpeedScale(Param::CommandInterval));
    const BattleCommand& portraits = *window->CurrentCommand();
    ASSERT_EQ(portraits.BattleElements.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const BattleElementParam& p = *portraits.BattleElements[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(p.AnimationTime, c.moveTime);
        // With two chips, chip 0 waits (1 - 0) * 0.02 = 0.02 s and chip 1 starts at once.
        EXPECT_FLOAT_EQ(p.DelayTime, static_cast<float>(1 - i) * 0.02f);  // the last first; never scaled
        const engine::Vector3 place = window->ActionRolesDefaultPosition()[static_cast<std::size_t>(i)];
        // The slide starts 100 units left of the chip's resting place, with height and depth
        // unchanged.
        EXPECT_EQ(std::get<engine::Vector3>(p.From), (engine::Vector3{place.x - 100.0f, place.y, place.z}));
    }
    EXPECT_FLOAT_EQ(window->CommandIntervalLeft(), c.engineWait);

    // One command left in the queue means the first action has just become the current one, so its
    // interval can still be read in full.
    ASSERT_TRUE(FramesUntil([&] { return window->QueuedCommands() == 1; }, 100));
    EXPECT_EQ(window->CurrentCommand()->Log, "甲出手\n");
    EXPECT_FLOAT_EQ(window->CommandIntervalLeft(), c.screenWait);
    const auto& elements = window->CurrentCommand()->BattleElements;
    ASSERT_EQ(elements.size(), 4u);  // buff refresh, HP bar, MP bar, one floating text
    // When a record has texts, its buff refresh is held back for the whole wait. The test of an
    // action without texts shows the other case, a delay of zero.
    EXPECT_FLOAT_EQ(elements[0]->DelayTime, c.screenWait);
    EXPECT_FLOAT_EQ(elements[1]->AnimationTime, c.vip2 > 0 ? 0.1f : 0.2f);
    EXPECT_FLOAT_EQ(elements[3]->AnimationTime, c.screenWait);

    window->RefreshActionSequence({b});
    // The second action is still ahead of the refresh in the queue. The refresh carries no log
    // text, so an empty Log tells it apart from that action.
    ASSERT_TRUE(FramesUntil([&] { return window->QueuedCommands() == 0 && window->CurrentCommand() &&
                                         window->CurrentCommand()->Log.empty(); }, 200));
    ASSERT_EQ(window->CurrentCommand()->BattleElements.size(), 1u);
    // The same 0.1 s is expected at both speed levels, so this delay is not scaled, unlike the
    // slide time on the next line.
    EXPECT_FLOAT_EQ(window->CurrentCommand()->BattleElements[0]->DelayTime, 0.1f);
    EXPECT_FLOAT_EQ(window->CurrentCommand()->BattleElements[0]->AnimationTime, c.moveTime);
    EXPECT_EQ(window->ShownActionRoles().size(), 1u);
    EXPECT_FALSE(window->ActionRoles()[0]->GameObject()->ActiveSelf());
}

// The higher level halves every time: 0.2 to 0.1, 0.4 to 0.2 and 0.1 to 0.05.
INSTANTIATE_TEST_SUITE_P(Speeds, Pacing,
                         ::testing::Values(PacingCase{0, 0.2f, 0.4f, 0.1f}, PacingCase{1, 0.1f, 0.2f, 0.05f}));

// A wave of eighteen slides in from the left: at no frame do two chips meet (a chip would show
// two names), and each is drawn only inside the strip, which lies on the screen.
TEST_F(Playback, TurnOrderChipsSlideInWithoutMeetingOrLeavingTheScreen) {
    BattleGrid actors{};
    BattleGrid enemies{};
    BattleRoleList order;
    // Fills all nine slots on both sides and alternates the sides in the order, so short names and
    // long ones stand next to each other in the strip.
    for (std::size_t i = 0; i < 9; ++i) {
        actors[i] = MakeRole("侠客" + std::to_string(i), Camp::我方);
        enemies[i] = MakeRole("山贼头目" + std::to_string(i), Camp::敌方);
        order.push_back(actors[i]);
        order.push_back(enemies[i]);
    }
    BeginCustom(actors, enemies);
    window->GamePause();  // play by hand, without the engine's steps
    window->ReorderActionSequence(order, 1);
    // Takes the turn-order command off the queue with no wait. The pause holds back the engine's
    // steps, not the tweens, so the frames below still move the chips.
    window->CommandExecute(0.0f);
    engine::Object* strip = window->GameObject()->Find("Action/Content");
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(strip->GetComponent<engine::RectMask2D>(), nullptr) << "the strip clips its chips";
    const engine::Rect clip = strip->GetRectTransform().WorldRect();
    EXPECT_GT(clip.x, 0.0f);
    EXPECT_LT(clip.XMax(), 1080.0f);
    // A frame lasts 0.05 s. By the delays of the pacing test the last of 18 chips to start waits
    // 17 * 0.02 = 0.34 s and slides for at most 0.1 s, so 20 frames cover the whole slide.
    // Checking before each frame includes the starting positions.
    for (int frame = 0; frame < 20; ++frame) {
        const auto& chips = window->ShownActionRoles();
        ASSERT_EQ(chips.size(), 18u);
        for (std::size_t i = 0; i < chips.size(); ++i) {
            const engine::Rect a = chips[i]->RectTransform().WorldRect();
            for (std::size_t j = i + 1; j < chips.size(); ++j) {
                const engine::Rect b = chips[j]->RectTransform().WorldRect();
                // Two boxes are apart if one ends before the other begins on either axis. Shared
                // edges count as apart.
                const bool apart = a.XMax() <= b.x || b.XMax() <= a.x || a.YMax() <= b.y || b.YMax() <= a.y;
                EXPECT_TRUE(apart) << "frame " << frame << ": chips " << i << " and " << j << " meet";
            }
        }
        driver->Frames(1);
    }
    for (std::size_t i = 0; i < 18; ++i) {
        const engine::Rect r = window->ShownActionRoles()[i]->RectTransform().WorldRect();
        // Compared exactly, so a tween has to finish on its target itself and not merely close to
        // it.
        EXPECT_EQ(window->ShownActionRoles()[i]->RectTransform().LocalPosition(), window->ActionRolesDefaultPosition()[i]);
        EXPECT_TRUE(r.x >= clip.x && r.XMax() <= clip.XMax()) << "chip " << i << " at rest lies whole inside the strip";
    }
    // Each chip shows its role's face, and the name stands beside it inside the chip.
    for (ActionRole* chip : window->ShownActionRoles()) {
        engine::Object* portrait = chip->GameObject()->Find("Portrait");
        ASSERT_NE(portrait, nullptr);
        EXPECT_TRUE(portrait->ActiveSelf());
        const auto* face = portrait->GetComponent<engine::Image>();
        ASSERT_NE(face->GetSprite(), nullptr);
        EXPECT_EQ(face->GetSprite()->name, RolePortraitSprite(*chip->BattleRole()));
        const engine::Rect faceRect = portrait->GetRectTransform().WorldRect();
        const engine::Rect nameRect = chip->GameObject()->Find("Name")->GetRectTransform().WorldRect();
        const engine::Rect whole = chip->RectTransform().WorldRect();
        EXPECT_LE(faceRect.XMax(), nameRect.x);
        EXPECT_TRUE(faceRect.x >= whole.x && nameRect.XMax() <= whole.XMax());
    }
}

// An action record without texts yields a single element, the buff refresh, and leaves the bars
// alone even if the role's values have changed.
TEST_F(Playback, AnActionWithoutTextsOnlyRefreshesBuffIconsAtOnce) {
    auto a = MakeRole("甲", Camp::我方);
    BattleGrid actors{};
    actors[0] = a;
    BeginCustom(actors, BattleGrid{});
    a->Buffs.push_back(std::make_shared<Buff>(Buff{BuffType::强攻, 10, 0, 2}));
    a->Hp = 400;  // changed by the engine, but the record shows no text
    ActionData data(a);
    // Converting only builds the command and hands it back. To have it played, the same record is
    // queued through RoleAction further down.
    const BattleCommand command = window->ActionCommandToBattleCommand(ActionCommand{{data}, "log"});
    ASSERT_EQ(command.BattleElements.size(), 1u);
    EXPECT_EQ(command.BattleElements[0]->BattleElement, window->ActorBattleItems()[0]);
    EXPECT_FLOAT_EQ(command.BattleElements[0]->DelayTime, 0.0f);
    EXPECT_EQ(command.Log, "log");
    window->GamePause();  // play by hand, without the engine's steps
    window->RoleAction({ActionCommand{{data}, ""}});
    window->CommandExecute(0.0f);
    driver->Frames(2);
    BattleItem* panel = window->ActorBattleItems()[0];
    ASSERT_EQ(panel->ShownBuffs().size(), 1u);
    EXPECT_EQ(panel->ShownBuffs()[0]->IconName(), BuffManager::Instance().BuffIcon(BuffType::强攻));
    // The icon's number is the last value given to the Buff above, 2, not the 10.
    EXPECT_EQ(panel->ShownBuffs()[0]->Number()->GetText(), "2");
    // Hp is already 400 in the role, but the panel keeps its loaded value because no bar element
    // was made.
    EXPECT_EQ(driver->TextOf(Path("Position/Actor/BattleItem0/Content/Hp/Text")), "1000/1000");
    EXPECT_FLOAT_EQ(panel->HpBlood->FillAmount(), 1.0f);
}

// Checks where floating texts start and end when one action hits two panels, and that their
// sideways drift never uses up a roll of the battle.
TEST_F(Playback, FloatingTextsRiseFromTheirPanelByTheirOwnDrift) {
    auto a = MakeRole("甲", Camp::我方);
    auto b = MakeRole("乙", Camp::我方);
    BattleGrid actors{};
    actors[4] = a;
    actors[0] = b;
    BeginCustom(actors, BattleGrid{});
    // One value is drawn for each text and a tenth of it is the drift: -1000 gives -100, 1000
    // gives 100, 5 gives 0.5 and 0 gives none.
    auto drift = std::make_shared<ScriptedRandomSource>(std::initializer_list<int>{-1000, 1000, 5, 0});
    DecorationRandom::SetRandomSource(drift);
    auto rules = std::make_shared<ScriptedRandomSource>();  // any roll of the rules would throw
    HoloUtils::SetRandomSource(rules);
    ActionData data(a);
    for (const char* t : {"-1", "-2", "-3"}) data.AddText(t);
    ActionData other(b);
    other.AddText("-4");
    const BattleCommand command = window->ActionCommandToBattleCommand(ActionCommand{{data, other}, ""});
    EXPECT_EQ(rules->Draws(), 0);
    EXPECT_EQ(drift->Remaining(), 0u);
    // Each record gives a buff refresh, an HP bar and an MP bar, then its texts: 3 + 3 for the
    // first role and 3 + 1 for the second. The texts are therefore at indexes 3 to 5 and 9.
    ASSERT_EQ(command.BattleElements.size(), 10u);
    // The panel sits at the canvas centre's column, on the lower half.
    const auto from = std::get<engine::Vector3>(command.BattleElements[3]->From);
    const engine::Vector3 centre = window->ActorBattleItems()[4]->RectTransform().Position();
    // Text positions are measured from the middle of the canvas and panel positions from its
    // corner, so half the width of 1080 and half the design height are taken off.
    EXPECT_NEAR(from.x, centre.x - 540.0f, 0.01f);
    EXPECT_NEAR(from.y, centre.y - engine::Screen::DesignHeight() / 2.0f, 0.01f);
    // The second and later texts start a line (a text's height) higher each, so their boxes never
    // meet on the way up; each keeps the rise of 120 and its own drift.
    const float line = DamagePool::Instance().DamageShowItems[0]->GameObject()->GetRectTransform().SizeDelta().y;
    ASSERT_GT(line, 0.0f);
    const float drifts[] = {-100.0f, 100.0f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        const BattleElementParam& p = *command.BattleElements[static_cast<std::size_t>(3 + i)];
        const auto start = std::get<engine::Vector3>(p.From);
        EXPECT_FLOAT_EQ(start.x, from.x);
        EXPECT_FLOAT_EQ(start.y, from.y + line * static_cast<float>(i));
        const auto to = std::get<engine::Vector3>(p.To);
        EXPECT_FLOAT_EQ(to.x, from.x + drifts[i]);
        EXPECT_FLOAT_EQ(to.y, start.y + 120.0f);
        EXPECT_FLOAT_EQ(p.DelayTime, 0.0f);
    }
    // Another panel's first text starts on that panel.
    const engine::Vector3 otherCentre = window->ActorBattleItems()[0]->RectTransform().Position();
    const auto otherFrom = std::get<engine::Vector3>(command.BattleElements[9]->From);
    EXPECT_NEAR(otherFrom.x, otherCentre.x - 540.0f, 0.01f);
    EXPECT_NEAR(otherFrom.y, otherCentre.y - engine::Screen::DesignHeight() / 2.0f, 0.01f);
    // Building the command already takes its texts out of the pool: three for the first panel and
    // one for the second, though nothing has been played.
    EXPECT_EQ(DamagePool::Instance().DamageShowItems.size(), 4u);
}

// The limit counts UTF-16 units, while size() counts bytes, in which each Chinese character here
// takes three. The two agree only for plain ASCII such as the fillers.
TEST_F(Playback, ALongLogIsCutBackToTheLastWaveAnnouncement) {
    const std::string wave = "<size=32><color=red>!!!</color>出现敌人：";
    window->ShowLog("", false);
    EXPECT_EQ(window->LogText(), "");
    window->ShowLog("开始\n", true);
    const std::string filler(2600, 'x');
    window->ShowLog(wave + "山贼\n" + filler, false);
    window->ShowLog("<SIZE=32><COLOR=RED>!!!</COLOR>出现敌人：寨主\n", false);
    // rfind with position 0 tests whether the log starts with the given text.
    EXPECT_EQ(window->LogText().rfind("开始\n", 0), 0u);  // 2,6xx characters: whole
    // The log stands at 2681 units and this adds 2601, which makes 5282 and passes the limit. The
    // cut keeps the last announcement and what follows it, 39 + 2601 = 2640 units.
    window->ShowLog(filler + "尾", false);
    // Past 4999 UTF-16 units: cut at the last announcement, whatever its case.
    EXPECT_EQ(window->LogText().rfind("<SIZE=32><COLOR=RED>!!!</COLOR>出现敌人：寨主\n", 0), 0u);
    EXPECT_EQ(driver->TextOf(Path("Message/ScrollView/Viewport/Content/Text")), window->LogText());

    // The flag true replaces the log instead of adding to it, which is why exactly 6000 characters
    // remain.
    window->ShowLog(std::string(6000, 'y'), true);
    EXPECT_EQ(window->LogText().size(), 6000u);  // no announcement: stays whole
}

// ---- Elements

TEST_F(Playback, ABarShowsItsStartAtOnceAndItsNumberOnlyAtTheEnd) {
    auto a = MakeRole("甲", Camp::我方, 100);
    BattleGrid actors{};
    actors[0] = a;
    BeginCustom(actors, BattleGrid{});
    window->GamePause();
    BloodItem* bar = window->ActorBattleItems()[0]->HpBlood;
    // Moves from 80 to 50 out of a maximum of 100 over 0.2 s with no delay, so the fill goes from
    // 0.8 to 0.5.
    bar->Play(80, 50, 0.2f, 0.0f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.8f);
    EXPECT_TRUE(bar->IsBusy());
    // Three frames are 0.15 s, which is still inside the 0.2 s tween. The fill is between its ends
    // while the number keeps the old value.
    driver->Frames(3);
    EXPECT_LT(bar->FillAmount(), 0.8f);
    EXPECT_GT(bar->FillAmount(), 0.5f);
    EXPECT_EQ(driver->TextOf(Path("Position/Actor/BattleItem0/Content/Hp/Text")), "100/100");
    ASSERT_TRUE(FramesUntil([&] { return !bar->IsBusy(); }, 20));
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
    EXPECT_EQ(driver->TextOf(Path("Position/Actor/BattleItem0/Content/Hp/Text")), "50/100");
}

TEST_F(Playback, AFloatingTextStaysUnseenThroughItsDelayThenDriftsBackToThePool) {
    BeginCustom(BattleGrid{}, BattleGrid{});
    window->GamePause();
    DamageItem* text = DamagePool::Instance().Create();
    text->Show("<color=red>-30</color>");
    EXPECT_FALSE(text->GameObject()->ActiveSelf());
    // The last two arguments are the tween time, 0.2 s, and the delay before it, 0.4 s.
    text->Play(engine::Vector3{10, 20, 0}, engine::Vector3{60, 140, 0}, 0.2f, 0.4f);
    EXPECT_TRUE(text->GameObject()->ActiveSelf());
    // During the delay the object is active and only its text component is switched off, so a
    // check of ActiveSelf alone would not tell whether the text can be seen.
    EXPECT_FALSE(text->TextField()->Enabled());
    driver->Frames(7);  // 0.35 s
    EXPECT_FALSE(text->TextField()->Enabled());
    ASSERT_TRUE(FramesUntil([&] { return text->TextField()->Enabled(); }, 3));
    // The text appears at its starting point: the delay must not use up part of the drift.
    EXPECT_EQ(text->RectTransform().AnchoredPosition(), (engine::Vector2{10, 20}));
    ASSERT_TRUE(FramesUntil([&] { return !text->IsBusy(); }, 20));
    EXPECT_FALSE(text->GameObject()->ActiveSelf());
    EXPECT_TRUE(DamagePool::Instance().DamageShowItems.empty());
    // An item that has finished leaves the list of shown texts, and the next Create hands out the
    // same object. A pointer kept after the end may therefore belong to another text.
    EXPECT_EQ(DamagePool::Instance().Create(), text);  // reused, not made anew
}

// A rising art label shows its school icon just left of the text, once the text shows; the text
// after it in the pool, a number, shows none.
TEST_F(Playback, AnArtLabelRisesWithItsSchoolIconAndANumberWithout) {
    BeginCustom(BattleGrid{}, BattleGrid{});
    window->GamePause();
    DamageItem* label = DamagePool::Instance().Create();
    label->Show("长拳", "art_拳掌");
    label->Play(engine::Vector3{10, 20, 0}, engine::Vector3{60, 140, 0}, 0.2f, 0.0f);
    engine::Object* icon = label->GameObject()->Find("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->ActiveSelf()) << "hidden with the text until it plays";
    ASSERT_TRUE(FramesUntil([&] { return label->TextField()->Enabled(); }, 3));
    ASSERT_TRUE(icon->ActiveSelf());
    EXPECT_EQ(icon->GetComponent<engine::Image>()->GetSprite()->name, "art_拳掌");
    const engine::Rect text = label->GameObject()->GetRectTransform().WorldRect();
    // The text is centred in its box, so its left edge lies half the unused width in. A text 60
    // wide in a box of 200 would start 70 from the left.
    const float textLeft = text.x + (text.width - label->TextField()->PreferredWidth()) * 0.5f;
    EXPECT_LE(icon->GetRectTransform().WorldRect().XMax(), textLeft);
    DamageItem* number = DamagePool::Instance().Create();
    number->Show("-30");
    number->Play(engine::Vector3{10, 20, 0}, engine::Vector3{60, 140, 0}, 0.2f, 0.0f);
    ASSERT_TRUE(FramesUntil([&] { return number->TextField()->Enabled(); }, 3));
    // An item may have no icon object at all or keep a hidden one; both count as showing none.
    if (engine::Object* none = number->GameObject()->Find("Icon")) {
        EXPECT_FALSE(none->ActiveSelf());
    }
}

// Even with zero time and zero delay the element reports busy after the first frame and reaches
// its target on the second. Code that waits on IsBusy has to allow for that.
TEST_F(Playback, ATweenOfNoTimeKeepsItsElementBusyForTwoFrames) {
    BeginCustom(BattleGrid{}, BattleGrid{});
    window->GamePause();
    ActionRole* portrait = window->ActionRoles()[0];
    auto fallen = MakeRole("丙", Camp::敌方);
    // A role with no Hp left gets its name in red when the chip loads it, so Hp is set before
    // Load.
    fallen->Hp = 0;
    portrait->Load(fallen);
    portrait->Play(engine::Vector3{0, 0, 0}, engine::Vector3{50, 0, 0}, 0.0f, 0.0f);
    EXPECT_EQ(portrait->GameObject()->Find("Name")->GetComponent<engine::Text>()->GetColor(),
              (engine::Color{1, 0, 0, 1}));
    driver->Frames(1);
    EXPECT_TRUE(portrait->IsBusy());
    driver->Frames(1);
    EXPECT_FALSE(portrait->IsBusy());
    EXPECT_EQ(portrait->RectTransform().LocalPosition(), (engine::Vector3{50, 0, 0}));
}

TEST_F(Playback, BuffIconsComeFromThePoolAndGoBackHidden) {
    auto a = MakeRole("甲", Camp::我方);
    BattleGrid actors{};
    actors[2] = a;
    BeginCustom(actors, BattleGrid{});
    BattleItem* panel = window->ActorBattleItems()[2];
    BattleBuffList buffs;
    for (BuffType type : {BuffType::强攻, BuffType::金刚, BuffType::中毒})
        buffs.push_back(std::make_shared<Buff>(Buff{type, 0, 5, 3}));
    panel->Replace(buffs);
    ASSERT_EQ(panel->ShownBuffs().size(), 3u);
    EXPECT_EQ(panel->ShownBuffs()[2]->IconName(), BuffManager::Instance().BuffIcon(BuffType::中毒));
    panel->Replace({});
    EXPECT_TRUE(panel->ShownBuffs().empty());
    BuffPool& pool = BuffPool::Instance();
    // Holds only if the shared pool had no idle icons when the test began.
    EXPECT_EQ(pool.IdleCount(), 3u);
    EXPECT_EQ(pool.Content()->ChildCount(), 3);
    for (int i = 0; i < pool.Content()->ChildCount(); ++i) EXPECT_FALSE(pool.Content()->GetChild(i)->ActiveSelf());
    buffs.pop_back();
    panel->Replace(buffs);
    // Icons in use hang under their panel and idle ones under the pool's content, so taking two of
    // the three leaves one child there.
    EXPECT_EQ(pool.Content()->ChildCount(), 1);  // two reused, none made
    EXPECT_EQ(pool.IdleCount(), 1u);
}

TEST_F(Playback, APanelShowsItsRolesOwnValuesWhenLoaded) {
    auto hurt = MakeRole("甲", Camp::我方, 1000, 100);
    // Set before BeginCustom, because the panel takes its numbers and fills from the role as it
    // loads: 250 of 1000 gives 0.25.
    hurt->Hp = 250;
    hurt->Mp = 0;
    BattleGrid actors{};
    actors[3] = hurt;
    BeginCustom(actors, BattleGrid{});
    BattleItem* panel = window->ActorBattleItems()[3];
    EXPECT_EQ(driver->TextOf(Path("Position/Actor/BattleItem3/Content/Hp/Text")), "250/1000");
    EXPECT_FLOAT_EQ(panel->HpBlood->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(panel->MpBlood->FillAmount(), 0.0f);
}

TEST_F(Playback, APanelWithoutARoleHidesItsContent) {
    auto a = MakeRole("甲", Camp::我方);
    BattleGrid actors{};
    actors[1] = a;
    BeginCustom(actors, BattleGrid{});
    // Loading also links the role back to the panel that shows it.
    EXPECT_EQ(a->BattleItem, window->ActorBattleItems()[1]);
    EXPECT_TRUE(driver->IsActive(Path("Position/Actor/BattleItem1/Content")));
    window->LoadActors(BattleGrid{});
    EXPECT_FALSE(driver->IsActive(Path("Position/Actor/BattleItem1/Content")));
    // Clearing a panel only hides its content and leaves the old name in the text, so whether a
    // slot is empty has to be read from the active state.
    EXPECT_EQ(driver->TextOf(Path("Position/Actor/BattleItem1/Content/RoleName")), "甲");
}

TEST_F(Playback, ExitClearsTheScreenAndReturnsEveryFloatingText) {
    Battle().BattleBegin(201);
    // Waits until a floating text is in the air, so that the exit has something to give back to
    // the pool.
    ASSERT_TRUE(FramesUntil([&] { return !DamagePool::Instance().DamageShowItems.empty(); }));
    // The checks follow with no frame in between, so the exit has to finish its clearing within
    // this call.
    EventManager::Instance().Emit(EventText::BattleExit);
    EXPECT_FALSE(driver->IsActive(kWindow));
    EXPECT_TRUE(DamagePool::Instance().DamageShowItems.empty());
    EXPECT_EQ(window->LogText(), "");
    EXPECT_FALSE(window->CurrentCommand().has_value());
    EXPECT_EQ(window->QueuedCommands(), 0u);
    EXPECT_FALSE(window->IsPause());
    for (ActionRole* portrait : window->ActionRoles()) EXPECT_FALSE(portrait->GameObject()->ActiveSelf());
    EXPECT_EQ(saves, 1);
}

}  // namespace
