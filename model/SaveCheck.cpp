#include "model/SaveCheck.h"

#include <algorithm>
#include <limits>
#include <set>
#include <unordered_map>

#include "core/HoloUtils.h"
#include "core/Param.h"
#include "model/ItemData.h"
#include "model/BuffType.h"
#include "model/ItemManager.h"
#include "model/PassiveType.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"

namespace {

// A failed rule: the pass stops at the first one and says what and where.
struct Refusal {
    std::string what;
};

[[noreturn]] void Refuse(const std::string& what) { throw Refusal{what}; }

std::string N(long long v) { return std::to_string(v); }

template <typename E>
int V(E e) {
    return static_cast<int>(e);
}

void Within(long long value, long long min, long long max, const std::string& what) {
    if (value < min || value > max) Refuse(what + " " + N(value) + " outside " + N(min) + " to " + N(max));
}

// The value is a member of its enumeration.
template <typename E>
void WithinEnum(E value, const std::string& what) {
    Within(V(value), V(EnumBounds<E>::first), V(EnumBounds<E>::last), what);
}

void Name(const std::string& name, const std::string& what) {
    if (!HoloUtils::IsUtf8(name)) Refuse(what + " is not UTF-8 text");
    if (HoloUtils::CodePointCount(name) > static_cast<std::size_t>(kSaveNameMax))
        Refuse(what + " longer than " + N(kSaveNameMax) + " characters");
}

void CheckPassive(const Passive& p, const std::string& where) {
    if (!IsPassiveType(V(p.PassiveType))) Refuse(where + ": passive kind " + N(V(p.PassiveType)));
}

// The catalogue definition of the arts a save may name: table arts and this save's own.
class Arts {
public:
    explicit Arts(const Save& s) {
        for (const auto* map : {&s.customReleaseDatas, &s.customXinfaDatas})
            for (const auto& [id, data] : *map) _custom.emplace(id, data.get());
    }
    const WuxueData* Find(int id) const {
        if (WuxueManager::IsCustomWuxue(id)) {
            auto it = _custom.find(id);
            return it == _custom.end() ? nullptr : it->second;
        }
        return WuxueManager::Instance().WuxueDatas().Find(id).get();
    }
    const WuxueData& Known(int id, const std::string& where) const {
        const WuxueData* data = Find(id);
        if (!data) Refuse(where + ": unknown art " + N(id));
        return *data;
    }

private:
    std::unordered_map<int, const WuxueData*> _custom;
};

const ItemData& KnownItem(int itemId, ItemType kind, const std::string& where) {
    const auto& items = ItemManager::Instance().ItemDatas();
    auto it = items.find(itemId);
    if (it == items.end() || !it->second) Refuse(where + ": unknown item " + N(itemId));
    if (ItemManager::Instance().GetItemType(itemId) != kind)
        Refuse(where + ": item " + N(itemId) + " is not of kind " + N(V(kind)));
    return *it->second;
}

void CheckEquip(const EquipItem& e, const std::string& where) {
    const auto& data = KnownItem(e.itemId, ItemType::装备, where);
    if (e.itemCount != 1) Refuse(where + ": equipment count " + N(e.itemCount) + " (a piece never stacks)");
    if (const auto* equip = dynamic_cast<const EquipItemData*>(&data); equip && equip->equipType != e.equipType)
        Refuse(where + ": equipment " + N(e.itemId) + " of type " + N(V(e.equipType)) + ", the table says " +
               N(V(equip->equipType)));
    WithinEnum(e.WuqiType, where + ": weapon kind");
    WithinEnum(e.identifyType, where + ": identification state");
    for (const auto* list : {&e.defaultPassives, &e.randomPassives, &e.identifyPassives})
        for (const auto& p : *list) CheckPassive(p, where);
    Within(static_cast<long long>(e.slots.size()), 0, Param::SlotMax, where + ": socket count");
    for (const auto& slot : e.slots) {
        if (!slot) continue;
        KnownItem(slot->itemId, ItemType::宝石, where + " socket");
        CheckPassive(slot->passive, where + " socket");
    }
    Within(e.qianghuaLevel, 0, Param::QianghuaMax, where + ": strengthening");
}

void CheckBagItem(const Item& item, const Arts& arts, const std::string& where) {
    WithinEnum(item.itemLevel, where + ": grade");
    const ItemType kind = item.Kind();
    if (kind == ItemType::装备) {
        CheckEquip(dynamic_cast<const EquipItem&>(item), where);
        return;
    }
    KnownItem(item.itemId, kind, where);
    Within(item.itemCount, 1, Param::ItemCountMax, where + ": stack of item " + N(item.itemId));
    if (const auto* miji = dynamic_cast<const MijiItem*>(&item)) {
        WithinEnum(miji->mijiType, where + ": manual kind");
        arts.Known(miji->wuxueId, where);
    } else if (const auto* peifang = dynamic_cast<const PeifangItem*>(&item)) {
        WithinEnum(peifang->peifangType, where + ": recipe kind");
    } else if (const auto* canye = dynamic_cast<const CanyeItem*>(&item)) {
        WithinEnum(canye->WuxueType, where + ": page school");
        WithinEnum(canye->canyeType, where + ": page kind");
    }
}

// The slot's equipment type, in the fixed order of Role::EquipSlots.
constexpr EquipType kSlotTypes[8] = {EquipType::武器, EquipType::护肩, EquipType::防具, EquipType::腰带,
                                     EquipType::鞋子, EquipType::戒子, EquipType::玉佩, EquipType::项链};

void CheckRole(const Role& r, const Arts& arts, const std::string& where) {
    Name(r.RoleName, where + " name");
    WithinEnum(r.Gender, where + ": gender");
    Within(r.Level, 1, Param::MaxLevel, where + ": level");
    Within(r.Experience, 0, Param::ResourceMax, where + ": experience");
    const auto& talents = TalentManager::Instance().TalentDatas();
    for (int t : {r.TalentId, r.TalentId2, r.TalentId3, r.TalentId4})
        if (t != 0 && !talents.Contains(t)) Refuse(where + ": unknown talent " + N(t));

    const auto slots = r.EquipSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& item = *slots[i];
        if (!item) continue;
        CheckEquip(*item, where + " equipment");
        if (item->equipType != kSlotTypes[i])
            Refuse(where + ": equipment of type " + N(V(item->equipType)) + " in slot " + N(static_cast<long long>(i)));
    }

