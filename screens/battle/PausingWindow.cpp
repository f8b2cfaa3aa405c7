/*
 * Pulses the overlay by moving one shared alpha up or down and writing it to the three graphics,
 * which keeps them in step.
 */
#include "screens/battle/PausingWindow.h"

#include "core/LayoutBind.h"

void PausingWindow::Init() {
    _pausingWindow = RequireComponent<engine::Image>(GameObject(), "");
    _border = RequireComponent<engine::Image>(GameObject(), "Border");
    _text = RequireComponent<engine::Text>(GameObject(), "Text");
    _fadeSpeed = 0.5f;
    Hide();
}

void PausingWindow::Show() {
    _alpha = 1.0f;
    GameObject()->SetActive(true);
}

void PausingWindow::Hide() { GameObject()->SetActive(false); }

void PausingWindow::Update(float dt) {
    _alpha += (_fadeOut ? -dt : dt) * _fadeSpeed;
    ApplyAlpha(_pausingWindow);
    ApplyAlpha(_border);
    ApplyAlpha(_text);
    // Between the bounds the direction is kept. A sweep from 1 to 0.3 at 0.5 per second takes
    // about 1.4 s.
    if (_alpha <= 0.3f || _alpha > 1.0f) _fadeOut = _alpha > 1.0f;
}

void PausingWindow::ApplyAlpha(engine::Graphic* graphic) const {
    engine::Color color = graphic->GetColor();
    color.a = _alpha;
    graphic->SetColor(color);
}
