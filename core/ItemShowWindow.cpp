#include "core/ItemShowWindow.h"
#include "core/ProcessState.h"

#include <algorithm>

#include "core/LayoutBind.h"

void ItemShowWindow::Init() {
    engine::Object* self = gameObject();
    _title = RequireComponent<engine::Text>(self, "Content/Title");
    _desc = RequireComponent<engine::Text>(self, "Content/Desc");
    _contentRect = &RequireObject(self, "Content")->rectTransform();
    _descRect = &_desc->rectTransform();
    BindModal();
    Hide();
}

void ItemShowWindow::ShowItem(const std::string& itemName, const std::string& itemDesc) {
    _title->SetText(itemName);
    _desc->SetText(itemDesc);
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

void ItemShowWindow::SetItemDescriber(ItemDescriber describer) {
    ProcessState::OnReset(&Describer(), [] { Describer() = nullptr; });
    Describer() = std::move(describer);
}

void ItemShowWindow::Show(int itemId) {
    if (!Describer()) return;
    auto [title, text] = Describer()(itemId);
    ShowItem(title, text);
}
