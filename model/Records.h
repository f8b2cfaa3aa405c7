#pragma once
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Gender.h"
#include "core/EnumRange.h"
#include "core/Level.h"
#include "model/PassiveType.h"
#include "model/SaveFields.h"
#include "model/WuxueData.h"

// The other item enumerations live with the item catalogue (model/ItemData.h, which includes this header).
enum class EquipType : int;
enum class WuqiType : int;
enum class IdentifyType : int;
enum class MijiType : int;
enum class PeifangType : int;
enum class CanyeType : int;
enum class PillEffectType : int;

// Kind of one reward of a server gift code.
enum class GiftType : int {
    权益 = 0,
    物品 = 1,
    金钱 = 2,
    元宝 = 3,
    声望 = 4,
    经验 = 5,
};

// The member name ("权益" ...); "" for a value outside the enumeration.
std::string GiftTypeName(GiftType type);

// ---------------------------------------------------------------------------------------------
// Bag items
// ---------------------------------------------------------------------------------------------

// Kind of an item: selects the class of a table row (ItemData) and of a bag entry (Item). Its
// members are the lines of JH_ITEM_KINDS, numbered from 0 in that order.
#define JH_ITEM_TYPE_MEMBER(kind, Record, list) kind,
enum class ItemType : int { JH_ITEM_KINDS(JH_ITEM_TYPE_MEMBER) };
#undef JH_ITEM_TYPE_MEMBER
#define JH_COUNT_ITEM_KIND(kind, Record, list) +1
template <>
struct EnumBounds<ItemType> {
    static constexpr ItemType first = static_cast<ItemType>(0);
    static constexpr ItemType last = static_cast<ItemType>(0 JH_ITEM_KINDS(JH_COUNT_ITEM_KIND) - 1);
};
#undef JH_COUNT_ITEM_KIND
// The tables and saves number the kinds so.
static_assert(static_cast<int>(ItemType::装备) == 0 && static_cast<int>(ItemType::配方) == 6);

// A filled gem socket: the gem and the bonus rolled when it was inlaid.
struct Slot {
    int itemId = 0;
    ::Passive passive;
};

// Base of every bag entry; one entry may stand for a stack. The subclass tells the kind.
class Item {
public:
    virtual ~Item() = default;
    // The item kind this class stands for.
    virtual ::ItemType Kind() const = 0;

    int itemId = 0;
    Level itemLevel = Level::Level1;
    int itemCount = 0;
    bool isLocked = false;
};

// One equipment piece (never stacks).
class EquipItem final : public Item {
public:
    static constexpr ::ItemType kKind = ::ItemType::装备;
    ::ItemType Kind() const override { return kKind; }

    ::EquipType equipType{};
    ::WuqiType WuqiType{};
    ::IdentifyType identifyType{};
    std::vector<Passive> defaultPassives;
    std::vector<Passive> randomPassives;
    std::vector<Passive> identifyPassives;
    // Opened sockets in opening order; null is an opened, empty socket.
    std::vector<std::shared_ptr<Slot>> slots;
    int qianghuaLevel = 0;
};

// A pill stack.
class PillItem final : public Item {
public:
    static constexpr ::ItemType kKind = ::ItemType::丹药;
    ::ItemType Kind() const override { return kKind; }
};

// A prop stack.
class PropItem final : public Item {
public:
    static constexpr ::ItemType kKind = ::ItemType::道具;
    ::ItemType Kind() const override { return kKind; }

    int useLevel = 0;
};

// A stack of gems or materials.
class MaterialItem final : public Item {
public:
    static constexpr ::ItemType kKind = ::ItemType::宝石;
    ::ItemType Kind() const override { return kKind; }
};

// A stack of manuals teaching one art.
class MijiItem final : public Item {
public:
    static constexpr ::ItemType kKind = ::ItemType::秘籍;
    ::ItemType Kind() const override { return kKind; }

    ::MijiType mijiType{};
    int wuxueId = 0;
};

// A stack of recipes.
class PeifangItem final : public Item {
public:
    static constexpr ::ItemType kKind = ::ItemType::配方;
    ::ItemType Kind() const override { return kKind; }

    ::PeifangType peifangType{};
};

