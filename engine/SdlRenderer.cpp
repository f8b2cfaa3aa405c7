#include "engine/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/App.h"
#include "engine/EngineError.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Screen.h"

namespace engine {

namespace {

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

// Measures with the font at the design size, so layouts do not depend on the window size.
class TtfMetrics : public FontMetrics {
public:
    explicit TtfMetrics(std::function<TTF_Font*(int, bool, FontFace)> font) : _font(std::move(font)) {}
    float Width(const std::string& utf8, int size, bool bold, FontFace face) override {
        std::string key = utf8;
        key += '\x1f';
        key += std::to_string(size);
        key += bold ? 'b' : 'r';
        key += static_cast<char>('0' + static_cast<int>(face));
        if (auto it = _widths.find(key); it != _widths.end()) return it->second;
        int w = 0, h = 0;
        TTF_Font* f = _font(std::max(1, size), bold, face);
        if (!f || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) w = 0;
        if (_widths.size() > 20000) _widths.clear();
        _widths[key] = static_cast<float>(w);
        return static_cast<float>(w);
    }
    float LineHeight(int size, FontFace face) override {
        TTF_Font* f = _font(std::max(1, size), false, face);
        return f ? static_cast<float>(TTF_FontLineSkip(f)) : size * 1.2f;
    }

private:
    std::function<TTF_Font*(int, bool, FontFace)> _font;
    std::unordered_map<std::string, float> _widths;
};

// Blends a solid colour (alpha 1 … 254) over the pixels of an ARGB8888 surface inside area, one
// byte at a time in 16-bit steps so that the loop vectorises: SDL's own blended fill goes pixel by
// pixel and is several times slower on the full-screen layers the screens put under their windows.
void BlendFill(SDL_Surface* s, const SDL_Rect& area, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    const Uint16 a1 = static_cast<Uint16>(a + (a >> 7));  // 0 … 256
    const Uint16 keep = static_cast<Uint16>(256 - a1);
    // ARGB8888 lies in memory as B, G, R, A on little-endian machines.
    const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    const Uint16 add[4] = {static_cast<Uint16>((little ? b : 255) * a1), static_cast<Uint16>((little ? g : r) * a1),
                           static_cast<Uint16>((little ? r : g) * a1), static_cast<Uint16>((little ? 255 : b) * a1)};
    const int bytes = area.w * 4;
    for (int y = area.y; y < area.y + area.h; ++y) {
        Uint8* __restrict row = static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + area.x * 4;
        for (int i = 0; i < bytes; i += 4) {
            row[i] = static_cast<Uint8>((add[0] + row[i] * keep) >> 8);
            row[i + 1] = static_cast<Uint8>((add[1] + row[i + 1] * keep) >> 8);
            row[i + 2] = static_cast<Uint8>((add[2] + row[i + 2] * keep) >> 8);
            row[i + 3] = static_cast<Uint8>((add[3] + row[i + 3] * keep) >> 8);
        }
    }
}

// Writes an opaque colour over the pixels of an ARGB8888 surface inside area with ordinary
// (cached) stores: SDL's fill streams past the cache, and the next layer reads those pixels back.
void OpaqueFill(SDL_Surface* s, const SDL_Rect& area, Uint8 r, Uint8 g, Uint8 b) {
    const Uint32 pixel = 0xFF000000u | (Uint32{r} << 16) | (Uint32{g} << 8) | Uint32{b};
    Uint32* pixels = static_cast<Uint32*>(s->pixels);
    const int stride = s->pitch / 4;  // a 32-bit surface's rows are whole pixels
    for (int y = area.y; y < area.y + area.h; ++y)
        std::fill_n(pixels + static_cast<std::ptrdiff_t>(y) * stride + area.x, area.w, pixel);
}

// The part of a picture to draw over w×h: all of it, or with cover (keeping its aspect) the part
// of it that covers w×h, cut at focus (0 … 1) along the axis that overflows.
SDL_Rect PicturePart(const SDL_Surface* from, int w, int h, bool cover, float focus) {
    SDL_Rect part{0, 0, from->w, from->h};
    if (cover) {
        const double scale = std::max(static_cast<double>(w) / from->w, static_cast<double>(h) / from->h);
        part.w = std::clamp(static_cast<int>(std::lround(w / scale)), 1, from->w);
        part.h = std::clamp(static_cast<int>(std::lround(h / scale)), 1, from->h);
        part.x = static_cast<int>(std::lround((from->w - part.w) * focus));
        part.y = static_cast<int>(std::lround((from->h - part.h) * focus));
    }
    return part;
}

// The SVG icon at path rasterised into a side×side RGBA surface, every pixel in colour with the
// icon's coverage as alpha; null when the file is missing or not an SVG.
SDL_Surface* RasteriseIcon(const std::string& path, int side, const Color& colour) {
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    if (!in) return nullptr;
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(in, side, side);
    SDL_RWclose(in);
    if (!raw) return nullptr;
    SDL_Surface* icon = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!icon) return nullptr;
    SDL_LockSurface(icon);
    const Uint8 r = Color::Byte(colour.r), g = Color::Byte(colour.g), b = Color::Byte(colour.b);
    const float a = std::clamp(colour.a, 0.0f, 1.0f);
    for (int y = 0; y < icon->h; ++y) {
        Uint8* p = static_cast<Uint8*>(icon->pixels) + static_cast<std::ptrdiff_t>(y) * icon->pitch;
        for (int x = 0; x < icon->w; ++x, p += 4) {
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = Color::Byte(p[3] / 255.0f * a);
        }
    }
    SDL_UnlockSurface(icon);
    return icon;
}

// The cache key of a run of text rendered at px pixels in a weight, face and colour.
std::string TextKey(const std::string& utf8, int px, bool bold, FontFace face, const SDL_Color& colour) {
    std::string key = utf8;
    key += '\x1f';
    key += std::to_string(px);
    key += bold ? 'b' : 'r';
    key += static_cast<char>('0' + static_cast<int>(face));
    key.append(reinterpret_cast<const char*>(&colour), 3);
    return key;
}

// The ring of a run: the glyphs (coverage as alpha) laid at each pixel offset and joined into one
// picture in colour, whose alpha is what those copies give blended one over another, so that one
// blended copy of it stands for all of them. Its top-left corner lies at the offsets' smallest x
// and y (at most 0); null when SDL cannot make it.
SDL_Surface* RingOf(SDL_Surface* glyphs, const SDL_Color& colour, std::initializer_list<std::array<int, 2>> offsets) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const auto& o : offsets) {
        minX = std::min(minX, o[0]);
        maxX = std::max(maxX, o[0]);
        minY = std::min(minY, o[1]);
        maxY = std::max(maxY, o[1]);
    }
    SDL_Surface* from = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!from) return nullptr;
    const int w = from->w + maxX - minX, h = from->h + maxY - minY;
    // What share of the ground each pixel keeps under the copies.
    std::vector<float> keep(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 1.0f);
    SDL_LockSurface(from);
    for (const auto& o : offsets)
        for (int y = 0; y < from->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) +
                                                              static_cast<std::ptrdiff_t>(y) * from->pitch);
            float* out = keep.data() + static_cast<std::ptrdiff_t>(y + o[1] - minY) * w + (o[0] - minX);
            for (int x = 0; x < from->w; ++x)
                if (const Uint32 a = row[x] >> 24) out[x] *= 1.0f - static_cast<float>(a) / 255.0f;
        }
    SDL_UnlockSurface(from);
    SDL_FreeSurface(from);
    SDL_Surface* ring = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!ring) return nullptr;
    const Uint32 rgb = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | Uint32{colour.b};
    SDL_LockSurface(ring);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(ring->pixels) + static_cast<std::ptrdiff_t>(y) * ring->pitch);
        const float* k = keep.data() + static_cast<std::ptrdiff_t>(y) * w;
        for (int x = 0; x < w; ++x) row[x] = (Uint32{Color::Byte(1.0f - k[x])} << 24) | rgb;
    }
    SDL_UnlockSurface(ring);
    return ring;
}

