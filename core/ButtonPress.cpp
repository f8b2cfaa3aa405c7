/*
 * Pointer handlers only record the state of a press, and the frame update turns that state into
 * signals, so listeners run inside Update and not inside input handling. Update has to be called
 * on each frame while the button is held or a click waits, which FrameWorkDue reports from the
 * same flags.
 */
#include "core/ButtonPress.h"

#include <nlohmann/json.hpp>

void ButtonPress::OnPointerDown(engine::PointerEventData&) {
    downTime = 0.0f;
    isDown = true;
}

void ButtonPress::OnPointerUp(engine::PointerEventData&) { isDown = false; }

void ButtonPress::OnPointerExit(engine::PointerEventData&) {
    isDown = false;
    isPress = false;
}

void ButtonPress::OnPointerClick(engine::PointerEventData&) {
    if (isPress) {
        isPress = false;
        return;
    }
    ++clickTimes;
}

// The holding test mirrors the early return in Update, so a change to one needs the same change in
// the other.
double ButtonPress::FrameWorkDue() const {
    const bool holding = isDown && !(responseOnceByPress && isPress);
    return holding || clickTimes >= 1 ? 0.0 : kNoFrameWork;
}

void ButtonPress::Update(float dt) {
    if (isDown) {
        // A once-only long press still held: nothing at all happens until it is let go.
        if (responseOnceByPress && isPress) return;
        downTime += dt;
        if (downTime > pressDurationTime) {
            isPress = true;
            onPress.Invoke();
        }
    }
    if (clickTimes >= 1) {
        clickTimes = 0;
        onClick.Invoke();
    }
}

void ButtonPress::LoadProperties(const nlohmann::json& properties) {
    pressDurationTime = properties.value("pressDurationTime", pressDurationTime);
    responseOnceByPress = properties.value("responseOnceByPress", responseOnceByPress);
}

void ButtonPress::SaveProperties(nlohmann::json& properties) const {
    properties["pressDurationTime"] = pressDurationTime;
    properties["responseOnceByPress"] = responseOnceByPress;
}
