#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// One well-formed UTF-8 sequence: its code point and its length in bytes (1 to 4).
struct Utf8Sequence {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

// The sequence that starts at byte `pos` of `text`; nullopt when it is cut short, has a bad lead or
// continuation byte, is overlong, or encodes a surrogate or a value above U+10FFFF.
std::optional<Utf8Sequence> DecodeUtf8(std::string_view text, std::size_t pos);
// Whether the whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// The value of one hexadecimal digit (either case), or -1.
int HexDigitValue(char c);

}  // namespace engine
