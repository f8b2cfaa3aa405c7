/*
 * Fills the item pop-up and fits its size to the description. Show(itemId) turns an ID into an
 * ItemShown through the installed describer; ShowItem then writes the texts, lets the installed
 * picture draw the icon and opens the window. Both hooks are static, so one installation serves
 * all windows.
 */
#include "core/ItemShowWindow.h"
#include "core/ProcessState.h"

#include <algorithm>

#include "core/LayoutBind.h"

void ItemShowWindow::Init() {
    engine::Object* self = GameObject();
    _title = RequireComponent<engine::Text>(self, "Content/Title");
    _desc = RequireComponent<engine::Text>(self, "Content/Desc");
    _content = RequireObject(self, "Content");
    _kind = RequireObject(self, "Content/Kind");
    _contentRect = &_content->GetRectTransform();
    _descRect = &_desc->GetRectTransform();
    BindModal();
    Hide();
}

namespace {
// What the item screens install: how an item ID is described and how its icon is drawn.
struct Installed {
    ItemShowWindow::ItemDescriber describer;
    ItemShowWindow::ItemPicture picture;
};
Installed& Hooks() {
    static Installed hooks;
    return hooks;
}
}  // namespace

void ItemShowWindow::SetItemPicture(ItemPicture picture) { ProcessState::Install(Hooks().picture, std::move(picture)); }

void ItemShowWindow::ShowItem(const ItemShown& shown) {
    _title->SetText(shown.title);
    _desc->SetText(shown.desc);
    // Hidden first so that no icon of the previous item remains; showing the frame is left to the
    // picture hook.
    _kind->SetActive(false);
    if (shown.itemId != 0 && Hooks().picture) Hooks().picture(_content, shown.itemId, shown.level);
    // Measured after SetText: a text 650 high gives a panel of 1050, one 100 high gives 400 and
    // 800.
    const float h = std::max(400.0f, _desc->PreferredHeight());
    _descRect->SetHeight(h);
    _contentRect->SetHeight(h + 400.0f);
    Show();
}

void ItemShowWindow::SetItemDescriber(ItemDescriber describer) {
    ProcessState::Install(Hooks().describer, std::move(describer));
}

void ItemShowWindow::Show(int itemId) {
    if (!Hooks().describer) return;
    ShowItem(Hooks().describer(itemId));
}
