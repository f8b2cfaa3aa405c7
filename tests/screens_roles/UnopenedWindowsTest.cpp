/*
 * Exercises four pop-ups without the window registry: a test places one layout under its own
 * canvas, initialises it and calls Show itself. The disciple window gets the most attention: rows
 * or an event set the choice, and the raise button checks it, rolls and consumes the disciple.
 * Scripted random sources decide a roll or prove that none was made. Messages are cleared before a
 * step whose own output is checked.
 */
#include <gmock/gmock.h>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/Param.h"
#include "core/RandomSource.h"
#include "model/ItemManager.h"
#include "model/RoleManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/DiziXiaohaoWindow.h"
#include "screens/roles/LevelUpWuxueWindow.h"
#include "screens/roles/QianghuaWuxueWindow.h"
#include "screens/roles/XinfaLevelUpWindow.h"
#include "RoleScreenFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = WindowManager::MessageKind;

namespace {

// The pop-ups that no screen opens, each placed alone under a canvas on the game's tables.
class UnopenedWindows : public RoleScreenTest {
protected:
    // Tables and save only. The game canvas stays unloaded, because each test builds its own root
    // named Canvas.
    void SetUp() override {
        RoleScreenTest::SetUp();
        LoadGame();
    }
    // Places the window's layout under a fresh canvas and runs its Init.
    template <typename T>
    T* Place(const std::string& name) {
        // Stage makes the layout a direct child of the new root, so taps use paths such as
        // \"Canvas/DiziXiaohaoWindow\". Init is called by hand, since no window manager does it
        // here. T must be the component that sits on the layout's top object, as nothing checks
        // the pointer before its use.
        engine::Object* object = Stage({"Prefabs/Canvas/Windows/" + name});
        T* window = object->GetComponent<T>();
        window->Init();
        driver->Frames(1);
        return window;
    }
    // Adds a disciple to the save and returns the same shared object, so a test can compare
    // identities and see later changes. The order of the calls is the order of the rows. The
    // insight value, wuxing, decides who may be consumed for whom.
    std::shared_ptr<Dizi> AddDizi(const std::string& name, int wuxing, int level = 3) {
        auto dizi = std::make_shared<Dizi>();
        dizi->UnquieID = CreateUnquieID();
        dizi->RoleName = name;
        dizi->roleId = RoleManager::Instance().RoleDatas().begin()->first;
        dizi->roleLevel = Level::Level5;
        dizi->Level = level;
        dizi->wuxing = wuxing;
        dizi->Gender = Gender::女;
        dizi->RecoverStrategy = RecoverStrategy::CreateDefault();
        S().dizis.push_back(dizi);
        return dizi;
    }
    static std::string TextAt(const engine::Object* root, const std::string& path) {
        return root->Find(path)->GetComponent<engine::Text>()->GetText();
    }
    static bool Active(const engine::Object* object) { return object->ActiveSelf(); }
    // The backdrop lies under the panel at every point a tap reaches: press its button directly.
    static void PressBackdrop(const engine::Object* root) {
        root->Find("Image")->GetComponent<engine::Button>()->onClick.Invoke();
    }
};

constexpr const char* kConsume = "Canvas/DiziXiaohaoWindow";

// Rows are numbered within the visible page: row 1 on page 2 is the twelfth candidate, not the
// second.
std::string ConsumeRow(int i) {
    return std::string(kConsume) + "/Content/DiziList/Content/DiziConsumeItem" + std::to_string(i);
}

// A candidate needs strictly higher insight than the disciple being raised. With 5 against 3 and 5
// nobody qualifies, and the window still opens, with blank rows and a page count of one.
TEST_F(UnopenedWindows, ConsumeWindowHiddenUntilShownAndEmptyForTheMostInsightfulDisciple) {
    auto* window = Place<DiziXiaohaoWindow>("DiziXiaohaoWindow");
    engine::Object* root = window->GameObject();
    EXPECT_FALSE(Active(root));
    auto top = AddDizi("阿青", 5);
    AddDizi("阿紫", 3);
    AddDizi("阿朱", 5);  // equal insight is no candidate
    window->Show(top);
    EXPECT_TRUE(Active(root));
    EXPECT_EQ(TextAt(root, "Content/CurrentDizi/DiziName"), "提升弟子：阿青");
    EXPECT_EQ(TextAt(root, "Content/ChooseDizi/RoleName"), "消耗弟子：无");
    EXPECT_EQ(TextAt(root, "Content/DiziList/Page/PageCount"), "1 / 1");
    // Ten rows make up a page, and blank ones stay in place with empty text.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(TextAt(root, "Content/DiziList/Content/DiziConsumeItem" + std::to_string(i) + "/Info/Text"), "");
    driver->Tap(std::string(kConsume) + "/Content/CloseBtn");
    EXPECT_FALSE(Active(root));
}

TEST_F(UnopenedWindows, ConsumeWindowPagesClampAndRowsChooseAndClear) {
    auto* window = Place<DiziXiaohaoWindow>("DiziXiaohaoWindow");
    engine::Object* root = window->GameObject();
    auto raised = AddDizi("阿青", 1);
    std::vector<std::shared_ptr<Dizi>> candidates;
    // Twelve candidates at ten per page give two pages, the second with two filled rows. Levels
    // run from 1 to 12, so a label identifies its candidate.
    for (int i = 0; i < 12; ++i) candidates.push_back(AddDizi("弟子" + std::to_string(i), 2, i + 1));
    window->Show(raised);
    driver->Frames(1);
    EXPECT_EQ(TextAt(root, "Content/DiziList/Page/PageCount"), "1 / 2");
    EXPECT_EQ(TextAt(root, "Content/DiziList/Content/DiziConsumeItem0/Info/Text"), "弟子0 Lv1");
    driver->Tap(std::string(kConsume) + "/Content/DiziList/Page/PrePage");  // clamps at 1
    EXPECT_EQ(window->CurrentPage(), 1);
    driver->Tap(std::string(kConsume) + "/Content/DiziList/Page/NextPage");
    driver->Tap(std::string(kConsume) + "/Content/DiziList/Page/NextPage");  // clamps at 2
    EXPECT_EQ(TextAt(root, "Content/DiziList/Page/PageCount"), "2 / 2");
    // Row 1 of page 2 is index 10 + 1 = 11, the last candidate; the row after it must be blank.
    EXPECT_EQ(TextAt(root, "Content/DiziList/Content/DiziConsumeItem1/Info/Text"), "弟子11 Lv12");
    EXPECT_EQ(TextAt(root, "Content/DiziList/Content/DiziConsumeItem2/Info/Text"), "");

    driver->Tap(ConsumeRow(1));
    EXPECT_EQ(window->ChooseDizi(), candidates[11]);
    EXPECT_EQ(TextAt(root, "Content/ChooseDizi/RoleName"), "消耗弟子：弟子11");
    const ColorManager& colors = ColorManager::Instance();
    // Reads a row's background, which marks the chosen row against the normal ones.
    auto tint = [&](int i) { return root->Find("Content/DiziList/Content/DiziConsumeItem" + std::to_string(i))->GetComponent<engine::Image>()->GetColor(); };
    EXPECT_EQ(tint(1), colors.NavNormal);
    EXPECT_EQ(tint(0), colors.zhenfaNormalColor);

    // The choice survives closing and reopening; an empty row clears it.
    PressBackdrop(root);
    window->Show(raised);
    // Reopening returns to the first page although the choice is kept, so the chosen row is out of
    // view.
    EXPECT_EQ(window->CurrentPage(), 1);
    EXPECT_EQ(TextAt(root, "Content/ChooseDizi/RoleName"), "消耗弟子：弟子11");
    driver->Tap(std::string(kConsume) + "/Content/DiziList/Page/NextPage");
    // Row 5 of page 2 would be index 15, past the twelve candidates, so the tap lands on an empty
    // row.
    driver->Tap(ConsumeRow(5));
    EXPECT_EQ(window->ChooseDizi(), nullptr);
    EXPECT_EQ(TextAt(root, "Content/ChooseDizi/RoleName"), "消耗弟子：无");
}

// Both outcomes cost the chosen disciple; only the insight and the message differ. A draw of 1
// wins and raises 1 to 2, a draw of 100 loses and leaves 1.
TEST_F(UnopenedWindows, RaiseConsumesTheChosenDiscipleWhetherTheRollWinsOrNot) {
    struct Case {
        int draw;
        int wuxingAfter;
        Kind kind;
        std::string message;
    };
    // The two draws decide the outcome only if the rate lies strictly between 0 and 100: at 0 even
    // a 1 should lose, at 100 even a 100 should win. The assertions stop the test if the table
    // ever says otherwise.
    const int rate = RoleManager::Instance().WuxingLevelUpRate(1);
    ASSERT_GT(rate, 0);
    ASSERT_LT(rate, 100);
    auto* window = Place<DiziXiaohaoWindow>("DiziXiaohaoWindow");
    engine::Object* root = window->GameObject();
    for (const Case& c : {Case{1, 2, Kind::Prompt, "悟性提升成功 Lv1 => Lv2"}, Case{100, 1, Kind::Error, "悟性提升失败"}}) {
        SCOPED_TRACE(c.message);
        // The window is kept between the cases, so the disciples are rebuilt to give the second
        // case the same start.
        S().dizis.clear();
        auto raised = AddDizi("阿青", 1);
        auto eaten = AddDizi("阿紫", 4);
        window->Show(raised);
        driver->Tap(ConsumeRow(0));
        Messages();
        // Installed right before the press, so the single scripted number is left for the roll and
        // not spent on the preparation.
        HoloUtils::SetRandomSource(std::make_shared<ScriptedRandomSource>(std::initializer_list<int>{c.draw}));
        driver->Tap(std::string(kConsume) + "/Content/DiziList/Tisheng");
        EXPECT_EQ(raised->wuxing, c.wuxingAfter);
        EXPECT_THAT(Shown(c.kind), ElementsAre(c.message));
        // The disciple left in the save must be the raised one itself, which shows that the right
        // one of the two was consumed.
        EXPECT_EQ(S().dizis.size(), 1u);
        EXPECT_EQ(S().dizis.front(), raised);
        EXPECT_EQ(window->ChooseDizi(), nullptr);
        EXPECT_EQ(TextAt(root, "Content/ChooseDizi/RoleName"), "消耗弟子：无");
        EXPECT_EQ(TextAt(root, "Content/DiziList/Content/DiziConsumeItem0/Info/Text"), "");
    }
}

// Two ways to be turned away before the roll: without a choice the button stays silent, and with a
// choice of equal insight it reports an error. Neither may touch the disciples.
TEST_F(UnopenedWindows, RaiseRefusesAChoiceWithoutHigherInsightAndWaitsWithoutAChoice) {
    auto* window = Place<DiziXiaohaoWindow>("DiziXiaohaoWindow");
    auto raised = AddDizi("阿青", 3);
    auto same = AddDizi("阿紫", 3);
    window->Show(raised);
    // An empty script: its draw count shows afterwards whether the button asked for a random
    // number.
    auto script = std::make_shared<ScriptedRandomSource>();
    HoloUtils::SetRandomSource(script);
    Messages();
    driver->Tap(std::string(kConsume) + "/Content/DiziList/Tisheng");  // nothing chosen
    EXPECT_THAT(Messages(), IsEmpty());
    // A disciple of equal insight is never offered as a row, so the choice is sent over the bus,
    // the way to reach the button's own check.
    EventManager::Instance().Emit(EventText::DiziXiaohaoChoose, std::any(same));
    EXPECT_EQ(window->ChooseDizi(), same);
    driver->Tap(std::string(kConsume) + "/Content/DiziList/Tisheng");
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("选中弟子悟性不足"));
    EXPECT_EQ(S().dizis.size(), 2u);
    EXPECT_EQ(raised->wuxing, 3);
    EXPECT_EQ(script->Draws(), 0);
    EventManager::Instance().Emit(EventText::DiziXiaohaoChoose, std::any(7));  // not a disciple: clears
    EXPECT_EQ(window->ChooseDizi(), nullptr);
}

