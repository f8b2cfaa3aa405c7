#pragma once
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "core/ListWindow.h"
#include "core/ModalWindow.h"
#include "engine/Widgets.h"
#include "model/Operations.h"
#include "model/Records.h"

// The fixed parts of one smithy work window.
struct SmithyWorkShape {
    const char* choiceBox;  // the object holding the choice line "Text" and its "ChooseBtn"
    const char* label;      // the choice line's label, before "："
    ListType chooser;       // the chooser mode the choose button opens
};

// What one piece of work takes: one of an item, and silver or ingots where set.
struct SmithyCost {
    int item = 0;
    std::optional<int> jinqian;
    std::optional<int> yuanbao;
};

// The smithy's "choose, then work" window. The choose button opens the chooser of the window's
// mode and keeps what it hands back as the Choice (a bag equipment or an item id); the choice
// line names it and the cost lines show what the work takes against what is held; the work
// button runs the window's operation (which checks, pays, works and saves) and shows its refusal,
// or calls Worked with what it did. Each window says only what it finds, costs, runs and tells.
template <typename Choice>
class SmithyWorkWindow : public ModalWindow {
public:
    // Finds the choice line and the window's own lines, binds the backdrop, choose, work and
    // close buttons; hides.
    void Init() override;
    // Opens the chooser of the window's mode.
    void Choose();
    // Keeps the chosen value (none for anything else) and refreshes.
    void ChooseCallBack(const std::any& obj);
    // Runs the operation; its refusal as an error toast, else Worked.
    void Work();

protected:
    explicit SmithyWorkWindow(const SmithyWorkShape& shape) : _shape(shape) {}

    // Finds the window's own lines below root (the cost lines it has among them).
    virtual void FindLines(engine::Object* root) = 0;
    // The work's cost for the current choice (called with a choice only).
    virtual SmithyCost Cost() const = 0;
    // The window's operation on the current choice.
    virtual play::Outcome Perform() = 0;
    // Whether the chosen piece is at the top, where there is no work left (shows the top notice).
    virtual bool AtTop() const { return false; }
    // Names the choice; shows and writes the cost lines while there is work to pay for; shows the
    // top notice at the top.
    virtual void Refresh();
    // Tells what the operation did; refreshes.
    virtual void Worked(const play::Outcome& outcome);

    // Forgets the choice, refreshes and activates.
    void Open();
    // Whether something is chosen.
    bool Chosen() const;
    // Writes the choice line: the label, then the choice's coloured name or "<空>".
    void ShowChoice();
    // Writes each cost line the window has from the cost.
    void WriteCost(const SmithyCost& cost);
    // " Max" when the next value is the top, else the next value.
    static std::string NextText(int current, int max);

    Choice _choice{};
    engine::Text* _stoneLine = nullptr;    // "stone: held / 1", when the window has one
    engine::Text* _jinqianLine = nullptr;  // "金钱: held / cost", when the window has one
    engine::Text* _yuanbaoLine = nullptr;  // "元宝: held / cost", when the window has one
    engine::Text* _topNotice = nullptr;    // shown at the top, when the window has one

private:
    const SmithyWorkShape _shape;
    engine::Text* _choiceLine = nullptr;
};

extern template class SmithyWorkWindow<std::shared_ptr<EquipItem>>;
extern template class SmithyWorkWindow<int>;
