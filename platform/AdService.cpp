/*
 * Provides two ad services that need no ad network: one driven by timers, one by calls from a
 * test. Both change their state at once but put the resulting events in an AdEventQueue, whose
 * handlers run only from Poll, so a caller must keep polling to hear of a result. Show uses up the
 * ready state, so a further video needs another load or, in the fake, SetReady.
 */
#include "platform/AdService.h"

#include <algorithm>
#include <limits>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace platform {

// The default nlohmann object sorts its keys, so "network" comes before "placementId" in the text.
std::string AdInfo::ToJson() const { return nlohmann::json{{"placementId", placementId}, {"network", network}}.dump(); }

std::string AdError::ToJson() const { return nlohmann::json{{"code", code}, {"message", message}}.dump(); }

void AdEventQueue::Run() {
    // The queue is swapped out first, so a handler that fires more events adds them to the emptied
    // member and does not disturb this loop.
    std::deque<std::function<void()>> due;
    due.swap(_queue);
    for (auto& f : due) f();
}

DesktopAdService::DesktopAdService(bool noFill, double loadDelay, double videoSeconds)
    : _noFill(noFill), _loadDelay(loadDelay), _videoSeconds(videoSeconds) {}

void DesktopAdService::Initialise(const std::string&, const std::string&) {
    if (_debugLog) engine::Debug::LogDebug("ad stand-in initialised");
}

void DesktopAdService::Load(const std::string& placementId, const AdExtras&) {
    _placement = placementId;
    // A load in progress or a ready video is kept, and it now counts for the placement just
    // stored.
    if (_ready || _loading) return;
    _loading = true;
    _loadTimer = _loadDelay;
}

bool DesktopAdService::IsReady(const std::string& placementId) const { return _ready && placementId == _placement; }

void DesktopAdService::Show(const std::string& placementId, const AdExtras&) {
    if (_playing || !IsReady(placementId)) {
        _events.Fire(&AdEvents::playFailed, placementId, AdError{-1, "no video is ready"});
        return;
    }
    _ready = false;
    _playing = true;
    _playTimer = _videoSeconds;
    _events.Fire(&AdEvents::videoStarted, Info());
}

double DesktopAdService::PollDue() const {
    if (!_events.Empty() || _playing) return 0.0;
    if (_loading) return std::max(0.0, _loadTimer);
    return std::numeric_limits<double>::infinity();
}

// With a 1.0 second delay, polls of 0.4 leave 0.6, 0.2 and then -0.2, so the third one finishes
// the load. Events queued here run at the end of the same call.
void DesktopAdService::Poll(double seconds) {
    if (_loading) {
        _loadTimer -= seconds;
        if (_loadTimer <= 0.0) {
            _loading = false;
            const std::string placement = _placement;
            if (_noFill) {
                _events.Fire(&AdEvents::loadFailed, placement, AdError{204, "no fill"});
            } else {
                _ready = true;
                _events.Fire(&AdEvents::loaded, placement);
            }
        }
    }
    if (_playing) {
        _playTimer -= seconds;
        if (_playTimer <= 0.0) {
            _playing = false;
            const AdInfo info = Info();
            _events.Fire(&AdEvents::videoEnded, info);
            _events.Fire(&AdEvents::reward, info);
            _events.Fire(&AdEvents::closed, info);
        }
    }
    _events.Run();
}

AdOverlay DesktopAdService::Overlay() const {
    AdOverlay o;
    if (!_playing) return o;
    o.visible = true;
    o.title = "广告";
    o.secondsLeft = static_cast<int>(std::ceil(_playTimer));
    o.closeButton = true;
    return o;
}

void DesktopAdService::PressClose() {
    if (!_playing) return;
    // Clearing this keeps Poll from reaching the branch that queues the reward; the closed event
    // itself waits for the next Poll.
    _playing = false;
    _events.Fire(&AdEvents::closed, Info());
}

// ---------------------------------------------------------------------------------------------

void FakeAdService::Initialise(const std::string& id, const std::string& key) {
    appId = id;
    appKey = key;
}

void FakeAdService::Subscribe(AdEvents events) {
    _events.Subscribe(std::move(events));
    subscribed = true;
}

void FakeAdService::Load(const std::string& placementId, const AdExtras&) {
    loads.push_back(placementId);
    _placement = placementId;
}

bool FakeAdService::IsReady(const std::string& placementId) const { return _ready && placementId == _placement; }

// Records the request even when nothing is ready and queues no event; WatchToEnd or CloseEarly
// supplies them for this placement.
void FakeAdService::Show(const std::string& placementId, const AdExtras&) {
    shows.push_back(placementId);
    _placement = placementId;
    _ready = false;
}

// Reports for the placement of the latest Load or Show; error is used only when filled is false.
void FakeAdService::FinishLoad(bool filled, AdError error) {
    _ready = filled;
    const std::string placement = _placement;
    if (filled) {
        _events.Fire(&AdEvents::loaded, placement);
    } else {
        _events.Fire(&AdEvents::loadFailed, placement, error);
    }
}

// Queues all four at once, so one Poll delivers them in this order; an earlier Show is not checked
// for.
void FakeAdService::WatchToEnd() {
    const AdInfo info = Info();
    _events.Fire(&AdEvents::videoStarted, info);
    _events.Fire(&AdEvents::videoEnded, info);
    _events.Fire(&AdEvents::reward, info);
    _events.Fire(&AdEvents::closed, info);
}

void FakeAdService::CloseEarly() {
    const AdInfo info = Info();
    _events.Fire(&AdEvents::videoStarted, info);
    _events.Fire(&AdEvents::closed, info);
}

void FakeAdService::Click() {
    _events.Fire(&AdEvents::clicked, _placement);
}

void FakeAdService::Poll(double) { _events.Run(); }

}  // namespace platform