// True when every pixel of the surface is opaque (or it has no alpha at all).
bool Opaque(SDL_Surface* s) {
    const Uint32 mask = s->format->Amask;
    if (mask == 0) return true;
    if (s->format->BytesPerPixel != 4) return false;
    SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & mask) != mask) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return opaque;
}

// A rectangle of whole pixels; zero width or height is empty.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Box&) const = default;
    bool empty() const { return w <= 0 || h <= 0; }
    long long Area() const { return empty() ? 0 : static_cast<long long>(w) * h; }
};

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every pixel opaque: copied without blending while not faded
    int w = 0, h = 0;
    long lastUsed = 0;
    std::vector<Box> ink;  // the parts holding a pixel that is not wholly clear; empty: all of it
};

// The parts of an ARGB8888 picture that hold a pixel not wholly clear, as boxes of whole tiles
// (a run of tiles along a row, made taller by the same run in the rows below); empty when they
// would leave out less than a quarter of it, and it is copied whole. A frame or an outline is
// then copied as its edges only: its clear middle would change no pixel.
std::vector<Box> InkOf(SDL_Surface* s) {
    constexpr int kTile = 16;
    const int cols = (s->w + kTile - 1) / kTile, rows = (s->h + kTile - 1) / kTile;
    if (cols * rows < 4) return {};
    std::vector<char> inked(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), 0);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        char* tiles = inked.data() + static_cast<std::ptrdiff_t>(y / kTile) * cols;
        for (int x = 0; x < s->w; ++x)
            if (row[x] >> 24) tiles[x / kTile] = 1;
    }
    SDL_UnlockSurface(s);
    std::vector<Box> boxes;
    for (int ty = 0; ty < rows; ++ty)
        for (int tx = 0; tx < cols;) {
            const char* tiles = inked.data() + static_cast<std::ptrdiff_t>(ty) * cols;
            if (!tiles[tx]) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < cols && tiles[end]) ++end;
            const Box b{tx * kTile, ty * kTile, std::min(end * kTile, s->w) - tx * kTile, std::min((ty + 1) * kTile, s->h) - ty * kTile};
            const auto above = std::find_if(boxes.begin(), boxes.end(), [&](const Box& o) { return o.x == b.x && o.w == b.w && o.y + o.h == b.y; });
            if (above != boxes.end()) above->h += b.h;
            else boxes.push_back(b);
            tx = end;
        }
    long long area = 0;
    for (const Box& b : boxes) area += b.Area();
    if (area * 4 > static_cast<long long>(s->w) * s->h * 3) return {};
    return boxes;
}

Box Intersect(const Box& a, const Box& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return x1 > x0 && y1 > y0 ? Box{x0, y0, x1 - x0, y1 - y0} : Box{};
}

