/*
 * Runs a paged pick list whose content depends on a ListType. Other code installs a row builder,
 * and if needed a title builder, for each mode; Show stores the request, sets the title and has
 * Refresh build and draw the rows. A clicked ListItem does not call the window but emits an event
 * with its value and screen rectangle, which the window receives through its subscription. The
 * window then runs the caller's action at once, or in item mode hands over to the installed opener
 * and waits for its callback. Builders and opener are shared by all windows.
 */
#include "core/ListWindow.h"
#include "core/ProcessState.h"

#include <utility>

#include "core/ColorManager.h"
#include "core/SpriteResourceManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/LayoutBind.h"

namespace {

struct ModeBuilders {
    ListWindow::ListBuilder rows;
    ListWindow::TitleBuilder title;
};

std::map<ListType, ModeBuilders>& Builders() {
    static std::map<ListType, ModeBuilders> builders;
    return builders;
}

ListWindow::ItemSelectOpener& Opener() {
    static ListWindow::ItemSelectOpener opener;
    return opener;
}

// The fixed title of a mode; nullptr for 全部装备 (keeps the previous title) and the obj-dependent ones.
const char* FixedTitle(ListType type) {
    switch (type) {
        case ListType::阵法: return "阵法";
        case ListType::满级基础招式: return "基础招式";
        case ListType::装备蓝图: return "装备蓝图";
        case ListType::选择药方: return "选择药方";
        case ListType::选择合成: return "选择合成";
        case ListType::强化装备: return "强化装备";
        case ListType::打孔装备: return "打孔装备";
        case ListType::鉴定装备: return "鉴定装备";
        case ListType::宝石: return "镶嵌宝石";
        case ListType::所学心法: return "选择心法";
        case ListType::释放招式: return "选择招式";
        case ListType::治疗招式: return "选择招式";
        case ListType::传授武学: return "传授武学";
        case ListType::传授心法: return "传授心法";
        case ListType::丹药: return "选中丹药";
        case ListType::天赋列表: return "选择天赋";
        default: return nullptr;
    }
}

}  // namespace

std::string ListTypeName(ListType type) {
    static constexpr const char* names[] = {"阵法",     "满级基础招式", "装备蓝图", "选择药方", "选择合成",
                                            "全部装备", "强化装备",     "打孔装备", "鉴定装备", "宝石",
                                            "所学心法", "释放招式",     "治疗招式", "传授武学", "传授心法",
                                            "丹药",     "武学总纲",     "武学精要", "装备选择", "天赋列表"};
    // Checks the number of names only; their order must follow the enum by hand, since the value
    // is the index.
    static_assert(static_cast<int>(std::size(names)) == EnumCount<ListType>(), "one name for each mode");
    const int i = static_cast<int>(type);
    // Subtracting the first bound lets the enum start at any value; one outside the bounds gives
    // "".
    return IsEnumValue<ListType>(i) ? names[i - static_cast<int>(EnumBounds<ListType>::first)] : "";
}

void ListItem::Init() {
    _listItemName = RequireComponent<engine::Text>(GameObject(), "Text");
    BindButton(GameObject(), "", [this] { ListItemClick(); });
}

void ListItem::Show(const ListItemData* data) {
    if (data) {
        _listItemValue = data->listItemValue;
        _listItemName->SetText(data->listItemName);
        _listItemName->SetColor(ColorManager::Instance().LevelColor(data->level));
        ShowIcon(data->icon, data->level);
    } else {
        // Drops the old value along with the old text, so an empty row keeps nothing of the entry
        // it showed before.
        _listItemValue.reset();
        _listItemName->SetText("<空>");
        _listItemName->SetColor(ColorManager::Instance().DefaultText);
        ShowIcon("", Level::Level1);
    }
}

void ListItem::ShowIcon(const std::string& sprite, Level level) {
    engine::Object* frame = GameObject()->Find("Kind");
    // The frame is optional in the layout; a row without one keeps its text where the layout put
    // it.
    if (!frame) return;
    frame->SetActive(!sprite.empty());
    // The text starts after the frame while one is shown.
    engine::RectTransform& text = _listItemName->GetRectTransform();
    text.SetAnchoredPosition({sprite.empty() ? 0.0f : 32.0f, 0.0f});
    // For a stretched rectangle with a centred pivot, the icon moves the left margin from 20 to 52
    // + 32 = 84, while the right one stays 52 - 32 = 20.
    text.SetSizeDelta({sprite.empty() ? -40.0f : -104.0f, text.SizeDelta().y});
    if (sprite.empty()) return;
    if (auto* image = frame->GetComponent<engine::Image>()) image->SetColor(ColorManager::Instance().LevelColor(level));
    if (engine::Object* icon = frame->Find("Icon"))
        if (auto* image = icon->GetComponent<engine::Image>())
            image->SetSprite(SpriteResourceManager::Instance().LoadSprite(sprite));
}

