/*
 * Tests PagedList against a small window built in the scene, with two buttons and a counter text.
 * Bind connects the pager to that row, SetPage and the buttons move the page number, and ShowPage
 * brings the number into range, hands out the rows and writes the counter. Moving and drawing are
 * therefore separate steps, and several cases look at what happens when the draw is left out. The
 * entries are numbers equal to their index, so the expected rows can be read as positions in the
 * list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameError.h"
#include "core/PagedList.h"
#include "engine/Object.h"
#include "engine/Widgets.h"

namespace {

// A window with a pager row "Page" (two buttons and the counter) and nothing else.
class PagerRow : public ::testing::Test {
protected:
    // Bind looks the parts up by path, so the names and the nesting below the row have to match.
    void SetUp() override {
        root = engine::Object::Create("Window");
        engine::Object* row = engine::Object::Create("Page", root);
        engine::Object::Create("PrePage", row)->AddComponent<engine::Button>();
        engine::Object::Create("NextPage", row)->AddComponent<engine::Button>();
        counter = engine::Object::Create("PageCount", row)->AddComponent<engine::Text>();
    }
    void TearDown() override { engine::Object::DestroyImmediate(root); }
    void Press(const std::string& button) { RequireComponent<engine::Button>(root, "Page/" + button)->onClick.Invoke(); }

    // The entries the rows show after a draw, -1 for an emptied row.
    std::vector<int> Draw(PagedList& pager, const std::vector<int>& entries) {
        std::vector<int> shown;
        // ShowPage calls back once per row slot, counting from 0, and passes null for slots beyond
        // the end of the list; the emptied rows are thus reported too and can be cleared.
        pager.ShowPage(entries, [&shown](int row, const int* entry) {
            EXPECT_EQ(row, static_cast<int>(shown.size()));
            shown.push_back(entry ? *entry : -1);
        });
        return shown;
    }

    engine::Object* root = nullptr;
    engine::Text* counter = nullptr;
};

std::vector<int> Numbers(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(i);
    return v;
}

TEST_F(PagerRow, ClampsThePageCountsAtLeastOneAndFillsTheRowsOfThePage) {
    struct Case {
        int entries, page;
        int wantPage, wantTotal;
        std::vector<int> rows;
    };
    // With four rows per page the first index is (page - 1) * 4: five entries make two pages, and
    // page 2 starts at index 4 with three slots left over.
    const Case cases[] = {
        {0, 1, 1, 1, {-1, -1, -1, -1}},  // an empty list still has one page
        {4, 1, 1, 1, {0, 1, 2, 3}},      // exactly one full page
        {5, 2, 2, 2, {4, -1, -1, -1}},   // the last page is partly empty
        {9, 7, 3, 3, {8, -1, -1, -1}},   // past the end: the last page
        {9, 0, 1, 3, {0, 1, 2, 3}},      // before the start: page 1
        {9, -4, 1, 3, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        PagedList pager;
        pager.Bind(root, "Page", 4, nullptr);
        pager.SetPage(c.page);
        EXPECT_EQ(Draw(pager, Numbers(c.entries)), c.rows) << c.entries << " entries, page " << c.page;
        EXPECT_EQ(pager.CurrentPage(), c.wantPage);
        EXPECT_EQ(pager.TotalPage(), c.wantTotal);
        EXPECT_EQ(counter->GetText(), std::to_string(c.wantPage) + " / " + std::to_string(c.wantTotal));
    }
}

TEST_F(PagerRow, ButtonsTurnOnePageAndTheRedrawKeepsThePageInRange) {
    PagedList pager;
    const std::vector<int> entries = Numbers(7);
    std::vector<int> shown;
    // The turn action draws again, and that draw is what corrects a page moved too far. The lambda
    // refers to locals, which live until the last press.
    pager.Bind(root, "Page", 3, [&] { shown = Draw(pager, entries); });
    pager.SetPage(1);
    shown = Draw(pager, entries);
    // The press moves the page from 1 to 0, and the redraw lifts it back to 1.
    Press("PrePage");
    EXPECT_EQ(pager.CurrentPage(), 1);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    Press("NextPage");
    Press("NextPage");
    EXPECT_EQ(shown, (std::vector<int>{6, -1, -1}));
    EXPECT_EQ(counter->GetText(), "3 / 3");
    // Seven entries fill three pages, so page 4 falls back to 3 in the redraw.
    Press("NextPage");
    EXPECT_EQ(pager.CurrentPage(), 3);
    Press("PrePage");
    EXPECT_EQ(shown, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(counter->GetText(), "2 / 3");
}

TEST_F(PagerRow, WithoutATurnActionThePressesOnlyMoveThePage) {
    PagedList pager;
    pager.Bind(root, "Page", 3, nullptr);
    counter->SetText("unchanged");
    Press("NextPage");
    Press("NextPage");
    // A newly bound pager stands on page 1, so two presses give 3 and three back give 0. No draw
    // runs, so neither the page is limited nor the counter written.
    EXPECT_EQ(pager.CurrentPage(), 3);
    Press("PrePage");
    Press("PrePage");
    Press("PrePage");
    EXPECT_EQ(pager.CurrentPage(), 0);
    EXPECT_EQ(counter->GetText(), "unchanged");
}

TEST_F(PagerRow, AMissingPartOfTheRowIsALayoutErrorNamingIt) {
    PagedList pager;
    // Caught by hand because the message matters: it has to name the path that was not found.
    try {
        pager.Bind(root, "Pager", 3, nullptr);
        FAIL() << "bound a row that is not there";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("Pager/PageCount"), std::string::npos) << e.what();
    }
    // Immediate destruction, so the button is already gone when Bind searches for it.
    engine::Object::DestroyImmediate(root->Find("Page/NextPage"));
    EXPECT_THROW(pager.Bind(root, "Page", 3, nullptr), GameError);
}

}  // namespace
