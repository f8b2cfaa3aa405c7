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
#include "core/WindowManager.h"
#include "engine/Input.h"

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    // Every window closes by its "CloseBtn" (a confirmation declines by its "NoBtn"), and a form
    // with a text field sends by its "Submit" or "SubmitBtn": Esc and Enter press those.
    engine::Input::SetCancelButtonNames({"CloseBtn", "NoBtn"});
    engine::Input::SetSubmitButtonNames({"Submit", "SubmitBtn"});
    registry.Register<AdIcon>("AdIcon");
    registry.Register<ButtonPress>("ButtonPress");
    registry.Register<ConfirmWindow>("ConfirmWindow");
    registry.Register<DialogWindow>("DialogWindow");
    registry.Register<EventManager>("EventManager");
    registry.Register<ItemShowWindow>("ItemShowWindow");
    registry.Register<ListItem>("ListItem");
    registry.Register<ListWindow>("ListWindow");
    registry.Register<LogWindow>("LogWindow");
    registry.Register<NavBtn>("NavBtn");
    registry.Register<NormalWindow>("NormalWindow");
    registry.Register<PromptItem>("PromptItem");
    registry.Register<PromptWindow>("PromptWindow");
    registry.Register<ScrollRectWindow>("ScrollRectWindow");
    registry.Register<ServicePump>("ServicePump");
    registry.Register<TextItem>("TextItem");
    registry.Register<TextWindow>("TextWindow");
    registry.Register<TimerMgr>("TimerMgr");
    registry.Register<UICtrl>("UICtrl");
    registry.Register<UIMgr>("UIMgr");
    registry.Register<UIWindow>("UIWindow");
    registry.Register<WindowManager>("WindowManager");
}
