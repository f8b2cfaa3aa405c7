// Fuzz target: the cloud form reader and its checks. Any text must give a form or a GameError; a
// form must be checked without a crash, and a valid one must convert and write back to JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/GameError.h"
#include "fuzz/FuzzSetup.h"
#include "model/JsonSave.h"
#include "model/SaveManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LoadFuzzCatalogues();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JsonSave json;
    try {
        json = JsonSave::FromText(text);
    } catch (const GameError&) {
        return 0;
    }
    const std::string written = json.ToText();
    if (!SaveManager::ValidateJsonSave(json).empty()) return 0;
    // A valid form survives its own text.
    const JsonSave again = JsonSave::FromText(written);
    if (!SaveManager::ValidateJsonSave(again).empty()) std::abort();
    if (again.ToText() != written) std::abort();
    return 0;
}
