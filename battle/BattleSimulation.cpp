/*
 * Plays one area on the shared BattleManager and reports what it changed in the current save.
 * LoadTables must run first, and UseTableFolder before it when the tables come from a folder.
 * GenerateParty only returns a save: the caller has to put it into GameManager before Run, which
 * reads the lineup, currencies and bag from there. Run takes a snapshot, steps the engine until a
 * stop condition holds and subtracts the snapshot from the final state. The view passed to Run is
 * only read for its counts, not connected to the battle.
 */
#include "battle/BattleSimulation.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "battle/BuffManager.h"
#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "model/ItemData.h"
#include "model/ExperienceManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/PassiveManager.h"
#include "model/RoleManager.h"
#include "model/TalentManager.h"
#include "model/JianghuManager.h"
#include "model/WuxueManager.h"

namespace battle_sim {
namespace {
// Adds up stacks that share an ID and skips empty entries. The ordered map also makes Run list its
// items by rising ID.
std::map<int, int> BagCounts() {
    std::map<int, int> counts;
    for (const auto& item : GameManager::Instance().save->items)
        if (item) counts[item->itemId] += item->itemCount;
    return counts;
}

// The equipment kind each slot of Role::EquipSlots holds.
constexpr EquipType kSlotTypes[] = {EquipType::武器, EquipType::护肩, EquipType::防具, EquipType::腰带,
                                    EquipType::鞋子, EquipType::戒子, EquipType::玉佩, EquipType::项链};

// Takes the first catalogue entry that fits kind and grade and has no art bound to it (WuxueId 0).
// Only weapons are also matched against the art kind, since the other slots do not depend on it.
std::shared_ptr<EquipItem> OrdinaryPiece(EquipType type, WuxueType artKind, Level grade) {
    const ItemManager& items = ItemManager::Instance();
    for (const auto& [id, data] : items.ItemDatas()) {
        const auto* equip = ItemDataAs<EquipItemData>(data.get());
        if (!equip || equip->equipType != type || equip->ItemLevel != grade || equip->WuxueId != 0) continue;
        if (type == EquipType::武器 && items.GetWuxueType(id) != artKind) continue;
        auto piece = items.CreateShopEquip(id);
        piece->itemLevel = grade;
        return piece;
    }
    // The grade is printed one above its enum value, so enum value 0 reads as grade 1.
    throw GameError("no ordinary equipment of kind " + std::to_string(static_cast<int>(type)) + " at grade " +
                    std::to_string(static_cast<int>(grade) + 1) + " in the item table");
}

// Sums over every filled lineup cell, so the gain Run reports is that of the whole party.
int PartyExperience() {
    int sum = 0;
    for (const auto& role : GameManager::Instance().save->zhenfaRoles)
        if (role) sum += role->Experience;
    return sum;
}
}  // namespace

void UseTableFolder(const std::string& folder) {
    HoloUtils::SetTextLoader(HoloUtils::TableFolderLoader(folder));
}

void LoadTables() {
    TalentManager::Instance().Init();
    ItemManager::Instance().Init();
    WuxueManager::Instance().Init();
    PassiveManager::Instance().Init();
    RoleManager::Instance().Init();
    JianghuManager::Instance().Init();
    ExperienceManager::Instance().Init();
    BuffManager::Instance().Init();
    BuffManager::InstallItemTexts();
}

// Relies on the world list being sorted by rising entry level, because the walk stops at the first
// region beyond the level. With entry levels 1, 10 and 20, level 15 takes the first, then the
// second, and stops at the third. The first region is accepted unconditionally, so level 0 still
// gets one. The reference points into the manager's own table data.
const JianghuData& RegionAtLevel(int level) {
    const JianghuManager& world = JianghuManager::Instance();
    const JianghuData* reached = nullptr;
    for (int id : world.JianghuList()) {
        const JianghuData& region = *world.JianghuDatas().at(id);
        if (!reached || region.enterLevel <= level) reached = &region;
        if (region.enterLevel > level) break;
    }
    if (!reached) throw GameError("the world table lists no region");
    return *reached;
}

// Remembers the region passed just before the reached one. It stays null when the reached region
// heads the list, which selects that region's own grade.
Level GearGradeAtLevel(int level) {
    const JianghuManager& world = JianghuManager::Instance();
    const JianghuData& reached = RegionAtLevel(level);
    const JianghuData* before = nullptr;
    for (int id : world.JianghuList()) {
        if (id == reached.jianghuId) break;
        before = world.JianghuDatas().at(id).get();
    }
    return before ? before->level : reached.level;
}

// The reached region's position in the list sets the size: position 0 gives 3, position 2 gives 5,
// and position 8 would give 11 but is cut to 9.
int PartySizeAtLevel(int level) {
    const JianghuManager& world = JianghuManager::Instance();
    const int reached = RegionAtLevel(level).jianghuId;
    int index = 0;
    for (int id : world.JianghuList()) {
        if (id == reached) break;
        ++index;
    }
    return std::min(9, 3 + index);
}

std::shared_ptr<Save> GenerateParty(int count, int level, bool gear) {
    // One distinct cell per possible member; the clamp of count to 9 keeps the index inside this
    // list.
    static const int cells[] = {4, 1, 7, 3, 5, 0, 2, 6, 8};
    const WuxueManager& wuxues = WuxueManager::Instance();
    std::vector<int> attacks;
    int heal = 0;
    for (const auto& [id, data] : wuxues.WuxueDatas()) {
        if (WuxueManager::IsCustomWuxue(id)) continue;
        if (data->WuxueCategory == WuxueCategory::招式 && attacks.size() < 3) attacks.push_back(id);
        // Zero stands for no healing art found yet, so the first one that does not revive is kept.
        if (auto* recover = dynamic_cast<const RecoverReleaseWuxueData*>(data.get()); recover && !recover->IsReborn && heal == 0)
            heal = id;
    }
    // Integer division raises the arts one level per 12 role levels: level 30 gives 3, and level
    // 108 or more gives 10.
    const int artLevel = std::min(10, 1 + level / 12);
    const Level grade = gear ? GearGradeAtLevel(level) : Level::Level1;
    const WuxueType artKind = attacks.empty() ? WuxueType::拳掌 : wuxues.GetWuxueType(attacks[0]);
    auto save = std::make_shared<Save>();
    // A count of zero or less still yields the hero alone.
    count = std::clamp(count, 1, 9);
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<Role> role;
        if (i == 0) {
            auto player = std::make_shared<Player>();
            // The hero is one object shared by the save and the lineup, so changes made in battle
            // show in both.
            save->player = player;
            role = player;
        } else {
            auto dizi = std::make_shared<Dizi>();
            dizi->LiliangZizhi = dizi->TipoZizhi = dizi->NeigongZizhi = 1000;
            dizi->ZhenqiZizhi = dizi->ShenfaZizhi = dizi->QinggongZizhi = 1000;
            save->dizis.push_back(dizi);
            role = dizi;
        }
        role->UnquieID = "sim" + std::to_string(i);
        role->RoleName = i == 0 ? "少侠" : "弟子" + std::to_string(i);
        role->Gender = i % 2 == 0 ? Gender::男 : Gender::女;
        role->Level = level;
        role->liliang = role->tipo = role->neigong = role->zhenqi = role->shenfa = role->qinggong = level + 5;
        role->RecoverStrategy = RecoverStrategy::CreateDefault();
        for (std::size_t k = 0; k < attacks.size(); ++k) {
            // Each role gets its own art object, while the move slot stores just the ID.
            auto art = wuxues.CreateWuxue(attacks[k]);
            art->level = artLevel;
            role->Wuxues.push_back(art);
            role->Release[k] = attacks[k];
        }
        if (i > 0 && heal != 0) {
            auto art = wuxues.CreateWuxue(heal);
            art->level = artLevel;
            role->Wuxues.push_back(art);
            role->RecoverRelease[0] = heal;
        }
        if (gear) {
            auto slots = role->EquipSlots();
            // Slots and kSlotTypes are matched by index, so a change to the order or number of the
            // role's slots has to be made in both.
            for (std::size_t k = 0; k < slots.size(); ++k) *slots[k] = OrdinaryPiece(kSlotTypes[k], artKind, grade);
        }
        save->zhenfaRoles[static_cast<std::size_t>(cells[i])] = role;
    }
    return save;
}

