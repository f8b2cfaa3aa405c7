// Fuzz target: the save file reader. Any input must give a Save or a GameError; a Save that was
// read must write and read back to the same cloud text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/GameError.h"
#include "fuzz/FuzzSetup.h"
#include "model/SaveManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LoadFuzzCatalogues();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<Save> save;
    try {
        save = SaveManager::DeserializeSave(bytes);
    } catch (const GameError&) {
        return 0;
    }
    if (!save) std::abort();
    const std::string again = SaveManager::SerializeSave(*save);
    const auto back = SaveManager::DeserializeSave(again);
    if (SaveManager::SaveToJsonSave(*back).ToText() != SaveManager::SaveToJsonSave(*save).ToText()) std::abort();
    return 0;
}
