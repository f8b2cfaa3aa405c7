#include "screens/roles/RoleLists.h"

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "screens/Icons.h"
#include "screens/ItemKind.h"
#include "core/ListWindow.h"
#include "core/Param.h"
#include "model/GameManager.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "model/WuxueManager.h"

namespace {

// The role a chooser was opened for, or null.
std::shared_ptr<Role> RoleOf(const std::any& obj) {
    const auto* role = std::any_cast<std::shared_ptr<Role>>(&obj);
    return role ? *role : nullptr;
}

// A row of one learned art by its table name (the row's value is the art's id).
void AddWuxueRow(std::vector<ListItemData>& rows, const Wuxue& art) {
    const auto data = WuxueManager::Instance().WuxueDatas().Find(art.wuxueId);
    if (!data) return;
    rows.push_back({std::any(art.wuxueId), data->wuxueName, data->wuxueLevel, WuxueSchoolSprite(data->WuxueType)});
}

std::vector<ListItemData> XinfaRows(const std::any& obj) {
    std::vector<ListItemData> rows;
    const std::shared_ptr<Role> role = RoleOf(obj);
    if (!role) return rows;
    for (const std::shared_ptr<Wuxue>& art : role->Xinfas) {
        if (!art) continue;
        const auto data = WuxueManager::Instance().WuxueDatas().Find(art->wuxueId);
        if (!data) continue;
        rows.push_back({std::any(art), data->wuxueName + " " + WuxueManager::LvText(*art), data->wuxueLevel,
                        WuxueSchoolSprite(data->WuxueType)});
    }
    return rows;
}

std::vector<ListItemData> AttackRows(const std::any& obj) {
    std::vector<ListItemData> rows;
    const std::shared_ptr<Role> role = RoleOf(obj);
    if (!role) return rows;
    for (const std::shared_ptr<Wuxue>& art : role->Wuxues) {
        if (!art) continue;
        const auto data = WuxueManager::Instance().WuxueDatas().Find(art->wuxueId);
        if (!data || data->WuxueType == WuxueType::医术 || data->WuxueType == WuxueType::心法) continue;
        AddWuxueRow(rows, *art);
    }
    return rows;
}

std::vector<ListItemData> HealRows(const std::any& obj) {
    std::vector<ListItemData> rows;
    const std::shared_ptr<Role> role = RoleOf(obj);
    if (!role) return rows;
    for (const std::shared_ptr<Wuxue>& art : role->Wuxues)
        if (art && art->WuxueType == WuxueType::医术) AddWuxueRow(rows, *art);
    return rows;
}

std::vector<ListItemData> EquipRows(const std::any& obj) {
    std::vector<ListItemData> rows;
    const auto* type = std::any_cast<EquipType>(&obj);
    const auto& save = GameManager::Instance().save;
    if (!type || !save) return rows;
    for (const std::shared_ptr<Item>& item : save->items) {
        const auto* equip = dynamic_cast<const EquipItem*>(item.get());
        if (!equip || equip->equipType != *type) continue;
        rows.push_back({std::any(item), ItemManager::Instance().ItemNameWithColor(item.get()), item->itemLevel,
                        ItemKindSprite(item->itemId)});
    }
    return rows;
}

// The hero's arts (or inner arts) that the disciple does not know, named in their grade colour.
std::vector<ListItemData> TeachRows(const std::any& obj, bool xinfa) {
    std::vector<ListItemData> rows;
    const std::shared_ptr<Role> dizi = RoleOf(obj);
    const auto& save = GameManager::Instance().save;
    if (!dizi || !save || !save->player) return rows;
    const auto& known = xinfa ? dizi->Xinfas : dizi->Wuxues;
    for (const std::shared_ptr<Wuxue>& art : xinfa ? save->player->Xinfas : save->player->Wuxues) {
        // an invented art has no manual to teach it with
        if (!art || WuxueManager::IsCustomWuxue(art->wuxueId)) continue;
        const bool has = std::any_of(known.begin(), known.end(),
                                     [&](const std::shared_ptr<Wuxue>& k) { return k && k->wuxueId == art->wuxueId; });
        if (!has) AddWuxueRow(rows, *art);
    }
    return rows;
}

bool IsZonggang(CanyeType type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) <= 9; }

// Whether the essence page `canye` fits the chosen page `outline`: each outline takes its own essence,
// and an essence page chosen in its place takes any essence.
bool FitsOutline(const CanyeItem& outline, const CanyeItem& canye) {
    if (IsZonggang(canye.canyeType)) return false;
    return IsZonggang(outline.canyeType) ? GameManager::JingyaoFitsZonggang(outline, canye) : true;
}

