/*
 * Sends each log line to the installed sink or, without one, to stderr if it reaches the lowest
 * level. The four logging calls funnel into Write, which holds one mutex across the choice and the
 * output, so a sink cannot be swapped while it runs. The level is atomic and is set without that
 * mutex.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
Debug::Sink& SinkSlot() {
    static Debug::Sink sink;
    return sink;
}
std::atomic<int>& LowestLevel() {
    static std::atomic<int> lowest{static_cast<int>(LogLevel::Warning)};
    return lowest;
}
void Write(LogLevel level, const std::string& message) {
    std::lock_guard<std::mutex> lock(LogMutex());
    if (SinkSlot()) {
        // The mutex is still held here, so a sink must not log or call SetSink itself.
        SinkSlot()(level, message);
        return;
    }
    if (static_cast<int>(level) < LowestLevel().load()) return;
    // Indexed by the LogLevel value, so the order must match the enum.
    static const char* const kPrefix[] = {"debug: ", "", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", kPrefix[static_cast<int>(level)], message.c_str());
}
}  // namespace

void Debug::LogDebug(const std::string& message) { Write(LogLevel::Debug, message); }
void Debug::Log(const std::string& message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(const std::string& message) { Write(LogLevel::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogLevel::Error, message); }
void Debug::SetLevel(LogLevel lowest) { LowestLevel() = static_cast<int>(lowest); }
LogLevel Debug::Level() { return static_cast<LogLevel>(LowestLevel().load()); }
bool Debug::Takes(LogLevel level) {
    std::lock_guard<std::mutex> lock(LogMutex());
    return SinkSlot() || static_cast<int>(level) >= LowestLevel().load();
}
void Debug::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(LogMutex());
    SinkSlot() = std::move(sink);
}

}  // namespace engine
