/*
 * Shows the details of one item beside the control it was opened from, with buttons that depend on
 * the mode. Each Show overload clears the former state, keeps its source rectangle and its item,
 * id, shop entry or callbacks, then sets the mode; Refresh turns that into buttons, text and size
 * and calls Place for the position. The button handlers act on the kept state through the play
 * functions or callbacks. Init also registers openers with the chooser and the battle loot rows,
 * so they can open this dialog. Update closes it on a touch elsewhere.
 */
#include "screens/world/ItemDialog.h"

#include <algorithm>

#include "screens/battle/JiaohuoWindow.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/LayoutBind.h"
#include "core/ListWindow.h"
#include "core/WindowManager.h"
#include "engine/Input.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/SaveManager.h"
#include "screens/ItemKind.h"
#include "screens/Refusal.h"
#include "screens/world/BeibaoWindow.h"
#include "screens/world/ShopWindow.h"

namespace {

constexpr float kContentWidth = 400.0f;
// The text's width and, left of it, a column for the item's icon in its quality frame.
constexpr float kDialogWidth = 520.0f;
constexpr float kDialogExtraHeight = 20.0f + 250.0f;

// The bag entry a chooser row carries, whatever pointer type its builder stored.
std::shared_ptr<Item> AsItem(const std::any& value) {
    // any_cast matches the exact stored type, so a shared pointer to a derived item is not found
    // as a shared pointer to Item and each type needs its own test. An unlisted type or an empty
    // value gives null.
    if (const auto* item = std::any_cast<std::shared_ptr<Item>>(&value)) return *item;
    if (const auto* equip = std::any_cast<std::shared_ptr<EquipItem>>(&value)) return *equip;
    if (const auto* canye = std::any_cast<std::shared_ptr<CanyeItem>>(&value)) return *canye;
    if (const auto* peifang = std::any_cast<std::shared_ptr<PeifangItem>>(&value)) return *peifang;
    if (const auto* material = std::any_cast<std::shared_ptr<MaterialItem>>(&value)) return *material;
    return nullptr;
}

}  // namespace

std::string ItemDialogTypeName(ItemDialogType type) {
    switch (type) {
        case ItemDialogType::背包: return "背包";
        case ItemDialogType::物品: return "物品";
        case ItemDialogType::商品: return "商品";
        case ItemDialogType::选择: return "选择";
        case ItemDialogType::更换武器: return "更换武器";
    }
    return "";
}

void ItemDialog::Init() {
    engine::Object* root = GameObject();
    _content = RequireComponent<engine::Text>(root, "Content");
    _lockIcon = RequireObject(root, "Lock");
    _btnBox = RequireObject(root, "BtnBox");
    _gridLayoutGroup = RequireComponent<engine::GridLayoutGroup>(root, "BtnBox");
    _use = RequireObject(root, "BtnBox/Use");
    _lock = RequireObject(root, "BtnBox/Lock");
    _sell = RequireObject(root, "BtnBox/Sell");
    _changeEquip = RequireObject(root, "BtnBox/ChangeEquip");
    _removeEquip = RequireObject(root, "BtnBox/RemoveEquip");
    _buyBtn = RequireObject(root, "BuyBtn");
    _selectBtn = RequireObject(root, "SelectBtn");
    _lockText = RequireComponent<engine::Text>(root, "BtnBox/Lock/Text");
    BindButton(root, "BtnBox/Use", [this] { UseItem(); });
    BindButton(root, "BtnBox/Lock", [this] { LockItem(); });
    BindButton(root, "BtnBox/Sell", [this] { SellItem(); });
    BindButton(root, "BtnBox/ChangeEquip", [this] { ChangeEquipItem(); });
    BindButton(root, "BtnBox/RemoveEquip", [this] { RemoveEquipItem(); });
    BindButton(root, "BuyBtn", [this] { BuyItem(); });
    BindButton(root, "SelectBtn", [this] { SelectItem(); });
    BindButton(root, "CloseBtn", [this] { Hide(); });
    // The two openers are stored outside this object and may be called after it is gone, so they
    // hold a checked reference instead of a bare this.
    engine::Ref<ItemDialog> self(this);
    // The chooser's item modes open this dialog in its select mode.
    ListWindow::SetItemSelectOpener(
        [self](const engine::Rect& formRect, const std::any& value, std::function<void(const std::any&)> select) {
            if (!self) return;
            self->Show(formRect, AsItem(value), [select](const std::shared_ptr<Item>& item) {
                if (select) select(std::any(item));
            });
        });
    // The battle loot rows open it on equipment and pages themselves, on anything else by id.
    JiaohuoItem::SetItemDialogOpener([self](const engine::Rect& formRect, const std::shared_ptr<Item>& item, int itemId) {
        if (!self) return;
        if (item)
            self->Show(formRect, item, ItemDialogType::物品);
        else
            self->Show(formRect, itemId);
    });
    Hide();
}

