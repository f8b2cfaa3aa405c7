/*
 * Checks the object tree, its components, rectangle layout and colour bytes by building small
 * trees and comparing results with values worked out by hand. The tree tests share a fixture that
 * supplies the app and the captured log, while the colour test needs neither. Raw pointers
 * returned by creation serve as identities, so lookups are compared by address. Several tests run
 * as one sequence in which each expectation depends on the tree or screen size left by the steps
 * before it.
 */
#include "EngineFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace engine;

namespace {

// Three types are enough to tell the matches apart: a Derived must answer a lookup for Base, while
// Other shares nothing with them but Component.
struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};

}  // namespace

TEST_F(EngineTest, FindWalksPathsIncludingInactiveAndChineseSegments) {
    Object* root = Object::Create("Canvas");
    Object* main = Object::Create("Main", root);
    Object* layer = Object::Create("角色", main);
    Object* window = Object::Create("JueseWindow", layer);
    // Switched off in the middle of the path, so the lookups below must pass through an inactive
    // object, and the window is inactive through its ancestor while its own flag stays set.
    main->SetActive(false);

    EXPECT_EQ(root->Find("Main/角色/JueseWindow"), window);
    EXPECT_EQ(main->Find("角色"), layer);
    EXPECT_EQ(root->Find("Main/Missing"), nullptr);
    EXPECT_EQ(Object::FindRoot("Canvas"), root);
    EXPECT_EQ(Object::FindRoot("Main"), nullptr);
    EXPECT_EQ(window->Path(), "Canvas/Main/角色/JueseWindow");
    EXPECT_FALSE(window->ActiveInHierarchy());
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_TRUE(log.empty()) << "the silent form logs nothing";

    // Must come after the empty-log check: this form adds one entry, naming both the path sought
    // and the object the search began from.
    EXPECT_EQ(main->FindReported("角色/Nope"), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("角色/Nope"), std::string::npos);
    EXPECT_NE(log[0].find("Canvas/Main"), std::string::npos);
}

TEST_F(EngineTest, ChildrenKeepOrderAndSiblingIndexMoves) {
    Object* root = Object::Create("R");
    Object* a = Object::Create("A", root);
    Object* b = Object::Create("B", root);
    Object* c = Object::Create("C", root);
    ASSERT_EQ(root->ChildCount(), 3);
    // A, B, C becomes C, A, B, so B moves from index 1 to 2 without being touched itself.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(root->GetChild(1), a);
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    EXPECT_EQ(root->GetChild(3), nullptr);
    // A is a child of the root, so this move would close a cycle.
    EXPECT_THROW(root->SetParent(a), EngineError);
}

TEST_F(EngineTest, GetComponentMatchesBaseClassesAndSubtreeInTreeOrder) {
    Object* root = Object::Create("R");
    auto* d = root->AddComponent<Derived>();
    root->AddComponent<Other>();
    Object* child = Object::Create("Child", root);
    auto* inner = child->AddComponent<Base>();
    Object* off = Object::Create("Off", root);
    auto* hidden = off->AddComponent<Base>();
    off->SetActive(false);

    EXPECT_EQ(root->GetComponent<Base>(), d);
    EXPECT_EQ(root->GetComponent<Derived>(), d);
    EXPECT_EQ(child->GetComponent<Derived>(), nullptr);
    EXPECT_EQ(child->GetComponentInParent<Other>(), root->GetComponent<Other>());
    // Without the flag, the inactive subtree is skipped. With it, the hidden component comes last
    // because its object is the last child.
    EXPECT_EQ(root->GetComponentsInChildren<Base>(), (std::vector<Base*>{d, inner}));
    EXPECT_EQ(root->GetComponentsInChildren<Base>(true), (std::vector<Base*>{d, inner, hidden}));
}

