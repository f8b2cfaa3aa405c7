#include "core/LogWindow.h"

#include <algorithm>

#include "core/LayoutBind.h"
#include "core/VersionLogManager.h"
#include "engine/App.h"

void LogWindow::Init() {
    _log = RequireComponent<engine::Text>(GameObject(), "Content/ScrollView/Viewport/Content/Text");
    BindModal();
    Hide();
}

void LogWindow::Show() {
    _log->SetText(VersionLogManager::Instance().ShowVersionLog());
    UIWindow::Show();
    // The scroll content is as tall as the text, so every entry can be scrolled to.
    engine::Object* content = _log->GameObject()->Parent();
    const float viewport = content->Parent()->GetRectTransform().size().y;
    const float height = std::max(viewport, _log->PreferredHeight());
    _log->GetRectTransform().SetHeight(height);
    content->GetRectTransform().SetHeight(height);
}
