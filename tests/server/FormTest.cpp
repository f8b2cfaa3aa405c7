/*
 * Checks the server's parsing and validation helpers directly, with no server or database running.
 * Each group pairs accepted input with near misses, since these functions decide what a request or
 * an admin command may contain.
 */
#include "server/Form.h"

#include <gtest/gtest.h>

#include "server/GameServer.h"

namespace {

using server::Form;

TEST(Form, DecodesFieldsInOrder) {
    auto f = Form::Parse("open_id=a%20b&storo_name=%E5%B0%91%E4%BE%A0+A&empty=&flag&open_id=second");
    ASSERT_TRUE(f);
    // Fields keeps repeats, so the second open_id counts and the total is five, although Get
    // answers only the first.
    ASSERT_EQ(f->Fields().size(), 5u);
    EXPECT_EQ(f->Get("open_id"), "a b");  // the first of repeated fields counts
    EXPECT_EQ(f->Get("storo_name"), "少侠 A");
    EXPECT_EQ(f->Get("empty"), "");
    EXPECT_EQ(f->Get("flag"), "");
    // An absent field differs from an empty one: "empty=" and a bare "flag" both give "", while a
    // missing name gives nullopt.
    EXPECT_EQ(f->Get("missing"), std::nullopt);
    EXPECT_TRUE(Form::Parse("")->Fields().empty());
}

TEST(Form, RejectsMalformedBodies) {
    // The cases are cut or non-hex escapes, an empty name, and bytes that are not valid UTF-8: FF
    // FE, an overlong slash (C0 AF) and an encoded surrogate (ED A0 80).
    for (const char* bad : {"a=%", "a=%4", "a=%zz", "=value", "a=%FF%FE", "a=%C0%AF", "a=%ED%A0%80"}) {
        EXPECT_FALSE(Form::Parse(bad)) << bad;
    }
}

TEST(Form, DecimalIntegers) {
    for (const char* good : {"0", "-5", "2147483647", "-2147483648"}) EXPECT_TRUE(server::IsDecimalInt(good)) << good;
    // 2147483648 is one above the largest 32-bit value, so range is checked as well as form.
    for (const char* bad : {"", "+1", " 1", "1 ", "2147483648", "1.5", "0x10", "abc"})
        EXPECT_FALSE(server::IsDecimalInt(bad)) << bad;
}

TEST(GiftCode, TheServerStoresOnlyListsTheGameGrantsWhole) {
    for (const char* good : {"4&0&200", "4&0&200$1&20013&3", "0&1&1", "5&0&1"})
        EXPECT_EQ(server::GiftCodeFault(good), "") << good;
    // A kind the game skips is not stored either: it would grant nothing.
    for (const char* bad : {"9&0&1", "-1&0&1", "6&0&1", "2&0&5$6&0&1", "", "4&0", "2&0&0", "0&9&1", "1&20001&10000"})
        EXPECT_NE(server::GiftCodeFault(bad), "") << bad;
    // Entries are counted from one, so the entry after the $ is entry 2.
    EXPECT_NE(server::GiftCodeFault("2&0&5$6&0&1").find("entry 2: reward type 6"), std::string::npos);
}

TEST(Utc8Day, ChangesAtMidnightInUtcPlus8) {
    const std::int64_t midnight = 1767196800;  // 2026-01-01 00:00:00 UTC+8
    // Eight hours added to midnight give exactly 20454 days of 86400 seconds; one second earlier
    // still falls in day 20453.
    EXPECT_EQ(server::Utc8Day(midnight) - server::Utc8Day(midnight - 1), 1);
    EXPECT_EQ(server::Utc8Day(midnight), server::Utc8Day(midnight + 86399));
    EXPECT_EQ(server::Utc8Day(-8 * 3600), 0);
    // Days before the epoch must round down: one second short of day 0 is day -1, where plain
    // integer division would give 0.
    EXPECT_EQ(server::Utc8Day(-8 * 3600 - 1), -1);
}

TEST(Fault, ParsesEachKind) {
    using Kind = server::Fault::Kind;
    EXPECT_EQ(server::Fault::Parse("status:503")->status, 503);
    EXPECT_EQ(server::Fault::Parse("empty")->kind, Kind::Empty);
    EXPECT_EQ(server::Fault::Parse("malformed")->kind, Kind::Malformed);
    EXPECT_EQ(server::Fault::Parse("stall:250")->stall, std::chrono::milliseconds(250));
    for (const char* bad : {"status:99", "status:", "stall:-1", "slow", ""}) EXPECT_FALSE(server::Fault::Parse(bad)) << bad;
}

}  // namespace
