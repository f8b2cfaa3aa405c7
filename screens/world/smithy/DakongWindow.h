#pragma once
#include <memory>

#include "core/ListWindow.h"
#include "engine/Widgets.h"
#include "model/Records.h"
#include "screens/world/smithy/SmithyWorkWindow.h"

// Opens one more, empty gem socket on a bag equipment.
class DakongWindow : public SmithyWorkWindow<std::shared_ptr<EquipItem>> {
public:
    DakongWindow();
    // Forgets the choice, refreshes and activates.
    void Show() override { Open(); }

    const std::shared_ptr<EquipItem>& GetEquipItem() const { return _choice; }

protected:
    // Finds the socket, stone and silver lines and the top notice.
    void FindLines(engine::Object* root) override;
    // One stone and the silver of the piece's grade and socket count.
    SmithyCost Cost() const override;
    // The operation on the chosen piece.
    play::Outcome Perform() override;
    // Every socket open.
    bool AtTop() const override;
    // The base lines, with the socket line beside the costs.
    void Refresh() override;

private:
    engine::Text* _dakong = nullptr;
};

// The chooser rows of 打孔装备: the bag's equipment with fewer sockets than the most.
std::vector<ListItemData> DakongList(const std::any& obj);
