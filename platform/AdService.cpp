#include "platform/AdService.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace platform {

std::string AdInfo::ToJson() const { return nlohmann::json{{"placementId", placementId}, {"network", network}}.dump(); }

std::string AdError::ToJson() const { return nlohmann::json{{"code", code}, {"message", message}}.dump(); }

namespace {

void RunQueue(std::deque<std::function<void()>>& queue) {
    std::deque<std::function<void()>> due;
    due.swap(queue);
    for (auto& f : due) f();
}

}  // namespace

DesktopAdService::DesktopAdService(bool noFill, double loadDelay, double videoSeconds)
    : noFill_(noFill), loadDelay_(loadDelay), videoSeconds_(videoSeconds) {}

void DesktopAdService::Initialise(const std::string&, const std::string&) {
    if (debugLog_) engine::Debug::LogDebug("ad stand-in initialised");
}

void DesktopAdService::Load(const std::string& placementId, const AdExtras&) {
    placement_ = placementId;
    if (ready_ || loading_) return;
    loading_ = true;
    loadTimer_ = loadDelay_;
}

bool DesktopAdService::IsReady(const std::string& placementId) const { return ready_ && placementId == placement_; }

void DesktopAdService::Show(const std::string& placementId, const AdExtras&) {
    if (playing_ || !IsReady(placementId)) {
        Fire([this, placementId] {
            if (events_.playFailed) events_.playFailed(placementId, AdError{-1, "no video is ready"});
        });
        return;
    }
    ready_ = false;
    playing_ = true;
    playTimer_ = videoSeconds_;
    Fire([this, info = Info()] {
        if (events_.videoStarted) events_.videoStarted(info);
    });
}

void DesktopAdService::Poll(double seconds) {
    if (loading_) {
        loadTimer_ -= seconds;
        if (loadTimer_ <= 0.0) {
            loading_ = false;
            const std::string placement = placement_;
            if (noFill_) {
                Fire([this, placement] {
                    if (events_.loadFailed) events_.loadFailed(placement, AdError{204, "no fill"});
                });
            } else {
                ready_ = true;
                Fire([this, placement] {
                    if (events_.loaded) events_.loaded(placement);
                });
            }
        }
    }
    if (playing_) {
        playTimer_ -= seconds;
        if (playTimer_ <= 0.0) {
            playing_ = false;
            const AdInfo info = Info();
            Fire([this, info] {
                if (events_.videoEnded) events_.videoEnded(info);
            });
            Fire([this, info] {
                if (events_.reward) events_.reward(info);
            });
            Fire([this, info] {
                if (events_.closed) events_.closed(info);
            });
        }
    }
    RunQueue(queue_);
}

AdOverlay DesktopAdService::Overlay() const {
    AdOverlay o;
    if (!playing_) return o;
    o.visible = true;
    o.title = "广告";
    o.secondsLeft = static_cast<int>(std::ceil(playTimer_));
    o.closeButton = true;
    return o;
}

void DesktopAdService::PressClose() {
    if (!playing_) return;
    playing_ = false;
    Fire([this, info = Info()] {
        if (events_.closed) events_.closed(info);
    });
}

// ---------------------------------------------------------------------------------------------

void FakeAdService::Initialise(const std::string& id, const std::string& key) {
    appId = id;
    appKey = key;
}

void FakeAdService::Subscribe(AdEvents events) {
    events_ = std::move(events);
    subscribed = true;
}

void FakeAdService::Load(const std::string& placementId, const AdExtras&) {
    loads.push_back(placementId);
    placement_ = placementId;
}

bool FakeAdService::IsReady(const std::string& placementId) const { return ready_ && placementId == placement_; }

void FakeAdService::Show(const std::string& placementId, const AdExtras&) {
    shows.push_back(placementId);
    placement_ = placementId;
    ready_ = false;
}

void FakeAdService::FinishLoad(bool filled, AdError error) {
    ready_ = filled;
    const std::string placement = placement_;
    if (filled) {
        Fire([this, placement] {
            if (events_.loaded) events_.loaded(placement);
        });
    } else {
        Fire([this, placement, error] {
            if (events_.loadFailed) events_.loadFailed(placement, error);
        });
    }
}

void FakeAdService::WatchToEnd() {
    const AdInfo info = Info();
    Fire([this, info] {
        if (events_.videoStarted) events_.videoStarted(info);
    });
    Fire([this, info] {
        if (events_.videoEnded) events_.videoEnded(info);
    });
    Fire([this, info] {
        if (events_.reward) events_.reward(info);
    });
    Fire([this, info] {
        if (events_.closed) events_.closed(info);
    });
}

void FakeAdService::CloseEarly() {
    const AdInfo info = Info();
    Fire([this, info] {
        if (events_.videoStarted) events_.videoStarted(info);
    });
    Fire([this, info] {
        if (events_.closed) events_.closed(info);
    });
}

void FakeAdService::Click() {
    Fire([this, placement = placement_] {
        if (events_.clicked) events_.clicked(placement);
    });
}

void FakeAdService::Poll(double) { RunQueue(queue_); }

}  // namespace platform
