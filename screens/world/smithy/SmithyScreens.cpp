/*
 * Registers the smithy's components and windows with the engine's registry. Two list items go in
 * as plain components, most windows go in together with the default settings, and two windows are
 * registered singly because they name their own placement.
 */
#include "screens/world/smithy/SmithyScreens.h"

#include "core/WindowKit.h"
#include "screens/world/smithy/MenpaiWindow.h"
#include "screens/world/smithy/CreateMenpaiConsumeWindow.h"
#include "screens/world/smithy/CreateMenpaiWindow.h"
#include "screens/world/smithy/TalentDialogWindow.h"
#include "screens/world/smithy/JuexingWindow.h"
#include "screens/world/smithy/SwitchTalentWindow.h"
#include "screens/world/smithy/DakongWindow.h"
#include "screens/world/smithy/DuanzaoWindow.h"
#include "screens/world/smithy/JiandingWindow.h"
#include "screens/world/smithy/PeifangWindow.h"
#include "screens/world/smithy/QianghuaWindow.h"
#include "screens/world/smithy/XiangqianWindow.h"
#include "screens/world/smithy/XilianWindow.h"
#include "screens/world/smithy/ZhujianWindow.h"

void RegisterSmithyScreens(engine::ComponentRegistry& registry) {
    RegisterComponents<DuanzaoItem, TalentJuexingItem>(registry);
    RegisterWindows<
        CreateMenpaiConsumeWindow, DakongWindow, DuanzaoWindow, JiandingWindow, JuexingWindow, MenpaiWindow,
        QianghuaWindow, SwitchTalentWindow, TalentDialogWindow, XiangqianWindow, XilianWindow, ZhujianWindow>(registry);
    // Placed in the prompt layer and given a window role besides, which the grouped call above has
    // no room for.
    RegisterWindow<CreateMenpaiWindow>(registry, WindowPlace::PromptLayer, WindowRole::MenpaiNameInput);
    // Shares the prompt layer but takes no special role.
    RegisterWindow<PeifangWindow>(registry, WindowPlace::PromptLayer);
}
