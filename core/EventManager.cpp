/*
 * Keeps an ordered list of listeners for each event name and runs a copy of that list on an emit.
 * A plain listener stays until it is removed by target and method or cleared, while a subscribed
 * one is tied to a handle by a shared token: the handle holds the strong reference, the listener a
 * weak one. Letting go of the handle therefore both takes the entry out of the list and marks its
 * copies in a running emit as expired.
 */
#include "core/EventManager.h"


void EventManager::Init() { _eventList.clear(); }

void EventManager::AddListener(const std::string& eventName, EventAction eventAction) {
    _eventList[eventName].push_back(std::move(eventAction));
}

void EventManager::RemoveListener(const std::string& eventName, const EventAction& eventAction) {
    auto it = _eventList.find(eventName);
    if (it == _eventList.end()) return;
    auto& list = it->second;
    for (auto pos = list.size(); pos-- > 0;) {
        if (list[pos].SameAs(eventAction)) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(pos));
            break;
        }
    }
    // Keeps the rule that a name with an entry has at least one listener, which HasEntry relies
    // on. The erase destroys the vector behind `list`, so nothing may use that reference
    // afterwards.
    if (list.empty()) ClearListener(eventName);
}

void EventManager::ClearListener(const std::string& eventName) { _eventList.erase(eventName); }

void EventManager::ClearAllListener() { _eventList.clear(); }

void EventManager::Emit(const std::string& eventName, const std::any& udata) {
    auto it = _eventList.find(eventName);
    if (it == _eventList.end()) return;
    // The sequence at the moment of the call: listeners added or removed by a handler count from the next emit.
    const std::vector<EventAction> snapshot = it->second;
    for (const auto& action : snapshot) {
        // A handle's listener whose owner went during this emit is skipped.
        if (action.owned && action.life.expired()) continue;
        if (action.handler) action.handler(eventName, udata);
    }
}

std::size_t EventManager::ListenerCount(const std::string& eventName) const {
    auto it = _eventList.find(eventName);
    return it == _eventList.end() ? 0 : it->second.size();
}

bool EventManager::HasEntry(const std::string& eventName) const { return _eventList.count(eventName) != 0; }

EventManager::Subscription EventManager::Subscribe(const std::string& eventName, EventAction eventAction) {
    // The token's address is its identity and its character is never read. `owned` is needed
    // beside it because a plain listener's empty weak_ptr also reports expired, and Emit would
    // otherwise skip it.
    auto life = std::make_shared<const char>('\0');
    eventAction.life = life;
    eventAction.owned = true;
    AddListener(eventName, std::move(eventAction));
    return Subscription(eventName, std::move(life));
}

void EventManager::RemoveOwned(const std::string& eventName, const void* life) {
    auto it = _eventList.find(eventName);
    if (it == _eventList.end()) return;
    auto& list = it->second;
    for (auto pos = list.size(); pos-- > 0;) {
        // A plain listener locks to null, which never equals the non-null token that Reset passes
        // in.
        const std::shared_ptr<const void> held = list[pos].life.lock();
        if (held.get() == life) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(pos));
            break;
        }
    }
    if (list.empty()) ClearListener(eventName);
}

EventManager::Subscription::Subscription(Subscription&& other) noexcept
    : _eventName(std::move(other._eventName)), _life(std::move(other._life)) {}

EventManager::Subscription& EventManager::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The old listener has to leave the bus before its name and token are overwritten, as
        // RemoveOwned finds it by both.
        Reset();
        _eventName = std::move(other._eventName);
        _life = std::move(other._life);
    }
    return *this;
}

EventManager::Subscription::~Subscription() { Reset(); }

void EventManager::Subscription::Reset() {
    if (!_life) return;
    // HasInstance keeps a late destructor from creating a new bus through Instance(). The token is
    // released only after the removal, because RemoveOwned can lock the listener's weak reference
    // only while it lives.
    if (EventManager::HasInstance()) EventManager::Instance().RemoveOwned(_eventName, _life.get());
    _life.reset();
}

void EventManager::Subscriptions::Add(const std::string& eventName, EventAction eventAction) {
    _entries.push_back(EventManager::Instance().Subscribe(eventName, std::move(eventAction)));
}
