/*
 * Runs the choose, pay and work cycle shared by the smithy windows, with the choice held either as
 * an equipment pointer or as an item id. Open clears the choice, Choose opens the list,
 * ChooseCallBack stores the pick, and Work runs the operation and passes a success to Worked.
 * Refresh redraws from the current choice after each of these changes. Derived windows fill in the
 * steps through virtual hooks, and lines they do not find stay null and are skipped.
 */
#include "screens/world/smithy/SmithyWorkWindow.h"

#include <type_traits>

#include "core/HoloUtils.h"
#include "core/LayoutBind.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "screens/Refusal.h"

namespace {

// The stone line: the stone's name, then one needed against the held count.
std::string StoneLine(int stone) {
    // The needed count is fixed at 1, so a cost's item carries no amount.
    return ItemManager::Instance().ItemName(stone) + "：" +
           HoloUtils::CountShow(GameManager::Instance().GetItemCount(stone), 1);
}

}  // namespace

template <typename Choice>
void SmithyWorkWindow<Choice>::Init() {
    engine::Object* root = GameObject();
    const std::string box = _shape.choiceBox;
    _choiceLine = RequireComponent<engine::Text>(root, box + "/Text");
    // Runs the derived window's lookup; it must come before the first Refresh, which reads the
    // pointers set there.
    FindLines(root);
    BindModal();
    BindButton(root, box + "/ChooseBtn", [this] { Choose(); });
    BindButton(root, "Content/Btn", [this] { Work(); });
    Hide();
}

template <typename Choice>
void SmithyWorkWindow<Choice>::Open() {
    // An empty choice is a null pointer or id 0, the two values Chosen treats as none.
    _choice = Choice{};
    Refresh();
    GameObject()->SetActive(true);
}

template <typename Choice>
void SmithyWorkWindow<Choice>::Choose() {
    WindowManager::Instance().ShowList(
        _shape.chooser, [this](const std::any& obj) { ChooseCallBack(obj); }, {}, true, nullptr);
}

template <typename Choice>
void SmithyWorkWindow<Choice>::ChooseCallBack(const std::any& obj) {
    // The test must be made at compile time: int has no element_type, so the other branch would
    // not compile for it.
    if constexpr (std::is_same_v<Choice, int>)
        _choice = ChosenItemId(obj);
    else
        _choice = ChosenItem<typename Choice::element_type>(obj);
    Refresh();
}

template <typename Choice>
bool SmithyWorkWindow<Choice>::Chosen() const {
    if constexpr (std::is_same_v<Choice, int>)
        return _choice > 0;
    else
        return _choice != nullptr;
}

template <typename Choice>
void SmithyWorkWindow<Choice>::ShowChoice() {
    std::string name = "<空>";
    if (Chosen()) {
        if constexpr (std::is_same_v<Choice, int>)
            name = ItemManager::Instance().ItemNameWithColor(_choice);
        else
            name = ItemManager::Instance().ItemNameWithColor(_choice.get());
    }
    _choiceLine->SetText(std::string(_shape.label) + "：" + name);
}

template <typename Choice>
void SmithyWorkWindow<Choice>::WriteCost(const SmithyCost& cost) {
    const GameManager& game = GameManager::Instance();
    if (_stoneLine) _stoneLine->SetText(StoneLine(cost.item));
    // A price left unset leaves its line's text as it was.
    if (_jinqianLine && cost.jinqian) _jinqianLine->SetText("金钱：" + HoloUtils::CountShow(game.Jinqian(), *cost.jinqian));
    if (_yuanbaoLine && cost.yuanbao) _yuanbaoLine->SetText("元宝：" + HoloUtils::CountShow(game.Yuanbao(), *cost.yuanbao));
}

template <typename Choice>
void SmithyWorkWindow<Choice>::Refresh() {
    ShowChoice();
    // Chosen comes first because AtTop may read through the choice, which can be null. The result
    // is one of three states: nothing chosen hides costs and notice, a piece below the top shows
    // costs, and a piece at the top shows the notice alone.
    const bool top = Chosen() && AtTop();
    const bool costs = Chosen() && !top;
    for (engine::Text* line : {_stoneLine, _jinqianLine, _yuanbaoLine})
        if (line) line->GameObject()->SetActive(costs);
    if (_topNotice) _topNotice->GameObject()->SetActive(top);
    if (costs) WriteCost(Cost());
}

template <typename Choice>
void SmithyWorkWindow<Choice>::Work() {
    // Runs with nothing chosen too, so the operation receives the null pointer or 0 and has to
    // refuse it itself.
    const play::Outcome outcome = Perform();
    if (Refused(outcome)) return;
    Worked(outcome);
}

template <typename Choice>
void SmithyWorkWindow<Choice>::Worked(const play::Outcome& outcome) {
    if (!outcome.text.empty()) WindowManager::Instance().Prompt(outcome.text);
    Refresh();
}

template <typename Choice>
std::string SmithyWorkWindow<Choice>::NextText(int current, int max) {
    return current + 1 == max ? std::string(" Max") : std::to_string(current + 1);
}

// The member bodies live in this file and the header declares these instances extern, so a window
// with another Choice type needs its own line here and there.
template class SmithyWorkWindow<std::shared_ptr<EquipItem>>;
template class SmithyWorkWindow<int>;
