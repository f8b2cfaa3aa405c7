#include "screens/world/smithy/SmithyScreens.h"

#include <functional>
#include <memory>
#include <vector>

#include "screens/ItemKind.h"
#include "core/ListWindow.h"
#include "core/Param.h"
#include "core/WindowKit.h"
#include "model/GameManager.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/TalentManager.h"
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

namespace {

// One row per bag entry that passes `keep`, in bag order, the entry as its value.
template <typename T>
std::vector<ListItemData> BagRows(const std::function<bool(const T&)>& keep, bool nameById = false) {
    std::vector<ListItemData> rows;
    const auto& save = GameManager::Instance().save;
    if (!save) return rows;
    const ItemManager& items = ItemManager::Instance();
    for (const std::shared_ptr<Item>& item : save->items) {
        const auto* typed = dynamic_cast<const T*>(item.get());
        if (!typed || !keep(*typed)) continue;
        rows.push_back({std::any(item), nameById ? items.ItemNameWithColor(item->itemId) : items.ItemNameWithColor(item.get()),
                        item->itemLevel, ItemKindSprite(item->itemId)});
    }
    return rows;
}

std::vector<ListItemData> RecipeRows(const std::any& obj) {
    const auto* type = std::any_cast<PeifangType>(&obj);
    if (!type) return {};
    const PeifangType wanted = *type;
    return BagRows<PeifangItem>([wanted](const PeifangItem& item) { return item.peifangType == wanted; });
}

void InstallSmithyListBuilders() {
    for (ListType type : {ListType::装备蓝图, ListType::选择药方, ListType::选择合成})
        ListWindow::SetListBuilder(type, RecipeRows);
    ListWindow::SetListBuilder(ListType::全部装备, [](const std::any&) {
        return BagRows<EquipItem>([](const EquipItem&) { return true; });
    });
    ListWindow::SetListBuilder(ListType::强化装备, [](const std::any&) {
        return BagRows<EquipItem>([](const EquipItem& item) { return item.qianghuaLevel < Param::QianghuaMax; });
    });
    ListWindow::SetListBuilder(ListType::打孔装备, [](const std::any&) {
        return BagRows<EquipItem>(
            [](const EquipItem& item) { return item.slots.size() < static_cast<std::size_t>(Param::SlotMax); });
    });
    ListWindow::SetListBuilder(ListType::鉴定装备, [](const std::any&) {
        return BagRows<EquipItem>([](const EquipItem& item) { return item.identifyType == IdentifyType::未鉴定; });
    });
    ListWindow::SetListBuilder(ListType::天赋列表, [](const std::any&) {
        std::vector<ListItemData> rows;
        const auto& save = GameManager::Instance().save;
        if (!save) return rows;
        const TalentManager& talents = TalentManager::Instance();
        // The name carries the talent's own colour; the row itself keeps the first grade's.
        for (int id : save->juexingTalentIds) rows.push_back({std::any(id), talents.TalentNameWithColor(id), Level::Level1});
        return rows;
    });
    ListWindow::SetListBuilder(ListType::宝石, [](const std::any&) {
        return BagRows<MaterialItem>([](const MaterialItem&) { return true; }, true);
    });
}

}  // namespace

void RegisterSmithyScreens(engine::ComponentRegistry& registry) {
    RegisterWindow<CreateMenpaiConsumeWindow>(registry);
    RegisterWindow<CreateMenpaiWindow>(registry, WindowPlace::PromptLayer);
    RegisterWindow<DakongWindow>(registry);
    registry.Register<DuanzaoItem>("DuanzaoItem");
    RegisterWindow<DuanzaoWindow>(registry);
    RegisterWindow<JiandingWindow>(registry);
    RegisterWindow<JuexingWindow>(registry);
    RegisterWindow<MenpaiWindow>(registry);
    RegisterWindow<PeifangWindow>(registry, WindowPlace::PromptLayer);
    RegisterWindow<QianghuaWindow>(registry);
    RegisterWindow<SwitchTalentWindow>(registry);
    RegisterWindow<TalentDialogWindow>(registry);
    registry.Register<TalentJuexingItem>("TalentJuexingItem");
    RegisterWindow<XiangqianWindow>(registry);
    RegisterWindow<XilianWindow>(registry);
    RegisterWindow<ZhujianWindow>(registry);
    InstallSmithyListBuilders();
}
