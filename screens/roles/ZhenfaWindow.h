#pragma once
#include <any>
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "core/UIWindow.h"
#include "engine/Widgets.h"

class Role;

// One cell of the 3x3 lineup: its occupant's name, gender and level, and the hero's marker.
class ZhenfaItem : public engine::Component {
public:
    // Keeps the index, finds the children, writes the label "位置<index>", binds the cell's click.
    void Init(int index);
    // Draws the cell from the lineup.
    void Show();
    // Opens the role picker with the occupant marked.
    void ZhenfaItemClick();
    // Places the picked role here: it leaves its old cell, the former occupant leaves the lineup,
    // and picking this cell's own occupant empties the cell. Saves.
    void ZhenfaItemClickCallBack(const std::shared_ptr<Role>& role);
    int Index() const { return _index; }

private:
    int _index = 0;
    engine::Text* _roleName = nullptr;
    engine::Image* _image = nullptr;
    engine::Image* _gender = nullptr;
    engine::Text* _level = nullptr;
    engine::Text* _position = nullptr;
    engine::Object* _icon = nullptr;
};

// The lineup tab: nine cells, battle positions 0 to 8, filled from the hero and the disciples.
class ZhenfaWindow : public NormalWindow {
public:
    // Lays the tab out, collects the cells under "Content", binds the formation button, inits the
    // cells, listens to "RefreshZhenfaWindow"; hides the tab.
    void Init() override;
    // Redraws the cells, then activates the tab.
    void Show() override;
    // Redraws every cell.
    void Refresh();
    // Opens the formation chooser (which lists nothing).
    void GongnengBtnClick();
    // The formation chooser's callback: formations are not applied.
    void ZhenfaChoose(const std::any& zhenfaId);
    const std::vector<ZhenfaItem*>& ZhenfaItems() const { return _zhenfaItems; }

private:
    std::vector<ZhenfaItem*> _zhenfaItems;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