// A remnant page (never stacks); value1..value4 mean different things per canyeType.
class CanyeItem final : public Item {
public:
    static constexpr ::ItemType kKind = ::ItemType::残页;
    ::ItemType Kind() const override { return kKind; }

    ::WuxueType WuxueType{};
    ::CanyeType canyeType{};
    int xiuwei = 0;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
};

// The entry as the class of its kind T when Kind() names that kind, else null.
template <typename T>
T* ItemAs(Item* item) {
    return item && item->Kind() == T::kKind ? static_cast<T*>(item) : nullptr;
}
template <typename T>
const T* ItemAs(const Item* item) {
    return item && item->Kind() == T::kKind ? static_cast<const T*>(item) : nullptr;
}
template <typename T>
std::shared_ptr<T> ItemAs(const std::shared_ptr<Item>& item) {
    return item && item->Kind() == T::kKind ? std::static_pointer_cast<T>(item) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Roles
// ---------------------------------------------------------------------------------------------

// How a role heals in battle.
struct RecoverStrategy {
    int RecoverPre = 0;
    ::RecoverConsumeType RecoverConsumeType{};
    std::array<RecoverPriorityType, 3> RecoverPriorityTypes{};

    // The strategy of a new role: 90 %, 更少内力, order 治疗, 复活, 解除异常.
    static RecoverStrategy CreateDefault();
};

// A learned martial art held by a role.
class Wuxue {
public:
    int wuxueId = 0;
    int level = 0;
    ::WuxueType WuxueType{};
};

// Base of the player and the disciples.
class Role {
public:
    virtual ~Role() = default;

    std::string UnquieID;
    std::string RoleName;
    ::Gender Gender{};
    int Level = 0;
    int Experience = 0;
    int TalentId = 0;
    int TalentId2 = 0;
    int TalentId3 = 0;
    int TalentId4 = 0;
    std::shared_ptr<EquipItem> Wuqi;
    std::shared_ptr<EquipItem> Hujian;
    std::shared_ptr<EquipItem> Fangju;
    std::shared_ptr<EquipItem> Yaodai;
    std::shared_ptr<EquipItem> Xiezi;
    std::shared_ptr<EquipItem> Jiezi;
    std::shared_ptr<EquipItem> Yupei;
    std::shared_ptr<EquipItem> Xianglian;
    // One of the entries of Xinfas (the same object), or null.
    std::shared_ptr<Wuxue> CurrentXinfa;
    std::vector<std::shared_ptr<Wuxue>> Wuxues;
    std::vector<std::shared_ptr<Wuxue>> Xinfas;
    // Attack move slots: art IDs from Wuxues, 0 = empty.
    std::array<int, 9> Release{};
    // Healing move slots: art IDs from Wuxues, 0 = empty.
    std::array<int, 6> RecoverRelease{};
    ::RecoverStrategy RecoverStrategy;
    int liliang = 0;
    int tipo = 0;
    int neigong = 0;
    int zhenqi = 0;
    int shenfa = 0;
    int qinggong = 0;
    int qianneng = 0;

    // The eight equipment slots in their fixed order (weapon ... necklace).
    std::array<std::shared_ptr<EquipItem>*, 8> EquipSlots();
    std::array<const std::shared_ptr<EquipItem>*, 8> EquipSlots() const;
    // The slot that wears a kind of equipment; null for a value outside the kinds.
    std::shared_ptr<EquipItem>* EquipSlot(EquipType type);
};

// The hero; exactly one per save.
class Player : public Role {};

// A disciple.
class Dizi : public Role {
public:
    ::Level roleLevel = ::Level::Level1;
    int roleId = 0;
    int wuxing = 0;
    int defaultHp = 0;
    int LiliangZizhi = 0;
    int TipoZizhi = 0;
    int NeigongZizhi = 0;
    int ZhenqiZizhi = 0;
    int ShenfaZizhi = 0;
    int QinggongZizhi = 0;
};

// A fresh role identity, distinct from every identity made before (also across runs).
std::string CreateUnquieID();

// ---------------------------------------------------------------------------------------------
// Save
// ---------------------------------------------------------------------------------------------

// Daily rewarded-ad state.
struct AdSaveData {
    int RefreshTime = 0;
    bool Ad1 = false;
    bool Ad2 = false;
    bool Ad3 = false;
    bool Ad4 = false;
    bool Ad5 = false;
    int AdTime1 = 0;
    int AdTime2 = 0;
    int AdTime3 = 0;
    int AdTime4 = 0;
    int AdTime5 = 0;
};

// A player-made art by its number.
using CustomWuxueDatas = std::unordered_map<int, std::shared_ptr<WuxueData>>;
// The 3x3 lineup row by row; null = empty cell.
using ZhenfaCells = std::array<std::shared_ptr<Role>, 9>;

// The whole game state of one player; its fields are listed in model/SaveFields.h.
class Save {
public:
#define JH_SAVE_MEMBER(type, name, init) type name{init};
#define JH_SAVE_RESHAPED_MEMBER(saveType, cloudType, name) saveType name{};
#define JH_SAVE_BAG_MEMBER(name) std::vector<std::shared_ptr<Item>> name;
    JH_SAVE_FIELDS(JH_SAVE_MEMBER, JH_SAVE_RESHAPED_MEMBER, JH_SAVE_BAG_MEMBER, JH_SAVE_FIELD_SKIP2)
#undef JH_SAVE_MEMBER
#undef JH_SAVE_RESHAPED_MEMBER
#undef JH_SAVE_BAG_MEMBER
};

// ---------------------------------------------------------------------------------------------
// Small value records
// ---------------------------------------------------------------------------------------------

// What the new-character form hands over when a game starts.
struct CreatePlayerData {
    std::string playerName;
    ::Gender gender{};
    int talentId = 0;
};

// One reward of a server gift code; GiftId is the entitlement (1..5) or item ID.
struct GiftData {
    ::GiftType GiftType = ::GiftType::权益;
    int GiftId = 0;
    int GiftCount = 0;
};

// A bonus that equipment or a gem can roll, with its inclusive range.
struct EquipPassiveRange {
    ::PassiveType PassiveType{};
    std::pair<int, int> valueRange{0, 0};
};

// One ingredient of a recipe or workshop offer.
struct MakeNeedItem {
    int itemId = 0;
    int itemCount = 0;
};

// One effect of a pill.
struct PillEffect {
    PillEffectType EffectType{};
    int Value = 0;
};

// Outer and inner damage of an attack art at a level.
struct WuxueDamage {
    int WgAtk = 0;
    int NgAtk = 0;
};

// Payload of the re-roll screen's click event: gem ID and socket index.
struct XilianContainer {
    int baoshiId = 0;
    int index = 0;
};

// One role of the rankings roster.
struct PaimingData {
    int roleId = 0;
    int menpaiId = 0;
    int battleValue = 0;
};

// One row of a ranking list.
struct PaimingItemData {
    bool IsPlayer = false;
    std::string RoleName;
    int MenpaiId = 0;
    int BattleValue = 0;
};

// Six aptitudes in thousandths, one per primary attribute.
struct RoleZiZhi {
    int Liliang = 0;
    int Tipo = 0;
    int Neigong = 0;
    int Zhenqi = 0;
    int Shenfa = 0;
    int Qinggong = 0;
};

// A computed attribute sheet; never stored.
struct RoleAttr {
    int liliang = 0;
    int tipo = 0;
    int neigong = 0;
    int zhenqi = 0;
    int shenfa = 0;
    int qinggong = 0;
    int hp = 0;
    int mp = 0;
    int wgAtk = 0;
    int ngAtk = 0;
    int wgDef = 0;
    int ngDef = 0;
    int hit = 0;
    int dodge = 0;
    int critical = 0;
    int action = 0;
    int cirticalDef = 0;
    int duDef = 0;
};

// Carried by the cloud form only.
struct LeaveData {
    int leaveTime = 0;
    int areaId = 0;
};

// Declared for the cloud form; unused by the rules.
struct Zhenfa {
    int zhenfaId = 0;
    int level = 0;
};

// Declared for the cloud form; the experience table is a plain list (ExperienceManager).
struct ExperienceData {
    int MaxLevel = 0;
    std::vector<int> Experiences;
};
