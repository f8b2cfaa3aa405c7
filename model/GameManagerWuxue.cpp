// Martial arts held by roles: learning, levels, move slots, healer strategy and player-made arts.
#include <algorithm>
#include <memory>

#include "core/GameError.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/RoleManager.h"
#include "model/WuxueManager.h"

namespace {

// Skips null entries and gives the first match, or null. The pointer shares ownership of the
// role's own record, so a level change made through it reaches the role.
std::shared_ptr<Wuxue> FindById(const std::vector<std::shared_ptr<Wuxue>>& list, int wuxueId) {
    for (const auto& wuxue : list)
        if (wuxue && wuxue->wuxueId == wuxueId) return wuxue;
    return nullptr;
}

// Puts an art into one slot of a slot array; the art leaves any other slot it held.
template <std::size_t N>
void SetSlot(std::array<int, N>& slots, int index, int wuxueId, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        throw GameError(std::string("GameManager.") + what + ": no slot " + std::to_string(index));
    // Only real arts are searched for, since 0 is the empty mark. With slots 7, 0, 5, putting 5 at
    // index 0 first clears the last slot and then overwrites the 7, giving 5, 0, 0; the replaced
    // art is not moved elsewhere.
    if (wuxueId > 0) {
        for (int& slot : slots)
            if (slot == wuxueId) slot = 0;
    }
    slots[static_cast<std::size_t>(index)] = wuxueId;
}

// The four kinds of outline page and the definition kind each builds.
enum class OutlineKind { Attack, Poison, Heal, Purify, Xinfa };

OutlineKind KindOfOutline(const CanyeItem& canyez) {
    const int type = static_cast<int>(canyez.canyeType);
    // Kinds 0 to 5 all build plain attack arts, and 6 to 9 one kind each. IsZonggangKind repeats
    // this range of 0 to 9, so a new outline kind has to be added in both places.
    if (type >= 0 && type <= 5) return OutlineKind::Attack;
    switch (type) {
        case 6: return OutlineKind::Heal;
        case 7: return OutlineKind::Purify;
        case 8: return OutlineKind::Poison;
        case 9: return OutlineKind::Xinfa;
        default:
            throw GameError("player-made art: page " + std::to_string(canyez.itemId) + " (kind " + std::to_string(type) +
                            ") is no outline page");
    }
}

OutlineKind KindOfDefinition(const WuxueData& data) {
    switch (data.WuxueCategory) {
        // Attack and poison arts share one category, so the art type is what separates them.
        case WuxueCategory::招式: return data.WuxueType == WuxueType::毒术 ? OutlineKind::Poison : OutlineKind::Attack;
        case WuxueCategory::治疗: return OutlineKind::Heal;
        case WuxueCategory::净化: return OutlineKind::Purify;
        case WuxueCategory::心法: return OutlineKind::Xinfa;
    }
    throw GameError("player-made art " + std::to_string(data.wuxueId) + " has an unknown category");
}

// The essential page's effect kinds that build something.
constexpr int kEssentialBuff = 2;
// This kind acts only on attack and poison arts, and the next one only on healing arts; the
// ApplyEssential overloads ignore kinds they do not handle.
constexpr int kEssentialReleasePassive = 4;
constexpr int kEssentialReborn = 5;

ReleaseWuxueEffect BuffEffect(const CanyeItem& canyej) {
    ReleaseWuxueEffect effect;
    effect.BuffType = static_cast<BuffType>(canyej.value2);
    effect.Rate = canyej.value3;
    effect.Value = canyej.value3;
    effect.Round = 1;
    effect.IsSelf = false;
    return effect;
}

std::shared_ptr<XinfaWuxueEffect> XinfaEntry(const CanyeItem* canyej) {
    auto entry = std::make_shared<XinfaWuxueEffect>();
    // Without a page the entry is still made, just without a passive. That keeps one entry per
    // level in xinfaWuxueEffects, as LevelUpCustomWuxue adds one each time.
    if (canyej) entry->Passives.push_back(Passive{static_cast<PassiveType>(canyej->value2), canyej->value3});
    return entry;
}

// Applies an essential page to an attack or poison art.
void ApplyEssential(ReleaseWuxueData& data, const CanyeItem* canyej) {
    if (!canyej) return;
    if (canyej->value1 == kEssentialReleasePassive)
        data.ReleasePassives.push_back(ReleasePassive{static_cast<ReleasePassiveType>(canyej->value2), canyej->value3});
    else if (canyej->value1 == kEssentialBuff)
        data.ReleaseWuxueEffects.push_back(BuffEffect(*canyej));
}

// Applies an essential page to a healing art.
void ApplyEssential(RecoverReleaseWuxueData& data, const CanyeItem* canyej) {
    // A null page means a level gained without an essence. IsReborn is a flag on the whole art:
    // once set here it stays, and a second such page changes nothing.
    if (!canyej) return;
    if (canyej->value1 == kEssentialBuff)
        data.ReleaseWuxueEffects.push_back(BuffEffect(*canyej));
    else if (canyej->value1 == kEssentialReborn)
        data.IsReborn = true;
}

// The essence kind an outline kind takes.
CanyeType JingyaoKindOf(CanyeType zonggang) {
    // The default answers for the attack and poison outlines but also for pages that are no
    // outline, so JingyaoFitsZonggang checks IsZonggangKind first.
    switch (zonggang) {
        case CanyeType::治疗总纲: return CanyeType::治疗精要;
        case CanyeType::净化总纲: return CanyeType::净化精要;
        case CanyeType::心法总纲: return CanyeType::心法精要;
        default: return CanyeType::武学精要;
    }
}

bool IsZonggangKind(CanyeType type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) <= 9; }

