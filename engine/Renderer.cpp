/*
 * Turns canvas rectangles and laid-out text into renderer calls in window pixels, and walks the
 * scene to draw one frame. RenderScene crosses the roots twice: FindCover numbers the components
 * and finds the last one that hides what came before, then DrawObject repeats the numbering and
 * draws from that one on. Components draw through a Painter, which holds the group alpha and the
 * clip stack that DrawObject sets and restores around a subtree. With a probe set, text is
 * recorded instead of drawn, and later fills and sprites mark recorded text as covered, so draw
 * order matters there too.
 */
#include "engine/Renderer.h"

#include <algorithm>

#include "engine/Internal.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Widgets.h"

namespace engine {

void NullRenderer::BeginFrame(int, int) {
    ++_stats.frames;
    _texts.clear();
}

void NullRenderer::DrawText(const std::string& utf8, int, bool, FontFace, float, float, float, const Color&) {
    ++_stats.texts;
    _texts.push_back(utf8);
}

void Renderer::DrawTextRing(const std::string& utf8, int size, bool bold, FontFace face, float x, float y, float scale,
                            const Color& color, float spread) {
    constexpr float kOffsets[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const auto& o : kOffsets) DrawText(utf8, size, bold, face, x + o[0] * spread, y + o[1] * spread, scale, color);
}

bool NullRenderer::SaveScreenshot(const std::string&, std::string& error) {
    error = "the null renderer draws no pixels (run with the SDL renderer)";
    return false;
}

// ---------------------------------------------------------------- Painter

Painter::Painter(Renderer& renderer) : _renderer(renderer), _scale(Screen::Scale()) {}

// Canvas y grows upwards and pixel y downwards, so the top edge YMax becomes the pixel y. With a
// scale of 2 and a screen 1080 high, a rectangle at y 100 with height 40 gets pixel y 1080 - 140 *
// 2 = 800 and height 80.
PixelRect Painter::ToPixels(const Rect& r) const {
    const float h = static_cast<float>(Screen::Height());
    return {r.x * _scale, h - r.YMax() * _scale, r.width * _scale, r.height * _scale};
}

void Painter::FillRect(const Rect& r, const Color& c) {
    if (r.width <= 0 || r.height <= 0 || Culled(r)) return;
    // Only the part inside the clip can hide text, so the rectangle is cut before it is compared
    // with the noted runs. A fully transparent fill hides nothing.
    if (_probe && c.a > 0.0f) Cover(ToPixels(_clips.empty() ? r : _clips.back().Intersect(r)));
    _renderer.FillRect(ToPixels(r), c);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& r, const Color& tint, float fillAmount) {
    if (r.width <= 0 || r.height <= 0 || Culled(r)) return;
    if (_probe && tint.a * sprite.fill.a > 0.0f) Cover(ToPixels(_clips.empty() ? r : _clips.back().Intersect(r)));
    _renderer.DrawSprite(sprite, ToPixels(r), tint, fillAmount);
}

template <typename F>
void Painter::ForEachPlaced(const TextLayout& layout, const Rect& r, TextAnchor alignment, float margin, F&& f) const {
    // The alignment's value is read as a cell of a three by three grid, row by row from the top
    // left: 5 gives column 2 and row 1, which is right-aligned and vertically centred.
    const int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float top = r.YMax();
    if (row == 1) top = r.YMax() - (r.height - layout.height) * 0.5f;
    else if (row == 2) top = r.y + layout.height;
    const Rect clip = _clips.empty() ? Screen::CanvasRect() : _clips.back();
    for (std::size_t li = 0; li < layout.lines.size(); ++li) {
        const TextLine& line = layout.lines[li];
        const float lineTop = top;
        top -= line.height;
        // top has already moved down to this line's bottom, so skipping a line here does not shift
        // the ones after it. The margin keeps lines whose glyphs lie outside the clip but whose
        // ring still reaches in.
        if (lineTop + margin < clip.y || top - margin > clip.YMax()) continue;
        float x = r.x;
        if (col == 1) x = r.x + (r.width - line.width) * 0.5f;
        else if (col == 2) x = r.XMax() - line.width;
        for (std::size_t ri = 0; ri < line.runs.size(); ++ri) {
            const PlacedRun& pr = line.runs[ri];
            if (pr.run.color.a <= 0.0f) continue;
            // Runs of a smaller size sit on the line's bottom.
            const float runH = line.maxSize > 0 ? line.height * static_cast<float>(pr.run.size) / static_cast<float>(line.maxSize) : 0;
            f(li, ri, pr, Rect{x + pr.x, top, pr.width, runH});
        }
    }
}

void Painter::DrawText(const TextLayout& layout, const Rect& r, TextAnchor alignment, const TextLayout* ring) {
    const Rect clip = _clips.empty() ? Screen::CanvasRect() : _clips.back();
    ForEachPlaced(layout, r, alignment, 0.0f, [&](std::size_t li, std::size_t ri, const PlacedRun& pr, const Rect& box) {
        const Color& c = pr.run.color;
        if (!pr.run.icon.empty()) {
            // Not a text: drawn as a sprite a little inside the run's em box, untinted.
            if (_probe) return;
            const auto sprite = EngineSprites::Get(pr.run.icon);
            const float side = std::min(box.width, box.height) * 0.9f;
            if (sprite && side > 0.0f)
                DrawSprite(*sprite, {box.x + (box.width - side) * 0.5f, box.y + (box.height - side) * 0.5f, side, side},
                           {1.0f, 1.0f, 1.0f, c.a}, 1.0f);
            return;
        }
        if (_probe) {
            // The ring's runs are matched to the layout's by line and run index. Where the ring
            // has no run at that place, no outline colour is noted.
            Note(pr.run, ToPixels(clip.Intersect(box)),
                 ring && li < ring->lines.size() && ri < ring->lines[li].runs.size() ? &ring->lines[li].runs[ri].run.color : nullptr);
            return;
        }
        const PixelRect px = ToPixels(box);
        _renderer.DrawText(pr.run.text, pr.run.size, pr.run.bold, pr.run.face, px.x, px.y, _scale, c);
    });
}

void Painter::DrawRing(const TextLayout& ring, const Rect& r, TextAnchor alignment, float spread) {
    if (_probe) return;
    // A line whose ring reaches into the clip is drawn; the clip cuts the rest.
    ForEachPlaced(ring, r, alignment, spread, [&](std::size_t, std::size_t, const PlacedRun& pr, const Rect& box) {
        if (pr.run.text.empty()) return;
        const PixelRect px = ToPixels(box);
        // The spread arrives in canvas units and the renderer expects pixels, hence the scaling.
        _renderer.DrawTextRing(pr.run.text, pr.run.size, pr.run.bold, pr.run.face, px.x, px.y, _scale, pr.run.color,
                               spread * _scale);
    });
}

void Painter::Note(const TextRun& run, const PixelRect& box, const Color* outline) {
    // Runs cut away entirely by the clip, and runs of nothing but spaces and tabs, have nothing to
    // read and are not noted.
    if (box.w <= 0.0f || box.h <= 0.0f || run.text.find_first_not_of(" \t") == std::string::npos) return;
    ProbedText t;
    t.text = run.text;
    t.size = run.size;
    t.box = box;
    t.color = run.color;
    if (outline) t.outline = *outline;
    _probe->push_back(std::move(t));
}

void Painter::Cover(const PixelRect& r) {
    for (ProbedText& t : *_probe) {
        if (t.covered) continue;
        const float w = std::min(r.x + r.w, t.box.x + t.box.w) - std::max(r.x, t.box.x);
        const float h = std::min(r.y + r.h, t.box.y + t.box.h) - std::max(r.y, t.box.y);
        // Multiplying by 3 tests for a third without dividing: a 30 by 10 box has area 300, so an
        // overlap of 10 by 10 just marks it. Each rectangle is judged alone; smaller overlaps from
        // several are not added up.
        if (w > 0.0f && h > 0.0f && w * h * 3.0f >= t.box.w * t.box.h) t.covered = true;
    }
}

void Painter::ApplyClip() {
    if (_clips.empty()) {
        _renderer.SetClip(nullptr);
    } else {
        const PixelRect px = ToPixels(_clips.back());
        _renderer.SetClip(&px);
    }
}

void Painter::PushClip(const Rect& r) {
    // Storing the intersection means the last entry alone is the effective clip, so a nested clip
    // can never widen the outer one, and popping restores the outer clip without recomputing it.
    _clips.push_back(_clips.empty() ? r : _clips.back().Intersect(r));
    ApplyClip();
}

void Painter::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip();
}

