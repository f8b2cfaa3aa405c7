/*
 * Plays the new-character form from opening to submit and catches what it sends out through the
 * game-start event. Managers and the fake ad service are prepared before the window is staged, and
 * the listener is in place before the form is shown. Taps then drive the form, and the outcome is
 * read from its widgets, its list of rolled talents, the message queue and the collected
 * submissions. The `adFree` flag decides whether a talent roll is granted at once or has to wait
 * for a video.
 */
#include <gmock/gmock.h>

#include "core/EventText.h"
#include "model/PassiveManager.h"
#include "model/Records.h"
#include "model/TalentManager.h"
#include "platform/AdService.h"
#include "screens/roles/CreatePlayerWindow.h"
#include "screens/roles/TalentWindow.h"
#include "RoleScreenFixture.h"

using ::testing::ElementsAre;

namespace {

constexpr const char* kWin = "Canvas/CreatePlayerWindow";

// The new-character form on a talent table with three rollable talents (1, 2, 4) and one that is not (3).
class CreatePlayer : public RoleScreenTest {
protected:
    void SetUp() override {
        RoleScreenTest::SetUp();
        // The small table has to be in place before the talent manager is initialised from it.
        UseFixture(RoleScreenTalent());
        TalentManager::Instance().Init();
        ads = std::make_shared<platform::FakeAdService>();
        AdvoManager::Instance().SetService(ads);
        // The check reads the member each time it is called, so a test can switch ads on after the
        // set-up has run.
        AdvoManager::Instance().SetAdFreeCheck([this] { return adFree; });
        // Requests a video, but the fake leaves the load pending until a test calls FinishLoad.
        AdvoManager::Instance().LoadRewardAD();
        window = Stage({"Prefabs/Canvas/Windows/CreatePlayerWindow"})->GetComponent<CreatePlayerWindow>();
        window->Init();
        EventManager::Instance().AddListener(
            EventText::GameStart, EventManager::Action(this, "GameStart", [this](const std::string&, const std::any& d) {
                // The cast needs the payload to be exactly a CreatePlayerData and throws
                // std::bad_any_cast otherwise. Storing every payload lets tests see a missing or
                // doubled submission through the size.
                started.push_back(std::any_cast<CreatePlayerData>(d));
            }));
        window->Show();
        driver->Frames(1);
    }
    std::string Path(const std::string& child) const { return std::string(kWin) + "/" + child; }
    // Clicks a button that the window's panel covers at its centre (a backdrop).
    void Press(const std::string& child) {
        window->GameObject()->Find(child)->GetComponent<engine::Button>()->onClick.Invoke();
    }
    std::vector<std::string> Dialogs() {
        std::vector<std::string> texts;
        for (const auto& m : Messages())
            if (m.kind == WindowManager::MessageKind::Dialog) texts.push_back(m.text);
        return texts;
    }

    CreatePlayerWindow* window = nullptr;
    std::shared_ptr<platform::FakeAdService> ads;
    // On by default, so tests about other things can roll talents without playing a video.
    bool adFree = true;
    std::vector<CreatePlayerData> started;
};

TEST_F(CreatePlayer, FreshFormSubmitsTheDefaults) {
    EXPECT_FALSE(driver->IsActive(Path("TalentWindow")));
    EXPECT_EQ(driver->TextOf(Path("Content/Name/Input")), "柳无尘");
    EXPECT_EQ(driver->TextOf(Path("Content/Talent/TalentName")), "勤学苦练");
    // The list starts with the default talent already in it, so later sizes are one more than the
    // number of rolls.
    EXPECT_THAT(window->TalentIds(), ElementsAre(1));
    driver->Tap(Path("Content/Submit"));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].playerName, "柳无尘");
    EXPECT_EQ(started[0].gender, Gender::男);
    EXPECT_EQ(started[0].talentId, 1);
    EXPECT_FALSE(driver->IsActive(kWin));
}

