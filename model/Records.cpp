/*
 * Gives the shared records their few working parts: names for gift kinds, the healing strategy of
 * a new role, access to a role's eight equipment slots, and fresh identities. The slot accessors
 * return pointers to the Role's own shared_ptr members, so the non-const ones let a caller swap
 * what is worn, and the pointers hold only while that Role lives.
 */
#include "model/Records.h"

#include <atomic>
#include <chrono>

#include "model/ItemData.h"

std::string GiftTypeName(GiftType type) {
    switch (type) {
        case GiftType::权益: return "权益";
        case GiftType::物品: return "物品";
        case GiftType::金钱: return "金钱";
        case GiftType::元宝: return "元宝";
        case GiftType::声望: return "声望";
        case GiftType::经验: return "经验";
    }
    return "";
}


RecoverStrategy RecoverStrategy::CreateDefault() {
    RecoverStrategy strategy;
    strategy.RecoverPre = 90;
    strategy.RecoverConsumeType = RecoverConsumeType::更少内力;
    strategy.RecoverPriorityTypes = {RecoverPriorityType::治疗, RecoverPriorityType::复活,
                                     RecoverPriorityType::解除异常};
    return strategy;
}

std::array<std::shared_ptr<EquipItem>*, 8> Role::EquipSlots() {
    return {&Wuqi, &Hujian, &Fangju, &Yaodai, &Xiezi, &Jiezi, &Yupei, &Xianglian};
}

// Must list the slots in the same order as the non-const overload, so that an index means the same
// slot in both.
std::array<const std::shared_ptr<EquipItem>*, 8> Role::EquipSlots() const {
    return {&Wuqi, &Hujian, &Fangju, &Yaodai, &Xiezi, &Jiezi, &Yupei, &Xianglian};
}

std::shared_ptr<EquipItem>* Role::EquipSlot(EquipType type) {
    switch (type) {
        case EquipType::武器: return &Wuqi;
        case EquipType::护肩: return &Hujian;
        case EquipType::防具: return &Fangju;
        case EquipType::腰带: return &Yaodai;
        case EquipType::鞋子: return &Xiezi;
        case EquipType::戒子: return &Jiezi;
        case EquipType::玉佩: return &Yupei;
        case EquipType::项链: return &Xianglian;
    }
    return nullptr;
}

std::string CreateUnquieID() {
    // The start time of this run keeps identities of different runs apart; the counter keeps
    // those of one run apart.
    static const long long runStamp = std::chrono::duration_cast<std::chrono::microseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count();
    static std::atomic<long long> counter{0};
    // The counter is atomic and raised before use, so calls from several threads get different
    // numbers; the first identity of a run ends in "-1".
    return std::to_string(runStamp) + "-" + std::to_string(++counter);
}
