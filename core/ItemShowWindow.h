#pragma once
#include <functional>
#include <string>
#include <utility>

#include "core/ModalWindow.h"
#include "engine/Widgets.h"

// The detail pop-up of one piece of equipment: a title and a description sized to its text.
// The form that takes a piece lives with the item screens (WindowManager::EquipShow); the form by
// item ID describes through what those screens install. Both end in ShowItem.
class ItemShowWindow : public ModalWindow {
public:
    // Binds "Content", "Content/Title" and "Content/Desc"; the backdrop "Image" and "Content/CloseBtn" hide it; hides.
    void Init() override;
    // Sets both texts; the description is as tall as its text (at least 400) and the panel 400 taller; shows.
    void ShowItem(const std::string& itemName, const std::string& itemDesc);

    // The title and text of an item by its ID (the item screens know the item tables).
    using ItemDescriber = std::function<std::pair<std::string, std::string>(int itemId)>;
    // Installs how an item ID is described; null forgets it.
    static void SetItemDescriber(ItemDescriber describer);
    using UIWindow::Show;
    // Shows the item of this ID through the installed describer; nothing without one.
    void Show(int itemId);

private:
    engine::Text* _title = nullptr;
    engine::Text* _desc = nullptr;
    engine::RectTransform* _contentRect = nullptr;
    engine::RectTransform* _descRect = nullptr;
};
