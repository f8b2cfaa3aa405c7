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
    RegisterComponents<
        AdIcon, ButtonPress, EventManager, ListItem, NavBtn, PromptItem, ServicePump, TextItem, TimerMgr, UICtrl, UIMgr,
        WindowManager>(registry);
    RegisterWindows<
        ConfirmWindow, DialogWindow, LogWindow, NormalWindow, PromptWindow, ScrollRectWindow, TextWindow, UIWindow>(registry);
    RegisterWindows<ItemShowWindow, ListWindow>(registry, WindowPlace::PromptLayer);
}
