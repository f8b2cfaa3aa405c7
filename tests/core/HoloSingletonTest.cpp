/*
 * Checks how scene-bound singletons come into being, are found again and are dropped. The engine
 * is reset before and after each test, so the cases do not build on each other's scene. They cover
 * creation on first use, adoption of a component already placed in the scene, the handling of a
 * second copy, and the explicit reset of the instance.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GameError.h"
#include "core/HoloSingleton.h"
#include "core/UIMgr.h"
#include "core/WindowManager.h"
#include "engine/App.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace {

class SceneSingletons : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetEngine(); }
    void TearDown() override { engine::ResetEngine(); }
};

TEST_F(SceneSingletons, InstanceCreatesOneKeptObjectNamedAfterTheType) {
    EventManager& a = EventManager::Instance();
    EventManager& b = EventManager::Instance();
    EXPECT_EQ(&a, &b);
    ASSERT_NE(a.GameObject(), nullptr);
    EXPECT_EQ(a.GameObject()->Name(), "EventManager");
    EXPECT_TRUE(a.GameObject()->KeptAcrossLoads());
}

TEST_F(SceneSingletons, InstanceFindsALiveComponentFirst) {
    engine::Object* root = engine::Object::Create("GameRoot");
    auto* placed = root->AddComponent<UIMgr>();
    EXPECT_EQ(&UIMgr::Instance(), placed);
}

TEST_F(SceneSingletons, ASecondCopyDestroysItsOwnObject) {
    UIMgr& first = UIMgr::Instance();
    engine::Object* other = engine::Object::Create("Other");
    other->AddComponent<UIMgr>();
    // The flush carries out queued destruction. After it the pointer may dangle, so it is only
    // compared with null and the scene is asked by name.
    engine::SceneManager::Instance().FlushDestroyed();
    EXPECT_TRUE(other == nullptr || engine::SceneManager::Instance().FindRoot("Other") == nullptr);
    EXPECT_EQ(&UIMgr::Instance(), &first);
}

TEST_F(SceneSingletons, UseBeforeStartUpIsReportedInsteadOfDestroyingGameRoot) {
    WindowManager::Instance().Error("too early");  // creates its own object before start-up
    engine::Object* root = engine::Object::Create("GameRoot");
    root->AddComponent<UIMgr>();
    root->AddComponent<EventManager>();
    // The early call already made an instance, so this copy is surplus; destroying its object
    // would take the UIMgr and EventManager beside it along.
    EXPECT_THROW(root->AddComponent<WindowManager>(), GameError);
    engine::SceneManager::Instance().FlushDestroyed();
    EXPECT_EQ(engine::SceneManager::Instance().FindRoot("GameRoot"), root);
    EXPECT_FALSE(root->IsDestroyed());
}

TEST_F(SceneSingletons, ResetStartsFresh) {
    EventManager::Instance().AddListener("E", EventManager::Action(this, "H", nullptr));
    EventManager::ResetInstance();
    EXPECT_EQ(EventManager::Instance().ListenerCount("E"), 0u);
}

}  // namespace
