#include "engine/Component.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentRegistry::ComponentRegistry() { RegisterEngineComponents(*this); }

void ComponentRegistry::Add(const std::string& name, std::type_index type, Factory factory) {
    factories_[name] = std::move(factory);
    names_.insert_or_assign(type, name);
}

bool ComponentRegistry::Has(const std::string& name) const { return factories_.count(name) > 0; }

std::shared_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

std::string ComponentRegistry::NameOf(const Component& component) const {
    auto it = names_.find(std::type_index(typeid(component)));
    return it == names_.end() ? std::string() : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& f : factories_) out.push_back(f.first);
    return out;
}

}  // namespace engine
