#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A 2D point or size in design units (or pixels where a function says so).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
    constexpr Vector2() = default;
    constexpr Vector2(float _x, float _y) : x(_x), y(_y) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
};

// A 3D position; the UI uses x and y, z is carried along.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    constexpr Vector3() = default;
    constexpr Vector3(float _x, float _y, float _z = 0.0f) : x(_x), y(_y), z(_z) {}
    constexpr bool operator==(const Vector3&) const = default;
};

// An axis-aligned rectangle: (x, y) is the lower-left corner, y grows upwards.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // True when the point lies inside or on the edge.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // The overlap of two rectangles (zero size when they do not meet).
    Rect Intersect(const Rect& o) const;
    constexpr bool operator==(const Rect&) const = default;
};

// An RGBA colour with channels 0 … 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    constexpr bool operator==(const Color&) const = default;
    // From 8-bit channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Channel as 0 … 255, rounded.
    static std::uint8_t Byte(float c);
};

// Parses "#RRGGBB", "#RRGGBBAA" or a colour name (red, white, black, ...); nullopt otherwise.
std::optional<Color> ParseColor(const std::string& text);
// "#RRGGBBAA" of a colour.
std::string ColorToHex(const Color& c);

}  // namespace engine
