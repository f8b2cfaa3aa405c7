/*
 * Steps the engine frame by frame and checks the order of hooks, tasks and scene loads by
 * comparing a journal of "tag:hook" strings. Probe components write to the journal through a
 * static pointer, which the test fixture aims at its own vector for the length of one test.
 * Creation hooks run inside the creating call, while start, update, posted tasks, LoadScene and
 * Destroy wait for app->Step, so the tests step between their expectations. The log level test at
 * the end needs neither fixture nor app and only restores the level it found.
 */
#include "EngineFixture.h"

#include <thread>

using namespace engine;

namespace {

// Records its hooks into a shared journal.
struct Probe : Component {
    // Static because layouts and copies create probes without a test at hand to pass them a
    // vector; while it is null, hooks are simply not noted.
    static inline std::vector<std::string>* journal = nullptr;
    // AddComponent runs awake and enable before the caller can set a tag, so those two are noted
    // as "probe". A tag from a layout is already there at awake.
    std::string tag = "probe";
    int updates = 0;
    void Note(const std::string& what) const {
        if (journal) journal->push_back(tag + ":" + what);
    }
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Update(float) override {
        ++updates;
        Note("update");
    }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // A missing "tag" keeps the default. With SaveProperties this lets a copied object carry the
    // tag of its source.
    void LoadProperties(const nlohmann::json& p) override {
        if (p.contains("tag")) tag = p["tag"].get<std::string>();
    }
    void SaveProperties(nlohmann::json& p) const override { p["tag"] = tag; }
};

class EngineHooksTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Probe::journal = &journal;
        ComponentRegistry::Instance().Register<Probe>("Probe");
    }
    void TearDown() override {
        // The base goes first, while the journal still takes notes, so hooks that run during its
        // teardown have a live vector to write to.
        EngineTest::TearDown();
        Probe::journal = nullptr;
    }
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(EngineHooksTest, HooksRunInOrderAndUpdateOnlyWhileActiveInHierarchy) {
    Object* root = Object::Create("R");
    Object* child = Object::Create("C", root);
    auto* p = child->AddComponent<Probe>();
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:awake", "probe:enable"})) << "creation hook inside AddComponent";
    journal.clear();

    app->Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:start", "probe:update"}));
    journal.clear();

    root->SetActive(false);
    app->Step(0.1f);
    app->Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:disable"})) << "an inactive subtree gets no Update";
    EXPECT_EQ(p->updates, 1);
    journal.clear();

    // Both switches come before the step, so enable and disable are noted but no update. Start is
    // not noted again either, as it already ran.
    root->SetActive(true);
    p->SetEnabled(false);
    app->Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:enable", "probe:disable"}));
    // Enabled again so that the probe takes part in the frame that destroys it; the clear below
    // drops this enable.
    p->SetEnabled(true);
    journal.clear();

    // Destroy only marks the tree: the probe still gets this frame's update before disable and
    // destroy.
    Object::Destroy(root);
    app->Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:update", "probe:disable", "probe:destroy"}));
}

TEST_F(EngineHooksTest, InactiveObjectStartsOnlyOnceActivated) {
    Object* o = Object::Create("R");
    // Switched off before the component is added, so awake runs alone, and enable and start wait
    // for the activation.
    o->SetActive(false);
    o->AddComponent<Probe>();
    app->Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:awake"}));
    o->SetActive(true);
    app->Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:awake", "probe:enable", "probe:start", "probe:update"}));
}

TEST_F(EngineHooksTest, LoadSceneTwiceKeepsKeptRootsAndRebuildsTheRest) {
    int built = 0;
    SceneManager& scenes = SceneManager::Instance();
    scenes.RegisterScene("Scenes/Main", [&] {
        ++built;
        // The build number in the tag tells the two loads apart: the second builder call gives
        // "main2".
        Object::Create("MainRoot")->AddComponent<Probe>()->tag = "main" + std::to_string(built);
    });
    Object* kept = Object::Create("Canvas");
    kept->DontDestroyOnLoad();
    // A Ref can still be asked whether its object lives after that object is destroyed, which a
    // plain pointer cannot.
    Ref<Object> keptRef(kept);

    scenes.LoadScene("Scenes/Main");
    EXPECT_EQ(Object::FindRoot("MainRoot"), nullptr) << "loads at the end of the frame";
    app->Step(0.1f);
    Ref<Object> first(Object::FindRoot("MainRoot"));
    ASSERT_TRUE(first.alive());

    scenes.LoadScene("Scenes/Main");
    // The load happens at the end of this step, so the new root gets its start only in the next
    // one.
    app->Step(0.1f);
    app->Step(0.1f);
    EXPECT_FALSE(first.alive()) << "the old scene's roots are destroyed";
    ASSERT_NE(Object::FindRoot("MainRoot"), nullptr);
    EXPECT_EQ(Object::FindRoot("MainRoot")->GetComponent<Probe>()->tag, "main2");
    EXPECT_TRUE(keptRef.alive());
    EXPECT_EQ(built, 2);
    EXPECT_EQ(scenes.ActiveSceneName(), "Scenes/Main");
    // The kept Canvas and the second MainRoot.
    EXPECT_EQ(scenes.Roots().size(), 2u);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "main1:destroy"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "main2:start"), journal.end());

    // A scene without a builder comes from the layout of the same name.
    scenes.LoadSceneNow("Scenes/Menu");
    // LoadSceneNow replaces the roots within the call, so no step is needed before looking.
    EXPECT_NE(Object::FindRoot("MenuRoot"), nullptr);
    EXPECT_EQ(Object::FindRoot("MainRoot"), nullptr);
    EXPECT_THROW(scenes.LoadSceneNow("Scenes/Nowhere"), EngineError);
}

