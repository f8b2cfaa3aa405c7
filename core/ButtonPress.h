#pragma once
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Signal.h"

// A pressable control that tells a short click from a long press.
class ButtonPress : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerClickHandler {
public:
    float pressDurationTime = 1.0f;    // seconds a press must last to count as long
    bool responseOnceByPress = false;  // true: a long press fires once; false: every frame while held
    engine::Signal<> onPress;          // long press listeners
    engine::Signal<> onClick;          // click listeners

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    // A click ending a long press is swallowed; others are counted for the next frame.
    void OnPointerClick(engine::PointerEventData& e) override;
    // Advances the hold, fires onPress past the threshold, delivers one onClick for counted clicks;
    // does nothing while a once-only long press is held.
    void Update(float dt) override;
    // Each frame while held (until a once-only long press fired) or a click waits; else none.
    double FrameWorkDue() const override;
    // Layout properties "pressDurationTime" and "responseOnceByPress".
    void LoadProperties(const nlohmann::json& properties) override;
    void SaveProperties(nlohmann::json& properties) const override;

private:
    bool isDown = false;
    bool isPress = false;
    float downTime = 0.0f;
    int clickTimes = 0;
};
