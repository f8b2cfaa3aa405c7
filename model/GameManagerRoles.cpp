// Levels, experience, disciples, talents and recruiting areas of the game state.
#include <algorithm>
#include <utility>
#include <array>
#include <cmath>
#include <limits>

#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/ExperienceManager.h"
#include "model/GameManager.h"
#include "model/JianghuManager.h"
#include "model/RoleManager.h"
#include "model/TalentManager.h"

namespace {

// Player levels that each bring one more disciple place.
constexpr std::array<int, 5> kDiziPlaceLevels = {15, 40, 65, 85, 100};

// Awakening chance by the number of filled talent slots (0 .. 4).
constexpr std::array<int, 5> kJuexingRates = {100, 80, 60, 40, 0};

// Returns pointers to the role's own fields in slot order, so a write through the array changes
// the role itself. WuxingLevelUp and SwitchTalentId use it to treat four separate fields as one
// list; the pointers are good only while the role lives.
std::array<int*, 4> TalentSlots(Role& role) {
    return {&role.TalentId, &role.TalentId2, &role.TalentId3, &role.TalentId4};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Levels and attributes
// ---------------------------------------------------------------------------------------------

void GameManager::LevelUp() {
    const auto& player = Player();
    if (!player) throw GameError("GameManager: the save has no player");
    RoleLevelUp(*player);
}

void GameManager::LevelUp(Role& role) { RoleLevelUp(role); }

void GameManager::RoleLevelUp(Role& role) {
    // The price is looked up with the level the role is leaving, so it has to be paid before Level
    // rises. Nothing here checks the balance: a role with too little experience ends up below
    // zero.
    role.Experience -= ExperienceManager::Instance().GetExperience(role.Level);
    role.Level += 1;
    role.qianneng += 4;
}

void GameManager::LevelUpAttr(Role& role, PlayerAttrType attrType) {
    if (role.qianneng < 1) return;
    role.qianneng -= 1;
    AddPlayerAttr(role, attrType, 1);
}

void GameManager::AddPlayerAttr(Role& role, PlayerAttrType attrType, int /*value: the step is always 1*/) {
    switch (attrType) {
        case PlayerAttrType::力量: role.liliang += 1; break;
        case PlayerAttrType::体魄: role.tipo += 1; break;
        case PlayerAttrType::内功: role.neigong += 1; break;
        case PlayerAttrType::真气: role.zhenqi += 1; break;
        case PlayerAttrType::身法: role.shenfa += 1; break;
        case PlayerAttrType::轻功: role.qinggong += 1; break;
    }
}

void GameManager::AddQianneng(Role& role, int value) { role.qianneng += value; }

void GameManager::AddExperience(Role& role, int experience) {
    // The sum is made in 64 bits because two large ints could overflow before the clamp sees them.
    // Param::ResourceMax bounds only the top; the lower bound is the int minimum, so a large
    // deduction can leave a negative balance.
    const long long value = static_cast<long long>(role.Experience) + experience;
    role.Experience = static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), Param::ResourceMax));

    // Only disciples rise by themselves. For the player the cast gives null and the method ends
    // with the experience banked, to be spent through LevelUp.
    auto* dizi = dynamic_cast<Dizi*>(&role);
    if (!dizi || dizi->Level >= Param::MaxLevel) return;
    const auto& player = Player();
    const int playerLevel = player ? player->Level : 0;
    // A disciple's level limit is the player's level plus Param::PlayerLimitDizievel plus its own
    // wuxing. RoleLevelUp runs once, not in a loop, so experience for further levels stays banked
    // until a later call.
    if (dizi->Experience >= ExperienceManager::Instance().GetExperience(dizi->Level) &&
        dizi->Level < playerLevel + Param::PlayerLimitDizievel + dizi->wuxing) {
        RoleLevelUp(*dizi);
        WindowManager::Instance().Text(RoleManager::Instance().RoleNameWithColor(*dizi) + " 等级提升");
    }
}

void GameManager::AddExperience(int experience) {
    const auto& player = Player();
    if (!player) throw GameError("GameManager: the save has no player");
    AddExperience(*player, experience);
}

void GameManager::DistributeExperience(int experience) {
    std::vector<std::shared_ptr<Role>> roles;
    for (const auto& cell : CurrentSave().zhenfaRoles)
        if (cell) roles.push_back(cell);
    // A role's weight is the level sum minus its own level. Levels 10 and 30 sum to 40, giving
    // weights 30 and 10 and a gapSum of 40, so 100 experience splits into 75 for the lower role
    // and 25 for the higher.
    long long levelSum = 0;
    for (const auto& role : roles) levelSum += role->Level;
    long long gapSum = 0;
    for (const auto& role : roles) gapSum += levelSum - role->Level;
    for (const auto& role : roles) {
        int share = experience;
        // A single role in the lineup has weight 0; this test avoids dividing by zero and leaves
        // it the full amount.
        if (gapSum != 0) {
            const long long product = (levelSum - role->Level) * static_cast<long long>(experience);
            // Shares round up, so together they may exceed the amount: three roles at level 10
            // sharing 100 experience weigh 20 out of 60 and get 34 each, 102 in all.
            share = static_cast<int>(std::ceil(static_cast<float>(product) / static_cast<float>(gapSum)));
        }
        AddExperience(*role, share);
    }
}