// The smallest box holding both (either may be empty).
Box Union(const Box& a, const Box& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// True when the boxes share a pixel or lie within gap pixels of each other.
bool Near(const Box& a, const Box& b, int gap) {
    return a.x - gap < b.x + b.w && b.x - gap < a.x + a.w && a.y - gap < b.y + b.h && b.y - gap < a.y + a.h;
}

SDL_Rect ToSdl(const Box& b) { return {b.x, b.y, b.w, b.h}; }

// One drawing step of a frame as it was asked for. A frame is drawn from its list at its end, and
// its list is compared with the last frame's to find the pixels that can differ.
struct DrawCommand {
    enum class Kind : Uint8 { Fill, Copy };
    Kind kind = Kind::Fill;
    Box target;                  // the pixels asked for, before clipping
    Box bounds;                  // the pixels it can change: target inside its clip and the frame
    Box clip;                    // the clip in force; empty: none
    std::array<Uint8, 4> color{};  // a fill's colour, or a copy's colour and alpha modulation
    std::array<float, 4> rect{};   // a fill's rectangle as asked (SDL's own fill rounds it itself)
    SDL_Texture* texture = nullptr;
    Box source;                  // the part of the texture a copy shows, the target's size
    bool blend = true;           // a copy blends; an opaque picture drawn unfaded replaces the pixels
    bool operator==(const DrawCommand&) const = default;
};

// True when inner lies wholly inside outer.
bool Contains(const Box& outer, const Box& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// True when a command sets every pixel of its bounds without reading them: an opaque fill, or a
// copy that does not blend.
bool Replaces(const DrawCommand& c) {
    return c.kind == DrawCommand::Kind::Fill ? c.color[3] == 255 : !c.blend;
}

// The parts of a that lie outside cut, as at most four boxes added to out.
void Subtract(const Box& a, const Box& cut, std::vector<Box>& out) {
    const Box i = Intersect(a, cut);
    if (i.empty()) {
        out.push_back(a);
        return;
    }
    if (i.y > a.y) out.push_back({a.x, a.y, a.w, i.y - a.y});
    if (i.y + i.h < a.y + a.h) out.push_back({a.x, i.y + i.h, a.w, a.y + a.h - i.y - i.h});
    if (i.x > a.x) out.push_back({a.x, i.y, i.x - a.x, i.h});
    if (i.x + i.w < a.x + a.w) out.push_back({i.x + i.w, i.y, a.x + a.w - i.x - i.w, i.h});
}

// What of each command of a frame is worth drawing: pixels that a later command replaces whole
// (an opaque fill, or a copy that does not blend) change nothing that stays. Only large
// replacements are looked for: the full-screen layers and the panels under a window.
struct Visibility {
    std::vector<char> hidden;                       // per command: nothing of it stays
    std::vector<std::pair<std::uint32_t, std::uint32_t>> parts;  // per opaque fill: its first part and count; 0: all of it
    std::vector<Box> boxes;                         // the parts of the opaque fills that stay
    std::vector<Box> covers;                        // the large replacing commands, last first
    std::vector<Box> pieces, cut;                   // scratch

    void Find(const std::vector<DrawCommand>& commands) {
        constexpr long long kLargeCover = 16 * 1024;  // pixels
        constexpr std::size_t kMaxParts = 12;         // an opaque fill is cut into at most this many parts
        hidden.assign(commands.size(), 0);
        parts.assign(commands.size(), {0, 0});
        boxes.clear();
        covers.clear();
        for (std::size_t i = commands.size(); i-- > 0;) {
            const DrawCommand& c = commands[i];
            if (std::any_of(covers.begin(), covers.end(), [&](const Box& b) { return Contains(b, c.bounds); })) {
                hidden[i] = 1;
                continue;
            }
            if (!Replaces(c)) continue;
            if (c.kind == DrawCommand::Kind::Fill) CutFill(i, c.bounds, kMaxParts);
            if (!hidden[i] && c.bounds.Area() >= kLargeCover) covers.push_back(c.bounds);
        }
    }

private:
    // Cuts an opaque fill around the large later covers that take a good part of it.
    void CutFill(std::size_t i, const Box& bounds, std::size_t maxParts) {
        pieces.assign(1, bounds);
        bool cutAny = false;
        for (const Box& cover : covers) {
            cut.clear();
            bool changed = false;
            for (const Box& piece : pieces) {
                if (Intersect(piece, cover).Area() * 4 >= piece.Area()) {
                    Subtract(piece, cover, cut);
                    changed = true;
                } else {
                    cut.push_back(piece);
                }
            }
            if (!changed) continue;
            if (cut.size() > maxParts) break;
            pieces.swap(cut);
            cutAny = true;
        }
        if (!cutAny) return;
        if (pieces.empty()) {
            hidden[i] = 1;
            return;
        }
        parts[i] = {static_cast<std::uint32_t>(boxes.size()), static_cast<std::uint32_t>(pieces.size())};
        boxes.insert(boxes.end(), pieces.begin(), pieces.end());
    }
};

// Where two frames' command lists differ: commands matched in order are equal in both, and every
// pixel outside the boxes of the unmatched ones is drawn by the same commands in the same order,
// so it keeps its colour. Boxes near each other are merged; at most kMaxBoxes are kept.
class Damage {
public:
    static constexpr int kMaxBoxes = 16;
    void Reset(const Box& frame) {
        _frame = frame;
        _boxes.clear();
    }
    void Add(const Box& b) {
        Box box = Intersect(b, _frame);
        if (box.empty()) return;
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < _boxes.size(); ++i)
                if (Near(_boxes[i], box, kGap)) {
                    box = Union(box, _boxes[i]);
                    _boxes[i] = _boxes.back();
                    _boxes.pop_back();
                    merged = true;
                    break;
                }
        }
        _boxes.push_back(box);
        if (static_cast<int>(_boxes.size()) > kMaxBoxes) MergeCheapestPair();
    }
    const std::vector<Box>& Boxes() const { return _boxes; }
    long long Area() const {
        long long sum = 0;
        for (const Box& b : _boxes) sum += b.Area();
        return sum;
    }

private:
    static constexpr int kGap = 8;  // boxes this close are drawn as one
    // Merges the two boxes whose union adds the fewest pixels.
    void MergeCheapestPair() {
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < _boxes.size(); ++i)
            for (std::size_t j = i + 1; j < _boxes.size(); ++j) {
                const long long growth = Union(_boxes[i], _boxes[j]).Area() - _boxes[i].Area() - _boxes[j].Area();
                if (best < 0 || growth < best) {
                    best = growth;
                    bi = i;
                    bj = j;
                }
            }
        const Box merged = Union(_boxes[bi], _boxes[bj]);
        _boxes[bj] = _boxes.back();
        _boxes.pop_back();
        _boxes[bi] = merged;
        // The merged box may now touch others.
        const Box again = _boxes[bi];
        _boxes[bi] = _boxes.back();
        _boxes.pop_back();
        Add(again);
    }
    Box _frame;
    std::vector<Box> _boxes;
};

// Matches two command lists in order (equal runs, with short insertions, removals and changes
// in between) and adds the bounds of every unmatched command to damage.
void Compare(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& now, Damage& damage) {
    constexpr std::size_t kLookAhead = 16;
    const std::size_t nb = before.size(), nn = now.size();
    std::size_t i = 0, j = 0;
    while (i < nb && j < nn) {
        if (before[i] == now[j]) {
            ++i;
            ++j;
            continue;
        }
        // A changed command, when the lists agree again right after it.
        if (i + 1 < nb && j + 1 < nn && before[i + 1] == now[j + 1]) {
            damage.Add(before[i++].bounds);
            damage.Add(now[j++].bounds);
            continue;
        }
        // Commands added or removed: the nearest point where the lists agree again.
        std::size_t added = 0, removed = 0;
        for (std::size_t k = 1; k <= kLookAhead && !added && !removed; ++k) {
            if (j + k < nn && before[i] == now[j + k]) added = k;
            else if (i + k < nb && before[i + k] == now[j]) removed = k;
        }
        if (added) {
            for (; added > 0; --added) damage.Add(now[j++].bounds);
        } else if (removed) {
            for (; removed > 0; --removed) damage.Add(before[i++].bounds);
        } else {
            damage.Add(before[i++].bounds);
            damage.Add(now[j++].bounds);
        }
    }
    for (; i < nb; ++i) damage.Add(before[i].bounds);
    for (; j < nn; ++j) damage.Add(now[j].bounds);
}

// Whether a remembered window lies on one of the displays now: not larger than it, with the middle
// of its top edge (where the title bar is) inside it.
bool FitsADisplay(const WindowPlace& p) {
    if (p.width <= 0 || p.height <= 0) return false;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect b;
        if (SDL_GetDisplayBounds(i, &b) != 0) continue;
        const SDL_Point top{p.x + p.width / 2, p.y + 8};
        if (p.width <= b.w && p.height <= b.h && SDL_PointInRect(&top, &b)) return true;
    }
    return false;
}

// The window's first size and place: the size asked for, centred; else the remembered place if
// it still fits; else 9:16 and as high as 90 % of the usable height of the first display.
WindowPlace FirstPlace(const SdlRenderer::Options& options) {
    SDL_Rect usable{0, 0, 540, 960};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) SDL_GetDisplayBounds(0, &usable);
    WindowPlace p;
    if (options.width > 0 && options.height > 0) {
        p.width = options.width;
        p.height = options.height;
    } else if (options.place && FitsADisplay(*options.place)) {
        return *options.place;
    } else {
        const int high = std::max(Screen::kAspectHeight, usable.h * 9 / 10);
        const int wide = std::max(Screen::kAspectWidth, usable.w * 9 / 10);
        const CanvasPlacement fit = Screen::FitCanvas(wide, high);
        p.width = fit.width;
        p.height = fit.height;
    }
    p.x = usable.x + std::max(0, (usable.w - p.width) / 2);
    p.y = usable.y + std::max(0, (usable.h - p.height) / 2);
    return p;
}

}  // namespace

