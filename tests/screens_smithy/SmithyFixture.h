#pragma once
#include "screens/world/smithy/SmithyScreens.h"
#include "screens/world/smithy/ZhujianWindow.h"
#include "tests/screens_world/WorldFixture.h"

// The world screens' canvas and hero, with the smithy and sect screens registered as well.
class SmithyScreensTest : public WorldScreensTest {
protected:
    void RegisterScreens(engine::ComponentRegistry& registry) override {
        WorldScreensTest::RegisterScreens(registry);
        RegisterSmithyScreens(registry);
    }
};
