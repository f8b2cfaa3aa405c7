// The menu's version log as a desktop player scrolls it: the mouse wheel and a drag anywhere over
// the list, not only over its text.
#include <optional>
#include <string>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Widgets.h"
#include "tests/startup/StartupFixture.h"

namespace {

class MenuScroll : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        UseFakeHttp();
        fakeHttp->SetResponder([](const platform::FakeHttpRequest& r) -> std::optional<platform::FakeHttpReply> {
            if (r.url.ends_with("/Morvane/VersionCode")) return platform::FakeHttpReply::Body("1");
            return std::nullopt;
        });
    }
    static constexpr const char* kList = "Canvas/Menu/LogWindow/Content/ScrollView";
    engine::ScrollRect& List() { return *driver->Resolve(kList)->GetComponent<engine::ScrollRect>(); }
    // A point of the list away from its text: the lower left, just inside the viewport.
    engine::Vector2 EmptyCorner() {
        const engine::Rect r = driver->Resolve(kList)->GetRectTransform().WorldRect();
        return engine::Screen::CanvasToScreen({r.x + 4, r.y + 4});
    }
    void Wheel(engine::Vector2 at, float steps) {
        engine::InputEvent move;
        move.kind = engine::InputEvent::Kind::PointerMove;
        move.pointerId = -1;
        move.position = at;
        engine::Input::Push(move);
        engine::InputEvent wheel;
        wheel.kind = engine::InputEvent::Kind::Wheel;
        wheel.wheel = steps;
        engine::Input::Push(wheel);
        driver->Frames(2);
    }
};

TEST_F(MenuScroll, TheVersionLogFollowsTheWheelAndADragToItsOldestEntry) {
    BootToMenu();
    driver->Tap("Canvas/Menu/LogBtn");
    driver->Frames(2);
    ASSERT_TRUE(driver->IsActive(kList));
    ASSERT_FLOAT_EQ(List().VerticalNormalizedPosition(), 1.0f);  // the newest entry first

    // The wheel over an empty corner of the list scrolls it down, and back up.
    Wheel(EmptyCorner(), -2);
    const float afterWheel = List().VerticalNormalizedPosition();
    EXPECT_LT(afterWheel, 1.0f);
    Wheel(EmptyCorner(), 5);
    EXPECT_FLOAT_EQ(List().VerticalNormalizedPosition(), 1.0f);

    // Enough wheel steps reach the bottom, where the oldest entry is.
    for (int i = 0; i < 40; ++i) Wheel(EmptyCorner(), -3);
    EXPECT_FLOAT_EQ(List().VerticalNormalizedPosition(), 0.0f);

    // A drag downwards pulls the content back towards the top.
    driver->Drag(kList, {0, -300}, 10);
    driver->Frames(30);
    EXPECT_GT(List().VerticalNormalizedPosition(), 0.0f);
}

}  // namespace