// Every Show overload starts here, since a leftover would leak into the next mode: Refresh prefers
// _item to the shop entry, and that to _itemId, when it picks the icon.
void ItemDialog::Clear() {
    _item.reset();
    _shopItemData.reset();
    _selectAction = nullptr;
    _itemId = 0;
    _changeEquipAction = nullptr;
    _removeEquipAction = nullptr;
}

void ItemDialog::Open(const engine::Rect& formRect) {
    _fromRect = formRect;
}

void ItemDialog::Show(const engine::Rect& formRect, std::shared_ptr<Item> item, ItemDialogType itemDialogType) {
    Clear();
    Open(formRect);
    _item = std::move(item);
    _itemDialogType = itemDialogType;
    Refresh();
    GameObject()->SetActive(true);
}

void ItemDialog::Show(const engine::Rect& formRect, int itemId) {
    Clear();
    Open(formRect);
    _itemId = itemId;
    _itemDialogType = ItemDialogType::物品;
    Refresh();
    GameObject()->SetActive(true);
}

// Keeps its own copy of the shop entry, so the caller's may go away while the dialog is open.
void ItemDialog::Show(const engine::Rect& formRect, const ShopItemData& shopItemData) {
    Clear();
    Open(formRect);
    _shopItemData = shopItemData;
    _itemDialogType = ItemDialogType::商品;
    Refresh();
    GameObject()->SetActive(true);
}

void ItemDialog::Show(const engine::Rect& formRect, std::shared_ptr<Item> item, ItemSelected action) {
    Clear();
    Open(formRect);
    _item = std::move(item);
    _selectAction = std::move(action);
    _itemDialogType = ItemDialogType::选择;
    Refresh();
    GameObject()->SetActive(true);
}

void ItemDialog::Show(const engine::Rect& formRect, std::shared_ptr<Item> item, ChangeEquipAction selectAction,
                      ChangeEquipAction removeAction) {
    Clear();
    Open(formRect);
    _item = std::move(item);
    _changeEquipAction = std::move(selectAction);
    _removeEquipAction = std::move(removeAction);
    _itemDialogType = ItemDialogType::更换武器;
    Refresh();
    GameObject()->SetActive(true);
}

void ItemDialog::Hide() { GameObject()->SetActive(false); }

std::string ItemDialog::ItemText(int itemId) {
    const ItemManager& items = ItemManager::Instance();
    return "<size=38>" + items.ItemNameWithColor(itemId) + "</size>\n" + items.ItemDesc(itemId, "\n");
}

// Equipment and CanyeItem entries have text of their own built from the object; any other item
// falls back to the text of its id.
std::string ItemDialog::ItemText(const Item& item) {
    const ItemManager& items = ItemManager::Instance();
    if (const auto* equip = ItemAs<EquipItem>(&item))
        return "<size=38>" + items.ItemNameWithColor(&item) + "</size>\n" + items.EquipDesc(*equip);
    if (const auto* canye = ItemAs<CanyeItem>(&item))
        return "<size=38>" + items.ItemNameWithColor(&item) + "</size>\n" + items.CanyeDesc(*canye);
    return ItemText(item.itemId);
}

