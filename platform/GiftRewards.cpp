/*
 * Parses a gift code's reward list and judges it in the same pass, stopping at the first fault.
 * ReadGiftRewards splits the text into entries, Integer converts their fields and EntryFault
 * checks each entry alone, while the total per item is kept across entries. After a fault,
 * `rewards` still holds the entries accepted before it, so callers must test `fault` before
 * granting anything.
 */
#include "platform/GiftRewards.h"

#include <charconv>
#include <cstdint>
#include <map>

namespace platform {

namespace {

// A decimal integer that fits 32 bits: an optional "-" and digits, nothing else.
std::optional<int> Integer(std::string_view text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The first test catches text without a number and values out of range, such as 2147483648;
    // the second catches trailing characters, as in "12x".
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Why `reward` cannot be granted, or "" when it can (or is of a kind the game skips).
std::string EntryFault(const GiftReward& reward, const ItemTypeOf& itemType) {
    // Applies to every kind, unknown ones included.
    if (reward.count < 1) return "a count below 1";
    if (reward.type == kGiftEntitlement && (reward.id < 1 || reward.id > kGiftEntitlements))
        return "entitlement " + std::to_string(reward.id) + " is not 1 to " + std::to_string(kGiftEntitlements);
    // The other kinds make no use of the id, so no id is a fault for them.
    if (reward.type != kGiftItem) return {};
    if (reward.count > kGiftItemCountMax)
        return "more than " + std::to_string(kGiftItemCountMax) + " of one item, the largest stack";
    if (!itemType) return {};
    const std::optional<int> type = itemType(reward.id);
    if (!type) return "item " + std::to_string(reward.id) + " is not in the item table";
    if (*type == kItemTypeEquipment || *type == kItemTypeCanye)
        return "item " + std::to_string(reward.id) + " is equipment or a page, which the bag does not stack";
    return {};
}

}  // namespace

GiftRewardList ReadGiftRewards(std::string_view content, const ItemTypeOf& itemType) {
    GiftRewardList list;
    if (content.empty()) {
        list.fault = "no rewards";
        return list;
    }
    if (content.find('#') != std::string_view::npos) {
        list.fault = "\"#\" ends the reply's content";
        return list;
    }
    // Each count is at most 9999 when it is added and the reading stops once a total passes that,
    // so a sum stays below 20000.
    std::map<int, long long> itemTotals;  // one item in several entries stacks into one entry
    std::size_t start = 0;
    for (int index = 1;; ++index) {
        const std::size_t end = content.find('$', start);
        // A "$" at the very end opens one more, empty entry, which is a fault: "1&7&2$" fails at
        // entry 2.
        const std::string_view entry = content.substr(start, end == std::string_view::npos ? end : end - start);
        std::optional<int> fields[3];
        std::size_t at = 0;
        for (auto& field : fields) {
            if (at > entry.size()) break;
            const std::size_t amp = entry.find('&', at);
            field = Integer(entry.substr(at, amp == std::string_view::npos ? amp : amp - at));
            // One past the end marks the entry as used up. For "1&7" the second field sets `at` to
            // 4, above the size 3, so the third field stays unset and the entry is refused.
            at = amp == std::string_view::npos ? entry.size() + 1 : amp + 1;
        }
        const std::string where = "entry " + std::to_string(index) + " \"" + std::string(entry) + "\": ";
        if (!fields[0] || !fields[1] || !fields[2]) {
            list.fault = where + "not three whole numbers type&id&count";
            return list;
        }
        const GiftReward reward{*fields[0], *fields[1], *fields[2]};
        if (std::string fault = EntryFault(reward, itemType); !fault.empty()) {
            list.fault = where + fault;
            return list;
        }
        // Catches what EntryFault cannot see: 6000 and then 4000 of one item each fit a stack, but
        // the second entry brings the total to 10000.
        if (reward.type == kGiftItem && (itemTotals[reward.id] += reward.count) > kGiftItemCountMax) {
            list.fault = where + "item " + std::to_string(reward.id) + " comes to more than " +
                         std::to_string(kGiftItemCountMax) + " in all, the largest stack";
            return list;
        }
        // Counted, yet still added to `rewards`, so code that grants the list has to skip these
        // kinds itself.
        if (reward.type < 0 || reward.type >= kGiftKinds) ++list.unknownKinds;
        list.rewards.push_back(reward);
        if (end == std::string_view::npos) return list;
        start = end + 1;
    }
}

}  // namespace platform