// The player-made definition of an art, or null.
std::shared_ptr<WuxueData> CustomDataOf(const Save& s, int wuxueId) {
    // The result shares the definition held in the save, so LevelUpCustomWuxue edits the saved art
    // through it.
    for (const auto* dictionary : {&s.customReleaseDatas, &s.customXinfaDatas}) {
        auto found = dictionary->find(wuxueId);
        if (found != dictionary->end()) return found->second;
    }
    return nullptr;
}

template <typename Stage>
const Stage& PreviousStage(const std::vector<Stage>& stages, const Wuxue& wuxue) {
    // Index n - 1 belongs to level n: an art at level 3 needs at least three stages and builds on
    // index 2. Callers copy the returned reference before appending, because push_back may move
    // the vector's storage.
    if (wuxue.level < 1 || static_cast<std::size_t>(wuxue.level) > stages.size())
        throw GameError("player-made art " + std::to_string(wuxue.wuxueId) + " has no stage for level " +
                        std::to_string(wuxue.level));
    return stages[static_cast<std::size_t>(wuxue.level - 1)];
}

}  // namespace

std::vector<std::shared_ptr<Wuxue>> GameManager::GetWuxues(WuxueNavType wuxueNavType) const {
    const auto& player = Player();
    if (!player) throw GameError("GameManager: the save has no player");
    std::vector<std::shared_ptr<Wuxue>> result;
    const int tab = static_cast<int>(wuxueNavType);
    for (const auto* list : {&player->Wuxues, &player->Xinfas}) {
        for (const auto& wuxue : *list) {
            if (!wuxue) continue;
            if (tab == 0 || static_cast<int>(WuxueManager::Instance().GetWuxueType(wuxue->wuxueId)) == tab - 1)
                result.push_back(wuxue);
        }
    }
    return result;
}

std::shared_ptr<Wuxue> GameManager::GetWuxue(const Role& role, int wuxueId) const { return FindById(role.Wuxues, wuxueId); }

std::shared_ptr<Wuxue> GameManager::GetXinfa(const Role& role, int wuxueId) const { return FindById(role.Xinfas, wuxueId); }

std::shared_ptr<Wuxue> GameManager::GetPlayerWuxue(int wuxueId) const {
    const auto& player = Player();
    return player ? GetWuxue(*player, wuxueId) : nullptr;
}

std::shared_ptr<Wuxue> GameManager::GetPlayerXinfa(int wuxueId) const {
    const auto& player = Player();
    return player ? GetXinfa(*player, wuxueId) : nullptr;
}