// ---------------------------------------------------------------------------------------------
// Disciples
// ---------------------------------------------------------------------------------------------

int GameManager::DiziMaxCount() const {
    const int level = PlayerLevel();
    int bonus = 0;
    for (int threshold : kDiziPlaceLevels)
        if (level >= threshold) ++bonus;
    return Param::DiziDefaultCount + CurrentSave().additionDiziCount + bonus;
}

int GameManager::NextDiziLevel() const {
    const int level = PlayerLevel();
    // Needs kDiziPlaceLevels in ascending order, since the first threshold above the level is
    // returned. The strict comparison complements the >= in DiziMaxCount: at level 40 that place
    // already counts and the answer is 65.
    for (int threshold : kDiziPlaceLevels)
        if (level < threshold) return threshold;
    return 0;
}

bool GameManager::AbleZhaomu() const {
    return static_cast<long long>(CurrentSave().dizis.size()) < DiziMaxCount();
}

std::shared_ptr<Dizi> GameManager::Zhaomu(int dungeonId) {
    const auto enemy = JianghuManager::Instance().GetRandomEnemyData(dungeonId);
    if (!enemy) throw GameError("GameManager.Zhaomu: dungeon " + std::to_string(dungeonId) + " has no enemy to recruit");
    auto dizi = RoleManager::Instance().CreateDizi(*enemy);
    if (!dizi) throw GameError("GameManager.Zhaomu: no disciple made");
    if (dizi->UnquieID.empty()) dizi->UnquieID = CreateUnquieID();
    AddDizi(dizi);
    return dizi;
}

void GameManager::AddDizi(const std::shared_ptr<Dizi>& dizi) {
    if (dizi) CurrentSave().dizis.push_back(dizi);
}

std::optional<std::string> GameManager::RemoveDiziRefusal(const std::shared_ptr<Dizi>& dizi) const {
    const Save& s = CurrentSave();
    // The empty text is a refusal that RemoveDizi keeps silent, while nullopt means the dismissal
    // may go ahead. Callers must test the optional itself, not whether the text is empty.
    if (!dizi || std::find(s.dizis.begin(), s.dizis.end(), dizi) == s.dizis.end()) return "";
    int pieces = 0;
    for (auto* slot : std::as_const(*dizi).EquipSlots())
        if (*slot) ++pieces;
    // Every piece the disciple wears must find a bag place, or none is taken off.
    if (FreeBeibaoCount() < pieces) return "背包空间不足，无法逐出弟子";
    return std::nullopt;
}

bool GameManager::RemoveDizi(const std::shared_ptr<Dizi>& dizi) {
    if (const auto refusal = RemoveDiziRefusal(dizi)) {
        if (!refusal->empty()) WindowManager::Instance().Error(*refusal);
        return false;
    }
    Save& s = CurrentSave();
    // RemoveDiziRefusal has already found a free place for every worn piece, which is why the
    // result of AddEquipItem is not checked. Each slot is emptied after the handover, so a piece
    // does not stay with both disciple and bag.
    for (auto* slot : dizi->EquipSlots()) {
        if (!*slot) continue;
        AddEquipItem(*slot);
        slot->reset();
    }
    // The lineup holds its own shared pointers; without this step a dismissed disciple would stay
    // alive and keep its cell.
    for (auto& cell : s.zhenfaRoles)
        if (cell == dizi) cell.reset();
    // The search cannot miss, because the refusal check confirmed membership. Do not read dizi
    // after the erase: a caller may have passed a reference to this very vector element.
    s.dizis.erase(std::find(s.dizis.begin(), s.dizis.end(), dizi));
    return true;
}

void GameManager::AddWuxing(Dizi& dizi) { WuxingLevelUp(dizi); }