TEST_F(EngineHooksTest, PostedTasksRunOnTheNextFrameBeforeUpdates) {
    Object::Create("R")->AddComponent<Probe>()->tag = "p";
    // The join makes sure the task is queued before the step and that the worker has finished
    // before the journal is read.
    std::thread worker([] { MainThread::Post([] { Probe::journal->push_back("task"); }); });
    worker.join();
    EXPECT_EQ(journal.size(), 2u) << "nothing runs before the frame";
    app->Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe:awake", "probe:enable", "task", "p:start", "p:update"}));
    // The next step runs the outer task, which only queues the inner one; the step after that runs
    // it.
    MainThread::Post([] { MainThread::Post([] { Probe::journal->push_back("later"); }); });
    app->Step(0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "later"), 0) << "a task posted by a task waits a frame";
    app->Step(0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "later"), 1);
    EXPECT_NEAR(Time::GetTime(), 0.3, 1e-6);
    EXPECT_EQ(Time::FrameCount(), 3);
}

TEST_F(EngineHooksTest, LayoutCopiesRunCreationHooksAfterTheWholeCopyExists) {
    nlohmann::json layout = {
        {"name", "Row"},
        {"components", {{{"type", "Probe"}, {"tag", "row"}}}},
        {"children", {{{"name", "Cell"}, {"components", {{{"type", "Probe"}, {"tag", "cell"}}}}}}},
    };
    Object* row = BuildLayout(layout, nullptr, "inline");
    // Every awake comes before the first enable, parent before child, so an enable hook can count
    // on the whole tree being awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"row:awake", "cell:awake", "row:enable", "cell:enable"}));
    journal.clear();
    Object* copy = Instantiate(*row, nullptr);
    EXPECT_EQ(copy->GetComponent<Probe>()->tag, "row");
    EXPECT_EQ(copy->Find("Cell")->GetComponent<Probe>()->tag, "cell");
    EXPECT_EQ(journal.size(), 4u);

    struct Unregistered : Component {};
    // Adding an unregistered type works; copying the object is what fails.
    row->AddComponent<Unregistered>();
    EXPECT_THROW(Instantiate(*row, nullptr), EngineError);
}

namespace {
// Destroys its own object from inside Update.
struct SelfDestroyer : Component {
    void Update(float) override { Object::DestroyImmediate(GameObject()); }
};
}  // namespace

TEST_F(EngineHooksTest, DestroyingAnObjectInsideItsUpdateStopsItsOtherHooksThatFrame) {
    Object* o = Object::Create("R");
    Ref<Component> killer(o->AddComponent<SelfDestroyer>());
    // Added after the destroyer, so its update would come later in the same frame. Its start is
    // still noted because starts run before the destroyer's update.
    auto* p = o->AddComponent<Probe>();
    p->tag = "after";
    Ref<Probe> probe(p);
    journal.clear();
    app->Step(0.1f);
    EXPECT_FALSE(probe.alive());
    EXPECT_FALSE(killer.alive());
    EXPECT_EQ(journal, (std::vector<std::string>{"after:start", "after:disable", "after:destroy"}));
    app->Step(0.1f);
    EXPECT_TRUE(SceneManager::Instance().Roots().empty());
}

namespace {
struct Thrower : Component {
    // The message is not ASCII, so the test also shows that its bytes reach the log unchanged.
    void Update(float) override { throw std::runtime_error("银两不足"); }
};
}  // namespace

TEST_F(EngineHooksTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    ComponentRegistry::Instance().Register<Thrower>("Thrower");
    Object* a = Object::Create("A");
    a->AddComponent<Thrower>();
    auto* p = Object::Create("B")->AddComponent<Probe>();
    // Tasks run before updates, so this error is log[0] and the one from Thrower is log[1].
    MainThread::Post([] { throw std::runtime_error("reply handler"); });
    app->Step(0.1f);
    EXPECT_EQ(p->updates, 1) << "later components still update";
    EXPECT_EQ(App::ErrorCount(), 2);
    ASSERT_GE(log.size(), 2u);
    EXPECT_NE(log[0].find("reply handler"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("A Thrower.Update"), std::string::npos) << log[1];
    EXPECT_NE(log[1].find("银两不足"), std::string::npos) << log[1];
    // The driver turns such an error into a failed step.
    EXPECT_THROW(driver->Frames(1), DriverError);
}

// A line is worth building only where it goes: at or above the stderr level, or anywhere into a sink.
TEST(EngineLog, TakesALineOnlyWhereItGoes) {
    // The level is shared by the whole process, so it is put back at the end for the tests that
    // follow.
    const engine::LogLevel saved = engine::Debug::Level();
    engine::Debug::SetSink(nullptr);
    engine::Debug::SetLevel(engine::LogLevel::Warning);
    EXPECT_FALSE(engine::Debug::Takes(engine::LogLevel::Debug));
    EXPECT_FALSE(engine::Debug::Takes(engine::LogLevel::Info));
    EXPECT_TRUE(engine::Debug::Takes(engine::LogLevel::Warning));
    EXPECT_TRUE(engine::Debug::Takes(engine::LogLevel::Error));
    engine::Debug::SetLevel(engine::LogLevel::Debug);
    EXPECT_TRUE(engine::Debug::Takes(engine::LogLevel::Debug));
    engine::Debug::SetLevel(engine::LogLevel::Warning);
    // With a sink set even Debug lines are taken, although the level is still Warning.
    engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
    EXPECT_TRUE(engine::Debug::Takes(engine::LogLevel::Debug));
    engine::Debug::SetSink(nullptr);
    engine::Debug::SetLevel(saved);
}
