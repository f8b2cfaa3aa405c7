#pragma once
#include "engine/Object.h"
#include "engine/Widgets.h"
#include "platform/AdService.h"
#include "platform/HttpClient.h"
#include "platform/StoreService.h"

namespace platform {

// Runs the platform services once per frame on the main thread: HTTP completions, store results
// and ad events. The game root carries it; unbound services are skipped.
class ServicePump : public engine::Component {
public:
    // The services to drive; each may be null. They must outlive the component.
    void Bind(HttpClient* http, StoreService* store, AdService* ads);
    void Update(float dt) override;
    // Each frame while a request is in flight or a service has something queued.
    double FrameWorkDue() const override;

private:
    HttpClient* _http = nullptr;
    StoreService* _store = nullptr;
    AdService* _ads = nullptr;
};

// The desktop ad stand-in's overlay: while a video plays it covers its parent with a dark panel
// "Panel" holding the title "Panel/Title" ("广告"), the countdown "Panel/Countdown" and the close
// button "Panel/CloseBtn" ("关闭"), and moves itself in front of its siblings. Put it on a child
// of the canvas that stretches over the whole screen.
class AdOverlayView : public engine::Component {
public:
    // The stand-in to show; it must outlive the component.
    void Bind(DesktopAdService* ads);
    void Awake() override;
    void Update(float dt) override;
    // It only follows the stand-in, which changes in frames that run anyway.
    double FrameWorkDue() const override { return kNoFrameWork; }

private:
    DesktopAdService* _ads = nullptr;
    engine::Object* _panel = nullptr;
    engine::Text* _countdown = nullptr;
};

// The desktop store stand-in's login prompt: while a login waits for the player it shows the
// panel "Panel" with the name field "Panel/Name", "Panel/OkBtn" ("确定") and "Panel/CancelBtn"
// ("取消"), which answer the prompt. Placed like AdOverlayView.
class StoreLoginPromptView : public engine::Component {
public:
    // The stand-in to answer; it must outlive the component.
    void Bind(DesktopStoreService* store);
    void Awake() override;
    void Update(float dt) override;
    // It only follows the stand-in, which changes in frames that run anyway.
    double FrameWorkDue() const override { return kNoFrameWork; }

private:
    DesktopStoreService* _store = nullptr;
    engine::Object* _panel = nullptr;
    engine::InputField* _name = nullptr;
};

}  // namespace platform
