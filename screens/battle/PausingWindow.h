#pragma once
#include "engine/Component.h"
#include "engine/Widgets.h"

// The overlay shown while a battle is paused; its image, border and caption pulse between an
// alpha of 0.3 and 1.
class PausingWindow : public engine::Component {
public:
    // Binds the overlay's image, "Border" and "Text", sets the pulse speed and hides.
    void Init();
    // Restarts the pulse from full alpha and shows the overlay.
    void Show();
    void Hide();
    // The pulse, every frame while shown.
    void Update(float dt) override;
    float Alpha() const { return _alpha; }

private:
    void ApplyAlpha(engine::Graphic* graphic) const;

    engine::Image* _pausingWindow = nullptr;
    engine::Image* _border = nullptr;
    engine::Text* _text = nullptr;
    float _alpha = 1.0f;
    bool _fadeOut = false;
    float _fadeSpeed = 0.5f;
};
