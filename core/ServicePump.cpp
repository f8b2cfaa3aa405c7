/*
 * Polls HTTP before ads on each update, and reports zero wait while requests are in flight.
 */
#include "core/ServicePump.h"

#include "core/AdvoManager.h"
#include "core/HttpUtils.h"

double ServicePump::FrameWorkDue() const {
    if (HttpUtils::Client().InFlight() > 0) return 0.0;
    return AdvoManager::Instance().PollDue();
}

void ServicePump::Update(float dt) {
    HttpUtils::Poll();
    AdvoManager::Instance().Poll(dt);
}