void GameManager::WuxingLevelUp(Dizi& dizi) {
    dizi.wuxing += 1;
    // The test is for equality after the increase, so each of these values gives one chance as it
    // is reached, and a failed roll is not repeated at the next wuxing.
    if (dizi.wuxing != 4 && dizi.wuxing != 7 && dizi.wuxing != 10 && dizi.wuxing != 12) return;

    const RoleData& data = RoleManager::Instance().GetRoleData(dizi.roleId);
    auto slots = TalentSlots(dizi);
    std::vector<int> candidates;
    for (int talentId : {data.talentId, data.talentId2, data.talentId3, data.talentId4}) {
        if (talentId == 0) continue;
        if (std::none_of(slots.begin(), slots.end(), [talentId](const int* slot) { return *slot == talentId; }))
            candidates.push_back(talentId);
    }
    if (candidates.empty()) return;
    const auto filled = std::count_if(slots.begin(), slots.end(), [](const int* slot) { return *slot != 0; });
    // The count of filled slots picks the chance: two filled give kJuexingRates[2], which is 60.
    // Four filled give 0, as no slot is free.
    if (!HoloUtils::IsInRate(kJuexingRates[static_cast<std::size_t>(filled)])) return;

    const int talentId = candidates[static_cast<std::size_t>(HoloUtils::Range(0, static_cast<int>(candidates.size()) - 1))];
    for (int* slot : slots) {
        if (*slot == 0) {
            *slot = talentId;
            break;
        }
    }
    WindowManager::Instance().Prompt(RoleManager::Instance().RoleNameWithColor(dizi) + " 觉醒天赋 " +
                                     TalentManager::Instance().TalentNameWithColor(talentId));
}

std::vector<std::shared_ptr<Dizi>> GameManager::GetXiaohaoDizi(const Dizi& dizi) const {
    std::vector<std::shared_ptr<Dizi>> result;
    for (const auto& other : CurrentSave().dizis)
        if (other && other.get() != &dizi && other->wuxing > dizi.wuxing) result.push_back(other);
    return result;
}

bool GameManager::BattleRoleIsNull() const {
    const auto& cells = CurrentSave().zhenfaRoles;
    return std::all_of(cells.begin(), cells.end(), [](const std::shared_ptr<Role>& cell) { return !cell; });
}

int GameManager::GetMenpaiBattleValue() const {
    const Save& s = CurrentSave();
    long long total = 0;
    if (s.player) total += RoleManager::Instance().BattleValue(*s.player);
    for (const auto& dizi : s.dizis)
        if (dizi) total += RoleManager::Instance().BattleValue(*dizi);
    return static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// ---------------------------------------------------------------------------------------------
// Talents of the player
// ---------------------------------------------------------------------------------------------

bool GameManager::TalentIsJuexing(int talentId) const {
    const auto& ids = CurrentSave().juexingTalentIds;
    return std::find(ids.begin(), ids.end(), talentId) != ids.end();
}

void GameManager::JuexingTalentId(int talentId) {
    if (!TalentIsJuexing(talentId)) CurrentSave().juexingTalentIds.push_back(talentId);
}

void GameManager::SwitchTalentId(int talentId, int index) {
    const auto& player = Player();
    if (!player) throw GameError("GameManager: the save has no player");
    auto slots = TalentSlots(*player);
    // Clearing comes before writing, so the talent cannot sit in two slots. An index outside 1 to
    // 4 therefore just takes the talent off; whatever the target slot held is overwritten.
    for (int* slot : slots)
        if (*slot == talentId) *slot = 0;
    if (index >= 1 && index <= 4) *slots[static_cast<std::size_t>(index - 1)] = talentId;
}

// ---------------------------------------------------------------------------------------------
// Recruiting areas
// ---------------------------------------------------------------------------------------------

void GameManager::UnLockZhaomuAreaId(int areaId) {
    const auto& areas = JianghuManager::Instance().AreaDatas();
    auto found = areas.find(areaId);
    if (found == areas.end()) return;
    const auto* dungeon = dynamic_cast<const DungeonData*>(found->second.get());
    if (!dungeon) return;
    auto& ids = CurrentSave().zhaomuAreaIds;
    // A dungeon is recorded once, even when it has no recruiting price; ZhaomuAreaIds filters
    // those out, and the prompt appears only for priced ones.
    if (std::find(ids.begin(), ids.end(), areaId) != ids.end()) return;
    ids.push_back(areaId);
    if (dungeon->ZhaomuShengwang > 0)
        WindowManager::Instance().Prompt("可在" + JianghuManager::Instance().GetAreaName(areaId) + "进行招募！");
}

std::vector<int> GameManager::ZhaomuAreaIds() const {
    const auto& areas = JianghuManager::Instance().AreaDatas();
    std::vector<int> result;
    for (int areaId : CurrentSave().zhaomuAreaIds) {
        // Saved IDs are looked up again on each call, so one that is not a known dungeon is
        // skipped instead of failing.
        auto found = areas.find(areaId);
        if (found == areas.end()) continue;
        const auto* dungeon = dynamic_cast<const DungeonData*>(found->second.get());
        if (dungeon && dungeon->ZhaomuShengwang > 0) result.push_back(areaId);
    }
    return result;
}
