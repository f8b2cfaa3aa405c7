#pragma once
#include <string>

#include "core/UIWindow.h"
#include "engine/Widgets.h"

// The detail pop-up of one piece of equipment: a title and a description sized to its text.
// The forms that take an item live with the item screens and end in ShowItem.
class ItemShowWindow : public UIWindow {
public:
    // Binds "Content", "Content/Title" and "Content/Desc"; the backdrop "Image" and "Content/CloseBtn" hide it; hides.
    void Init() override;
    // Sets both texts; the description is as tall as its text (at least 400) and the panel 400 taller; shows.
    void ShowItem(const std::string& itemName, const std::string& itemDesc);

private:
    engine::Text* _title = nullptr;
    engine::Text* _desc = nullptr;
    engine::RectTransform* _contentRect = nullptr;
    engine::RectTransform* _descRect = nullptr;
};
