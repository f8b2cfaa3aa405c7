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
#include "model/ItemManager.h"
#include "model/Records.h"

void RegisterWorldScreens(engine::ComponentRegistry& registry) {
    registry.Register<AreaItem>("AreaItem");
    registry.Register<AreaWindow>("AreaWindow");
    registry.Register<Beibao>("Beibao");
    registry.Register<BeibaoItem>("BeibaoItem");
    registry.Register<BeibaoWindow>("BeibaoWindow");
    registry.Register<CodeWindow>("CodeWindow");
    registry.Register<EveryDayWindow>("EveryDayWindow");
    registry.Register<GiftWindow>("GiftWindow");
    registry.Register<GongfangItem>("GongfangItem");
    registry.Register<GongfangListWindow>("GongfangListWindow");
    registry.Register<GongfangWindow>("GongfangWindow");
    registry.Register<GongnengWindow>("GongnengWindow");
    registry.Register<HeaderNav>("HeaderNav");
    registry.Register<ItemDialog>("ItemDialog");
    registry.Register<JianghuItem>("JianghuItem");
    registry.Register<JianghuWindow>("JianghuWindow");
    registry.Register<PaimingItem>("PaimingItem");
    registry.Register<PaimingListWindow>("PaimingListWindow");
    registry.Register<PaimingWindow>("PaimingWindow");
    registry.Register<ShopItem>("ShopItem");
    registry.Register<QiandaoWindow>("QiandaoWindow");
    registry.Register<SellAllWindow>("SellAllWindow");
    registry.Register<ShopWindow>("ShopWindow");
    registry.Register<ZhaomuItem>("ZhaomuItem");
    registry.Register<ZhaomuWindow>("ZhaomuWindow");
    WindowManager::SetEquipDescriber([](const EquipItem& piece) {
        const ItemManager& items = ItemManager::Instance();
        return std::pair<std::string, std::string>(items.ItemNameWithColor(&piece), items.EquipDesc(piece));
    });
    ItemShowWindow::SetItemDescriber([](int itemId) {
        const ItemManager& items = ItemManager::Instance();
        return std::pair<std::string, std::string>(items.ItemNameWithColor(itemId), items.ItemDesc(itemId, "\n"));
    });
}
