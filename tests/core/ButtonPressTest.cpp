#include <gtest/gtest.h>

#include "core/ButtonPress.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace {

class PressButton : public ::testing::Test {
protected:
    void SetUp() override {
        object = engine::Object::Create("MoreBtn");
        button = object->AddComponent<ButtonPress>();
        button->onPress.AddListener([this] { ++presses; });
        button->onClick.AddListener([this] { ++clicks; });
    }
    void TearDown() override { engine::Object::DestroyImmediate(object); }
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) button->Update(dt);
    }
    void Down() { button->OnPointerDown(e); }
    void Release() {
        button->OnPointerUp(e);
        button->OnPointerClick(e);
    }
    engine::Object* object = nullptr;
    ButtonPress* button = nullptr;
    engine::PointerEventData e;
    int presses = 0, clicks = 0;
};

TEST_F(PressButton, HeldExactlyTheThresholdDoesNotFireOneFrameMoreDoes) {
    button->responseOnceByPress = true;
    Down();
    Frames(4);  // 1.0 s exactly
    EXPECT_EQ(presses, 0);
    Frames(1);
    EXPECT_EQ(presses, 1);
    Frames(3);  // once-only: no more while held
    EXPECT_EQ(presses, 1);
    Release();
    Frames(1);
    EXPECT_EQ(clicks, 0);  // the click that ends a long press is swallowed
}

TEST_F(PressButton, RepeatingPressFiresEveryFramePastTheThreshold) {
    Down();
    Frames(7);
    EXPECT_EQ(presses, 3);
}

TEST_F(PressButton, ShortPressClicksOnTheNextFrameOnce) {
    Down();
    Frames(2);
    Release();
    button->OnPointerClick(e);  // two clicks counted in one frame
    EXPECT_EQ(clicks, 0);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 0);
}

TEST_F(PressButton, SlidingOffClearsHoldAndLongPressMark) {
    button->responseOnceByPress = true;
    Down();
    Frames(5);
    EXPECT_EQ(presses, 1);
    button->OnPointerExit(e);
    Frames(8);
    EXPECT_EQ(presses, 1);
    button->OnPointerClick(e);  // not swallowed: the mark was cleared
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

// A once-only press held long past the threshold fires once, delivers nothing while held or on
// release, and leaves the control ready for a plain tap and a new long press.
TEST_F(PressButton, OnceOnlyHoldFiresOnceAndClicksNothingWhileHeld) {
    button->responseOnceByPress = true;
    Down();
    Frames(40);  // ten seconds
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 0);
    Release();
    Frames(2);
    EXPECT_EQ(clicks, 0);
    Down();
    Frames(1);
    Release();
    Frames(1);
    EXPECT_EQ(clicks, 1);
    Down();
    Frames(12);
    EXPECT_EQ(presses, 2);
}

}  // namespace

TEST_F(PressButton, HasFrameWorkWhileHeldOrWhileAClickWaits) {
    const double none = engine::Component::kNoFrameWork;
    EXPECT_EQ(button->FrameWorkDue(), none);
    Down();
    EXPECT_EQ(button->FrameWorkDue(), 0.0);  // the hold is timed frame by frame
    Release();
    EXPECT_EQ(button->FrameWorkDue(), 0.0);  // the click is delivered by the next frame
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->FrameWorkDue(), none);

    button->responseOnceByPress = true;
    Down();
    Frames(5);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(button->FrameWorkDue(), none) << "a once-only long press that fired waits for the release";
}
