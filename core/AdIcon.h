#pragma once
#include "engine/Component.h"
#include "engine/Widgets.h"

// Makes the badge's child "Image" pulse from 0.5 to 1.5 while it fades out between 0.5 and 1.
class AdIcon : public engine::Component {
public:
    // Binds the child "Image".
    void Awake() override;
    // Grows the scale, restarting at the minimum past the maximum, and sets the alpha from it.
    void Update(float dt) override;

    float Scale() const { return _scale; }

private:
    engine::Object* _imageRectTransform = nullptr;
    engine::Image* _image = nullptr;
    float _scaleMin = 0.5f;
    float _scaleMax = 1.5f;
    float _speed = 0.8f;
    float _scale = 0.5f;
};
