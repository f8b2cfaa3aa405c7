#pragma once
#include <any>
#include <memory>

#include "core/UIWindow.h"
#include "engine/Widgets.h"
#include "model/Records.h"

// Inlays one bag gem into one socket for ingots by the gem's grade; a gem in the socket is lost.
class XiangqianWindow : public UIWindow {
public:
    // Finds its texts and the notice, binds the four buttons; hides.
    void Init() override;
    // Opens on socket `index` of the piece with no gem chosen.
    void Show(std::shared_ptr<EquipItem> equipItem, int index);
    // Opens the gem chooser.
    void ChooseBaoshi();
    // Keeps the chosen gem's id and refreshes.
    void ChooseCallBack(const std::any& obj);
    // Checks ingots then the gem, pays, inlays, saves, hides and asks the list to refresh.
    void XiangqianClick();

    int baoshiId() const { return _baoshiId; }

private:
    void Refresh();

    std::shared_ptr<EquipItem> _equipItem;
    int _index = 0;
    int _baoshiId = 0;
    engine::Text* _currentTitle = nullptr;
    engine::Text* _yuanbaoDesc = nullptr;
    engine::Text* _baoshiText = nullptr;
    engine::Text* _baoshiDesc = nullptr;
    engine::Object* _ps = nullptr;
};
