#pragma once
#include <string>
#include <vector>

#include "core/PagedList.h"
#include "core/ModalWindow.h"
#include "engine/Widgets.h"
#include "model/Records.h"

// The ranking shown by the ranking list.
enum class PaimingType : int {
    江湖排名 = 0,  // roles
    门派排名 = 1,  // sects
};

// The member's name, which is also the list's title.
std::string PaimingTypeName(PaimingType paimingType);

// One ranking row: rank, name and sect tag in the side's colour, the player's marker, or the empty form.
class PaimingItem : public engine::Component {
public:
    // Finds "Info", "Null", "Info/ItemName", "Info/Number", "Info/MenpaiName" and "Info/Icon".
    void Init();
    // Fills the row with the entry at rank index `index` (from 0), or shows it empty for null.
    void Show(PaimingType paimingType, const PaimingItemData* paimingItemData, int index);

private:
    engine::Object* _info = nullptr;
    engine::Object* _null = nullptr;
    engine::Text* _itemName = nullptr;
    engine::Text* _number = nullptr;
    engine::Text* _menpaiName = nullptr;
    engine::Object* _icon = nullptr;
};

// A ranking built on the spot from the world roster and the save, ten rows a page, opened on
// the page that holds the player's own row or sect.
class PaimingListWindow : public ModalWindow {
public:
    static constexpr int kLimit = 10;

    // Collects the rows under "Content/Content", binds the pager and the backdrop; hides.
    void Init() override;
    // Builds the ranking of the type, picks the player's page, refreshes and activates.
    void Show(PaimingType paimingType);
    void Hide() override;
    void PrePage() { _pager.PrePage(); }
    void NextPage() { _pager.NextPage(); }

    // The ranking shown, in rank order.
    const std::vector<PaimingItemData>& PaimingList() const { return _paimingList; }
    int CurrentPage() const { return _pager.CurrentPage(); }
    PaimingType GetPaimingType() const { return _paimingType; }

private:
    void Refresh();

    engine::Text* _title = nullptr;
    std::vector<PaimingItem*> _paimingItems;
    PagedList _pager;
    PaimingType _paimingType = PaimingType::江湖排名;
    std::vector<PaimingItemData> _paimingList;
};
