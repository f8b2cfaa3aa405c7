#include <gtest/gtest.h>

#include <memory>

#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "core/RandomSource.h"

namespace {

using Rows = HoloUtils::CsvRows;

TEST(CsvReader, SkipsHeaderEmptyAndOneCellLines) {
    const Rows rows = HoloUtils::ParseCsv("h1,h2\nA,B\n\nC\nD,E,\n");
    EXPECT_EQ(rows, (Rows{{"A", "B"}, {"D", "E", ""}}));
}

TEST(CsvReader, StripsOneCarriageReturnPerLine) {
    const Rows rows = HoloUtils::ParseCsv("h\r\nA,B\r\nC,D\r\r\n");
    EXPECT_EQ(rows, (Rows{{"A", "B"}, {"C", "D\r"}}));
}

class RandomRolls : public ::testing::Test {
protected:
    void TearDown() override { HoloUtils::SetRandomSource(nullptr); }
    std::shared_ptr<ScriptedRandomSource> Script(std::initializer_list<int> v) {
        auto s = std::make_shared<ScriptedRandomSource>(v);
        HoloUtils::SetRandomSource(s);
        return s;
    }
};

TEST_F(RandomRolls, IsInRateDrawsOnlyBetweenOneAndNinetyNine) {
    struct Case { int rate; int draw; bool expected; int draws; };
    for (const Case& c : {Case{0, 0, false, 0}, Case{-5, 0, false, 0}, Case{100, 0, true, 0}, Case{250, 0, true, 0},
                          Case{1, 1, true, 1}, Case{1, 2, false, 1}, Case{99, 99, true, 1}, Case{99, 100, false, 1}}) {
        auto s = Script({c.draw});
        EXPECT_EQ(HoloUtils::IsInRate(c.rate), c.expected) << "rate " << c.rate;
        EXPECT_EQ(s->Draws(), c.draws) << "rate " << c.rate;
    }
}

TEST_F(RandomRolls, FloatRangeTruncatesTenths) {
    auto s = Script({5, 15, 7});
    EXPECT_FLOAT_EQ(HoloUtils::Range(0.5f, 1.5f), 0.5f);
    EXPECT_FLOAT_EQ(HoloUtils::Range(0.5f, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(HoloUtils::Range(0.79f, 0.79f), 0.7f);
    Script({16});
    EXPECT_THROW(HoloUtils::Range(0.5f, 1.5f), GameError);
}

TEST(SeededRandom, SameSeedSameDrawsAndBothEndsReached) {
    SeededRandomSource a(42), b(42);
    bool lo = false, hi = false;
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
