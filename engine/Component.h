#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Object.h"

namespace engine {

// Component classes by name, so layout files can name them. Each library registers its
// classes from one function of its own; the engine's widgets are registered on first use.
class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    static ComponentRegistry& Instance();

    // Registers T under name (a later registration of the same name replaces the earlier).
    template <typename T>
    void Register(const std::string& name) {
        Add(name, typeid(T), [] { return std::make_shared<T>(); });
    }
    bool Has(const std::string& name) const;
    // A new component of that class, or null for an unknown name.
    std::shared_ptr<Component> Create(const std::string& name) const;
    // The registered name of a component's class, "" when it is not registered.
    std::string NameOf(const Component& component) const;
    std::vector<std::string> Names() const;

private:
    ComponentRegistry();
    void Add(const std::string& name, std::type_index type, Factory factory);
    std::map<std::string, Factory> _factories;
    std::map<std::type_index, std::string> _names;
};

// Registers the engine's widgets (Image, Text, Button, ...) in the registry.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
