/*
 * Shows one recipe and crafts it. Show keeps a pointer to the recipe, Refresh writes the held and
 * needed counts from the current game state, and BtnClick passes the same recipe to play::Gongfang
 * before drawing the counts again.
 */
#include "screens/world/GongfangWindow.h"

#include "screens/ItemKind.h"
#include "core/ColorManager.h"
#include "core/HoloUtils.h"
#include "core/LayoutBind.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/SaveManager.h"
#include "model/Price.h"
#include "screens/Refusal.h"
#include "screens/world/GongfangListWindow.h"
#include "screens/world/WorldOpeners.h"


void GongfangWindow::Init() {
    _name = RequireComponent<engine::Text>(GameObject(), "Content/Name");
    _itemDesc = RequireComponent<engine::Text>(GameObject(), "Content/ItemDesc");
    _desc = RequireComponent<engine::Text>(GameObject(), "Content/ItemText");
    BindModal();
    BindButton(GameObject(), "Content/Btn", [this] { BtnClick(); });
    Hide();
}

void GongfangWindow::Show(const MakeItemData& makeItemData) {
    // The recipe is not copied, so it must live as long as the window may refresh or craft from
    // it.
    _makeItemData = &makeItemData;
    Refresh();
    GameObject()->SetActive(true);
}

void GongfangWindow::Hide() { GameObject()->SetActive(false); }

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
    // A recipe with a price of 0 gets no price line, just its ingredients.
    if (recipe.NeedJinqian > 0)
        lines.push_back(PriceTypeName(recipe.PriceType) + "：" + HoloUtils::CountShow(Price::Of(recipe).Held(), recipe.NeedJinqian));
    std::string text;
    // The break goes before each line but the first: three lines give two breaks and no empty line
    // at the end.
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    _desc->SetText(text);
}

void GongfangWindow::BtnClick() {
    if (!_makeItemData) return;
    const play::Outcome made = play::Gongfang(*_makeItemData);
    if (Refused(made)) return;
    WindowManager::Instance().Prompt(made.text);
    Refresh();  // the counts held have changed
}
