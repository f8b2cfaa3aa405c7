#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/GameManager.h"
#include "model/ItemData.h"
#include "model/Records.h"

class ShopItemData;
class MakeItemData;

// The player's operations: each one checks in its window's order, pays, acts, saves and answers
// what became of it. Windows gather the choice and show the answer; the autoplayer and the rule
// tests call the same functions. An operation shows nothing itself, except the toasts that the
// GameManager rule it calls is known to show (a learnt art's "成功习得 …", the bulk sale's texts).
namespace play {

// While one lives, the operations leave the save file alone; when the last one goes, the file is
// written once if an operation saved meanwhile. For a caller that runs many operations in a row
// (the autoplayer's menu pass); a window never holds one.
class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
    // The caller changed the state itself: the file is written when the last batch goes.
    void MarkChanged();
};

// What became of an operation.
struct Outcome {
    enum class Kind : int {
        Refused,  // nothing changed; text is the refusal ("" refuses silently)
        Done,     // paid and done; text is what to tell the player ("" tells nothing)
        Missed,   // paid, and the roll failed; text says so
    };
    Kind kind = Kind::Refused;
    std::string text;
    // The piece made or worked on, when there is one.
    std::shared_ptr<EquipItem> piece;
    // The disciple recruited.
    std::shared_ptr<Dizi> dizi;

    static Outcome Refused(std::string why) { return {Kind::Refused, std::move(why), nullptr, nullptr}; }
    static Outcome Done(std::string told = {}) { return {Kind::Done, std::move(told), nullptr, nullptr}; }
    static Outcome Missed(std::string told) { return {Kind::Missed, std::move(told), nullptr, nullptr}; }
    bool IsRefused() const { return kind == Kind::Refused; }
    bool IsDone() const { return kind == Kind::Done; }
};

// ---- shop and bag
// Buys one of a shop offer (null: "信息异常无法购买"): the price ("银两不足", "元宝不足",
// "声望不足", the paying item's "…数量不足"), then room in the bag; told "购买 … 成功！".
Outcome BuyShopItem(const ShopItemData* offer);
// Sells a whole bag entry ("物品已锁定" when locked); told "银两 + price". As every sale, it does
// not save: the next save of another operation takes it along.
Outcome SellItem(const std::shared_ptr<Item>& item);
// The bulk sale by grade and kind flags (GameManager::SellItem, which tells its own texts):
// "请选择出售物品等级" without a grade, "请选择出售物品类型" without a kind. Does not save.
Outcome SellAll(const std::vector<bool>& levels, const std::vector<bool>& itemTypes);
// Learns the art of a manual in the bag and uses the manual up (the refusals of
// GameManager::LearnWuxue; not a manual: refused silently); saves.
Outcome UseMiji(const std::shared_ptr<Item>& item);

// ---- workshops
// Crafts a workshop offer: DetectionManager::Gongfang's refusals, then room for the product once
// the ingredients are taken; told "获得 … x 1"; the piece when it makes equipment.
Outcome Gongfang(const MakeItemData& offer);
// Crafts from a recipe in the bag of the given mode (0: the mode's "请选择…"), then
// DetectionManager::Peifang's refusals and the room; told the product + " 锻造成功" (" 炼制成功",
// " 合成成功"); the piece when it makes equipment.
Outcome Peifang(PeifangType mode, int peifangItemId);

// ---- smithy
// Whether strengthening or socket opening has no step left on the piece.
bool QianghuaAtTop(const EquipItem& piece);
bool DakongAtTop(const EquipItem& piece);
// Strengthens a piece (null: "请选择强化装备"; at the top: "已强化到最高等级！"; then
// DetectionManager::Qianghua's refusals); told "name Lv n => n+1" (" Max" at the top).
Outcome Qianghua(const std::shared_ptr<EquipItem>& piece);
// Opens a socket (null: "请选择打孔装备"; all open: refused silently; then DetectionManager::Dakong);
// told "打孔成功,装备孔位：n => n+1".
Outcome Dakong(const std::shared_ptr<EquipItem>& piece);
// Sets gem `baoshiId` into socket `index` (no gem: "请选择镶嵌宝石"; the ingots "元宝数量不足！"
// before the gem "… 数量不足"); told "镶嵌成功！".
Outcome Xiangqian(const std::shared_ptr<EquipItem>& piece, int index, int baoshiId);
// Identifies a piece (null: "请选择需要鉴定的装备"; then DetectionManager::Jianding); tells nothing
// (the window shows the piece).
Outcome Jianding(const std::shared_ptr<EquipItem>& piece);