// The chosen disciple wears a piece of equipment that would need a place in the bag. With the bag
// full, the raise has to stop before it changes anything: disciple, equipment and insight stay,
// and no number is drawn.
TEST_F(UnopenedWindows, RaiseWithAFullBagKeepsTheChosenDiscipleAndRollsNothing) {
    auto* window = Place<DiziXiaohaoWindow>("DiziXiaohaoWindow");
    auto raised = AddDizi("阿青", 1);
    auto eaten = AddDizi("阿紫", 4);
    std::shared_ptr<EquipItem> piece;
    // Keeps the first equipment of the table; the null test stops later ones from replacing it.
    for (const auto& [id, data] : ItemManager::Instance().ItemDatas())
        if (!piece && ItemManager::Instance().IsEquip(id)) piece = ItemManager::Instance().CreateShopEquip(id);
    eaten->Wuqi = piece;
    // Fills the bag to the 200 entries that count as full, each pill as an entry of its own.
    while (S().items.size() < 200) {
        auto pill = std::make_shared<PillItem>();
        pill->itemId = 900000;
        pill->itemCount = 1;
        S().items.push_back(pill);
    }
    window->Show(raised);
    driver->Tap(ConsumeRow(0));
    auto script = std::make_shared<ScriptedRandomSource>();
    HoloUtils::SetRandomSource(script);
    Messages();
    driver->Tap(std::string(kConsume) + "/Content/DiziList/Tisheng");
    EXPECT_EQ(S().dizis.size(), 2u);
    EXPECT_EQ(eaten->Wuqi, piece);
    EXPECT_EQ(raised->wuxing, 1);
    EXPECT_EQ(script->Draws(), 0);
    // Only the absence of a success prompt is pinned; the wording of a refusal is left open.
    EXPECT_THAT(Shown(Kind::Prompt), IsEmpty());
}

