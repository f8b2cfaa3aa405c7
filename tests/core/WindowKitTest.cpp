/*
 * Tests the kit that adds a pop-up by class, registration and layout, using probe windows defined
 * here. The fixture registers a probe and instantiates the canvas; a test then builds the probe's
 * layout under the prompt layer and calls the window manager's Init, which binds the two. From
 * there windows are opened by class or by role and closed by taps. Registration comes before Init,
 * and a registered pop-up without its layout makes Init throw.
 */
#include <gtest/gtest.h>

#include "tests/support/CanvasStandIns.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/CoreComponents.h"
#include "core/GameError.h"
#include "core/LayoutBind.h"
#include "core/ModalWindow.h"
#include "core/ProcessState.h"
#include "core/WindowKit.h"
#include "core/WindowManager.h"
#include "engine/App.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/TestDriver.h"
#include "engine/Widgets.h"

// A new shared pop-up as the kit makes it: a class, one registration line and its layout.
class KitProbeWindow : public ModalWindow {
public:
    // Finds the text, wires the closing controls and the counting button, then hides the window,
    // so a bound pop-up starts closed. The paths must match those in ProbeLayout.
    void Init() override {
        _text = RequireComponent<engine::Text>(GameObject(), "Content/Text");
        BindModal();
        BindButton(GameObject(), "Content/Btn", [this] { ++presses; });
        Hide();
    }
    // The text is set before the object is activated, so the window never appears with the
    // previous message.
    void Show(const std::string& text) {
        _text->SetText(text);
        GameObject()->SetActive(true);
    }
    // Counts presses of Btn, which must leave the window open. Public so that the test can read
    // it.
    int presses = 0;

private:
    engine::Text* _text = nullptr;
};

namespace {

constexpr const char* kProbe = "Canvas/PromptLayer/Window/KitProbeWindow";

// The probe's layout: a full-screen backdrop, and a panel at the top with a text, a button and
// the close button.
nlohmann::json ProbeLayout() {
    // Makes a 200 by 100 button centred x units from the middle of its parent. At -250 and 250 the
    // two buttons span -350 to -150 and 150 to 350, so they don't overlap and both fit in the
    // 900-wide panel.
    const auto button = [](const char* name, float x) {
        return nlohmann::json{{"name", name},
                              {"rect", {{"anchor", {0.5, 0.5}}, {"pos", {x, 0}}, {"size", {200, 100}}}},
                              {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}};
    };
    // The panel hangs 300 high from the top edge, so it leaves the centre of the full-screen
    // backdrop clear whenever the parent is taller than 600. The text is no raycast target, so it
    // takes no taps meant for what is around it.
    return {{"name", "KitProbeWindow"},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
            {"components", {{{"type", "KitProbeWindow"}}}},
            {"children",
             {{{"name", "Image"},
               {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
               {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}},
              {{"name", "Content"},
               {"rect", {{"anchor", {0.5, 1}}, {"pivot", {0.5, 1}}, {"size", {900, 300}}}},
               {"components", {{{"type", "Image"}}}},
               {"children",
                {{{"name", "Text"}, {"components", {{{"type", "Text"}, {"raycastTarget", false}}}}},
                 button("Btn", -250),
                 button("CloseBtn", 250)}}}}}};
}

// The game's canvas with the probe registered through the kit, bound by the window manager.
class WindowKit : public ::testing::Test {
protected:
    // The probe is registered after the engine reset and before the canvas is made. Init is not
    // called here, because each test first decides whether the probe's layout is present.
    void SetUp() override {
        engine::ResetEngine();
        RegisterCoreComponents(engine::ComponentRegistry::Instance());
        RegisterWindow<KitProbeWindow>(engine::ComponentRegistry::Instance(), WindowPlace::PromptLayer);
        RegisterCanvasStandIns();
        engine::Screen::SetSize(1080, 1920);
        app = std::make_unique<engine::App>();
        driver = std::make_unique<engine::TestDriver>(*app, 0.125f);
        canvas = engine::Instantiate("Prefabs/Canvas");
    }
    void TearDown() override {
        // The driver was built on the app, so it goes first.
        driver.reset();
        app.reset();
        engine::ResetEngine();
        ProcessState::ResetAll();  // forgets the probe's registration as a shared pop-up
    }
    static WindowManager& Wm() { return WindowManager::Instance(); }
    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::TestDriver> driver;
    // Non-owning; tests attach the probe's layout below it.
    engine::Object* canvas = nullptr;
};

TEST_F(WindowKit, ARegisteredPopupOpensByItsClassAndClosesByBackdropOrButton) {
    // Must precede Init, which looks for the object of each registered pop-up.
    engine::BuildLayout(ProbeLayout(), canvas->Find("PromptLayer/Window"), "probe");
    Wm().Init();
    const auto& paths = Wm().PromptLayerPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "KitProbeWindow"), paths.end());
    EXPECT_FALSE(driver->IsActive(kProbe));

