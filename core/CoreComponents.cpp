#include "core/CoreComponents.h"

#include "core/AdIcon.h"
#include "core/ButtonPress.h"
#include "core/ConfirmWindow.h"
#include "core/DialogWindow.h"
#include "core/EventManager.h"
#include "core/ItemShowWindow.h"
#include "core/ListWindow.h"
#include "core/LogWindow.h"
#include "core/NavBtn.h"
#include "core/PromptWindow.h"
#include "core/ScrollRectWindow.h"
#include "core/ServicePump.h"
#include "core/TextWindow.h"
#include "core/TimerMgr.h"
#include "core/UICtrl.h"
#include "core/UIMgr.h"
#include "core/UIWindow.h"
#include "core/WindowKit.h"
#include "core/WindowManager.h"
#include "engine/Input.h"

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    // Every window closes by its "CloseBtn" (a confirmation declines by its "NoBtn"), and a form
    // with a text field sends by its "Submit" or "SubmitBtn": Esc and Enter press those.
    engine::Input::SetCancelButtonNames({"CloseBtn", "NoBtn"});
    engine::Input::SetSubmitButtonNames({"Submit", "SubmitBtn"});
    registry.Register<AdIcon>("AdIcon");
    registry.Register<ButtonPress>("ButtonPress");
    RegisterWindow<ConfirmWindow>(registry);
    RegisterWindow<DialogWindow>(registry);
    registry.Register<EventManager>("EventManager");
    RegisterWindow<ItemShowWindow>(registry, WindowPlace::PromptLayer);
    registry.Register<ListItem>("ListItem");
    RegisterWindow<ListWindow>(registry, WindowPlace::PromptLayer);
    RegisterWindow<LogWindow>(registry);
    registry.Register<NavBtn>("NavBtn");
    RegisterWindow<NormalWindow>(registry);
    registry.Register<PromptItem>("PromptItem");
    RegisterWindow<PromptWindow>(registry);
    RegisterWindow<ScrollRectWindow>(registry);
    registry.Register<ServicePump>("ServicePump");
    registry.Register<TextItem>("TextItem");
    RegisterWindow<TextWindow>(registry);
    registry.Register<TimerMgr>("TimerMgr");
    registry.Register<UICtrl>("UICtrl");
    registry.Register<UIMgr>("UIMgr");
    RegisterWindow<UIWindow>(registry);
    registry.Register<WindowManager>("WindowManager");
}
