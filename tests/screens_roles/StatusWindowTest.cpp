/*
 * Checks the read-only views of a role: the attribute sheet, the talent view and the role picker
 * reached from the sheet. A test first shapes the hero, then opens a view from the character tab
 * and compares its lines with values from the managers. That order matters where equipment is
 * involved, since the sheet is drawn from what the hero wears when it opens.
 */
#include <gmock/gmock.h>

#include "core/ColorManager.h"
#include "model/ItemManager.h"
#include "model/PassiveManager.h"
#include "model/RoleManager.h"
#include "model/TalentManager.h"
#include "screens/roles/RoleSwitchWindow.h"
#include "screens/roles/StatusWindow.h"
#include "screens/roles/TalentInfoWindow.h"
#include "RoleScreenFixture.h"

using ::testing::ElementsAre;

namespace {

constexpr const char* kSheet = "Canvas/PromptLayer/Window/StatusWindow";
constexpr const char* kTalents = "Canvas/PromptLayer/Window/TalentInfoWindow";
constexpr const char* kTab = "Canvas/Main/GameLayer/JueseWindow";

// The attribute sheet and the talent view, opened from the character tab on the game's tables.
class RoleSheet : public RoleScreenTest {
protected:
    void SetUp() override {
        RoleScreenTest::SetUp();
        LoadGame();
        LoadCanvas();
        WindowManager::Instance().EnterGame();
        driver->Frames(1);
    }
    // The path is relative to the sheet's content, so the tests name just the line they mean.
    std::string Line(const std::string& path) const { return driver->TextOf(std::string(kSheet) + "/Content/" + path); }
    // A piece of the first equipment of the item table.
    static std::shared_ptr<EquipItem> AnyEquip() {
        // Takes the first equipment whatever its kind; a test that puts it in a slot sets the
        // passives itself. Null if the table has no equipment.
        for (const auto& [id, data] : ItemManager::Instance().ItemDatas())
            if (ItemManager::Instance().IsEquip(id)) return ItemManager::Instance().CreateShopEquip(id);
        return nullptr;
    }
};

TEST_F(RoleSheet, NewHeroShowsZeroRatesAndEmptySlots) {
    driver->Tap(std::string(kTab) + "/BoxContent/状态");
    ASSERT_TRUE(driver->IsActive(kSheet));
    EXPECT_EQ(Line("RoleName"), "李逍遥");
    // The expected totals come from the manager and not from fixed numbers, so a change in the
    // game's tables does not break the test.
    const RoleAttr a = RoleManager::Instance().RoleToAllRoleAttr(Hero());
    EXPECT_EQ(Line("AttrContent/Hp"), "生命：" + std::to_string(a.hp));
    EXPECT_EQ(Line("AttrContent/CirticalDef"), "暴击防御：" + std::to_string(a.cirticalDef));
    EXPECT_EQ(Line("AttrContent/HpPre"), "自愈：0");
    EXPECT_EQ(Line("AttrContent/MpPre"), "调息：0");
    // These lines carry a percent sign even at zero, unlike the two regeneration lines above.
    for (const char* rate : {"Lianji", "Fanji", "Fanzhen", "Xixue", "Xinei", "Sangong", "Qidun"})
        EXPECT_THAT(Line(std::string("AttrContent/") + rate), ::testing::EndsWith("：0%")) << rate;
    EXPECT_EQ(Line("EquipContent/Wuqi"), "武器：无");
    EXPECT_EQ(Line("EquipContent/Xianglian"), "项链：无");
    EXPECT_EQ(Line("EquipContent/Xinfa"), "心法：无");
}

TEST_F(RoleSheet, RegenerationTruncatesThePercentAndRatesSumTheSlots) {
    auto weapon = AnyEquip();
    ASSERT_TRUE(weapon);
    // Flat and percentage regeneration are set together because the sheet adds them into one
    // number.
    weapon->defaultPassives = {{PassiveType::每回合恢复生命值, 20}, {PassiveType::每回合恢复生命值百分比, 3},
                               {PassiveType::打蓝, 7}};
    weapon->qianghuaLevel = 2;
    Hero().Wuqi = weapon;
    driver->Tap(std::string(kTab) + "/BoxContent/状态");
    const RoleAttr a = RoleManager::Instance().RoleToAllRoleAttr(Hero());
    // Only the percentage part is cut to a whole number, then the flat 20 is added: with 250 life,
    // 3 percent is 7.5, cut to 7, and the line reads 27.
    EXPECT_EQ(Line("AttrContent/HpPre"), "自愈：" + std::to_string(20 + static_cast<int>(3 * a.hp / 100.0f)));
    EXPECT_EQ(Line("AttrContent/Sangong"), "散功：7%");
    EXPECT_EQ(Line("EquipContent/Wuqi"), "武器：" + ItemManager::Instance().ItemNameWithColor(weapon.get()));
}

TEST_F(RoleSheet, SwitchingRoleRedrawsTheOpenSheetAndGlossaryIsBig) {
    auto dizi = std::make_shared<Dizi>();
    dizi->RoleName = "阿青";
    // Borrows the first role of the table, so the id is one the manager knows.
    dizi->roleId = RoleManager::Instance().RoleDatas().begin()->first;
    dizi->Level = 5;
    S().dizis.push_back(dizi);
    driver->Tap(std::string(kTab) + "/BoxContent/状态");
    driver->Tap(std::string(kSheet) + "/Content/SwitchBtn");
    auto* picker = WindowManager::Instance().Window<RoleSwitchWindow>("RoleSwitchWindow");
    // The save holds the hero and one disciple, yet one entry is offered: the role already on the
    // sheet is left out.
    ASSERT_EQ(picker->SwitchRoleItems().size(), 1u);
    driver->Tap(picker->SwitchRoleItems()[0]->GameObject()->Path());
    EXPECT_TRUE(driver->IsActive(kSheet));
    EXPECT_EQ(Line("RoleName"), "阿青");
    EXPECT_EQ(Line("AttrContent/Hp"), "生命：" + std::to_string(RoleManager::Instance().RoleToAllRoleAttr(*dizi).hp));

    // Called for its side effect: it clears earlier messages, so the glossary must be the single
    // one left.
    Shown(WindowManager::MessageKind::Dialog);
    driver->Tap(std::string(kSheet) + "/Content/InfoBtn");
    const auto messages = WindowManager::Instance().TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].dialogType, DialogType::Big);
    EXPECT_EQ(messages[0].anchor, TextAnchor::MiddleLeft);
    EXPECT_THAT(messages[0].text, ::testing::StartsWith("自愈：每回合恢复生命值\n调息："));
    EXPECT_THAT(messages[0].text, ::testing::EndsWith("\n气盾：使用内力抵挡部分伤害"));
}

