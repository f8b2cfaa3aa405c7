/*
 * Builds the smithy's price tables in code, quotes from them, and applies strengthening, socket
 * opening and inlaying to a piece. Init has to run before any quote, because the maps start empty
 * and a missing key throws GameError; Register hands Init to the start-up registry. Quoting and
 * changing are separate: no stone, silver or ingot is taken here, so the caller checks and charges
 * around the change.
 */
#include "model/DuanzaoManager.h"

#include <array>
#include <string>

#include "core/GameError.h"
#include "core/ItemIds.h"
#include "core/Param.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/PassiveManager.h"
#include "model/TableCheck.h"

namespace {

// The grades that receive prices. A grade left out of this list gets no entry in the per-grade
// maps, so quoting for it throws.
constexpr std::array<Level, 9> kLevels = {Level::Level1, Level::Level2, Level::Level3, Level::Level4, Level::Level5,
                                          Level::Level6, Level::Level7, Level::Level8, Level::Level9};

// Serves both int and Level keys; the cast to int lets either be printed in the message. Throwing
// on a missing key keeps a gap in a table from passing as a price of 0.
template <typename Map, typename Key>
int Lookup(const Map& map, const Key& key, const char* what) {
    auto it = map.find(key);
    if (it == map.end())
        throw GameError(std::string("DuanzaoManager.") + what + ": no price for " + std::to_string(static_cast<int>(key)));
    return it->second;
}

}  // namespace

void DuanzaoManager::Init() {
    // Strengthening stones and silver.
    _qianghuaQuans.clear();
    // Keys are the level a piece has before the step, so the last one is Param::QianghuaMax - 1.
    for (int q = 0; q < Param::QianghuaMax; ++q) {
        // The fifth stone is the fallback for levels above 10: level 2 takes the first stone, 3
        // the second, 9 the fourth and 11 the fifth.
        int stone = ItemIds::五品强化石;
        if (q <= 2) stone = ItemIds::一品强化石;
        else if (q <= 5) stone = ItemIds::二品强化石;
        else if (q <= 8) stone = ItemIds::三品强化石;
        else if (q <= 10) stone = ItemIds::四品强化石;
        _qianghuaQuans[q] = stone;
    }
    // Indexed by strengthening level in the loop below, so it needs at least Param::QianghuaMax
    // entries; raising that limit means extending this list.
    static constexpr std::array<int, 12> kBase = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1250, 1500};
    _qianghuaJinqians.clear();
    for (Level level : kLevels) {
        // Each grade number adds half the base price: grade number 2 gives a factor of 2.0, so a
        // step from level 3 (base 400) costs 800 silver.
        const float factor = 1.0f + 0.5f * static_cast<float>(static_cast<int>(level));
        auto& byLevel = _qianghuaJinqians[level];
        for (int q = 0; q < Param::QianghuaMax; ++q)
            byLevel[q] = static_cast<int>(factor * static_cast<float>(kBase[static_cast<std::size_t>(q)]));
    }
    // Sockets.
    _dakongQuans.clear();
    _dakongJinqians.clear();
    for (Level level : kLevels) {
        const int k = static_cast<int>(level);
        _dakongQuans[level] = k < 3 ? ItemIds::凡铁钻 : k < 6 ? ItemIds::精钢钻 : k < 8 ? ItemIds::玄铁钻 : ItemIds::金刚钻;
        // Follows (k + 1) * 1000, so grade number 4 costs 5000, except for Level9, which has its
        // own price of 10000.
        _dakongJinqians[level] = level == Level::Level9 ? 10000 : (k + 1) * 1000;
    }
    // Identification.
    _jiandingQuans.clear();
    for (Level level : kLevels) {
        const int k = static_cast<int>(level);
        _jiandingQuans[level] = k < 3 ? ItemIds::鉴定符 : k < 6 ? ItemIds::鉴宝符 : ItemIds::天机符;
    }
    // Inlaying.
    _xiangqianDic.clear();
    for (Level level : kLevels) _xiangqianDic[level] = static_cast<int>(level) + 1;
}

void DuanzaoManager::Register(TableRegistry& registry) {
    registry.AddTable({"Duanzao", TableRegistry::DuanzaoOrder, {"Item"}, [] {
                           DuanzaoManager::Instance().Init();
                           return std::size_t{6};
                       },
                       nullptr});
}

int DuanzaoManager::QianghuaQuan(int qianghuaLevel) const {
    return Lookup(_qianghuaQuans, qianghuaLevel, "QianghuaQuan");
}

int DuanzaoManager::QianghuaJinqian(Level level, int qianghuaLevel) const {
    auto it = _qianghuaJinqians.find(level);
    if (it == _qianghuaJinqians.end())
        throw GameError("DuanzaoManager.QianghuaJinqian: no price for level " + std::to_string(static_cast<int>(level)));
    return Lookup(it->second, qianghuaLevel, "QianghuaJinqian");
}

int DuanzaoManager::DakongQuan(const EquipItem& equipItem) const {
    return Lookup(_dakongQuans, equipItem.itemLevel, "DakongQuan");
}

int DuanzaoManager::DakongJinqian(const EquipItem& equipItem) const {
    return Lookup(_dakongJinqians, equipItem.itemLevel, "DakongJinqian");
}

int DuanzaoManager::JiandingQuan(const EquipItem& equipItem) const {
    return Lookup(_jiandingQuans, equipItem.itemLevel, "JiandingQuan");
}

int DuanzaoManager::XiangqianYuanbao(int baoshiId) const {
    // The grade is read from the gem's catalogue row, so an id is enough and no bag item is
    // needed.
    return Lookup(_xiangqianDic, ItemManager::Instance().GetItemData(baoshiId).ItemLevel, "XiangqianYuanbao");
}

void DuanzaoManager::QianghuaEquip(EquipItem& equipItem) const {
    // A piece at the cap is left unchanged without an error, so the caller cannot tell from this
    // call that nothing happened.
    if (equipItem.qianghuaLevel < Param::QianghuaMax) equipItem.qianghuaLevel += 1;
}

void DuanzaoManager::DakongEquip(EquipItem& equipItem) const {
    // An open but empty socket is a null pointer, so code walking the slots has to expect null
    // until Xiangqian fills one.
    if (equipItem.slots.size() < static_cast<std::size_t>(Param::SlotMax)) equipItem.slots.push_back(nullptr);
}

void DuanzaoManager::Xiangqian(EquipItem& equipItem, int index, int baoshiId) const {
    // The socket must already have been opened by DakongEquip: with two slots, indexes 0 and 1
    // pass and 2 throws.
    if (index < 0 || static_cast<std::size_t>(index) >= equipItem.slots.size())
        throw GameError("DuanzaoManager.Xiangqian: socket " + std::to_string(index) + " is not open");
    // The new slot is completed before it replaces the old one, so a failure while rolling the
    // bonus leaves the old gem in place.
    auto slot = std::make_shared<Slot>();
    slot->itemId = baoshiId;
    slot->passive = PassiveManager::BaoshiToPassive(baoshiId, ParamRangeType::随机);
    equipItem.slots[static_cast<std::size_t>(index)] = std::move(slot);
}
