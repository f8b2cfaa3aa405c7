#include "app/Game.h"

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"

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
        text->SetText(text->text() + "\n第 " + std::to_string(*round) + " 回合\n" + input->text() +
                      " 出战，造成 <color=#FF6D43>" + std::to_string(100 + *round * 7) + "</color> 点伤害");
        scroll->SetVerticalNormalizedPosition(0);
    });
    canvas->Find("Form/ClearBtn")->GetComponent<Button>()->onClick.AddListener([=] {
        if (text) text->SetText("");
    });
}

}  // namespace

void RegisterGame(GameSetup& setup) {
    engine::SceneManager::Instance().RegisterScene("Scenes/Demo", BuildDemo);
    setup.firstScene = "Scenes/Demo";
}
