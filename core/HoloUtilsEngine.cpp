/*
 * Scales the screen height to a 1080-wide design, and empties or null-checks nodes of the engine's
 * object tree.
 */
#include <cstdint>

#include "core/HoloUtils.h"
#include "engine/Object.h"
#include "engine/Screen.h"

// The helpers of HoloUtils that read the engine's screen and object tree.

int HoloUtils::ScreenHeight() {
    const int w = engine::Screen::Width();
    if (w <= 0) return 0;
    // A 1440 x 2560 screen gives 2560 * 1080 / 1440 = 1920; the 64-bit product cannot overflow.
    return static_cast<int>(static_cast<std::int64_t>(engine::Screen::Height()) * 1080 / w);
}

void HoloUtils::DestroyAllChildren(engine::Object* parent) {
    if (!parent) return;
    const int count = parent->ChildCount();
    for (int i = 0; i < count; ++i) {
        // Each immediate destroy moves the rest down, so index 0 is the next child.
        engine::Object* child = parent->GetChild(0);
        if (!child) break;
        engine::Object::DestroyImmediate(child);
    }
}

bool HoloUtils::IsNull(const engine::Object* object) { return !object || object->IsDestroyed(); }

bool HoloUtils::IsNull(const engine::Component* component) {
    return !component || component->IsDestroyed() || !component->GameObject() ||
           component->GameObject()->IsDestroyed();
}