TEST_F(EngineTest, DestroyWaitsForTheEndOfTheFrameAndHandlesTellWhenGone) {
    Object* root = Object::Create("R");
    Object* a = Object::Create("A", root);
    Object* b = Object::Create("B", root);
    auto* comp = b->AddComponent<Other>();
    // The handles are taken while everything is alive, since a raw pointer can't tell later
    // whether its object is gone.
    Ref<Object> ra(a), rb(b);
    Ref<Other> rc(comp);

    Object::Destroy(a);
    EXPECT_TRUE(ra.alive()) << "still usable until the frame ends";
    EXPECT_EQ(root->Find("A"), a);
    app->Step(1.0f / 60);
    EXPECT_FALSE(ra.alive());
    EXPECT_EQ(root->Find("A"), nullptr);

    // No step follows: the object, its component and its place among the children must be gone
    // when the call returns.
    Object::DestroyImmediate(b);
    EXPECT_FALSE(rb.alive());
    EXPECT_FALSE(rc.alive());
    EXPECT_EQ(rc.get(), nullptr);
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(EngineTest, RectTransformPlacesChildrenByAnchorsAndPivot) {
    Screen::SetSize(540, 960);  // half size: the canvas stays 1080 wide
    // The height is scaled to a width of 1080: 960 * 1080 / 540 = 1920. Further down, 1777 * 1080
    // / 1000 = 1919.16 is cut to 1919.
    EXPECT_EQ(Screen::DesignHeight(), 1920);
    Screen::SetSize(1080, 2340);
    EXPECT_EQ(Screen::DesignHeight(), 2340);
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Screen::DesignHeight(), 1920);
    Screen::SetSize(1000, 1777);
    EXPECT_EQ(Screen::DesignHeight(), 1919) << "integer division";

    Screen::SetSize(1080, 1920);
    Object* canvas = MakeCanvas();
    Object* panel = Object::Create("Panel", canvas);
    RectTransform& p = panel->GetRectTransform();
    p.SetAnchors({0.5f, 1}, {0.5f, 1});
    p.SetPivot({0.5f, 1});
    p.SetSizeDelta({1080, 1770});
    // The top-centre pivot sits on the anchor point (540, 1920), so the left edge is 540 - 540 = 0
    // and the bottom is 1920 - 1770 = 150; y grows upwards.
    EXPECT_EQ(p.WorldRect(), (Rect{0, 150, 1080, 1770}));

    Object* stretch = Object::Create("Fill", panel);
    stretch->GetRectTransform().SetAnchors({0, 0}, {1, 1});
    stretch->GetRectTransform().SetSizeDelta({-20, -20});
    // With stretched anchors the size delta is added to the parent's size: 1080 - 20 by 1770 - 20,
    // leaving a margin of 10 on each side.
    EXPECT_EQ(stretch->GetRectTransform().WorldRect(), (Rect{10, 160, 1060, 1750}));

    Object* dot = Object::Create("Dot", panel);
    dot->GetRectTransform().SetSizeDelta({10, 10});
    dot->GetRectTransform().SetLocalPosition({100, 50, 0});
    // The panel's pivot lies at (540, 1920), and adding (100, 50) gives (640, 1970).
    EXPECT_EQ(dot->GetRectTransform().Position(), (Vector3{640, 1970, 0})) << "relative to the parent pivot";
    dot->GetRectTransform().SetPosition({0, 0, 0});
    EXPECT_EQ(dot->GetRectTransform().WorldRect(), (Rect{-5, -5, 10, 10}));
    panel->GetRectTransform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(dot->GetRectTransform().LossyScale(), (Vector2{2, 2}));

    // Taken before the resize, while one canvas unit is one pixel. At half size, the same canvas
    // point is pixel (270, 480).
    const Vector2 screen = Screen::CanvasToScreen({540, 960});
    Screen::SetSize(540, 960);
    EXPECT_EQ(Screen::ScreenToCanvas({270, 480}), (Vector2{540, 960}));
    EXPECT_EQ(screen, (Vector2{540, 960}));
}