bool Painter::Culled(const Rect& r) const {
    const Rect clip = _clips.empty() ? Screen::CanvasRect() : _clips.back();
    // The comparisons are strict, so a rectangle that merely touches the clip's edge is not
    // culled.
    return r.XMax() < clip.x || r.x > clip.XMax() || r.YMax() < clip.y || r.y > clip.YMax();
}

// ---------------------------------------------------------------- scene drawing

namespace {

// The components of o that take part in drawing: live and enabled. Each walk takes the list as
// it stands when the walk reaches o; a component added meanwhile waits for the next frame.
template <typename F>
void ForEachDrawn(const Object* o, F&& f) {
    const auto& components = ObjectAccess::Components(*o);
    const std::size_t n = components.size();
    // n leaves out components appended by f, and the second test guards against a list that f made
    // shorter. Indexing anew on each turn stays valid if the list reallocates.
    for (std::size_t i = 0; i < n && i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->IsDestroyed() && c->Enabled()) f(c);
    }
}

// The group alpha an object gives its subtree, and whether it clips its children.
float GroupAlpha(const Object* o, float alpha, bool& clip) {
    clip = false;
    ForEachDrawn(o, [&](const Component* c) {
        alpha *= c->GroupAlpha();
        clip = clip || c->ClipsChildren();
    });
    return alpha;
}

