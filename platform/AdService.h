#pragma once
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace platform {

// Details of an ad event (logged by the game as JSON).
struct AdInfo {
    std::string placementId;
    std::string network;  // which ad source filled the placement
    // {"placementId":...,"network":...}
    std::string ToJson() const;
};

// An ad failure.
struct AdError {
    int code = 0;
    std::string message;
    // {"code":...,"message":...}
    std::string ToJson() const;
};

// Extra options of a load or show request (the game passes none).
using AdExtras = std::map<std::string, std::string>;

// The eight rewarded-video events. Empty handlers are skipped.
struct AdEvents {
    std::function<void(const std::string& placementId)> loaded;
    std::function<void(const std::string& placementId, const AdError&)> loadFailed;
    std::function<void(const AdInfo&)> videoStarted;
    std::function<void(const AdInfo&)> videoEnded;
    std::function<void(const std::string& placementId, const AdError&)> playFailed;
    std::function<void(const std::string& placementId)> clicked;
    std::function<void(const AdInfo&)> reward;
    std::function<void(const AdInfo&)> closed;
};

// The subscribed handlers and the events that wait for the next Poll, shared by the stand-in and
// the fake.
class AdEventQueue {
public:
    AdEventQueue() = default;
    // Queued events refer to this queue, so it stays where it was made.
    AdEventQueue(const AdEventQueue&) = delete;
    AdEventQueue& operator=(const AdEventQueue&) = delete;

    // Replaces the handlers; events already queued run the new ones.
    void Subscribe(AdEvents events) { _handlers = std::move(events); }
    // Queues the event `handler` with `args`; it is skipped when no handler is set by the time it runs.
    template <typename Handler, typename... Args>
    void Fire(Handler AdEvents::*handler, Args... args) {
        _queue.push_back([this, handler, args...] {
            if (const auto& h = _handlers.*handler) h(args...);
        });
    }
    // Runs the events queued so far (those they queue wait for the next run).
    void Run();
    bool Empty() const { return _queue.empty(); }

private:
    AdEvents _handlers;
    std::deque<std::function<void()>> _queue;
};

// The rewarded-video ad service. Events never run inside the call that causes them: they run in
// Poll(), on its thread.
class AdService {
public:
    virtual ~AdService() = default;
    // Sets the service up with the app ID and app key.
    virtual void Initialise(const std::string& appId, const std::string& appKey) = 0;
    // Turns the service's own debug log on or off.
    virtual void SetDebugLog(bool on) = 0;
    // Subscribes the event handlers, replacing earlier ones.
    virtual void Subscribe(AdEvents events) = 0;
    // Requests a video for the placement.
    virtual void Load(const std::string& placementId, const AdExtras& extras) = 0;
    // Whether a video is ready to show for the placement.
    virtual bool IsReady(const std::string& placementId) const = 0;
    // Shows the ready video of the placement (a play failure event when none is ready).
    virtual void Show(const std::string& placementId, const AdExtras& extras) = 0;
    // Advances the service by `seconds` of frame time and runs the due events.
    virtual void Poll(double seconds) = 0;
    // Seconds of frame time until Poll has something to do: 0 each frame, infinity when nothing
    // is under way. By default each frame.
    virtual double PollDue() const { return 0.0; }
};

// What the desktop stand-in's overlay shows while a video plays.
struct AdOverlay {
    bool visible = false;
    std::string title;       // "广告"
    int secondsLeft = 0;     // countdown, rounded up
    bool closeButton = false;  // the overlay always offers a close button
};

// Desktop stand-in: a load becomes ready after `loadDelay` seconds (or fails with no fill in
// no-fill mode); a show covers the screen with a "广告" overlay counting down `videoSeconds`, then
// fires started, ended, reward and closed in that order. Closing before the end gives started and
// closed without ended or reward.
class DesktopAdService final : public AdService {
public:
    DesktopAdService(bool noFill, double loadDelay = 1.0, double videoSeconds = 5.0);

    void Initialise(const std::string& appId, const std::string& appKey) override;
    void SetDebugLog(bool on) override { _debugLog = on; }
    void Subscribe(AdEvents events) override { _events.Subscribe(std::move(events)); }
    void Load(const std::string& placementId, const AdExtras& extras) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, const AdExtras& extras) override;
    void Poll(double seconds) override;
    // Each frame while events wait or a video plays; the rest of the time a load takes; else never.
    double PollDue() const override;

    // The overlay to draw this frame.
    AdOverlay Overlay() const;
    // The player pressed the overlay's close button.
    void PressClose();

private:
    AdInfo Info() const { return AdInfo{_placement, "desktop"}; }

    bool _noFill;
    double _loadDelay;
    double _videoSeconds;
    bool _debugLog = false;
    AdEventQueue _events;
    std::string _placement;
    bool _loading = false;
    double _loadTimer = 0.0;
    bool _ready = false;
    bool _playing = false;
    double _playTimer = 0.0;
};

// Scriptable fake for tests: the test decides when loads finish and drives a shown video's events.
class FakeAdService final : public AdService {
public:
    void Initialise(const std::string& appId, const std::string& appKey) override;
    void SetDebugLog(bool on) override { debugLog = on; }
    void Subscribe(AdEvents events) override;
    void Load(const std::string& placementId, const AdExtras& extras) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, const AdExtras& extras) override;
    void Poll(double seconds) override;
    // Each frame while events wait; else never (the test drives the rest).
    double PollDue() const override { return _events.Empty() ? std::numeric_limits<double>::infinity() : 0.0; }

    // Finishes the pending load as filled (loaded event, ready) or as a failure.
    void FinishLoad(bool filled, AdError error = {204, "no fill"});
    // Makes the placement ready or not without events.
    void SetReady(bool ready) { _ready = ready; }
    // Plays the shown video to its end: started, ended, reward, closed.
    void WatchToEnd();
    // Closes the shown video early: started, closed.
    void CloseEarly();
    // Fires the clicked event.
    void Click();

    // What the fake saw.
    std::string appId;
    std::string appKey;
    bool debugLog = false;
    bool subscribed = false;
    std::vector<std::string> loads;  // placement of each load request, in order
    std::vector<std::string> shows;  // placement of each show request, in order

private:
    AdInfo Info() const { return AdInfo{_placement, "fake"}; }

    AdEventQueue _events;
    bool _ready = false;
    std::string _placement;
};

}  // namespace platform
