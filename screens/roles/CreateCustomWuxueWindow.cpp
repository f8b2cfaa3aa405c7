/*
 * Collects the pages for inventing an art or raising one, then submits them. The two Show
 * overloads set the mode: _wuxue is null while inventing and set while raising, and both Submit
 * and the outline chooser branch on it. Choices arrive through list callbacks, and Refresh must
 * follow each change to bring the texts up to date. The free functions at the end build the
 * chooser rows and titles from the std::any passed by the buttons, so the type stored and the type
 * cast to must match exactly.
 */
#include "screens/roles/CreateCustomWuxueWindow.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/HoloUtils.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/ListWindow.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "model/SaveManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleText.h"
#include "screens/roles/WuxueWindow.h"
#include "screens/roles/WuxueInfoWindow.h"
#include "screens/Refusal.h"
#include "screens/ChooserRows.h"

void CreateCustomWuxueWindow::Init() {
    engine::Object* root = GameObject();
    _title = RequireComponent<engine::Text>(root, "Content/Title");
    _inputField = RequireComponent<engine::InputField>(root, "Content/WuxueName/InputField");
    _wuxueName = RequireComponent<engine::Text>(root, "Content/WuxueName/Text");
    _zonggangName = RequireComponent<engine::Text>(root, "Content/ZongGang/Text");
    _jingyao = RequireObject(root, "Content/Jingyao");
    _jingyaoName = RequireComponent<engine::Text>(root, "Content/Jingyao/Text");
    _experienceText = RequireComponent<engine::Text>(root, "Content/Experience");
    _info = RequireComponent<engine::Text>(root, "Content/Info");
    _wuxueRange = RequireComponent<WuxueRange>(root, "Content/Range");
    _wuxueRange->Init();
    BindButton(root, "Content/ZongGang/Btn", [this] { ZonggangBtn(); });
    BindButton(root, "Content/Jingyao/Btn", [this] { JingyaoBtn(); });
    BindButton(root, "Content/SubmitBtn", [this] { Submit(); });
    BindModal();
    Hide();
}

// Clearing _wuxue puts the window in inventing mode. Pages chosen in an earlier opening are
// dropped too, as they may belong to another kind.
void CreateCustomWuxueWindow::Show(WuxueType wuxueType) {
    _inputField->GameObject()->SetActive(true);
    _wuxueName->GameObject()->SetActive(false);
    _wuxue.reset();
    _wuxueType = wuxueType;
    _zonggangCanye.reset();
    _jingyaoCanye.reset();
    _needJingyao = true;
    _title->SetText("自创" + WuxueTypeName(wuxueType) + "武学");
    Refresh();
    GameObject()->SetActive(true);
}

void CreateCustomWuxueWindow::Show(std::shared_ptr<Wuxue> wuxue) {
    // A null art changes nothing, so the window keeps its earlier mode and visibility.
    if (!wuxue) return;
    _inputField->GameObject()->SetActive(false);
    _wuxueName->GameObject()->SetActive(true);
    _wuxue = std::move(wuxue);
    _wuxueType = _wuxue->WuxueType;
    _zonggangCanye.reset();
    _jingyaoCanye.reset();
    // Whether an essence is wanted depends on the art being raised; while inventing, the line is
    // always offered.
    _needJingyao = play::NeedsJingyao(*_wuxue);
    const std::string name = WuxueManager::Instance().WuxueNameWithColor(_wuxue->wuxueId);
    _wuxueName->SetText(name);
    _title->SetText("升级 " + name);
    Refresh();
    GameObject()->SetActive(true);
}

// Without an art or at level 4 the result is 5; at level 5 or above it is 9.
int CreateCustomWuxueWindow::NextWuxueLevel() const { return !_wuxue || _wuxue->level < 5 ? 5 : 9; }