std::string ItemDialog::ContentText() const { return _content->GetText(); }

void ItemDialog::Refresh() {
    // All are switched off first, so each mode below turns on just what it shows and nothing
    // remains from the mode before.
    for (engine::Object* o : {_lockIcon, _btnBox, _buyBtn, _selectBtn, _use, _lock, _sell, _changeEquip, _removeEquip})
        o->SetActive(false);
    const bool locked = _item && _item->isLocked;
    std::string text;
    switch (_itemDialogType) {
        case ItemDialogType::背包: {
            _lockIcon->SetActive(locked);
            _lock->SetActive(true);
            _lockText->SetText(locked ? "解锁" : "锁定");
            _sell->SetActive(true);
            _btnBox->SetActive(true);
            // A MijiItem adds the use button, so three cells of 120 (360 in all) replace two of
            // 190 (380) and the row keeps nearly the same width.
            const bool miji = ItemAs<MijiItem>(_item.get()) != nullptr;
            _use->SetActive(miji);
            _gridLayoutGroup->SetCellSize(miji ? engine::Vector2{120, 60} : engine::Vector2{190, 60});
            if (_item) text = ItemText(*_item);
            break;
        }
        case ItemDialogType::物品:
            text = _item ? ItemText(*_item) : ItemText(_itemId);
            break;
        case ItemDialogType::商品:
            if (_shopItemData) {
                const int id = _shopItemData->ItemId;
                // A shop entry has no bag object, so equipment is created for the text alone;
                // ItemText returns a string of its own, and the object can go after this
                // statement.
                text = ItemManager::Instance().IsEquip(id) ? ItemText(*ItemManager::Instance().CreateShopEquip(id))
                                                           : ItemText(id);
            }
            _buyBtn->SetActive(true);
            break;
        case ItemDialogType::选择:
            _lockIcon->SetActive(locked);
            if (_item) text = ItemText(*_item);
            _selectBtn->SetActive(true);
            break;
        case ItemDialogType::更换武器:
            _lockIcon->SetActive(locked);
            _btnBox->SetActive(true);
            _changeEquip->SetActive(true);
            _removeEquip->SetActive(true);
            _gridLayoutGroup->SetCellSize({190, 60});
            if (_item) text = ItemText(*_item);
            break;
    }
    _content->SetText(text);
    if (_item)
        ShowItemKind(GameObject(), _item->itemId, _item->itemLevel);
    else
        ShowItemKind(GameObject(), _shopItemData ? _shopItemData->ItemId : _itemId);
    auto& contentRect = _content->GetRectTransform();
    // The width is set before the height is asked for, because the height of wrapped text depends
    // on it. A preferred height of 330 gives a dialog 600 high.
    contentRect.SetWidth(kContentWidth);
    const float preferred = _content->PreferredHeight();
    contentRect.SetHeight(preferred);
    const float h = preferred + kDialogExtraHeight;
    GetRectTransform().SetWidth(kDialogWidth);
    GetRectTransform().SetHeight(h);
    Place(h);
}

// Sets the top edge from the source's centre. From the middle of the screen upwards the dialog
// hangs below that point, otherwise it stands above it, and the limits keep it from running past
// the edge it grows towards. With a screen 1920 high: y = 1200 and h = 600 give top 1200, and h =
// 1300 lifts it to 1300; y = 400 and h = 600 give 1000.
void ItemDialog::Place(float h) {
    const float x = _fromRect.Center().x;
    const float y = _fromRect.Center().y;
    const int screenHeight = HoloUtils::ScreenHeight();
    float top;
    if (y >= static_cast<float>(screenHeight / 2))
        top = std::max(y, h);
    else
        top = std::min(y + h, static_cast<float>(screenHeight));
    // Kept inside the screen's width, so a control at an edge does not push the text off screen.
    const engine::RectTransform* canvas = WindowManager::Instance().CanvasRectTransform();
    const float screenWidth = canvas ? canvas->size().x : 1080.0f;
    const float pivotX = GetRectTransform().Pivot().x;
    // Worked with a pivot of 0.5 and a screen 1080 wide: x = 900 gives left 440 and position 700,
    // x = 300 would give -160 and is held at 0, x = 1060 would give 600 and is held at 560. The
    // inner max keeps the upper bound from falling below 0, which clamp requires.
    const float left = std::clamp(x - 200.0f - pivotX * kDialogWidth, 0.0f, std::max(0.0f, screenWidth - kDialogWidth));
    const engine::Vector3 position = GetRectTransform().Position();
    GetRectTransform().SetPosition({left + pivotX * kDialogWidth, top, position.z});
}

