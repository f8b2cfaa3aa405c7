/*
 * Checks the reader of gift reward lists, in which "$" separates entries and "&" separates the
 * type, id and count of each entry. A table of lists pairs each text with the fault it must give,
 * and a second test looks at the parsed entries themselves. ItemType stands in for the game's item
 * table, which the reader asks about item rewards.
 */
#include "platform/GiftRewards.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::ReadGiftRewards;

// A small item table: a pill, a gem, equipment and a page.
std::optional<int> ItemType(int itemId) {
    static const std::map<int, int> types{{10001, 1}, {40001, 3}, {30001, 0}, {60001, 5}};
    const auto it = types.find(itemId);
    // An unknown id gives nullopt, which the reader reports as not being in the item table, as for
    // 99999 below.
    return it == types.end() ? std::nullopt : std::optional<int>(it->second);
}

TEST(GiftRewards, ReadsTheListAndGrantsOnlyWhatTheGameCan) {
    // The 9999 limit applies to each item's total over the list: 4999 + 5000 = 9999 of item 10001
    // passes, with 40001 counted apart, while 5000 + 5000 = 10000 fails though each entry is
    // within the limit.
    const struct {
        const char* list;
        const char* fault;  // a piece of the fault, or "" when the list is granted
    } cases[] = {
        {"4&0&200", ""},
        {"4&0&200$1&10001&3$0&5&1$2&7&1$3&0&1$5&0&2147483647", ""},
        {"2&0&5&ignored&fields", ""},
        {"9&0&1", ""},  // a kind the game skips: the list itself is sound
        {"1&10001&9999", ""},
        {"1&10001&4999$1&40001&9999$1&10001&5000", ""},
        {"", "no rewards"},
        {"4&0&200#1", "\"#\""},
        {"4&0", "not three whole numbers"},
        {"4&0&x", "not three whole numbers"},
        {"4&0&200$", "entry 2 \"\""},
        {"$4&0&200", "entry 1"},
        {"+4&0&1", "not three whole numbers"},
        {" 4&0&1", "not three whole numbers"},
        {"4&0&2147483648", "not three whole numbers"},
        {"2&0&0", "a count below 1"},
        {"2&0&-1000", "a count below 1"},
        {"5&0&-0", "a count below 1"},
        {"9&0&0", "a count below 1"},
        {"4&0&200$1&10001&-3", "entry 2"},
        {"0&0&1", "entitlement 0 is not 1 to 5"},
        {"0&6&1", "entitlement 6"},
        {"1&10001&10000", "more than 9999"},
        {"1&10001&5000$1&10001&5000", "comes to more than 9999"},
        {"1&99999&1", "item 99999 is not in the item table"},
        {"1&30001&1", "equipment or a page"},
        {"2&0&50$1&60001&1", "entry 2 \"1&60001&1\": item 60001 is equipment or a page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const auto list = ReadGiftRewards(c.list, ItemType);
        // Sound lists need an exact comparison, since searching for an empty piece would succeed
        // in any fault text.
        if (*c.fault == '\0') {
            EXPECT_EQ(list.fault, "");
        } else {
            EXPECT_NE(list.fault.find(c.fault), std::string::npos) << list.fault;
        }
    }
}

TEST(GiftRewards, KeepsEveryEntryInOrderAndCountsTheUnknownKinds) {
    // Type 9 is unknown but keeps its place in the list, and the extra field "x" after the third
    // entry's count is ignored.
    const auto list = ReadGiftRewards("4&0&200$9&5&5$1&10001&3&x", ItemType);
    ASSERT_EQ(list.fault, "");
    ASSERT_EQ(list.rewards.size(), 3u);
    EXPECT_EQ(list.rewards[1].type, 9);
    EXPECT_EQ(list.rewards[2].id, 10001);
    EXPECT_EQ(list.rewards[2].count, 3);
    EXPECT_EQ(list.unknownKinds, 1);
    // Without an item table only the item counts are judged.
    EXPECT_EQ(ReadGiftRewards("1&99999&1").fault, "");
    // 10000 is over the limit of 9999 whether or not the item is known.
    EXPECT_NE(ReadGiftRewards("1&99999&10000").fault, "");
}

}  // namespace
