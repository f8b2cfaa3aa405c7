#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EnumRange.h"
#include "core/Singleton.h"
#include "model/Records.h"

// The bag tabs.
enum class BeibaoType : int {
    全部 = 0,
    武器 = 1,
    防具 = 2,
    鞋子 = 3,
    饰品 = 4,
    秘籍 = 5,
    残页 = 6,
    丹药 = 7,
    蓝图 = 8,
    道具 = 9,
    材料 = 10,
};
template <>
struct EnumBounds<BeibaoType> {
    static constexpr BeibaoType first = BeibaoType::全部;
    static constexpr BeibaoType last = BeibaoType::材料;
};

// The primary attribute one potential point raises.
enum class PlayerAttrType : int {
    力量 = 0,
    体魄 = 1,
    内功 = 2,
    真气 = 3,
    身法 = 4,
    轻功 = 5,
};
template <>
struct EnumBounds<PlayerAttrType> {
    static constexpr PlayerAttrType first = PlayerAttrType::力量;
    static constexpr PlayerAttrType last = PlayerAttrType::轻功;
};

// The tabs of the martial-arts list; tab n >= 1 shows WuxueType n - 1.
enum class WuxueNavType : int {
    全部 = 0,
    拳掌 = 1,
    剑术 = 2,
    刀法 = 3,
    棍法 = 4,
    奇门 = 5,
    暗器 = 6,
    医术 = 7,
    毒术 = 8,
    心法 = 9,
};
template <>
struct EnumBounds<WuxueNavType> {
    static constexpr WuxueNavType first = WuxueNavType::全部;
    static constexpr WuxueNavType last = WuxueNavType::心法;
};

// Member names as shown to the player; "" for a value outside the enumeration.
std::string BeibaoTypeName(BeibaoType type);
std::string PlayerAttrTypeName(PlayerAttrType type);
std::string WuxueNavTypeName(WuxueNavType type);

// Owner of the current game state and the one place where the rules that change it live.
// Operations change `save` in place and never write the file (except CreateNewSave and
// RefreshAd); rule failures are error toasts and leave the state unchanged.
class GameManager : public Singleton<GameManager> {
public:
    // --- fields ---
    // The current game state; null before the game starts.
    std::shared_ptr<Save> save;
    // Fill of the character screen's save bar; nothing advances it.
    float autoSaveTime = 0.0f;
    std::string OpenId;
    std::string UnionId;
    std::string StoroName;
    int _vip1 = 0;
    int _vip2 = 0;
    int _vip3 = 0;
    int _vip4 = 0;
    int _vip5 = 0;
    // Sign-in state of this run.
    bool Signed = false;
    std::string todayDate;
    int conSignDays = 0;

    // --- read-only views of the save ---
    const std::shared_ptr<::Player>& Player() const;
    int Jinqian() const;
    int Shengwang() const;
    int Yuanbao() const;
    int Experience() const;
    int PlayerLevel() const;

    // --- game state and account ---
    // Builds a new game from the form, opens every daily reward and saves.
    void CreateNewSave(const CreatePlayerData& createPlayerData);
    // Stores the store account fields of this run.
    void RefreshStoroIdentifier(const std::string& openId, const std::string& unionId, const std::string& storoName);

    // --- currencies (signed amounts, clamped to 0 .. Param::ResourceMax) ---
    void AddJinqian(int jinqian);
    // An amount of 0 changes nothing.
    void AddShengwang(int shengwang);
    void AddYuanbao(int yuanbao);

    // --- bag ---
    // itemCount of the first bag entry with that ID; 0 when there is none.
    int GetItemCount(int itemId) const;
    // Adds (negative: removes) a stackable item; a stack stops at Param::ItemCountMax.
    // Throws GameError for equipment or remnant-page IDs.
    bool AddItem(int itemId, int count);
    // Whether `count` more of the item would arrive whole: room in its stack below the cap,
    // or free bag places (one per piece for equipment and remnant pages). Shows nothing.
    bool AbleAddItem(int itemId, int count) const;
    // Free bag places left.
    int FreeBeibaoCount() const;
    // Appends that very piece as its own entry; false (with a toast when full) for null or a full bag.
    bool AddEquipItem(const std::shared_ptr<EquipItem>& equipItem);
    bool AddCanyeItem(const std::shared_ptr<CanyeItem>& canyeItem);
    // Removes that very entry; null is ignored.
    void RemoveItem(const std::shared_ptr<Item>& item);
    // Sells every unlocked entry whose grade and kind are ticked (flags indexed by Level and ItemType).
    void SellItem(const std::vector<bool>& levels, const std::vector<bool>& itemTypes);
    // Groups the bag by kind (equipment, pills, props, materials, manuals, pages, recipes), each by grade.
    void ItemSort();
    // The entries of one bag tab, in bag order.
    std::vector<std::shared_ptr<Item>> GetItems(BeibaoType beibaoType) const;

