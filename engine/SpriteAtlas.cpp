/*
 * Turns atlas JSON into a map of shared sprites keyed by name. Load fetches the resource text and
 * hands it to Parse, which fills a new atlas and returns it only once every entry has passed, so
 * one bad entry fails the whole atlas. Get then looks names up in that map.
 */
#include "engine/SpriteAtlas.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/EngineError.h"
#include "engine/Props.h"
#include "engine/Resources.h"

namespace engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& text, const std::string& source) {
    auto atlas = std::make_shared<SpriteAtlas>();
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw EngineError(source + ": not valid JSON: " + e.what());
    }
    // The order matters: indexing a JSON value that is not an object with a key would throw the
    // library's own exception here, outside any try block.
    if (!j.is_object() || !j.contains("sprites") || !j["sprites"].is_array())
        throw EngineError(source + ": expected {\"sprites\": [...]}");
    int index = 0;
    for (const auto& s : j["sprites"]) {
        // Counted from 1, so the first entry is reported as "sprite 1".
        ++index;
        const std::string where = source + ": sprite " + std::to_string(index);
        try {
            auto sp = std::make_shared<Sprite>();
            props::Read(s, "name", sp->name);
            if (sp->name.empty()) throw EngineError("a sprite needs a \"name\"");
            std::string shape = "rect";
            props::Read(s, "shape", shape);
            if (shape == "rect") sp->shape = Sprite::Shape::Rect;
            else if (shape == "roundrect") sp->shape = Sprite::Shape::RoundRect;
            else if (shape == "circle") sp->shape = Sprite::Shape::Circle;
            else throw EngineError("unknown shape \"" + shape + "\"");
            props::Read(s, "fill", sp->fill);
            props::Read(s, "border", sp->border);
            props::Read(s, "borderWidth", sp->borderWidth);
            props::Read(s, "glyph", sp->glyph);
            props::Read(s, "glyphColor", sp->glyphColor);
            props::Read(s, "png", sp->png);
            props::Read(s, "svg", sp->svg);
            props::Read(s, "tile", sp->tile);
            props::Read(s, "cover", sp->cover);
            props::Read(s, "focus", sp->focus);
            sp->focus = std::clamp(sp->focus, 0.0f, 1.0f);
            props::Read(s, "iconScale", sp->iconScale);
            // Unlike focus, where 1.7 becomes 1, an out-of-range scale is rejected; the negated
            // test also catches NaN.
            if (!(sp->iconScale > 0.0f && sp->iconScale <= 4.0f)) throw EngineError("\"iconScale\" must be above 0 and at most 4");
            // A repeated name replaces the earlier sprite, so GetCount counts it once.
            atlas->_sprites[sp->name] = sp;
        } catch (const std::exception& e) {
            throw EngineError(where + ": " + e.what());
        }
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& path) {
    const auto text = Resources::LoadText(path);
    if (!text) throw EngineError("missing sprite atlas \"" + path + "\"");
    return Parse(*text, Resources::FilePath(path).value_or(path));
}

// The returned pointer shares ownership, so the sprite outlives the atlas if still held.
std::shared_ptr<const Sprite> SpriteAtlas::Get(const std::string& name) const {
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : it->second;
}

}  // namespace engine
