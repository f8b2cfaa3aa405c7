/*
 * Holds two process-wide tables, one from window role to class name and one of shared pop-up
 * names. Registration fills them, and WindowManager reads them later to check its layout and open
 * windows by role.
 */
#include "core/WindowKit.h"

#include <algorithm>
#include <map>

#include "core/ProcessState.h"

namespace {

std::vector<std::string>& Names() {
    // A local static is built on first use, so registering works however early it happens.
    static std::vector<std::string> names;
    return names;
}

std::map<WindowRole, std::string>& Roles() {
    static std::map<WindowRole, std::string> roles;
    return roles;
}

}  // namespace

const std::string& WindowOfRole(WindowRole role) {
    // The function returns a reference, so the empty result needs a string that outlives the call.
    static const std::string none;
    const auto it = Roles().find(role);
    return it == Roles().end() ? none : it->second;
}

void SetWindowOfRole(WindowRole role, const std::string& name) {
    ProcessState::OnReset(&Roles(), [] { Roles().clear(); });
    // A second registration for the same role replaces the first.
    Roles()[role] = name;
}

const std::vector<std::string>& PromptLayerWindowNames() { return Names(); }

void AddPromptLayerWindow(const std::string& name) {
    ProcessState::OnReset(&Names(), [] { Names().clear(); });
    std::vector<std::string>& names = Names();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}