void CreateCustomWuxueWindow::Refresh() {
    const ItemManager& items = ItemManager::Instance();
    _zonggangName->SetText(_zonggangCanye ? items.ItemNameWithColor(_zonggangCanye.get()) : "空");
    _jingyao->SetActive(_needJingyao);
    if (_needJingyao) _jingyaoName->SetText(_jingyaoCanye ? items.ItemNameWithColor(_jingyaoCanye.get()) : "空");
    _info->SetText("武学" + std::to_string(NextWuxueLevel()) + "级时可再次使用精要");
    _experienceText->SetText("经验：" + std::to_string(GameManager::Instance().Experience()) + " / " +
                             std::to_string(WuxueManager::GetCustomWuxueExperience(_wuxue.get())));
    // An outline of kind 心法 has no range preview. For the other kinds value1 is read as the
    // RangeType to draw.
    if (!_zonggangCanye || _zonggangCanye->WuxueType == WuxueType::心法)
        _wuxueRange->Hide();
    else
        _wuxueRange->Show(static_cast<RangeType>(_zonggangCanye->value1));
}

void CreateCustomWuxueWindow::ZonggangBtn() {
    // The subject passed to the chooser tells WuxueZonggang what to list: the art itself while
    // raising, only its kind while inventing.
    WindowManager::Instance().ShowList(
        ListType::武学总纲,
        [this](const std::any& obj) {
            // An empty choice clears the outline, and the check below then clears the essence with
            // it, since an essence is chosen to fit an outline.
            _zonggangCanye = ChosenItem<CanyeItem>(obj);
            // an essence chosen for another outline kind would make a pair that does not fit
            if (_jingyaoCanye && (!_zonggangCanye || !GameManager::JingyaoFitsZonggang(*_zonggangCanye, *_jingyaoCanye)))
                _jingyaoCanye.reset();
            Refresh();
        },
        _wuxue ? std::any(_wuxue) : std::any(_wuxueType), true, nullptr);
}

void CreateCustomWuxueWindow::JingyaoBtn() {
    // The essence list is filtered by the outline, so there is nothing to list without one.
    if (!_zonggangCanye) {
        WindowManager::Instance().Error("请先选择武学总纲！");
        return;
    }
    // The outline is converted to shared_ptr<Item> before it goes into the std::any, because
    // OutlineOf casts to exactly that type. Stored as shared_ptr<CanyeItem>, it would fail the
    // cast and the list would be empty.
    WindowManager::Instance().ShowList(
        ListType::武学精要,
        [this](const std::any& obj) {
            _jingyaoCanye = ChosenItem<CanyeItem>(obj);
            Refresh();
        },
        std::any(std::shared_ptr<Item>(_zonggangCanye)), true, nullptr);
}

void CreateCustomWuxueWindow::Submit() {
    if (_wuxue)
        LevelUpCustomWuxue();
    else
        CreateCustomWuxue();
}

void CreateCustomWuxueWindow::CreateCustomWuxue() {
    // A page that left the bag, or does not fit the kind, counts as none chosen.
    if (_zonggangCanye && !play::ZonggangFits(_zonggangCanye, _wuxueType)) _zonggangCanye.reset();
    // Runs after the outline check on purpose: if the outline was just dropped, the essence is
    // tested against null instead of a page that no longer counts.
    if (_jingyaoCanye && !play::JingyaoFits(_jingyaoCanye, _zonggangCanye)) _jingyaoCanye.reset();
    const play::Outcome made = play::CreateCustomWuxue(_wuxueType, _zonggangCanye, _jingyaoCanye, _inputField->GetText());
    if (Refused(made)) {
        // Pages dropped above may still be named on screen, so the lines are redrawn before
        // returning.
        Refresh();
        return;
    }
    WindowManager::Instance().Prompt(made.text);
    // Sent only after success. The window does not hide itself here.
    EventManager::Instance().Emit(EventText::CreateWuxueSuccess);
}

