#pragma once
#include <any>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/EnumRange.h"
#include "core/EventManager.h"
#include "core/Level.h"
#include "core/PagedList.h"
#include "core/ModalWindow.h"
#include "engine/Types.h"
#include "engine/Widgets.h"

// The chooser's modes.
enum class ListType : int {
    阵法 = 0,
    满级基础招式 = 1,
    装备蓝图 = 2,
    选择药方 = 3,
    选择合成 = 4,
    全部装备 = 5,
    强化装备 = 6,
    打孔装备 = 7,
    鉴定装备 = 8,
    宝石 = 9,
    所学心法 = 10,
    释放招式 = 11,
    治疗招式 = 12,
    传授武学 = 13,
    传授心法 = 14,
    丹药 = 15,
    武学总纲 = 16,
    武学精要 = 17,
    装备选择 = 18,
    天赋列表 = 19,
};

template <>
struct EnumBounds<ListType> {
    static constexpr ListType first = ListType::阵法;
    static constexpr ListType last = ListType::天赋列表;
};

// The member name of a mode ("" for a value outside the modes).
std::string ListTypeName(ListType type);

// One row to show.
struct ListItemData {
    std::any listItemValue;      // handed back when the row is chosen
    std::string listItemName;    // the row's text (may carry colour tags)
    Level level = Level::Level1;  // the row's text colour
    std::string icon = {};        // atlas sprite shown beside the text in a frame of the level's colour; none when empty
};

// Payload of "ListItemClick": the pressed row's screen rectangle and value.
struct ListItemParam {
    engine::Rect RectTransform;
    std::any obj;
};

// One chooser row: a button with a child text.
class ListItem : public engine::Component {
public:
    // Binds its rectangle and its child "Text"; a press runs ListItemClick.
    void Init();
    // Fills the row (text in the level's colour) or, without data, empties it to "<空>".
    void Show(const ListItemData* listItemData);
    // With a value: emits "ListItemClick" with the row's rectangle and value.
    void ListItemClick();
    // True while the row holds a value.
    bool HasValue() const { return _listItemValue.has_value(); }
    const std::any& GetValue() const { return _listItemValue; }

private:
    // The row's "Kind" frame with its "Icon": shown with the sprite, hidden without one.
    void ShowIcon(const std::string& sprite, Level level);

    std::any _listItemValue;
    engine::Text* _listItemName = nullptr;
};

// The generic paged chooser (ten rows a page). The rows of each mode come from a builder that the
// layer owning the game state installs; a mode without one lists nothing.
class ListWindow : public ModalWindow {
public:
    // Callback with the chosen row's value.
    using ListAction = std::function<void(const std::any& value)>;
    // Builds the rows of a mode for the given obj, in the source's order.
    using ListBuilder = std::function<std::vector<ListItemData>(const std::any& obj)>;
    // A title that depends on obj (武学总纲, 武学精要, 装备选择).
    using TitleBuilder = std::function<std::string(const std::any& obj)>;
    // Opens the item dialog beside a row (select mode); select runs with the chosen item.
    using ItemSelectOpener =
        std::function<void(const engine::Rect& formRect, const std::any& item, std::function<void(const std::any&)> select)>;

    static constexpr int kRowsPerPage = 10;

    // Installs the row builder of a mode (and, for modes whose title depends on obj, its title).
    static void SetListBuilder(ListType listType, ListBuilder builder, TitleBuilder title = nullptr);
    // Installs the opener of the item dialog used by choosers with isItem.
    static void SetItemSelectOpener(ItemSelectOpener opener);
    // Forgets every builder and the opener (tests).
    static void ClearBuilders();

    // Binds the title, rows, page buttons and text, backdrop and close button; listens to "ListItemClick"; hides.
    void Init() override;
    // Keeps the arguments, goes to page 1, sets the title by mode, draws the page and shows the window.
    void Show(ListType listType, ListAction action, std::any obj, bool isItem, std::function<void()> cancelAction);
    void PrePageClick();
    void NextPageClick();
    // Runs the cancel callback when present, then hides.
    void Cancel();

    int CurrentPage() const { return _rows.pager().CurrentPage(); }
    int TotalPage() const { return _rows.pager().TotalPage(); }

private:
    void Refresh();
    void ListItemClick(const ListItemParam& param);
    std::vector<ListItemData> GetListItems() const;

    ListType _listType = ListType::阵法;
    ListAction _action;
    std::function<void()> _cancelAction;
    engine::Text* _title = nullptr;
    std::vector<ListItemData> _items;         // the rows of the mode, built at each draw
    PagedRows<ListItemData, ListItem> _rows;
    std::any _obj;
    bool _isItem = false;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