// ---- the sect and arts
// Why a sect cannot be founded now: "声望不足！", then "银两不足！"; nullopt when it can.
std::optional<std::string> CreateMenpaiRefusal();
// Founds the sect under the trimmed name ("请输入门派名称" when empty, then CreateMenpaiRefusal);
// told "门派创建成功".
Outcome CreateMenpai(const std::string& name);
// Whether an outline page may make a new art of `type`: in the bag and of that type.
bool ZonggangFits(const std::shared_ptr<CanyeItem>& zonggang, WuxueType type);
// Whether an outline page may raise the player-made art: in the bag and fitting it.
bool ZonggangFits(const std::shared_ptr<CanyeItem>& zonggang, const Wuxue& wuxue);
// Whether an essence page goes with the outline: both in the bag and of the outline's kind.
bool JingyaoFits(const std::shared_ptr<CanyeItem>& jingyao, const std::shared_ptr<CanyeItem>& zonggang);
// Whether raising the player-made art from its level takes an essence page too (levels 5 and 9).
bool NeedsJingyao(const Wuxue& wuxue);
// Invents an art of `type` from the pages (a page that does not fit counts as none): the trimmed
// name ("请输入武学名称！"), "请选择武学总纲！", "请选择武学精要！", then "经验不足！"; the pages are
// used up; told "成功领悟武学：…！".
Outcome CreateCustomWuxue(WuxueType type, const std::shared_ptr<CanyeItem>& zonggang,
                          const std::shared_ptr<CanyeItem>& jingyao, const std::string& name);
// Raises a player-made art a level: "当前武学已达到最高等级", "请选择武学总纲！", the essence page
// where the level needs one ("请选择武学精要！"; one offered where none is needed is kept), then
// "经验不足！"; told "…升级成功\nLvn => Lvn+1".
Outcome LevelUpCustomWuxue(const std::shared_ptr<Wuxue>& wuxue, const std::shared_ptr<CanyeItem>& zonggang,
                           const std::shared_ptr<CanyeItem>& jingyao);
// The table stage that raises a table art from its level; null past the last one or for an art
// without stages (a player-made one).
const WuxueLevelUpStage* NextStage(const Wuxue& wuxue);
// Raises one of the player's table arts a level (past the last stage: "当前武学已达到最高等级";
// then GameManager::WuxueLevel's refusals); told "升级成功".
Outcome LevelUpWuxue(const std::shared_ptr<Wuxue>& wuxue);

// ---- disciples
// Why no disciple can be recruited at the dungeon: "弟子已达到上限，无法进行招募。", an unknown
// dungeon silently, then "声望不足，无法进行招募。"; nullopt when one can.
std::optional<std::string> ZhaomuRefusal(int dungeonId);
// Recruits at the dungeon (ZhaomuRefusal first); told "招募成功"; the disciple.
Outcome Zhaomu(int dungeonId);
// Teaches a disciple a new art from its manual in the bag: an art without level stages refused
// silently, "秘籍…数量不足", then GameManager::LearnWuxue's refusals; the manual is taken once
// the art is learnt.
Outcome TeachWuxue(Dizi& dizi, int wuxueId);
// Raises a disciple's art a level with one manual ("当前武学已达到最高等级", "…数量不足",
// "掌门武学等级不足，无法传授" when the master's own level is not above it); told "…等级提升".
Outcome ChuanshouWuxue(const std::shared_ptr<Wuxue>& wuxue);
// Eats one fruit of the disciple's insight level ("… 数量不足", then "当前悟性已达到上限") and
// rolls: told "悟性提升成功 Lvn => Lvn+1", or Missed "悟性提升失败".
Outcome Wuxing(Dizi& dizi);
// Gives up disciple `consumed` to raise `dizi`'s insight ("选中弟子悟性不足", then the bag's room
// for its pieces) and rolls as Wuxing does. Does not save.
Outcome Tisheng(Dizi& dizi, const std::shared_ptr<Dizi>& consumed);
// Dismisses a disciple, its pieces back to the bag ("背包空间不足，无法逐出弟子"); told "逐出师门成功".
Outcome Zhuchu(const std::shared_ptr<Dizi>& dizi);

// Hands in the ticket of a dungeon that asks one ("… 数量不足" without); the caller then begins
// the battle. Does not save: the battle's end does.
Outcome EnterDungeon(int dungeonId);
// Why the challenge cannot begin: its ticket ("… 数量不足", the ticket's coloured name) when its
// level asks one; nullopt when it can. The ticket is taken only when the last wave is won.
std::optional<std::string> ChallengeRefusal(int challengeId);
// Awakens a talent of the player: its item ("…数量不足！"), then its ingots ("元宝数量不足！");
// told "…觉醒成功！".
Outcome JuexingTalent(int talentId);

// ---- the hero and the lineup
// One player level (DetectionManager::LevelUp's refusals); told "升级成功：Lvn => Lvn+1".
Outcome LevelUp();
// Spends one potential point ("潜能点不足！"); told "力量增加！" and so on.
Outcome AddPoint(Role& role, PlayerAttrType attrType);
// Puts a bag piece on the role, the piece worn in that slot back into the bag at the end; a bag
// that cannot take it leaves both where they were (its toast). Not a bag piece: refused silently.
Outcome Equip(Role& role, const std::shared_ptr<EquipItem>& piece);
// Takes the piece off the slot into the bag (the bag's toast when full; an empty slot refuses
// silently).
Outcome Unequip(Role& role, EquipType slot);

// ---- rewards
// One claim of daily slot n (1..5), free or after a video: "今日已领取完毕" when none is left, then
// the bag's room; told "获得… x count".
Outcome ClaimAd(int n);
// Redeems built-in gift pack `index` (1..8): "兑换码已使用", then the bag's room; told what it gave.
Outcome ClaimLiBao(int index);
// Grants a server's gift reply, every entry read already (the bag's room for all the items first:
// nothing is granted when one does not fit); told one line per gift.
Outcome ApplyGifts(const std::vector<GiftData>& gifts);

}  // namespace play