    std::set<int> learned;
    auto checkArts = [&](const std::vector<std::shared_ptr<Wuxue>>& list, bool inner) {
        for (const auto& w : list) {
            if (!w) Refuse(where + ": empty learned art");
            const WuxueData& data = arts.Known(w->wuxueId, where);
            if ((data.WuxueType == WuxueType::心法) != inner)
                Refuse(where + ": art " + N(w->wuxueId) + (inner ? " among the inner arts" : " among the moves"));
            if (w->WuxueType != data.WuxueType)
                Refuse(where + ": art " + N(w->wuxueId) + " of school " + N(V(w->WuxueType)) + ", its definition says " +
                       N(V(data.WuxueType)));
            Within(w->level, 1, Param::wuxueLevelMax, where + ": level of art " + N(w->wuxueId));
            // Texts, sums and battle read the entry of every level up to the learned one (the table
            // check gives every table art all of them).
            if (WuxueManager::IsCustomWuxue(w->wuxueId) && static_cast<std::size_t>(w->level) > WuxueManager::LevelCount(data))
                Refuse(where + ": art " + N(w->wuxueId) + " learned to level " + N(w->level) + " but defined for " +
                       N(static_cast<long long>(WuxueManager::LevelCount(data))));
            if (!learned.insert(w->wuxueId).second) Refuse(where + ": art " + N(w->wuxueId) + " learned twice");
        }
    };
    checkArts(r.Wuxues, false);
    checkArts(r.Xinfas, true);
    if (r.CurrentXinfa && std::none_of(r.Xinfas.begin(), r.Xinfas.end(), [&](const auto& x) {
            return x && x->wuxueId == r.CurrentXinfa->wuxueId;
        }))
        Refuse(where + ": current inner art " + N(r.CurrentXinfa->wuxueId) + " is not learned");
    auto checkMoves = [&](const auto& bar, const char* name) {
        std::set<int> seen;
        for (int id : bar) {
            if (id == 0) continue;
            if (std::none_of(r.Wuxues.begin(), r.Wuxues.end(), [id](const auto& w) { return w && w->wuxueId == id; }))
                Refuse(where + ": " + name + " slot holds art " + N(id) + ", which is not learned");
            if (!seen.insert(id).second) Refuse(where + ": art " + N(id) + " in two " + name + " slots");
        }
    };
    checkMoves(r.Release, "move");
    checkMoves(r.RecoverRelease, "healing");

