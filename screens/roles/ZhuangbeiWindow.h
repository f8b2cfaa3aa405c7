#pragma once
#include <any>
#include <memory>

#include "core/ListWindow.h"
#include "screens/SubjectWindow.h"
#include "engine/Widgets.h"
#include "screens/roles/SwitchEquipWindow.h"

class Role;
enum class EquipType : int;

// The eight equipment slots of one role and its resulting attributes. Items move between the bag
// and the slots, each move saved at once.
class ZhuangbeiWindow : public SubjectWindow<Role> {
public:
    // Binds the name, slots, attribute lines and buttons, hides the empty sub-window; hides.
    void Init() override;
    // Redraws the name, the slots and the attributes of the role.
    void Refresh() override;
    // Tells the character tab and then the disciple sheet to refresh, and hides.
    void CloseWindow();
    // Opens the role picker; a pick shows that role.
    void SwitchRoleBtnClick();
    // An empty slot opens the chooser of bag equipment of its kind; a filled one the item dialog.
    void SlotClick(EquipType equipType);
    // Opens the chooser of bag equipment of the kind (the old piece stays until one is picked).
    void ChangeEquipCallBack(EquipType equipType);
    // Returns the slot's piece to the bag (when the bag takes it) and empties the slot; saves.
    void RemoveEquipCallBack(EquipType equipType);
    // Puts the picked bag piece into its slot, the old piece back into the bag; saves.
    void EquipClickCallBack(const std::any& obj);

private:
    engine::Text* _roleName = nullptr;
    engine::Text* _slotTexts[8] = {};
    engine::Object* _slotRects[8] = {};
    engine::Text* _attrs[11] = {};
    engine::Text* _hpPre = nullptr;
    engine::Text* _mpPre = nullptr;
    engine::Text* _rates[6] = {};
    SwitchEquipWindow* _switchEquipWindow = nullptr;
};

// The chooser rows of 装备选择: the bag's equipment of the EquipType in obj.
std::vector<ListItemData> EquipSelectList(const std::any& obj);
// Its title: "选择" and the kind's name.
std::string EquipSelectTitle(const std::any& obj);
