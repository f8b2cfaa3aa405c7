/*
 * Keeps the window's position, size and maximised state in a small JSON file, either in a given
 * folder or, through InUserFolder, in the user's settings folder. Read and Write each build a
 * DataFolder on the path's parent and turn its PlatformError into a logged warning with an empty
 * or false result. The contents are checked before a WindowPlace is filled, so a damaged file
 * costs the remembered place and not the start of the game.
 */
#include "platform/WindowPlaceFile.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/PlatformError.h"
#include "platform/Settings.h"

namespace platform {

namespace {
constexpr const char* kFileName = "window.json";
// A window larger than this is not a size any display had.
constexpr int kLargest = 1 << 15;
}  // namespace

WindowPlaceFile::WindowPlaceFile(std::filesystem::path folder) : _path(std::move(folder) / kFileName) {}

std::optional<WindowPlaceFile> WindowPlaceFile::InUserFolder() {
    const std::filesystem::path folder = Settings::UserFolder();
    if (folder.empty()) return std::nullopt;
    return WindowPlaceFile(folder);
}

std::optional<engine::WindowPlace> WindowPlaceFile::Read() const {
    std::optional<std::string> text;
    try {
        text = DataFolder(_path.parent_path()).Read(kFileName);
    } catch (const PlatformError& e) {
        engine::Debug::LogWarning(std::string("window place not read: ") + e.what());
        return std::nullopt;
    }
    // A missing file is no error, so it gives no warning.
    if (!text) return std::nullopt;
    // With exceptions switched off, bad JSON yields a discarded value. That is not an object, so
    // every check below fails and the warning is logged.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    auto number = [&](const char* key) -> std::optional<int> {
        if (!j.is_object() || !j.contains(key) || !j[key].is_number_integer()) return std::nullopt;
        const auto v = j[key].get<long long>();
        // Checked while still a long long, so narrowing to int cannot change the value: 40000 is
        // refused, while -1920 passes because a position may be negative.
        if (v < -kLargest || v > kLargest) return std::nullopt;
        return static_cast<int>(v);
    };
    const auto x = number("x"), y = number("y"), w = number("width"), h = number("height");
    // A missing "maximized" is accepted and later read as false. One of another type must be
    // refused here, because j.value would throw on it.
    const bool maximizedOk = j.is_object() && (!j.contains("maximized") || j["maximized"].is_boolean());
    if (!x || !y || !w || !h || *w <= 0 || *h <= 0 || !maximizedOk) {
        engine::Debug::LogWarning("window place not read: " + _path.string() +
                                  " does not hold x, y, width and height as whole numbers (sizes above 0)");
        return std::nullopt;
    }
    engine::WindowPlace p;
    p.x = *x;
    p.y = *y;
    p.width = *w;
    p.height = *h;
    p.maximized = j.value("maximized", false);
    return p;
}

bool WindowPlaceFile::Write(const engine::WindowPlace& place) const {
    const nlohmann::json j = {{"x", place.x},
                              {"y", place.y},
                              {"width", place.width},
                              {"height", place.height},
                              {"maximized", place.maximized}};
    try {
        DataFolder(_path.parent_path()).WriteAtomic(kFileName, j.dump(1) + "\n");
        return true;
    } catch (const PlatformError& e) {
        engine::Debug::LogWarning(std::string("window place not kept: ") + e.what());
        return false;
    }
}

}  // namespace platform
