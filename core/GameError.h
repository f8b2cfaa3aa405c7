#pragma once
#include <stdexcept>
#include <string>

// A programming or data error raised to the caller ("raises an error" in the game rules).
// The UI boundary logs it and the game keeps running; players see toasts, never this.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message) : std::runtime_error(message) {}
};
