/*
 * Turns elapsed time into a repeating pulse whose single scale value sets both the image's size
 * and its alpha.
 */
#include "core/AdIcon.h"

#include <algorithm>

#include "engine/Log.h"

void AdIcon::Awake() {
    _imageRectTransform = GameObject()->FindReported("Image");
    _image = _imageRectTransform ? _imageRectTransform->GetComponent<engine::Image>() : nullptr;
}

void AdIcon::Update(float dt) {
    _scale += dt * _speed;
    if (_scale > _scaleMax) _scale = _scaleMin;
    // A scale of 0.75 gives t = 0.5 and alpha 0.5; above 1 the image stays fully transparent while
    // still growing.
    const float t = _scale > 1.0f ? 1.0f : (_scale - _scaleMin) / (1.0f - _scaleMin);
    if (_image) {
        engine::Color c = _image->GetColor();
        c.a = 1.0f - std::clamp(t, 0.0f, 1.0f);
        _image->SetColor(c);
    }
    if (_imageRectTransform) _imageRectTransform->GetRectTransform().SetLocalScale({_scale, _scale, _scale});
}