struct SdlRenderer::Impl {
    Options options;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the kept frame: the offscreen target, or what a window shows
    CanvasPlacement placement;       // where the kept frame lies in the window
    SDL_Surface* sentTo = nullptr;   // the window surface last sent a frame; another is sent all of it
    int sentW = 0, sentH = 0;        // its pixels (SDL frees it when the window is resized: never read it)
    bool windowStale = true;         // the window must be sent the whole frame (resized, exposed)
    bool shown = true;               // the window is neither minimised nor hidden
    WindowPlace normalPlace;         // the window's place when neither fullscreen nor maximised
    long changed = 0;                // frames that changed a pixel
    std::vector<Box> changedBoxes;   // the parts the last frame changed
    SDL_Renderer* renderer = nullptr;
    std::string fontPath;       // the sans face
    std::string brushFontPath;  // the brush face
    std::map<std::tuple<int, bool, FontFace>, TTF_Font*> fonts;
    std::unordered_map<std::string, CachedTexture> texts;
    std::unordered_map<std::string, CachedTexture> sprites;
    std::unique_ptr<TtfMetrics> metrics;
    long frame = 0;
    int rendered = 0;
    Box clip;                  // the clip in force while a frame is recorded; empty: none
    Box frameBox;              // the whole frame being recorded
    bool textInput = false;
    bool retain = true;        // the last frame's pixels are kept and only what changed is drawn
    bool lastValid = false;    // the surface holds what lastCommands drew
    std::vector<DrawCommand> commands;      // the frame being recorded
    std::vector<DrawCommand> lastCommands;  // the frame on the surface
    Damage damage;
    Visibility visibility;     // what of the frame's commands stays to be seen
    Box appliedClip;           // the clip last given to SDL; empty: none
    long long redrawn = 0;     // pixels the last frame drew

    // Gives SDL the clip when it differs from the one it has.
    void ApplyClip(const Box& c) {
        if (c == appliedClip) return;
        appliedClip = c;
        if (c.empty()) {
            SDL_RenderSetClipRect(renderer, nullptr);
        } else {
            const SDL_Rect r = ToSdl(c);
            SDL_RenderSetClipRect(renderer, &r);
        }
    }

    // Draws one command, inside limit (a part of the frame, or the whole frame).
    void Execute(std::size_t index, const Box& limit) {
        const DrawCommand& c = commands[index];
        const Box clipTo = Intersect(c.clip.empty() ? frameBox : c.clip, limit);
        if (clipTo.empty()) return;
        if (c.kind == DrawCommand::Kind::Fill) {
            const Box area = Intersect(c.target, clipTo);
            if (area.empty()) return;
            SDL_RenderFlush(renderer);  // queued copies land first
            if (c.color[3] < 255) {
                BlendFill(surface, ToSdl(area), c.color[0], c.color[1], c.color[2], c.color[3]);
                return;
            }
            const auto [first, count] = visibility.parts[index];
            if (count == 0) OpaqueFill(surface, ToSdl(area), c.color[0], c.color[1], c.color[2]);
            for (std::uint32_t k = first; k < first + count; ++k)
                if (const Box part = Intersect(visibility.boxes[k], area); !part.empty())
                    OpaqueFill(surface, ToSdl(part), c.color[0], c.color[1], c.color[2]);
            return;
        }
        ApplyClip(clipTo == frameBox ? Box{} : clipTo);
        SDL_SetTextureBlendMode(c.texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(c.texture, c.color[0], c.color[1], c.color[2]);
        SDL_SetTextureAlphaMod(c.texture, c.color[3]);
        const SDL_Rect src = ToSdl(c.source), dst = ToSdl(c.target);
        SDL_RenderCopy(renderer, c.texture, &src, &dst);
    }

    // Records a command that changes the pixels of target inside the clip, if any.
    void Record(DrawCommand c) {
        c.clip = clip;
        c.bounds = Intersect(c.target, clip.empty() ? frameBox : Intersect(clip, frameBox));
        if (c.bounds.empty()) return;
        commands.push_back(c);
    }

    // Draws the recorded frame: on a kept surface only the boxes where it differs from the last
    // one, each cleared and drawn again by every command that reaches it; otherwise all of it.
    void DrawFrame() {
        bool whole = !(retain && lastValid);
        if (!whole) {
            damage.Reset(frameBox);
            Compare(lastCommands, commands, damage);
            // Past half the frame, one pass over all of it is cheaper than box after box.
            whole = damage.Area() * 2 > frameBox.Area();
        }
        // What a later opaque layer covers is not drawn, nor the black under it.
        visibility.Find(commands);
        const auto covered = [&](const Box& box) {
            const std::vector<Box>& covers = visibility.covers;
            return std::any_of(covers.begin(), covers.end(), [&](const Box& c) { return Contains(c, box); });
        };
        const std::vector<char>& hidden = visibility.hidden;
        if (whole) {
            ApplyClip(Box{});
            if (!covered(frameBox)) OpaqueFill(surface, ToSdl(frameBox), 0, 0, 0);
            for (std::size_t i = 0; i < commands.size(); ++i)
                if (!hidden[i]) Execute(i, frameBox);
            redrawn = frameBox.Area();
            changedBoxes.assign(1, frameBox);
        } else {
            for (const Box& box : damage.Boxes()) {
                if (!covered(box)) OpaqueFill(surface, ToSdl(box), 0, 0, 0);
                for (std::size_t i = 0; i < commands.size(); ++i)
                    if (!hidden[i] && !Intersect(commands[i].bounds, box).empty()) Execute(i, box);
            }
            redrawn = damage.Area();
            changedBoxes = damage.Boxes();
        }
        ApplyClip(Box{});
        SDL_RenderFlush(renderer);
        std::swap(commands, lastCommands);
        commands.clear();
        lastValid = retain;
        if (redrawn > 0) ++changed;
    }

    // Sends the window the parts of the kept frame the last frame changed, or all of it (with the
    // bars) when the window's surface is new or stale. Nothing while the frame does not have the
    // size the window wants (a resize not drawn yet).
    void Send() {
        if (!window || !surface || !shown) return;
        if (surface->w != placement.width || surface->h != placement.height) return;
        SDL_Surface* target = SDL_GetWindowSurface(window);
        if (!target) return;
        if (windowStale || target != sentTo) {
            SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
            SDL_Rect dst{placement.x, placement.y, surface->w, surface->h};
            SDL_BlitSurface(surface, nullptr, target, &dst);
            SDL_UpdateWindowSurface(window);
            windowStale = false;
            sentTo = target;
            sentW = target->w;
            sentH = target->h;
            changedBoxes.clear();
            return;
        }
        if (changedBoxes.empty()) return;
        std::vector<SDL_Rect> rects;
        rects.reserve(changedBoxes.size());
        for (const Box& b : changedBoxes) {
            SDL_Rect src = ToSdl(b);
            SDL_Rect dst{placement.x + b.x, placement.y + b.y, b.w, b.h};
            SDL_BlitSurface(surface, &src, target, &dst);
            rects.push_back({placement.x + b.x, placement.y + b.y, b.w, b.h});
        }
        SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
        changedBoxes.clear();
    }

    // Fits the screen into the window's pixels again (after a resize or a change of display);
    // false, with the screen left as it was, when the window has no surface to draw on.
    bool Place() {
        SDL_Surface* target = SDL_GetWindowSurface(window);
        if (!target) return false;
        placement = Screen::FitCanvas(target->w, target->h);
        Screen::SetSize(placement.width, placement.height);
        windowStale = true;
        return true;
    }

    // Remembers the window's place while it is neither fullscreen nor maximised.
    void NotePlace() {
        const Uint32 flags = SDL_GetWindowFlags(window);
        if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED)) return;
        if (flags & SDL_WINDOW_MAXIMIZED) {
            normalPlace.maximized = true;
            return;
        }
        normalPlace.maximized = false;
        SDL_GetWindowPosition(window, &normalPlace.x, &normalPlace.y);
        SDL_GetWindowSize(window, &normalPlace.width, &normalPlace.height);
    }

    ~Impl() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler systemAllocations;
