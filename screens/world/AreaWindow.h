#pragma once
#include <any>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/ModalWindow.h"
#include "engine/Resources.h"
#include "engine/Widgets.h"

// What the area window lists.
enum class AreaShowType : int {
    江湖 = 0,  // the areas of a region (id: jianghuId)
    区域 = 1,  // the sub-areas of an area of kind 区域 (id: areaId)
};

// Member name as text; "" outside the enumeration.
std::string AreaShowTypeName(AreaShowType type);

// One list the area window has shown.
struct AreaStack {
    int id = 0;
    AreaShowType areaShowType = AreaShowType::江湖;
};

// One area row: level and name in the area's grade colour, the kind's icon for fights.
class AreaItem : public engine::Component {
public:
    // Finds "AreaName", "Icon" and "Lock", binds the row's button to AreaItemClick; hides the row.
    void Init();
    // Fills and activates the row for an area.
    void Show(int areaId);
    // Deactivates the row.
    void Hide();
    // Emits "AreaItemClick" with the area id.
    void AreaItemClick();
    int AreaId() const { return _areaId; }

private:
    int _areaId = 0;
    engine::Text* _areaName = nullptr;
    engine::Image* _icon = nullptr;
    engine::Image* _lock = nullptr;
};

// The list of a region's areas with a back stack through the sub-areas; dungeons and
// challenges start battles, shops and workshops open their windows.
class AreaWindow : public ModalWindow {
public:
    static constexpr const char* kRowTemplate = "Prefabs/Jianghu/AreaItem";

    // Makes the empty pool and stack, finds its children, binds the backdrop (Hide) and the
    // close button (Return), listens to "AreaItemClick"; hides.
    void Init() override;
    // Puts the list on screen, pushes it on the back stack, refreshes and activates.
    void Show(int id, AreaShowType areaShowType);
    // Empties the back stack and deactivates; the backdrop and the last Return both close this way.
    void Hide() override;
    // Back: pops the list on screen; hides when nothing is left, else shows the parent list.
    void Return();
    // Handles a press on an area row by the area's kind.
    void AreaItemClick(int areaId);
    // Confirmation of a dungeon's entry item: obj is the dungeon's area id.
    void DungeonBegin(const std::any& obj);
    // Confirmation of a challenge's ticket: obj is the challenge's area id.
    void ChallengeBegin(const std::any& obj);

    // The back stack, bottom first.
    std::vector<AreaStack> Stack() const;
    const std::vector<AreaItem*>& AreaItems() const { return _areaItems; }

private:
    void Refresh();

    engine::Text* _jianghuName = nullptr;
    engine::Object* _content = nullptr;
    std::shared_ptr<const engine::Prefab> _itemTemplate;
    std::vector<AreaItem*> _areaItems;
    std::stack<AreaStack> _areaStacks;
    int _id = 0;
    AreaShowType _areaShowType = AreaShowType::江湖;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
