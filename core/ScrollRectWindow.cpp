/*
 * Sizes a window hung from the top centre and fits its scroll content to the last child alone, so
 * the children need their final positions and sizes before RefreshScroll runs.
 */
#include "core/ScrollRectWindow.h"

#include <cmath>

#include "core/HoloUtils.h"

void ScrollRectWindow::Init() {
    auto& rt = GetRectTransform();
    rt.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rt.SetPivot({0.5f, 1.0f});
    rt.SetSizeDelta({1080.0f, static_cast<float>(HoloUtils::ScreenHeight() - 170)});
    if (engine::Object* view = GameObject()->Find("ScrollView")) RefreshScroll(view->GetComponent<engine::ScrollRect>());
}

void ScrollRectWindow::RefreshScroll(engine::ScrollRect* scrollView) {
    if (!scrollView) return;
    engine::Object* content = scrollView->GameObject()->Find("Viewport/Content");
    if (!content) return;
    const float width = content->GetRectTransform().size().x;
    float height = scrollView->GetRectTransform().size().y;
    auto mode = engine::ScrollRect::MovementType::Clamped;
    if (content->ChildCount() > 0) {
        const engine::Object* last = content->GetChild(content->ChildCount() - 1);
        // For a child hung by its top edge, offset plus height is its bottom edge: at y = -900
        // with height 100 the extent is 1000, so a view 800 high becomes elastic over content 1000
        // high.
        const float extent =
            last->GetRectTransform().size().y + std::fabs(last->GetRectTransform().AnchoredPosition().y);
        // An extent equal to the view's height already selects elastic movement.
        if (!(height > extent)) {
            mode = engine::ScrollRect::MovementType::Elastic;
            height = extent;
        }
    }
    SetSrollHeight(scrollView, content->GetRectTransform(), mode, {width, height});
}

void ScrollRectWindow::SetSrollHeight(engine::ScrollRect* scrollView, engine::RectTransform& content,
                                      engine::ScrollRect::MovementType mode, engine::Vector2 size) {
    scrollView->SetMovementType(mode);
    content.SetWidth(size.x);
    content.SetHeight(size.y);
}
