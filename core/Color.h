#pragma once

// A colour value: red, green, blue and alpha from 0 to 1.
struct RgbaColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    friend bool operator==(const RgbaColor&, const RgbaColor&) = default;
};
