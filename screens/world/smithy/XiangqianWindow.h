#pragma once
#include <memory>

#include "core/ListWindow.h"
#include "engine/Widgets.h"
#include "model/Records.h"
#include "screens/world/smithy/SmithyWorkWindow.h"

// Inlays one bag gem into one socket for ingots by the gem's grade; a gem in the socket is lost.
class XiangqianWindow : public SmithyWorkWindow<int> {
public:
    XiangqianWindow();
    // Opens on socket `index` of the piece with no gem chosen.
    void Show(std::shared_ptr<EquipItem> equipItem, int index);

    int BaoshiId() const { return _choice; }

protected:
    // Finds the socket's title and notice, the gem's bonus line and the ingot line.
    void FindLines(engine::Object* root) override;
    // The gem itself and the ingots of its grade.
    SmithyCost Cost() const override;
    // The operation on the chosen piece.
    play::Outcome Perform() override;
    // Tells what it did.
    void Worked(const play::Outcome& outcome) override;
    // The socket's gem, then the chosen gem with its bonus and ingots.
    void Refresh() override;

private:
    std::shared_ptr<EquipItem> _equipItem;
    int _index = 0;
    engine::Text* _currentTitle = nullptr;
    engine::Text* _baoshiDesc = nullptr;
    engine::Object* _ps = nullptr;
};

// The chooser rows of 宝石: every gem in the bag, named by its table row.
std::vector<ListItemData> BaoshiList(const std::any& obj);
