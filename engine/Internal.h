#pragma once
// Engine-private helpers shared by the engine's sources; not for game code.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

// Logs an exception escaping a hook, task or input handler; the frame goes on.
void ReportFrameError(const std::string& where, const std::exception& e);

struct ObjectAccess {
    // While a layout is being built, creation hooks wait until the whole copy exists.
    static void BeginBuild();
    // Ends a build; at the outermost level runs the waiting creation hooks and enable hooks.
    static void EndBuild(Object* root);
    // Forgets the waiting hooks of a failed build.
    static void AbortBuild();
    // Components of active objects in tree order (snapshot for the frame's hooks).
    static void CollectActive(std::vector<std::shared_ptr<Component>>& out);
    static bool Started(const Component& c) { return c._started; }
    static void MarkStarted(Component& c) { c._started = true; }
    static bool DestroyQueued(const Object& o) { return o._destroyQueued; }
    static void SetDestroyQueued(Object& o) { o._destroyQueued = true; }
    static const std::vector<std::shared_ptr<Object>>& Children(const Object& o) { return o._children; }
    // Its components in order, destroyed ones included (a walk that makes no list).
    static const std::vector<std::shared_ptr<Component>>& Components(const Object& o) { return o._components; }
    static void Attach(Object* o, std::shared_ptr<Component> c) { o->Attach(std::move(c)); }
    // Removes and destroys one component at once.
    static void DestroyComponentNow(Component* c);
};

}  // namespace engine
