#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// A failure of a platform service that its caller must handle (bad settings file, disk error).
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
