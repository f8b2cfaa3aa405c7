#pragma once
#include <functional>

// The battle's one door to the save file, so that tests and the simulator can see (or silence)
// each save the engine asks for.
namespace battle_save {

// Asks the save manager to write the whole game state (or runs the installed hook instead).
void Save();
// Replaces what Save() does; an empty function restores the save manager.
void SetSaveHook(std::function<void()> hook);

}  // namespace battle_save