    // --- levels, attributes and experience ---
    // One level for the player; the caller has checked DetectionManager::LevelUp.
    void LevelUp();
    // One level for a role, paying its experience; no checks.
    void LevelUp(Role& role);
    // Spends one potential point on an attribute; nothing without points.
    void LevelUpAttr(Role& role, PlayerAttrType attrType);
    // Adds (negative: takes) experience; a disciple may rise one level per call.
    void AddExperience(Role& role, int experience);
    void AddExperience(int experience);
    // Shares a battle's experience over the lineup, lower levels getting more.
    void DistributeExperience(int experience);

    // --- disciples ---
    int DiziMaxCount() const;
    // The player level that brings the next disciple place; 0 when none is left.
    int NextDiziLevel() const;
    bool AbleZhaomu() const;
    // Recruits one disciple from the dungeon's enemies; no cap check.
    std::shared_ptr<Dizi> Zhaomu(int dungeonId);
    // Appends a disciple; no cap check.
    void AddDizi(const std::shared_ptr<Dizi>& dizi);
    // Dismisses a disciple, its equipment back to the bag. Refused with a toast (false) when the
    // bag has fewer free places than the disciple wears pieces.
    bool RemoveDizi(const std::shared_ptr<Dizi>& dizi);
    // RemoveDizi's refusal without the toast: "" for one not in the save, the bag's text; nullopt
    // when it would go.
    std::optional<std::string> RemoveDiziRefusal(const std::shared_ptr<Dizi>& dizi) const;
    // wuxing + 1, with a chance of awakening a template talent at 4, 7, 10 and 12.
    void AddWuxing(Dizi& dizi);
    // The other disciples with a higher wuxing, in save order.
    std::vector<std::shared_ptr<Dizi>> GetXiaohaoDizi(const Dizi& dizi) const;
    // True when every lineup cell is empty.
    bool BattleRoleIsNull() const;
    // Battle value of the player plus every disciple.
    int GetMenpaiBattleValue() const;

    // --- talents of the player ---
    bool TalentIsJuexing(int talentId) const;
    void JuexingTalentId(int talentId);
    // Clears every slot holding the talent, then writes it into slot `index` (1..4).
    void SwitchTalentId(int talentId, int index);

    // --- recruiting areas ---
    // Records a dungeon whose boss step was won.
    void UnLockZhaomuAreaId(int areaId);
    // Recorded dungeons that have a recruiting price, in unlock order.
    std::vector<int> ZhaomuAreaIds() const;

