#pragma once
#include <memory>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Screen.h"

namespace engine {

// A window's size and place on the desktop, in window coordinates, as kept between runs.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool maximized = false;
    bool operator==(const WindowPlace&) const = default;
};

// The SDL2 renderer: a window, or with offscreen an SDL surface (no display needed). Text is
// drawn with SDL2_ttf from a CJK font; rendered runs are cached, so an unchanged text is not
// rendered again each frame. A frame is recorded and drawn at its end into a kept surface: the
// last frame's pixels stay, and only the parts where the new frame's drawing differs are drawn
// again, with the same pixels a whole redraw gives. A window shows that surface as its 9:16
// screen, centred with black bars (Screen::FitCanvas), and is sent only the changed parts; a frame
// that changes nothing sends nothing.
class SdlRenderer : public Renderer {
public:
    struct Options {
        // Pixels of the offscreen surface, or of the window; a window of 0 × 0 is as high as fits
        // 90 % of the display's usable height, and 9:16.
        int width = 540;
        int height = 960;
        bool offscreen = false;
        std::string title = "Jianghu";
        std::string fontPath;  // empty: the first CJK font found on the system
        std::string brushFontPath;  // empty: the brush face installed on the system, else fontPath's
        // Where the window was last time; used when no size is given and it still fits a display.
        std::optional<WindowPlace> place;
    };
    // Opens the window or surface; throws EngineError when SDL, the font or the window fail.
    explicit SdlRenderer(const Options& options);
    ~SdlRenderer() override;

    void BeginFrame(int width, int height) override;
    void FillRect(const PixelRect& r, const Color& c) override;
    void DrawSprite(const Sprite& sprite, const PixelRect& r, const Color& tint, float fillAmount) override;
    void DrawText(const std::string& utf8, int size, bool bold, FontFace face, float x, float y, float scale,
                  const Color& color) override;
    // The eight copies joined into one picture in the text cache, made when the run is first ringed.
    void DrawTextRing(const std::string& utf8, int size, bool bold, FontFace face, float x, float y, float scale,
                      const Color& color, float spread) override;
    void SetClip(const PixelRect* r) override;
    void EndFrame() override;
    // PNG, or BMP when the path ends in ".bmp".
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    FontMetrics& Metrics() override;

    bool Shown() const override;

    // Translates pending SDL events into engine input; false when the window was closed. F11 and
    // Alt+Enter toggle fullscreen.
    bool PumpEvents();
    // Waits at most that many seconds (infinity: no limit) for a window event or a posted task.
    void WaitEvents(double seconds);
    // Ends a WaitEvents in progress; safe from any thread (not from a signal handler).
    static void WakeUp();
    // Switches the window between fullscreen on its display and its windowed size.
    void ToggleFullscreen();
    bool Fullscreen() const;
    // The window's size and place when neither fullscreen nor maximised (kept through both).
    WindowPlace GetWindowPlace() const;
    // Where the screen lies in the window (the whole surface offscreen).
    CanvasPlacement GetCanvasPlacement() const;
    // Window points (pixels from the top-left of the window) as screen points (origin lower-left).
    Vector2 WindowToScreen(int x, int y) const;
    // Frames whose drawing changed any pixel (for a window: frames sent to it).
    long ChangedFrames() const;
    // Opens a link in the desktop's browser; false when the desktop cannot.
    static bool OpenUrl(const std::string& url);
    bool Offscreen() const;
    // Rendered runs in the cache and how many were rendered since the start.
    int CachedTexts() const;
    int RenderedTexts() const;
    // Keeps the last frame and draws only what changed (the default offscreen), or draws every
    // frame whole; either way the pixels are the same.
    void SetRetained(bool on);
    // Pixels the last frame drew (all of them when it was drawn whole).
    long long LastFrameDrawnPixels() const;
    // The offscreen surface's pixels, row by row, as 0xAARRGGBB; empty for a window.
    std::vector<std::uint32_t> Pixels() const override;
    // The font file in use for a face.
    const std::string& FontPath(FontFace face = FontFace::Sans) const;
    // The first CJK font found on the system, or "".
    static std::string FindCjkFont();
    // The brush-style (kai) CJK font installed on the system, or "".
    static std::string FindBrushFont();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
