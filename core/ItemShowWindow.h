#pragma once
#include <functional>
#include <string>
#include <utility>

#include "core/Level.h"
#include "core/ModalWindow.h"
#include "engine/Widgets.h"

// What the detail pop-up shows of an item: its (coloured) name, its description and, for an
// itemId other than 0, the item's kind icon in the frame of its quality.
struct ItemShown {
    std::string title;
    std::string desc;
    int itemId = 0;
    Level level = Level::Level1;
};

// The detail pop-up of one piece of equipment: its icon, a title and a description sized to its
// text. The form that takes a piece lives with the item screens (WindowManager::EquipShow); the
// form by item ID describes through what those screens install. Both end in ShowItem.
class ItemShowWindow : public ModalWindow {
public:
    // Binds "Content", "Content/Title" and "Content/Desc"; the backdrop "Image" and "Content/CloseBtn" hide it; hides.
    void Init() override;
    // Sets both texts and the icon frame "Content/Kind" (hidden for no item or no installed
    // picture); the description is as tall as its text (at least 400) and the panel 400 taller; shows.
    void ShowItem(const ItemShown& shown);
    // The same without an item: the texts only.
    void ShowItem(const std::string& itemName, const std::string& itemDesc) { ShowItem(ItemShown{itemName, itemDesc}); }

    // What is shown of an item by its ID (the item screens know the item tables).
    using ItemDescriber = std::function<ItemShown(int itemId)>;
    // Installs how an item ID is described; null forgets it.
    static void SetItemDescriber(ItemDescriber describer);
    // Shows an item's kind icon in its quality frame in the "Kind" child of a slot, as the item
    // screens draw their cells.
    using ItemPicture = std::function<void(engine::Object* slot, int itemId, Level level)>;
    // Installs how the icon is drawn; null forgets it (the frame stays hidden).
    static void SetItemPicture(ItemPicture picture);
    using UIWindow::Show;
    // Shows the item of this ID through the installed describer; nothing without one.
    void Show(int itemId);

private:
    engine::Text* _title = nullptr;
    engine::Text* _desc = nullptr;
    engine::RectTransform* _contentRect = nullptr;
    engine::RectTransform* _descRect = nullptr;
    engine::Object* _content = nullptr;
    engine::Object* _kind = nullptr;
};