#endif
        for (auto& [k, t] : texts) SDL_DestroyTexture(t.texture);
        for (auto& [k, t] : sprites) SDL_DestroyTexture(t.texture);
        for (auto& [k, f] : fonts) TTF_CloseFont(f);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }

    TTF_Font* Font(int px, bool bold, FontFace face = FontFace::Sans) {
        px = std::clamp(px, 1, 400);
        auto key = std::make_tuple(px, bold, face);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        const std::string& path = face == FontFace::Brush ? brushFontPath : fontPath;
        TTF_Font* f = TTF_OpenFont(path.c_str(), px);
        if (f && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        fonts[key] = f;
        return f;
    }

    // The picture (which it frees) smoothly stretched to w×h, cached under key; null when it cannot
    // be made. The picture is stretched straight into the texture's own pixels: a backdrop over the
    // whole screen is stretched once and copied never.
    CachedTexture* StretchedPicture(SDL_Surface* picture, const Sprite& sp, int w, int h, const std::string& key) {
        SDL_Surface* from = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(picture);
        if (!from) return nullptr;
        CachedTexture ct;
        ct.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        // Opaque pixels stretch into opaque pixels.
        ct.opaque = Opaque(from);
        void* pixels = nullptr;
        int pitch = 0;
        bool drawn = false;
        if (ct.texture && SDL_LockTexture(ct.texture, nullptr, &pixels, &pitch) == 0) {
            if (SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888)) {
                const SDL_Rect part = PicturePart(from, w, h, sp.cover, sp.focus);
                drawn = SDL_SoftStretchLinear(from, &part, to, nullptr) == 0;
                if (drawn && !ct.opaque) ct.ink = InkOf(to);
                SDL_FreeSurface(to);
            }
            SDL_UnlockTexture(ct.texture);
        }
        SDL_FreeSurface(from);
        if (!drawn) {
            if (ct.texture) SDL_DestroyTexture(ct.texture);
            return nullptr;
        }
        SDL_SetTextureBlendMode(ct.texture, SDL_BLENDMODE_BLEND);
        ct.w = w;
        ct.h = h;
        ct.lastUsed = frame;
        return &(sprites[key] = ct);
    }

    // A texture in the kept frame's own format (ARGB8888): SDL blends those a row at a time,
    // other formats pixel by pixel through its generic converter, several times slower.
    SDL_Texture* ToTexture(SDL_Surface* s) {
        SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb) return nullptr;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, argb);
        if (argb != s) SDL_FreeSurface(argb);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }

    // The cached texture of a run under key, made by make the first time (null: it cannot be).
    CachedTexture* CachedText(std::string key, const std::function<SDL_Surface*()>& make) {
        auto it = texts.find(key);
        if (it == texts.end()) {
            SDL_Surface* s = make();
            if (!s) return nullptr;
            CachedTexture ct;
            ct.texture = ToTexture(s);
            ct.w = s->w;
            ct.h = s->h;
            SDL_FreeSurface(s);
            if (!ct.texture) return nullptr;
            ++rendered;
            it = texts.emplace(std::move(key), ct).first;
        }
        it->second.lastUsed = frame;
        return &it->second;
    }

    // Records a blended copy of a run's texture with its top-left at (x, y), faded by alpha.
    void CopyText(const CachedTexture& t, int x, int y, Uint8 alpha) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Copy;
        cmd.texture = t.texture;
        cmd.source = {0, 0, t.w, t.h};
        cmd.target = {x, y, t.w, t.h};
        cmd.color = {255, 255, 255, alpha};
        Record(cmd);
    }

    // Drops cached textures not used for a while.
    void Sweep() {
        for (auto* cache : {&texts, &sprites})
            for (auto it = cache->begin(); it != cache->end();) {
                if (frame - it->second.lastUsed > 600) {
                    SDL_DestroyTexture(it->second.texture);
                    it = cache->erase(it);
                } else {
                    ++it;
                }
            }
    }

    CachedTexture* ShapeTexture(const Sprite& sp, int w, int h) {
        const std::string key = sp.name + "@" + std::to_string(w) + "x" + std::to_string(h);
        if (auto it = sprites.find(key); it != sprites.end()) {
            it->second.lastUsed = frame;
            return &it->second;
        }
        SDL_Surface* s = nullptr;
        if (!sp.png.empty()) {
            const auto file = Resources::Root() + "/" + sp.png + ".png";
            s = IMG_Load(file.c_str());
            if (s && (s->w != w || s->h != h)) {
                if (CachedTexture* t = StretchedPicture(s, sp, w, h, key)) return t;
                s = nullptr;
            }
        }
        if (!s) {
            s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            if (!s) return nullptr;
            // A texture repeated under the fill: its pixels multiply the fill colour.
            SDL_Surface* tile = nullptr;
            if (!sp.tile.empty()) {
                const auto file = Resources::Root() + "/" + sp.tile + ".png";
                if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
                    tile = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
                    SDL_FreeSurface(loaded);
                }
                if (!tile) Debug::LogWarning("cannot read the texture " + file + ": " + IMG_GetError());
            }
            SDL_LockSurface(s);
            auto* px = static_cast<Uint8*>(s->pixels);
            const float bw = sp.borderWidth * static_cast<float>(w) / std::max(1.0f, static_cast<float>(w));
            const float radius = sp.shape == Sprite::Shape::RoundRect ? std::min({w * 0.25f, h * 0.25f, 16.0f + std::min(w, h) * 0.05f}) : 0.0f;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const float fx = x + 0.5f, fy = y + 0.5f;
                    float dist;  // signed distance to the edge, negative inside
                    if (sp.shape == Sprite::Shape::Circle) {
                        const float rx = w * 0.5f, ry = h * 0.5f;
                        const float nx = (fx - rx) / rx, ny = (fy - ry) / ry;
                        dist = (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
                    } else {
                        const float qx = std::fabs(fx - w * 0.5f) - (w * 0.5f - radius);
                        const float qy = std::fabs(fy - h * 0.5f) - (h * 0.5f - radius);
                        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                        dist = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
                    }
                    const float cover = std::clamp(0.5f - dist, 0.0f, 1.0f);
                    Color c = sp.fill;
                    if (tile) {
                        const Uint8* t = static_cast<const Uint8*>(tile->pixels) + (y % tile->h) * tile->pitch + (x % tile->w) * 4;
                        c = {c.r * t[0] / 255.0f, c.g * t[1] / 255.0f, c.b * t[2] / 255.0f, c.a * t[3] / 255.0f};
                    }
                    if (bw > 0 && sp.border.a > 0) {
                        const float inBorder = std::clamp(dist + bw + 0.5f, 0.0f, 1.0f);
                        c = {c.r + (sp.border.r - c.r) * inBorder, c.g + (sp.border.g - c.g) * inBorder,
                             c.b + (sp.border.b - c.b) * inBorder, c.a + (sp.border.a - c.a) * inBorder};
                    }
                    Uint8* p = px + y * s->pitch + x * 4;
                    p[0] = Color::Byte(c.r);
                    p[1] = Color::Byte(c.g);
                    p[2] = Color::Byte(c.b);
                    p[3] = Color::Byte(c.a * cover);
                }
            SDL_UnlockSurface(s);
            if (tile) SDL_FreeSurface(tile);
            if (!sp.svg.empty()) {
                const int side = std::max(1, static_cast<int>(std::lround(std::min(w, h) * sp.iconScale)));
                const std::string file = Resources::Root() + "/" + sp.svg + ".svg";
                if (SDL_Surface* icon = RasteriseIcon(file, side, sp.glyphColor)) {
                    // Over a clear shape the icon's pixels are copied as they are: blending them
                    // onto clear pixels would darken its anti-aliased edges.
                    const bool clear = sp.fill.a <= 0.0f && (sp.border.a <= 0.0f || sp.borderWidth <= 0.0f);
                    SDL_SetSurfaceBlendMode(icon, clear ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_Rect dst{(w - icon->w) / 2, (h - icon->h) / 2, icon->w, icon->h};
                    SDL_BlitSurface(icon, nullptr, s, &dst);
                    SDL_FreeSurface(icon);
                } else {
                    Debug::LogWarning("cannot draw the icon " + file + ": " + IMG_GetError());
                }
            }
            if (!sp.glyph.empty())
                if (TTF_Font* f = Font(static_cast<int>(std::min(w, h) * 0.6f), true)) {
                    const SDL_Color gc{Color::Byte(sp.glyphColor.r), Color::Byte(sp.glyphColor.g),
                                       Color::Byte(sp.glyphColor.b), Color::Byte(sp.glyphColor.a)};
                    if (SDL_Surface* g = TTF_RenderUTF8_Blended(f, sp.glyph.c_str(), gc)) {
                        SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_BLEND);
                        SDL_Rect dst{(w - g->w) / 2, (h - g->h) / 2, g->w, g->h};
                        SDL_BlitSurface(g, nullptr, s, &dst);
                        SDL_FreeSurface(g);
                    }
                }
        }
        if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            if (!argb) return nullptr;
            s = argb;
        }
        CachedTexture ct;
        ct.texture = ToTexture(s);
        ct.opaque = Opaque(s);
        if (!ct.opaque) ct.ink = InkOf(s);
        ct.w = s->w;
        ct.h = s->h;
        ct.lastUsed = frame;
        SDL_FreeSurface(s);
        if (!ct.texture) return nullptr;
        return &(sprites[key] = ct);
    }
};