TEST_F(CreatePlayer, NameIsTrimmedAndABlankOneRefused) {
    struct Case {
        const char* typed;
        const char* sent;  // nullptr: refused
    };
    // Blanks are cut at both ends only: the last name keeps its inner space. A name made of blanks
    // alone counts as empty, also when they are not ASCII spaces.
    const Case cases[] = {{"   ", nullptr},
                          {"\xE3\x80\x80 ", nullptr},
                          {"\xE2\x80\x83\xE2\x80\xA8\xC2\x85", nullptr},  // em space, line separator, next line
                          {"  令狐冲 ", "令狐冲"},
                          {"\xE2\x80\xAF令狐冲\xE2\x81\x9F\xE1\x9A\x80", "令狐冲"},
                          {"任 我行", "任 我行"}};
    for (const Case& c : cases) {
        // An accepted submit closes the form, so it is opened again for each case.
        window->Show();
        started.clear();
        // Throws away messages left by the previous case; otherwise an earlier refusal could be
        // counted with this one.
        Messages();
        auto* input = window->GameObject()->Find("Content/Name/Input")->GetComponent<engine::InputField>();
        input->SetText(c.typed);
        driver->Tap(Path("Content/Submit"));
        if (!c.sent) {
            // A refusal has three signs: nothing is sent, one dialog asks for a name, and the form
            // stays open for another try.
            EXPECT_TRUE(started.empty()) << c.typed;
            EXPECT_THAT(Dialogs(), ElementsAre("请输入名字"));
            EXPECT_TRUE(driver->IsActive(kWin));
        } else {
            ASSERT_EQ(started.size(), 1u) << c.typed;
            EXPECT_EQ(started[0].playerName, c.sent);
        }
    }
}

TEST_F(CreatePlayer, GenderTogglesStayOppositeAndWomanDecides) {
    driver->Tap(Path("Content/Gender/GenderContent/Woman"));
    // The pointers are fetched once and used again after the form is reopened, since Show reuses
    // the same window object.
    auto* man = window->GameObject()->Find("Content/Gender/GenderContent/Man")->GetComponent<engine::Toggle>();
    auto* woman = window->GameObject()->Find("Content/Gender/GenderContent/Woman")->GetComponent<engine::Toggle>();
    EXPECT_TRUE(woman->IsOn());
    EXPECT_FALSE(man->IsOn());
    driver->Tap(Path("Content/Gender/GenderContent/Woman"));  // switching one off switches the other on
    EXPECT_TRUE(man->IsOn());
    EXPECT_FALSE(woman->IsOn());
    // The previous tap had switched to the man, so this one brings the woman back before
    // submitting.
    driver->Tap(Path("Content/Gender/GenderContent/Woman"));
    driver->Tap(Path("Content/Submit"));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].gender, Gender::女);
    window->Show();  // a new opening starts again from 男
    EXPECT_TRUE(man->IsOn());
    EXPECT_FALSE(woman->IsOn());
}

TEST_F(CreatePlayer, RollsUntilNoRollableTalentIsLeft) {
    // The default talent 1 is already held, so two rolls use up the remaining rollable ones, 2 and
    // 4, in either order.
    driver->Tap(Path("Content/Talent/SwitchTalent"));
    driver->Tap(Path("Content/Talent/SwitchTalent"));
    ASSERT_EQ(window->TalentIds().size(), 3u);
    EXPECT_EQ(window->TalentIds()[0], 1);
    EXPECT_THAT(window->TalentIds(), ::testing::UnorderedElementsAre(1, 2, 4));  // never the unrollable 3
    // Rolls are appended, so the last id is the newest, and the newest becomes the current choice.
    const int newest = window->TalentIds()[2];
    EXPECT_EQ(window->CurrentTalentId(), newest);
    EXPECT_EQ(driver->TextOf(Path("Content/Talent/TalentName")), TalentManager::Instance().TalentName(newest));
    Messages();
    driver->Tap(Path("Content/Talent/SwitchTalent"));
    EXPECT_THAT(Dialogs(), ElementsAre("无更多天赋可以获取"));
    EXPECT_EQ(window->TalentIds().size(), 3u);
    // With adFree on, neither the granted rolls nor the refused one showed a video.
    EXPECT_TRUE(ads->shows.empty());
    window->Show();  // a new opening forgets the rolls
    EXPECT_THAT(window->TalentIds(), ElementsAre(1));
    EXPECT_EQ(window->CurrentTalentId(), 1);
}

