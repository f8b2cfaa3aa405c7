#pragma once
#include <functional>
#include <string>

namespace engine {

enum class LogLevel : int { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The engine's log. Lines at or above the level go to stderr unless a sink is installed; a sink
// receives every line.
class Debug {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;
    // Detail for developers: callbacks, payloads, battle choices.
    static void LogDebug(const std::string& message);
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    // The lowest level written to stderr; Warning unless set (--verbose sets Debug).
    static void SetLevel(LogLevel lowest);
    static LogLevel Level();
    // Whether a line at this level goes anywhere, so a costly line can be left unbuilt.
    static bool Takes(LogLevel level);
    // Replaces the output (nullptr restores stderr); tests capture lines with it.
    static void SetSink(Sink sink);
};

}  // namespace engine