namespace {

// The first of the font files that is installed, or "".
std::string FirstInstalled(std::initializer_list<const char*> candidates) {
    for (const char* c : candidates) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(c, ec)) return c;
    }
    return "";
}

}  // namespace

std::string SdlRenderer::FindBrushFont() {
    return FirstInstalled({
        "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf",
        "/usr/share/fonts/truetype/arphic/ukai.ttc",
    });
}

std::string SdlRenderer::FindCjkFont() {
    return FirstInstalled({
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
        "/usr/share/fonts/truetype/arphic/uming.ttc",
    });
}

SdlRenderer::SdlRenderer(const Options& options) : _impl(std::make_unique<Impl>()) {
    Impl& m = *_impl;
    m.options = options;
    m.fontPath = options.fontPath.empty() ? FindCjkFont() : options.fontPath;
    if (m.fontPath.empty())
        throw EngineError("no Chinese font found: install fonts-wqy-microhei or name a font file in the settings");
    m.brushFontPath = options.brushFontPath.empty() ? FindBrushFont() : options.brushFontPath;
    if (m.brushFontPath.empty()) m.brushFontPath = m.fontPath;
    const Uint32 subsystems = options.offscreen ? 0 : SDL_INIT_VIDEO;
    {
#if defined(__SANITIZE_ADDRESS__)
        // The display libraries keep a few allocations for the life of the process.
        __lsan::ScopedDisabler systemAllocations;
#endif
        // SDL keeps the display awake by default; outside battles the system's own setting holds.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_Init(subsystems) != 0) {
            if (!options.offscreen) throw NoDisplayError(SdlError("SDL_Init"));
            throw EngineError(SdlError("SDL_Init"));
        }
        // On X11 the window's pixels go straight to the display server (shared memory), only the
        // parts that changed: no OpenGL context, which on a machine without a graphics driver
        // redraws the whole window in software on every frame. Other drivers keep SDL's choice.
        if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::string(driver) == "x11")
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!options.offscreen) {
        // With no display server SDL falls back on its invisible drivers: a window nobody sees that
        // runs forever. Only a driver asked for by name (tests: SDL_VIDEODRIVER=dummy) is taken.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
        if (invisible && !(asked && *asked)) {
            SDL_Quit();
            throw NoDisplayError(std::string("no display server answers (SDL found only its \"") + driver + "\" driver)");
        }
    }
    if (TTF_Init() != 0) throw EngineError(SdlError("TTF_Init"));
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Font* probe = m.Font(30, false); !probe)
        throw EngineError("cannot open the font " + m.fontPath + ": " + TTF_GetError());
    if (m.brushFontPath != m.fontPath && !m.Font(30, false, FontFace::Brush)) {
        Debug::LogWarning("cannot open the font " + m.brushFontPath + ": " + TTF_GetError() + "; titles use " + m.fontPath);
        m.fonts.erase(std::make_tuple(30, false, FontFace::Brush));
        m.brushFontPath = m.fontPath;
    }
    int w = options.width, h = options.height;
    if (!options.offscreen) {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler systemAllocations;
#endif
        const WindowPlace place = FirstPlace(options);
        Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
        if (place.maximized) flags |= SDL_WINDOW_MAXIMIZED;
        m.window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height, flags);
        if (!m.window) throw EngineError(SdlError("SDL_CreateWindow"));
        SDL_SetWindowMinimumSize(m.window, Screen::kAspectWidth * 10, Screen::kAspectHeight * 10);
        m.normalPlace = place;
        SDL_ShowWindow(m.window);
        SDL_StopTextInput();
        if (!m.Place()) throw EngineError(SdlError("the window's surface"));
        w = m.placement.width;
        h = m.placement.height;
        // A task posted from another thread wakes the event wait of a resting frame loop.
        const Uint32 wake = SDL_RegisterEvents(1);
        if (wake != static_cast<Uint32>(-1))
            MainThread::SetWake([wake] {
                SDL_Event e{};
                e.type = wake;
                SDL_PushEvent(&e);
            });
    }
    m.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m.surface) throw EngineError(SdlError("offscreen surface"));
    SDL_SetSurfaceBlendMode(m.surface, SDL_BLENDMODE_NONE);
    m.renderer = SDL_CreateSoftwareRenderer(m.surface);
    if (!m.renderer) throw EngineError(SdlError("software renderer"));
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
    Screen::SetSize(w, h);
    m.metrics = std::make_unique<TtfMetrics>([this](int size, bool bold, FontFace face) { return _impl->Font(size, bold, face); });
}

