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
    registry.Register<AreaItem>("AreaItem");
    RegisterWindow<AreaWindow>(registry);
    registry.Register<Beibao>("Beibao");
    registry.Register<BeibaoItem>("BeibaoItem");
    RegisterWindow<BeibaoWindow>(registry);
    RegisterWindow<CodeWindow>(registry);
    RegisterWindow<EveryDayWindow>(registry);
    RegisterWindow<GiftWindow>(registry);
    registry.Register<GongfangItem>("GongfangItem");
    RegisterWindow<GongfangListWindow>(registry, WindowPlace::PromptLayer);
    RegisterWindow<GongfangWindow>(registry, WindowPlace::PromptLayer);
    RegisterWindow<GongnengWindow>(registry);
    registry.Register<HeaderNav>("HeaderNav");
    RegisterWindow<ItemDialog>(registry, WindowPlace::PromptLayer);
    registry.Register<JianghuItem>("JianghuItem");
    RegisterWindow<JianghuWindow>(registry);
    registry.Register<PaimingItem>("PaimingItem");
    RegisterWindow<PaimingListWindow>(registry);
    RegisterWindow<PaimingWindow>(registry);
    registry.Register<ShopItem>("ShopItem");
    RegisterWindow<QiandaoWindow>(registry);
    RegisterWindow<SellAllWindow>(registry);
    RegisterWindow<ShopWindow>(registry, WindowPlace::PromptLayer);
    registry.Register<ZhaomuItem>("ZhaomuItem");
    RegisterWindow<ZhaomuWindow>(registry);
    WindowManager::SetEquipDescriber([](const EquipItem& piece) {
        const ItemManager& items = ItemManager::Instance();
        return std::pair<std::string, std::string>(items.ItemNameWithColor(&piece), items.EquipDesc(piece));
    });
    ItemShowWindow::SetItemDescriber([](int itemId) {
        const ItemManager& items = ItemManager::Instance();
        return std::pair<std::string, std::string>(items.ItemNameWithColor(itemId), items.ItemDesc(itemId, "\n"));
    });
}