// Reached only with _wuxue set, as Submit checks; the dereferences below depend on that.
void CreateCustomWuxueWindow::LevelUpCustomWuxue() {
    // A page that left the bag, or does not fit the art, counts as none chosen.
    if (_zonggangCanye && !play::ZonggangFits(_zonggangCanye, *_wuxue)) _zonggangCanye.reset();
    // An essence is also dropped when this art needs none, so a hidden line cannot send a page
    // along.
    if (_jingyaoCanye && (!_needJingyao || !play::JingyaoFits(_jingyaoCanye, _zonggangCanye))) _jingyaoCanye.reset();
    const play::Outcome raised = play::LevelUpCustomWuxue(_wuxue, _zonggangCanye, _jingyaoCanye);
    if (Refused(raised)) {
        Refresh();
        return;
    }
    WindowManager::Instance().Prompt(raised.text);
    EventManager::Instance().Emit(EventText::CreateWuxueSuccess);
}

namespace {

// Values 0 to 9 are outlines and all others count as essences: 9 is an outline, 10 is not.
bool IsZonggang(CanyeType type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) <= 9; }

// Whether the essence page `canye` fits the chosen page `outline`: each outline takes its own essence,
// and an essence page chosen in its place takes any essence.
bool FitsOutline(const CanyeItem& outline, const CanyeItem& canye) {
    // An outline is never offered as an essence, whatever page was chosen before it.
    if (IsZonggang(canye.canyeType)) return false;
    return IsZonggang(outline.canyeType) ? GameManager::JingyaoFitsZonggang(outline, canye) : true;
}

// The bag's remnant pages of one art kind that pass the test, by their coloured names.
std::vector<ListItemData> CanyeRows(WuxueType type, const std::function<bool(const CanyeItem&)>& test) {
    // The test is captured by reference, so the filter must not be kept beyond this call.
    return BagRows<CanyeItem>([type, &test](const CanyeItem& canye) { return canye.WuxueType == type && test(canye); });
}

// The outline page a chooser was opened for, or null.
const CanyeItem* OutlineOf(const std::any& obj) {
    // The result points into the item owned by obj and is valid only while obj keeps it alive.
    // Another payload type, a null item or a page of another class gives null.
    const auto* item = std::any_cast<std::shared_ptr<Item>>(&obj);
    return item ? ItemAs<CanyeItem>(item->get()) : nullptr;
}

}  // namespace

std::vector<ListItemData> WuxueZonggang(const std::any& obj) {
    // raising an invented art: only the outline kind the art was made from
    if (const auto* art = std::any_cast<std::shared_ptr<Wuxue>>(&obj)) {
        // The cast can succeed on an empty shared_ptr, so the art is tested before it is
        // dereferenced.
        if (!*art) return {};
        const Wuxue& wuxue = **art;
        return CanyeRows(wuxue.WuxueType, [&wuxue](const CanyeItem& canye) {
            return GameManager::Instance().ZonggangFitsCustomWuxue(canye, wuxue);
        });
    }
    // Tried once the payload proved not to be an art. Anything that is neither an art nor a kind
    // gives no rows.
    const auto* type = std::any_cast<WuxueType>(&obj);
    if (!type) return {};
    return CanyeRows(*type, [](const CanyeItem& canye) { return IsZonggang(canye.canyeType); });
}

std::string WuxueZonggangTitle(const std::any& obj) {
    // Takes the same two payload types as the rows, so title and list agree; a null art gives an
    // empty title.
    if (const auto* art = std::any_cast<std::shared_ptr<Wuxue>>(&obj))
        return *art ? WuxueTypeName((*art)->WuxueType) + "总纲" : std::string();
    const auto* type = std::any_cast<WuxueType>(&obj);
    return type ? WuxueTypeName(*type) + "总纲" : std::string();
}

std::vector<ListItemData> WuxueJingyao(const std::any& obj) {
    const CanyeItem* outline = OutlineOf(obj);
    if (!outline) return {};
    // Only pages of the outline's own art kind reach the fit test. The captured pointer stays
    // valid because obj outlives the call.
    return CanyeRows(outline->WuxueType, [outline](const CanyeItem& canye) { return FitsOutline(*outline, canye); });
}

std::string WuxueJingyaoTitle(const std::any& obj) {
    const CanyeItem* outline = OutlineOf(obj);
    return outline ? WuxueTypeName(outline->WuxueType) + "精要" : std::string();
}
