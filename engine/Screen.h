#pragma once
#include "engine/Types.h"

namespace engine {

// The window in pixels and the canvas in design units. The canvas is 1080 units wide and scaled
// to the window width; its height is height * 1080 / width (integer). Screen points are pixels
// with the origin at the lower-left corner, y up; canvas points are design units, same origin.
class Screen {
public:
    static constexpr int kDesignWidth = 1080;

    static int width();
    static int height();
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
    static bool keepAwake();
};

}  // namespace engine
