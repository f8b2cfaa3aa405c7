/*
 * Pins the results of the HoloUtils helpers with literal inputs: CSV parsing, random rolls, dates
 * at UTC+8, number and time texts, level tables, geometry and UTF-8 handling. Rolls become
 * repeatable by installing a scripted source whose draws are listed in advance, and the fixture
 * drops it again through ProcessState::ResetAll. The screen-height and table-loader tests also
 * change process-wide settings, and undo that by hand at their end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ProcessState.h"
#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "core/RandomSource.h"
#include "engine/Screen.h"

namespace {

using Rows = HoloUtils::CsvRows;

TEST(CsvReader, SkipsHeaderEmptyAndOneCellLines) {
    // The blank line and the one-cell line C are dropped, while the trailing comma after E opens a
    // third, empty cell.
    const Rows rows = HoloUtils::ParseCsv("h1,h2\nA,B\n\nC\nD,E,\n");
    EXPECT_EQ(rows, (Rows{{"A", "B"}, {"D", "E", ""}}));
}

TEST(CsvReader, StripsOneCarriageReturnPerLine) {
    const Rows rows = HoloUtils::ParseCsv("h\r\nA,B\r\nC,D\r\r\n");
    EXPECT_EQ(rows, (Rows{{"A", "B"}, {"C", "D\r"}}));
}

// The script is shared between HoloUtils and the test, so the test can still ask how many draws
// were used after the call.
class RandomRolls : public ::testing::Test {
protected:
    void TearDown() override { ProcessState::ResetAll(); }
    std::shared_ptr<ScriptedRandomSource> Script(std::initializer_list<int> v) {
        auto s = std::make_shared<ScriptedRandomSource>(v);
        HoloUtils::SetRandomSource(s);
        return s;
    }
};

TEST_F(RandomRolls, IsInRateDrawsOnlyBetweenOneAndNinetyNine) {
    struct Case { int rate; int draw; bool expected; int draws; };
    // Rates up to 0 and from 100 on are settled without touching the source. In between, one draw
    // is compared with the rate and equality is a hit: rate 1 hits on 1 and misses on 2.
    for (const Case& c : {Case{0, 0, false, 0}, Case{-5, 0, false, 0}, Case{100, 0, true, 0}, Case{250, 0, true, 0},
                          Case{1, 1, true, 1}, Case{1, 2, false, 1}, Case{99, 99, true, 1}, Case{99, 100, false, 1}}) {
        auto s = Script({c.draw});
        EXPECT_EQ(HoloUtils::IsInRate(c.rate), c.expected) << "rate " << c.rate;
        EXPECT_EQ(s->Draws(), c.draws) << "rate " << c.rate;
    }
}

TEST_F(RandomRolls, FloatRangeTruncatesTenths) {
    // Bounds are turned into whole tenths and the draw is divided back: 0.5 to 1.5 becomes 5 to
    // 15, so a draw of 5 gives 0.5. The bound 0.79 is cut to 7 tenths, so the result 0.7 lies
    // below the requested minimum.
    auto s = Script({5, 15, 7});
    EXPECT_FLOAT_EQ(HoloUtils::Range(0.5f, 1.5f), 0.5f);
    EXPECT_FLOAT_EQ(HoloUtils::Range(0.5f, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(HoloUtils::Range(0.79f, 0.79f), 0.7f);
    // 16 is past the upper bound of 15 tenths, so this scripted draw ends in an error instead of a
    // value out of range.
    Script({16});
    EXPECT_THROW(HoloUtils::Range(0.5f, 1.5f), GameError);
}

TEST(SeededRandom, SameSeedSameDrawsAndBothEndsReached) {
    SeededRandomSource a(42), b(42);
    bool lo = false, hi = false;
    // 2000 draws over three values leave ample room for both inclusive ends to turn up, and the
    // fixed seed makes each run repeat the same outcome.
    for (int i = 0; i < 2000; ++i) {
        const int v = a.NextInt(3, 5);
        EXPECT_EQ(v, b.NextInt(3, 5));
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 5);
        lo |= v == 3;
        hi |= v == 5;
    }
    EXPECT_TRUE(lo && hi);
    EXPECT_EQ(a.NextInt(7, 7), 7);
}

}  // namespace

namespace {

TEST(Utc8Dates, DateIntegerTurnsAtSixteenUtc) {
    struct Case { std::int64_t time; int date; };
    // Midnight at UTC+8 is 16:00 UTC, second 57600 of the day, so 57599 still belongs to 1
    // January. Time -28801 is one second before local midnight of 1970-01-01 and has to round down
    // into 1969, not towards zero.
    for (const Case& c : {Case{0, 19700101}, Case{57599, 19700101}, Case{57600, 19700102},
                          Case{1767196799, 20251231}, Case{1767196800, 20260101},  // 2025-12-31 16:00 UTC
                          Case{4102444800, 21000101}, Case{-28801, 19691231}}) {
        EXPECT_EQ(HoloUtils::TimeToDateInt(c.time), c.date) << c.time;
    }
}

TEST(Utc8Dates, TextsAreUtc8) {
    EXPECT_EQ(HoloUtils::Date(0), "1970/01/01 08:00:00");
    EXPECT_EQ(HoloUtils::Date(1767196800), "2026/01/01 00:00:00");
    EXPECT_EQ(HoloUtils::YmdString(1767196799), "2025/12/31");
    // Past 2038: 64-bit seconds do not wrap.
    EXPECT_EQ(HoloUtils::YmdString(4102444800LL + 86400 * 365LL), "2101/01/01");
}

TEST(TimeTexts, FormatAndCountdown) {
    // Fractions of a second are cut and units that are zero are left out, which is why 0 gives an
    // empty text and 3600 only the hour. 90061 is 86400 + 3600 + 60 + 1, one of each unit.
    EXPECT_EQ(HoloUtils::TimeFormat(0.0f), "");
    EXPECT_EQ(HoloUtils::TimeFormat(59.9f), "59秒");
    EXPECT_EQ(HoloUtils::TimeFormat(3600.0f), "1小时");
    EXPECT_EQ(HoloUtils::TimeFormat(90061.0f), "1天1小时1分钟1秒");
    EXPECT_EQ(HoloUtils::TimeCountdown(65.0f), "01 : 05");
    EXPECT_EQ(HoloUtils::TimeCountdown(599.0f), "09 : 59");
    EXPECT_EQ(HoloUtils::TimeCountdown(600.0f), "10 : 00");
    EXPECT_EQ(HoloUtils::TimeCountdown(0.0f), "00 : 00");
}

TEST(NumberTexts, FormatValuePadAndColouredCounts) {
    EXPECT_EQ(HoloUtils::FormatValue(9999), "9999");
    EXPECT_EQ(HoloUtils::FormatValue(15000), "1.5w");
    // 15999 is 1.5999 times ten thousand; the text is cut to one decimal, not rounded up to 1.6.
    EXPECT_EQ(HoloUtils::FormatValue(15999), "1.5w");
    EXPECT_EQ(HoloUtils::FormatValue(100000), "10w");
    EXPECT_EQ(HoloUtils::NumFormatPad(7), "007");
    EXPECT_EQ(HoloUtils::NumFormatPad(1234), "1234");
    EXPECT_EQ(HoloUtils::CountShow(3, 5), "<color=#FF3D3E>3</color> / 5");
    // Having exactly the needed count already takes the second colour, whereas AttrValueText
    // leaves equal values uncoloured.
    EXPECT_EQ(HoloUtils::CountShow(5, 5), "<color=#85FF79>5</color> / 5");
    EXPECT_EQ(HoloUtils::AttrValueText(12, 10), "<color=#85FF79>12</color>");
    EXPECT_EQ(HoloUtils::AttrValueText(10, 10), "10");
}

TEST(StringHelpers, ListsWidthsAndTruncation) {
    std::vector<int> list{9};
    // The output list is replaced, not extended: the 9 is gone even though the text holds no
    // numbers.
    HoloUtils::StringArrayToList("", list);
    EXPECT_TRUE(list.empty());
    HoloUtils::StringArrayToList("3#-1#20", list);
    EXPECT_EQ(list, (std::vector<int>{3, -1, 20}));
    EXPECT_THROW(HoloUtils::StringArrayToList("3##4", list), GameError);
    // Characters in the wide range count as two, so two letters and two Chinese characters make 2
    // + 4 = 6.
    EXPECT_EQ(HoloUtils::StringLength("ab武学"), 6);
    EXPECT_EQ(HoloUtils::StringLength("，"), 1);  // U+FF0C lies outside the wide range
    EXPECT_EQ(HoloUtils::StringLength(""), 0);
    // The limit is a width, and the character that crosses it is kept: after the first character
    // the width is 2, still below 3, so the second is taken and the result is 4 wide.
    EXPECT_EQ(HoloUtils::Truncation("武学abc", 3), "武学");
    EXPECT_EQ(HoloUtils::Truncation("ab", 5), "ab");
    EXPECT_EQ(HoloUtils::Truncation("ab", 0), "");
}

TEST(LevelRanges, TablesAndOutOfRange) {
    EXPECT_EQ(HoloUtils::GetXiuwei(Level::Level9), (std::pair<int, int>{10000, 500000}));
    EXPECT_EQ(HoloUtils::GetRange(Level::Level1), (std::pair<int, int>{20, 100}));
    EXPECT_EQ(HoloUtils::GetRecover(Level::Level5), (std::pair<int, int>{150, 750}));
    // The casts produce values that name no level; on either side of the table they give a zero
    // pair.
    EXPECT_EQ(HoloUtils::GetConsume(static_cast<Level>(9)), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(HoloUtils::GetXiuwei(static_cast<Level>(-1)), (std::pair<int, int>{0, 0}));
}

TEST(Geometry, BezierRotationAndDistance) {
    // Quadratic curve with the middle point as control: at 0.5 the weights are 0.25, 0.5 and 0.25,
    // so x = 0.5 + 0.5 and y = 0.5 * 2.
    const auto mid = HoloUtils::Bezier(0.5f, {0, 0}, {1, 2}, {2, 0});
    EXPECT_FLOAT_EQ(mid.x, 1.0f);
    EXPECT_FLOAT_EQ(mid.y, 1.0f);
    // A parameter above 1 is clamped, giving the end point.
    EXPECT_EQ(HoloUtils::Bezier(7.0f, {0, 0}, {1, 2}, {2, 0}), (engine::Vector3{2, 0, 0}));
    EXPECT_FLOAT_EQ(HoloUtils::VectorRotationAngle({0, 0}, {-1, 0}).z, 180.0f);
    // Two equal points have no direction; the result is fixed at 180 degrees.
    EXPECT_FLOAT_EQ(HoloUtils::VectorRotationAngle({0, 0}, {0, 0}).z, 180.0f);
    EXPECT_FLOAT_EQ(HoloUtils::VectorRotationAngle({0, 0}, {0, 1}).z, 90.0f);
    // Downward is 270 and not -90.
    EXPECT_FLOAT_EQ(HoloUtils::VectorRotationAngle({0, 0}, {0, -1}).z, 270.0f);
    // The distance is exactly 5, and the radius counts as inside.
    EXPECT_TRUE(HoloUtils::InRange({0, 0}, {3, 4}, 5.0f));
    EXPECT_FALSE(HoloUtils::InRange({0, 0}, {3, 4}, 4.9f));
}

TEST_F(RandomRolls, FractionRateMultipleNumbersAndPoints) {
    // The fraction becomes a whole percentage, 30 here, so a draw of 30 hits and 31 misses.
    auto s = Script({30, 31});
    EXPECT_TRUE(HoloUtils::IsInRate(0.3f));
    EXPECT_FALSE(HoloUtils::IsInRate(0.3f));
    EXPECT_FALSE(HoloUtils::IsInRate(0.009f));  // floors to 0: no draw
    EXPECT_EQ(s->Draws(), 2);
    // The second 2 repeats a number already taken and is drawn again, so three distinct numbers
    // use four draws. Five distinct ones cannot come from four, hence the error.
    Script({2, 2, 0, 3});
    EXPECT_EQ(HoloUtils::GetMultipleNumber(3, 4), (std::vector<int>{2, 0, 3}));
    EXPECT_THROW(HoloUtils::GetMultipleNumber(5, 4), GameError);
    Script({5, 30});
    // Draws of 5 and 30 tenths give 0.5 and 3.0; the centre's z of 9 is not carried over.
    const auto p = HoloUtils::RandomPoint({1.0f, 2.0f, 9.0f}, 1.0f);  // x in tenths 0..20, y 10..30
    EXPECT_EQ(p, (engine::Vector3{0.5f, 3.0f, 0.0f}));
}


}  // namespace

namespace {

TEST(ScreenHeight, DesignUnitsOfA1080WideScreen) {
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    engine::Screen::SetSize(720, 1280);
    // The height is scaled by 1080 / width: 1280 * 1080 / 720 = 1920.
    EXPECT_EQ(HoloUtils::ScreenHeight(), 1920);
    engine::Screen::SetSize(1000, 1777);
    EXPECT_EQ(HoloUtils::ScreenHeight(), 1919);  // 1919.16 truncated
    engine::Screen::SetSize(w, h);
}

TEST(TableLoader, ReadsThroughTheLoaderAndReportsAMissingTable) {
    // The table name reaches the loader with its folder in front and without an extension; an
    // empty optional stands for a missing table.
    HoloUtils::SetTextLoader([](const std::string& path) -> std::optional<std::string> {
        if (path == "Datas/Csv/Mini") return std::string("id,name\n1,甲\n");
        return std::nullopt;
    });
    EXPECT_EQ(HoloUtils::LoadCsv("Mini"), (Rows{{"1", "甲"}}));
    EXPECT_THROW(HoloUtils::LoadCsv("Absent"), GameError);
    HoloUtils::SetTextLoader(nullptr);
}

}  // namespace

TEST(StringHelpers, TrimWhiteSpaceTakesEveryUnicodeBlankAtBothEndsOnly) {
    // Some literals are split after their byte escapes because a and b are hex digits and would
    // otherwise be read as part of the escape.
    const std::pair<std::string, std::string> cases[] = {
        {"  ab12  ", "ab12"},
        {"\xE3\x80\x80" "ab12" "\xE3\x80\x80", "ab12"},  // ideographic spaces of a Chinese input method
        {"\xC2\xA0\t" "ab 12\r\n", "ab 12"},
        {" \xE3\x80\x80 \xE2\x80\x83", ""},
        {"  青云 门\t", "青云 门"},  // inner blanks stay
        {"\xE3\x80\x80青云\xE3\x80\x80", "青云"},
        {"\xE2\x80\xA8江湖\xC2\x85", "江湖"},
        {"调试码", "调试码"},
        {"", ""},
    };
    for (const auto& [typed, trimmed] : cases) EXPECT_EQ(HoloUtils::TrimWhiteSpace(typed), trimmed) << typed;
}

TEST(StringHelpers, Utf8CheckRefusesMalformedSequences) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true},
        {"abc", true},
        {"江湖 é 😀", true},
        {"\xE6\xB1", false},              // cut short
        {"\xE6\x28\x9F", false},          // continuation byte missing
        {"\x80", false},                  // lone continuation byte
        {"\xC0\xAF", false},              // overlong slash
        {"\xE0\x80\xAF", false},          // overlong, three bytes
        {"\xED\xA0\x80", false},          // surrogate
        {"\xF4\x90\x80\x80", false},      // past U+10FFFF
        {"\xFF", false},
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(HoloUtils::IsUtf8(text), ok) << text;
    // Code points are counted, not bytes: the text mixes sequences of one, two, three and four
    // bytes.
    EXPECT_EQ(HoloUtils::CodePointCount("江湖 é 😀"), 6u);
}
