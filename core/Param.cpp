/*
 * Keeps the run's settings in one function-local slot, created with defaults on first use and
 * replaced whole by SetSettings.
 */
#include "core/Param.h"

#include <memory>

#include "platform/Settings.h"

namespace {

std::unique_ptr<platform::Settings>& SettingsSlot() {
    static std::unique_ptr<platform::Settings> settings = std::make_unique<platform::Settings>();
    return settings;
}

}  // namespace

std::string Param::domain() { return SettingsSlot()->Domain(); }

const platform::Settings& Param::Settings() { return *SettingsSlot(); }

void Param::SetSettings(const platform::Settings& settings) {
    // The previous object is destroyed here, which ends references taken from Settings() earlier.
    SettingsSlot() = std::make_unique<platform::Settings>(settings);
}
