#include "model/SaveCheck.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>

#include "core/HoloUtils.h"
#include "core/Param.h"
#include "model/BuffType.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/PassiveType.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"

namespace {

std::string N(long long v) { return std::to_string(v); }

template <typename E>
int V(E e) {
    return static_cast<int>(e);
}

// ---- refused ---------------------------------------------------------------------------------

// A failed rule: the pass stops at the first one and says what and where.
struct Refusal {
    std::string what;
};

[[noreturn]] void Refuse(const std::string& what) { throw Refusal{what}; }

void Within(long long value, long long min, long long max, const std::string& what) {
    if (value < min || value > max) Refuse(what + " " + N(value) + " outside " + N(min) + " to " + N(max));
}

// An enumeration value outside its type indexes the tables and texts past their ends: refused
// (the file reader and the cloud reader already refuse them; this covers states built in memory).
template <typename E>
void WithinEnum(E value, const std::string& what) {
    Within(V(value), V(EnumBounds<E>::first), V(EnumBounds<E>::last), what);
}

void CheckPassive(const Passive& p, const std::string& where) {
    if (!IsPassiveType(V(p.PassiveType))) Refuse(where + ": passive kind " + N(V(p.PassiveType)));
}

void CheckEquipKinds(const EquipItem& e, const std::string& where) {
    WithinEnum(e.WuqiType, where + ": weapon kind");
    WithinEnum(e.identifyType, where + ": identification state");
    for (const auto* list : {&e.defaultPassives, &e.randomPassives, &e.identifyPassives})
        for (const auto& p : *list) CheckPassive(p, where);
    for (const auto& slot : e.slots)
        if (slot) CheckPassive(slot->passive, where + " socket");
}

// Every kind has its arm, and a kind without one stops the build, so that a new kind's own
// enumerations are not left unchecked.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
void CheckItemKinds(const Item& item, const std::string& where) {
    WithinEnum(item.itemLevel, where + ": grade");
    switch (item.Kind()) {
        case ItemType::装备: CheckEquipKinds(*ItemAs<EquipItem>(&item), where); break;
        case ItemType::秘籍: WithinEnum(ItemAs<MijiItem>(&item)->mijiType, where + ": manual kind"); break;
        case ItemType::配方: WithinEnum(ItemAs<PeifangItem>(&item)->peifangType, where + ": recipe kind"); break;
        case ItemType::残页: {
            const auto& canye = *ItemAs<CanyeItem>(&item);
            WithinEnum(canye.WuxueType, where + ": page school");
            WithinEnum(canye.canyeType, where + ": page kind");
            break;
        }
        case ItemType::丹药:
        case ItemType::道具:
        case ItemType::宝石: break;
    }
}
#pragma GCC diagnostic pop

void CheckRoleKinds(const Role& r, const std::string& where) {
    WithinEnum(r.Gender, where + ": gender");
    for (const auto* slot : r.EquipSlots())
        if (*slot) CheckEquipKinds(**slot, where + " equipment");
    for (const auto* list : {&r.Wuxues, &r.Xinfas})
        for (const auto& w : *list)
            if (w) WithinEnum(w->WuxueType, where + ": art school");
    WithinEnum(r.RecoverStrategy.RecoverConsumeType, where + ": healing preference");
    for (auto p : r.RecoverStrategy.RecoverPriorityTypes) WithinEnum(p, where + ": healing priority");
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

// The catalogue takes the player-made arts by number and the battle casts them by category: an
// art it cannot take or cast would stop the start or crash a battle. Its stages are not checked
// here: an art without enough of them is unlearned on repair and its definition kept.
void CheckCustomWuxues(const Save& s) {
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
            }
            if (const auto* purify = dynamic_cast<const PurifyReleaseWuxueData*>(data.get())) {
                for (const auto& stage : purify->PurifyReleaseWuxueStages) range(stage.RangeType);
                for (BuffType b : purify->BuffTypes)
                    if (!IsBuffType(V(b))) Refuse(where + ": state kind " + N(V(b)));
            }
            if (const auto* xinfa = dynamic_cast<const XinfaWuxueData*>(data.get())) {
                for (const auto& effect : xinfa->xinfaWuxueEffects)
                    if (effect)
                        for (const auto& p : effect->Passives) CheckPassive(p, where);
            }
            highest = std::max(highest, static_cast<long long>(id));
        }
    }
    // The next invented art takes CustomStartNumber + the counter: past this it would not fit an
    // int. (A counter behind its arts is repaired to the number after the highest, which must fit
    // too.)
    const long long last = std::numeric_limits<int>::max() - Param::CustomStartNumber;
    Within(s.customWuxueId, std::numeric_limits<int>::min(), last, "player-made art counter");
    if (highest >= 0) Within(highest - Param::CustomStartNumber + 1, 0, last, "number after the highest player-made art");
}

