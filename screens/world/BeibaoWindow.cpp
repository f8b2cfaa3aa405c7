/*
 * Shows the bag in pages of slots, filtered by a tab. The slots are found in the layout rather
 * than created, and their number sets the page size. Tab presses, page turns and the refresh event
 * all end in Refresh, which fetches the tab's entries and lets the pager deal them out to the
 * slots. A pressed slot reports over the event bus, and sorting and selling all arrive the same
 * way, so Init has to load the pop-ups and make the subscriptions before those events can have an
 * effect.
 */
#include "screens/world/BeibaoWindow.h"

#include <algorithm>
#include <cmath>

#include "screens/ItemKind.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/LayoutBind.h"
#include "core/WindowManager.h"
#include "model/ItemManager.h"
#include "screens/world/GongnengWindow.h"
#include "screens/world/SellAllWindow.h"
#include "screens/world/WorldOpeners.h"

namespace {

// Header paths in BeibaoType order.
constexpr const char* kNavPaths[BeibaoWindow::kNavCount] = {
    "Nav/AllNav",  "Nav/WuqiNav",  "Nav/FangjuNav", "Nav/XieziNav", "Nav/ShipinNav", "Nav/MijiNav",
    "Nav/CanyeNav", "Nav/DanyaoNav", "Nav/LantuNav", "Nav/DaojuNav", "Nav/CailiaoNav"};

}  // namespace

void BeibaoItem::Init() {
    _info = RequireObject(GameObject(), "Info");
    _null = RequireObject(GameObject(), "Null");
    _itemName = RequireComponent<engine::Text>(GameObject(), "Info/ItemName");
    _count = RequireComponent<engine::Text>(GameObject(), "Info/Count");
    _lock = RequireObject(GameObject(), "Info/Icon");
    BindButton(GameObject(), "", [this] { BeibaoItemClick(); });
}

void BeibaoItem::Show(std::shared_ptr<::Item> item) {
    // The slot shares ownership, so the entry it shows stays alive for a press even if it leaves
    // the bag before the next redraw.
    _item = std::move(item);
    _info->SetActive(_item != nullptr);
    _null->SetActive(_item == nullptr);
    // An empty slot stops here; the old name and count stay in the texts but are hidden with their
    // parent.
    if (!_item) return;
    _itemName->SetText(ItemManager::Instance().ItemNameWithColor(_item.get()));
    _count->SetText("数量：" + std::to_string(_item->itemCount));
    _lock->SetActive(_item->isLocked);
    ShowItemKind(GameObject(), _item->itemId, _item->itemLevel);
}

void BeibaoItem::BeibaoItemClick() {
    // An empty slot can still be pressed, but it emits nothing.
    if (!_item) return;
    // The rectangle is measured at the press, so the dialog is placed by where the slot is now.
    EventManager::Instance().Emit(EventText::BeibaoItemClick,
                                  std::any(BeibaoItemClickData{GetRectTransform().WorldRect(), _item}));
}

void BeibaoWindow::Init() {
    NormalWindow::Init();
    _beibaoType = BeibaoType::全部;
    _beibaoName = RequireComponent<engine::Text>(GameObject(), "BeibaoName");
    _beibaoItems.clear();
    engine::Object* content = RequireObject(GameObject(), "Content");
    // Only direct children that carry a BeibaoItem count as slots. Their order in the layout is
    // the order in which a page is filled.
    for (int i = 0; i < content->ChildCount(); ++i)
        if (auto* slot = content->GetChild(i)->GetComponent<BeibaoItem>()) {
            slot->Init();
            _beibaoItems.push_back(slot);
        }
    // The slot count becomes the page size below, so a layout without slots could not hold a page.
    if (_beibaoItems.empty()) throw GameError("layout: the bag has no slots under \"" + content->Path() + "\"");
    // NextPageClick and PrePageClick only tell the pager to move; this callback is how a page turn
    // reaches the slots.
    _pager.Bind(GameObject(), "Page", static_cast<int>(_beibaoItems.size()), [this] { Refresh(); });
    LoadWindows();
    for (int i = 0; i < kNavCount; ++i) {
        // The loop index is used as a BeibaoType, and BeibaoNavClick later indexes _navs by that
        // type. The paths must therefore stay in the order of the enumeration.
        _navs[static_cast<std::size_t>(i)] = RequireComponent<HeaderNav>(GameObject(), kNavPaths[i]);
        const auto type = static_cast<BeibaoType>(i);
        BindButton(GameObject(), kNavPaths[i], [this, type] { BeibaoNavClick(type); });
    }
    BindButton(GameObject(), "GongnengBtn", [this] { GongnengClick(); });
    _subscriptions.Add(EventText::BeibaoItemClick,
                       EventManager::Action(this, "BeibaoItemClick", [](const std::string&, const std::any& udata) {
                           // Casting to a const reference reads the payload in place, without
                           // copying its shared pointer. A payload of another type would throw
                           // std::bad_any_cast.
                           const auto& data = std::any_cast<const BeibaoItemClickData&>(udata);
                           ItemDialogShow(data.rect, data.item, ItemDialogType::背包);
                       }));
    _subscriptions.Add(EventText::BeibaoZhengli, EventManager::Action(this, "BeibaoZhengliClick",
                                                                      [this](const std::string&, const std::any&) {
                                                                          BeibaoZhengli();
                                                                      }));
    _subscriptions.Add(EventText::BeibaoSellAll, EventManager::Action(this, "BeibaoSellAllClick",
                                                                      [this](const std::string&, const std::any&) {
                                                                          // LoadWindows ran earlier in Init, so the pointer is
                                                                          // set before this listener exists.
                                                                          _sellAllWindow->Show();
                                                                      }));
    _subscriptions.Add(EventText::BeibaoRefresh, EventManager::Action(this, "BeibaoRefresh",
                                                                      [this](const std::string&, const std::any&) {
                                                                          Refresh();
                                                                      }));
    Hide();
}

