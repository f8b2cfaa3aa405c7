#pragma once
#include <functional>
#include <string>

namespace engine {

enum class LogLevel : int { Info = 0, Warning = 1, Error = 2 };

// The engine's debug log. Lines go to stderr unless a sink is installed.
class Debug {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    // Replaces the output (nullptr restores stderr); tests capture lines with it.
    static void SetSink(Sink sink);
};

}  // namespace engine
