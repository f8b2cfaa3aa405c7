#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Gender.h"

// One piece of template equipment: item, strengthening level and the gem of each socket (0 = empty).
class EnemyEquipData {
public:
    int ItemId = 0;
    int QianghuaLevel = 0;
    int BaoshiId1 = 0;
    int BaoshiId2 = 0;
    int BaoshiId3 = 0;
    int BaoshiId4 = 0;
    int BaoshiId5 = 0;
};

// One template art; every copy rolls its level from 1 up to `level`.
class EnemyWuxueData {
public:
    int wuxueId = 0;
    int level = 0;
};

// An aptitude range in thousandths: x lowest, y highest.
struct ZizhiRange {
    int x = 0;
    int y = 0;
};

// One role template of the "Role" table: the kind of person an enemy or a recruit is.
class RoleData {
public:
    int RoleId = 0;
    std::string RoleName;
    ::Gender Gender = ::Gender::男;
    ZizhiRange Zizhi;
    int talentId = 0;
    int talentId2 = 0;
    int talentId3 = 0;
    int talentId4 = 0;
    std::shared_ptr<const EnemyEquipData> Wuqi;
    std::shared_ptr<const EnemyEquipData> Hujian;
    std::shared_ptr<const EnemyEquipData> Fangju;
    std::shared_ptr<const EnemyEquipData> Yaodai;
    std::shared_ptr<const EnemyEquipData> Xiezi;
    std::shared_ptr<const EnemyEquipData> Jiezi;
    std::shared_ptr<const EnemyEquipData> Yupei;
    std::shared_ptr<const EnemyEquipData> Xianglian;
    std::shared_ptr<const EnemyWuxueData> CurrentXinfa;
    std::vector<std::shared_ptr<const EnemyWuxueData>> Wuxues;

    // The eight equipment slots in their fixed order (weapon first); entries may be null.
    std::vector<const EnemyEquipData*> Equips() const {
        return {Wuqi.get(), Hujian.get(), Fangju.get(), Yaodai.get(),
                Xiezi.get(), Jiezi.get(), Yupei.get(), Xianglian.get()};
    }
};
