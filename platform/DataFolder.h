#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The application's persistent folder. File names are plain names inside it (no folders, no "..").
// Whole-file writes go to a temporary file in the same folder, are flushed and renamed over the old
// file, so a crash leaves either the old or the new content, never a half-written file.
class DataFolder {
public:
    // Uses `root`, creating it when missing; throws PlatformError when it cannot be created.
    explicit DataFolder(std::filesystem::path root);

    // $XDG_DATA_HOME/jianghu, else $HOME/.local/share/jianghu, else ./jianghu-data.
    static std::filesystem::path DefaultRoot();

    // The folder itself.
    const std::filesystem::path& Root() const { return _root; }
    // The full path of the file `name` (whether or not it exists).
    std::filesystem::path PathOf(std::string_view name) const;
    // Whether the regular file `name` exists.
    bool Exists(std::string_view name) const;
    // The whole content of `name`; nullopt when it does not exist; throws PlatformError on a read error.
    std::optional<std::string> Read(std::string_view name) const;
    // Replaces `name` with `bytes` atomically (temp + flush + fsync + rename); throws PlatformError.
    void WriteAtomic(std::string_view name, std::string_view bytes) const;
    // Deletes `name`; true when a file was removed, false when there was none.
    bool Delete(std::string_view name) const;
    // Deletes the temporary files that an interrupted WriteAtomic of `name` left behind; returns
    // how many were removed. Call it before the first write of a run.
    int RemoveStaleTemporaries(std::string_view name) const;

private:
    std::filesystem::path _root;
};

}  // namespace platform
