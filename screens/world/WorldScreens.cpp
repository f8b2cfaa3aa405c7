#include "screens/world/WorldScreens.h"

#include "screens/world/AreaWindow.h"
#include "screens/world/GongfangWindow.h"
#include "screens/world/ItemDialog.h"
#include "screens/world/JianghuWindow.h"
#include "screens/world/ShopWindow.h"

void RegisterWorldScreens(engine::ComponentRegistry& registry) {
    registry.Register<AreaItem>("AreaItem");
    registry.Register<AreaWindow>("AreaWindow");
    registry.Register<GongfangItem>("GongfangItem");
    registry.Register<GongfangListWindow>("GongfangListWindow");
    registry.Register<GongfangWindow>("GongfangWindow");
    registry.Register<ItemDialog>("ItemDialog");
    registry.Register<JianghuItem>("JianghuItem");
    registry.Register<JianghuWindow>("JianghuWindow");
    registry.Register<ShopItem>("ShopItem");
    registry.Register<ShopWindow>("ShopWindow");
}