void BeibaoWindow::LoadWindows() {
    // The two pop-ups live in a container of the window manager, not below this window's own
    // object, so they are looked up from there.
    engine::Object* container = WindowManager::Instance().Beibao();
    if (!container) throw GameError("BeibaoWindow.LoadWindows: no bag pop-up container");
    _gongnengWindow = RequireComponent<GongnengWindow>(container, "GongnengWindow");
    _gongnengWindow->Init();
    _sellAllWindow = RequireComponent<SellAllWindow>(container, "SellAllWindow");
    _sellAllWindow->Init();
}

void BeibaoWindow::Show() {
    // The page is reset before Refresh, so reopening the bag starts at the front of whichever tab
    // was last chosen.
    _pager.SetPage(1);
    _beibaoName->SetText("");
    Refresh();
    GameObject()->SetActive(true);
}

void BeibaoWindow::Hide() { GameObject()->SetActive(false); }

// Since the filter does not change the page total, a tab with few entries still has its later
// pages, and these consist of empty slots.
void BeibaoWindow::Refresh() {
    // The page count is that of a full bag, the same for every tab.
    _pager.Count(static_cast<std::size_t>(ItemManager::BeibaoMaxCount()));
    // Without a game (before a save is loaded) the bag is empty.
    const std::vector<std::shared_ptr<Item>> items =
        GameManager::Instance().save ? GameManager::Instance().GetItems(_beibaoType) : std::vector<std::shared_ptr<Item>>{};
    // The pager passes a null pointer for a slot with no entry. Handing that on as a null item
    // clears what the slot held from the previous page.
    _pager.Fill(items, [this](int i, const std::shared_ptr<Item>* item) {
        _beibaoItems[static_cast<std::size_t>(i)]->Show(item ? *item : nullptr);
    });
}

void BeibaoWindow::BeibaoNavClick(BeibaoType beibaoType) {
    // All headers are reset because the previous choice is not looked up; selecting the new one
    // must come after this loop.
    for (HeaderNav* nav : _navs) nav->Normal();
    _navs[static_cast<std::size_t>(beibaoType)]->Selected();
    // Refresh filters by this field, so it has to change first.
    _beibaoType = beibaoType;
    _pager.SetPage(1);
    Refresh();
}

void BeibaoWindow::NextPageClick() { _pager.NextPage(); }

void BeibaoWindow::PrePageClick() { _pager.PrePage(); }

void BeibaoWindow::GongnengClick() { _gongnengWindow->Show(); }

void BeibaoWindow::BeibaoZhengli() {
    auto& items = GameManager::Instance().save->items;
    // This reorders the save's own list, so the whole bag is sorted and not just the open tab.
    // Higher levels come first and equal levels keep their order: 2, 5, 2, 3 becomes 5, 3, 2, 2
    // with the two 2s as they stood.
    std::stable_sort(items.begin(), items.end(), [](const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) {
        return b->itemLevel < a->itemLevel;
    });
    // Choosing the current tab again goes back to page 1 and redraws in the new order.
    BeibaoNavClick(_beibaoType);
}