TEST_F(RoleSheet, TalentViewShowsAwakenedSlotsOnDarkAndTheRestAsNotYet) {
    driver->Tap(std::string(kTab) + "/Base/Content/Tianfu");
    ASSERT_TRUE(driver->IsActive(kTalents));
    EXPECT_EQ(driver->TextOf(std::string(kTalents) + "/Content/Title"), "李逍遥");
    const TalentManager& talents = TalentManager::Instance();
    EXPECT_EQ(driver->TextOf(std::string(kTalents) + "/Content/Content/TalentInfoItem1/Text"),
              talents.TalentNameWithColor(1) + "\n" + talents.TalentDesc(1) + "\n" +
                  PassiveManager::GetEquipPassiveText(talents.Passives(1), ","));
    // Reads the tint of a talent slot's background, which differs between awakened and empty
    // slots.
    auto colour = [&](int i) {
        return WindowManager::Instance()
            .Window<TalentInfoWindow>("TalentInfoWindow")
            ->GameObject()
            ->Find("Content/Content/TalentInfoItem" + std::to_string(i))
            ->GetComponent<engine::Image>()
            ->GetColor();
    };
    EXPECT_EQ(colour(1), ColorManager::HtmlToColor("#1A1818"));
    // The new save has awakened talent 1 alone, so slots 2 to 4 show the placeholder on the other
    // colour.
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(driver->TextOf(std::string(kTalents) + "/Content/Content/TalentInfoItem" + std::to_string(i) + "/Text"),
                  "尚未觉醒");
        EXPECT_EQ(colour(i), ColorManager::HtmlToColor("#21232F"));
    }
}

}  // namespace
