/*
 * Keeps one mutex-guarded list of drop callbacks, which OnReset appends to and ResetAll runs from
 * newest to oldest without clearing it.
 */
#include "core/ProcessState.h"

#include <mutex>
#include <utility>
#include <vector>

namespace ProcessState {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<const void*, std::function<void()>>> drops;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void OnReset(const void* key, std::function<void()> drop) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Keeps one entry per key, so a singleton rebuilt after a reset does not add a second
    // callback.
    for (const auto& entry : registry.drops)
        if (entry.first == key) return;
    registry.drops.emplace_back(key, std::move(drop));
}

void ResetAll() {
    // Copies, because a running callback may grow the registry's list.
    std::vector<std::function<void()>> drops;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        for (auto it = registry.drops.rbegin(); it != registry.drops.rend(); ++it) drops.push_back(it->second);
    }
    // Outside the lock: dropping one piece may create or register another.
    for (const auto& drop : drops) drop();
}

}  // namespace ProcessState
