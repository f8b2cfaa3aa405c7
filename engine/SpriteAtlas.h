#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Types.h"

namespace engine {

// A named picture. With no artwork, most sprites are drawn from a shape, colours and a glyph;
// a sprite may instead name a PNG under the resource folder, or an SVG icon that is rasterised at
// the size it is drawn (sharp at every screen size) in glyphColor, over its shape.
struct Sprite {
    enum class Shape : int { Rect = 0, RoundRect = 1, Circle = 2 };
    std::string name;
    Shape shape = Shape::Rect;
    Color fill;                  // multiplied by the image colour
    Color border{0, 0, 0, 0};    // transparent: no border
    float borderWidth = 0.0f;    // design units
    std::string glyph;           // text drawn centred on the shape, may be empty
    Color glyphColor{1, 1, 1, 1};
    std::string png;             // resource path of a PNG without extension, may be empty
    std::string svg;             // resource path of an SVG icon without extension, may be empty
    std::string tile;            // resource path of a PNG repeated (not stretched) under the fill, may be empty
    bool cover = false;          // a PNG keeps its aspect: scaled to cover the rectangle, the overflow cut off
    float focus = 0.5f;          // with cover, where the cut falls: 0 keeps the top, 1 the bottom (and left, right)
    float iconScale = 1.0f;      // the icon's side as a part of the shape's shorter side
};

// The sprite atlas: a JSON data file {"sprites": [{"name": ..., "shape": "rect|roundrect|circle",
// "fill": "#RRGGBB", "border": ..., "borderWidth": n, "glyph": "男", "glyphColor": ..., "png": ...,
// "svg": ..., "iconScale": 0.8, "tile": ..., "cover": true, "focus": 0.5}]}.
class SpriteAtlas {
public:
    // Reads an atlas text; throws EngineError naming the source for a malformed one.
    static std::shared_ptr<SpriteAtlas> Parse(const std::string& text, const std::string& source);
    // Loads the atlas resource at path ("Textures/SpriteAtlas"); throws EngineError when missing.
    static std::shared_ptr<SpriteAtlas> Load(const std::string& path);

    // The sprite of that name, or null.
    std::shared_ptr<const Sprite> Get(const std::string& name) const;
    int GetCount() const { return static_cast<int>(_sprites.size()); }

private:
    std::map<std::string, std::shared_ptr<const Sprite>> _sprites;
};

}  // namespace engine