    const RecoverStrategy& h = r.RecoverStrategy;
    Within(h.RecoverPre, 0, 100, where + ": healing threshold");
    WithinEnum(h.RecoverConsumeType, where + ": healing preference");
    std::set<int> order;
    for (auto p : h.RecoverPriorityTypes) order.insert(V(p));
    if (order != std::set<int>{0, 1, 2}) Refuse(where + ": healing priorities are not the three kinds once each");

    for (int a : {r.liliang, r.tipo, r.neigong, r.zhenqi, r.shenfa, r.qinggong, r.qianneng})
        Within(a, 0, Param::ResourceMax, where + ": attribute");
}

void CheckDizi(const Dizi& d, const Arts& arts, const std::string& where) {
    CheckRole(d, arts, where);
    WithinEnum(d.roleLevel, where + ": grade");
    if (RoleManager::Instance().RoleDatas().count(d.roleId) == 0) Refuse(where + ": unknown role template " + N(d.roleId));
    Within(d.wuxing, 0, Param::wuxingMax, where + ": wuxing");
    Within(d.defaultHp, 0, Param::ResourceMax, where + ": base health");
    for (int z : {d.LiliangZizhi, d.TipoZizhi, d.NeigongZizhi, d.ZhenqiZizhi, d.ShenfaZizhi, d.QinggongZizhi})
        Within(z, 0, Param::ResourceMax, where + ": aptitude");
}

// The school an art's category belongs to, as the table requires it.
bool Paired(WuxueType school, WuxueCategory kind) {
    if (school == WuxueType::心法) return kind == WuxueCategory::心法;
    if (school == WuxueType::医术) return kind == WuxueCategory::治疗 || kind == WuxueCategory::净化;
    return kind == WuxueCategory::招式;
}

// True when the object is the class its category names.
bool OfItsKind(const WuxueData& data) {
    switch (data.WuxueCategory) {
        case WuxueCategory::招式: return dynamic_cast<const ReleaseWuxueData*>(&data) != nullptr;
        case WuxueCategory::治疗: return dynamic_cast<const RecoverReleaseWuxueData*>(&data) != nullptr;
        case WuxueCategory::净化: return dynamic_cast<const PurifyReleaseWuxueData*>(&data) != nullptr;
        case WuxueCategory::心法: return dynamic_cast<const XinfaWuxueData*>(&data) != nullptr;
    }
    return false;
}

void CheckCustomArts(const Save& s) {
    long long highest = -1;
    for (const auto* map : {&s.customReleaseDatas, &s.customXinfaDatas}) {
        const bool inner = map == &s.customXinfaDatas;
        for (const auto& [id, data] : *map) {
            const std::string where = "player-made art " + N(id);
            if (id < Param::CustomStartNumber) Refuse(where + ": below " + N(Param::CustomStartNumber) + ", a table art's number");
            if (!data) Refuse(where + ": no definition");
            if (data->wuxueId != id) Refuse(where + ": names art " + N(data->wuxueId));
            if (inner && s.customReleaseDatas.count(id)) Refuse(where + ": in both lists");
            if ((data->WuxueType == WuxueType::心法) != inner) Refuse(where + ": in the wrong list");
            WithinEnum(data->WuxueType, where + ": school");
            WithinEnum(data->WuxueCategory, where + ": category");
            if (!Paired(data->WuxueType, data->WuxueCategory) || !OfItsKind(*data))
                Refuse(where + ": category " + N(V(data->WuxueCategory)) + " does not fit school " + N(V(data->WuxueType)));
            WithinEnum(data->wuxueLevel, where + ": grade");
            Name(data->wuxueName, where + " name");
            // A form may carry an art with its base fields alone. It has no level to learn, show or
            // use, so the state is refused rather than left to fail in the character tab or a battle.
            if (WuxueManager::LevelCount(*data) == 0) Refuse(where + ": no level entries");
            Within(static_cast<long long>(WuxueManager::LevelCount(*data)), 1, Param::wuxueLevelMax, where + ": level entries");
            auto effects = [&](const std::vector<ReleaseWuxueEffect>& list) {
                for (const auto& e : list)
                    if (!IsBuffType(V(e.BuffType))) Refuse(where + ": state kind " + N(V(e.BuffType)));
            };
            auto range = [&](RangeType r) { WithinEnum(r, where + ": range kind"); };
            if (const auto* release = dynamic_cast<const ReleaseWuxueData*>(data.get())) {
                for (const auto& stage : release->ReleaseWuxueStages) range(stage.RangeType);
                effects(release->ReleaseWuxueEffects);
                for (const auto& p : release->ReleasePassives)
                    if (!IsReleasePassiveType(V(p.ReleasePassiveType)))
                        Refuse(where + ": special effect kind " + N(V(p.ReleasePassiveType)));
            }
            if (const auto* heal = dynamic_cast<const RecoverReleaseWuxueData*>(data.get())) {
                for (const auto& stage : heal->RecoverReleaseWuxueStages) range(stage.RangeType);
                effects(heal->ReleaseWuxueEffects);
                Within(heal->Cd, 0, Param::ResourceMax, where + ": cooldown");
            }
            if (const auto* purify = dynamic_cast<const PurifyReleaseWuxueData*>(data.get())) {
                for (const auto& stage : purify->PurifyReleaseWuxueStages) range(stage.RangeType);
                for (BuffType b : purify->BuffTypes)
                    if (!IsBuffType(V(b))) Refuse(where + ": state kind " + N(V(b)));
                Within(purify->Cd, 0, Param::ResourceMax, where + ": cooldown");
            }
            if (const auto* xinfa = dynamic_cast<const XinfaWuxueData*>(data.get())) {
                for (const auto& effect : xinfa->xinfaWuxueEffects)
                    if (effect)
                        for (const auto& p : effect->Passives) CheckPassive(p, where);
            }
            highest = std::max(highest, static_cast<long long>(id));
        }
    }
    // The next invented art takes CustomStartNumber + the counter: a free number that fits an int.
    Within(s.customWuxueId, highest < 0 ? 0 : highest - Param::CustomStartNumber + 1,
           std::numeric_limits<int>::max() - Param::CustomStartNumber, "player-made art counter");
}

