/*
 * Runs rewarded video ads through a replaceable ad service and pays the caller's reward when the
 * service reports it. LoadRewardAD attaches the callbacks and requests a video, so it has to run
 * before ShowRewardAD can lead to a payout. At most one reward is pending at a time, held from the
 * show request until its event arrives. Closing a video requests the next one.
 */
#include "core/AdvoManager.h"

#include <limits>

#include "core/Param.h"
#include "core/WindowManager.h"
#include "engine/Log.h"
#include "platform/Settings.h"

std::string AdvoManager::APPID() { return Param::Settings().AdvoAppId(); }
std::string AdvoManager::APPKEY() { return Param::Settings().AdvoAppKey(); }
std::string AdvoManager::VIDEO_ADID() { return Param::Settings().AdvoVideoAdId(); }

// The callbacks capture this, and the shared service may outlive the manager, so they are replaced
// with empty ones here.
AdvoManager::~AdvoManager() {
    if (_service) _service->Subscribe({});
}

// Creates the desktop service on first use; the destructor, Poll and PollDue test the pointer
// instead, so they never create one.
platform::AdService& AdvoManager::Service() {
    if (!_service) _service = std::make_shared<platform::DesktopAdService>(Param::Settings().AdvoNoFill());
    return *_service;
}

// Callbacks are not carried over: a new service reports nothing here until LoadRewardAD runs
// again. Passing null makes the next Service() call create the desktop one.
void AdvoManager::SetService(std::shared_ptr<platform::AdService> service) { _service = std::move(service); }

void AdvoManager::Poll(float dt) {
    if (_service) _service->Poll(dt);
}

double AdvoManager::PollDue() const {
    // Infinity means that no poll is ever due while there is no service.
    return _service ? _service->PollDue() : std::numeric_limits<double>::infinity();
}

void AdvoManager::SetAdFreeCheck(std::function<bool()> isAdFree) { _isAdFree = std::move(isAdFree); }

void AdvoManager::LoadRewardAD() {
    engine::Debug::LogDebug("LoadReward");
    platform::AdEvents events;
    events.loaded = [this](const std::string& id) { onAdLoad(id); };
    events.loadFailed = [this](const std::string& id, const platform::AdError& e) { onAdLoadFail(id, e); };
    events.videoStarted = [this](const platform::AdInfo& info) { onAdVideoStartEvent(info); };
    events.videoEnded = [this](const platform::AdInfo& info) { onAdVideoEndEvent(info); };
    events.playFailed = [this](const std::string& id, const platform::AdError& e) { onAdVideoPlayFail(id, e); };
    events.clicked = [this](const std::string& id) { onAdClick(id); };
    events.reward = [this](const platform::AdInfo& info) { onReward(info); };
    events.closed = [this](const platform::AdInfo& info) { onAdVideoClosedEvent(info); };
    // Subscribing comes before loading so that an event raised during Load already finds its
    // handler.
    Service().Subscribe(std::move(events));
    Service().Load(VIDEO_ADID(), {});
}

void AdvoManager::ShowRewardAD(Reward reward) {
    if (_isAdFree && _isAdFree()) {
        // Ad-free: the reward runs now and nothing stays pending for a later reward event.
        _onReward = nullptr;
        if (reward) reward();
        return;
    }
    // Stored before Show, so a reward event raised during that call finds it; a newer request
    // replaces an unpaid one.
    _onReward = std::move(reward);
    engine::Debug::LogDebug("ShowReward");
    if (Service().IsReady(VIDEO_ADID())) {
        engine::Debug::LogDebug("视频准备就绪");
        Service().Show(VIDEO_ADID(), {});
        return;
    }
    // Nothing was shown, so the request is dropped and a later reward event cannot pay for it.
    _onReward = nullptr;
    WindowManager::Instance().Error("广告加载失败,请稍后再试");
    engine::Debug::LogDebug("ad not ready, check your log");
    Service().Load(VIDEO_ADID(), {});
}

void AdvoManager::onReward(const platform::AdInfo& info) {
    // The reward is taken when its event arrives, so a repeated event grants nothing more.
    Reward reward = std::move(_onReward);
    // A moved-from std::function has an unspecified state, hence the explicit null. Clearing
    // before the call also lets the reward itself call ShowRewardAD without losing the new pending
    // reward.
    _onReward = nullptr;
    if (reward) reward();
    engine::Debug::LogDebug("Developer onReward------->" + info.ToJson());
}

// The pending reward is left alone, so a reward event arriving after the close still pays.
void AdvoManager::onAdVideoClosedEvent(const platform::AdInfo& info) {
    engine::Debug::LogDebug("Developer onAdVideoClosedEvent------->" + info.ToJson());
    Service().Load(VIDEO_ADID(), {});
}

void AdvoManager::onAdLoad(const std::string& placementId) {
    engine::Debug::LogDebug("Developer callback onAdLoad :" + placementId);
}

void AdvoManager::onAdLoadFail(const std::string& placementId, const platform::AdError& error) {
    engine::Debug::LogDebug("Developer callback onAdLoadFail :" + placementId + "--erg.code:" + std::to_string(error.code) +
                       "--msg:" + error.message);
}

void AdvoManager::onAdVideoStartEvent(const platform::AdInfo& info) {
    engine::Debug::LogDebug("Developer onAdVideoStartEvent------->" + info.ToJson());
}

void AdvoManager::onAdVideoEndEvent(const platform::AdInfo& info) {
    engine::Debug::LogDebug("Developer onAdVideoEndEvent------->" + info.ToJson());
}

void AdvoManager::onAdVideoPlayFail(const std::string& placementId, const platform::AdError& error) {
    engine::Debug::LogDebug(error.ToJson());
}

void AdvoManager::onAdClick(const std::string& placementId) {
    engine::Debug::LogDebug("Developer callback onAdClick :" + placementId);
}
