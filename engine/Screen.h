#pragma once
#include "engine/Types.h"

namespace engine {

// Where the canvas lies in a window: whole pixels from the window's top-left corner.
struct CanvasPlacement {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const CanvasPlacement&) const = default;
};

// The screen in pixels and the canvas in design units. The screen is what the game draws on: an
// offscreen surface, or the 9:16 part of a window the canvas is fitted into (FitCanvas), never
// the window itself. The canvas is 1080 units wide and scaled to the screen width; its height is
// height * 1080 / width (integer). Screen points are pixels with the origin at the lower-left
// corner, y up; canvas points are design units, same origin.
class Screen {
public:
    static constexpr int kDesignWidth = 1080;
    // The aspect a window shows the canvas in: 9 wide to 16 high.
    static constexpr int kAspectWidth = 9;
    static constexpr int kAspectHeight = 16;

    // The largest 9:16 screen that fits a window of that many pixels, centred, with bars at the
    // sides or at the top and bottom; its width is a multiple of 9, so its height is exactly 16/9
    // of it. Never smaller than 9 × 16.
    static CanvasPlacement FitCanvas(int windowWidth, int windowHeight);

    static int Width();
    static int Height();
    // Sets the pixel size (the window or offscreen surface; tests). Both must be positive.
    static void SetSize(int width, int height);
    // The canvas height in design units.
    static int DesignHeight();
    // Pixels per design unit.
    static float Scale();
    // The canvas rectangle (0, 0, 1080, DesignHeight()).
    static Rect CanvasRect();
    static Vector2 ScreenToCanvas(Vector2 screenPoint);
    static Vector2 CanvasToScreen(Vector2 canvasPoint);
    // Keeps the display from dimming while on (battles); off gives the system setting back.
    static void SetKeepAwake(bool on);
    static bool KeepAwake();
};

}  // namespace engine