bool Covers(const Rect& r, const Rect& screen) {
    return r.x <= screen.x && r.y <= screen.y && r.XMax() >= screen.XMax() && r.YMax() >= screen.YMax();
}

// Walks the tree in draw order as DrawObject does, counting the components it would draw, and
// keeps in cover the count of the last opaque image that covers the whole screen unclipped:
// nothing drawn before it can be seen.
void FindCover(const Object* o, float alpha, bool clipped, const Rect& screen, int& count, int& cover) {
    if (o->IsDestroyed() || !o->ActiveSelf()) return;
    bool clip = false;
    const float a = GroupAlpha(o, alpha, clip);
    if (a <= 0.0f) return;
    ForEachDrawn(o, [&](const Component* c) {
        ++count;
        // Group alpha must be full here, since a faded image lets what lies under it show through.
        // Later matches overwrite earlier ones, so the last cover wins.
        if (!clipped && a >= 1.0f && c->PaintsOpaque() && Covers(c->GetRectTransform().WorldRect(), screen)) cover = count;
    });
    // A clip that itself covers the whole screen cuts nothing off, so images below it can still
    // count as covers.
    const bool childrenClipped = clipped || (clip && !Covers(o->GetRectTransform().WorldRect(), screen));
    for (int i = 0; i < o->ChildCount(); ++i) FindCover(o->GetChild(i), a, childrenClipped, screen, count, cover);
}

// Must skip the same objects and count the same components as FindCover, or cover would point at
// the wrong one. With cover 7 the first six components are counted but not drawn; with cover 0
// everything is drawn.
void DrawObject(Object* o, Painter& painter, int& count, int cover) {
    if (o->IsDestroyed() || !o->ActiveSelf()) return;
    const float alpha = painter.Alpha();
    bool clip = false;
    const float a = GroupAlpha(o, alpha, clip);
    if (a <= 0.0f) return;
    // The painter only stores this value. Its fills and sprites pass colours on unchanged, so a
    // component that should fade with its group has to read Alpha() itself.
    painter.SetAlpha(a);
    ForEachDrawn(o, [&](Component* c) {
        if (++count >= cover) c->Draw(painter);
    });
    // The clip is pushed after the object's own components are drawn, so it cuts only the
    // children.
    if (clip) {
        const Rect r = o->GetRectTransform().WorldRect();
        painter.PushClip(r);
    }
    for (int i = 0; i < o->ChildCount(); ++i) DrawObject(o->GetChild(i), painter, count, cover);
    if (clip) painter.PopClip();
    painter.SetAlpha(alpha);
}

}  // namespace

void RenderScene(Renderer& renderer, std::vector<ProbedText>* probe) {
    renderer.BeginFrame(Screen::Width(), Screen::Height());
    Painter painter(renderer);
    painter.SetTextProbe(probe);
    const auto& roots = SceneManager::Instance().DrawOrder();
    // What a full-screen opaque image covers is not drawn.
    const Rect screen = Screen::CanvasRect();
    int count = 0, cover = 0;
    // All roots are scanned before anything is drawn, because an image in a later root can hide
    // earlier roots completely. Text under such a cover is not noted by a probe either.
    for (Object* r : roots) FindCover(r, 1.0f, false, screen, count, cover);
    count = 0;
    for (Object* r : roots) DrawObject(r, painter, count, cover);
    renderer.EndFrame();
}

}  // namespace engine
