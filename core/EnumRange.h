#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The first and last member of an enumeration read from numbers whose members run without gaps;
// each such enumeration specialises it beside its own declaration.
template <typename E>
struct EnumBounds;

// True when `value` is the number of a member of E (between its bounds, both included).
template <typename E>
constexpr bool IsEnumValue(long long value) {
    return value >= static_cast<long long>(EnumBounds<E>::first) && value <= static_cast<long long>(EnumBounds<E>::last);
}

// How many members E has.
template <typename E>
constexpr int EnumCount() {
    return static_cast<int>(EnumBounds<E>::last) - static_cast<int>(EnumBounds<E>::first) + 1;
}

// `value` as a member of E, or nothing when it names none.
template <typename E>
constexpr std::optional<E> ToEnum(long long value) {
    if (!IsEnumValue<E>(value)) return std::nullopt;
    return static_cast<E>(value);
}

// For a run of members that follows another run member by member: the member of the run starting
// at `toFirst` that stands where `value` stands in the run from `fromFirst` to `fromLast`; nothing
// when `value` lies outside that run.
template <typename To, typename From>
constexpr std::optional<To> ParallelMember(From value, From fromFirst, From fromLast, To toFirst) {
    const int v = static_cast<int>(value);
    if (v < static_cast<int>(fromFirst) || v > static_cast<int>(fromLast)) return std::nullopt;
    return static_cast<To>(static_cast<int>(toFirst) + (v - static_cast<int>(fromFirst)));
}

// The name of `value` in `names`, which holds one name per member of E from the first to the
// last; "" for a value outside the enumeration.
template <typename E, std::size_t N>
std::string EnumName(E value, const std::array<std::string_view, N>& names) {
    constexpr long long first = static_cast<long long>(EnumBounds<E>::first);
    static_assert(N == static_cast<std::size_t>(static_cast<long long>(EnumBounds<E>::last) - first + 1),
                  "one name per member");
    const auto v = static_cast<long long>(value);
    if (!IsEnumValue<E>(v)) return "";
    return std::string(names[static_cast<std::size_t>(v - first)]);
}
