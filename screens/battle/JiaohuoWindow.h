#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/Widgets.h"

class Item;

// One entry of the loot list: the item's coloured name and count; pressing it inspects the item,
// its "DeleteBtn" sells it at once.
class JiaohuoItem : public engine::Component {
public:
    // Opens the item dialog at a rectangle: for the very item (equipment, remnant pages) or its ID.
    using ItemDialogOpener = std::function<void(const engine::Rect& formRect, const std::shared_ptr<Item>& item, int itemId)>;
    // Installs the opener of the item dialog (the layer that owns the dialog does this).
    static void SetItemDialogOpener(ItemDialogOpener opener);

    // Binds the rectangle and name, connects the row (inspect) and "DeleteBtn" (sell), hides the row.
    void Init();
    // Keeps the item and shows its name with the count.
    void Show(std::shared_ptr<::Item> item);
    void Hide();
    // Opens the item dialog beside the row.
    void Inspect();
    // Sells the item: silver, the gain text, out of the bag, "RemoveJiaohuo", row hidden.
    void Sell();
    const std::shared_ptr<::Item>& Item() const { return _item; }

private:
    engine::RectTransform* _rect = nullptr;
    engine::Text* _itemName = nullptr;
    std::shared_ptr<::Item> _item;
};

// The loot list of a won challenge: shows the battle's reward items and ends the battle when closed.
class JiaohuoWindow : public engine::Component {
public:
    // Loads the row template, binds its objects, connects both closing buttons, listens for sales
    // and makes itself inactive.
    void Init();
    // Title "挑战成功", shown and filled.
    void ShowJiesuan();
    // Title "缴获", shown and filled.
    void ShowJiaohuo();
    // Hides the list and tells the battle screen ("JiaohuoWindowClose").
    void Hide();
    // One row per reward item, rows made on demand; the empty note when there is none.
    void Refresh();

    const std::vector<JiaohuoItem*>& Items() const { return _jiaohuoItems; }

private:
    void RemoveJiaohuo(const std::shared_ptr<::Item>& item);

    engine::Text* _title = nullptr;
    engine::Object* _null = nullptr;
    engine::Object* _content = nullptr;
    std::shared_ptr<const engine::Prefab> _jiaohuoItemTemplate;
    std::vector<JiaohuoItem*> _jiaohuoItems;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
