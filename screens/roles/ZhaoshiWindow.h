#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ListWindow.h"
#include "core/EventManager.h"
#include "core/ListWindow.h"
#include "core/ModalWindow.h"
#include "engine/Widgets.h"

class GameManager;
class Role;

// One move cell: a click chooses a move for its slot, a long press empties it. The two kinds of
// cell differ in their events and in the text of an empty slot.
class MoveCell : public engine::Component {
public:
    // Keeps the index, finds "Text", binds the cell's long-press button to its two events.
    void Init(int index);
    // Shows the move of the slot, or the empty text.
    void Show(int wuxueId);
    int Index() const { return _index; }
    int WuxueId() const { return _wuxueId; }

protected:
    virtual const char* ClickEvent() const = 0;
    virtual const char* PressEvent() const = 0;
    virtual const char* EmptyText() const = 0;

private:
    int _index = 0;
    int _wuxueId = 0;
    engine::Text* _name = nullptr;
};

// An attack-move cell ("普通攻击" when empty).
class ZhaoshiItem : public MoveCell {
protected:
    const char* ClickEvent() const override;
    const char* PressEvent() const override;
    const char* EmptyText() const override { return "普通攻击"; }
};

// A heal-move cell ("无" when empty).
class RecoverZhaoshiItem : public MoveCell {
protected:
    const char* ClickEvent() const override;
    const char* PressEvent() const override;
    const char* EmptyText() const override { return "无"; }
};

// The nine attack and six heal move slots of one role and its heal strategy; every edit is saved.
class ZhaoshiWindow : public ModalWindow {
public:
    // Binds the cells, the threshold, the four dropdowns and the buttons, listens to the four cell
    // events; hides.
    void Init() override;
    // Keeps the role, forgets the clicked cells, refreshes and activates.
    void Show(std::shared_ptr<Role> role);
    // Redraws everything from the role.
    void Refresh();
    // Opens the role picker; a pick shows that role.
    void SwitchRoleClick();
    // Threshold one step (10) down or up, kept within 10 to 90; saves.
    void RecoverPreRemove();
    void RecoverPreAdd();
    // The player changed priority position 0..2 to the value; saves.
    void ChangeRecoverPriority(int position, int value);
    // The player changed the consume type; saves.
    void ChangeRecoverConsumeType(int value);
    const std::shared_ptr<Role>& GetRole() const { return _role; }

private:
    void ZhaoshiItemClick(int index);
    void ZhaoshiItemPress(int index);
    void RecoverZhaoshiItemClick(int index);
    void RecoverZhaoshiItemPress(int index);
    // The game's setter of one cell of a column (attack or heal).
    using MoveSetter = void (GameManager::*)(Role& role, int index, int wuxueId);
    // Keeps index as the column's clicked cell and opens the column's chooser; a pick sets that
    // cell.
    void ChooseMove(ListType chooser, int& cellIndex, int index, MoveSetter set);
    // Sets the cell to the art (0 empties it), refreshes, saves; needs a role.
    void SetMove(MoveSetter set, int index, int wuxueId);
    void SetRecoverPre(int value);
    void ShowPriorities();

    std::shared_ptr<Role> _role;
    engine::Text* _roleName = nullptr;
    std::vector<ZhaoshiItem*> _atkZhaoshis;
    std::vector<RecoverZhaoshiItem*> _recoverZhaoshis;
    int _recoverPre = 0;
    engine::Text* _recoverPreText = nullptr;
    engine::Dropdown* _recoverPriorities[3] = {};
    engine::Dropdown* _recoverPriority4 = nullptr;
    int _releaseIndex = 0;
    int _recoverReleaseIndex = 0;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};

// The chooser rows of 释放招式: the arts of the role in obj whose table kind is neither 医术 nor 心法.
std::vector<ListItemData> ReleaseList(const std::any& obj);
// The chooser rows of 治疗招式: the role's arts of kind 医术.
std::vector<ListItemData> RecoverReleaseList(const std::any& obj);
