#pragma once
#include <functional>
#include <utility>

// The game's process-wide state: each singleton instance and each installed hook registers here how
// it is dropped, so a test or a bench starts its next case from nothing with one call.
namespace ProcessState {

// Registers how one piece of state is dropped, under `key` (the address of that state); a piece
// already registered keeps its first registration.
void OnReset(const void* key, std::function<void()> drop);
// Drops every registered piece, the most recently registered first, so a manager goes before the
// managers it was built from. The registrations stay for the next call.
void ResetAll();

// Installs a process-wide hook in its slot, which ResetAll empties again.
template <class Hook>
void Install(Hook& slot, Hook hook) {
    OnReset(&slot, [&slot] { slot = nullptr; });
    slot = std::move(hook);
}

}  // namespace ProcessState