    KitProbeWindow* probe = Wm().Window<KitProbeWindow>();
    ASSERT_NE(probe, nullptr);
    // Each pass opens the window, presses Btn, checks that it stays open, then closes it one way:
    // first with the close button, then with the backdrop. Btn is pressed once per pass, hence the
    // two presses at the end.
    for (const char* closer : {"Content/CloseBtn", "Image"}) {
        Wm().ShowWindow<KitProbeWindow>(std::string("新窗口"));
        driver->Frames(1);
        EXPECT_TRUE(driver->IsActive(kProbe)) << closer;
        EXPECT_EQ(driver->TextOf(std::string(kProbe) + "/Content/Text"), "新窗口");
        driver->Tap(std::string(kProbe) + "/Content/Btn");
        EXPECT_TRUE(driver->IsActive(kProbe)) << closer;
        driver->Tap(std::string(kProbe) + "/" + closer);
        EXPECT_FALSE(driver->IsActive(kProbe)) << closer;
    }
    EXPECT_EQ(probe->presses, 2);
}

// The lower layers open the window registered for a role, whatever its class; a role that no
// window plays opens nothing.
TEST_F(WindowKit, ARoleOpensTheWindowRegisteredForIt) {
    // Registers the same class a second time, now with a role; SetUp registered it without one.
    RegisterWindow<KitProbeWindow>(engine::ComponentRegistry::Instance(), WindowPlace::PromptLayer,
                                   WindowRole::MenpaiNameInput);
    engine::BuildLayout(ProbeLayout(), canvas->Find("PromptLayer/Window"), "probe");
    Wm().Init();
    EXPECT_EQ(WindowOfRole(WindowRole::MenpaiNameInput), "KitProbeWindow");
    // An empty name means that no window plays the role.
    EXPECT_EQ(WindowOfRole(WindowRole::PlayerNameInput), "");
    // The role without a window comes first, while the probe is still closed, so a wrong opening
    // would show.
    Wm().PlayerNameInput();
    driver->Frames(1);
    EXPECT_FALSE(driver->IsActive(kProbe));
    Wm().MenpaiNameInput();
    driver->Frames(1);
    EXPECT_TRUE(driver->IsActive(kProbe));
}

TEST_F(WindowKit, ARegisteredPopupMissingFromTheLayoutStopsStartUpNamingIt) {
    // The layout is left out on purpose. Init must throw, and the message must name both the
    // window class and the place where it was looked for.
    try {
        Wm().Init();
        FAIL() << "Init bound a canvas without the registered pop-up";
    } catch (const GameError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("\"KitProbeWindow\""), std::string::npos) << what;
        EXPECT_NE(what.find("Canvas/PromptLayer/Window"), std::string::npos) << what;
    }
    // After the failed Init, looking the window up gives null.
    EXPECT_EQ(Wm().Window<KitProbeWindow>(), nullptr);
}

}  // namespace

// A row and two pop-ups registered through the kit's lists.
class KitProbeRow : public engine::Component {};
// The empty Init is enough, because the test creates these pop-ups through the registry and never
// binds them to a canvas.
class KitProbeFirst : public ModalWindow {
public:
    void Init() override {}
};
class KitProbeSecond : public ModalWindow {
public:
    void Init() override {}
};

TEST_F(WindowKit, RegistrationListsNameEachClassOnceAndKeepThePopupsOrder) {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    RegisterComponents<KitProbeRow>(registry);
    // Listed as Second, First, against both declaration and alphabetical order, so a list that
    // sorted its names would fail the check below.
    RegisterWindows<KitProbeSecond, KitProbeFirst>(registry, WindowPlace::PromptLayer);
    for (const char* name : {"KitProbeRow", "KitProbeFirst", "KitProbeSecond"}) {
        const std::shared_ptr<engine::Component> made = registry.Create(name);
        ASSERT_TRUE(made) << name;
        // The name must survive the round trip: an object created by name reports that same name.
        EXPECT_EQ(registry.NameOf(*made), name);
    }
    const std::vector<std::string>& popups = PromptLayerWindowNames();
    ASSERT_GE(popups.size(), 2u);
    // Only the last two names are compared, because the list already holds others, such as the
    // probe from SetUp. The size check above keeps end() - 2 valid.
    EXPECT_EQ(std::vector<std::string>(popups.end() - 2, popups.end()),
              (std::vector<std::string>{"KitProbeSecond", "KitProbeFirst"}));
    // Plain components must not enter the list of pop-ups, since Init expects a layout for its
    // entries.
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "KitProbeRow"), 0);
}
