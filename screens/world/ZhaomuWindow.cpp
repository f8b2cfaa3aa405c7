/*
 * Lists the areas open for recruiting and runs a recruitment from the clicked row. ZhaomuWindow
 * asks GameManager for area ids and hands one to each pooled row. The row keeps that id and uses
 * it again for the refusal test, the confirmation text and the recruitment itself, so Show has to
 * run before a click means anything.
 */
#include "screens/world/ZhaomuWindow.h"

#include <cstddef>
#include <string>

#include "core/GameError.h"
#include "core/LayoutBind.h"
#include "core/WindowManager.h"
#include "core/RowPool.h"
#include "model/GameManager.h"
#include "model/JianghuData.h"
#include "model/JianghuManager.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/Refusal.h"

void ZhaomuItem::Init() {
    _areaName = RequireComponent<engine::Text>(GameObject(), "AreaName");
    _shengwang = RequireComponent<engine::Text>(GameObject(), "Shengwang");
    BindButton(GameObject(), "", [this] { ZhaomuItemClick(); });
}

void ZhaomuItem::Show(int areaId) {
    _areaId = areaId;
    const auto& areas = JianghuManager::Instance().AreaDatas();
    const auto it = areas.find(areaId);
    // An unknown id and an area that is not a DungeonData both end as null, and the row then shows
    // the placeholder texts instead of failing.
    const auto* dungeon = it == areas.end() ? nullptr : dynamic_cast<const DungeonData*>(it->second.get());
    if (dungeon) {
        _areaName->SetText(dungeon->areaName);
        _shengwang->SetText("<color=white>声望：</color>" + std::to_string(dungeon->ZhaomuShengwang));
    } else {
        _areaName->SetText("未知");
        _shengwang->SetText("-");
    }
    GameObject()->SetActive(true);
}

void ZhaomuItem::ZhaomuItemClick() {
    WindowManager& windows = WindowManager::Instance();
    if (const auto refusal = play::ZhaomuRefusal(_areaId)) {
        // An empty refusal text still stops the click, but without an error message.
        if (!refusal->empty()) windows.Error(*refusal);
        return;
    }
    const auto& dungeon = JianghuManager::Instance().AreaAs<DungeonData>(_areaId);
    windows.Confirm("是否花费" + std::to_string(dungeon.ZhaomuShengwang) + "声望在" + dungeon.areaName + "进行弟子招募?",
                    [self = engine::Ref<ZhaomuItem>(this)](const std::any& obj) {
                        // The answer arrives later, so the callback holds a Ref and tests it; a
                        // row that has gone by then is left alone.
                        if (self) self->Zhaomu(obj);
                    },
                    {}, nullptr, "确定", "取消");
}

void ZhaomuItem::Zhaomu(const std::any&) {
    const play::Outcome recruited = play::Zhaomu(_areaId);
    if (Refused(recruited)) return;
    DiziStatusWindowShow(recruited.dizi);
    WindowManager::Instance().Text(recruited.text);
}

void ZhaomuWindow::Init() {
    _zhaomuItems.clear();
    _itemTemplate = engine::Resources::LoadPrefab(kRowTemplate);
    if (!_itemTemplate) throw GameError(std::string("layout: missing row template \"") + kRowTemplate + "\"");
    BindModal();
    _prompt = RequireObject(GameObject(), "Content/Prompt");
    _zhaomuContent = RequireObject(GameObject(), "Content/ZhaomuContent");
    Hide();
}

void ZhaomuWindow::Show() {
    // Rows are reused between openings. With five pooled rows and three sites, rows 3 and 4 stay
    // hidden because only 0 to 2 are shown again.
    for (ZhaomuItem* item : _zhaomuItems) item->GameObject()->SetActive(false);
    const std::vector<int> sites = GameManager::Instance().ZhaomuAreaIds();
    GrowRows(_zhaomuItems, sites.size(), _itemTemplate, _zhaomuContent);
    for (std::size_t i = 0; i < sites.size(); ++i) _zhaomuItems[i]->Show(sites[i]);
    _prompt->SetActive(sites.empty());
    GameObject()->SetActive(true);
}
