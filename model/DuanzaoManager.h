#pragma once
#include <map>

#include "core/Level.h"
#include "core/Singleton.h"
#include "model/Records.h"

class TableRegistry;

// The smithy: price tables of strengthening, socket opening, inlaying and identification,
// and the changes those actions make to a piece.
class DuanzaoManager : public Singleton<DuanzaoManager> {
public:
    // Builds the price tables.
    void Init();
    // Registers the smithy tables (built in code) with the start-up registry.
    static void Register(TableRegistry& registry);

    // Stone for strengthening from `qianghuaLevel` (0..11); throws GameError outside.
    int QianghuaQuan(int qianghuaLevel) const;
    // Silver for strengthening a piece of `level` from `qianghuaLevel`; throws GameError outside.
    int QianghuaJinqian(Level level, int qianghuaLevel) const;
    // Socket stone by the piece's grade.
    int DakongQuan(const EquipItem& equipItem) const;
    // Socket silver by the piece's grade.
    int DakongJinqian(const EquipItem& equipItem) const;
    // Identification stone by the piece's grade.
    int JiandingQuan(const EquipItem& equipItem) const;
    // Ingots for inlaying the gem, by its catalogue grade.
    int XiangqianYuanbao(int baoshiId) const;

    // qianghuaLevel + 1 below Param::QianghuaMax.
    void QianghuaEquip(EquipItem& equipItem) const;
    // One more empty socket below Param::SlotMax.
    void DakongEquip(EquipItem& equipItem) const;
    // Fills socket `index` with the gem and a freshly rolled bonus; an old gem is lost.
    void Xiangqian(EquipItem& equipItem, int index, int baoshiId) const;

    std::map<Level, int> _xiangqianDic;

private:
    friend class Singleton<DuanzaoManager>;
    friend std::default_delete<DuanzaoManager>;
    DuanzaoManager() = default;

    std::map<int, int> _qianghuaQuans;
    std::map<Level, std::map<int, int>> _qianghuaJinqians;
    std::map<Level, int> _dakongQuans;
    std::map<Level, int> _dakongJinqians;
    std::map<Level, int> _jiandingQuans;
};
