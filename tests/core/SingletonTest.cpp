/*
 * Covers the plain Singleton template and a few helpers that work on scene objects. The first test
 * lets a constructor fail once and then has eight threads ask for the instance together. The
 * second destroys child objects, then loads a view from the fixture folder through UIMgr, which
 * has to find the view class by name in the component registry. Engine and resource root are
 * global, so they are reset at the end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/CoreComponents.h"
#include "core/HoloUtils.h"
#include "core/Singleton.h"
#include "core/UICtrl.h"
#include "core/UIMgr.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace {

std::atomic<int> constructed{0};
std::atomic<bool> failNext{false};

class Counted : public Singleton<Counted> {
    friend class Singleton<Counted>;
    Counted() {
        // Reading and clearing the flag in one step makes just one construction fail; the counter
        // below rises only for constructions that complete.
        if (failNext.exchange(false)) throw std::runtime_error("constructor failed");
        ++constructed;
    }
};

TEST(PlainSingleton, OneInstanceAcrossThreadsAndAFailedConstructionCanBeRetried) {
    Counted::ResetInstance();
    constructed = 0;
    failNext = true;
    EXPECT_THROW(Counted::Instance(), std::runtime_error);  // the lock is released
    std::vector<std::thread> threads;
    std::vector<Counted*> seen(8, nullptr);
    // The vector has its full size beforehand and each thread writes its own slot, so the results
    // need no lock; they are read after the joins.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&seen, i] { seen[static_cast<std::size_t>(i)] = &Counted::Instance(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(constructed.load(), 1);
    for (Counted* p : seen) EXPECT_EQ(p, seen[0]);
    Counted::ResetInstance();
}

// A view class found by its template's name.
class BagView_UICtrl : public UICtrl {};

TEST(ObjectHelpers, DestroyChildrenNullChecksAndViewsByName) {
    engine::ResetEngine();
    RegisterCoreComponents(engine::ComponentRegistry::Instance());
    // The registered name is the prefab's name plus _UICtrl. Without this entry the view could not
    // be created as this class.
    engine::ComponentRegistry::Instance().Register<BagView_UICtrl>("BagView_UICtrl");
    engine::Object* parent = engine::Object::Create("Parent");
    engine::Object* a = engine::Object::Create("A", parent);
    engine::Object::Create("B", parent);
    engine::Object::Create("C", a);
    EXPECT_FALSE(HoloUtils::IsNull(a));
    // The raw pointer dangles once the children are destroyed, whereas the reference can still be
    // asked whether its object lives.
    const engine::Ref<engine::Object> ref(a);
    HoloUtils::DestroyAllChildren(parent);
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_FALSE(ref.alive());
    EXPECT_TRUE(HoloUtils::IsNull(static_cast<const engine::Object*>(nullptr)));

    engine::Resources::SetRoot(std::string(JH_SOURCE_DIR) + "/tests/core/fixtures");
    // The canvas is made before Init, and the view is later expected directly below it.
    engine::Object* canvas = engine::Object::Create("Canvas");
    UIMgr::Instance().Init();
    UICtrl* view = UIMgr::Instance().ShowUIView("Prefabs/BagView");
    ASSERT_NE(dynamic_cast<BagView_UICtrl*>(view), nullptr);
    EXPECT_EQ(view->GameObject()->Parent(), canvas);
    EXPECT_EQ(view->GameObject()->Name(), "BagView");
    EXPECT_EQ(view->GameObject()->GetRectTransform().AnchoredPosition(), (engine::Vector2{10, 20}));
    UIMgr::Instance().RemoveUIWindow("Prefabs/BagView");
    EXPECT_EQ(canvas->Find("BagView"), nullptr);
    engine::Resources::SetRoot("");
    engine::ResetEngine();
}

}  // namespace
