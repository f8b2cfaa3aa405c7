/*
 * Sends each save request to the installed hook, or else to the save manager if its header was
 * found at build time.
 */
#include "battle/BattleSave.h"
#include "core/ProcessState.h"

#if __has_include("model/SaveManager.h")
#include "model/SaveManager.h"
#define JH_BATTLE_HAS_SAVE_MANAGER 1
#endif

namespace battle_save {
namespace {
// Built on first use, so other static initializers can reach it.
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void Save() {
    if (Hook()) {
        Hook()();
        return;
    }
#ifdef JH_BATTLE_HAS_SAVE_MANAGER
    SaveManager::Instance().Save();
#endif
}

void SetSaveHook(std::function<void()> hook) {
    ProcessState::OnReset(&Hook(), [] { Hook() = nullptr; });
    Hook() = std::move(hook);
}

}  // namespace battle_save
