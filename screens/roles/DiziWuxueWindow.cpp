/*
 * Shows the arts a disciple knows, moves and inner arts in separate lists, and teaches new ones
 * from the hero's own. Each slot holds an art or an offer to teach, and its click emits one of two
 * events. The window listens to both: one opens the detail, the other a chooser whose pick returns
 * to ChuanshouCallBack. ChuanshouList builds the rows of teachable arts, leaving out what the
 * disciple already knows.
 */
#include "screens/roles/DiziWuxueWindow.h"

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/RoleText.h"
#include "screens/Refusal.h"
#include "screens/ChooserRows.h"

void DiziWuxueSlot::Init() {
    _text = RequireComponent<engine::Text>(GameObject(), "Text");
    BindButton(GameObject(), "", [this] { WuxueItemClick(); });
}

void DiziWuxueSlot::Show(int index, std::shared_ptr<Wuxue> wuxue) {
    _index = index;
    _wuxue = std::move(wuxue);
    // A null art is a valid state: the slot then becomes the button for teaching.
    _text->SetText(_wuxue ? WuxueManager::Instance().WuxueNameWithColor(_wuxue->wuxueId) : "< 传授 >");
}

void DiziWuxueSlot::WuxueItemClick() {
    // The payload differs with the event: a filled slot sends the art itself, an empty one only
    // the kind its list stands for.
    if (_wuxue)
        EventManager::Instance().Emit(EventText::DiziWuxueItemClick, std::any(_wuxue));
    else
        EventManager::Instance().Emit(EventText::DiziChuanshouWuxue, std::any(EmptyKind()));
}

// The listener only asks whether the kind is 心法, so this value stands for moves of every kind and
// does not limit the chooser to 毒术.
WuxueType DiziReleaseItem::EmptyKind() const { return WuxueType::毒术; }
WuxueType DiziXinfaItem::EmptyKind() const { return WuxueType::心法; }

void DiziWuxueWindow::Init() {
    engine::Object* root = GameObject();
    _roleName = RequireComponent<engine::Text>(root, "Content/Title");
    _wuxueDesc = RequireComponent<engine::Text>(root, "Content/WuxueDesc");
    _xinfaDesc = RequireComponent<engine::Text>(root, "Content/XinfaDesc");
    _diziReleaseItems = RequireObject(root, "Content/WuxueList/Content")->GetComponentsInChildren<DiziReleaseItem>(true);
    _diziXinfaItems = RequireObject(root, "Content/XinfaList/Content")->GetComponentsInChildren<DiziXinfaItem>(true);
    // Init binds each slot's text, which Show writes to, so it must come before the first Refresh.
    for (DiziReleaseItem* item : _diziReleaseItems) item->Init();
    for (DiziXinfaItem* item : _diziXinfaItems) item->Init();
    BindModal();
    _subscriptions.Add(EventText::DiziWuxueItemClick,
                       EventManager::Action(this, "DiziWuxueItemClick", [this](const std::string&, const std::any& d) {
                           const auto* wuxue = std::any_cast<std::shared_ptr<Wuxue>>(&d);
                           WuxueInfoShow(_dizi, wuxue ? *wuxue : nullptr);
                       }));
    _subscriptions.Add(EventText::DiziChuanshouWuxue,
                       EventManager::Action(this, "DiziChuanshouWuxue", [this](const std::string&, const std::any& d) {
                           const auto* type = std::any_cast<WuxueType>(&d);
                           // A payload that is not a WuxueType counts as a move, so the chooser
                           // for moves opens.
                           const bool xinfa = type && *type == WuxueType::心法;
                           WindowManager::Instance().ShowList(
                               xinfa ? ListType::传授心法 : ListType::传授武学,
                               [this](const std::any& obj) { ChuanshouCallBack(obj); }, std::any(std::shared_ptr<Role>(_dizi)), false,
                               nullptr);
                       }));
    Hide();
}

void DiziWuxueWindow::Refresh() {
    if (!_dizi) return;
    const Dizi& dizi = *_dizi;
    _roleName->SetText(dizi.RoleName);
    _wuxueDesc->SetText("所会武学（" + std::to_string(dizi.Wuxues.size()) + " / " +
                        std::to_string(Param::DiziWuxueCountMax) + "）");
    _xinfaDesc->SetText("所会心法（" + std::to_string(dizi.Xinfas.size()) + " / " +
                        std::to_string(Param::DiziXinfaCountMax) + "）");
    // The loop runs over the slots, not the arts, so slots past the end are reset to the teaching
    // offer. With 2 arts and 5 slots, slots 0 and 1 show arts and 2 to 4 offer teaching.
    for (std::size_t i = 0; i < _diziReleaseItems.size(); ++i)
        _diziReleaseItems[i]->Show(static_cast<int>(i), i < dizi.Wuxues.size() ? dizi.Wuxues[i] : nullptr);
    for (std::size_t i = 0; i < _diziXinfaItems.size(); ++i)
        _diziXinfaItems[i]->Show(static_cast<int>(i), i < dizi.Xinfas.size() ? dizi.Xinfas[i] : nullptr);
}

void DiziWuxueWindow::ChuanshouCallBack(const std::any& obj) {
    const int* wuxueId = std::any_cast<int>(&obj);
    // Anything but an int id, or a window without a disciple, is dropped.
    if (!_dizi || !wuxueId) return;
    // When teaching is refused the lists have not changed, so no refresh follows.
    if (Refused(play::TeachWuxue(*_dizi, *wuxueId))) return;
    Refresh();
}

// The flag picks the same list on both sides, hero and disciple, so inner arts are compared only
// with inner arts. With no disciple, save or hero the result is empty.
std::vector<ListItemData> ChuanshouList(const std::any& obj, bool xinfa) {
    std::vector<ListItemData> rows;
    const std::shared_ptr<Role> dizi = ChooserRole(obj);
    const auto& save = GameManager::Instance().save;
    if (!dizi || !save || !save->player) return rows;
    const auto& known = xinfa ? dizi->Xinfas : dizi->Wuxues;
    for (const std::shared_ptr<Wuxue>& art : xinfa ? save->player->Xinfas : save->player->Wuxues) {
        // an invented art has no manual to teach it with
        if (!art || WuxueManager::IsCustomWuxue(art->wuxueId)) continue;
        // Compared by id, since hero and disciple may hold separate objects for the same art. If
        // the hero knows 1, 2 and 3, none of them invented, and the disciple knows 2, rows are
        // added for 1 and 3.
        const bool has = std::any_of(known.begin(), known.end(),
                                     [&](const std::shared_ptr<Wuxue>& k) { return k && k->wuxueId == art->wuxueId; });
        if (!has) AddWuxueRow(rows, *art);
    }
    return rows;
}
