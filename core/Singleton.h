#pragma once
#include <memory>
#include <mutex>

// Base of the plain managers: one lazily created instance per type, created under a lock
// with a second check. Creation never calls Init. ResetInstance() exists for tests only.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // The one instance, created on first use with T's parameterless constructor.
    static T& Instance() {
        if (T* p = instance_.get()) return *p;
        std::lock_guard<std::mutex> lock(mutex_);
        if (!instance_) instance_.reset(new T());
        return *instance_;
    }

    // Drops the instance so the next Instance() builds a fresh one (tests).
    static void ResetInstance() {
        std::lock_guard<std::mutex> lock(mutex_);
        instance_.reset();
    }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    friend std::default_delete<T>;
    static inline std::unique_ptr<T> instance_;
    static inline std::mutex mutex_;
};
