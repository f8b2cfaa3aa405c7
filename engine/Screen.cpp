/*
 * Keeps the one screen size in pixels and derives the canvas size and point conversions from it.
 * FitCanvas only computes a placement; it takes effect when a caller passes its size to SetSize.
 */
#include "engine/Screen.h"

#include <SDL.h>

#include <algorithm>

#include "engine/EngineError.h"
#include "engine/Scene.h"

namespace engine {

namespace {
int g_width = 1080;
int g_height = 1920;
bool g_keepAwake = false;
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) throw EngineError("Screen::SetSize: the size must be positive");
    // An unchanged size leaves the version counter alone, which avoids a needless layout rebuild.
    if (width == g_width && height == g_height) return;
    g_width = width;
    g_height = height;
    SceneManager::MarkLayoutDirty();
}

// A 1920 × 1080 window gives min(213, 67) = 67 units: a 603 × 1072 canvas at (658, 4).
CanvasPlacement Screen::FitCanvas(int windowWidth, int windowHeight) {
    const long long w = std::max(windowWidth, 0), h = std::max(windowHeight, 0);
    // Units of 9 × 16 pixels: as many as both the width and the height allow.
    const long long units = std::max<long long>(1, std::min(w / kAspectWidth, h / kAspectHeight));
    CanvasPlacement p;
    p.width = static_cast<int>(units * kAspectWidth);
    p.height = static_cast<int>(units * kAspectHeight);
    p.x = static_cast<int>(std::max<long long>(0, (w - p.width) / 2));
    p.y = static_cast<int>(std::max<long long>(0, (h - p.height) / 2));
    return p;
}

// Multiplying first keeps the precision: 1072 * 1080 / 603 is 1920, whereas 1072 / 603 alone
// truncates to 1.
int Screen::DesignHeight() { return g_height * kDesignWidth / g_width; }

float Screen::Scale() { return static_cast<float>(g_width) / static_cast<float>(kDesignWidth); }

Rect Screen::CanvasRect() { return {0, 0, static_cast<float>(kDesignWidth), static_cast<float>(DesignHeight())}; }

Vector2 Screen::ScreenToCanvas(Vector2 p) { return {p.x / Scale(), p.y / Scale()}; }

Vector2 Screen::CanvasToScreen(Vector2 p) { return {p.x * Scale(), p.y * Scale()}; }

void Screen::SetKeepAwake(bool on) {
    g_keepAwake = on;
    // Without SDL video only the flag is recorded.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool Screen::KeepAwake() { return g_keepAwake; }

}  // namespace engine
