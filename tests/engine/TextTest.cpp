/*
 * Checks how tagged text becomes styled runs, how runs are laid out, wrapped and fitted to a box,
 * how word icons are put in, and how UTF-8 is decoded. The free functions are called directly with
 * FallbackMetrics, whose fixed glyph widths let the expected breaks be worked out by hand. The
 * fixture tests go through a Text on a canvas, where a change of text, size, box or colour must
 * reach the next layout. The word-icon table and the sprite atlas are global, so a test that sets
 * one has to clear it for the tests after it.
 */
#include "EngineFixture.h"

#include <optional>
#include <utility>

#include "engine/Renderer.h"
#include "engine/SpriteAtlas.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

using namespace engine;

namespace {

const Color kWhite = Color::FromBytes(255, 255, 255);
// The bytes of #E2A432, the colour used in the tags below, so parsed runs compare equal to it.
const Color kGold = Color::FromBytes(0xE2, 0xA4, 0x32);
const Color kRed = Color::FromBytes(255, 0, 0);

struct RichCase {
    const char* name;
    std::string text;
    std::vector<TextRun> runs;
};

}  // namespace

// Each case is parsed with white, size 30 and not bold as the base, so a field that differs in an
// expected run comes from a tag. Rejected tags stay in the text and do not split it:
// "a</color>b</b>" comes back as one run.
TEST(EngineRichText, ParsesTagsIntoRunsAndKeepsAnythingElseLiteral) {
    const std::vector<RichCase> cases = {
        {"plain", "银两 + 360", {{"银两 + 360", kWhite, 30, false}}},
        {"colour", "获得<color=#E2A432>玄铁剑</color>一把",
         {{"获得", kWhite, 30, false}, {"玄铁剑", kGold, 30, false}, {"一把", kWhite, 30, false}}},
        {"colour with alpha", "<color=#FF000080>半</color>", {{"半", Color::FromBytes(255, 0, 0, 128), 30, false}}},
        {"named colour", "<color=red>!!!</color>出现敌人", {{"!!!", kRed, 30, false}, {"出现敌人", kWhite, 30, false}}},
        {"nested size, colour and bold", "<size=38><color=#E2A432><b>名</b>字</color></size>\n描述",
         {{"名", kGold, 38, true}, {"字", kGold, 38, false}, {"\n描述", kWhite, 30, false}}},
        {"unknown tag", "<孔槽>", {{"<孔槽>", kWhite, 30, false}}},
        {"look-alike bracket", "‹空>", {{"‹空>", kWhite, 30, false}}},
        {"bad colour", "<color=#12>x</color>", {{"<color=#12>x</color>", kWhite, 30, false}}},
        {"bad size", "<size=abc>x", {{"<size=abc>x", kWhite, 30, false}}},
        {"closing nothing", "a</color>b</b>", {{"a</color>b</b>", kWhite, 30, false}}},
        {"unclosed tag runs to the end", "<color=white>x<b>y", {{"x", kWhite, 30, false}, {"y", kWhite, 30, true}}},
        {"stray angle brackets", "1 < 2 > 0 <", {{"1 < 2 > 0 <", kWhite, 30, false}}},
        {"inner close restores outer colour", "<color=red>a<color=#E2A432>b</color>c</color>",
         {{"a", kRed, 30, false}, {"b", kGold, 30, false}, {"c", kRed, 30, false}}},
    };
    for (const RichCase& c : cases) EXPECT_EQ(ParseRichText(c.text, kWhite, 30, false), c.runs) << c.name;
}

