#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/SpriteAtlas.h"
#include "engine/Text.h"
#include "engine/Types.h"

namespace engine {

// A rectangle in window pixels, origin at the upper-left corner, y down.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

// A run of text as it lands on the screen, for checks of what a player can read.
struct ProbedText {
    std::string text;
    int size = 0;                       // design units
    PixelRect box;                      // window pixels, cut to the clip and the screen
    Color color;                        // with the alpha of the enclosing groups
    Color outline{0.0f, 0.0f, 0.0f, 0.0f};  // the ring around every glyph; alpha 0: none
    bool covered = false;               // a rectangle or sprite drawn later takes a third of its box or more
};

// Draws one frame in window pixels. Text arrives laid out in design units with a scale.
class Renderer {
public:
    virtual ~Renderer() = default;
    // Starts a frame of the given pixel size, cleared to black.
    virtual void BeginFrame(int width, int height) = 0;
    virtual void FillRect(const PixelRect& r, const Color& c) = 0;
    // A sprite stretched over r, tinted, showing the left fillAmount part.
    virtual void DrawSprite(const Sprite& sprite, const PixelRect& r, const Color& tint, float fillAmount) = 0;
    // One run of text in a face with its top-left at (x, y) pixels, at scale pixels per design unit.
    virtual void DrawText(const std::string& utf8, int size, bool bold, FontFace face, float x, float y, float scale,
                          const Color& color) = 0;
    // The ring of one such run: its glyphs in color at the eight offsets of spread pixels around
    // (x, y) (across, up and down, and the diagonals), under the run drawn later. By default eight
    // DrawText calls; a renderer may join the eight into one picture kept for the run.
    virtual void DrawTextRing(const std::string& utf8, int size, bool bold, FontFace face, float x, float y, float scale,
                              const Color& color, float spread);
    // Restricts drawing to r (null: the whole frame).
    virtual void SetClip(const PixelRect* r) = 0;
    virtual void EndFrame() = 0;
    // Writes the last frame as PNG; false with a reason when it cannot.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
    // The metrics its text layout uses.
    virtual FontMetrics& Metrics() = 0;
    // Whether what it draws can be seen; false while its window is minimised or hidden, and the
    // frame loop then draws nothing.
    virtual bool Shown() const { return true; }
    // The last frame's pixels, row by row, as 0xAARRGGBB; empty when they cannot be read.
    virtual std::vector<std::uint32_t> Pixels() const { return {}; }
};

// Draws nothing; counts what it was asked to draw (tests, headless runs without a display).
class NullRenderer : public Renderer {
public:
    struct Stats {
        int frames = 0, rects = 0, sprites = 0, texts = 0;
    };
    void BeginFrame(int width, int height) override;
    void FillRect(const PixelRect& r, const Color& c) override { ++_stats.rects; }
    void DrawSprite(const Sprite& sprite, const PixelRect& r, const Color& tint, float fillAmount) override { ++_stats.sprites; }
    void DrawText(const std::string& utf8, int size, bool bold, FontFace face, float x, float y, float scale,
                  const Color& color) override;
    // Nothing is painted, so there is nothing to clip or to present.
    void SetClip(const PixelRect* r) override {}
    void EndFrame() override {}
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    FontMetrics& Metrics() override { return _metrics; }
    const Stats& GetStats() const { return _stats; }
    // Texts drawn in the last frame.
    const std::vector<std::string>& DrawnTexts() const { return _texts; }

private:
    Stats _stats;
    std::vector<std::string> _texts;
    FallbackMetrics _metrics;
};

// What widgets draw with: canvas rectangles, converted to pixels, with group alpha and clipping.
class Painter {
public:
    explicit Painter(Renderer& renderer);
    Renderer& GetRenderer() { return _renderer; }
    // Alpha of the enclosing groups.
    float Alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a; }
    PixelRect ToPixels(const Rect& canvasRect) const;
    float Scale() const { return _scale; }
    void FillRect(const Rect& canvasRect, const Color& c);
    void DrawSprite(const Sprite& sprite, const Rect& canvasRect, const Color& tint, float fillAmount);
    // Draws laid-out text inside a canvas rectangle with an alignment. While probing, notes its
    // runs instead, each with the colour of the same run in ring (the outline drawn around it).
    void DrawText(const TextLayout& layout, const Rect& canvasRect, TextAnchor alignment,
                  const TextLayout* ring = nullptr);
    // Draws the ring of a text (Text::Ring) placed as DrawText places its layout, spread canvas
    // units around every glyph of its runs; nothing while probing.
    void DrawRing(const TextLayout& ring, const Rect& canvasRect, TextAnchor alignment, float spread);
    // While a probe is set, texts are noted in it and not drawn.
    void SetTextProbe(std::vector<ProbedText>* probe) { _probe = probe; }
    bool Probing() const { return _probe != nullptr; }
    // Clips to the overlap of the current clip and a canvas rectangle.
    void PushClip(const Rect& canvasRect);
    void PopClip();
    // True when a canvas rectangle is entirely outside the clip.
    bool Culled(const Rect& canvasRect) const;

private:
    // Calls f(lineIndex, runIndex, run, canvas box of the run) for each run of layout placed in r
    // the way alignment says, on the lines that reach within margin canvas units of the clip.
    template <typename F>
    void ForEachPlaced(const TextLayout& layout, const Rect& r, TextAnchor alignment, float margin, F&& f) const;
    void ApplyClip();
    // Adds a run to the probe.
    void Note(const TextRun& run, const PixelRect& box, const Color* outline);
    // Marks the noted runs that a rectangle drawn now covers in good part.
    void Cover(const PixelRect& r);
    Renderer& _renderer;
    float _alpha = 1.0f;
    float _scale = 1.0f;
    std::vector<Rect> _clips;
    std::vector<ProbedText>* _probe = nullptr;
};

// Draws every active root in draw order; with a probe, the texts are noted there and left out.
void RenderScene(Renderer& renderer, std::vector<ProbedText>* probe = nullptr);

}  // namespace engine
