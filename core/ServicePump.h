#pragma once
#include "engine/Component.h"

// Delivers, once per frame on the main thread, the completions of the HTTP client and the events
// of the ad service. Start-up puts it on "GameRoot".
class ServicePump : public engine::Component {
public:
    void Update(float dt) override;
    // Each frame while a request is in flight; the ad service's own time otherwise.
    double FrameWorkDue() const override;
};