TEST(EngineRichText, WrapBreaksBetweenWideCharactersAndAtSpaces) {
    FallbackMetrics m;  // wide characters 30 wide at size 30, others 15
    // Seven characters of 30 in a width of 100 would break as 3, 3 and 1. The last line may not
    // hold one character alone, so one moves down and the lines hold 3, 2 and 2.
    const auto cjk = LayoutText({{"一二三四五六七", kWhite, 30, false}}, 100, true, 1.0f, m);
    ASSERT_EQ(cjk.lines.size(), 3u);
    EXPECT_EQ(cjk.lines[0].runs[0].run.text, "一二三");
    EXPECT_EQ(cjk.lines[2].runs[0].run.text, "六七") << "the last line is not one character alone";
    // A line is 1.2 times its font size high, 36 at size 30.
    EXPECT_FLOAT_EQ(cjk.height, 3 * 36.0f);

    // "ab cd" takes 5 × 15 = 75 of the 80. The space at the break belongs to neither line, so the
    // second one starts with "efgh".
    const auto words = LayoutText({{"ab cd efgh", kWhite, 30, false}}, 80, true, 1.0f, m);
    ASSERT_EQ(words.lines.size(), 2u);
    EXPECT_EQ(words.lines[0].runs[0].run.text, "ab cd");
    EXPECT_EQ(words.lines[1].runs[0].run.text, "efgh");

    // The width of 500 is far more than the text needs, so the one break comes from the line end.
    // The tab is laid out as a plain space.
    const auto crlf = LayoutText({{"甲\r\n乙\t丙", kWhite, 30, false}}, 500, true, 1.0f, m);
    ASSERT_EQ(crlf.lines.size(), 2u) << "Windows line ends break once";
    EXPECT_EQ(crlf.lines[0].runs[0].run.text, "甲");
    EXPECT_EQ(crlf.lines[1].runs[0].run.text, "乙 丙");

    // Four letters of 15 fill the width of 60, so the ten letters are cut into 4, 4 and 2.
    const auto longWord = LayoutText({{"abcdefghij", kWhite, 30, false}}, 60, true, 1.0f, m);
    EXPECT_EQ(longWord.lines.size(), 3u) << "a word longer than the line is cut";

    // With wrapping off only the newline breaks. The reported width is that of the widest line, 7
    // × 30 = 210, although 100 was given.
    const auto noWrap = LayoutText({{"一二三四五六七\n八", kWhite, 30, false}}, 100, false, 1.0f, m);
    ASSERT_EQ(noWrap.lines.size(), 2u);
    EXPECT_FLOAT_EQ(noWrap.width, 210.0f);

    // Runs keep their colours across a break; a line is as tall as its largest run.
    const auto mixed = LayoutText(ParseRichText("<size=40>大</size>小小小小", kWhite, 20, false), 60, true, 1.0f, m);
    // The first line holds the large character and one small one, 40 + 20 = 60, and the other
    // three small ones fill the second line exactly.
    ASSERT_EQ(mixed.lines.size(), 2u);
    EXPECT_EQ(mixed.lines[0].maxSize, 40);
    EXPECT_FLOAT_EQ(mixed.lines[0].height, 48.0f);
    EXPECT_FLOAT_EQ(mixed.lines[1].height, 24.0f);
    EXPECT_FLOAT_EQ(mixed.lines[0].runs[1].x, 40.0f);
}

// Names in a box five characters wide: a closing mark never starts a line, and the last line of
// a paragraph never holds one character alone; a line too narrow for two keeps the plain break.
TEST(EngineRichText, WrapLeavesNoClosingMarkOrSingleCharacterAloneOnALine) {
    FallbackMetrics m;
    // In "《太极长拳》" five characters fill the 150 and would leave 》 to start the next line, so 拳 goes
    // down with it. The rule for the last line works per paragraph: the six characters after the
    // newline split into 4 and 2. At width 30 no line can hold two, so the plain break stays.
    const struct {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"《长拳》残页", 150, {"《长拳》", "残页"}},
        {"《太极长拳》", 150, {"《太极长", "拳》"}},
        {"《太极长拳》残页", 150, {"《太极长", "拳》残页"}},
        {"铜挑战令青铜", 150, {"铜挑战令", "青铜"}},
        {"铜挑战令青", 150, {"铜挑战令青"}},
        {"一二三\n四五六七八九", 150, {"一二三", "四五六七", "八九"}},
        {"甲乙丙", 30, {"甲", "乙", "丙"}},
    };
    for (const auto& c : cases) {
        const auto layout = LayoutText({{c.text, kWhite, 30, false}}, c.width, true, 1.0f, m);
        std::vector<std::string> lines;
        // Each case has one style, so a line has at most one run. An empty line is noted as ""
        // because it has no first run to read.
        for (const auto& line : layout.lines) lines.push_back(line.runs.empty() ? "" : line.runs[0].run.text);
        EXPECT_EQ(lines, c.lines) << c.text;
        // Moving a character down must not make the line that receives it too wide.
        for (const auto& line : layout.lines) EXPECT_LE(line.width, c.width) << c.text;
    }
}