    // --- martial arts ---
    std::vector<std::shared_ptr<Wuxue>> GetWuxues(WuxueNavType wuxueNavType) const;
    std::shared_ptr<Wuxue> GetWuxue(const Role& role, int wuxueId) const;
    std::shared_ptr<Wuxue> GetXinfa(const Role& role, int wuxueId) const;
    std::shared_ptr<Wuxue> GetPlayerWuxue(int wuxueId) const;
    std::shared_ptr<Wuxue> GetPlayerXinfa(int wuxueId) const;
    // Learns an art at level 1; false with a toast when known or (disciples) when the list is full.
    bool LearnWuxue(Role& role, int wuxueId);
    bool LearnWuxue(int wuxueId);
    // LearnWuxue's refusal without the toast; nullopt when the role can learn the art.
    std::optional<std::string> LearnWuxueRefusal(const Role& role, int wuxueId) const;
    // Raises one of the player's table arts by a level, paying manual and experience.
    bool WuxueLevel(Wuxue& wuxue);
    // WuxueLevel's refusal without the toast (top level, manual, experience); nullopt when it can rise.
    std::optional<std::string> WuxueLevelRefusal(const Wuxue& wuxue) const;
    // Puts an art into attack slot `index` (0..8), clearing its other slot; 0 clears.
    void SetZhaoshi(Role& role, int index, int wuxueId);
    // Puts an art into healing slot `index` (0..5), clearing its other slot; 0 clears.
    void SetRecoverRelease(Role& role, int index, int wuxueId);
    // Moves healer priority `value` to position `index` by exchange.
    void RefreshRecoverReleaseType(Role& role, int index, RecoverPriorityType value);
    void RefreshRecoverPre(Role& role, int recoverPre);
    void RefreshRecoverConsumeType(Role& role, RecoverConsumeType value);
    // Whether `canyej` is the essence page that the outline page `canyez` takes: the same art type,
    // and 治疗精要, 净化精要 or 心法精要 for those outlines, 武学精要 for every other outline.
    static bool JingyaoFitsZonggang(const CanyeItem& canyez, const CanyeItem& canyej);
    // Whether `canyez` is an outline page that can raise the player-made art `wuxue`: of the art's type
    // and of the kind the art was made from (a healing art takes 治疗总纲, a purifying one 净化总纲).
    bool ZonggangFitsCustomWuxue(const CanyeItem& canyez, const Wuxue& wuxue) const;
    // Invents an art from an outline and an essential page; returns its ID. Throws GameError, changing
    // nothing, when the pages do not make a pair.
    int CreateCustomWuxue(const CanyeItem& canyez, const CanyeItem& canyej, const std::string& wuxueName);
    // Raises a player-made art by one level; `canyej` may be null. Throws GameError, changing nothing,
    // when a page does not fit the art or the art has no stage for its level.
    void LevelUpCustomWuxue(const CanyeItem& canyez, const CanyeItem* canyej, Wuxue& wuxue);
    // Deletes a player-made art from the save, the catalogue and every role.
    void RemoveCustomWuxue(int wuxueId);

    // --- daily ads ---
    // Opens every reward slot for the day and saves.
    void RefreshAd();
    void RefreshAdTime(int time);
    // Runs the daily reset when the server time falls on a later UTC+8 day than the last one.
    void CheckRefreshAd(std::int64_t serverTime);
    // The item of reward slot n (1..5); 0 otherwise.
    static int AdItemId(int n);
    // How many items the next claim of slot n gives (5 for slot 1's free claim, else 1).
    int AdItemCount(int n) const;
    // One claim of slot n: the free claim first, then an ad claim. Refused with a toast (false,
    // nothing used) when the slot's reward does not fit into the bag.
    bool GetAd1();
    bool GetAd2();
    bool GetAd3();
    bool GetAd4();
    bool GetAd5();
    bool ShowFreeAdIcon() const;

    // --- entitlements ---
    void SetVip(int vip, int value);
    int Vip1() const { return _vip1; }
    int Vip2() const { return _vip2; }
    int Vip3() const { return _vip3; }
    int Vip4() const { return _vip4; }
    int Vip5() const { return _vip5; }
    static std::string VipName(int vipType);
    // Halves a battle time while entitlement 2 is held.
    float AnimationSpeedScale(float time) const;

    // --- gift packs ---
    // What built-in pack `index` (1..8) grants; nullopt for another index.
    static std::optional<GiftData> LiBaoGift(int index);
    // Marks built-in pack `index` redeemed; false with a toast when already used or when its
    // item does not fit into the bag (then nothing changes).
    bool GetLiBao(int index);
    // GetLiBao's refusal without the toast; nullopt when the pack can be redeemed.
    std::optional<std::string> LiBaoRefusal(int index) const;

    // --- smithy ---
    void QianghuaEquip(EquipItem& equipItem);
    void DakongEquip(EquipItem& equipItem);
    void Xiangqian(EquipItem& equipItem, int index, int baoshiId);
    // Identifies the piece, rolling fresh identification bonuses.
    void JiandingEquip(EquipItem& equipItem);

private:
    friend class Singleton<GameManager>;
    friend std::default_delete<GameManager>;
    GameManager() = default;

    Save& CurrentSave() const;
    bool BeibaoIsFull() const;
    void RoleLevelUp(Role& role);
    void AddPlayerAttr(Role& role, PlayerAttrType attrType, int value);
    void AddQianneng(Role& role, int value);
    void WuxingLevelUp(Dizi& dizi);
    bool GetAd(int n);
    ::Level GetAvgItemLevel(::Level wuxueLevel, ::Level canyezItemLevel) const;
};