SdlRenderer::~SdlRenderer() {
    if (_impl->window) MainThread::SetWake(nullptr);
}

bool SdlRenderer::Offscreen() const { return _impl->window == nullptr; }
bool SdlRenderer::Shown() const { return _impl->shown; }
long SdlRenderer::ChangedFrames() const { return _impl->changed; }
CanvasPlacement SdlRenderer::GetCanvasPlacement() const {
    const Impl& m = *_impl;
    if (m.window) return m.placement;
    return {0, 0, m.surface->w, m.surface->h};
}
int SdlRenderer::CachedTexts() const { return static_cast<int>(_impl->texts.size()); }
int SdlRenderer::RenderedTexts() const { return _impl->rendered; }
const std::string& SdlRenderer::FontPath(FontFace face) const {
    return face == FontFace::Brush ? _impl->brushFontPath : _impl->fontPath;
}
FontMetrics& SdlRenderer::Metrics() { return *_impl->metrics; }

void SdlRenderer::BeginFrame(int width, int height) {
    Impl& m = *_impl;
    ++m.frame;
    if (m.frame % 120 == 0) m.Sweep();
    if (m.surface && (m.surface->w != width || m.surface->h != height)) {
        // The offscreen target follows the screen size.
        for (auto& [k, t] : m.texts) SDL_DestroyTexture(t.texture);
        for (auto& [k, t] : m.sprites) SDL_DestroyTexture(t.texture);
        m.texts.clear();
        m.sprites.clear();
        m.lastCommands.clear();
        m.lastValid = false;
        SDL_DestroyRenderer(m.renderer);
        SDL_FreeSurface(m.surface);
        m.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!m.surface) throw EngineError(SdlError("offscreen surface"));
        SDL_SetSurfaceBlendMode(m.surface, SDL_BLENDMODE_NONE);
        m.renderer = SDL_CreateSoftwareRenderer(m.surface);
        if (!m.renderer) throw EngineError(SdlError("software renderer"));
        SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
        m.appliedClip = Box{};
    }
    m.frameBox = Box{0, 0, m.surface->w, m.surface->h};
    m.clip = Box{};
    m.commands.clear();
}

void SdlRenderer::FillRect(const PixelRect& r, const Color& c) {
    const Uint8 a = Color::Byte(c.a);
    if (a == 0) return;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Fill;
    // The rectangle as SDL's software renderer rounds it.
    cmd.target = {static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
                  std::max(static_cast<int>(r.h), 1)};
    cmd.color = {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), a};
    cmd.rect = {r.x, r.y, r.w, r.h};
    _impl->Record(cmd);
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const PixelRect& r, const Color& tint, float fillAmount) {
    Impl& m = *_impl;
    if (sprite.shape == Sprite::Shape::Rect && sprite.glyph.empty() && sprite.png.empty() && sprite.svg.empty() &&
        sprite.tile.empty() &&
        (sprite.borderWidth <= 0 || sprite.border.a <= 0)) {
        FillRect({r.x, r.y, r.w * fillAmount, r.h},
                 {sprite.fill.r * tint.r, sprite.fill.g * tint.g, sprite.fill.b * tint.b, sprite.fill.a * tint.a});
        return;
    }
    // Whole pixels, and a texture of exactly that size: copies are never stretched, so a copy cut
    // by any clip shows the same pixels as an uncut one.
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int w = std::max(1, static_cast<int>(std::lround(r.x + r.w)) - x0);
    const int h = std::max(1, static_cast<int>(std::lround(r.y + r.h)) - y0);
    const int shown = static_cast<int>(std::lround(w * std::clamp(fillAmount, 0.0f, 1.0f)));
    if (shown <= 0) return;
    CachedTexture* t = m.ShapeTexture(sprite, w, h);
    if (!t) return;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Copy;
    cmd.texture = t->texture;
    cmd.color = {Color::Byte(tint.r), Color::Byte(tint.g), Color::Byte(tint.b), Color::Byte(tint.a)};
    cmd.blend = !(t->opaque && cmd.color[3] == 255);
    const Box part{0, 0, std::min(shown, t->w), t->h};
    // A picture with clear parts is copied as the parts that hold its ink.
    const bool whole = t->ink.empty();
    for (std::size_t i = 0, n = whole ? 1 : t->ink.size(); i < n; ++i) {
        cmd.source = whole ? part : Intersect(t->ink[i], part);
        if (cmd.source.empty()) continue;
        cmd.target = {x0 + cmd.source.x, y0 + cmd.source.y, cmd.source.w, cmd.source.h};
        m.Record(cmd);
    }
}

void SdlRenderer::DrawText(const std::string& utf8, int size, bool bold, FontFace face, float x, float y, float scale,
                           const Color& color) {
    Impl& m = *_impl;
    if (utf8.empty()) return;
    const int px = std::max(1, static_cast<int>(std::lround(size * scale)));
    // Rendered in its colour: plain blits are much faster than colour-modulated ones.
    const SDL_Color sc{Color::Byte(color.r), Color::Byte(color.g), Color::Byte(color.b), 255};
    const CachedTexture* t = m.CachedText(TextKey(utf8, px, bold, face, sc), [&]() -> SDL_Surface* {
        TTF_Font* f = m.Font(px, bold, face);
        return f ? TTF_RenderUTF8_Blended(f, utf8.c_str(), sc) : nullptr;
    });
    if (t) m.CopyText(*t, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), Color::Byte(color.a));
}