TEST_F(EngineTest, TextPreferredHeightGrowsWithTextAndShrinksWithWidth) {
    Object* canvas = MakeCanvas();
    Object* o = MakeBox(canvas, "Desc", {0, 0}, {300, 50});
    auto* t = o->AddComponent<Text>();
    t->SetFontSize(30);
    t->SetText("短");
    const float one = t->PreferredHeight();
    EXPECT_FLOAT_EQ(one, 36.0f);
    // The thirty letters form one word 450 wide, which has to be cut in the 300 wide box. The wide
    // characters add another 300.
    t->SetText(std::string(30, 'a') + "一二三四五六七八九十");
    const float more = t->PreferredHeight();
    EXPECT_GT(more, one);
    // Only the box changes here, so the height has to be measured again without a new text or font
    // size.
    o->GetRectTransform().SetSizeDelta({150, 50});
    EXPECT_GT(t->PreferredHeight(), more);
    // With wrapping off, the text is one line again, as high as the single character was.
    t->SetWrap(false);
    EXPECT_FLOAT_EQ(t->PreferredHeight(), one);
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 30 * 15.0f + 10 * 30.0f);
    // The measured width follows each change (it is kept between changes).
    t->SetFontSize(20);
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 30 * 10.0f + 10 * 20.0f);
    t->SetText("一二");
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 40.0f);
    t->SetFontSize(30);
    t->SetText(std::string(30, 'a') + "一二三四五六七八九十");

    // A new colour reaches the laid-out runs (fading texts change it every frame).
    t->SetColor({1, 1, 1, 0.5f});
    EXPECT_EQ(t->Layout().lines[0].runs[0].run.color, (Color{1, 1, 1, 0.5f}));

    // A fitter sizes the text to its lines in the layout step.
    t->SetWrap(true);
    o->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // The fitter works in the layout step, so the size of the box is read only after a frame.
    app->Step(0.016f);
    EXPECT_FLOAT_EQ(o->GetRectTransform().size().y, t->PreferredHeight());
}

TEST(EngineRichText, CodePointsOfMixedText) {
    EXPECT_EQ(SplitCodePoints("a江湖€"), (std::vector<std::string>{"a", "江", "湖", "€"}));
    EXPECT_EQ(CodePointCount("门派"), 2);
    // 0xE6 announces three bytes but only two are there, so each of them counts as one.
    EXPECT_EQ(CodePointCount("\xE6\xB1"), 2) << "a cut sequence counts byte by byte";
}

namespace {

// Adds no separator between lines, so a wrapped layout compares with the shown text wherever its
// breaks fall.
std::string Joined(const TextLayout& layout) {
    std::string s;
    for (const TextLine& line : layout.lines)
        for (const PlacedRun& pr : line.runs) s += pr.run.text;
    return s;
}

struct FitCase {
    const char* name;
    std::string text;
    float width, height;
    bool wrap;
    TextFit fit;
    std::string shown;
    int size;  // of the first run
};

}  // namespace

TEST(EngineTextFit, LongNamesShrinkOrEndInAnEllipsisInsideTheirBox) {
    FallbackMetrics metrics;
    // At size 24 wide characters take 24 and the rest, the ellipsis included, 12. "柳无尘 大 侠" needs
    // 144 and shrinks to 16, where it takes 96. Shrinking ends at half size: at 12, eight
    // characters and the ellipsis fill 96 + 6 = 102, and the rest is cut. In the wrapped case two
    // lines of 28.8 fit in 60 and a third does not.
    const std::vector<FitCase> cases = {
        {"short text is left alone", "柳无尘", 102, 54, false, TextFit::Shrink, "柳无尘", 24},
        {"overflow keeps the text", "一二三四五六七八", 102, 54, false, TextFit::Overflow, "一二三四五六七八", 24},
        {"spaced name shrinks", "柳无尘 大 侠", 102, 54, false, TextFit::Shrink, "柳无尘 大 侠", 16},
        {"ellipsis keeps the size", "一二三四五六七八", 102, 54, false, TextFit::Ellipsis, "一二三…", 24},
        {"too long even at half size", "一二三四五六七八九十一二", 102, 54, false, TextFit::Shrink, "一二三四五六七八…", 12},
        {"no space before the ellipsis", "一二 三四五六", 90, 0, false, TextFit::Ellipsis, "一二…", 24},
        {"wrapped text fits its height", "一二三四五六七八九十一二", 102, 60, true, TextFit::Ellipsis, "一二三四五六七…", 24},
    };
    for (const FitCase& c : cases) {
        const TextLayout layout = FitText({{c.text, kWhite, 24, false}}, c.width, c.height, c.wrap, 1.0f, c.fit, metrics);
        EXPECT_EQ(Joined(layout), c.shown) << c.name;
        // Fatal, because the next check reads the first run of the first line.
        ASSERT_FALSE(layout.lines.empty()) << c.name;
        EXPECT_EQ(layout.lines[0].runs[0].run.size, c.size) << c.name;
        // Overflow is left out because its text may pass the box: eight characters take 192 of the
        // 102 given.
        if (c.fit != TextFit::Overflow) {
            EXPECT_LE(layout.width, c.width + 0.5f) << c.name;
            if (c.height > 0) {
                EXPECT_LE(layout.height, c.height + 0.5f) << c.name;
            }
        }
    }
}

