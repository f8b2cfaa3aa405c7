#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added. Listeners added or removed while
// it is invoked take effect from the next invocation.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    // Adds a listener; the returned id removes it.
    int AddListener(Listener listener) {
        _listeners.push_back({++_lastId, std::move(listener)});
        return _lastId;
    }
    // Removes the listener with this id; unknown ids are ignored.
    void RemoveListener(int id) {
        std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(_listeners.size()); }
    // Calls every listener with the arguments.
    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = _listeners;
        for (const Entry& e : snapshot) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> _listeners;
    int _lastId = 0;
};

}  // namespace engine
