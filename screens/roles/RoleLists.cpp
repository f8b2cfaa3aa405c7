/*
 * Builds one chooser list here and connects each role-related ListType to the function that makes
 * its rows. InstallRoleListBuilders passes the builders to ListWindow, which can then call them
 * with the opener's argument as a std::any. Apart from the local list of mastered arts, the row
 * functions come from the included screens.
 */
#include "screens/roles/RoleLists.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ListWindow.h"
#include "core/Param.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/WuxueManager.h"
#include "screens/Icons.h"
#include "screens/battle/BattleWindow.h"
#include "screens/roles/CreateCustomWuxueWindow.h"
#include "screens/roles/DiziWuxueWindow.h"
#include "screens/roles/XinfaWindow.h"
#include "screens/roles/ZhaoshiWindow.h"
#include "screens/roles/ZhuangbeiWindow.h"

namespace {

// The chooser rows of 满级基础招式, which no screen opens: the player's own table arts at their
// highest level, inner arts aside, as "【kind】name".
std::vector<ListItemData> MaxReleaseList(const std::any&) {
    std::vector<ListItemData> rows;
    const auto& save = GameManager::Instance().save;
    // Without a loaded save or a player the chooser gets an empty list.
    if (!save || !save->player) return rows;
    const WuxueManager& wuxues = WuxueManager::Instance();
    for (const std::shared_ptr<Wuxue>& art : save->player->Wuxues) {
        // The null test has to come first because the later tests dereference the art. Ids from
        // Param::CustomStartNumber upward are skipped.
        if (!art || art->WuxueType == WuxueType::心法 || !WuxueManager::IsMaxLevel(art.get()) ||
            art->wuxueId >= Param::CustomStartNumber)
            continue;
        // The row's value is the art id. The level shown is looked up by that id through
        // WuxueManager, not read from the art.
        rows.push_back({std::any(art->wuxueId),
                        "【" + WuxueManager::WuxueTypeShortName(art->WuxueType) + "】" + wuxues.WuxueName(art->wuxueId),
                        wuxues.WuxueLevel(art->wuxueId), WuxueSprite(art->wuxueId)});
    }
    return rows;
}

}  // namespace

void InstallRoleListBuilders() {
    ListWindow::SetListBuilder(ListType::武学总纲, WuxueZonggang, WuxueZonggangTitle);
    ListWindow::SetListBuilder(ListType::武学精要, WuxueJingyao, WuxueJingyaoTitle);
    // Both teaching modes share ChuanshouList; only the flag differs, true for 传授心法.
    ListWindow::SetListBuilder(ListType::传授武学, [](const std::any& obj) { return ChuanshouList(obj, false); });
    ListWindow::SetListBuilder(ListType::传授心法, [](const std::any& obj) { return ChuanshouList(obj, true); });
    ListWindow::SetListBuilder(ListType::满级基础招式, MaxReleaseList);
    ListWindow::SetListBuilder(ListType::丹药, PillList);
    ListWindow::SetListBuilder(ListType::所学心法, LearnedXinfaList);
    ListWindow::SetListBuilder(ListType::释放招式, ReleaseList);
    ListWindow::SetListBuilder(ListType::治疗招式, RecoverReleaseList);
    ListWindow::SetListBuilder(ListType::装备选择, EquipSelectList, EquipSelectTitle);
}