TEST_F(EngineTest, TextFitComesFromTheLayoutAndFollowsTheBox) {
    Object* canvas = MakeCanvas();
    Object* tag = MakeBox(canvas, "Tag", {0, 0}, {102, 54});
    auto* text = tag->AddComponent<Text>();
    text->LoadProperties({{"fontSize", 24}, {"wrap", false}, {"fit", "Ellipsis"}, {"outline", "#000000"}});
    text->SetText("一二三四五六七八");
    EXPECT_EQ(Joined(text->Layout()), "一二三…");
    // The full text takes 8 × 24 = 192 and fits in 300, so the layout kept for the narrow box must
    // not be used again.
    tag->GetRectTransform().SetSizeDelta({300, 54});
    EXPECT_EQ(Joined(text->Layout()), "一二三四五六七八") << "a wider box shows the whole text again";
    EXPECT_EQ(text->GetText(), "一二三四五六七八") << "the text itself is never cut";
    nlohmann::json saved;
    text->SaveProperties(saved);
    EXPECT_EQ(saved["fit"], "Ellipsis");
    // The colour was loaded without alpha and is written back with it.
    EXPECT_EQ(saved["outline"], "#000000FF");
    EXPECT_THROW(text->LoadProperties({{"fit", "Squeeze"}}), LayoutError);
    // The face: sans unless the layout asks for the brush face, and kept through a copy.
    EXPECT_EQ(text->Face(), FontFace::Sans);
    // The default face is left out of the saved properties, so only a changed face appears there.
    EXPECT_FALSE(saved.contains("face"));
    text->LoadProperties({{"face", "brush"}});
    EXPECT_EQ(text->Face(), FontFace::Brush);
    for (const auto& run : text->Runs()) EXPECT_EQ(run.face, FontFace::Brush);
    text->SaveProperties(saved);
    EXPECT_EQ(saved["face"], "brush");
    EXPECT_THROW(text->LoadProperties({{"face", "serif"}}), LayoutError);
}

namespace {

// Sets a word-icon table for one test and clears it after.
struct WordIconsFor {
    // The table is global and replaced as a whole. The destructor empties it even when a fatal
    // assertion leaves the test early.
    explicit WordIconsFor(std::vector<WordIcon> icons) { SetWordIcons(std::move(icons)); }
    ~WordIconsFor() { SetWordIcons({}); }
};

// The runs as "text" pieces, an icon run as "[sprite]".
std::string Pieces(const std::vector<TextRun>& runs) {
    std::string out;
    // A bar goes before each run, so the result shows where runs begin: "|银两：|50" is two runs,
    // "|银两：50" would be one.
    for (const TextRun& run : runs) out += run.icon.empty() ? "|" + run.text : "|[" + run.icon + "]";
    return out;
}

}  // namespace

TEST(EngineWordIcons, AWordOfTheTableGetsItsIconJustBeforeItInTheRunsStyle) {
    // It has to be a named object: a temporary would clear the table again at the end of this
    // statement. The words include their full-width colon, so "银两不足！" and "银两 + 360" get no icon.
    const WordIconsFor icons(std::vector<WordIcon>{{"银两：", "coin_银两"}, {"元宝：", "coin_元宝"}});
    const struct {
        const char* text;
        std::string pieces;
    } cases[] = {
        {"银两：50", "|[coin_银两]|银两：|50"},
        {"需要\n银两：5/9\n元宝：1/2", "|需要\n|[coin_银两]|银两：|5/9\n|[coin_元宝]|元宝：|1/2"},
        {"<color=white>元宝：</color><color=#ffce4a>10</color>", "|[coin_元宝]|元宝：|10"},
        {"银两不足！", "|银两不足！"},
        {"银两 + 360", "|银两 + 360"},
    };
    for (const auto& c : cases) EXPECT_EQ(Pieces(WithWordIcons(ParseRichText(c.text, kWhite, 30, false))), c.pieces) << c.text;
    // The icon takes the colour, size and face of the word it stands before.
    const auto runs = WithWordIcons(ParseRichText("<size=40><color=#E2A432>元宝：</color></size>", kWhite, 30, false));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].size, 40);
    EXPECT_EQ(runs[0].color, kGold);
    // Laid out, the icon is one em wide, a run of its own, and goes to a new line with its word.
    FallbackMetrics m;
    const auto line = LayoutText(WithWordIcons({{"银两：50", kWhite, 30, false}}), 500, true, 1.0f, m);
    ASSERT_EQ(line.lines.size(), 1u);
    ASSERT_EQ(line.lines[0].runs.size(), 2u);
    EXPECT_EQ(line.lines[0].runs[0].run.icon, "coin_银两");
    EXPECT_FLOAT_EQ(line.lines[0].runs[0].width, 30.0f);
    EXPECT_FLOAT_EQ(line.lines[0].runs[1].x, 30.0f);
    // The icon would just fit on the first line, 3 × 30 + 30 = 120, but its word would not follow
    // it there. It goes down with the word, and together they fill the second line.
    const auto wrapped = LayoutText(WithWordIcons({{"一二三银两：", kWhite, 30, false}}), 120, true, 1.0f, m);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.lines[0].runs.back().run.text, "一二三");
    EXPECT_EQ(wrapped.lines[1].runs[0].run.icon, "coin_银两");
}