void ListItem::ListItemClick() {
    if (!HasValue()) return;
    // The rectangle travels with the value so that the item opener gets the place of the clicked
    // row.
    EventManager::Instance().Emit(EventText::ListItemClick,
                                  ListItemParam{GetRectTransform().WorldRect(), _listItemValue});
}

void ListWindow::SetListBuilder(ListType listType, ListBuilder builder, TitleBuilder title) {
    // Both setters register under the same key, the address of the builder map, and ClearBuilders
    // empties the map and the opener together.
    ProcessState::OnReset(&Builders(), [] { ClearBuilders(); });
    // Replaces both builders of the mode, so installing rows again without a title drops the
    // earlier title builder.
    Builders()[listType] = ModeBuilders{std::move(builder), std::move(title)};
}

void ListWindow::SetItemSelectOpener(ItemSelectOpener opener) {
    ProcessState::OnReset(&Builders(), [] { ClearBuilders(); });
    Opener() = std::move(opener);
}

void ListWindow::ClearBuilders() {
    Builders().clear();
    Opener() = nullptr;
}

void ListWindow::Init() {
    engine::Object* self = GameObject();
    _title = RequireComponent<engine::Text>(self, "Content/Title");
    BindModal([this] { Cancel(); });
    engine::Object* rows = RequireObject(self, "Content/ZhenfaList/Content");
    const auto found = rows->GetComponentsInChildren<ListItem>(true);
    if (found.size() != static_cast<std::size_t>(kRowsPerPage))
        throw GameError("layout: \"" + rows->Path() + "\" must hold exactly ten ListItem rows, it holds " +
                        std::to_string(found.size()));
    // Page changes call back into Refresh, which builds the whole list anew instead of reusing
    // _items.
    _rows.Bind(found, self, "Content/ZhenfaList/Page", [this] { Refresh(); });
    _subscriptions.Add(
        EventText::ListItemClick,
        EventManager::Action(this, "ListItemClick", [this](const std::string&, const std::any& udata) {
            // The pointer form of any_cast gives null for a payload of another type, so such an
            // event is ignored instead of throwing.
            if (const auto* p = std::any_cast<ListItemParam>(&udata)) ListItemClick(*p);
        }));
    Hide();
}

void ListWindow::Show(ListType listType, ListAction action, std::any obj, bool isItem,
                      std::function<void()> cancelAction) {
    // The mode and obj must be stored before Refresh, because GetListItems passes them to the
    // builder; page 1 is set first too, so a new list does not open on the page left by the last
    // one.
    _action = std::move(action);
    _listType = listType;
    _cancelAction = std::move(cancelAction);
    _obj = std::move(obj);
    _isItem = isItem;
    _rows.pager().SetPage(1);
    if (const char* fixed = FixedTitle(listType)) {
        _title->SetText(fixed);
    } else if (listType != ListType::全部装备) {
        // find leaves the map unchanged for an unknown mode; without a title builder the previous
        // title stays.
        auto it = Builders().find(listType);
        if (it != Builders().end() && it->second.title) _title->SetText(it->second.title(_obj));
    }
    Refresh();
    UIWindow::Show();
}

std::vector<ListItemData> ListWindow::GetListItems() const {
    auto it = Builders().find(_listType);
    // A mode without a row builder shows as an empty list, not as an error.
    if (it == Builders().end() || !it->second.rows) return {};
    return it->second.rows(_obj);
}

void ListWindow::Refresh() {
    _items = GetListItems();
    _rows.Draw(_items);
}

void ListWindow::PrePageClick() { _rows.pager().PrePage(); }

void ListWindow::NextPageClick() { _rows.pager().NextPage(); }

// Reached from the backdrop and the close button. Picking an entry hides the window without coming
// here, so the cancel action does not run for a pick.
void ListWindow::Cancel() {
    if (_cancelAction) _cancelAction();
    Hide();
}

void ListWindow::ListItemClick(const ListItemParam& param) {
    // The click event is broadcast, so a window that is not on screen must ignore clicks meant for
    // another.
    if (!GameObject()->ActiveInHierarchy()) return;
    if (!_isItem) {
        // Calls a copy, because the action may call Show on this window and so replace _action
        // while it is still running.
        auto action = _action;
        if (action) action(param.obj);
        Hide();
        return;
    }
    if (!Opener()) return;
    // The window stays open behind the opener; the action runs and the window hides only when the
    // callback is invoked, with the item passed to it and not the clicked param.obj.
    Opener()(param.RectTransform, param.obj, [this](const std::any& item) {
        auto action = _action;
        if (action) action(item);
        Hide();
    });
}

