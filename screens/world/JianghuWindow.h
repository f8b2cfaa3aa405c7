#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/UIWindow.h"
#include "engine/Resources.h"
#include "engine/Widgets.h"

class AreaWindow;

// One region row of the world tab: its name in the region's grade colour and a lock mark.
class JianghuItem : public engine::Component {
public:
    // Finds "ItemName" and "Lock", binds the row's button to JianghuItemClick; hides the row.
    void Init();
    // Shows the region: name, lock while the player is below its entry level; activates the row.
    void Show(int jianghuId);
    // Deactivates the row.
    void Hide();
    // Refuses a locked region with a toast (the level read now), else emits "JianghuItemClick".
    void JianghuItemClick();
    // The region shown.
    int JianghuId() const { return _jianghuId; }

private:
    int _jianghuId = 0;
    engine::Text* _jianghuName = nullptr;
    engine::Object* _lock = nullptr;
};

// The world tab: the regions of the world as a pooled list, and the boxes of the sect,
// recruiting, rankings and smithy. It owns the sub-windows under the world-tab container.
class JianghuWindow : public NormalWindow {
public:
    static constexpr const char* kRowTemplate = "Prefabs/Jianghu/JianghuItem";

    // Lays the tab out, loads the row template, finds its children and sub-windows, binds the
    // boxes, listens to "JianghuItemClick" and "CreateMenpai"; hides the tab.
    void Init() override;
    // Refreshes the rows and boxes from the save, then activates the tab.
    void Show() override;
    // Deactivates the tab.
    void Hide() override;

    // Finds the sub-windows under the world-tab container and initialises each at once.
    void LoadWindows();
    // Rebuilds the rows and the two sect boxes.
    void Refresh();

    // Box actions.
    void CreateMenpai();
    void Menpai();
    void Zhaomu();
    void PaimingClick();
    void ZhujianWindowShow();

    // The rows made so far (the pool only grows).
    const std::vector<JianghuItem*>& JianghuItems() const { return _jianghuItems; }
    AreaWindow* GetAreaWindow() const { return _areaWindow; }

private:
    void JianghuItemClickEvent(int jianghuId);
    void CreateMenpaiEvent();

    std::vector<JianghuItem*> _jianghuItems;
    std::shared_ptr<const engine::Prefab> _itemTemplate;
    engine::Object* _content = nullptr;
    AreaWindow* _areaWindow = nullptr;
    // Sub-windows of later screens; null while the layout has no such window.
    UIWindow* _zhujianWindow = nullptr;
    UIWindow* _createMenpaiConsumeWindow = nullptr;
    UIWindow* _menpaiWindow = nullptr;
    UIWindow* _zhaomuWindow = nullptr;
    UIWindow* _paimingWindow = nullptr;
    engine::Object* _menpai = nullptr;
    engine::Object* _createMenpai = nullptr;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
