/*
 * Copies layout properties from a JSON object into typed variables. The Read overloads defined
 * here leave out untouched when the key is absent, or when p is no object, so the value already in
 * out acts as the default. A key that is present with the wrong type throws LayoutError naming the
 * key, and out then keeps its old value.
 */
#pragma once
// Engine-private readers and writers of layout properties.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/EngineError.h"
#include "engine/Text.h"
#include "engine/Types.h"

namespace engine::props {

inline bool Has(const nlohmann::json& p, const char* key) { return p.is_object() && p.contains(key); }

inline void Read(const nlohmann::json& p, const char* key, float& out) {
    if (!Has(p, key)) return;
    if (!p[key].is_number()) throw LayoutError(std::string("\"") + key + "\" must be a number");
    out = p[key].get<float>();
}
inline void Read(const nlohmann::json& p, const char* key, int& out) {
    if (!Has(p, key)) return;
    // A number written with a fraction part is refused even when it is whole: 3 passes, 3.0 does
    // not.
    if (!p[key].is_number_integer()) throw LayoutError(std::string("\"") + key + "\" must be a whole number");
    out = p[key].get<int>();
}
inline void Read(const nlohmann::json& p, const char* key, bool& out) {
    if (!Has(p, key)) return;
    if (!p[key].is_boolean()) throw LayoutError(std::string("\"") + key + "\" must be true or false");
    out = p[key].get<bool>();
}
inline void Read(const nlohmann::json& p, const char* key, std::string& out) {
    if (!Has(p, key)) return;
    if (!p[key].is_string()) throw LayoutError(std::string("\"") + key + "\" must be a text");
    out = p[key].get<std::string>();
}
inline void Read(const nlohmann::json& p, const char* key, Color& out) {
    if (!Has(p, key)) return;
    // A value that is no string and a string ParseColor cannot read both end as nullopt, so one
    // error covers both.
    const auto c = p[key].is_string() ? ParseColor(p[key].get<std::string>()) : std::nullopt;
    if (!c) throw LayoutError(std::string("\"") + key + "\" must be a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
    out = *c;
}
inline void Read(const nlohmann::json& p, const char* key, Vector2& out) {
    if (!Has(p, key)) return;
    const auto& v = p[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw LayoutError(std::string("\"") + key + "\" must be [x, y]");
    out = {v[0].get<float>(), v[1].get<float>()};
}

// The member name of a text alignment.
const char* TextAnchorName(TextAnchor a);
void Read(const nlohmann::json& p, const char* key, TextAnchor& out);

template <typename E>
void ReadEnum(const nlohmann::json& p, const char* key, E& out, int max) {
    // Starting from the current value keeps out unchanged when the key is absent. The range check
    // runs in that case too, so the default must itself lie in 0 to max, both ends included.
    int v = static_cast<int>(out);
    Read(p, key, v);
    if (v < 0 || v > max) throw LayoutError(std::string("\"") + key + "\" is out of range");
    out = static_cast<E>(v);
}

}  // namespace engine::props
