#include "app/Game.h"

#include <cstdlib>
#include <memory>

#include "battle/BattleManager.h"
#include "core/AdvoManager.h"
#include "core/Param.h"
#include "startup/Boot.h"
#include "startup/Main.h"
#include "startup/StartupComponents.h"
#include "screens/roles/JueseWindow.h"
#include "screens/world/CodeWindow.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"
#include "platform/AdService.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "platform/StoreService.h"
#include "platform/views/ServiceViews.h"

namespace {

// The engine's demo screen: the button adds a line to the log and scrolls it to the bottom.
void BuildDemo() {
    using namespace engine;
    Object* canvas = Instantiate("Prefabs/Demo/Demo", nullptr);
    Object* log = canvas->Find("Message/ScrollView");
    Text* logText = canvas->Find("Message/ScrollView/Viewport/Content/Text")->GetComponent<Text>();
    InputField* name = canvas->Find("Form/NameInput")->GetComponent<InputField>();
    Ref<ScrollRect> scroll(log->GetComponent<ScrollRect>());
    Ref<Text> text(logText);
    Ref<InputField> input(name);
    auto round = std::make_shared<int>(1);
    canvas->Find("Form/AttackBtn")->GetComponent<Button>()->onClick.AddListener([=] {
        if (!text || !input || !scroll) return;
        ++*round;
        text->SetText(text->GetText() + "\n第 " + std::to_string(*round) + " 回合\n" + input->GetText() +
                      " 出战，造成 <color=#FF6D43>" + std::to_string(100 + *round * 7) + "</color> 点伤害");
        scroll->SetVerticalNormalizedPosition(0);
    });
    canvas->Find("Form/ClearBtn")->GetComponent<Button>()->onClick.AddListener([=] {
        if (text) text->SetText("");
    });
}

// The platform services of one run; they live until the process ends.
struct RunServices {
    std::unique_ptr<platform::DataFolder> folder;
    std::shared_ptr<platform::DesktopStoreService> store;
    std::shared_ptr<platform::DesktopAdService> ads;
};

RunServices& Services() {
    static RunServices services;
    return services;
}

// A full-screen child of the canvas for one of the stand-ins' views.
engine::Object* ScreenLayer(engine::Object* canvas, const std::string& name) {
    engine::Object* layer = engine::Object::Create(name, canvas);
    auto& rt = layer->GetRectTransform();
    rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.SetAnchoredPosition({0.0f, 0.0f});
    rt.SetSizeDelta({0.0f, 0.0f});
    return layer;
}

// Installs the settings and the desktop stand-ins of the store account and ad services.
void ConfigureGame(const platform::Settings& settings) {
    Param::SetSettings(settings);
    CodeWindow::SetCodes(settings.GiftCodes());
    RunServices& services = Services();
    services.folder = std::make_unique<platform::DataFolder>(settings.DataFolderPath());
    services.store = std::make_shared<platform::DesktopStoreService>(*services.folder, settings.StoroLoginPrompt());
    services.ads = std::make_shared<platform::DesktopAdService>(settings.AdvoNoFill());
    StoroService::SetService(services.store);
    AdvoManager::Instance().SetService(services.ads);
    Boot::SetCanvasHook([](engine::Object* canvas) {
        ScreenLayer(canvas, "AdOverlay")->AddComponent<platform::AdOverlayView>()->Bind(Services().ads.get());
        ScreenLayer(canvas, "StoreLoginPrompt")
            ->AddComponent<platform::StoreLoginPromptView>()
            ->Bind(Services().store.get());
    });
}

}  // namespace

std::string GameVersion() { return std::to_string(Param::MajorVersion) + "." + std::to_string(Param::MinorVersion); }

void RegisterGame(GameSetup& setup) {
    RegisterGameComponents(engine::ComponentRegistry::Instance());
    RegisterStartupScenes();
    engine::SceneManager::Instance().RegisterScene("Scenes/Demo", BuildDemo);
    setup.firstScene = kBootScene;
    setup.demoScene = "Scenes/Demo";
    setup.configure = ConfigureGame;
    setup.onQuit = [] { Main::SaveOnQuit(); };
    setup.useBrowser = [](std::function<bool(const std::string&)> open) {
        JueseWindow::SetUrlOpener([open](const std::string& url) {
            if (!open(url)) engine::Debug::Log("cannot open the link in a browser: " + url);
        });
    };
    // The battle engine leaves the event bus when it goes; at exit that must happen while the bus's
    // own statics still exist, so it goes first.
    std::atexit([] { BattleManager::ResetInstance(); });
}
