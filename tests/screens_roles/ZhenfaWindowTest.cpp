/*
 * Checks the nine-cell lineup tab and the role picker by tapping cells and rows and comparing the
 * screen with zhenfaRoles in the save. Control runs from a tapped cell to the picker, and from a
 * picked row to the lineup and its cells. Cell numbers on the screen and indexes in zhenfaRoles
 * are the same, 0 to 8, with the hero starting at 4. Roles are compared by pointer, since the save
 * and the tests share the same objects.
 */
#include <gmock/gmock.h>

#include "core/EventText.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleSwitchWindow.h"
#include "screens/roles/ZhenfaWindow.h"
#include "RoleScreenFixture.h"

namespace {

constexpr const char* kTab = "Canvas/Main/GameLayer/ZhenfaWindow";
constexpr const char* kPicker = "Canvas/PromptLayer/Window/RoleSwitchWindow";

// The lineup tab and the role picker on the game's tables.
class Lineup : public RoleScreenTest {
protected:
    // The tab is already open when a test body starts, so disciples added later are seen only
    // because the picker reads them when it opens.
    void SetUp() override {
        RoleScreenTest::SetUp();
        LoadGame();
        LoadCanvas();
        WindowManager::Instance().GameLayerShow(GameLayerType::阵法);
        driver->Frames(1);
    }
    // A disciple of the first role template, in the save.
    std::shared_ptr<Dizi> AddDizi(const std::string& name, Level level = Level::Level3) {
        // Disciples made here share one role template, so the new unique id and the name are what
        // tell them apart.
        auto dizi = std::make_shared<Dizi>();
        dizi->UnquieID = CreateUnquieID();
        dizi->RoleName = name;
        dizi->roleId = RoleManager::Instance().RoleDatas().begin()->first;
        dizi->roleLevel = level;
        dizi->Level = 3;
        dizi->Gender = Gender::女;
        dizi->RecoverStrategy = RecoverStrategy::CreateDefault();
        S().dizis.push_back(dizi);
        return dizi;
    }
    // Without a child this is the cell's own Content object, which takes the tap. Cell(0, "Icon")
    // ends in "/ZhenfaItem0/Content/Icon".
    std::string Cell(int i, const std::string& child = "") const {
        return std::string(kTab) + "/Content/ZhenfaItem" + std::to_string(i) + "/Content" + (child.empty() ? "" : "/" + child);
    }
    RoleSwitchWindow* Picker() const { return WindowManager::Instance().Window<RoleSwitchWindow>("RoleSwitchWindow"); }
    // Taps cell i and picks the row of role (the hero row or a disciple row).
    void Place(int cell, const std::shared_ptr<Role>& role) {
        driver->Tap(Cell(cell));
        // A failed ASSERT or FAIL here returns from this helper only; the calling test is marked
        // as failed but runs on.
        ASSERT_TRUE(driver->IsActive(kPicker));
        // The hero has a fixed row of his own outside the pooled disciple rows, so he is handled
        // before the search.
        if (role == S().player) {
            driver->Tap(std::string(kPicker) + "/Content/SwitchRoleItem");
            return;
        }
        for (SwitchRoleItem* row : Picker()->SwitchRoleItems())
            if (row->GetRole() == role) {
                driver->Tap(row->GameObject()->Path());
                return;
            }
        FAIL() << "no row for " << role->RoleName;
    }
    // An empty cell is a null pointer in zhenfaRoles, so this counts the non-null entries.
    int Filled() const {
        int n = 0;
        for (const auto& r : S().zhenfaRoles) n += r ? 1 : 0;
        return n;
    }
};

TEST_F(Lineup, NewGameShowsTheHeroInTheCentreAndLabelsFromZero) {
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(driver->TextOf(Cell(i, "Position")), "位置" + std::to_string(i));
        // The centre cell of the three by three grid is 4; in the others the icon, level and
        // gender must be hidden. The streamed index names the failing cell.
        EXPECT_EQ(driver->IsActive(Cell(i, "Icon")), i == 4) << i;
        EXPECT_EQ(driver->IsActive(Cell(i, "Level")), i == 4) << i;
        EXPECT_EQ(driver->IsActive(Cell(i, "Gender")), i == 4) << i;
    }
    EXPECT_EQ(driver->TextOf(Cell(4, "RoleName")), "李逍遥");
    EXPECT_EQ(driver->TextOf(Cell(4, "Level")), "等级 1");
    EXPECT_EQ(driver->TextOf(Cell(0, "RoleName")), "<空>");
}