std::optional<std::string> GameManager::LearnWuxueRefusal(const Role& role, int wuxueId) const {
    if (RoleManager::Instance().HasLearnedWuxue(role, wuxueId)) return "已习得该武学";
    // These caps hold for disciples only; the player is not limited here. The two lists are
    // counted apart, so a full Xinfas list does not block an ordinary art.
    if (dynamic_cast<const Dizi*>(&role)) {
        const bool isXinfa = WuxueManager::Instance().GetWuxueType(wuxueId) == WuxueType::心法;
        if (isXinfa && role.Xinfas.size() >= static_cast<std::size_t>(Param::DiziXinfaCountMax)) return "学习心法数量已达上限";
        if (!isXinfa && role.Wuxues.size() >= static_cast<std::size_t>(Param::DiziWuxueCountMax)) return "学习招式数量已达上限";
    }
    return std::nullopt;
}

bool GameManager::LearnWuxue(Role& role, int wuxueId) {
    if (const auto refusal = LearnWuxueRefusal(role, wuxueId)) {
        WindowManager::Instance().Error(*refusal);
        return false;
    }
    auto& wuxues = WuxueManager::Instance();
    const bool isXinfa = wuxues.GetWuxueType(wuxueId) == WuxueType::心法;
    auto wuxue = wuxues.CreateWuxue(wuxueId);
    if (!wuxue) throw GameError("GameManager.LearnWuxue: no record made for art " + std::to_string(wuxueId));
    (isXinfa ? role.Xinfas : role.Wuxues).push_back(std::move(wuxue));
    WindowManager::Instance().Text("成功习得 " + wuxues.WuxueNameWithColor(wuxueId));
    return true;
}

bool GameManager::LearnWuxue(int wuxueId) {
    const auto& player = Player();
    if (!player) throw GameError("GameManager: the save has no player");
    return LearnWuxue(*player, wuxueId);
}

std::optional<std::string> GameManager::WuxueLevelRefusal(const Wuxue& wuxue) const {
    // The top level is ruled out before the stage is fetched, so no price is asked for an art that
    // cannot rise. A mijiId of 0 or less means the step needs no manual.
    if (WuxueManager::IsMaxLevel(&wuxue)) return "当前武学已达到最高等级";
    const WuxueLevelUpStage stage = WuxueManager::Instance().GetWuxueLevelUpStage(wuxue.wuxueId, wuxue.level);
    if (stage.mijiId > 0 && GetItemCount(stage.mijiId) <= 0) return ItemManager::Instance().ItemName(stage.mijiId) + "数量不足";
    if (Experience() < stage.experience) return "经验值不足";
    return std::nullopt;
}

bool GameManager::WuxueLevel(Wuxue& wuxue) {
    if (const auto refusal = WuxueLevelRefusal(wuxue)) {
        WindowManager::Instance().Error(*refusal);
        return false;
    }
    // The stage is chosen by the current level, so it is read before level rises. The refusal
    // check has just confirmed manual and experience, so neither payment falls short.
    const WuxueLevelUpStage stage = WuxueManager::Instance().GetWuxueLevelUpStage(wuxue.wuxueId, wuxue.level);
    if (stage.mijiId > 0) AddItem(stage.mijiId, -1);
    AddExperience(*Player(), -stage.experience);
    wuxue.level += 1;
    return true;
}

void GameManager::SetZhaoshi(Role& role, int index, int wuxueId) { SetSlot(role.Release, index, wuxueId, "SetZhaoshi"); }

void GameManager::SetRecoverRelease(Role& role, int index, int wuxueId) {
    SetSlot(role.RecoverRelease, index, wuxueId, "SetRecoverRelease");
}

void GameManager::RefreshRecoverReleaseType(Role& role, int index, RecoverPriorityType value) {
    auto& order = role.RecoverStrategy.RecoverPriorityTypes;
    if (index < 0 || static_cast<std::size_t>(index) >= order.size())
        throw GameError("GameManager.RefreshRecoverReleaseType: no position " + std::to_string(index));
    // An exchange moves only two entries: with A, B, C, bringing C to index 0 gives C, B, A and
    // not C, A, B. A value that is not in the list changes nothing.
    auto it = std::find(order.begin(), order.end(), value);
    if (it == order.end()) return;
    std::swap(order[static_cast<std::size_t>(index)], *it);
}

