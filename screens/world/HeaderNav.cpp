/*
 * Colours a tab header's image for its selected or normal state, doing nothing without an image.
 */
#include "screens/world/HeaderNav.h"

#include "core/ColorManager.h"

void HeaderNav::Awake() { _image = GetComponent<engine::Image>(); }

void HeaderNav::Selected() {
    if (_image) _image->SetColor(ColorManager::Instance().NavSelected);
}

void HeaderNav::Normal() {
    if (_image) _image->SetColor(ColorManager::Instance().NavNormal);
}
