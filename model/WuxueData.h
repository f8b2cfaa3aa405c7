#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Level.h"
#include "model/BuffType.h"
#include "model/PassiveType.h"
#include "core/EnumRange.h"

// School of a martial art; decides which slots a learned art goes to. The member name is display text.
enum class WuxueType : int {
    拳掌 = 0,
    剑术 = 1,
    刀法 = 2,
    棍法 = 3,
    奇门 = 4,
    暗器 = 5,
    医术 = 6,
    毒术 = 7,
    心法 = 8,
};
template <>
struct EnumBounds<WuxueType> {
    static constexpr WuxueType first = WuxueType::拳掌;
    static constexpr WuxueType last = WuxueType::心法;
};

// Which kind of definition an art has.
enum class WuxueCategory : int {
    招式 = 0,
    治疗 = 1,
    净化 = 2,
    心法 = 3,
};
template <>
struct EnumBounds<WuxueCategory> {
    static constexpr WuxueCategory first = WuxueCategory::招式;
    static constexpr WuxueCategory last = WuxueCategory::心法;
};

// Cells an art covers; screens show the member name.
enum class RangeType : int {
    单点 = 0,
    行 = 1,
    列 = 2,
    十字 = 3,
    全部 = 4,
};
template <>
struct EnumBounds<RangeType> {
    static constexpr RangeType first = RangeType::单点;
    static constexpr RangeType last = RangeType::全部;
};

// The three kinds of action a battle healer weighs.
enum class RecoverPriorityType : int {
    复活 = 0,
    治疗 = 1,
    解除异常 = 2,
};
template <>
struct EnumBounds<RecoverPriorityType> {
    static constexpr RecoverPriorityType first = RecoverPriorityType::复活;
    static constexpr RecoverPriorityType last = RecoverPriorityType::解除异常;
};

// What a battle healer prefers: more life restored, or less inner force spent.
enum class RecoverConsumeType : int {
    更多生命 = 0,
    更少内力 = 1,
};
template <>
struct EnumBounds<RecoverConsumeType> {
    static constexpr RecoverConsumeType first = RecoverConsumeType::更多生命;
    static constexpr RecoverConsumeType last = RecoverConsumeType::更少内力;
};

// Member names as shown to the player; "" for a value that names no member.
std::string WuxueTypeName(WuxueType type);
std::string WuxueCategoryName(WuxueCategory category);
std::string RangeTypeName(RangeType type);
std::string RecoverPriorityTypeName(RecoverPriorityType type);
std::string RecoverConsumeTypeName(RecoverConsumeType type);

// Cost of leaving one level: experience from the player's pool and one manual consumed.
struct WuxueLevelUpStage {
    int experience = 0;
    int mijiId = 0;
};

// One level of an attack move.
struct ReleaseWuxueStage {
    int wgDamage = 0;
    int ngDamage = 0;
    int duDamage = 0;
    int conumse = 0;
    ::RangeType RangeType = ::RangeType::单点;
};

// One level of a healing art; RecoverValue is a percentage when the art's IsPre is set.
struct RecoverReleaseWuxueStage {
    int RecoverValue = 0;
    int Conumse = 0;
    ::RangeType RangeType = ::RangeType::单点;
};

// One level of a purifying art.
struct PurifyReleaseWuxueStage {
    int Conumse = 0;
    ::RangeType RangeType = ::RangeType::单点;
};

// A buff or debuff an art applies with a chance; IsSelf puts it on the caster's side.
struct ReleaseWuxueEffect {
    ::BuffType BuffType = ::BuffType::强攻;
    int Rate = 0;
    int Value = 0;
    int Round = 0;
    bool IsSelf = false;
};

// A special effect of an attack move.
struct ReleasePassive {
    ::ReleasePassiveType ReleasePassiveType = ::ReleasePassiveType::攻击必命中;
    int Value = 0;
};

// The bonuses an inner art grants at one level.
struct XinfaWuxueEffect {
    PassiveList Passives;
};

// Base of every martial-art definition; only the four kinds below are created.
class WuxueData {
public:
    virtual ~WuxueData() = default;

    int wuxueId = 0;
    std::string wuxueName;
    Level wuxueLevel = Level::Level1;
    ::WuxueType WuxueType = ::WuxueType::拳掌;
    ::WuxueCategory WuxueCategory = ::WuxueCategory::招式;
    // Entry k is the cost of raising the art from level k+1; absent for player-made arts.
    std::optional<std::vector<WuxueLevelUpStage>> wuxueLevelUpStages;
};

// An attack move: one stage per level, the states it applies and its special effects.
class ReleaseWuxueData final : public WuxueData {
public:
    std::vector<ReleaseWuxueStage> ReleaseWuxueStages;
    std::vector<ReleaseWuxueEffect> ReleaseWuxueEffects;
    std::vector<ReleasePassive> ReleasePassives;
};

// A healing art: one stage per level, the states it applies, percent healing, revival and cooldown.
class RecoverReleaseWuxueData final : public WuxueData {
public:
    std::vector<RecoverReleaseWuxueStage> RecoverReleaseWuxueStages;
    std::vector<ReleaseWuxueEffect> ReleaseWuxueEffects;
    bool IsPre = false;
    bool IsReborn = false;
    int Cd = 0;
};

// A purifying art: one stage per level, cooldown and the states it removes.
class PurifyReleaseWuxueData final : public WuxueData {
public:
    std::vector<PurifyReleaseWuxueStage> PurifyReleaseWuxueStages;
    int Cd = 0;
    std::vector<::BuffType> BuffTypes;
};

// An inner art: one entry per level; a null entry grants nothing at that level.
class XinfaWuxueData final : public WuxueData {
public:
    std::vector<std::shared_ptr<XinfaWuxueEffect>> xinfaWuxueEffects;
};
