#pragma once
#include <any>
#include <memory>
#include <vector>

#include "core/ModalWindow.h"
#include "engine/Resources.h"
#include "engine/Widgets.h"

// The recruit sites: one row per dungeon unlocked for recruiting.
class ZhaomuItem : public engine::Component {
public:
    // Finds "AreaName" and "Shengwang", binds the row's button.
    void Init();
    // Fills and activates the row for an area.
    void Show(int areaId);
    // The cap and reputation tests, then the confirmation.
    void ZhaomuItemClick();
    // The confirmation's yes: pays, recruits, opens the new disciple's sheet and saves.
    void Zhaomu(const std::any& obj);
    int AreaId() const { return _areaId; }

private:
    int _areaId = 0;
    engine::Text* _areaName = nullptr;
    engine::Text* _shengwang = nullptr;
};

class ZhaomuWindow : public ModalWindow {
public:
    static constexpr const char* kRowTemplate = "Prefabs/Jianghu/ZhaomuItem";

    // Loads the row template, binds the close buttons, finds the notice and the row parent; hides.
    void Init() override;
    // Lists the recruit sites and activates.
    void Show() override;
    const std::vector<ZhaomuItem*>& ZhaomuItems() const { return _zhaomuItems; }

private:
    engine::Object* _prompt = nullptr;
    engine::Object* _zhaomuContent = nullptr;
    std::shared_ptr<const engine::Prefab> _itemTemplate;
    std::vector<ZhaomuItem*> _zhaomuItems;
};
