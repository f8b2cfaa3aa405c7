/*
 * Fills the world tab with one pooled row per region and opens the sub-windows behind its boxes. A
 * row opens nothing itself: it checks the player's level and emits JianghuItemClick on the event
 * bus, and the window, subscribed in Init, opens the area window for the id the event carries.
 * Init must run before Show, because Refresh builds rows from the template and objects found
 * there. The CreateMenpai event also arrives over the bus, and makes the window swap its two sect
 * boxes.
 */
#include "screens/world/JianghuWindow.h"

#include <any>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/LayoutBind.h"
#include "core/SpriteResourceManager.h"
#include "core/WindowManager.h"
#include "core/RowPool.h"
#include "model/GameManager.h"
#include "model/JianghuManager.h"
#include "screens/Icons.h"
#include "screens/world/AreaWindow.h"

namespace {

// The UIWindow of a sub-window of the world-tab container, or null when the layout lacks it.
UIWindow* OptionalWindow(engine::Object* container, const std::string& name) {
    // A null container, a missing child and a child without a UIWindow all end as null, so callers
    // need a single test.
    engine::Object* object = container ? container->Find(name) : nullptr;
    return object ? object->GetComponent<UIWindow>() : nullptr;
}

// Lets a box be pressed without effect when its window is null.
void ShowIfPresent(UIWindow* window) {
    if (window) window->Show();
}

}  // namespace

void JianghuItem::Init() {
    _jianghuName = RequireComponent<engine::Text>(GameObject(), "ItemName");
    _lock = RequireObject(GameObject(), "Lock");
    BindButton(GameObject(), "", [this] { JianghuItemClick(); });
    Hide();
}

void JianghuItem::Show(int jianghuId) {
    // Kept for the click handler. Rows are reused, so the id may change with each refresh of the
    // tab.
    _jianghuId = jianghuId;
    // The id must be one that JianghuDatas holds.
    const JianghuData& data = *JianghuManager::Instance().JianghuDatas().at(jianghuId);
    _jianghuName->SetText(data.jianghuName);
    _jianghuName->SetColor(ColorManager::Instance().LevelColor(data.level));
    // The entry level itself is enough: with enterLevel 10 the lock shows at level 9 and is gone
    // at 10.
    _lock->SetActive(GameManager::Instance().Player()->Level < data.enterLevel);
    // The tile's pictures and the level that opens it, where the row template has them.
    const SpriteResourceManager& sprites = SpriteResourceManager::Instance();
    if (engine::Object* scene = GameObject()->Find("Scene"))
        if (auto* image = scene->GetComponent<engine::Image>()) image->SetSprite(sprites.LoadSprite(RegionSceneSprite(data.jianghuName)));
    if (engine::Object* emblem = GameObject()->Find("Emblem"))
        if (auto* image = emblem->GetComponent<engine::Image>()) image->SetSprite(sprites.LoadSprite(RegionSprite(data.jianghuName)));
    if (engine::Object* level = _lock->Find("Text"))
        if (auto* text = level->GetComponent<engine::Text>()) text->SetText("Lv" + std::to_string(data.enterLevel));
    GameObject()->SetActive(true);
}

void JianghuItem::Hide() { GameObject()->SetActive(false); }

void JianghuItem::JianghuItemClick() {
    const JianghuData& data = *JianghuManager::Instance().JianghuDatas().at(_jianghuId);
    // The lock mark dates from the row's last Show, so the level is compared again; a player who
    // has risen since then gets in even if the mark is still drawn.
    if (GameManager::Instance().Player()->Level < data.enterLevel) {
        WindowManager::Instance().Error("等级达到Lv" + std::to_string(data.enterLevel) + "后解锁");
        return;
    }
    // The payload must stay a plain int, since the listener in JianghuWindow::Init unpacks it with
    // any_cast<int>, which throws on another type.
    EventManager::Instance().Emit(EventText::JianghuItemClick, std::any(_jianghuId));
}