constexpr const char* kPages = "Canvas/QianghuaWuxueWindow";

TEST_F(UnopenedWindows, PagePickerTitlesTheArtAsksForAChoiceAndMarksTheChosenRows) {
    auto* window = Place<QianghuaWuxueWindow>("QianghuaWuxueWindow");
    engine::Object* root = window->GameObject();
    EXPECT_FALSE(Active(root));
    // Any art will do, so the first of the table is taken, and the title is built from that art's
    // type.
    const auto& [wuxueId, data] = *WuxueManager::Instance().WuxueDatas().begin();
    window->Show(wuxueId);
    EXPECT_TRUE(Active(root));
    EXPECT_EQ(TextAt(root, "Content/Title"), "请选择" + WuxueTypeName(data->WuxueType) + "武学残页");
    // The empty row adds no error and makes no choice: the button pressed next still asks for one,
    // and its error is the only one.
    driver->Tap(std::string(kPages) + "/Content/QianghuaList/Content/QianghuaWuxueItem0");  // empty row: silent
    driver->Tap(std::string(kPages) + "/Content/Btn");
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("请选择武学或残页"));
    driver->Tap(std::string(kPages) + "/Content/QianghuaList/Page/NextPage");
    // The page number moves on even though the counter shows a single page, so this window does
    // not clamp as the disciple window does.
    EXPECT_EQ(window->CurrentPage(), 2);
    EXPECT_EQ(TextAt(root, "Content/QianghuaList/Page/PageCount"), "1 / 1");  // nothing writes the counter

    // Rows filled by hand, as a later opener would: the press marks rows of that id only.
    auto rows = root->GetComponentsInChildren<QianghuaWuxueItem>(true);
    ASSERT_GE(rows.size(), 3u);
    std::vector<int> pages;
    for (const auto& [id, item] : ItemManager::Instance().ItemDatas())
        if (item->ItemType == ItemType::残页) pages.push_back(id);
    // Two different ids are needed to tell a marked row from an unmarked one.
    ASSERT_GE(pages.size(), 2u);
    const int canye = pages[0];
    rows[0]->Show(canye);
    rows[1]->Show(pages[1]);
    // Marks the other row first, so the tap on row 0 has to remove a mark as well as set one.
    rows[1]->Selected();
    EXPECT_TRUE(Active(rows[0]->GameObject()->Find("Info")));
    EXPECT_FALSE(Active(rows[0]->GameObject()->Find("Null")));
    EXPECT_EQ(rows[0]->GameObject()->Find("Info/ItemDesc")->GetComponent<engine::Text>()->GetText(),
              ItemManager::Instance().CanyeAttrText(canye));
    EXPECT_EQ(rows[0]->GameObject()->Find("Info/ItemDesc")->GetComponent<engine::Text>()->GetColor(),
              ColorManager::Instance().LevelColor(ItemManager::Instance().GetItemData(canye).ItemLevel));
    driver->Tap(std::string(kPages) + "/Content/QianghuaList/Content/QianghuaWuxueItem0");
    EXPECT_EQ(window->ItemId(), canye);
    EXPECT_TRUE(Active(rows[0]->GameObject()->Find("Info/Icon")));
    EXPECT_FALSE(Active(rows[1]->GameObject()->Find("Info/Icon")));
    // With a choice made, the same button that asked for one before now sends no message.
    driver->Tap(std::string(kPages) + "/Content/Btn");
    EXPECT_THAT(Messages(), IsEmpty());
    PressBackdrop(root);
    EXPECT_FALSE(Active(root));
}