void CheckAll(const Save& s) {
    // Without a hero there is no game to start.
    if (!s.player) Refuse("no player");
    CheckCustomWuxues(s);
    CheckRoleKinds(*s.player, "player");
    for (std::size_t i = 0; i < s.dizis.size(); ++i) {
        const std::string where = "disciple " + N(static_cast<long long>(i));
        if (!s.dizis[i]) Refuse(where + ": missing");
        CheckRoleKinds(*s.dizis[i], where);
        WithinEnum(s.dizis[i]->roleLevel, where + ": grade");
    }
    for (std::size_t i = 0; i < s.items.size(); ++i) {
        const std::string where = "bag entry " + N(static_cast<long long>(i));
        if (!s.items[i]) Refuse(where + ": missing");
        CheckItemKinds(*s.items[i], where);
    }
}

// ---- repaired --------------------------------------------------------------------------------

// The slot's equipment type, in the fixed order of Role::EquipSlots.
constexpr EquipType kSlotTypes[8] = {EquipType::武器, EquipType::护肩, EquipType::防具, EquipType::腰带,
                                     EquipType::鞋子, EquipType::戒子, EquipType::玉佩, EquipType::项链};

// One repair pass over a state: each rule notes its change (counted, so that each kind is logged
// once) and makes it only when applying.
class Repairs {
public:
    Repairs(Save& s, bool apply) : _s(s), _apply(apply) {
        for (const auto* map : {&s.customReleaseDatas, &s.customXinfaDatas})
            for (const auto& [id, data] : *map) _custom.emplace(id, data.get());
    }