void JianghuWindow::Init() {
    NormalWindow::Init();
    _jianghuItems.clear();
    _itemTemplate = engine::Resources::LoadPrefab(kRowTemplate);
    // Stops at start-up instead of at the first refresh, which needs the template to make rows.
    if (!_itemTemplate) throw GameError(std::string("layout: missing row template \"") + kRowTemplate + "\"");
    _content = RequireObject(GameObject(), "Content");
    _menpai = RequireObject(GameObject(), "BoxContent/Menpai");
    _createMenpai = RequireObject(GameObject(), "BoxContent/CreateMenpai");
    LoadWindows();
    engine::Object* root = GameObject();
    BindButton(root, "BoxContent/CreateMenpai", [this] { CreateMenpai(); });
    BindButton(root, "BoxContent/Menpai", [this] { Menpai(); });
    BindButton(root, "BoxContent/Zhaomu", [this] { Zhaomu(); });
    BindButton(root, "BoxContent/百晓生", [this] { PaimingClick(); });
    BindButton(root, "BoxContent/铸剑山庄", [this] { ZhujianWindowShow(); });
    _subscriptions.Add(EventText::JianghuItemClick,
                       EventManager::Action(this, "JianghuItemClick", [this](const std::string&, const std::any& udata) {
                           JianghuItemClickEvent(std::any_cast<int>(udata));
                       }));
    _subscriptions.Add(EventText::CreateMenpai,
                       EventManager::Action(this, "CreateMenpai",
                                            [this](const std::string&, const std::any&) { CreateMenpaiEvent(); }));
    Hide();
}

void JianghuWindow::LoadWindows() {
    engine::Object* container = WindowManager::Instance().Jianghu();
    if (!container) throw GameError("JianghuWindow.LoadWindows: no world-tab container");
    // Required, unlike the windows below, because JianghuItemClickEvent uses this pointer without
    // a null test.
    _areaWindow = RequireComponent<AreaWindow>(container, "AreaWindow");
    _areaWindow->Init();
    // The smithy, sect, recruiting and ranking windows join the container as they are built.
    for (auto [name, field] : {std::pair{"ZhujianWindow", &_zhujianWindow},
                               std::pair{"CreateMenpaiConsumeWindow", &_createMenpaiConsumeWindow},
                               std::pair{"MenpaiWindow", &_menpaiWindow}, std::pair{"ZhaomuWindow", &_zhaomuWindow},
                               std::pair{"PaimingWindow", &_paimingWindow}}) {
        *field = OptionalWindow(container, name);
        // Here field points at the member itself, so the window found is stored there before it is
        // initialised. A further optional window needs a member and a pair in this list.
        if (*field) (*field)->Init();
    }
}

void JianghuWindow::Show() {
    Refresh();
    GameObject()->SetActive(true);
}

void JianghuWindow::Hide() { GameObject()->SetActive(false); }

void JianghuWindow::Refresh() {
    // The pool never shrinks, so every row is hidden before the needed ones are shown: with 5 rows
    // made and 3 regions, rows 3 and 4 stay hidden.
    for (JianghuItem* item : _jianghuItems) item->Hide();
    const std::vector<int>& regions = JianghuManager::Instance().JianghuList();
    // Must come before the loop, which indexes one row for each region.
    GrowRows(_jianghuItems, regions.size(), _itemTemplate, _content);
    for (std::size_t i = 0; i < regions.size(); ++i) _jianghuItems[i]->Show(regions[i]);
    // Without a loaded save the player counts as having no sect, so the create box is shown.
    const bool hasMenpai = GameManager::Instance().save && GameManager::Instance().save->hasMenpai;
    _createMenpai->SetActive(!hasMenpai);
    _menpai->SetActive(hasMenpai);
}

void JianghuWindow::CreateMenpai() { ShowIfPresent(_createMenpaiConsumeWindow); }
void JianghuWindow::Menpai() { ShowIfPresent(_menpaiWindow); }
void JianghuWindow::Zhaomu() { ShowIfPresent(_zhaomuWindow); }
void JianghuWindow::PaimingClick() { ShowIfPresent(_paimingWindow); }
void JianghuWindow::ZhujianWindowShow() { ShowIfPresent(_zhujianWindow); }

void JianghuWindow::JianghuItemClickEvent(int jianghuId) { _areaWindow->Show(jianghuId, AreaShowType::江湖); }

void JianghuWindow::CreateMenpaiEvent() {
    // Reads hasMenpai again, so the save must already be updated when the event is emitted.
    Refresh();
    if (_createMenpaiConsumeWindow) _createMenpaiConsumeWindow->Hide();
}
