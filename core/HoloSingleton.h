#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/GameError.h"
#include "core/ProcessState.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scene.h"

// The C++ name of a class, demangled ("WindowManager").
template <typename T>
std::string HoloTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
}

// Base of the managers that are engine components and survive scene loads. Main thread only.
template <typename T>
class HoloSingleton : public engine::Component {
public:
    // The live component: a live T found in the loaded objects, or a new object named after T.
    static T& Instance() {
        if (T* live = _instance.get()) return *live;
        for (engine::Object* root : engine::SceneManager::Instance().Roots()) {
            if (root->IsDestroyed()) continue;
            if (T* found = root->GetComponentInChildren<T>(true)) {
                if (found->IsDestroyed()) continue;
                Track(found);
                return *found;
            }
        }
        engine::Object* object = engine::Object::Create(HoloTypeName<T>());
        T* created = object->AddComponent<T>();
        Track(created);
        return *created;
    }

    // True while a live instance exists (never creates one).
    static bool HasInstance() { return _instance.alive(); }

    // Destroys the instance's object now when it is the instance's own (tests); the next Instance() starts fresh.
    static void ResetInstance() {
        if (T* live = _instance.get()) {
            engine::Object* object = live->GameObject();
            if (object && object->Components().size() == 1) engine::Object::DestroyImmediate(object);
            else {
                engine::Component::Destroy(live);
                engine::SceneManager::Instance().FlushDestroyed();
            }
        }
        _instance = engine::Ref<T>();
    }

    // Creation hook: keeps the object across scene loads; a second copy destroys its own object.
    // A second copy on an object that carries other components (the start-up's "GameRoot") means
    // Instance() was used before start-up added the manager: that is reported instead of destroying them.
    void Awake() final {
        engine::Object* object = GameObject();
        object->DontDestroyOnLoad();
        T* live = _instance.get();
        if (live && live != this) {
            if (object->Components().size() > 1)
                throw GameError(HoloTypeName<T>() + ": a second instance was added to \"" + object->Name() +
                                "\" while one already lives on \"" + live->GameObject()->Name() +
                                "\"; its Instance() was used before start-up added it");
            engine::Object::Destroy(object);
            return;
        }
        Track(static_cast<T*>(this));
    }

protected:
    HoloSingleton() = default;

private:
    // Makes `live` the instance, one that ProcessState::ResetAll drops.
    static void Track(T* live) {
        _instance = engine::Ref<T>(live);
        ProcessState::OnReset(&_instance, [] { ResetInstance(); });
    }

    static inline engine::Ref<T> _instance;
};
