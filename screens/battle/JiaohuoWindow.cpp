/*
 * Builds the loot list from the battle's own reward list and lets the player inspect or sell each
 * entry. Opening the window fills a pool of rows, one per reward. A sale pays the player inside
 * the row, then travels over the event bus to the window, which drops the entry from the shared
 * rewards and redraws. Init must run before either show method, since it loads the row template
 * and binds the widgets they use.
 */
#include "screens/battle/JiaohuoWindow.h"
#include "core/ProcessState.h"

#include <algorithm>
#include <any>
#include <string>

#include "screens/ItemKind.h"
#include "battle/BattleManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/LayoutBind.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/Records.h"

namespace {

JiaohuoItem::ItemDialogOpener& Opener() {
    static JiaohuoItem::ItemDialogOpener opener;
    return opener;
}

}  // namespace

// ---- JiaohuoItem

void JiaohuoItem::SetItemDialogOpener(ItemDialogOpener opener) {
    // The reset callback empties the opener, after which Inspect does nothing until another one is
    // installed.
    ProcessState::OnReset(&Opener(), [] { Opener() = nullptr; });
    Opener() = std::move(opener);
}

void JiaohuoItem::Init() {
    _rect = &GameObject()->GetRectTransform();
    _itemName = RequireComponent<engine::Text>(GameObject(), "ItemName");
    BindButton(GameObject(), "", [this] { Inspect(); });
    BindButton(GameObject(), "DeleteBtn", [this] { Sell(); });
    Hide();
}

// The item must not be null, because its name, count and level are read straight away.
void JiaohuoItem::Show(std::shared_ptr<::Item> item) {
    _item = std::move(item);
    _itemName->SetText(ItemManager::Instance().ItemNameWithColor(_item.get()) + " x " +
                       std::to_string(_item->itemCount));
    ShowItemKind(GameObject(), _item->itemId, _item->itemLevel);
    GameObject()->SetActive(true);
}

void JiaohuoItem::Hide() { GameObject()->SetActive(false); }

void JiaohuoItem::Inspect() {
    if (!_item || !Opener()) return;
    // Equipment and remnant pages are handed over as the object itself; anything else goes as null
    // plus its item ID.
    const bool itself = ItemAs<EquipItem>(_item.get()) || ItemAs<CanyeItem>(_item.get());
    Opener()(_rect->WorldRect(), itself ? _item : nullptr, _item->itemId);
}

void JiaohuoItem::Sell() {
    if (!_item) return;
    // Held for the whole sale: the list drops its own reference while handling the event.
    const std::shared_ptr<::Item> item = _item;
    const int price = ItemManager::Instance().SellPrice(*item);
    GameManager::Instance().AddJinqian(price);
    WindowManager::Instance().Text("银两 + " + std::to_string(price));
    GameManager::Instance().RemoveItem(item);
    // Hidden before the list hears of the sale: its refresh may give this row the next entry,
    // which must stay in sight.
    Hide();
    EventManager::Instance().Emit(EventText::RemoveJiaohuo, item);
}

// ---- JiaohuoWindow

void JiaohuoWindow::Init() {
    _jiaohuoItems.clear();
    _jiaohuoItemTemplate = engine::Resources::LoadPrefab("Prefabs/Battle/JiaohuoItem");
    if (!_jiaohuoItemTemplate) throw GameError("missing template \"Prefabs/Battle/JiaohuoItem\"");
    engine::Object* self = GameObject();
    _content = RequireObject(self, "Content/ScrollView/Viewport/Content");
    _title = RequireComponent<engine::Text>(self, "Content/Title");
    _null = RequireObject(self, "Content/Null");
    BindModalClose(self, [this] { Hide(); });
    _subscriptions.Clear();  // a second set-up must not listen twice
    _subscriptions.Add(
        EventText::RemoveJiaohuo,
        EventManager::Action(this, "RemoveJiaohuo", [this](const std::string&, const std::any& payload) {
            // The cast needs exactly a shared pointer to Item, the type Sell emits; a payload of
            // another type is ignored.
            if (const auto* item = std::any_cast<std::shared_ptr<::Item>>(&payload)) RemoveJiaohuo(*item);
        }));
    GameObject()->SetActive(false);
}

void JiaohuoWindow::ShowJiesuan() {
    _title->SetText("挑战成功");
    GameObject()->SetActive(true);
    Refresh();
}

void JiaohuoWindow::ShowJiaohuo() {
    _title->SetText("缴获");
    GameObject()->SetActive(true);
    Refresh();
}

void JiaohuoWindow::Hide() {
    GameObject()->SetActive(false);
    // Sent on every close, whichever title the list was opened with.
    EventManager::Instance().Emit(EventText::JiaohuoWindowClose);
}

void JiaohuoWindow::Refresh() {
    // Rows are reused and never destroyed here. With three rows and two rewards left, all three
    // are hidden and the first two are shown again.
    for (JiaohuoItem* row : _jiaohuoItems) row->Hide();
    const auto& items = BattleManager::Instance().RewardItems();
    _null->SetActive(items.empty());
    while (_jiaohuoItems.size() < items.size()) {
        engine::Object* object = engine::Instantiate(_jiaohuoItemTemplate, _content);
        // The size is read before the row is added, so names count from JiaohuoItem0.
        object->SetName("JiaohuoItem" + std::to_string(_jiaohuoItems.size()));
        auto* row = object->GetComponent<JiaohuoItem>();
        if (!row) row = object->AddComponent<JiaohuoItem>();
        row->Init();
        _jiaohuoItems.push_back(row);
    }
    for (std::size_t i = 0; i < items.size(); ++i) _jiaohuoItems[i]->Show(items[i]);
}

void JiaohuoWindow::RemoveJiaohuo(const std::shared_ptr<::Item>& item) {
    if (!item) return;
    const ItemManager& catalogue = ItemManager::Instance();
    if (!catalogue.IsEquip(item->itemId) && !catalogue.IsCanye(item->itemId))
        GameManager::Instance().AddItem(item->itemId, -item->itemCount);
    // A reference, not a copy: the erase below must change the list that Refresh reads.
    auto& rewards = BattleManager::Instance().RewardItems();
    // Compares pointers, so of two rewards with the same item ID only the one sold is erased.
    auto it = std::find(rewards.begin(), rewards.end(), item);
    if (it != rewards.end()) rewards.erase(it);
    Refresh();
}
