/*
 * Does the arithmetic for rectangles and colours: the overlap of two rectangles, rounding a
 * channel to a byte, and turning a colour into text and back. ColorToHex goes through Color::Byte
 * and writes the eight-digit form that ParseColor reads, so a colour made from 8-bit channels
 * comes back unchanged. Nothing here keeps state, as the table of names is constant.
 */
#include "engine/Types.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/Utf8.h"

namespace engine {

Rect Rect::Intersect(const Rect& o) const {
    // Rectangles that just touch do not meet: x ranges 0..10 and 10..20 give x0 = x1 = 10 and a
    // zero size.
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

std::uint8_t Color::Byte(float c) {
    // std::clamp lets a NaN through, and converting one to int is undefined, hence the test below.
    // As an example, 0.5 gives 127.5, which rounds to 128.
    const float v = std::clamp(c, 0.0f, 1.0f) * 255.0f;
    if (!(v >= 0.0f)) return 0;  // NaN
    // Rounds half away from zero as std::lround does; in 0..255 the fraction is exact.
    int whole = static_cast<int>(v);
    if (v - static_cast<float>(whole) >= 0.5f) ++whole;
    return static_cast<std::uint8_t>(whole);
}

namespace {

struct NamedColor {
    const char* name;
    Color color;
};

// The colour names that rich text accepts.
constexpr NamedColor kNamed[] = {
    {"black", Color::FromBytes(0, 0, 0)},        {"white", Color::FromBytes(255, 255, 255)},
    {"red", Color::FromBytes(255, 0, 0)},        {"green", Color::FromBytes(0, 128, 0)},
    {"blue", Color::FromBytes(0, 0, 255)},       {"yellow", Color::FromBytes(255, 255, 0)},
    {"cyan", Color::FromBytes(0, 255, 255)},     {"aqua", Color::FromBytes(0, 255, 255)},
    {"magenta", Color::FromBytes(255, 0, 255)},  {"fuchsia", Color::FromBytes(255, 0, 255)},
    {"grey", Color::FromBytes(128, 128, 128)},   {"gray", Color::FromBytes(128, 128, 128)},
    {"orange", Color::FromBytes(255, 165, 0)},   {"purple", Color::FromBytes(128, 0, 128)},
    {"brown", Color::FromBytes(165, 42, 42)},    {"lime", Color::FromBytes(0, 255, 0)},
    {"maroon", Color::FromBytes(128, 0, 0)},     {"navy", Color::FromBytes(0, 0, 128)},
    {"olive", Color::FromBytes(128, 128, 0)},    {"silver", Color::FromBytes(192, 192, 192)},
    {"teal", Color::FromBytes(0, 128, 128)},     {"darkblue", Color::FromBytes(0, 0, 160)},
    {"lightblue", Color::FromBytes(173, 216, 230)},
};

}  // namespace

std::optional<Color> ParseColor(const std::string& text) {
    if (!text.empty() && text[0] == '#') {
        const std::size_t n = text.size() - 1;
        if (n != 6 && n != 8) return std::nullopt;
        // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" fills 255, 128, 0
        // and leaves the last entry alone.
        int bytes[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < n / 2; ++i) {
            const int hi = HexDigitValue(text[1 + 2 * i]), lo = HexDigitValue(text[2 + 2 * i]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[i] = hi * 16 + lo;
        }
        return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    std::string lower;
    // The cast matters for bytes from 0x80 up, which may be negative as char; std::tolower is
    // undefined for those.
    for (char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const NamedColor& n : kNamed)
        if (lower == n.name) return n.color;
    return std::nullopt;
}

std::string ColorToHex(const Color& c) {
    // Exactly "#", eight digits and the closing zero.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b),
                  Color::Byte(c.a));
    return buf;
}

}  // namespace engine
