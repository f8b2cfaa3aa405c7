/*
 * Decodes UTF-8 strictly, one sequence at a time, and reads single hexadecimal digits. IsValidUtf8
 * steps through a text by the lengths DecodeUtf8 returns, so both agree on what is well formed.
 */
#include "engine/Utf8.h"

#include <cstdint>

namespace engine {

std::optional<Utf8Sequence> DecodeUtf8(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return Utf8Sequence{lead, 1};
    std::size_t extra = 0;
    std::uint32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07u;
    } else {
        return std::nullopt;
    }
    // The lead and all its continuation bytes must still fit; pos is below the size here, so the
    // subtraction cannot wrap.
    if (text.size() - pos <= extra) return std::nullopt;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[pos + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // The smallest code point each count of continuation bytes may encode: C0 80 decodes to 0,
    // below 0x80, and is refused as overlong.
    static constexpr std::uint32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kShortest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return Utf8Sequence{static_cast<char32_t>(cp), extra + 1};
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // ASCII bytes take this short path without a decode.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const auto sequence = DecodeUtf8(text, i);
        if (!sequence) return false;
        i += sequence->length;
    }
    return true;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace engine