void GameManager::RefreshRecoverPre(Role& role, int recoverPre) { role.RecoverStrategy.RecoverPre = recoverPre; }

void GameManager::RefreshRecoverConsumeType(Role& role, RecoverConsumeType value) {
    role.RecoverStrategy.RecoverConsumeType = value;
}

bool GameManager::JingyaoFitsZonggang(const CanyeItem& canyez, const CanyeItem& canyej) {
    return IsZonggangKind(canyez.canyeType) && canyej.WuxueType == canyez.WuxueType &&
           canyej.canyeType == JingyaoKindOf(canyez.canyeType);
}

bool GameManager::ZonggangFitsCustomWuxue(const CanyeItem& canyez, const Wuxue& wuxue) const {
    // Reads save directly, so asking before a game exists gives false instead of an error.
    if (!IsZonggangKind(canyez.canyeType) || !save) return false;
    const std::shared_ptr<WuxueData> data = CustomDataOf(*save, wuxue.wuxueId);
    if (!data || canyez.WuxueType != data->WuxueType) return false;
    // KindOfDefinition throws on an unknown category; for a yes-or-no question that counts as not
    // fitting.
    try {
        return KindOfOutline(canyez) == KindOfDefinition(*data);
    } catch (const GameError&) {
        return false;
    }
}

int GameManager::CreateCustomWuxue(const CanyeItem& canyez, const CanyeItem& canyej, const std::string& wuxueName) {
    Save& s = CurrentSave();
    const auto& player = s.player;
    if (!player) throw GameError("GameManager: the save has no player");
    // The ID comes from a counter in the save that rises at the end of this method.
    // RemoveCustomWuxue does not lower it, so the ID of a deleted art is not handed out again.
    const int wuxueId = Param::CustomStartNumber + s.customWuxueId;
    const OutlineKind kind = KindOfOutline(canyez);
    if (!JingyaoFitsZonggang(canyez, canyej))
        throw GameError("GameManager.CreateCustomWuxue: page " + std::to_string(canyej.itemId) + " is not the essence of page " +
                        std::to_string(canyez.itemId));

    std::shared_ptr<WuxueData> data;
    switch (kind) {
        case OutlineKind::Attack:
        case OutlineKind::Poison: {
            auto release = std::make_shared<ReleaseWuxueData>();
            release->WuxueType = canyez.WuxueType;
            release->WuxueCategory = WuxueCategory::招式;
            ReleaseWuxueStage stage;
            stage.RangeType = static_cast<RangeType>(canyez.value1);
            // The page's columns shift with the kind: consumption is value4 for an attack outline
            // but value3 for a poison one. LevelUpCustomWuxue must read the same columns, or later
            // stages would mix damage and cost.
            if (kind == OutlineKind::Attack) {
                stage.wgDamage = canyez.value2;
                stage.ngDamage = canyez.value3;
                stage.conumse = canyez.value4;
            } else {
                stage.duDamage = canyez.value2;
                stage.conumse = canyez.value3;
            }
            release->ReleaseWuxueStages.push_back(stage);
            ApplyEssential(*release, &canyej);
            data = release;
            break;
        }
        case OutlineKind::Heal: {
            auto recover = std::make_shared<RecoverReleaseWuxueData>();
            // The type is fixed here, not copied from the page. ZonggangFitsCustomWuxue later
            // compares against it, so outlines for raising this art must be of type 医术.
            recover->WuxueType = WuxueType::医术;
            recover->WuxueCategory = WuxueCategory::治疗;
            RecoverReleaseWuxueStage stage;
            stage.RangeType = static_cast<RangeType>(canyez.value1);
            stage.RecoverValue = canyez.value2;
            stage.Conumse = canyez.value3;
            recover->RecoverReleaseWuxueStages.push_back(stage);
            // Cd belongs to the art as a whole and not to a stage, so one value serves all its
            // levels.
            recover->Cd = canyez.value4;
            recover->IsPre = false;
            ApplyEssential(*recover, &canyej);
            data = recover;
            break;
        }
        case OutlineKind::Purify: {
            auto purify = std::make_shared<PurifyReleaseWuxueData>();
            purify->WuxueType = WuxueType::医术;
            purify->WuxueCategory = WuxueCategory::净化;
            PurifyReleaseWuxueStage stage;
            stage.RangeType = static_cast<RangeType>(canyez.value1);
            stage.Conumse = canyez.value2;
            purify->PurifyReleaseWuxueStages.push_back(stage);
            purify->Cd = canyez.value3;
            // The essence's value2 gives the buff kind directly; value1 plays no part here, unlike
            // in ApplyEssential.
            purify->BuffTypes.push_back(static_cast<BuffType>(canyej.value2));
            data = purify;
            break;
        }
        case OutlineKind::Xinfa: {
            auto xinfa = std::make_shared<XinfaWuxueData>();
            xinfa->WuxueType = WuxueType::心法;
            xinfa->WuxueCategory = WuxueCategory::心法;
            xinfa->xinfaWuxueEffects.push_back(XinfaEntry(&canyej));
            data = xinfa;
            break;
        }
    }
    data->wuxueId = wuxueId;
    data->wuxueName = wuxueName;
    data->wuxueLevel = canyez.itemLevel;
    // A player-made art rises through LevelUpCustomWuxue and its pages, so it carries no level-up
    // stages of its own.
    data->wuxueLevelUpStages.reset();

    const WuxueType type = data->WuxueType;
    WuxueManager::Instance().AddCustomWuxueData(s, wuxueId, data);

    auto wuxue = std::make_shared<Wuxue>();
    wuxue->wuxueId = wuxueId;
    // Level 1 matches the single stage or entry built above; for the staged kinds, PreviousStage
    // reads that index 0 at the first rise.
    wuxue->level = 1;
    wuxue->WuxueType = type;
    (type == WuxueType::心法 ? player->Xinfas : player->Wuxues).push_back(std::move(wuxue));
    // Raised last, so an exception while registering the art does not use up the number.
    s.customWuxueId += 1;
    return wuxueId;
}

