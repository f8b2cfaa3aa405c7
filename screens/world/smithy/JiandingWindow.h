#pragma once
#include <memory>

#include "core/ListWindow.h"
#include "engine/Widgets.h"
#include "model/Records.h"
#include "screens/world/smithy/SmithyWorkWindow.h"

// Identifies one unidentified bag equipment for one stone by its grade.
class JiandingWindow : public SmithyWorkWindow<std::shared_ptr<EquipItem>> {
public:
    JiandingWindow();
    // Forgets the choice, refreshes and activates.
    void Show() override { Open(); }

    const std::shared_ptr<EquipItem>& GetEquipItem() const { return _choice; }

protected:
    // Finds the stone line.
    void FindLines(engine::Object* root) override;
    // One stone of the piece's grade.
    SmithyCost Cost() const override;
    // The operation on the chosen piece.
    play::Outcome Perform() override;
    // Tells what it did.
    void Worked(const play::Outcome& outcome) override;
};

// The chooser rows of 鉴定装备: the bag's unidentified equipment.
std::vector<ListItemData> JiandingList(const std::any& obj);
