#pragma once
#include <memory>

#include "core/ListWindow.h"
#include "engine/Widgets.h"
#include "model/Records.h"
#include "screens/world/smithy/SmithyWorkWindow.h"

// Strengthens one bag equipment by one upgrade level per press, up to the top level.
class QianghuaWindow : public SmithyWorkWindow<std::shared_ptr<EquipItem>> {
public:
    QianghuaWindow();
    // Forgets the choice, shows the empty line and activates.
    void Show() override { Open(); }

    const std::shared_ptr<EquipItem>& GetEquipItem() const { return _choice; }

protected:
    // Finds the stone and silver lines and the top notice.
    void FindLines(engine::Object* root) override;
    // One stone of the level's kind and the silver of the piece's grade and level.
    SmithyCost Cost() const override;
    // The operation on the chosen piece.
    play::Outcome Perform() override;
    // Tells what it did.
    void Worked(const play::Outcome& outcome) override;
    // At the top upgrade level.
    bool AtTop() const override;
};

// The chooser rows of 强化装备: the bag's equipment below the top strengthening level.
std::vector<ListItemData> QianghuaList(const std::any& obj);