void GameManager::LevelUpCustomWuxue(const CanyeItem& canyez, const CanyeItem* canyej, Wuxue& wuxue) {
    Save& s = CurrentSave();
    const std::shared_ptr<WuxueData> data = CustomDataOf(s, wuxue.wuxueId);
    if (!data) throw GameError("GameManager.LevelUpCustomWuxue: art " + std::to_string(wuxue.wuxueId) + " is not player-made");
    const OutlineKind kind = KindOfOutline(canyez);
    if (!ZonggangFitsCustomWuxue(canyez, wuxue))
        throw GameError("GameManager.LevelUpCustomWuxue: page " + std::to_string(canyez.itemId) +
                        " does not fit art " + std::to_string(wuxue.wuxueId));
    if (canyej && !JingyaoFitsZonggang(canyez, *canyej))
        throw GameError("GameManager.LevelUpCustomWuxue: page " + std::to_string(canyej->itemId) +
                        " is not the essence of page " + std::to_string(canyez.itemId));

    // Each branch reads the stage it builds on first, so a missing stage changes nothing.
    switch (kind) {
        case OutlineKind::Attack:
        case OutlineKind::Poison: {
            // The downcasts rely on CreateCustomWuxue having paired each category with its class,
            // and the fit check above has matched the category to kind. A mismatch would throw
            // std::bad_cast.
            auto& release = dynamic_cast<ReleaseWuxueData&>(*data);
            // This is a copy, so the lower level's stage stays as it was. If level 2 has wgDamage
            // 120 and the page's value2 is 30, a stage with 150 is appended for level 3; RangeType
            // is replaced instead of added up.
            ReleaseWuxueStage stage = PreviousStage(release.ReleaseWuxueStages, wuxue);
            stage.RangeType = static_cast<RangeType>(canyez.value1);
            if (kind == OutlineKind::Attack) {
                stage.wgDamage += canyez.value2;
                stage.ngDamage += canyez.value3;
                stage.conumse += canyez.value4;
            } else {
                stage.duDamage += canyez.value2;
                stage.conumse += canyez.value3;
            }
            release.ReleaseWuxueStages.push_back(stage);
            ApplyEssential(release, canyej);
            break;
        }
        case OutlineKind::Heal: {
            auto& recover = dynamic_cast<RecoverReleaseWuxueData&>(*data);
            RecoverReleaseWuxueStage stage = PreviousStage(recover.RecoverReleaseWuxueStages, wuxue);
            stage.RangeType = static_cast<RangeType>(canyez.value1);
            stage.RecoverValue += canyez.value2;
            stage.Conumse += canyez.value3;
            recover.RecoverReleaseWuxueStages.push_back(stage);
            // Cd moves halfway to the page's value instead of growing: 6 with a page of 4 becomes
            // 5. It is stored once, so the change applies to the whole art.
            recover.Cd = (recover.Cd + canyez.value4) / 2;
            ApplyEssential(recover, canyej);
            break;
        }
        case OutlineKind::Purify: {
            auto& purify = dynamic_cast<PurifyReleaseWuxueData&>(*data);
            PurifyReleaseWuxueStage stage = PreviousStage(purify.PurifyReleaseWuxueStages, wuxue);
            stage.RangeType = static_cast<RangeType>(canyez.value1);
            stage.Conumse += canyez.value2;
            purify.PurifyReleaseWuxueStages.push_back(stage);
            purify.Cd = (purify.Cd + canyez.value3) / 2;
            // An essence adds a buff kind to the whole art; without one the art gains a stage but
            // no new kind.
            if (canyej) purify.BuffTypes.push_back(static_cast<BuffType>(canyej->value2));
            break;
        }
        case OutlineKind::Xinfa: {
            auto& xinfa = dynamic_cast<XinfaWuxueData&>(*data);
            // No numbers carry over from the previous level here: each level adds its own entry,
            // without a passive when no essence was given.
            xinfa.xinfaWuxueEffects.push_back(XinfaEntry(canyej));
            break;
        }
    }
    // This follows the switch, so an exception in a branch leaves grade and level as they were.
    // The level has to rise together with the appended stage, or the next PreviousStage would
    // build on the wrong one.
    data->wuxueLevel = GetAvgItemLevel(data->wuxueLevel, canyez.itemLevel);
    wuxue.level += 1;
}