TEST_F(Lineup, PlacingMovesDropsAndTogglesOut) {
    auto a = AddDizi("阿青");
    auto b = AddDizi("白猿");
    Place(0, a);
    EXPECT_EQ(S().zhenfaRoles[0], a);
    EXPECT_EQ(driver->TextOf(Cell(0, "RoleName")), RoleManager::Instance().RoleNameWithColor(*a));
    // The icon marks the hero's cell only, so it stays hidden for a disciple although the level is
    // shown.
    EXPECT_FALSE(driver->IsActive(Cell(0, "Icon")));
    EXPECT_EQ(driver->TextOf(Cell(0, "Level")), "等级 3");
    Place(2, a);  // moves: the old cell empties
    EXPECT_FALSE(S().zhenfaRoles[0]);
    EXPECT_EQ(S().zhenfaRoles[2], a);
    Place(2, b);  // the former occupant leaves the lineup, it does not swap
    EXPECT_EQ(S().zhenfaRoles[2], b);
    // The hero in cell 4 and b in cell 2; a is out altogether.
    EXPECT_EQ(Filled(), 2);
    Place(4, S().player);  // the hero's own cell: the hero leaves
    EXPECT_FALSE(S().zhenfaRoles[4]);
    EXPECT_EQ(driver->TextOf(Cell(4, "RoleName")), "<空>");
    EXPECT_FALSE(driver->IsActive(Cell(4, "Icon")));
    // Only b is left, so the lineup may do without the hero.
    EXPECT_EQ(Filled(), 1);
    EXPECT_FALSE(driver->IsActive(kPicker));
    EXPECT_TRUE(SaveManager::Instance().HasSave());
}

TEST_F(Lineup, PickerMarksTheOccupantAndSizesItsGridByCount) {
    driver->Tap(Cell(0));  // an empty cell marks nothing
    EXPECT_FALSE(Picker()->PlayerItem()->GameObject()->Find("Icon")->ActiveSelf());
    // The count covers disciples only: the hero has a row but is not part of the 0.
    EXPECT_EQ(driver->TextOf(std::string(kPicker) + "/Content/Desc"),
              "弟子：(0 / " + std::to_string(GameManager::Instance().DiziMaxCount()) + ")");
    // The pointer is kept across closing and reopening, since the picker is hidden and shown
    // again, not rebuilt.
    engine::Object* grid = Picker()->GameObject()->Find("Content/DiziContent");
    EXPECT_EQ(grid->GetRectTransform().SizeDelta().x, 660.0f);
    driver->Tap(std::string(kPicker) + "/Content/CloseBtn");
    // Closing without a choice leaves the lineup as it was, with just the hero.
    EXPECT_EQ(Filled(), 1);

    // 17 is the smallest count that gets the wide grid: 17 rows give a width of 960, while 16 give
    // 660 further down.
    for (int i = 0; i < 17; ++i) AddDizi("弟子" + std::to_string(i));
    driver->Tap(Cell(4));
    EXPECT_TRUE(Picker()->PlayerItem()->GameObject()->Find("Icon")->ActiveSelf());
    EXPECT_EQ(driver->TextOf(std::string(kPicker) + "/Content/SwitchRoleItem/Text"), "李逍遥");
    EXPECT_EQ(grid->GetRectTransform().SizeDelta().x, 960.0f);
    ASSERT_EQ(Picker()->SwitchRoleItems().size(), 17u);
    driver->Tap(std::string(kPicker) + "/Content/CloseBtn");

    // Drops the last disciple from the save, which puts the count back on the narrow side of the
    // limit.
    S().dizis.resize(16);
    driver->Tap(Cell(4));
    EXPECT_EQ(grid->GetRectTransform().SizeDelta().x, 660.0f);
    EXPECT_EQ(Picker()->SwitchRoleItems().size(), 17u);  // the pool keeps its rows
    // Index 16 is the seventeenth row, now without a disciple: it is hidden, while row 15 is still
    // in use.
    EXPECT_FALSE(Picker()->SwitchRoleItems()[16]->GameObject()->ActiveSelf());
    EXPECT_TRUE(Picker()->SwitchRoleItems()[15]->GameObject()->ActiveSelf());
}

TEST_F(Lineup, PickingTheMarkedRoleStillCallsBackAndClosingCallsNothing) {
    // The callbacks capture these two by reference, so they must outlive the picker's use of them.
    int calls = 0;
    std::shared_ptr<Role> got;
    ShowRoleSwitch(S().player, [&](std::shared_ptr<Role> role) {
        ++calls;
        got = role;
    });
    driver->Frames(1);
    driver->Tap(std::string(kPicker) + "/Content/CloseBtn");
    EXPECT_EQ(calls, 0);
    // The hero is passed as the marked role and then picked again. A count of 1 also shows that
    // the callback of the closed picker was dropped, as it would otherwise have made it 2.
    ShowRoleSwitch(S().player, [&](std::shared_ptr<Role> role) {
        ++calls;
        got = role;
    });
    driver->Tap(std::string(kPicker) + "/Content/SwitchRoleItem");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, S().player);
}

TEST_F(Lineup, FormationChooserListsNothingAndChangesNothing) {
    driver->Tap(std::string(kTab) + "/Header/SwitchBtn");
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/ListWindow"));
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Window/ListWindow/Content/Title"), "阵法");
    driver->Tap("Canvas/PromptLayer/Window/ListWindow/Content/CloseBtn");
    EXPECT_FALSE(driver->IsActive("Canvas/PromptLayer/Window/ListWindow"));
    // Opening and closing the chooser must leave the hero alone in the centre cell.
    EXPECT_EQ(Filled(), 1);
    EXPECT_TRUE(S().zhenfaRoles[4]);
}

}  // namespace
