#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/HoloSingleton.h"

// The string-named event bus. Listeners run synchronously in subscription order.
// Payloads travel in std::any with the type the emitter gives (int, enum values, records).
class EventManager : public HoloSingleton<EventManager> {
public:
    using Handler = std::function<void(const std::string& eventName, const std::any& udata)>;

    // A listener: its identity is (target, method); `handler` is what runs.
    struct EventAction {
        const void* target = nullptr;   // owning object, compared by address
        std::string method;             // name of the owner's handler, compared by value
        Handler handler;                // the call itself
        std::weak_ptr<const void> life; // a handle's listener: expired once the handle lets go
        bool owned = false;             // true for a handle's listener

        // Same listener when target and method are equal.
        bool SameAs(const EventAction& other) const { return target == other.target && method == other.method; }
    };

    // Builds a listener owned by `target` under `method`.
    static EventAction Action(const void* target, std::string method, Handler handler) {
        EventAction action;
        action.target = target;
        action.method = std::move(method);
        action.handler = std::move(handler);
        return action;
    }

    // A listener held by its owner (a window member): it leaves the bus when the handle is reset,
    // assigned over or destroyed, and is not called again even by an emit already under way.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();

        // Removes the listener now (a no-op for an empty handle or once the bus is gone).
        void Reset();
        // True while the handle holds a listener.
        bool Active() const { return _life != nullptr; }

    private:
        friend class EventManager;
        Subscription(std::string eventName, std::shared_ptr<const void> life)
            : _eventName(std::move(eventName)), _life(std::move(life)) {}

        std::string _eventName;
        std::shared_ptr<const void> _life;
    };

    // The listeners one window holds; all of them leave the bus with it.
    class Subscriptions {
    public:
        // Subscribes `eventAction` to `eventName` for as long as this set (or the entry) lives.
        void Add(const std::string& eventName, EventAction eventAction);
        // Removes every listener of the set.
        void Clear() { _entries.clear(); }
        // True when the set holds no listener.
        bool empty() const { return _entries.empty(); }

    private:
        std::vector<Subscription> _entries;
    };

    // Adds the listener and returns the handle that owns it.
    [[nodiscard]] Subscription Subscribe(const std::string& eventName, EventAction eventAction);

    // Creates the empty dictionary (drops every listener).
    void Init();
    // Appends the listener to the name's list; adding the same listener twice makes it run twice.
    void AddListener(const std::string& eventName, EventAction eventAction);
    // Removes the last occurrence of an equal listener; drops the name's entry when none remain.
    void RemoveListener(const std::string& eventName, const EventAction& eventAction);
    // Removes the name's entry if present.
    void ClearListener(const std::string& eventName);
    // Empties the dictionary.
    void ClearAllListener();
    // Calls the listeners subscribed at the moment of the call, in order; a listener's error
    // stops the rest and passes to the caller. A name without listeners is silent.
    void Emit(const std::string& eventName, const std::any& udata = {});

    // Number of listeners of a name (0 when it has no entry).
    std::size_t ListenerCount(const std::string& eventName) const;
    // True when the name has an entry.
    bool HasEntry(const std::string& eventName) const;

private:
    // Removes the listener whose life token is `life`.
    void RemoveOwned(const std::string& eventName, const void* life);

    std::unordered_map<std::string, std::vector<EventAction>> _eventList;
};