::Level GameManager::GetAvgItemLevel(::Level wuxueLevel, ::Level canyezItemLevel) const {
    // Integer division drops the half: grades 3 and 4 give 3. A page of lower grade pulls the art
    // down, as 4 with 1 gives 2.
    return static_cast<::Level>((static_cast<int>(wuxueLevel) + static_cast<int>(canyezItemLevel)) / 2);
}

void GameManager::RemoveCustomWuxue(int wuxueId) {
    if (!WuxueManager::IsCustomWuxue(wuxueId)) return;
    Save& s = CurrentSave();
    // The ID alone does not tell which dictionary holds the art; erasing a missing key does
    // nothing, so both are tried.
    s.customXinfaDatas.erase(wuxueId);
    s.customReleaseDatas.erase(wuxueId);
    WuxueManager::Instance().RemoveCustomData(wuxueId);

    std::vector<Role*> roles;
    if (s.player) roles.push_back(s.player.get());
    for (const auto& dizi : s.dizis)
        if (dizi) roles.push_back(dizi.get());
    const auto sameArt = [wuxueId](const std::shared_ptr<Wuxue>& wuxue) { return wuxue && wuxue->wuxueId == wuxueId; };
    for (Role* role : roles) {
        // Move slots hold bare IDs, so each has to be cleared here or it would name an art that no
        // longer exists.
        for (int& slot : role->Release)
            if (slot == wuxueId) slot = 0;
        for (int& slot : role->RecoverRelease)
            if (slot == wuxueId) slot = 0;
        // CurrentXinfa is a shared pointer of its own: erasing the list entry alone would leave
        // the record alive and still selected.
        if (role->CurrentXinfa && role->CurrentXinfa->wuxueId == wuxueId) role->CurrentXinfa.reset();
        std::erase_if(role->Xinfas, sameArt);
        std::erase_if(role->Wuxues, sameArt);
    }
}
