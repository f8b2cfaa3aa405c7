#pragma once
#include "screens/world/smithy/SmithyScreens.h"
#include "screens/world/smithy/DakongWindow.h"
#include "screens/world/smithy/DuanzaoWindow.h"
#include "screens/world/smithy/JiandingWindow.h"
#include "screens/world/smithy/PeifangWindow.h"
#include "screens/world/smithy/QianghuaWindow.h"
#include "screens/world/smithy/XiangqianWindow.h"
#include "screens/world/smithy/XilianWindow.h"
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
