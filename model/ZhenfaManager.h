#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/Singleton.h"
#include "model/PassiveType.h"
#include "model/TableCheck.h"
#include "core/EnumRange.h"

// Kind of a formation position, named after a weapon or art family.
enum class ZhenfaPositionType : int {
    无 = 0,
    剑 = 1,
    刀 = 2,
    棍 = 3,
    暗 = 4,
    奇 = 5,
    医 = 6,
    毒 = 7,
};
template <>
struct EnumBounds<ZhenfaPositionType> {
    static constexpr ZhenfaPositionType first = ZhenfaPositionType::无;
    static constexpr ZhenfaPositionType last = ZhenfaPositionType::毒;
};

// Gender a formation position asks for.
enum class ZhenfaGender : int {
    无 = -1,
    男 = 0,
    女 = 1,
};

// One position of a formation.
struct ZhenfaPosition {
    bool isImportant = false;
    ZhenfaPositionType zhenfaPositionType = ZhenfaPositionType::无;
    ZhenfaGender gender = ZhenfaGender::无;
};

// One battle formation.
class ZhenfaData {
public:
    int zhenfaId = 0;
    std::string zhenfaName;
    std::string desc;
    ::Level level = ::Level::Level1;
    std::vector<ZhenfaPosition> ZhenfaPositions;
    PassiveList Passives;
    PassiveList ImportantPassives;
};

// The formation table ("Zhenfa"), kept at hand; no other rule reads it.
class ZhenfaManager : public Singleton<ZhenfaManager> {
public:
    // Loads "Zhenfa" (replacing the table only when the whole table is sound).
    void Init();
    // Registers the "Zhenfa" table with the registry.
    static void Register(TableRegistry& registry);

    const std::map<int, std::shared_ptr<const ZhenfaData>>& ZhenfaDatas() const { return _zhenfaDatas; }
    // The formation's name; "" for an unknown ID.
    std::string ZhenfaName(int zhenfaId) const;

private:
    friend class Singleton<ZhenfaManager>;
    friend std::default_delete<ZhenfaManager>;
    ZhenfaManager() = default;

    std::map<int, std::shared_ptr<const ZhenfaData>> _zhenfaDatas;
};
