/*
 * Lays out the tab windows and runs the navigation buttons. A button passes clicks to the action
 * given to Init, while its highlight changes only through Selected and UnSelected, so a click
 * alone does not recolour it.
 */
#include "core/ColorManager.h"
#include "core/HoloUtils.h"
#include "core/LayoutBind.h"
#include "core/NavBtn.h"
#include "core/UIWindow.h"

void NormalWindow::Init() {
    auto& rt = GetRectTransform();
    rt.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rt.SetPivot({0.5f, 1.0f});
    // On a screen 1920 high the tab is 1770 high; the top pivot makes it extend downwards from the
    // top edge.
    rt.SetSizeDelta({1080.0f, static_cast<float>(HoloUtils::ScreenHeight() - 150)});
}

void NavBtn::Init(std::function<void()> action) {
    _action = std::move(action);
    _image = RequireComponent<engine::Image>(GameObject(), "");
    _text = RequireComponent<engine::Text>(GameObject(), "Text");
    BindButton(GameObject(), "", [this] {
        // The stored action is read at click time, and an empty one makes the click do nothing.
        if (_action) _action();
    });
}

void NavBtn::Selected() {
    _selected = true;
    if (_image) _image->SetColor(ColorManager::Instance().NavSelected);
    if (_text) _text->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void NavBtn::UnSelected() {
    _selected = false;
    if (_image) _image->SetColor(ColorManager::Instance().DefaultBtn);
    if (_text) _text->SetColor(ColorManager::Instance().DefaultText);
}