void SdlRenderer::DrawTextRing(const std::string& utf8, int size, bool bold, FontFace face, float x, float y,
                               float scale, const Color& color, float spread) {
    Impl& m = *_impl;
    if (utf8.empty()) return;
    const int px = std::max(1, static_cast<int>(std::lround(size * scale)));
    const SDL_Color sc{Color::Byte(color.r), Color::Byte(color.g), Color::Byte(color.b), 255};
    // Each copy lies where it would round to drawn on its own.
    const int x0 = static_cast<int>(std::lround(x)), y0 = static_cast<int>(std::lround(y));
    const int left = static_cast<int>(std::lround(x - spread)) - x0;
    const int right = static_cast<int>(std::lround(x + spread)) - x0;
    const int up = static_cast<int>(std::lround(y - spread)) - y0;
    const int down = static_cast<int>(std::lround(y + spread)) - y0;
    std::string key = TextKey(utf8, px, bold, face, sc);
    key += '\x1e';
    for (const int d : {left, right, up, down}) key += std::to_string(d) + ',';
    // One picture of the eight copies, made when the run is first ringed.
    const CachedTexture* t = m.CachedText(std::move(key), [&]() -> SDL_Surface* {
        TTF_Font* f = m.Font(px, bold, face);
        SDL_Surface* glyphs = f ? TTF_RenderUTF8_Blended(f, utf8.c_str(), sc) : nullptr;
        if (!glyphs) return nullptr;
        SDL_Surface* ring = RingOf(glyphs, sc, {{left, 0}, {right, 0}, {0, up}, {0, down}, {left, up}, {right, up}, {left, down}, {right, down}});
        SDL_FreeSurface(glyphs);
        return ring;
    });
    if (t) m.CopyText(*t, x0 + std::min({0, left, right}), y0 + std::min({0, up, down}), Color::Byte(color.a));
}

void SdlRenderer::SetClip(const PixelRect* r) {
    if (!r) {
        _impl->clip = Box{};
        return;
    }
    const int x0 = static_cast<int>(std::floor(r->x)), y0 = static_cast<int>(std::floor(r->y));
    const int x1 = static_cast<int>(std::ceil(r->x + r->w)), y1 = static_cast<int>(std::ceil(r->y + r->h));
    _impl->clip = Box{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

void SdlRenderer::SetRetained(bool on) {
    _impl->retain = on;
    _impl->lastValid = false;
}

long long SdlRenderer::LastFrameDrawnPixels() const { return _impl->redrawn; }

std::vector<std::uint32_t> SdlRenderer::Pixels() const {
    const SDL_Surface* s = _impl->surface;
    std::vector<std::uint32_t> out;
    if (!s) return out;
    out.reserve(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint32*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * (s->pitch / 4);
        out.insert(out.end(), row, row + s->w);
    }
    return out;
}

void SdlRenderer::EndFrame() {
    _impl->DrawFrame();
    _impl->Send();
}

bool SdlRenderer::SaveScreenshot(const std::string& path, std::string& error) {
    // The kept frame: the screen as last drawn, without a window's bars.
    const bool bmp = path.size() > 4 && path.compare(path.size() - 4, 4, ".bmp") == 0;
    const bool ok = (bmp ? SDL_SaveBMP(_impl->surface, path.c_str()) : IMG_SavePNG(_impl->surface, path.c_str())) == 0;
    if (!ok) error = std::string("cannot write ") + path + ": " + SDL_GetError();
    return ok;
}

bool SdlRenderer::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

void SdlRenderer::WaitEvents(double seconds) {
    if (!_impl->window) return;
    if (!(seconds < 24 * 3600.0)) {
        SDL_WaitEvent(nullptr);
    } else if (seconds > 0) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000.0)));
    }
}

void SdlRenderer::WakeUp() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

void SdlRenderer::ToggleFullscreen() {
    Impl& m = *_impl;
    if (!m.window) return;
    m.NotePlace();
    SDL_SetWindowFullscreen(m.window, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    m.Place();
}

bool SdlRenderer::Fullscreen() const {
    return _impl->window && (SDL_GetWindowFlags(_impl->window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

WindowPlace SdlRenderer::GetWindowPlace() const {
    if (_impl->window) _impl->NotePlace();
    return _impl->normalPlace;
}

Vector2 SdlRenderer::WindowToScreen(int x, int y) const {
    const Impl& m = *_impl;
    if (!m.window) return {static_cast<float>(x), static_cast<float>(Screen::Height() - y)};
    // Window points to the window surface's pixels (the same on most desktops), then into the screen.
    int winW = 1, winH = 1;
    SDL_GetWindowSize(m.window, &winW, &winH);
    const bool sent = m.sentTo != nullptr;
    const float kx = sent && winW > 0 ? static_cast<float>(m.sentW) / static_cast<float>(winW) : 1.0f;
    const float ky = sent && winH > 0 ? static_cast<float>(m.sentH) / static_cast<float>(winH) : 1.0f;
    const float px = x * kx - static_cast<float>(m.placement.x);
    const float py = y * ky - static_cast<float>(m.placement.y);
    return {px, static_cast<float>(m.placement.height) - py};
}

bool SdlRenderer::PumpEvents() {
    Impl& m = *_impl;
    if (!m.window) return true;
    const bool want = Input::WantsTextInput();
    if (want != m.textInput) {
        if (want) {
            // The input method shows its candidates next to the focused field (window points).
            if (Object* f = Input::Focused()) {
                const Rect r = f->GetRectTransform().WorldRect();
                const float k = Screen::Scale();
                SDL_Rect ime{m.placement.x + static_cast<int>(r.x * k),
                             m.placement.y + m.placement.height - static_cast<int>(r.YMax() * k),
                             static_cast<int>(r.width * k), static_cast<int>(r.height * k)};
                SDL_SetTextInputRect(&ime);
            }
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
        m.textInput = want;
    }
    auto at = [&](int x, int y) { return WindowToScreen(x, y); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent ev;
        ev.pointerId = -1;
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        m.Place();
                        m.NotePlace();
                        break;
                    case SDL_WINDOWEVENT_MOVED: m.NotePlace(); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: m.shown = false; break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        m.shown = true;
                        m.windowStale = true;
                        m.NotePlace();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        // The window lost its pixels: the kept frame is sent again as it is.
                        m.shown = true;
                        m.windowStale = true;
                        m.Send();
                        break;
                    default: break;
                }
                continue;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) continue;
                ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
                ev.position = at(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                ev.kind = InputEvent::Kind::PointerMove;
                ev.position = at(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEWHEEL:
                ev.kind = InputEvent::Kind::Wheel;
                ev.wheel = static_cast<float>(e.wheel.y);
                break;
            case SDL_TEXTINPUT:
                ev.kind = InputEvent::Kind::Text;
                ev.text = e.text.text;
                break;
            case SDL_TEXTEDITING:
                ev.kind = InputEvent::Kind::Editing;
                ev.text = e.edit.text;
                break;
            case SDL_KEYDOWN: {
                const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                const SDL_Keycode sym = e.key.keysym.sym;
                if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) {
                    if (!e.key.repeat) ToggleFullscreen();
                    continue;
                }
                ev.kind = InputEvent::Kind::KeyDown;
                switch (e.key.keysym.sym) {
                    case SDLK_BACKSPACE: ev.key = Key::Backspace; break;
                    case SDLK_DELETE: ev.key = Key::Delete; break;
                    case SDLK_LEFT: ev.key = Key::Left; break;
                    case SDLK_RIGHT: ev.key = Key::Right; break;
                    case SDLK_HOME: ev.key = Key::Home; break;
                    case SDLK_END: ev.key = Key::End; break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER: ev.key = Key::Enter; break;
                    case SDLK_ESCAPE: ev.key = Key::Escape; break;
                    default: continue;
                }
                break;
            }
            default: continue;
        }
        Input::Push(ev);
    }
    return true;
}

}  // namespace engine
