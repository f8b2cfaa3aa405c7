#pragma once
#include <any>

#include "core/ListWindow.h"
#include "core/ModalWindow.h"
#include "engine/Widgets.h"
#include "model/ItemData.h"

// Crafts from one owned recipe in one of three modes: equipment from a blueprint, a pill from a
// prescription or a gem from a gem book.
class PeifangWindow : public ModalWindow {
public:
    // Finds the four texts, binds the four buttons; hides.
    void Init() override;
    // Opens in a mode with no recipe chosen.
    void Show(PeifangType peifangType);
    // Opens the chooser of the mode's recipes in the bag.
    void ChooseLantu();
    // Keeps the chosen recipe's id and refreshes.
    void ChooseCallBack(const std::any& obj);
    // Crafts, forgets a used-up recipe, saves and refreshes.
    void SubmitClick();

    int PeifangItemId() const { return _peifangItemId; }

private:
    void Refresh();
    void Craft();

    PeifangType _peifangType = PeifangType::蓝图;
    int _peifangItemId = 0;
    engine::Text* _title = nullptr;
    engine::Text* _desc = nullptr;
    engine::Text* _itemText = nullptr;
    engine::Text* _btnText = nullptr;
};

// PeifangWindow.Show on the shared recipe window (nothing while the layout has none).
void PeifangWindowShow(PeifangType peifangType);

// The chooser rows of 装备蓝图, 选择药方 and 选择合成: the bag's recipes of the PeifangType in obj.
std::vector<ListItemData> LantuList(const std::any& obj);
