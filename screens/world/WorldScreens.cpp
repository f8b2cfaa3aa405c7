/*
 * Ties the world-tab classes to the component registry in one call, so layouts naming them can be
 * built. Plain components go through RegisterComponents, windows through RegisterWindows. A type
 * that a layout names but that is absent from these lists is not registered here, so a new row or
 * window class has to be added to the list of its kind.
 */
#include "screens/world/WorldScreens.h"

#include "screens/world/AreaWindow.h"
#include "screens/world/BeibaoWindow.h"
#include "screens/world/GongnengWindow.h"
#include "screens/world/SellAllWindow.h"
#include "screens/world/CodeWindow.h"
#include "screens/world/EveryDayWindow.h"
#include "screens/world/GiftWindow.h"
#include "screens/world/GongfangWindow.h"
#include "screens/world/GongfangListWindow.h"
#include "screens/world/HeaderNav.h"
#include "screens/world/ItemDialog.h"
#include "screens/world/JianghuWindow.h"
#include "screens/world/PaimingWindow.h"
#include "screens/world/PaimingListWindow.h"
#include "screens/world/QiandaoWindow.h"
#include "screens/world/ShopWindow.h"
#include "screens/world/ZhaomuWindow.h"

#include "core/ItemShowWindow.h"
#include "core/WindowManager.h"
#include "core/WindowKit.h"
#include "model/ItemManager.h"
#include "model/Records.h"

void RegisterWorldScreens(engine::ComponentRegistry& registry) {
    RegisterComponents<
        AreaItem, Beibao, BeibaoItem, GongfangItem, HeaderNav, JianghuItem, PaimingItem, ShopItem, ZhaomuItem>(registry);
    RegisterWindows<
        AreaWindow, BeibaoWindow, CodeWindow, EveryDayWindow, GiftWindow, GongnengWindow, JianghuWindow,
        PaimingListWindow, PaimingWindow, QiandaoWindow, SellAllWindow, ZhaomuWindow>(registry);
    // These four windows are given PromptLayer explicitly; the call above leaves the place at its
    // default.
    RegisterWindows<GongfangListWindow, GongfangWindow, ItemDialog, ShopWindow>(registry, WindowPlace::PromptLayer);
}