// A rectangle is kept between changes: it must follow every change above it that moves or sizes it.
TEST_F(EngineTest, KeptRectanglesFollowChangesAboveThem) {
    Screen::SetSize(1080, 1920);
    Object* canvas = MakeCanvas();
    Object* outer = MakeBox(canvas, "Outer", {0, 0}, {400, 300});
    Object* other = MakeBox(canvas, "Other", {0, 0}, {100, 50});
    Object* middle = Object::Create("Middle", outer);
    middle->GetRectTransform().SetAnchors({0, 0}, {1, 1});
    middle->GetRectTransform().SetSizeDelta({0, 0});
    Object* leaf = Object::Create("Leaf", middle);
    leaf->GetRectTransform().SetAnchors({0, 0}, {1, 1});
    leaf->GetRectTransform().SetSizeDelta({-20, -20});
    const RectTransform& r = leaf->GetRectTransform();
    // The leaf is 400 - 20 by 300 - 20, and its rectangle is measured from its own centred pivot,
    // hence -190 and -140.
    EXPECT_EQ(r.GetRect(), (Rect{-190, -140, 380, 280}));

    outer->GetRectTransform().SetSizeDelta({200, 100});  // two levels up
    EXPECT_EQ(r.GetRect(), (Rect{-90, -40, 180, 80}));
    EXPECT_EQ(r.size(), (Vector2{180, 80}));
    middle->SetParent(other, false);
    EXPECT_EQ(r.GetRect(), (Rect{-40, -15, 80, 30}));
    leaf->GetRectTransform().SetPivot({0, 0});
    EXPECT_EQ(r.GetRect(), (Rect{0, 0, 80, 30}));

    middle->SetParent(nullptr, false);  // a root lies in the screen rectangle
    // Copied before the resize, as the old height is needed afterwards. The width stays 1080, so
    // the design height grows by 2340 - 1920 = 420.
    const Rect before = r.GetRect();
    Screen::SetSize(1080, 2340);
    EXPECT_EQ(before.height + 420, r.GetRect().height);
}

TEST_F(EngineTest, ReparentingKeepsLocalOrCanvasPlacement) {
    Object* canvas = MakeCanvas();
    Object* a = MakeBox(canvas, "A", {-200, 0}, {100, 100});
    Object* b = MakeBox(canvas, "B", {300, 100}, {100, 100});
    Object* item = MakeBox(a, "Item", {10, 20}, {40, 40});
    const Vector3 before = item->GetRectTransform().Position();

    item->SetParent(b, true);
    EXPECT_EQ(item->Parent(), b);
    EXPECT_EQ(item->GetRectTransform().Position(), before) << "canvas position kept";
    item->SetParent(a);
    // Under B, the kept place became -200 + 10 - 300 = -490 and 0 + 20 - 100 = -80. Moving back
    // without the flag carries those numbers over, so the item doesn't return to (10, 20).
    EXPECT_EQ(item->GetRectTransform().AnchoredPosition(), (Vector2{-490, -80})) << "local values kept";

    // Keeping a child across loads lifts it to a root at the same place.
    item->DontDestroyOnLoad();
    EXPECT_EQ(item->Parent(), nullptr);
    EXPECT_TRUE(item->KeptAcrossLoads());
    EXPECT_EQ(Object::FindRoot("Item"), item);
    // The scene builds nothing, so a root found after the load must have survived it.
    SceneManager::Instance().RegisterScene("Scenes/Empty", [] {});
    SceneManager::Instance().LoadSceneNow("Scenes/Empty");
    EXPECT_EQ(Object::FindRoot("Item"), item);
    EXPECT_EQ(Object::FindRoot("Canvas"), nullptr);
}

// A colour channel's byte rounds half away from zero, as std::lround does: on every byte's half
// point and the floats either side of it, at both ends, and for values outside 0..1.
TEST(ColorBytes, RoundAsLroundDoesAcrossTheRange) {
    for (int b = 0; b < 256; ++b) {
        // For b = 127 the half point is 127.5 / 255 = 0.5, which must give 128. For b = 255 it
        // lies above 1 and tests the clamp.
        for (const float base : {static_cast<float>(b) / 255.0f, (static_cast<float>(b) + 0.5f) / 255.0f}) {
            for (const float c : {std::nextafter(base, 0.0f), base, std::nextafter(base, 1.0f)}) {
                const float v = std::clamp(c, 0.0f, 1.0f) * 255.0f;
                EXPECT_EQ(Color::Byte(c), static_cast<std::uint8_t>(std::lround(v))) << c;
            }
        }
    }
    EXPECT_EQ(Color::Byte(-0.3f), 0);
    EXPECT_EQ(Color::Byte(7.0f), 255);
    // Checked apart from the loop because std::lround has no defined result for NaN to compare
    // with.
    EXPECT_EQ(Color::Byte(std::numeric_limits<float>::quiet_NaN()), 0);
}