void CheckAll(const Save& s) {
    Within(s.jinqian, 0, Param::ResourceMax, "silver");
    Within(s.shengwang, 0, Param::ResourceMax, "reputation");
    Within(s.yuanbao, 0, Param::ResourceMax, "ingots");
    for (int extra : {s.additionDiziCount, s.additionBeibaoCount, s.additionCustomReleaseCount, s.additionCustomXinfaCount})
        Within(extra, 0, Param::ResourceMax, "extension count");
    CheckCustomArts(s);
    const Arts arts(s);

    if (!s.player) Refuse("no player");
    CheckRole(*s.player, arts, "player");
    std::set<std::string> identities = {s.player->UnquieID};
    if (s.player->UnquieID.empty()) Refuse("player without identity");
    for (std::size_t i = 0; i < s.dizis.size(); ++i) {
        const std::string where = "disciple " + N(static_cast<long long>(i));
        if (!s.dizis[i]) Refuse(where + ": missing");
        CheckDizi(*s.dizis[i], arts, where);
        if (s.dizis[i]->UnquieID.empty() || !identities.insert(s.dizis[i]->UnquieID).second)
            Refuse(where + ": identity missing or shared");
    }
    for (std::size_t i = 0; i < s.items.size(); ++i) {
        if (!s.items[i]) Refuse("bag entry " + N(static_cast<long long>(i)) + ": missing");
        CheckBagItem(*s.items[i], arts, "bag entry " + N(static_cast<long long>(i)));
    }

    Name(s.menpaiName, "sect name");
    const auto& talents = TalentManager::Instance().TalentDatas();
    std::set<int> awakened;
    for (int id : s.juexingTalentIds) {
        if (!talents.Contains(id)) Refuse("unknown awakened talent " + N(id));
        if (!awakened.insert(id).second) Refuse("talent " + N(id) + " awakened twice");
    }
    std::set<int> areas;
    for (int id : s.zhaomuAreaIds) {
        if (id <= 0 || !areas.insert(id).second) Refuse("recruiting area " + N(id) + " invalid or twice");
    }
    const AdSaveData& ad = s.adSaveData;
    Within(ad.RefreshTime, 0, std::numeric_limits<int>::max(), "ad refresh time");
    for (int t : {ad.AdTime1, ad.AdTime2, ad.AdTime3, ad.AdTime4, ad.AdTime5}) Within(t, 0, Param::AdTime, "ad claims");
}

}  // namespace

std::string CheckSaveRules(const Save& save) {
    try {
        CheckAll(save);
    } catch (const Refusal& r) {
        return r.what;
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}
