#pragma once
#include <any>
#include <functional>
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

        // Same listener when target and method are equal.
        bool SameAs(const EventAction& other) const { return target == other.target && method == other.method; }
    };

    // Builds a listener owned by `target` under `method`.
    static EventAction Action(const void* target, std::string method, Handler handler) {
        return EventAction{target, std::move(method), std::move(handler)};
    }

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
    std::unordered_map<std::string, std::vector<EventAction>> _eventList;
};
