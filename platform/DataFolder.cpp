/*
 * Stores whole files by plain name in a single folder. Exists, Read, WriteAtomic and Delete turn
 * the name into a path through PathOf, which rejects names that could lead elsewhere before the
 * disk is touched. WriteAtomic fills a hidden temporary file and renames it over the target;
 * RemoveStaleTemporaries finds leftovers by that same naming scheme, so the two must change
 * together.
 */
#include "platform/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/PlatformError.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// A file name must stay inside the folder.
void CheckName(std::string_view name) {
    // A zero byte is refused because system calls end a path there: "a", zero, "b" would open "a".
    // Names that merely start with a dot are accepted.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        throw PlatformError("DataFolder: not a plain file name: \"" + std::string(name) + "\"");
    }
}

// Call it straight after the failing call, since a later library call may change errno.
std::string ErrnoText() { return std::strerror(errno); }

// Writes all of `bytes` to `fd`.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write may take only part of the data, so the loop goes on from where it stopped. A call
        // interrupted by a signal is repeated. Empty `bytes` succeed without any write.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

DataFolder::DataFolder(fs::path root) : _root(std::move(root)) {
    std::error_code ec;
    // A folder that already exists is no error here.
    fs::create_directories(_root, ec);
    if (ec || !fs::is_directory(_root)) {
        throw PlatformError("DataFolder: cannot create \"" + _root.string() + "\": " + ec.message());
    }
}

fs::path DataFolder::DefaultRoot() {
    // A variable that is set but empty counts as unset. The last fallback is relative to the
    // current working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "jianghu";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/jianghu";
    return fs::path("jianghu-data");
}

fs::path DataFolder::PathOf(std::string_view name) const {
    CheckName(name);
    return _root / fs::path(std::string(name));
}

bool DataFolder::Exists(std::string_view name) const {
    std::error_code ec;
    return fs::is_regular_file(PathOf(name), ec);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    const fs::path path = PathOf(name);
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    if (!fs::is_regular_file(path, ec)) throw PlatformError("DataFolder: not a file: \"" + path.string() + "\"");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PlatformError("DataFolder: cannot open \"" + path.string() + "\"");
    std::ostringstream content;
    // An empty file puts `content` in a failed state because nothing was copied. Only `in` is
    // tested afterwards, so such a file reads as "" and not as an error.
    content << in.rdbuf();
    if (in.bad()) throw PlatformError("DataFolder: cannot read \"" + path.string() + "\"");
    return std::move(content).str();
}

void DataFolder::WriteAtomic(std::string_view name, std::string_view bytes) const {
    const fs::path target = PathOf(name);
    // It has to be in the same folder because rename replaces a file atomically only within one
    // file system. For "save.dat" the pattern is ".save.dat.XXXXXX".
    std::string temp = (_root / ("." + std::string(name) + ".XXXXXX")).string();
    // mkstemp writes the chosen characters into `temp`, which from here on holds the real name
    // used by rename and unlink.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) throw PlatformError("DataFolder: cannot create a temporary file in \"" + _root.string() + "\": " + ErrnoText());
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // pointing to incomplete content.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved now because close may overwrite errno. The file is closed whether or not the write
    // succeeded.
    const std::string writeError = written ? "" : ErrnoText();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temp.c_str());
        throw PlatformError("DataFolder: cannot write \"" + target.string() + "\": " + (written ? ErrnoText() : writeError));
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const std::string err = ErrnoText();
        ::unlink(temp.c_str());
        throw PlatformError("DataFolder: cannot replace \"" + target.string() + "\": " + err);
    }
    // Make the rename itself durable.
    int dir = ::open(_root.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

bool DataFolder::Delete(std::string_view name) const {
    std::error_code ec;
    // A missing file sets no error and returns false, so deleting twice is harmless.
    const bool removed = fs::remove(PathOf(name), ec);
    if (ec) throw PlatformError("DataFolder: cannot delete \"" + PathOf(name).string() + "\": " + ec.message());
    return removed;
}

int DataFolder::RemoveStaleTemporaries(std::string_view name) const {
    // WriteAtomic names its temporary "." + name + "." + six mkstemp characters.
    const std::string prefix = "." + std::string(name) + ".";
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(_root, ec)) {
        const std::string file = entry.path().filename().string();
        // The length test protects the temporaries of longer names. For "a" the prefix is ".a."
        // and the length 9, so ".a.b.XXXXXX" with its 11 characters, which belongs to "a.b", is
        // kept.
        if (file.size() != prefix.size() + 6 || file.compare(0, prefix.size(), prefix) != 0) continue;
        std::error_code rm;
        if (entry.is_regular_file(rm) && std::filesystem::remove(entry.path(), rm)) ++removed;
    }
    return removed;
}

}  // namespace platform
