/*
 * Serves three crafting modes with one window: equipment from blueprints, pills from recipes and
 * gem combining. Show sets the mode and clears the choice, the chooser stores an item id, and
 * Refresh lists what that recipe needs. Submitting runs the craft, drops a used-up recipe, saves
 * and redraws. _peifangItemId is the state that links these steps, with 0 meaning nothing chosen.
 */
#include "screens/world/smithy/PeifangWindow.h"

#include <vector>

#include "core/HoloUtils.h"
#include "core/LayoutBind.h"
#include "core/ListWindow.h"
#include "core/WindowManager.h"
#include "screens/Refusal.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/SaveManager.h"
#include "model/Price.h"
#include "screens/ChooserRows.h"

namespace {

// The fixed texts of one crafting mode.
struct ModeTexts {
    const char* title;
    const char* empty;
    const char* prefix;
    const char* button;
    ListType chooser;
};

const ModeTexts& Texts(PeifangType type) {
    // The three sets are built on the first call and last until the program ends, so the returned
    // reference stays valid.
    static const ModeTexts lantu{"打造装备", "选择蓝图：<空>", "选择蓝图：", "打造", ListType::装备蓝图};
    static const ModeTexts yaofang{"炼制丹药", "选择药方：<空>", "选择药方：", "炼制", ListType::选择药方};
    static const ModeTexts baoshi{"合成宝石", "宝石合成：<空>", "宝石合成：", "合成", ListType::选择合成};
    switch (type) {
        case PeifangType::药方: return yaofang;
        case PeifangType::宝石: return baoshi;
        // A mode that is neither 药方 nor 宝石 gets the blueprint texts.
        default: return lantu;
    }
}

// The recipe record of an item id, or null.
const PeifangItemData* RecipeData(int itemId) {
    const auto& datas = ItemManager::Instance().ItemDatas();
    // The id is looked up before GetItemData is called, so an unknown one yields null; Refresh
    // then shows an empty requirement text.
    if (datas.find(itemId) == datas.end()) return nullptr;
    return ItemDataAs<PeifangItemData>(&ItemManager::Instance().GetItemData(itemId));
}

}  // namespace

void PeifangWindowShow(PeifangType peifangType) {
    WindowManager::Instance().ShowWindow<PeifangWindow>(peifangType);
}

void PeifangWindow::Init() {
    engine::Object* root = GameObject();
    _title = RequireComponent<engine::Text>(root, "Content/Title");
    _desc = RequireComponent<engine::Text>(root, "Content/Desc/Text");
    _itemText = RequireComponent<engine::Text>(root, "Content/ItemText");
    _btnText = RequireComponent<engine::Text>(root, "Content/Btn/Text");
    BindModal();
    BindButton(root, "Content/Desc/ChooseBtn", [this] { ChooseLantu(); });
    BindButton(root, "Content/Btn", [this] { SubmitClick(); });
    Hide();
}

void PeifangWindow::Show(PeifangType peifangType) {
    _peifangItemId = 0;
    _peifangType = peifangType;
    Refresh();
    GameObject()->SetActive(true);
}

void PeifangWindow::ChooseLantu() {
    // The mode travels inside the std::any as a PeifangType, the exact type LantuList unpacks.
    WindowManager::Instance().ShowList(
        Texts(_peifangType).chooser, [this](const std::any& obj) { ChooseCallBack(obj); }, std::any(_peifangType), true,
        nullptr);
}

void PeifangWindow::ChooseCallBack(const std::any& obj) {
    // If no item comes back, the earlier choice is kept.
    if (const std::shared_ptr<Item> item = ChosenItem<Item>(obj)) _peifangItemId = item->itemId;
    Refresh();
}

void PeifangWindow::Refresh() {
    const ModeTexts& texts = Texts(_peifangType);
    if (_peifangItemId == 0) {
        _itemText->GameObject()->SetActive(false);
        // Title and button text are set only in this branch. That is enough because the mode
        // changes only in Show, which clears the choice before refreshing.
        _title->SetText(texts.title);
        _desc->SetText(texts.empty);
        _btnText->SetText(texts.button);
        return;
    }
    const ItemManager& items = ItemManager::Instance();
    const GameManager& game = GameManager::Instance();
    _desc->SetText(texts.prefix + items.ItemNameWithColor(_peifangItemId));
    _itemText->GameObject()->SetActive(true);
    std::string text;
    if (const PeifangItemData* recipe = RecipeData(_peifangItemId)) {
        for (const MakeNeedItem& need : recipe->needItems)
            text += items.ItemName(need.itemId) + "：" + HoloUtils::CountShow(game.GetItemCount(need.itemId), need.itemCount) +
                    "\n";
        // The price line is left out when nothing is charged or the price is of the item kind. A
        // recipe with two needed items and needJinqian 0 gives two lines and no price.
        if (recipe->needJinqian > 0 && recipe->PriceType != PriceType::物品)
            text += PriceTypeName(recipe->PriceType) + "：" + HoloUtils::CountShow(Price::Of(*recipe).Held(), recipe->needJinqian);
    }
    _itemText->SetText(text);
}

void PeifangWindow::SubmitClick() {
    Craft();
    // The count is read after the craft, which may have used the last copy. With one left over the
    // choice stays for another craft; with none it is cleared, so Refresh returns to the empty
    // form.
    if (_peifangItemId != 0 && GameManager::Instance().GetItemCount(_peifangItemId) == 0) _peifangItemId = 0;
    // Runs whether or not the craft was refused, since Craft returns nothing to tell the two
    // apart.
    SaveManager::Instance().Save();
    Refresh();
}

void PeifangWindow::Craft() {
    // The id is passed on unchecked, even as 0; the outcome decides whether anything is shown as
    // made.
    const play::Outcome made = play::Peifang(_peifangType, _peifangItemId);
    if (Refused(made)) return;
    WindowManager& windows = WindowManager::Instance();
    if (made.piece) windows.EquipShow(*made.piece);
    windows.Prompt(made.text);
}

std::vector<ListItemData> LantuList(const std::any& obj) {
    // any_cast needs an exact type match, so an empty argument or a plain int gives an empty list
    // rather than an exception.
    const auto* type = std::any_cast<PeifangType>(&obj);
    if (!type) return {};
    const PeifangType wanted = *type;
    return BagRows<PeifangItem>([wanted](const PeifangItem& item) { return item.peifangType == wanted; });
}
