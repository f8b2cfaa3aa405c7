#include "core/ItemShowWindow.h"
#include "core/ProcessState.h"

#include <algorithm>

#include "core/LayoutBind.h"

void ItemShowWindow::Init() {
    engine::Object* self = gameObject();
    _title = RequireComponent<engine::Text>(self, "Content/Title");
    _desc = RequireComponent<engine::Text>(self, "Content/Desc");
    _content = RequireObject(self, "Content");
    _kind = RequireObject(self, "Content/Kind");
    _contentRect = &_content->rectTransform();
    _descRect = &_desc->rectTransform();
    BindModal();
    Hide();
}

namespace {
ItemShowWindow::ItemPicture& Picture() {
    static ItemShowWindow::ItemPicture picture;
    return picture;
}
}  // namespace

void ItemShowWindow::SetItemPicture(ItemPicture picture) { ProcessState::Install(Picture(), std::move(picture)); }

void ItemShowWindow::ShowItem(const ItemShown& shown) {
    _title->SetText(shown.title);
    _desc->SetText(shown.desc);
    _kind->SetActive(false);
    if (shown.itemId != 0 && Picture()) Picture()(_content, shown.itemId, shown.level);
    const float h = std::max(400.0f, _desc->preferredHeight());
    _descRect->SetHeight(h);
    _contentRect->SetHeight(h + 400.0f);
    Show();
}

namespace {
ItemShowWindow::ItemDescriber& Describer() {
    static ItemShowWindow::ItemDescriber describer;
    return describer;
}
}  // namespace

void ItemShowWindow::SetItemDescriber(ItemDescriber describer) { ProcessState::Install(Describer(), std::move(describer)); }

void ItemShowWindow::Show(int itemId) {
    if (!Describer()) return;
    ShowItem(Describer()(itemId));
}
