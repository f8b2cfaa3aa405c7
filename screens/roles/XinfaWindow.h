#pragma once
#include <any>
#include <memory>

#include "core/ListWindow.h"
#include "core/ModalWindow.h"
#include "engine/Widgets.h"

class Role;
class Wuxue;

// Chooses which learned inner art of one role is active, or removes the active one.
class XinfaWindow : public ModalWindow {
public:
    // Binds the texts and buttons; hides.
    void Init() override;
    // Keeps the role, clears the pick, refreshes and activates.
    void Show(std::shared_ptr<Role> role);
    // Redraws the name, the active and the picked inner art.
    void Refresh();
    // Opens the chooser of the role's learned inner arts.
    void ChooseXinfaClick();
    // Shows the picked inner art (nothing is applied yet).
    void ChooseXinfaCallBack(const std::any& obj);
    // Makes the pick active and saves, or says that nothing is picked.
    void XinfaClick();
    // Clears the active inner art and saves.
    void RemoveXinfa();
    // Opens the role picker; a pick shows that role with no inner art picked.
    void SwitchRoleClick();
    const std::shared_ptr<Role>& GetRole() const { return _role; }
    const std::shared_ptr<Wuxue>& ChooseXinfa() const { return _chooseXinfa; }

private:
    std::shared_ptr<Role> _role;
    std::shared_ptr<Wuxue> _chooseXinfa;
    engine::Text* _roleName = nullptr;
    engine::Text* _currentTitle = nullptr;
    engine::Text* _currentDesc = nullptr;
    engine::Text* _chooseTitle = nullptr;
    engine::Text* _chooseDesc = nullptr;
};

// The chooser rows of 所学心法: every inner art of the role in obj (none without one), by its table
// name and level text, the art as the value.
std::vector<ListItemData> LearnedXinfaList(const std::any& obj);
