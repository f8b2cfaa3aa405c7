#include "core/ScrollRectWindow.h"

#include <cmath>

#include "core/HoloUtils.h"

void ScrollRectWindow::Init() {
    auto& rt = rectTransform();
    rt.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rt.SetPivot({0.5f, 1.0f});
    rt.SetSizeDelta({1080.0f, static_cast<float>(HoloUtils::ScreenHeight() - 170)});
    if (engine::Object* view = gameObject()->Find("ScrollView")) RefreshScroll(view->GetComponent<engine::ScrollRect>());
}

void ScrollRectWindow::RefreshScroll(engine::ScrollRect* scrollView) {
    if (!scrollView) return;
    engine::Object* content = scrollView->gameObject()->Find("Viewport/Content");
    if (!content) return;
    const float width = content->rectTransform().size().x;
    float height = scrollView->rectTransform().size().y;
    auto mode = engine::ScrollRect::MovementType::Clamped;
    if (content->childCount() > 0) {
        const engine::Object* last = content->GetChild(content->childCount() - 1);
        const float extent =
            last->rectTransform().size().y + std::fabs(last->rectTransform().anchoredPosition().y);
        if (!(height > extent)) {
            mode = engine::ScrollRect::MovementType::Elastic;
            height = extent;
        }
    }
    SetSrollHeight(scrollView, content->rectTransform(), mode, {width, height});
}

void ScrollRectWindow::SetSrollHeight(engine::ScrollRect* scrollView, engine::RectTransform& content,
                                      engine::ScrollRect::MovementType mode, engine::Vector2 size) {
    scrollView->SetMovementType(mode);
    content.SetWidth(size.x);
    content.SetHeight(size.y);
}
