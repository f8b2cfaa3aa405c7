#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/AdService.h"

// The one gateway to the rewarded-video service: keeps one video loaded for the game's single
// placement, shows it on request and runs the caller's reward when the service reports it watched.
class AdvoManager : public Singleton<AdvoManager> {
public:
    using Reward = std::function<void()>;

    // The ad service's app ID, app key and placement ID (settings).
    static std::string APPID();
    static std::string APPKEY();
    static std::string VIDEO_ADID();

    // Subscribes the service events and requests the first video.
    void LoadRewardAD();
    // Runs reward at once for an ad-free player; else shows a ready video (reward on the service's
    // reward event) or, with none ready, shows the error toast and requests a new one.
    void ShowRewardAD(Reward reward);

    // The ad service in use (a desktop stand-in from the settings until replaced).
    platform::AdService& Service();
    // Replaces the service (start-up, tests).
    void SetService(std::shared_ptr<platform::AdService> service);
    // Installs the ad-free check (the game state's Vip1 > 0); without one nobody is ad-free.
    void SetAdFreeCheck(std::function<bool()> isAdFree);
    // Runs the service's due events (the frame loop calls it); nothing before a service exists.
    void Poll(float dt);
    // Seconds until Poll has something to do (the service's PollDue; infinity without a service).
    double PollDue() const;
    // True while a shown video's reward waits for the reward event.
    bool HasPendingReward() const { return static_cast<bool>(_onReward); }

    // Unsubscribes from the service, which may outlive this manager.
    ~AdvoManager() override;

private:
    friend class Singleton<AdvoManager>;
    AdvoManager() = default;

    void onAdLoad(const std::string& placementId);
    void onAdLoadFail(const std::string& placementId, const platform::AdError& error);
    void onAdVideoStartEvent(const platform::AdInfo& info);
    void onAdVideoEndEvent(const platform::AdInfo& info);
    void onAdVideoPlayFail(const std::string& placementId, const platform::AdError& error);
    void onAdClick(const std::string& placementId);
    void onReward(const platform::AdInfo& info);
    void onAdVideoClosedEvent(const platform::AdInfo& info);

    Reward _onReward;
    std::shared_ptr<platform::AdService> _service;
    std::function<bool()> _isAdFree;
};
