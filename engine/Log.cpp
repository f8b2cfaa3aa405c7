#include "engine/Log.h"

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
void Write(LogLevel level, const std::string& message) {
    std::lock_guard<std::mutex> lock(LogMutex());
    if (SinkSlot()) {
        SinkSlot()(level, message);
        return;
    }
    static const char* const kPrefix[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", kPrefix[static_cast<int>(level)], message.c_str());
}
}  // namespace

void Debug::Log(const std::string& message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(const std::string& message) { Write(LogLevel::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogLevel::Error, message); }
void Debug::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(LogMutex());
    SinkSlot() = std::move(sink);
}

}  // namespace engine
