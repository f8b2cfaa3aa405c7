// Layout groups, size fitters and the layout step of the frame.
#include <algorithm>
#include <cmath>

#include "engine/App.h"
#include "engine/Internal.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"

namespace engine {

namespace {

// The size a layout would give a child along each axis.
Vector2 PreferredOf(const Object* o) {
    Vector2 s = o->GetRectTransform().size();
    // An enabled layout group decides before a text on the same object, and a LayoutElement then
    // overrides each axis on its own; a negative preferred value leaves that axis alone.
    if (const auto* g = o->GetComponent<LayoutGroup>(); g && g->Enabled()) {
        s = g->PreferredSize();
    } else if (const auto* t = o->GetComponent<Text>(); t && t->Enabled()) {
        s = {t->PreferredWidth(), t->PreferredHeight()};
    }
    if (const auto* e = o->GetComponent<LayoutElement>(); e && e->Enabled()) {
        if (e->preferredWidth >= 0) s.x = e->preferredWidth;
        if (e->preferredHeight >= 0) s.y = e->preferredHeight;
    }
    return s;
}

// Places a child with its top-left corner at (x, y) below the parent's top-left corner.
void Place(Object* child, float x, float y, float w, float h) {
    RectTransform& r = child->GetRectTransform();
    r.SetAnchors({0, 1}, {0, 1});
    r.SetSizeDelta({w, h});
    const Vector2 pv = r.Pivot();
    // Anchored at the top left with y pointing up, so going down is negative, and the pivot's
    // offset is added. With x 10, y 20, size 100 by 40 and pivot (0.5, 0.5) the result is (60,
    // -40).
    r.SetAnchoredPosition({x + pv.x * w, -(y + (1.0f - pv.y) * h)});
}

float AlignOffset(float room, int cell) {  // cell: 0 start, 1 centre, 2 end
    // Content larger than its space starts at the near edge and overflows at the far one, whatever
    // the alignment.
    if (room <= 0) return 0;
    return cell == 0 ? 0 : cell == 1 ? room * 0.5f : room;
}

}  // namespace

std::vector<Object*> LayoutGroup::LayoutChildren() const {
    std::vector<Object*> out;
    const Object* o = GameObject();
    for (int i = 0; i < o->ChildCount(); ++i) {
        Object* c = o->GetChild(i);
        if (c->IsDestroyed() || !c->ActiveSelf()) continue;
        if (const auto* e = c->GetComponent<LayoutElement>(); e && e->Enabled() && e->ignoreLayout) continue;
        out.push_back(c);
    }
    return out;
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const auto children = LayoutChildren();
    float along = 0, across = 0;
    for (const Object* c : children) {
        const Vector2 own = c->GetRectTransform().size();
        const Vector2 pref = PreferredOf(c);
        const float w = childControlWidth ? pref.x : own.x;
        const float h = childControlHeight ? pref.y : own.y;
        along += _vertical ? h : w;
        across = std::max(across, _vertical ? w : h);
    }
    // Gaps lie between children, so three of them with spacing 10 add 20.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    if (_vertical) return {padding.left + padding.right + across, padding.top + padding.bottom + along};
    return {padding.left + padding.right + along, padding.top + padding.bottom + across};
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    const auto children = LayoutChildren();
    const Vector2 size = GetRectTransform().size();
    const float innerW = size.x - padding.left - padding.right;
    const float innerH = size.y - padding.top - padding.bottom;
    std::vector<Vector2> sizes;
    float total = 0;
    for (const Object* c : children) {
        const Vector2 own = c->GetRectTransform().size();
        const Vector2 pref = PreferredOf(c);
        float w = childControlWidth ? pref.x : own.x;
        float h = childControlHeight ? pref.y : own.y;
        // Across the axis an expanded, controlled child takes the full inner size; otherwise it
        // keeps its own or preferred size and is aligned below.
        if (_vertical && childControlWidth && childForceExpandWidth) w = innerW;
        if (!_vertical && childControlHeight && childForceExpandHeight) h = innerH;
        sizes.push_back({w, h});
        total += _vertical ? h : w;
    }
    if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    // Extra room along the axis goes to the children when they are expanded and controlled.
    const float room = (_vertical ? innerH : innerW) - total;
    const bool expand = _vertical ? (childControlHeight && childForceExpandHeight) : (childControlWidth && childForceExpandWidth);
    if (expand && room > 0 && !children.empty()) {
        // With an inner width of 300, two children of 100 and spacing 20, total is 220 and room
        // 80, so each grows by 40 to 140.
        const float share = room / static_cast<float>(children.size());
        for (auto& s : sizes) (_vertical ? s.y : s.x) += share;
        // The children now fill the axis, so the alignment offset of the cursor comes out as 0.
        total += room;
    }
    // The alignment numbers a 3 by 3 grid row by row: value 5 gives column 2 and row 1, right and
    // middle.
    const int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    float cursor = _vertical ? padding.top + AlignOffset(innerH - total, row) : padding.left + AlignOffset(innerW - total, col);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 s = sizes[i];
        if (_vertical) {
            Place(children[i], padding.left + AlignOffset(innerW - s.x, col), cursor, s.x, s.y);
            cursor += s.y + spacing;
        } else {
            Place(children[i], cursor, padding.top + AlignOffset(innerH - s.y, row), s.x, s.y);
            cursor += s.x + spacing;
        }
    }
}