Result Run(const Options& options, HeadlessBattleView& view) {
    BattleManager& battle = BattleManager::Instance();
    const Save& save = *GameManager::Instance().save;
    const int jinqian = save.jinqian;
    const int shengwang = save.shengwang;
    const int yuanbao = save.yuanbao;
    const int experience = PartyExperience();
    const std::map<int, int> bag = BagCounts();
    // Wins are counted from this baseline, so victories already on the counter do not count
    // towards the target.
    const int wins = battle.WinCount();
    const int bossStep = JianghuManager::Instance().GetBossStep(options.areaId);
    const int wanted = options.steps > 0 ? options.steps : bossStep;

    Result result;
    battle.BattleBegin(options.areaId);
    int lastRound = 0;
    while (true) {
        // Settling is tested before anything else, so a finished challenge is closed here and
        // never stepped again.
        if (battle.IsSettling()) {
            result.stepsWon = battle.WinCount() - wins;
            battle.ChallengeOver();
            break;
        }
        if (battle.NextStepKind() == BattleStep::无) {
            result.lost = battle.LastResult() == BattleResult::Lose;
            break;
        }
        // Tested before the next step is taken, so no step beyond the wanted number is played.
        if (battle.WinCount() - wins >= wanted) break;
        // With a cap of 200 the run stops once the counter shows 201.
        if (battle.Round() > options.roundCap) {
            result.roundCapHit = true;
            break;
        }
        battle.NextStep();
        if (battle.Round() != lastRound) {
            // Only increases are added. When the counter falls back for a new step, it just sets a
            // new baseline: 0 to 3, back to 0, then to 2 gives 5 rounds.
            if (battle.Round() > lastRound) result.rounds += battle.Round() - lastRound;
            lastRound = battle.Round();
        }
    }
    result.stepsWon = battle.WinCount() - wins;
    // A run ended by its win target or the cap still has a step pending and must leave the battle.
    // The gains are read afterwards, so whatever leaving changes in the save is included.
    if (battle.NextStepKind() != BattleStep::无) battle.BattleExit();
    result.actions = view.ActionCount();
    result.commands = static_cast<int>(view.Commands().size());
    result.jinqian = save.jinqian - jinqian;
    result.shengwang = save.shengwang - shengwang;
    result.yuanbao = save.yuanbao - yuanbao;
    result.experience = PartyExperience() - experience;
    for (const auto& [id, count] : BagCounts()) {
        auto before = bag.find(id);
        // An ID absent from the earlier bag counts from 0; 5 before and 3 now gives -2.
        int gained = count - (before == bag.end() ? 0 : before->second);
        if (gained != 0) result.items.emplace_back(id, gained);
    }
    return result;
}

std::string Summary(const Options& options, const Result& result) {
    std::string text = "area " + std::to_string(options.areaId) + "\n";
    text += "rounds " + std::to_string(result.rounds) + ", actions " + std::to_string(result.actions) + ", commands " +
            std::to_string(result.commands) + ", steps won " + std::to_string(result.stepsWon) + "\n";
    text += "outcome ";
    // The cap is named ahead of a loss, and everything else reads as won, including a run that
    // stopped at its wanted steps.
    if (result.roundCapHit) text += "stopped: round cap of " + std::to_string(options.roundCap) + " reached";
    else if (result.lost) text += "lost";
    else text += "won";
    text += "\n";
    text += "gains: experience " + std::to_string(result.experience) + ", silver " + std::to_string(result.jinqian) +
            ", reputation " + std::to_string(result.shengwang) + ", ingots " + std::to_string(result.yuanbao) + "\n";
    for (const auto& [id, count] : result.items)
        text += "item " + std::to_string(id) + " x " + std::to_string(count) + "\n";
    return text;
}

std::string TraceText(const HeadlessBattleView& view) {
    std::string text;
    for (const std::string& line : view.Trace()) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace battle_sim
