#include "core/ServicePump.h"

#include "core/AdvoManager.h"
#include "core/HttpUtils.h"

void ServicePump::Update(float dt) {
    HttpUtils::Poll();
    AdvoManager::Instance().Poll(dt);
}