int GridLayoutGroup::Columns(float width, int count) const {
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount) {
        const int rows = std::max(1, constraintCount);
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        return std::max(1, (count + rows - 1) / rows);
    }
    const float inner = width - padding.left - padding.right;
    const float step = cellSize.x + spacing.x;
    if (step <= 0) return 1;
    // The last column has no gap after it, hence the added spacing: inner 320, cell 100 and
    // spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps rounding in the floats from losing a
    // column that fits exactly.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step)));
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    const int cols = Columns(GetRectTransform().size().x, n);
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // An empty grid still measures one column wide, but no rows high.
    const int usedCols = std::min(cols, std::max(n, 1));
    const float w = padding.left + padding.right + usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
    const float h = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return {w, h};
}

void GridLayoutGroup::Arrange() {
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    const Vector2 size = GetRectTransform().size();
    const int cols = Columns(size.x, n);
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // Fewer children than columns are aligned as a block of only the columns in use: 2 children in
    // 4 columns make a block 2 wide.
    const int usedCols = std::min(cols, std::max(n, 1));
    const float blockW = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
    const float blockH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    const int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    const float x0 = padding.left + AlignOffset(size.x - padding.left - padding.right - blockW, col);
    const float y0 = padding.top + AlignOffset(size.y - padding.top - padding.bottom - blockH, row);
    for (int i = 0; i < n; ++i) {
        // Fills row by row: with 3 columns, child 4 lands in column 1 of row 1.
        const int cx = i % cols, cy = i / cols;
        Place(children[static_cast<std::size_t>(i)], x0 + cx * (cellSize.x + spacing.x), y0 + cy * (cellSize.y + spacing.y),
              cellSize.x, cellSize.y);
    }
}

namespace {

unsigned g_layoutVersion = 0;
bool g_inLayout = false;

void LayoutPass(const std::vector<Object*>& preorder) {
    // Children before parents: fitters size themselves from their content, groups place children.
    for (auto it = preorder.rbegin(); it != preorder.rend(); ++it) {
        Object* o = *it;
        auto* group = o->GetComponent<LayoutGroup>();
        if (group && !group->Enabled()) group = nullptr;
        if (auto* fit = o->GetComponent<ContentSizeFitter>(); fit && fit->Enabled()) {
            const Vector2 pref = PreferredOf(o);
            using F = ContentSizeFitter::FitMode;
            if (fit->horizontalFit != F::Unconstrained) o->GetRectTransform().SetSizeWithCurrentAnchors(0, pref.x);
            if (fit->verticalFit != F::Unconstrained) {
                // A text's height depends on the width just set.
                const Vector2 again = fit->horizontalFit != F::Unconstrained ? PreferredOf(o) : pref;
                o->GetRectTransform().SetSizeWithCurrentAnchors(1, again.y);
            }
        }
        // Last, so the group places its children within the size the fitter has just set.
        if (group) group->Arrange();
    }
}

}  // namespace

// False during a layout, whose own changes can move the version.
bool LayoutPending() { return !g_inLayout && g_layoutVersion != SceneManager::Version(); }

void RunLayout() {
    if (g_inLayout || g_layoutVersion == SceneManager::Version()) return;
    g_inLayout = true;
    std::vector<Object*> objects;
    // A pass can change sizes that an earlier step of it relied on, as when a parent resizes a
    // child whose own children were already placed. Another pass can settle this, and three is the
    // limit, so that a layout that keeps changing can't hold up the frame.
    for (int pass = 0; pass < 3; ++pass) {
        objects.clear();
        for (Object* r : SceneManager::Instance().Roots()) {
            // Active objects in tree order.
            std::vector<Object*> stack{r};
            while (!stack.empty()) {
                Object* o = stack.back();
                stack.pop_back();
                // Skipping an inactive object here leaves out its whole subtree.
                if (o->IsDestroyed() || !o->ActiveSelf()) continue;
                objects.push_back(o);
                // Pushed last to first, so the first child is popped next; LayoutPass relies on
                // parents standing before their children in the list.
                for (int i = o->ChildCount() - 1; i >= 0; --i) stack.push_back(o->GetChild(i));
            }
        }
        const unsigned before = SceneManager::Version();
        LayoutPass(objects);
        if (SceneManager::Version() == before) break;
    }
    // Recorded after the passes, so the changes made by the layout itself don't make LayoutPending
    // true again.
    g_layoutVersion = SceneManager::Version();
    g_inLayout = false;
}

}  // namespace engine
