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
        if (action.handler) action.handler(eventName, udata);
    }
}

std::size_t EventManager::ListenerCount(const std::string& eventName) const {
    auto it = _eventList.find(eventName);
    return it == _eventList.end() ? 0 : it->second.size();
}

bool EventManager::HasEntry(const std::string& eventName) const { return _eventList.count(eventName) != 0; }