// The player's own table arts at their highest level, inner arts aside, as "【kind】name".
std::vector<ListItemData> MaxReleaseRows(const std::any&) {
    std::vector<ListItemData> rows;
    const auto& save = GameManager::Instance().save;
    if (!save || !save->player) return rows;
    const WuxueManager& wuxues = WuxueManager::Instance();
    for (const std::shared_ptr<Wuxue>& art : save->player->Wuxues) {
        if (!art || art->WuxueType == WuxueType::心法 || !WuxueManager::IsMaxLevel(art.get()) ||
            art->wuxueId >= Param::CustomStartNumber)
            continue;
        rows.push_back({std::any(art->wuxueId),
                        "【" + WuxueManager::WuxueTypeShortName(art->WuxueType) + "】" + wuxues.WuxueName(art->wuxueId),
                        wuxues.WuxueLevel(art->wuxueId), WuxueSprite(art->wuxueId)});
    }
    return rows;
}

// Every pill of the bag with its count (the battle's pill button).
std::vector<ListItemData> PillRows(const std::any&) {
    std::vector<ListItemData> rows;
    const auto& save = GameManager::Instance().save;
    if (!save) return rows;
    for (const std::shared_ptr<Item>& item : save->items) {
        if (!dynamic_cast<const PillItem*>(item.get())) continue;
        rows.push_back({std::any(item),
                        ItemManager::Instance().ItemNameWithColor(item->itemId) + " x " + std::to_string(item->itemCount),
                        item->itemLevel, ItemKindSprite(item->itemId)});
    }
    return rows;
}

// The bag's remnant pages of one art kind that pass the test, by their coloured names.
template <typename Test>
std::vector<ListItemData> CanyeRows(WuxueType type, Test test) {
    std::vector<ListItemData> rows;
    const auto& save = GameManager::Instance().save;
    if (!save) return rows;
    for (const std::shared_ptr<Item>& item : save->items) {
        const auto* canye = dynamic_cast<const CanyeItem*>(item.get());
        if (!canye || canye->WuxueType != type || !test(*canye)) continue;
        rows.push_back({std::any(item), ItemManager::Instance().ItemNameWithColor(item.get()), item->itemLevel,
                        ItemKindSprite(item->itemId)});
    }
    return rows;
}

// The outline page a chooser was opened for, or null.
const CanyeItem* OutlineOf(const std::any& obj) {
    const auto* item = std::any_cast<std::shared_ptr<Item>>(&obj);
    return item ? dynamic_cast<const CanyeItem*>(item->get()) : nullptr;
}

}  // namespace

void InstallRoleListBuilders() {
    ListWindow::SetListBuilder(
        ListType::武学总纲,
        [](const std::any& obj) {
            // raising an invented art: only the outline kind the art was made from
            if (const auto* art = std::any_cast<std::shared_ptr<Wuxue>>(&obj)) {
                if (!*art) return std::vector<ListItemData>{};
                const Wuxue& wuxue = **art;
                return CanyeRows(wuxue.WuxueType, [&wuxue](const CanyeItem& canye) {
                    return GameManager::Instance().ZonggangFitsCustomWuxue(canye, wuxue);
                });
            }
            const auto* type = std::any_cast<WuxueType>(&obj);
            if (!type) return std::vector<ListItemData>{};
            return CanyeRows(*type, [](const CanyeItem& canye) { return IsZonggang(canye.canyeType); });
        },
        [](const std::any& obj) {
            if (const auto* art = std::any_cast<std::shared_ptr<Wuxue>>(&obj))
                return *art ? WuxueTypeName((*art)->WuxueType) + "总纲" : std::string();
            const auto* type = std::any_cast<WuxueType>(&obj);
            return type ? WuxueTypeName(*type) + "总纲" : std::string();
        });
    ListWindow::SetListBuilder(
        ListType::武学精要,
        [](const std::any& obj) {
            const CanyeItem* outline = OutlineOf(obj);
            if (!outline) return std::vector<ListItemData>{};
            return CanyeRows(outline->WuxueType, [outline](const CanyeItem& canye) { return FitsOutline(*outline, canye); });
        },
        [](const std::any& obj) {
            const CanyeItem* outline = OutlineOf(obj);
            return outline ? WuxueTypeName(outline->WuxueType) + "精要" : std::string();
        });
    ListWindow::SetListBuilder(ListType::传授武学, [](const std::any& obj) { return TeachRows(obj, false); });
    ListWindow::SetListBuilder(ListType::传授心法, [](const std::any& obj) { return TeachRows(obj, true); });
    ListWindow::SetListBuilder(ListType::满级基础招式, MaxReleaseRows);
    ListWindow::SetListBuilder(ListType::丹药, PillRows);
    ListWindow::SetListBuilder(ListType::所学心法, XinfaRows);
    ListWindow::SetListBuilder(ListType::释放招式, AttackRows);
    ListWindow::SetListBuilder(ListType::治疗招式, HealRows);
    ListWindow::SetListBuilder(ListType::装备选择, EquipRows, [](const std::any& obj) {
        const auto* type = std::any_cast<EquipType>(&obj);
        return std::string("选择") + (type ? EquipTypeName(*type) : "");
    });
}
