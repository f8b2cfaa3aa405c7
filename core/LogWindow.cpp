#include "core/LogWindow.h"

#include <algorithm>

#include "core/LayoutBind.h"
#include "core/VersionLogManager.h"
#include "engine/App.h"

void LogWindow::Init() {
    _log = RequireComponent<engine::Text>(gameObject(), "Content/ScrollView/Viewport/Content/Text");
    BindModal();
    Hide();
}

void LogWindow::Show() {
    _log->SetText(VersionLogManager::Instance().ShowVersionLog());
    UIWindow::Show();
    // The scroll content is as tall as the text, so every entry can be scrolled to.
    engine::Object* content = _log->gameObject()->parent();
    const float viewport = content->parent()->rectTransform().size().y;
    const float height = std::max(viewport, _log->preferredHeight());
    _log->rectTransform().SetHeight(height);
    content->rectTransform().SetHeight(height);
}
