#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "model/BattleRole.h"
#include "model/BuffType.h"
#include "model/WuxueData.h"

class TableRegistry;

// One row of the buff catalogue.
struct BuffData {
    ::BuffType BuffType = ::BuffType::强攻;
    // The kind's member name ("中毒").
    std::string BuffName;
    // Name of the icon sprite in the atlas; the screen loads it.
    std::string BuffIcon;
};

// The catalogue of buff kinds from the "Buff" table (name, icon, purify weight), the buffs made
// from martial-art effects, and the buff description texts.
class BuffManager : public Singleton<BuffManager> {
public:
    // Loads "Buff". A malformed row, an unknown or repeated kind throws TableLoadError and keeps
    // the previous catalogue.
    void Init();
    // Registers "Buff" and its completeness check (every kind has a row) with the registry.
    static void Register(TableRegistry& registry);
    // Number of kinds loaded.
    std::size_t Count() const { return _buffDatas.size(); }
    // The kind's row, or null when the table has none.
    const BuffData* GetBuffData(BuffType type) const;
    // The kind's icon sprite name; "" for a kind without a row.
    std::string BuffIcon(BuffType type) const;
    // The kind's purify weight; 0 for a kind without a row.
    int BuffWeight(BuffType type) const;
    // A new buff from an art effect: none when the effect's side differs (no roll), or when the
    // roll of its Rate fails; else kind, Value and Round of the effect with PreValue 0.
    std::optional<Buff> CreateBuff(const ReleaseWuxueEffect& effect, bool isSelf) const;
    // Summed purify weights of the listed kinds (a kind listed twice counts twice).
    int GetBuffTypesSource(const std::vector<BuffType>& kinds) const;
    // Value 100 or more.
    static bool IsDebuffType(BuffType type);
    // Description of a buff of that kind and value ("生命减少 12", "减少5%命中"); "" for an unknown kind.
    static std::string BuffText(BuffType type, int value);
    // An art's buff effect with its chance, "(自身)" when it goes on the caster.
    static std::string BuffText(const ReleaseWuxueEffect& effect);
    // Gives the item catalogue the buff descriptions that remnant-page texts read (BuffText); part
    // of InstallGameHooks, and what the headless tools call, which have no screens.
    static void InstallItemTexts();

private:
    friend class Singleton<BuffManager>;
    BuffManager() = default;

    std::map<::BuffType, BuffData> _buffDatas;
    std::map<::BuffType, int> _buffTypeWeight;
};