TEST_F(EngineTest, ATextDrawsItsWordIconsAsSpritesThatAreNoTextAndNoRing) {
    EngineSprites::SetAtlas(SpriteAtlas::Parse(R"({"sprites": [{"name": "coin", "fill": "#FFD700"}]})", "inline"));
    const WordIconsFor icons(std::vector<WordIcon>{{"银两：", "coin"}});
    Object* canvas = MakeCanvas();
    Text* t = MakeBox(canvas, "Price", {0, 0}, {600, 80})->AddComponent<Text>();
    t->LoadProperties({{"text", "银两：<color=#335DDB>50</color>"}, {"outline", "auto"}});
    NullRenderer renderer;
    RenderScene(renderer);
    // The box has no Image of its own, so the one sprite counted is the icon.
    EXPECT_EQ(renderer.GetStats().sprites, 1);
    for (const std::string& drawn : renderer.DrawnTexts()) EXPECT_EQ(drawn.find("\u3000"), std::string::npos) << "no blank drawn";
    // Given a probe, RenderScene notes the text runs in it. The two expected here are the word and
    // the number after it.
    std::vector<ProbedText> probe;
    NullRenderer probed;
    RenderScene(probed, &probe);
    ASSERT_EQ(probe.size(), 2u) << "the icon is not measured as a text";
    EXPECT_EQ(probe[0].text, "银两：");
    EXPECT_EQ(t->GetText(), "银两：<color=#335DDB>50</color>") << "the text itself is unchanged";
    // A layout that hangs the icon itself turns them off.
    t->LoadProperties({{"wordIcons", false}});
    NullRenderer bare;
    RenderScene(bare);
    EXPECT_EQ(bare.GetStats().sprites, 0);
    // The atlas is global as well and would otherwise stay set for later tests.
    EngineSprites::SetAtlas(nullptr);
}

TEST(Utf8Test, DecodesOneSequenceAndRefusesMalformedOnes) {
    // The position counts bytes, and the expected pair is the code point with its length in bytes.
    // No value means that decoding is refused.
    struct Case {
        std::string text;
        std::size_t pos;
        std::optional<std::pair<char32_t, std::size_t>> expected;
    };
    const std::vector<Case> cases = {
        {"a", 0, {{U'a', 1}}},
        {"é", 0, {{U'é', 2}}},
        {"x江", 1, {{U'江', 3}}},
        {"😀", 0, {{U'😀', 4}}},
        {"\xE6\xB1", 0, std::nullopt},          // cut short
        {"\xC0\xAF", 0, std::nullopt},          // overlong
        {"\xED\xA0\x80", 0, std::nullopt},      // surrogate
        {"\xF4\x90\x80\x80", 0, std::nullopt},  // past U+10FFFF
        {"\x80", 0, std::nullopt},              // continuation byte as a lead
        {"a", 1, std::nullopt},                 // past the end
    };
    for (const auto& c : cases) {
        const auto got = engine::DecodeUtf8(c.text, c.pos);
        // Fatal, so past this point either both results have a value or neither does, and the
        // reads below are valid.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
        if (!got) continue;
        EXPECT_EQ(got->codePoint, c.expected->first) << c.text;
        EXPECT_EQ(got->length, c.expected->second) << c.text;
    }
    EXPECT_EQ(engine::HexDigitValue('7'), 7);
    EXPECT_EQ(engine::HexDigitValue('b'), 11);
    EXPECT_EQ(engine::HexDigitValue('F'), 15);
    EXPECT_EQ(engine::HexDigitValue('g'), -1);
}
