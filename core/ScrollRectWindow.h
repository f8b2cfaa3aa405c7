#pragma once
#include "engine/Component.h"
#include "engine/Types.h"
#include "engine/Widgets.h"

// Base component of windows with one vertical scroll view whose content is sized to its last child.
class ScrollRectWindow : public engine::Component {
public:
    // Anchors and pivot at the top centre, 1080 by ScreenHeight() - 170, then fits "ScrollView".
    virtual void Init();

protected:
    // Fits the content height to its last child (elastic) or keeps the viewport height (clamped).
    void RefreshScroll(engine::ScrollRect* scrollView);
    // Sets the scroll view's movement mode and the content's size.
    void SetSrollHeight(engine::ScrollRect* scrollView, engine::RectTransform& content,
                        engine::ScrollRect::MovementType mode, engine::Vector2 size);
};
