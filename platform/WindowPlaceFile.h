#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/SdlRenderer.h"

namespace platform {

// The game window's size and place between runs: "window.json" in the settings folder, as
// {"x", "y", "width", "height", "maximized"}.
class WindowPlaceFile {
public:
    // The file in `folder`.
    explicit WindowPlaceFile(std::filesystem::path folder);

    // The file in the user's settings folder (Settings::UserFolder()); empty when there is none.
    static std::optional<WindowPlaceFile> InUserFolder();

    // The place kept last time; nullopt when there is no file or it does not hold a usable place
    // (a warning in the log names the file and the fault).
    std::optional<engine::WindowPlace> Read() const;
    // Keeps the place, creating the folder; false with a warning in the log when it cannot.
    bool Write(const engine::WindowPlace& place) const;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace platform