void ItemDialog::UseItem() {
    if (!ItemAs<MijiItem>(_item.get())) return;
    if (Refused(play::UseMiji(_item))) return;
    EventManager::Instance().Emit(EventText::BeibaoRefresh);
    Hide();
}

void ItemDialog::LockItem() {
    if (!_item) return;
    // The flag is flipped on the shared entry itself, so other holders of this item see it; the
    // save comes after the change.
    _item->isLocked = !_item->isLocked;
    Refresh();
    EventManager::Instance().Emit(EventText::BeibaoRefresh);
    SaveManager::Instance().Save();
}

void ItemDialog::SellItem() {
    if (!_item) return;
    const play::Outcome sold = play::SellItem(_item);
    if (Refused(sold)) return;
    WindowManager::Instance().Text(sold.text);
    EventManager::Instance().Emit(EventText::BeibaoRefresh);
    Hide();
}

void ItemDialog::BuyItem() {
    // Without a shop entry null is passed and the model decides the outcome. A purchase leaves the
    // dialog open, so the button can be pressed again.
    const play::Outcome bought = play::BuyShopItem(_shopItemData ? &*_shopItemData : nullptr);
    if (Refused(bought)) return;
    WindowManager::Instance().Text(bought.text);
}

void ItemDialog::SelectItem() {
    if (_selectAction) _selectAction(_item);
    Hide();
}

void ItemDialog::ChangeEquipItem() {
    const auto* equip = ItemAs<EquipItem>(_item.get());
    if (_changeEquipAction && equip) _changeEquipAction(equip->equipType);
    Hide();
}

void ItemDialog::RemoveEquipItem() {
    const auto* equip = ItemAs<EquipItem>(_item.get());
    if (_removeEquipAction && equip) _removeEquipAction(equip->equipType);
    Hide();
}

// Decides whether a touch on this object leaves the dialog open: the dialog itself, its action
// buttons, or a row that holds something. Empty rows and other objects let it close.
bool ItemDialog::KeepsOpenFor(engine::Object* hit) const {
    if (!hit) return false;
    if (hit == GameObject()) return true;
    for (engine::Object* o : {_use, _lock, _sell, _changeEquip, _removeEquip, _buyBtn, _selectBtn})
        if (hit == o) return true;
    if (const auto* row = hit->GetComponent<BeibaoItem>()) return row->Item() != nullptr;
    if (const auto* row = hit->GetComponent<JiaohuoItem>()) return row->Item() != nullptr;
    if (const auto* row = hit->GetComponent<ShopItem>()) return row->GetShopItemData() != nullptr;
    if (const auto* row = hit->GetComponent<ListItem>()) return row->HasValue();
    return false;
}

// Looks at the frame in which a single finger goes down; held, moving or multiple touches are
// ignored.
void ItemDialog::Update(float) {
    if (engine::Input::TouchCount() != 1) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began) return;
    if (!engine::Input::IsPointerOverUI()) {
        Hide();
        return;
    }
    const std::vector<engine::Object*> hits = engine::Input::RaycastAll(touch.position);
    // The first hit decides; an empty hit list is passed as null, which closes the dialog.
    if (!KeepsOpenFor(hits.empty() ? nullptr : hits.front())) Hide();
}
