#include "screens/world/GongfangWindow.h"

#include "screens/ItemKind.h"
#include "core/ColorManager.h"
#include "core/HoloUtils.h"
#include "core/LayoutBind.h"
#include "core/WindowManager.h"
#include "model/DetectionManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/SaveManager.h"
#include "screens/world/BagRoom.h"
#include "screens/world/GongfangListWindow.h"
#include "screens/world/WorldOpeners.h"


void GongfangWindow::Init() {
    _name = RequireComponent<engine::Text>(gameObject(), "Content/Name");
    _itemDesc = RequireComponent<engine::Text>(gameObject(), "Content/ItemDesc");
    _desc = RequireComponent<engine::Text>(gameObject(), "Content/ItemText");
    RequireComponent<engine::Button>(gameObject(), "Image")->onClick.AddListener([this] { Hide(); });
    RequireComponent<engine::Button>(gameObject(), "Content/CloseBtn")->onClick.AddListener([this] { Hide(); });
    RequireComponent<engine::Button>(gameObject(), "Content/Btn")->onClick.AddListener([this] { BtnClick(); });
    Hide();
}

void GongfangWindow::Show(const MakeItemData& makeItemData) {
    _makeItemData = &makeItemData;
    Refresh();
    gameObject()->SetActive(true);
}

void GongfangWindow::Hide() { gameObject()->SetActive(false); }

void GongfangWindow::Refresh() {
    const ItemManager& items = ItemManager::Instance();
    const GameManager& game = GameManager::Instance();
    const MakeItemData& recipe = *_makeItemData;
    _name->SetText(GongfangProductName(recipe.MakeItemId));
    _itemDesc->SetText(items.ItemDesc(recipe.MakeItemId, ","));
    std::vector<std::string> lines;
    for (const MakeNeedItem& need : recipe.NeedItems)
        lines.push_back(items.ItemNameWithColor(need.itemId) + "：" +
                        HoloUtils::CountShow(game.GetItemCount(need.itemId), need.itemCount));
    if (recipe.NeedJinqian > 0) {
        int held = 0;
        switch (recipe.PriceType) {
            case PriceType::银两: held = game.Jinqian(); break;
            case PriceType::元宝: held = game.Yuanbao(); break;
            case PriceType::声望: held = game.Shengwang(); break;
            case PriceType::物品: held = 0; break;
        }
        lines.push_back(PriceTypeName(recipe.PriceType) + "：" + HoloUtils::CountShow(held, recipe.NeedJinqian));
    }
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    _desc->SetText(text);
}

void GongfangWindow::BtnClick() {
    if (!_makeItemData) return;
    const MakeItemData& recipe = *_makeItemData;
    if (!DetectionManager::Instance().Gongfang(recipe)) return;
    // A product whose stack stands at the cap would be lost: refused, and the toast says which.
    const ItemManager& items = ItemManager::Instance();
    const bool isEquip = items.IsEquip(recipe.MakeItemId);
    if (const auto refusal = RefusalAfterTaking(recipe.NeedItems, recipe.MakeItemId, isEquip)) {
        WindowManager::Instance().Error(*refusal);
        return;
    }
    GameManager& game = GameManager::Instance();
    for (const MakeNeedItem& need : recipe.NeedItems) game.AddItem(need.itemId, -need.itemCount);
    switch (recipe.PriceType) {
        case PriceType::银两: game.AddJinqian(-recipe.NeedJinqian); break;
        case PriceType::元宝: game.AddYuanbao(-recipe.NeedJinqian); break;
        case PriceType::声望: game.AddShengwang(-recipe.NeedJinqian); break;
        case PriceType::物品: break;
    }
    std::string name;
    if (isEquip) {
        // Equipment cannot be stacked: the workshop forges a new piece, as a blueprint does.
        std::shared_ptr<EquipItem> piece = items.CreateNewEquip(recipe.MakeItemId);
        game.AddEquipItem(piece);
        name = items.ItemNameWithColor(piece.get());
    } else {
        game.AddItem(recipe.MakeItemId, 1);
        name = items.ItemNameWithColor(recipe.MakeItemId);
    }
    WindowManager::Instance().Prompt("获得 " + name + " x 1");
    SaveManager::Instance().Save();
    Refresh();  // the counts held have changed
}
