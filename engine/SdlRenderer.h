#pragma once
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

// The SDL2 renderer: a window, or with offscreen an SDL surface (no display needed). Text is
// drawn with SDL2_ttf from a CJK font; rendered runs are cached, so an unchanged text is not
// rendered again each frame. A frame is recorded and drawn at its end; on an offscreen surface the
// last frame's pixels are kept and only the parts where the new frame's drawing differs are drawn
// again, with the same pixels a whole redraw gives.
class SdlRenderer : public Renderer {
public:
    struct Options {
        int width = 540;    // pixels
        int height = 960;
        bool offscreen = false;
        std::string title = "Jianghu";
        std::string fontPath;  // empty: the first CJK font found on the system
    };
    // Opens the window or surface; throws EngineError when SDL, the font or the window fail.
    explicit SdlRenderer(const Options& options);
    ~SdlRenderer() override;

    void BeginFrame(int width, int height) override;
    void FillRect(const PixelRect& r, const Color& c) override;
    void DrawSprite(const Sprite& sprite, const PixelRect& r, const Color& tint, float fillAmount) override;
    void DrawText(const std::string& utf8, int size, bool bold, float x, float y, float scale,
                  const Color& color) override;
    void SetClip(const PixelRect* r) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    FontMetrics& Metrics() override;

    // Translates pending SDL events into engine input; false when the window was closed.
    bool PumpEvents();
    // Opens a link in the desktop's browser; false when the desktop cannot.
    static bool OpenUrl(const std::string& url);
    bool offscreen() const;
    // Rendered runs in the cache and how many were rendered since the start.
    int cachedTexts() const;
    int renderedTexts() const;
    // Keeps the last frame and draws only what changed (the default offscreen), or draws every
    // frame whole; either way the pixels are the same.
    void SetRetained(bool on);
    // Pixels the last frame drew (all of them when it was drawn whole).
    long long lastFrameDrawnPixels() const;
    // The offscreen surface's pixels, row by row, as 0xAARRGGBB; empty for a window.
    std::vector<std::uint32_t> Pixels() const;
    // The font file in use.
    const std::string& fontPath() const;
    // The first CJK font found on the system, or "".
    static std::string FindCjkFont();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
