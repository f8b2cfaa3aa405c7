/*
 * Maps class names to factories and class types back to names, so that a component can be created
 * from a name and its name found again.
 */
#include "engine/Component.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

// The registry is passed in because Instance() is still initialising its static here; calling
// Instance() again from the registration would re-enter that initialisation.
ComponentRegistry::ComponentRegistry() { RegisterEngineComponents(*this); }

void ComponentRegistry::Add(const std::string& name, std::type_index type, Factory factory) {
    _factories[name] = std::move(factory);
    _names.insert_or_assign(type, name);
}

bool ComponentRegistry::Has(const std::string& name) const { return _factories.count(name) > 0; }

std::shared_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
    auto it = _factories.find(name);
    return it == _factories.end() ? nullptr : it->second();
}

std::string ComponentRegistry::NameOf(const Component& component) const {
    auto it = _names.find(std::type_index(typeid(component)));
    return it == _names.end() ? std::string() : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& f : _factories) out.push_back(f.first);
    return out;
}

}  // namespace engine
