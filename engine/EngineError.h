#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A misuse of the engine or broken engine data (missing resource, bad layout).
class EngineError : public std::runtime_error {
public:
    explicit EngineError(const std::string& message) : std::runtime_error(message) {}
};

// A layout file that cannot be built; the message names the file and the object path.
class LayoutError : public EngineError {
public:
    explicit LayoutError(const std::string& message) : EngineError(message) {}
};

// A window was asked for but no display server answers (DISPLAY names none, or no video driver
// but SDL's offscreen stand-in could start).
class NoDisplayError : public EngineError {
public:
    explicit NoDisplayError(const std::string& message) : EngineError(message) {}
};

}  // namespace engine
