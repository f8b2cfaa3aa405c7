#pragma once
#include <memory>
#include <mutex>

#include "core/ProcessState.h"

// Base of the plain managers: one lazily created instance per type, created under a lock
// with a second check. Creation never calls Init. ResetInstance() exists for tests only; a created
// instance is among what ProcessState::ResetAll drops.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // The one instance, created on first use with T's parameterless constructor.
    static T& Instance() {
        if (T* p = _instance.get()) return *p;
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_instance) {
            _instance.reset(new T());
            ProcessState::OnReset(&_instance, [] { ResetInstance(); });
        }
        return *_instance;
    }

    // Drops the instance so the next Instance() builds a fresh one (tests).
    static void ResetInstance() {
        std::lock_guard<std::mutex> lock(_mutex);
        _instance.reset();
    }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    friend std::default_delete<T>;
    static inline std::unique_ptr<T> _instance;
    static inline std::mutex _mutex;
};