TEST_F(UnopenedWindows, ArtLevelUpViewKeepsItsSceneTextsAndItsButtonDoesNothing) {
    auto* window = Place<LevelUpWuxueWindow>("LevelUpWuxueWindow");
    engine::Object* root = window->GameObject();
    EXPECT_FALSE(Active(root));
    // Read before Show, so the comparison below proves that neither opening nor the button
    // rewrites the text.
    const std::string before = TextAt(root, "Content/Need/NeedExperience");
    window->Show(WuxueManager::Instance().WuxueDatas().begin()->first);
    EXPECT_TRUE(Active(root));
    driver->Tap("Canvas/LevelUpWuxueWindow/Content/LevelUpBtn");
    EXPECT_TRUE(Active(root));
    EXPECT_EQ(TextAt(root, "Content/Need/NeedExperience"), before);
    EXPECT_THAT(Messages(), IsEmpty());
    driver->Tap("Canvas/LevelUpWuxueWindow/Content/CloseBtn");
    EXPECT_FALSE(Active(root));
}

// Shows an art below the top level, then the same art at the top. The window is closed in between,
// so the last check tells that Show refused to open it and did not merely leave it as it was.
TEST_F(UnopenedWindows, InnerArtLevelUpViewFillsItsTextsAndStaysClosedAtTheTop) {
    auto* window = Place<XinfaLevelUpWindow>("XinfaLevelUpWindow");
    engine::Object* root = window->GameObject();
    const WuxueManager& wuxues = WuxueManager::Instance();
    int id = 0;
    // Looks for an inner art with at least four stages, because the test reads the stage at index
    // 3. The pointer is tested before its size, as an art may come without stages.
    for (const auto& [wid, data] : wuxues.WuxueDatas())
        if (data->WuxueType == WuxueType::心法 && data->wuxueLevelUpStages &&
            data->wuxueLevelUpStages->size() >= 4) {
            id = wid;
            break;
        }
    ASSERT_NE(id, 0);
    auto art = std::make_shared<Wuxue>();
    art->wuxueId = id;
    art->level = 3;
    art->WuxueType = WuxueType::心法;
    Hero().Experience = 1234;
    window->Show(art);
    EXPECT_TRUE(Active(root));
    EXPECT_EQ(TextAt(root, "Content/WuxueName"), wuxues.GetWuxueData(id).wuxueName + " Lv3 => Lv4");
    EXPECT_EQ(TextAt(root, "Content/Info/CurrentInfo/Desc/ScrollView/Viewport/Content/Text"), wuxues.WuxueEffectText(id, 3));
    EXPECT_EQ(TextAt(root, "Content/Info/NextInfo/Desc/ScrollView/Viewport/Content/Text"), wuxues.WuxueEffectText(id, 4));
    // The stage list is indexed by the current level: at level 3, entry 3 holds the cost of
    // reaching level 4.
    const WuxueLevelUpStage& stage = (*wuxues.GetWuxueData(id).wuxueLevelUpStages)[3];
    // The manual's line reads owned against needed: the new save has none, and one is required.
    EXPECT_EQ(TextAt(root, "Content/Need/NeedMiji"), ItemManager::Instance().ItemNameWithColor(stage.mijiId) + "：0 / 1");
    EXPECT_EQ(TextAt(root, "Content/Need/NeedExperience"), "经验：1234 / " + std::to_string(stage.experience));
    // The button reports nothing here, neither success nor the missing manual.
    driver->Tap("Canvas/XinfaLevelUpWindow/Content/LevelUpBtn");
    EXPECT_THAT(Messages(), IsEmpty());
    driver->Tap("Canvas/XinfaLevelUpWindow/Content/CloseBtn");
    EXPECT_FALSE(Active(root));

    art->level = Param::wuxueLevelMax;
    window->Show(art);
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("当前武学已达到最高等级"));
    EXPECT_FALSE(Active(root));
}

}  // namespace