TEST_F(CreatePlayer, RollWaitsForTheVideoAndFailsWithoutOne) {
    // From here a roll has to be paid for with a video; the request made in the set-up is still
    // pending.
    adFree = false;
    driver->Tap(Path("Content/Talent/SwitchTalent"));  // nothing loaded yet
    EXPECT_THAT(window->TalentIds(), ElementsAre(1));
    bool toast = false;
    // The whole queue is scanned, as the toast is of kind Error and Dialogs would filter it out.
    for (const auto& m : Messages()) toast |= m.kind == WindowManager::MessageKind::Error && m.text == "广告加载失败,请稍后再试";
    EXPECT_TRUE(toast);
    // The load is finished and polled before the second tap, so this time there is a video to
    // play.
    ads->FinishLoad(true);
    ads->Poll(0.0);
    driver->Tap(Path("Content/Talent/SwitchTalent"));
    EXPECT_EQ(window->TalentIds().size(), 1u);  // the video plays first
    // The talent is granted only after the video has run to its end; the size was still 1 while it
    // played.
    ads->WatchToEnd();
    ads->Poll(0.0);
    EXPECT_EQ(window->TalentIds().size(), 2u);
    EXPECT_EQ(window->CurrentTalentId(), window->TalentIds()[1]);
}

TEST_F(CreatePlayer, PickerViewsRollsAndOnlyTheCloseButtonApplies) {
    driver->Tap(Path("Content/Talent/SwitchTalent"));
    driver->Tap(Path("Content/Talent/SwitchTalent"));
    // A copy in rolling order: the default first, the newest last. The picker's rows must follow
    // it.
    const std::vector<int> rolled = window->TalentIds();
    driver->Tap(Path("Content/Talent/TalentName"));
    ASSERT_TRUE(driver->IsActive(Path("TalentWindow")));
    TalentWindow* picker = window->talentWindow();
    ASSERT_EQ(picker->switchTalentItems().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SwitchTalentItem* row = picker->switchTalentItems()[i];
        EXPECT_EQ(row->talentId(), rolled[i]);
        // The icon marks the current choice, which is the newest roll in the third row.
        EXPECT_EQ(row->GameObject()->Find("Icon")->ActiveSelf(), i == 2);
    }
    const std::string first = Path("TalentWindow/Content/ScrollView/Viewport/Content/SwitchTalentItem");
    // Tapping a row changes the picker's own choice and its description, while the form's choice
    // stays as it was.
    driver->Tap(first);  // the first row: the default talent
    EXPECT_EQ(picker->currentTalentId(), 1);
    EXPECT_TRUE(picker->switchTalentItems()[0]->GameObject()->Find("Icon")->ActiveSelf());
    EXPECT_FALSE(picker->switchTalentItems()[2]->GameObject()->Find("Icon")->ActiveSelf());
    EXPECT_EQ(driver->TextOf(Path("TalentWindow/Content/TalentDesc/Text")), "勤学苦练: 勤能补拙。\n" +
              PassiveManager::GetEquipPassiveText(TalentManager::Instance().Passives(1), ","));
    Press("TalentWindow/Image");  // the backdrop keeps the newest roll
    EXPECT_FALSE(driver->IsActive(Path("TalentWindow")));
    EXPECT_EQ(window->CurrentTalentId(), rolled[2]);

    // Reopening discards the unapplied pick and must not add rows: three talents still give three.
    driver->Tap(Path("Content/Talent/TalentName"));
    EXPECT_EQ(picker->currentTalentId(), rolled[2]);  // starts again from the window's choice
    EXPECT_EQ(picker->switchTalentItems().size(), 3u);
    driver->Tap(first);
    // Closing by this button hands the picker's choice to the form, so talent 1 is what gets
    // submitted.
    driver->Tap(Path("TalentWindow/Content/CloseBtn"));
    EXPECT_EQ(window->CurrentTalentId(), 1);
    EXPECT_EQ(driver->TextOf(Path("Content/Talent/TalentName")), "勤学苦练");
    driver->Tap(Path("Content/Submit"));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].talentId, 1);
}

}  // namespace
