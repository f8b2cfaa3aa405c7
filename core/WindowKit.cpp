#include "core/WindowKit.h"

#include <algorithm>

#include "core/ProcessState.h"

namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

const std::vector<std::string>& PromptLayerWindowNames() { return Names(); }

void AddPromptLayerWindow(const std::string& name) {
    ProcessState::OnReset(&Names(), [] { Names().clear(); });
    std::vector<std::string>& names = Names();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}