    std::vector<std::string> Run() {
        Currencies();
        CustomWuxues();
        Disciples();
        Identities();
        Role(*_s.player, kDefaultPlayerName);
        for (const auto& d : _s.dizis) Disciple(*d);
        Bag();
        Lists();
        return Lines();
    }

private:
    // Notes one change; true when it is to be made.
    bool Fix(const std::string& what) {
        ++_counts[what];
        return _apply;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& [what, count] : _counts) out.push_back(count == 1 ? what : what + " (" + N(count) + " times)");
        return out;
    }

    // Numbers past what the game's caps let it reach are brought back into range: a clamped value
    // keeps as much of the player's progress as the rules allow.
    void Clamp(int& value, long long min, long long max, const std::string& what) {
        if (value >= min && value <= max) return;
        if (Fix(what + " outside " + N(min) + " to " + N(max) + ", brought into range"))
            value = static_cast<int>(std::clamp<long long>(value, min, max));
    }

    // A name the text layout cannot show (empty, or not UTF-8) gets the default.
    void Name(std::string& name, const std::string& fallback, const std::string& what) {
        if (!name.empty() && HoloUtils::IsUtf8(name)) return;
        if (Fix(what + (name.empty() ? " empty" : " not UTF-8") + ", given the default")) name = fallback;
    }

    void Currencies() {
        Clamp(_s.jinqian, 0, Param::ResourceMax, "silver");
        Clamp(_s.shengwang, 0, Param::ResourceMax, "reputation");
        Clamp(_s.yuanbao, 0, Param::ResourceMax, "ingots");
        for (int* extra : {&_s.additionDiziCount, &_s.additionBeibaoCount, &_s.additionCustomReleaseCount,
                           &_s.additionCustomXinfaCount})
            Clamp(*extra, 0, Param::ResourceMax, "extension count");
        Clamp(_s.adSaveData.RefreshTime, 0, std::numeric_limits<int>::max(), "ad refresh time");
        for (int* t : {&_s.adSaveData.AdTime1, &_s.adSaveData.AdTime2, &_s.adSaveData.AdTime3, &_s.adSaveData.AdTime4,
                       &_s.adSaveData.AdTime5})
            Clamp(*t, 0, Param::AdTime, "ad claims");
    }

    void CustomWuxues() {
        long long next = 0;
        for (auto* map : {&_s.customReleaseDatas, &_s.customXinfaDatas}) {
            for (auto& [id, data] : *map) {
                Name(data->wuxueName, kDefaultWuxueName, "player-made art name");
                if (auto* heal = dynamic_cast<RecoverReleaseWuxueData*>(data.get()))
                    Clamp(heal->Cd, 0, Param::ResourceMax, "player-made art cooldown");
                if (auto* purify = dynamic_cast<PurifyReleaseWuxueData*>(data.get()))
                    Clamp(purify->Cd, 0, Param::ResourceMax, "player-made art cooldown");
                next = std::max(next, static_cast<long long>(id) - Param::CustomStartNumber + 1);
            }
        }
        // A counter behind its arts would hand out a number in use: it moves past the highest.
        if (_s.customWuxueId < next && Fix("player-made art counter behind its arts, moved past them"))
            _s.customWuxueId = static_cast<int>(next);
    }

    // A disciple whose template the role table no longer has cannot be shown or fought with: it is
    // left out, and the lineup cells that held it are emptied.
    void Disciples() {
        const auto& templates = RoleManager::Instance().RoleDatas();
        std::vector<std::shared_ptr<Dizi>> kept;
        for (const auto& d : _s.dizis) {
            if (templates.count(d->roleId) != 0) {
                kept.push_back(d);
                continue;
            }
            if (!Fix("disciple of unknown role template " + N(d->roleId) + " left out")) continue;
            for (auto& cell : _s.zhenfaRoles)
                if (cell == d) cell.reset();
        }
        if (_apply) _s.dizis = std::move(kept);
    }

    // The cloud form ties lineup cells to roles by identity: one shared by two roles (an empty one
    // included) is renewed. A single role without one is accepted, as the file ties cells to roles
    // by the objects themselves and the form still finds the one role by it.
    void Identities() {
        std::set<std::string> seen;
        auto renew = [&](::Role& r) {
            if (seen.insert(r.UnquieID).second) return;
            if (Fix("role identity shared, renewed")) {
                r.UnquieID = CreateUnquieID();
                seen.insert(r.UnquieID);
            }
        };
        renew(*_s.player);
        for (const auto& d : _s.dizis) renew(*d);
    }

    const WuxueData* FindWuxue(int id) const {
        if (WuxueManager::IsCustomWuxue(id)) {
            auto it = _custom.find(id);
            return it == _custom.end() ? nullptr : it->second;
        }
        return WuxueManager::Instance().WuxueDatas().Find(id).get();
    }

    // The table's entry for an item ID of the given kind; null when the tables no longer have it
    // as that kind.
    static const ItemData* KnownItem(int itemId, ItemType kind) {
        const auto& items = ItemManager::Instance().ItemDatas();
        auto it = items.find(itemId);
        if (it == items.end() || !it->second || it->second->Kind() != kind) return nullptr;
        return it->second.get();
    }

    void Equip(EquipItem& e, const ItemData& data) {
        // A piece never stacks.
        if (e.itemCount != 1 && Fix("equipment count other than 1, set to 1")) e.itemCount = 1;
        // The table decides which slot a piece goes to.
        if (const auto* equip = ItemDataAs<EquipItemData>(&data); equip && equip->equipType != e.equipType)
            if (Fix("equipment of another type than its table row, given the table's")) e.equipType = equip->equipType;
        if (e.slots.size() > static_cast<std::size_t>(Param::SlotMax) &&
            Fix("equipment with more than " + N(Param::SlotMax) + " sockets, cut to " + N(Param::SlotMax)))
            e.slots.resize(static_cast<std::size_t>(Param::SlotMax));
        for (auto& slot : e.slots) {
            if (slot && !KnownItem(slot->itemId, ItemType::宝石) &&
                Fix("socket gem " + N(slot->itemId) + " the tables do not have, left out"))
                slot.reset();
        }
        Clamp(e.qianghuaLevel, 0, Param::QianghuaMax, "strengthening level");
    }

    void Role(::Role& r, const std::string& defaultName) {
        Name(r.RoleName, defaultName, "role name");
        Clamp(r.Level, 1, Param::MaxLevel, "role level");
        Clamp(r.Experience, 0, Param::ResourceMax, "role experience");
        for (int* a : {&r.liliang, &r.tipo, &r.neigong, &r.zhenqi, &r.shenfa, &r.qinggong, &r.qianneng})
            Clamp(*a, 0, Param::ResourceMax, "role attribute");
        const auto& talents = TalentManager::Instance().TalentDatas();
        for (int* t : {&r.TalentId, &r.TalentId2, &r.TalentId3, &r.TalentId4})
            if (*t != 0 && !talents.Contains(*t) && Fix("talent " + N(*t) + " the tables do not have, left out")) *t = 0;

        const auto slots = r.EquipSlots();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            auto& item = *slots[i];
            if (!item) continue;
            const ItemData* data = KnownItem(item->itemId, ItemType::装备);
            if (!data) {
                if (Fix("worn equipment " + N(item->itemId) + " the tables do not have, left out")) item.reset();
                continue;
            }
            Equip(*item, *data);
            // A piece in another type's slot goes back to the bag, as taking it off would.
            const auto* equip = ItemDataAs<EquipItemData>(data);
            const EquipType type = _apply || !equip ? item->equipType : equip->equipType;
            if (type != kSlotTypes[i] && Fix("equipment worn in another type's slot, put in the bag")) {
                _s.items.push_back(item);
                item.reset();
            }
        }

        RoleWuxues(r);

        // The healing strategy: a missing or unreadable one is the default of a new role.
        const RecoverStrategy& h = r.RecoverStrategy;
        std::set<int> order;
        for (auto p : h.RecoverPriorityTypes) order.insert(V(p));
        if ((h.RecoverPre < 0 || h.RecoverPre > 100 || order != std::set<int>{0, 1, 2}) &&
            Fix("healing strategy missing or out of range, given the default"))
            r.RecoverStrategy = RecoverStrategy::CreateDefault();
    }

    // Learned arts: one whose definition is gone or unusable is unlearned (the definition of a
    // player-made art stays in the save, and manuals stay in the bag), one learned past its stages
    // falls back to its last stage, and the move bars keep only learned arts, each once.
    void RoleWuxues(::Role& r) {
        std::set<int> learned;
        auto repairList = [&](std::vector<std::shared_ptr<Wuxue>>& list, bool inner) {
            std::vector<std::shared_ptr<Wuxue>> kept;
            for (const auto& w : list) {
                const WuxueData* data = FindWuxue(w->wuxueId);
                if (!data) {
                    Fix("learned art " + N(w->wuxueId) + " the tables do not have, unlearned");
                    continue;
                }
                if ((data->WuxueType == WuxueType::心法) != inner) {
                    Fix("art " + N(w->wuxueId) + " learned in the wrong list, unlearned");
                    continue;
                }
                // A table art has every level (the table check sees to it); a player-made art has
                // the levels its stages give, past 10 as well.
                const long long stages = WuxueManager::IsCustomWuxue(w->wuxueId)
                                             ? static_cast<long long>(WuxueManager::LevelCount(*data))
                                             : Param::wuxueLevelMax;
                if (stages == 0) {
                    Fix("art " + N(w->wuxueId) + " without a level to use, unlearned");
                    continue;
                }
                if (!learned.insert(w->wuxueId).second) {
                    Fix("art " + N(w->wuxueId) + " learned twice, the second left out");
                    continue;
                }
                if (w->WuxueType != data->WuxueType && Fix("learned art of another school than its definition, given its"))
                    w->WuxueType = data->WuxueType;
                Clamp(w->level, 1, stages, "learned art level");
                kept.push_back(w);
            }
            if (_apply) list = std::move(kept);
        };
        repairList(r.Wuxues, false);
        repairList(r.Xinfas, true);

        if (r.CurrentXinfa) {
            auto it = std::find_if(r.Xinfas.begin(), r.Xinfas.end(), [&](const auto& x) {
                return x->wuxueId == r.CurrentXinfa->wuxueId && learned.count(x->wuxueId);
            });
            if (it == r.Xinfas.end()) {
                if (Fix("current inner art not learned, none")) r.CurrentXinfa.reset();
            } else if (it->get() != r.CurrentXinfa.get() && Fix("current inner art not the learned entry, set to it")) {
                r.CurrentXinfa = *it;
            }
        }
        auto repairBar = [&](auto& bar) {
            std::set<int> seen;
            for (int& id : bar) {
                if (id == 0) continue;
                const bool known = std::any_of(r.Wuxues.begin(), r.Wuxues.end(), [&](const auto& w) {
                    return w->wuxueId == id && learned.count(id);
                });
                if (!known) {
                    if (Fix("move slot holding an art not learned, emptied")) id = 0;
                } else if (!seen.insert(id).second && Fix("art in two move slots, the second emptied")) {
                    id = 0;
                }
            }
        };
        repairBar(r.Release);
        repairBar(r.RecoverRelease);
    }

    void Disciple(Dizi& d) {
        const auto& templates = RoleManager::Instance().RoleDatas();
        auto it = templates.find(d.roleId);
        if (it == templates.end()) return;  // left out above
        // A disciple's default name is its template's.
        const std::string templateName = it->second ? it->second->RoleName : std::string();
        Role(d, templateName.empty() || !HoloUtils::IsUtf8(templateName) ? std::string(kDefaultPlayerName) : templateName);
        Clamp(d.wuxing, 0, Param::wuxingMax, "disciple wuxing");
        Clamp(d.defaultHp, 0, Param::ResourceMax, "disciple base health");
        for (int* z : {&d.LiliangZizhi, &d.TipoZizhi, &d.NeigongZizhi, &d.ZhenqiZizhi, &d.ShenfaZizhi, &d.QinggongZizhi})
            Clamp(*z, 0, Param::ResourceMax, "disciple aptitude");
    }

    void Bag() {
        std::vector<std::shared_ptr<Item>> kept;
        for (const auto& item : _s.items) {
            const ItemType kind = item->Kind();
            const ItemData* data = KnownItem(item->itemId, kind);
            if (!data) {
                Fix("bag item " + N(item->itemId) + " the tables do not have, left out");
                continue;
            }
            if (auto* equip = ItemAs<EquipItem>(item.get())) {
                Equip(*equip, *data);
            } else if (item->itemCount < 1) {
                // An empty stack is no item.
                Fix("bag stack of " + N(item->itemCount) + " left out");
                continue;
            } else if (const auto* miji = ItemAs<MijiItem>(item.get()); miji && !FindWuxue(miji->wuxueId)) {
                Fix("manual of art " + N(miji->wuxueId) + " the tables do not have, left out");
                continue;
            }
            kept.push_back(item);
        }
        // The bag never holds more than it can: the entries past the capacity are left out.
        const long long capacity = BagCapacity(_s);
        if (static_cast<long long>(kept.size()) > capacity &&
            Fix("bag of " + N(static_cast<long long>(kept.size())) + " entries cut to its capacity of " + N(capacity)))
            kept.resize(static_cast<std::size_t>(capacity));
        if (_apply) _s.items = std::move(kept);
    }

    void Lists() {
        // A sect has a name; without one the name stays empty, as a new game has it.
        if (_s.hasMenpai) {
            Name(_s.menpaiName, kDefaultMenpaiName, "sect name");
        } else if (!HoloUtils::IsUtf8(_s.menpaiName) && Fix("sect name not UTF-8, cleared")) {
            _s.menpaiName.clear();
        }
        const auto& talents = TalentManager::Instance().TalentDatas();
        std::set<int> awakened;
        std::vector<int> keptTalents;
        for (int id : _s.juexingTalentIds) {
            if (!talents.Contains(id)) {
                Fix("awakened talent " + N(id) + " the tables do not have, left out");
            } else if (!awakened.insert(id).second) {
                Fix("talent awakened twice, the second left out");
            } else {
                keptTalents.push_back(id);
            }
        }
        std::set<int> areas;
        std::vector<int> keptAreas;
        for (int id : _s.zhaomuAreaIds) {
            if (id <= 0 || !areas.insert(id).second) {
                Fix("recruiting area " + N(id) + " invalid or twice, left out");
            } else {
                keptAreas.push_back(id);
            }
        }
        if (_apply) {
            _s.juexingTalentIds = std::move(keptTalents);
            _s.zhaomuAreaIds = std::move(keptAreas);
        }
    }

    Save& _s;
    bool _apply;
    std::unordered_map<int, const WuxueData*> _custom;
    std::map<std::string, int> _counts;
};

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

std::vector<std::string> RepairSave(Save& save, bool apply) { return Repairs(save, apply).Run(); }

long long BagCapacity(const Save& save) {
    return static_cast<long long>(Param::DefaultItemCount) + std::max(0, save.additionBeibaoCount);
}
