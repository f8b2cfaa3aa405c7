#include "tools/autoplay/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "battle/BattleManager.h"
#include "battle/BattleRoleRules.h"
#include "battle/BattleSimulation.h"
#include "core/HoloUtils.h"
#include "core/Param.h"
#include "core/RandomSource.h"
#include "model/DuanzaoManager.h"
#include "model/ExperienceManager.h"
#include "model/GameManager.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "model/Operations.h"
#include "model/PassiveManager.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "platform/DataFolder.h"

namespace autoplay {
namespace {

// ---- The policy's numbers: everything the casual player decides by habit is here.
// Runs lost in a row at a dungeon before the player steps back to the one before it; it tries
// again after its next level-up or a few runs elsewhere.
constexpr int kLossesBeforeStepBack = 2;
// Levels above the level the area list shows for a dungeon at which its foes no longer pay full
// experience (the battle gives a fifth when the lineup stands more than five levels above the foes;
// the list shows a level just above its ordinary foes').
constexpr int kOutgrownGap = 3;
// Runs elsewhere after which a dungeon given up is tried again at the same level.
constexpr int kRunsBeforeRetry = 8;
// Rounds of one step after which the player leaves a battle that goes nowhere.
constexpr int kRoundCap = 60;
// A casual player's day: the daily rewards come back after this much play.
constexpr double kDaySeconds = 3.0 * 3600.0;
// Potential points go round this split: strength and constitution first, then the rest.
constexpr std::array<PlayerAttrType, 8> kPointSplit = {
    PlayerAttrType::力量, PlayerAttrType::体魄, PlayerAttrType::力量, PlayerAttrType::体魄,
    PlayerAttrType::身法, PlayerAttrType::内功, PlayerAttrType::真气, PlayerAttrType::轻功};
// This share of the experience the hero wins goes to raising arts (strongest first, while a spare
// copy of the manual is at hand); the rest goes to the hero's own levels.
constexpr double kWuxueExperienceShare = 0.3;
// Free bag places below which spare pieces, pills and pages are sold.
constexpr int kBagReserve = 30;
// A pill is taken only when it gives back at least this percent of the most HP of those it reaches.
constexpr int kPillWorthPercent = 25;
// Dungeon runs between two challenges: one battle in every few is a challenge, for its ingots.
constexpr int kRunsPerChallenge = 8;
// A party whose HP falls below this percent of its most, and below the foes' share of theirs,
// takes a pill when one is at hand.
constexpr int kPillHpPercent = 25;
// Places a disciple keeps for arts above the best grade it knows (attack arts, inner arts): the
// places do not come back once filled, so the weaker manuals fill only the rest.
constexpr int kKeptWuxuePlaces = 4;
constexpr int kKeptXinfaPlaces = 1;
// Levels before a talent slot opens at which the player starts keeping ingots for it.
constexpr int kTalentSlotLookahead = 5;
// Supplies (tickets, charms, gems) are bought while silver or reputation stays above this many
// times their price, so that they never take the money the next piece of gear wants.
constexpr int kSupplyMoneyShare = 3;
// Player levels that open the hero's talent slots 1-4.
constexpr std::array<int, 4> kTalentSlotLevels = {Param::JuexingTalent1Level, Param::JuexingTalent2Level,
                                                  Param::JuexingTalent3Level, Param::JuexingTalent4Level};
// An invented art must hit, at its first level, at least as hard as the hero's move of this rank
// (1 = the strongest): its places are few and never come back.
constexpr std::size_t kInventRank = 3;
// Pages kept for inventing and raising arts: this many of each outline kind and school, and of
// the essence pages of each school, the best first.
constexpr std::size_t kKeptPages = 2;
// The names the player gives its invented arts, in the order made.
constexpr std::array<const char*, 3> kInventedNames = {"自创一式", "自创二式", "自创三式"};
// Cells the lineup fills, front centre first.
constexpr std::array<int, 9> kCells = {4, 1, 7, 3, 5, 0, 2, 6, 8};

GameManager& Game() { return GameManager::Instance(); }

bool Knows(const Role& role, int wuxueId) {
    for (const auto& list : {&role.Wuxues, &role.Xinfas})
        for (const auto& art : *list)
            if (art && art->wuxueId == wuxueId) return true;
    return false;
}

// Every area of a region: its own list, then the areas of each sub-area after the list, the
// sub-areas' entries included.
std::vector<int> RegionAreas(int regionId) {
    const JianghuManager& world = JianghuManager::Instance();
    std::vector<int> todo = world.JianghuToAreaList(regionId);
    for (std::size_t i = 0; i < todo.size(); ++i)
        if (world.GetAreaType(todo[i]) == AreaType::区域)
            for (int child : world.AreaToAreaList(todo[i])) todo.push_back(child);
    return todo;
}

int RegionOf(int areaId) {
    const JianghuManager& world = JianghuManager::Instance();
    int index = 0;
    for (int regionId : world.JianghuList()) {
        ++index;
        for (int id : RegionAreas(regionId))
            if (id == areaId) return index;
    }
    return 0;
}

std::shared_ptr<EquipItem>& SlotFor(Role& role, EquipType type) { return *role.EquipSlot(type); }

// The battle value the role would have wearing `piece` in its slot.
int ValueWith(Role& role, const std::shared_ptr<EquipItem>& piece) {
    std::shared_ptr<EquipItem>& slot = SlotFor(role, piece->equipType);
    std::shared_ptr<EquipItem> worn = slot;
    slot = piece;
    const int value = RoleManager::Instance().BattleValue(role);
    slot = worn;
    return value;
}

// Attack arts first by grade, then level; what an art can do grows with both.
bool Stronger(const std::shared_ptr<Wuxue>& a, const std::shared_ptr<Wuxue>& b) {
    const WuxueManager& wuxues = WuxueManager::Instance();
    const int ga = static_cast<int>(wuxues.GetWuxueData(a->wuxueId).wuxueLevel);
    const int gb = static_cast<int>(wuxues.GetWuxueData(b->wuxueId).wuxueLevel);
    if (ga != gb) return ga > gb;
    return a->level > b->level;
}

// What an attack art hits for at its level, as its info reads: outer, inner and poison damage.
int Hit(const Wuxue& art) {
    const WuxueManager& wuxues = WuxueManager::Instance();
    const WuxueDamage damage = wuxues.WuxueDamage(&art);
    return damage.WgAtk + damage.NgAtk + wuxues.DuDamage(art.wuxueId, art.level);
}

// Whether the art is one the player invented (its ID lies in the range kept for those).
bool Invented(int wuxueId) { return wuxueId >= Param::CustomStartNumber; }

// A role's attack arts in the order they go into its move set: the table arts strongest first, and
// each invented art ahead of the first one that hits less hard than it.
std::vector<std::shared_ptr<Wuxue>> AttacksInOrder(const Role& role) {
    const WuxueManager& wuxues = WuxueManager::Instance();
    std::vector<std::shared_ptr<Wuxue>> table, invented;
    for (const auto& art : role.Wuxues)
        if (art && wuxues.GetWuxueData(art->wuxueId).WuxueCategory == WuxueCategory::招式)
            (Invented(art->wuxueId) ? invented : table).push_back(art);
    std::stable_sort(table.begin(), table.end(), Stronger);
    std::stable_sort(invented.begin(), invented.end(), [](const auto& a, const auto& b) { return Hit(*a) > Hit(*b); });
    for (const auto& art : invented) {
        auto at = std::find_if(table.begin(), table.end(),
                               [&](const auto& other) { return !Invented(other->wuxueId) && Hit(*other) < Hit(*art); });
        table.insert(at, art);
    }
    return table;
}

// Whether the page is the outline of an attack art (the six weapon kinds and poison).
bool AttackOutline(const CanyeItem& page) {
    return static_cast<int>(page.canyeType) <= static_cast<int>(CanyeType::奇门总纲) ||
           page.canyeType == CanyeType::毒术总纲;
}

// What the page adds, as its text reads: an attack outline's damage, an essence page's effect.
int PageWorth(const CanyeItem& page) {
    if (page.canyeType == CanyeType::毒术总纲) return page.value2;
    if (AttackOutline(page)) return page.value2 + page.value3;
    return page.value3;
}

// The better page first: the higher grade, then the greater worth.
bool BetterPage(const std::shared_ptr<CanyeItem>& a, const std::shared_ptr<CanyeItem>& b) {
    return std::pair(static_cast<int>(a->itemLevel), PageWorth(*a)) > std::pair(static_cast<int>(b->itemLevel), PageWorth(*b));
}

// The remnant pages in the bag, the best first.
std::vector<std::shared_ptr<CanyeItem>> Pages() {
    std::vector<std::shared_ptr<CanyeItem>> pages;
    for (const auto& item : Game().save->items)
        if (auto page = ItemAs<CanyeItem>(item)) pages.push_back(page);
    std::stable_sort(pages.begin(), pages.end(), BetterPage);
    return pages;
}

// The best essence page in the bag that goes with the outline; null when none does.
std::shared_ptr<CanyeItem> EssenceFor(const std::vector<std::shared_ptr<CanyeItem>>& pages,
                                      const std::shared_ptr<CanyeItem>& outline) {
    for (const auto& page : pages)
        if (play::JingyaoFits(page, outline)) return page;
    return nullptr;
}

// The damage an outline must reach for the player to invent an art from it: that of the hero's
// move of rank kInventRank (none while it has fewer moves); negative when no place is free.
int InventBar() {
    const Save& save = *Game().save;
    if (static_cast<int>(save.customReleaseDatas.size()) >= WuxueManager::CustomReleaseCount(save)) return -1;
    const auto moves = AttacksInOrder(*Game().Player());
    return moves.size() < kInventRank ? 0 : Hit(*moves[kInventRank - 1]);
}

int Grade(int wuxueId) { return static_cast<int>(WuxueManager::Instance().GetWuxueData(wuxueId).wuxueLevel); }

std::array<int*, 4> TalentSlots(Role& hero) { return {&hero.TalentId, &hero.TalentId2, &hero.TalentId3, &hero.TalentId4}; }

int TalentGrade(int talentId) {
    const auto data = TalentManager::Instance().TalentDatas().Find(talentId);
    return data ? static_cast<int>(data->talentLevel) : -1;
}

// The hero's battle value with `talentId` in talent slot `slot` (1-4).
int ValueWithTalent(Role& hero, int slot, int talentId) {
    int* field = TalentSlots(hero)[static_cast<std::size_t>(slot - 1)];
    const int held = *field;
    *field = talentId;
    const int value = RoleManager::Instance().BattleValue(hero);
    *field = held;
    return value;
}

// The battle value the role would have with gem `baoshiId` in socket `index` of the piece it wears
// (the gem's passive at the middle of its range).
int ValueWithBaoshi(Role& role, EquipItem& piece, std::size_t index, int baoshiId) {
    std::shared_ptr<Slot>& socket = piece.slots[index];
    std::shared_ptr<Slot> held = socket;
    auto trial = std::make_shared<Slot>();
    trial->itemId = baoshiId;
    trial->passive = PassiveManager::BaoshiToPassive(baoshiId, ParamRangeType::平均);
    socket = trial;
    const int value = RoleManager::Instance().BattleValue(role);
    socket = held;
    return value;
}

// Whether the piece is one the player keeps long enough to work on in the smithy: at most one
// grade below the grade of the hero's level (older pieces are outgrown within minutes), and above
// the first grade.
bool Kept(const EquipItem& piece) {
    const int grade = static_cast<int>(piece.itemLevel);
    return grade > 0 && grade + 1 >= static_cast<int>(JianghuManager::LvToLevel(Game().PlayerLevel()));
}

// Calls `visit(role, piece, index)` for each empty socket of the kept pieces the lineup wears.
template <typename Visit>
void EachEmptySocket(const std::vector<std::shared_ptr<Role>>& lineup, Visit visit) {
    for (const auto& role : lineup)
        for (auto* slot : role->EquipSlots()) {
            const std::shared_ptr<EquipItem> piece = *slot;
            if (!piece || !Kept(*piece)) continue;
            for (std::size_t i = 0; i < piece->slots.size(); ++i)
                if (!piece->slots[i]) visit(role, piece, i);
        }
}

// Whether the piece is worth identifying: a kept one the smithy's identification list offers (not
// yet identified, and its table gives hidden attributes to draw from).
bool Unidentified(const EquipItem& piece) {
    if (piece.identifyType != IdentifyType::未鉴定 || !Kept(piece)) return false;
    const auto* data = ItemDataAs<EquipItemData>(&ItemManager::Instance().GetItemData(piece.itemId));
    return data && !data->EquipRandomPassiveRanges.empty();
}

// Whether the disciple should spend a place on the art: always for an art above the best grade it
// knows, for one a grade below that only while more places are free than it keeps, never for less.
bool WorthTeaching(const Dizi& dizi, int wuxueId) {
    const bool inner = WuxueManager::Instance().GetWuxueType(wuxueId) == WuxueType::心法;
    const auto& known = inner ? dizi.Xinfas : dizi.Wuxues;
    const int places = inner ? Param::DiziXinfaCountMax : Param::DiziWuxueCountMax;
    const int kept = inner ? kKeptXinfaPlaces : kKeptWuxuePlaces;
    const int left = places - static_cast<int>(known.size());
    if (left <= 0) return false;
    int best = -1;
    for (const auto& art : known)
        if (art) best = std::max(best, Grade(art->wuxueId));
    const int grade = Grade(wuxueId);
    return grade > best || (grade >= best - 1 && left > kept);
}

// Whether the hero's own next step in one of its arts asks for this manual.
// Goes through the role's arts and inner arts, strongest first, and raises each while `raise`
// does: it gets the art and its next level-up stage and answers whether it raised the art.
template <typename Raise>
void RaiseEachArt(const Role& role, Raise raise) {
    const WuxueManager& wuxues = WuxueManager::Instance();
    std::vector<std::shared_ptr<Wuxue>> arts = role.Wuxues;
    arts.insert(arts.end(), role.Xinfas.begin(), role.Xinfas.end());
    std::stable_sort(arts.begin(), arts.end(), Stronger);
    for (const auto& art : arts) {
        while (art && !WuxueManager::IsMaxLevel(art.get())) {
            const auto& data = wuxues.GetWuxueData(art->wuxueId);
            if (!data.wuxueLevelUpStages || data.wuxueLevelUpStages->empty()) break;
            if (!raise(art, wuxues.GetWuxueLevelUpStage(art->wuxueId, art->level))) break;
        }
    }
}

bool HeroWantsManual(int mijiId) {
    const WuxueManager& wuxues = WuxueManager::Instance();
    const auto& hero = Game().Player();
    for (const auto& list : {&hero->Wuxues, &hero->Xinfas})
        for (const auto& art : *list) {
            if (!art || WuxueManager::IsMaxLevel(art.get())) continue;
            const auto& data = wuxues.GetWuxueData(art->wuxueId);
            if (!data.wuxueLevelUpStages || data.wuxueLevelUpStages->empty()) continue;
            if (wuxues.GetWuxueLevelUpStage(art->wuxueId, art->level).mijiId == mijiId) return true;
        }
    return false;
}

// Whether the player would pay a supply's price now (the ingots kept aside are not spare).
bool MoneyToSpare(const ShopItemData& offer, bool spareIngots) {
    switch (offer.PriceType) {
        case PriceType::银两: return Game().Jinqian() >= kSupplyMoneyShare * offer.Price;
        case PriceType::声望: return Game().Shengwang() >= kSupplyMoneyShare * offer.Price;
        case PriceType::元宝: return spareIngots;
        case PriceType::物品: return true;
    }
    return false;
}

}  // namespace

std::vector<int> OpenAreas(int level, AreaType type) {
    const JianghuManager& world = JianghuManager::Instance();
    std::vector<int> out;
    for (int regionId : world.JianghuList()) {
        if (world.JianghuDatas().at(regionId)->enterLevel > level) break;
        for (int id : RegionAreas(regionId))
            if (world.GetAreaType(id) == type) out.push_back(id);
    }
    return out;
}

AutoPlayer::AutoPlayer(const Config& config)
    : _onRun(config.onRun),
      _menuActionSeconds(config.menuActionSeconds),
      _seed(config.seed),
      _random(std::make_shared<SeededRandomSource>(config.seed)),
      _gateProbes(config.gateProbes),
      _firstProbedRegion(config.firstProbedRegion) {
    HoloUtils::SetRandomSource(_random);
    SaveManager::Instance().SetDataFolder(std::make_shared<platform::DataFolder>(config.dataFolder));
    _view = std::make_shared<HeadlessBattleView>();
    _view->SetRecording(false);
    BattleManager::Instance().BindView(_view);
    CreatePlayerData form;
    form.playerName = "少侠";
    form.gender = Gender::男;
    form.talentId = Param::DefaultTalentId;
    Game().CreateNewSave(form);
    NoteIncome();
    _earnedAtLevel[Level()] = _earned;
    _lastLevel = Level();
    NoteItems();
    _nextDay = kDaySeconds;
}

AutoPlayer::~AutoPlayer() { SaveManager::Instance().SetDataFolder(nullptr); }

int AutoPlayer::Level() const { return Game().PlayerLevel(); }

const Save& AutoPlayer::State() const { return *Game().save; }

double AutoPlayer::LongestStallSeconds() const { return std::max(_longestStall, _seconds - _lastProgress); }

double AutoPlayer::LongestStallStart() const {
    return _seconds - _lastProgress > _longestStall ? _lastProgress : _longestStallStart;
}

double AutoPlayer::LongestStallWithin(double seconds) const {
    double longest = 0.0;
    auto consider = [&](double start, double length) {
        if (start < seconds) longest = std::max(longest, std::min(length, seconds - start));
    };
    for (const auto& [start, length] : _stalls) consider(start, length);
    consider(_lastProgress, _seconds - _lastProgress);
    return longest;
}

double AutoPlayer::LevelReachedAt(int level) const {
    if (level <= 1) return 0.0;
    for (const Row& row : _rows)
        if (row.level >= level) return row.hours * 3600.0;
    return -1.0;
}

void AutoPlayer::Act(int count) {
    if (_probing) return;
    _seconds += _menuActionSeconds * count;
    _actions += count;
    NoteWealth();
}

void AutoPlayer::Count(const std::string& operation, int times) {
    if (_probing) return;
    _uses[operation] += times;
    NoteIncome();
}

void AutoPlayer::NoteIncome() {
    const Earned now{Game().Jinqian(), Game().Shengwang(), Game().Yuanbao()};
    _earned.silver += std::max(0LL, now.silver - _lastBalance.silver);
    _earned.reputation += std::max(0LL, now.reputation - _lastBalance.reputation);
    _earned.ingots += std::max(0LL, now.ingots - _lastBalance.ingots);
    _lastBalance = now;
}

const AutoPlayer::Earned* AutoPlayer::EarnedAtLevel(int level) const {
    auto it = _earnedAtLevel.lower_bound(level);
    return it == _earnedAtLevel.end() ? nullptr : &it->second;
}

int AutoPlayer::GemsOnEntering(int region) const {
    auto it = _gemsOnEntering.find(region);
    return it == _gemsOnEntering.end() ? -1 : it->second;
}

int AutoPlayer::GemsWorn() const {
    int gems = 0;
    for (const auto& role : Lineup())
        for (auto* slot : role->EquipSlots())
            if (*slot)
                for (const auto& gem : (*slot)->slots) gems += gem ? 1 : 0;
    return gems;
}

void AutoPlayer::NoteWealth() {
    while (_wealth.size() < _wealthMarks.size() && _seconds >= _wealthMarks[_wealth.size()] * 3600.0)
        _wealth.push_back(Wealth{_wealthMarks[_wealth.size()], Game().Jinqian(), Game().Shengwang(), Game().Yuanbao()});
}

void AutoPlayer::Progress() {
    const double length = _seconds - _lastProgress;
    if (length > 0) _stalls.emplace_back(_lastProgress, length);
    if (length > _longestStall) {
        _longestStall = length;
        _longestStallStart = _lastProgress;
    }
    _lastProgress = _seconds;
}

void AutoPlayer::AddRow() {
    Row row;
    row.hours = _seconds / 3600.0;
    row.level = Level();
    row.silver = Game().Jinqian();
    row.battleValue = Game().GetMenpaiBattleValue();
    row.partySize = static_cast<int>(Lineup().size());
    row.won = _wonSinceRow;
    row.lost = _lostSinceRow;
    row.region = _region;
    _rows.push_back(row);
    _wonSinceRow = _lostSinceRow = 0;
}

void AutoPlayer::NoteItems() {
    bool found = false;
    for (const auto& item : Game().save->items)
        if (item && _seenItems.insert(item->itemId).second) found = true;
    if (found) Progress();
}

std::vector<std::shared_ptr<Role>> AutoPlayer::Lineup() const {
    std::vector<std::shared_ptr<Role>> roles;
    for (const auto& cell : Game().save->zhenfaRoles)
        if (cell) roles.push_back(cell);
    return roles;
}

void AutoPlayer::Turn() {
    MenuPass();
    FightOnce();
}

void AutoPlayer::MenuPass() {
    const int actions = _actions;
    play::SaveBatch batch;
    Daily();
    LevelUps();
    Talents();
    KeepIngots();
    LearnManuals();
    Shop();
    Workshops();
    LearnManuals();
    EquipAll();
    Supplies();
    Identify();
    SetMoves();
    LevelWuxues();
    InventWuxues();
    RaiseInventedWuxues();
    Smithy();
    Recruit();
    Insight();
    RaiseDiziWuxues();
    SetMoves();
    FoundSect();
    SellSpare();
    // One write stands for the pass, when the batch ends: the operations' saves wait for it, and
    // the moves, the inner art, the lineup cells and the sales set here go with it.
    if (_actions != actions) batch.MarkChanged();
    if (_firstWuxueSeconds < 0 && !Game().Player()->Wuxues.empty()) _firstWuxueSeconds = _seconds;
    NoteItems();
    if (_secondTalentLevel == 0 && Game().Player()->TalentId2 > 0) _secondTalentLevel = Level();
    if (Level() >= Param::MaxLevel) Progress();  // at the level cap the climb is over, not stalled
}

void AutoPlayer::Daily() {
    if (_seconds >= _nextDay) {
        Game().RefreshAd();
        _nextDay += kDaySeconds;
    }
    // The free claim of each slot; the further claims want a video, which this player skips.
    AdSaveData& ad = Game().save->adSaveData;
    const std::array<bool*, 5> free = {&ad.Ad1, &ad.Ad2, &ad.Ad3, &ad.Ad4, &ad.Ad5};
    for (int n = 1; n <= 5; ++n) {
        if (!*free[static_cast<std::size_t>(n - 1)]) continue;
        if (play::ClaimAd(n).IsDone()) {
            Count("daily claim");
            Act();
        }
    }
}

void AutoPlayer::LevelUps() {
    bool rose = false;
    while (play::LevelUp().IsDone()) {
        Count("level up");
        _earnedAtLevel.emplace(Level(), _earned);
        Act();
        rose = true;
    }
    SpendPoints();
    if (rose || Level() != _lastLevel) {
        _lastLevel = Level();
        Progress();
        AddRow();
    }
}

void AutoPlayer::SpendPoints() {
    for (const auto& role : Lineup()) {
        if (role->qianneng <= 0) continue;
        while (play::AddPoint(*role, kPointSplit[static_cast<std::size_t>(_pointTurn % kPointSplit.size())]).IsDone()) {
            ++_pointTurn;
            Count("add point");
        }
        Act();
    }
}

void AutoPlayer::LearnManuals() {
    const auto& player = Game().Player();
    std::vector<std::shared_ptr<MijiItem>> manuals;
    for (const auto& item : Game().save->items)
        if (auto miji = ItemAs<MijiItem>(item)) manuals.push_back(miji);
    for (const auto& miji : manuals) {
        if (Knows(*player, miji->wuxueId)) continue;
        if (!play::UseMiji(miji).IsDone()) continue;
        Count("learn");
        Act();
    }
    // Spare copies go to the disciples (teaching).
    TeachDizis();
}

void AutoPlayer::TeachDizis() {
    // The manuals at hand, the best grade first.
    std::vector<std::shared_ptr<MijiItem>> manuals;
    for (const auto& item : Game().save->items)
        if (auto miji = ItemAs<MijiItem>(item)) manuals.push_back(miji);
    std::stable_sort(manuals.begin(), manuals.end(),
                     [](const auto& a, const auto& b) { return Grade(a->wuxueId) > Grade(b->wuxueId); });
    for (const auto& role : Lineup()) {
        auto dizi = std::dynamic_pointer_cast<Dizi>(role);
        if (!dizi) continue;
        for (const auto& miji : manuals) {
            if (Game().GetItemCount(miji->itemId) <= 0 || Knows(*dizi, miji->wuxueId)) continue;
            if (!WorthTeaching(*dizi, miji->wuxueId) || !play::TeachWuxue(*dizi, miji->wuxueId).IsDone()) continue;
            Count("teach");
            Act();
        }
    }
}

void AutoPlayer::RaiseDiziWuxues() {
    for (const auto& role : Lineup()) {
        auto dizi = std::dynamic_pointer_cast<Dizi>(role);
        if (!dizi) continue;
        RaiseEachArt(*dizi, [this](const std::shared_ptr<Wuxue>& art, const WuxueLevelUpStage& stage) {
            // The hero's own step comes first: its last copy of the manual stays for it.
            if (HeroWantsManual(stage.mijiId) && Game().GetItemCount(stage.mijiId) < 2) return false;
            if (!play::ChuanshouWuxue(art).IsDone()) return false;
            Count("raise dizi art");
            Act();
            return true;
        });
    }
}

void AutoPlayer::Insight() {
    for (const auto& role : Lineup()) {
        auto dizi = std::dynamic_pointer_cast<Dizi>(role);
        if (!dizi) continue;
        while (dizi->wuxing < Param::wuxingMax && !play::Wuxing(*dizi).IsRefused()) {
            Count("insight");
            Act();
        }
    }
}

std::pair<int, int> AutoPlayer::PlannedAwakening() const {
    Role& hero = *Game().Player();
    const auto slots = TalentSlots(hero);
    const TalentManager& talents = TalentManager::Instance();
    // Each talent that is not yet awakened and whose item is at hand, for each slot that is open or
    // about to open and that it would serve better than what the slot holds.
    struct Candidate {
        int id = 0;
        int slot = 0;
        int value = 0;
        int grade = 0;
        int cost = 0;
    };
    std::vector<Candidate> candidates;
    for (int slot = 1; slot <= 4; ++slot) {
        if (Level() + kTalentSlotLookahead < kTalentSlotLevels[static_cast<std::size_t>(slot - 1)]) continue;
        const int held = *slots[static_cast<std::size_t>(slot - 1)];
        const int heldValue = RoleManager::Instance().BattleValue(hero);
        for (int id : talents.JuexingTalentIds()) {
            if (Game().TalentIsJuexing(id)) continue;
            const auto data = talents.TalentDatas().Find(id);
            if (!data || (data->juexingItemId > 0 && Game().GetItemCount(data->juexingItemId) <= 0)) continue;
            const int value = ValueWithTalent(hero, slot, id);
            const int grade = static_cast<int>(data->talentLevel);
            if (held > 0 && std::pair(value, grade) <= std::pair(heldValue, TalentGrade(held))) continue;
            // Filling an empty slot comes before bettering a filled one.
            constexpr int kEmptySlotFirst = 1'000'000;
            candidates.push_back({id, slot, held > 0 ? value : value + kEmptySlotFirst, grade, data->yuanbao});
        }
    }
    if (candidates.empty()) return {0, 0};
    // The best one the ingots pay now; while none is paid, the cheapest is saved for.
    int cheapest = candidates.front().cost;
    for (const Candidate& c : candidates) cheapest = std::min(cheapest, c.cost);
    const int reach = std::max(Game().Yuanbao(), cheapest);
    const Candidate* best = nullptr;
    for (const Candidate& c : candidates) {
        if (c.cost > reach) continue;
        if (!best || std::tie(c.value, c.grade) > std::tie(best->value, best->grade)) best = &c;
    }
    return {best->id, best->slot};
}

void AutoPlayer::KeepIngots() {
    const auto [id, slot] = PlannedAwakening();
    _keptIngots = id == 0 ? 0 : TalentManager::Instance().TalentDatas().Find(id)->yuanbao;
    const bool fillsEmptySlot = id != 0 && *TalentSlots(*Game().Player())[static_cast<std::size_t>(slot - 1)] == 0;
    _keptFromInlays = fillsEmptySlot ? _keptIngots : 0;
}

bool AutoPlayer::SpareIngots(int amount) const { return Game().Yuanbao() - amount >= _keptIngots; }

void AutoPlayer::Talents() {
    Role& hero = *Game().Player();
    const auto slots = TalentSlots(hero);
    auto slotted = [&](int id) {
        for (int* field : slots)
            if (*field == id) return true;
        return false;
    };
    // The planned awakening, once its ingots are at hand.
    const auto [planned, plannedSlot] = PlannedAwakening();
    if (planned > 0 && Level() >= kTalentSlotLevels[static_cast<std::size_t>(plannedSlot - 1)] &&
        play::JuexingTalent(planned).IsDone()) {
        Count("awaken");
        Act(2);
    }
    // Each open slot holds the awakened talent that serves best of those in no other slot.
    for (int slot = 1; slot <= 4; ++slot) {
        if (Level() < kTalentSlotLevels[static_cast<std::size_t>(slot - 1)]) continue;
        const int held = *slots[static_cast<std::size_t>(slot - 1)];
        int best = held;
        int bestValue = RoleManager::Instance().BattleValue(hero);
        int bestGrade = held > 0 ? TalentGrade(held) : -1;
        for (int id : Game().save->juexingTalentIds) {
            if (slotted(id)) continue;
            const int value = ValueWithTalent(hero, slot, id);
            if (std::pair(value, TalentGrade(id)) > std::pair(bestValue, bestGrade) || best == 0) {
                best = id;
                bestValue = value;
                bestGrade = TalentGrade(id);
            }
        }
        if (best == held) continue;
        Game().SwitchTalentId(best, slot);
        Count("set talent");
        Act(2);
    }
}

void AutoPlayer::Shop() {
    const ItemManager& items = ItemManager::Instance();
    const JianghuManager& world = JianghuManager::Instance();
    const auto& player = Game().Player();
    for (int pass = 0; pass < 2; ++pass) {  // arts first, then gear
        for (int shopId : OpenAreas(Level(), AreaType::店铺)) {
            for (const ShopItemData& offer : world.AreaAs<ShopData>(shopId).ShopItemDatas) {
                const ItemData& data = items.GetItemData(offer.ItemId);
                const auto* miji = ItemDataAs<MijiItemData>(&data);
                bool wanted = false;
                if (pass == 0 && miji) {
                    wanted = !Knows(*player, miji->wuxueId) && Game().GetItemCount(offer.ItemId) == 0;
                } else if (pass == 1 && items.IsEquip(offer.ItemId)) {
                    auto piece = items.CreateShopEquip(offer.ItemId);
                    for (const auto& role : Lineup()) {
                        const std::shared_ptr<EquipItem>& worn = SlotFor(*role, piece->equipType);
                        if (ValueWith(*role, piece) > RoleManager::Instance().BattleValue(*role) && (!worn || worn->itemLevel <= piece->itemLevel)) {
                            wanted = true;
                            break;
                        }
                    }
                }
                if (!wanted || !play::BuyShopItem(&offer).IsDone()) continue;
                if (items.IsEquip(offer.ItemId)) EquipAll();
                Count("buy");
                Act();
            }
        }
        if (pass == 0) LearnManuals();
    }
}

void AutoPlayer::Workshops() {
    const ItemManager& items = ItemManager::Instance();
    const JianghuManager& world = JianghuManager::Instance();
    for (int shopId : OpenAreas(Level(), AreaType::工坊)) {
        for (const MakeItemData& recipe : world.AreaAs<MakeData>(shopId).MakeItemDatas) {
            if (!items.IsEquip(recipe.MakeItemId)) continue;
            auto sample = items.CreateShopEquip(recipe.MakeItemId);
            bool wanted = false;
            for (const auto& role : Lineup())
                if (ValueWith(*role, sample) > RoleManager::Instance().BattleValue(*role)) wanted = true;
            if (!wanted || !play::Gongfang(recipe).IsDone()) continue;
            Count("workshop craft");
            Act();
            EquipAll();
        }
    }
}

void AutoPlayer::EquipAll() {
    auto& bag = Game().save->items;
    for (const auto& role : Lineup()) {
        bool changed = false;
        for (bool again = true; again;) {
            again = false;
            const int now = RoleManager::Instance().BattleValue(*role);
            std::shared_ptr<EquipItem> best;
            int bestValue = now;
            for (const auto& item : bag) {
                auto piece = ItemAs<EquipItem>(item);
                if (!piece) continue;
                const int value = ValueWith(*role, piece);
                if (value > bestValue) {
                    bestValue = value;
                    best = piece;
                }
            }
            if (!best || !play::Equip(*role, best).IsDone()) break;
            changed = again = true;
        }
        if (changed) {
            Count("equip");
            Act();
        }
    }
}

void AutoPlayer::SetMoves() {
    const WuxueManager& wuxues = WuxueManager::Instance();
    for (const auto& role : Lineup()) {
        const std::vector<std::shared_ptr<Wuxue>> attacks = AttacksInOrder(*role);
        std::vector<std::shared_ptr<Wuxue>> heals;
        for (const auto& art : role->Wuxues)
            if (art && wuxues.GetWuxueData(art->wuxueId).WuxueCategory != WuxueCategory::招式) heals.push_back(art);
        std::stable_sort(heals.begin(), heals.end(), Stronger);
        bool changed = false;
        for (std::size_t i = 0; i < role->Release.size(); ++i) {
            const int want = i < attacks.size() ? attacks[i]->wuxueId : 0;
            if (role->Release[i] != want) {
                Game().SetZhaoshi(*role, static_cast<int>(i), want);
                changed = true;
            }
        }
        for (std::size_t i = 0; i < role->RecoverRelease.size(); ++i) {
            const int want = i < heals.size() ? heals[i]->wuxueId : 0;
            if (role->RecoverRelease[i] != want) {
                Game().SetRecoverRelease(*role, static_cast<int>(i), want);
                changed = true;
            }
        }
        std::shared_ptr<Wuxue> inner;
        for (const auto& art : role->Xinfas)
            if (art && (!inner || Stronger(art, inner))) inner = art;
        if (inner && role->CurrentXinfa != inner) {
            role->CurrentXinfa = inner;
            changed = true;
        }
        if (changed) Act();
    }
}

void AutoPlayer::LevelWuxues() {
    RaiseEachArt(*Game().Player(), [this](const std::shared_ptr<Wuxue>& art, const WuxueLevelUpStage& stage) {
        if (stage.experience > _artBudget) return false;
        if (!play::LevelUpWuxue(art).IsDone()) return false;
        _artBudget -= stage.experience;
        Count("raise art");
        Act();
        return true;
    });
}

void AutoPlayer::InventWuxues() {
    for (int bar = InventBar(); bar >= 0; bar = InventBar()) {
        // The best attack outline that hits that hard and has an essence page to go with it.
        const auto pages = Pages();
        std::shared_ptr<CanyeItem> outline, essence;
        for (const auto& page : pages) {
            if (!AttackOutline(*page) || PageWorth(*page) < bar) continue;
            if ((essence = EssenceFor(pages, page))) {
                outline = page;
                break;
            }
        }
        if (!outline) return;
        const std::size_t made = Game().save->customReleaseDatas.size();
        const std::string name = made < kInventedNames.size() ? kInventedNames[made] : "自创" + std::to_string(made + 1) + "式";
        if (!play::CreateCustomWuxue(outline->WuxueType, outline, essence, name).IsDone()) return;
        Count("invent art");
        Act(4);  // the sect's arts and the kind, the outline, the essence, the name
    }
}

void AutoPlayer::RaiseInventedWuxues() {
    const WuxueManager& wuxues = WuxueManager::Instance();
    const std::vector<std::shared_ptr<Wuxue>> arts = Game().Player()->Wuxues;
    for (const auto& art : arts) {
        if (!art || !Invented(art->wuxueId)) continue;
        while (art->level < Param::wuxueLevelMax) {
            // The best outline of the art's own kind that does not pull its grade down, with an
            // essence page where the level asks one.
            const auto pages = Pages();
            const int grade = static_cast<int>(wuxues.WuxueLevel(art->wuxueId));
            std::shared_ptr<CanyeItem> outline, essence;
            for (const auto& page : pages) {
                if (static_cast<int>(page->itemLevel) < grade || !play::ZonggangFits(page, *art)) continue;
                essence = play::NeedsJingyao(*art) ? EssenceFor(pages, page) : nullptr;
                if (!play::NeedsJingyao(*art) || essence) {
                    outline = page;
                    break;
                }
            }
            if (!outline || !play::LevelUpCustomWuxue(art, outline, essence).IsDone()) break;
            Count("raise invented art");
            Act(3);  // the art, the outline, the essence where asked, and the confirmation
        }
    }
}

void AutoPlayer::Smithy() {
    std::vector<std::shared_ptr<EquipItem>> worn;
    for (const auto& role : Lineup())
        for (auto* slot : role->EquipSlots())
            if (*slot) worn.push_back(*slot);
    // The least strengthened piece first, so the stones spread over the whole set.
    for (bool again = true; again;) {
        again = false;
        std::stable_sort(worn.begin(), worn.end(),
                         [](const auto& a, const auto& b) { return a->qianghuaLevel < b->qianghuaLevel; });
        for (const auto& piece : worn) {
            if (!play::Qianghua(piece).IsDone()) continue;
            Count("strengthen");
            Act();
            again = true;
            break;
        }
    }
    for (const auto& piece : worn) {
        while (play::Dakong(piece).IsDone()) {
            Count("socket");
            Act();
        }
    }
    BuyGems();
    Inlay();
}

void AutoPlayer::Inlay() {
    const DuanzaoManager& duanzao = DuanzaoManager::Instance();
    EachEmptySocket(Lineup(), [&](const std::shared_ptr<Role>& role, const std::shared_ptr<EquipItem>& piece,
                                  std::size_t index) {
        // The gem at hand that raises the wearer most, its ingots spare of an empty talent slot's.
        int gem = 0;
        int bestValue = RoleManager::Instance().BattleValue(*role);
        for (const auto& item : Game().save->items) {
            if (!item || item->Kind() != ItemType::宝石 || item->itemId == gem) continue;
            if (Game().Yuanbao() - duanzao.XiangqianYuanbao(item->itemId) < _keptFromInlays) continue;
            const int value = ValueWithBaoshi(*role, *piece, index, item->itemId);
            if (value > bestValue) {
                bestValue = value;
                gem = item->itemId;
            }
        }
        if (gem == 0 || !play::Xiangqian(piece, static_cast<int>(index), gem).IsDone()) return;
        Count("inlay");
        Act();
    });
}

void AutoPlayer::Identify() {
    for (const auto& role : Lineup())
        for (auto* slot : role->EquipSlots()) {
            const std::shared_ptr<EquipItem> piece = *slot;
            if (!piece || !Unidentified(*piece) || !play::Jianding(piece).IsDone()) continue;
            Count("identify");
            Act(3);  // off, through the identification window, and back on
        }
}

void AutoPlayer::Supplies() {
    const JianghuManager& world = JianghuManager::Instance();
    const DuanzaoManager& duanzao = DuanzaoManager::Instance();
    // What the player keeps in stock: a ticket for the next challenge of the climb and one for the
    // hardest won (the one fought again for ingots), a charm for each worn piece left to identify,
    // a fruit for each disciple whose insight can grow.
    std::map<int, int> wanted;
    for (int id : {NextChallenge(), HardestWonChallenge()}) {
        const int level = id > 0 ? world.AreaAs<ChallengeData>(id).ChallengeLevel : 0;
        if (level > 0) wanted[world.GetChallengeItemId(level)] = 1;
    }
    for (const auto& role : Lineup()) {
        for (auto* slot : role->EquipSlots())
            if (*slot && Unidentified(**slot)) ++wanted[duanzao.JiandingQuan(**slot)];
        if (auto dizi = std::dynamic_pointer_cast<Dizi>(role); dizi && dizi->wuxing < Param::wuxingMax)
            ++wanted[ItemManager::ZhihuiGuoItemId(dizi->wuxing)];
    }
    auto spare = [&](const ShopItemData& offer) {
        return MoneyToSpare(offer, offer.PriceType != PriceType::元宝 || SpareIngots(offer.Price));
    };
    for (int shopId : OpenAreas(Level(), AreaType::店铺)) {
        for (const ShopItemData& offer : world.AreaAs<ShopData>(shopId).ShopItemDatas) {
            const auto it = wanted.find(offer.ItemId);
            if (it == wanted.end()) continue;
            while (Game().GetItemCount(offer.ItemId) < it->second && spare(offer) && play::BuyShopItem(&offer).IsDone()) {
                Count("buy supplies");
                Act();
            }
        }
    }
}

void AutoPlayer::BuyGems() {
    const JianghuManager& world = JianghuManager::Instance();
    // Empty sockets on kept worn pieces, and where the first one is (to judge the gems on offer).
    int sockets = 0;
    std::shared_ptr<Role> socketRole;
    std::shared_ptr<EquipItem> socketPiece;
    std::size_t socketIndex = 0;
    EachEmptySocket(Lineup(), [&](const std::shared_ptr<Role>& role, const std::shared_ptr<EquipItem>& piece,
                                  std::size_t index) {
        if (sockets++ > 0) return;
        socketRole = role;
        socketPiece = piece;
        socketIndex = index;
    });
    int gems = 0;
    for (const auto& item : Game().save->items)
        if (item && item->Kind() == ItemType::宝石) gems += item->itemCount;
    // The gem on offer that raises the first socket's wearer most.
    const ShopItemData* baoshiOffer = nullptr;
    if (socketPiece && gems < sockets) {
        int bestValue = RoleManager::Instance().BattleValue(*socketRole);
        for (int shopId : OpenAreas(Level(), AreaType::店铺))
            for (const ShopItemData& offer : world.AreaAs<ShopData>(shopId).ShopItemDatas) {
                if (ItemManager::Instance().GetItemData(offer.ItemId).Kind() != ItemType::宝石) continue;
                const int value = ValueWithBaoshi(*socketRole, *socketPiece, socketIndex, offer.ItemId);
                if (value > bestValue) {
                    bestValue = value;
                    baoshiOffer = &offer;
                }
            }
    }
    while (baoshiOffer && gems < sockets && MoneyToSpare(*baoshiOffer, SpareIngots(baoshiOffer->Price)) &&
           play::BuyShopItem(baoshiOffer).IsDone()) {
        ++gems;
        Count("buy supplies");
        Act();
    }
}

void AutoPlayer::Recruit() {
    const JianghuManager& world = JianghuManager::Instance();
    while (Game().AbleZhaomu()) {
        int best = 0;
        for (int areaId : Game().ZhaomuAreaIds()) {
            const auto& dungeon = world.AreaAs<DungeonData>(areaId);
            if (play::ZhaomuRefusal(areaId)) continue;
            if (best == 0 || dungeon.enterLevel > world.AreaAs<DungeonData>(best).enterLevel) best = areaId;
        }
        if (best == 0 || !play::Zhaomu(best).IsDone()) break;
        Count("recruit");
        Act();
    }
    auto& cells = Game().save->zhenfaRoles;
    for (const auto& dizi : Game().save->dizis) {
        if (std::find(cells.begin(), cells.end(), std::static_pointer_cast<Role>(dizi)) != cells.end()) continue;
        for (int cell : kCells) {
            if (cells[static_cast<std::size_t>(cell)]) continue;
            cells[static_cast<std::size_t>(cell)] = dizi;
            Act();
            break;
        }
    }
}

void AutoPlayer::FoundSect() {
    if (Game().save->hasMenpai || play::CreateMenpaiRefusal()) return;
    if (!play::CreateMenpai("我的门派").IsDone()) return;
    Count("found sect");
    Act(2);
}

void AutoPlayer::SellSpare() {
    if (Game().FreeBeibaoCount() >= kBagReserve) return;
    SellSparePages();
    // Every grade of spare pieces and recipes; pills stay for the battles, and pages go one by one.
    std::vector<bool> kinds(7, false);
    for (ItemType kind : {ItemType::装备, ItemType::配方})
        kinds[static_cast<std::size_t>(kind)] = true;
    const std::size_t before = Game().save->items.size();
    play::SellAll(std::vector<bool>(9, true), kinds);
    if (const std::size_t sold = before - Game().save->items.size(); sold > 0) {
        Count("sell", static_cast<int>(sold));
        Act(2);
    }
}

void AutoPlayer::SellSparePages() {
    const WuxueManager& wuxues = WuxueManager::Instance();
    const int bar = InventBar();
    // The invented arts still to raise: the pages of their kind and school serve them.
    std::vector<std::shared_ptr<Wuxue>> raising;
    for (const auto& art : Game().Player()->Wuxues)
        if (art && Invented(art->wuxueId) && art->level < Param::wuxueLevelMax) raising.push_back(art);
    const auto useful = [&](const std::shared_ptr<CanyeItem>& page) {
        if (AttackOutline(*page)) {
            if (bar >= 0 && PageWorth(*page) >= bar) return true;
            return std::any_of(raising.begin(), raising.end(), [&](const auto& art) {
                return static_cast<int>(page->itemLevel) >= static_cast<int>(wuxues.WuxueLevel(art->wuxueId)) &&
                       play::ZonggangFits(page, *art);
            });
        }
        if (page->canyeType != CanyeType::武学精要) return false;
        return bar >= 0 || std::any_of(raising.begin(), raising.end(),
                                       [&](const auto& art) { return art->WuxueType == page->WuxueType; });
    };
    // The best few of each outline kind and school, and of each school's essence pages.
    std::map<std::pair<int, int>, std::size_t> kept;
    for (const auto& page : Pages()) {
        const auto group = std::pair(static_cast<int>(page->canyeType), static_cast<int>(page->WuxueType));
        if (useful(page) && kept[group]++ < kKeptPages) continue;
        if (!play::SellItem(page).IsDone()) continue;
        Count("sell");
        Act();
    }
}

int AutoPlayer::PickDungeon() const {
    const JianghuManager& world = JianghuManager::Instance();
    std::vector<int> open;
    for (int areaId : OpenAreas(Level(), AreaType::副本)) {
        const auto& dungeon = world.AreaAs<DungeonData>(areaId);
        if (dungeon.ItemId > 0 && Game().GetItemCount(dungeon.ItemId) <= 0) continue;
        open.push_back(areaId);
    }
    // The hardest dungeon not given up at this level, judged by the level the area list shows
    // (a dungeon shown without one counts as the easiest: the player knows nothing of it).
    const auto shown = [&](int areaId) { return world.AreaAs<DungeonData>(areaId).DungeonLevel; };
    std::stable_sort(open.begin(), open.end(), [&](int a, int b) { return shown(a) < shown(b); });
    // A dungeon the list shows at or below the hero's level that the player has never entered is
    // looked into once on the way, the lowest first.
    for (int areaId : open)
        if (!_dungeonRuns.count(areaId) && shown(areaId) <= Level() && !GivenUp(areaId)) return areaId;
    // Stepping back stops above the dungeons the hero has outgrown: their foes pay a fifth of their
    // experience, and the player would rather keep trying the harder one.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (it != open.rbegin() && shown(*it) + kOutgrownGap < Level()) break;
        auto given = _gaveUp.find(*it);
        if (given == _gaveUp.end() || given->second.level != Level() || _runs >= given->second.retryAt) return *it;
    }
    return open.empty() ? 0 : open.back();
}

double AutoPlayer::ProbeWinShare(int areaId) {
    // Whatever a probe run changes (the bag, the pills, the experience, the random stream) goes
    // with its copy; the state and the stream are put back however the probes end.
    struct Restore {
        AutoPlayer& player;
        std::shared_ptr<Save> held = Game().save;
        ~Restore() {
            Game().save = held;
            HoloUtils::SetRandomSource(player._random);
            player._probing = false;
        }
    } restore{*this};
    const std::string bytes = SaveManager::SerializeSave(*restore.held);
    _probing = true;
    int wins = 0;
    for (int probe = 0; probe < _gateProbes; ++probe) {
        Game().save = SaveManager::DeserializeSave(bytes);
        HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(
            (_seed << 32) ^ (static_cast<std::uint64_t>(areaId) << 16) ^ static_cast<std::uint64_t>(probe)));
        if (play::EnterDungeon(areaId).IsDone() && PlayBattle(areaId)) ++wins;
    }
    return 100.0 * wins / _gateProbes;
}

bool AutoPlayer::GivenUp(int areaId) const {
    auto given = _gaveUp.find(areaId);
    return given != _gaveUp.end() && given->second.level == Level() && _runs < given->second.retryAt;
}

bool AutoPlayer::IngotsWanted() const {
    if (_keptIngots > 0) return true;
    // Something on sale for ingots, or an empty socket on a worn piece with a gem at hand.
    const JianghuManager& world = JianghuManager::Instance();
    for (int shopId : OpenAreas(Level(), AreaType::店铺))
        for (const ShopItemData& offer : world.AreaAs<ShopData>(shopId).ShopItemDatas)
            if (offer.PriceType == PriceType::元宝) return true;
    bool gem = false;
    for (const auto& item : Game().save->items)
        if (item && item->Kind() == ItemType::宝石) gem = true;
    if (!gem) return false;
    for (const auto& role : Lineup())
        for (auto* slot : role->EquipSlots())
            if (*slot)
                for (const auto& socket : (*slot)->slots)
                    if (!socket) return true;
    return false;
}

std::vector<int> AutoPlayer::OpenChallenges() const {
    const JianghuManager& world = JianghuManager::Instance();
    const auto shown = [&](int areaId) { return world.AreaAs<ChallengeData>(areaId).ChallengeLevel; };
    std::vector<int> open;
    for (int areaId : OpenAreas(Level(), AreaType::挑战))
        if (shown(areaId) <= Level()) open.push_back(areaId);
    std::stable_sort(open.begin(), open.end(), [&](int a, int b) { return shown(a) < shown(b); });
    return open;
}

int AutoPlayer::NextChallenge() const {
    for (int areaId : OpenChallenges())
        if (!_challengesWon.count(areaId)) return areaId;
    return 0;
}

int AutoPlayer::HardestWonChallenge() const {
    int best = 0;
    for (int areaId : OpenChallenges())
        if (_challengesWon.count(areaId)) best = areaId;
    return best;
}

int AutoPlayer::PickChallenge() const {
    // The player turns to the challenges once the ingots they pay have a use.
    if (_runsSinceChallenge < kRunsPerChallenge || !IngotsWanted()) return 0;
    // It climbs them in order: the next one, its ticket at hand and not given up at this level,
    // before any harder one; until that is won, it fights again the hardest it has won.
    if (const int next = NextChallenge(); next > 0 && !GivenUp(next) && !play::ChallengeRefusal(next)) return next;
    const std::vector<int> open = OpenChallenges();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (_challengesWon.count(*it) && !GivenUp(*it) && !play::ChallengeRefusal(*it)) return *it;
    return 0;
}

bool AutoPlayer::UsePill(int lastStep) {
    BattleManager& battle = BattleManager::Instance();
    // Pills are for the step that decides the battle: a dungeon's boss, any wave of a challenge
    // (losing one loses them all). Elsewhere the taps cost more than the run they might save.
    if (!battle.AbleUsePill() || (battle.AreaType() == AreaType::副本 && battle.Step() < lastStep)) return false;
    const ItemManager& items = ItemManager::Instance();
    // Each side's HP against its most, the fallen counted at none: a pill when the party runs low
    // and is losing the exchange.
    const auto share = [](const BattleGrid& side) {
        long long hp = 0;
        long long most = 0;
        for (const auto& role : side) {
            if (!role || role->MaxHp <= 0) continue;
            hp += std::max(0, role->Hp);
            most += role->MaxHp;
        }
        return std::pair(hp, std::max(1LL, most));
    };
    const auto [partyHp, partyMost] = share(battle.Actors());
    const auto [foeHp, foeMost] = share(battle.Enemies());
    if (partyHp * 100 >= partyMost * kPillHpPercent || partyHp * foeMost >= foeHp * partyMost) return false;
    // The pill that restores the most HP where it is missing, and whom it goes to.
    const auto restored = [&](int pillId, const BattleRole& role) {
        return std::min(battle.RecoveryHp(pillId, role), role.MaxHp - std::max(0, role.Hp));
    };
    int bestPill = 0;
    int bestGain = 0;
    BattleRoleList bestTargets;
    std::set<int> seen;
    for (const auto& item : Game().save->items) {
        if (!item || item->Kind() != ItemType::丹药 || !seen.insert(item->itemId).second) continue;
        const int pillId = item->itemId;
        const BattleRoleList reach = battle.PillToBattleRoles(pillId);
        BattleRoleList targets;
        int gain = 0;
        if (items.PillRangeType(pillId) == RangeType::全部) {
            targets = reach;
            for (const auto& role : reach) gain += restored(pillId, *role);
        } else {
            for (const auto& role : reach)
                if (targets.empty() || restored(pillId, *role) > restored(pillId, *targets.front())) targets = {role};
            if (!targets.empty()) gain = restored(pillId, *targets.front());
        }
        // A pill that gives back little of what its members can hold is not worth the taps.
        long long reachMost = 0;
        for (const auto& role : targets) reachMost += role->MaxHp;
        if (static_cast<long long>(gain) * 100 < reachMost * kPillWorthPercent) continue;
        if (gain > bestGain) {
            bestPill = pillId;
            bestGain = gain;
            bestTargets = std::move(targets);
        }
    }
    if (bestPill == 0) return false;
    battle.UsePill(bestPill, bestTargets);
    Count("pill");
    Act();  // the pill button, the pill, the member
    return true;
}

bool AutoPlayer::PlayBattle(int areaId) {
    BattleManager& battle = BattleManager::Instance();
    const int wins = battle.WinCount();
    const int lastStep = JianghuManager::Instance().GetBossStep(areaId);
    battle.BattleBegin(areaId);
    bool pillTaken = false;
    while (true) {
        // A challenge's last wave is won: its loot list stands until the player closes it.
        if (battle.IsSettling()) {
            battle.ChallengeOver();
            return true;
        }
        if (battle.NextStepKind() == BattleStep::无) return false;
        if (battle.WinCount() - wins >= lastStep) {
            battle.BattleExit();
            return true;
        }
        if (battle.Round() > kRoundCap) {
            battle.BattleExit();
            return false;
        }
        // One pill a battle: the one that turns it, not a stream of taps through a long fight.
        if (!pillTaken) pillTaken = UsePill(lastStep);
        battle.NextStep();
    }
}

void AutoPlayer::SetAsideForWuxues(int gained) {
    // What is set aside and not spent does not pile up past one level's worth: a manual found
    // late is not paid for with hours of saved experience.
    _artBudget = std::min(_artBudget + kWuxueExperienceShare * std::max(0, gained),
                          static_cast<double>(ExperienceManager::Instance().GetExperience(std::min(Level(), Param::MaxLevel - 1))));
}

void AutoPlayer::FightChallenge(int areaId) {
    Act();  // the world tab, the region, the challenge and its confirmation
    const double before = _view->PlaybackSeconds();
    const int experience = Game().Experience();
    const bool won = PlayBattle(areaId);
    SetAsideForWuxues(Game().Experience() - experience);
    _seconds += _view->PlaybackSeconds() - before;
    _runsSinceChallenge = 0;
    if (std::find(_challengeOrder.begin(), _challengeOrder.end(), areaId) == _challengeOrder.end())
        _challengeOrder.push_back(areaId);
    Count("challenge");
    Act();  // the loot list or the prompt
    if (won) {
        Count("challenge won");
        _challengesWon.insert(areaId);
        _losses[areaId] = 0;
    } else if (++_losses[areaId] >= kLossesBeforeStepBack) {
        _gaveUp[areaId] = GaveUp{Level(), _runs + kRunsBeforeRetry};
        _losses[areaId] = 0;
    }
    NoteWealth();
    NoteItems();
}

void AutoPlayer::FightOnce() {
    if (const int challenge = PickChallenge()) {
        FightChallenge(challenge);
        return;
    }
    const int areaId = PickDungeon();
    if (areaId == 0) {
        Act();  // nothing to fight: the player looks round the world tab and play time still passes
        return;
    }
    const int region = RegionOf(areaId);
    if (_gateProbes > 0 && region >= _firstProbedRegion && !_dungeonRuns.count(areaId) && RegionGate(region) == areaId)
        _gateOdds.emplace(region, ProbeWinShare(areaId));
    Act();  // the world tab, the region, the area
    if (!play::EnterDungeon(areaId).IsDone()) return;
    BattleManager& battle = BattleManager::Instance();
    const double before = _view->PlaybackSeconds();
    const int wins = battle.WinCount();
    const int experience = Game().Experience();
    const int silver = Game().Jinqian();
    const bool won = PlayBattle(areaId);
    SetAsideForWuxues(Game().Experience() - experience);
    ++_runs;
    ++_runsSinceChallenge;
    const double played = _view->PlaybackSeconds() - before;
    _seconds += played;
    Count("dungeon run");
    auto& tally = _dungeonRuns[areaId];
    ++tally.first;
    if (won) ++tally.second;
    _dungeonOutcomes[areaId].push_back(won);
    NoteWealth();
    if (_onRun)
        _onRun(Run{_seconds / 3600.0, areaId, Level(), won, battle.WinCount() - wins, played,
                    Game().Experience() - experience, Game().Jinqian() - silver});
    if (won) {
        ++_wonSinceRow;
        _losses[areaId] = 0;
    } else {
        ++_lostSinceRow;
        if (++_losses[areaId] >= kLossesBeforeStepBack) {
            _gaveUp[areaId] = GaveUp{Level(), _runs + kRunsBeforeRetry};
            _losses[areaId] = 0;
        }
        Act();  // the dialog after the party falls
    }
    if (region > _region) {
        for (int entered = _region + 1; entered <= region; ++entered) _gemsOnEntering.emplace(entered, GemsWorn());
        _region = region;
        AddRow();
    }
    NoteItems();
}

TempFolder::TempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder for " + prefix);
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

int RegionGate(int region) {
    const JianghuManager& world = JianghuManager::Instance();
    if (region < 1 || region > static_cast<int>(world.JianghuList().size())) return 0;
    int gate = 0;
    for (int areaId : world.JianghuToAreaList(world.JianghuList()[static_cast<std::size_t>(region - 1)]))
        if (world.GetAreaType(areaId) == AreaType::副本 &&
            (gate == 0 || world.AreaAs<DungeonData>(areaId).DungeonLevel < world.AreaAs<DungeonData>(gate).DungeonLevel))
            gate = areaId;
    return gate;
}

void LoadTables() {
    battle_sim::LoadTables();
    DuanzaoManager::Instance().Init();
}

std::shared_ptr<Save> StateAtLevel(int level, std::uint64_t seed, const std::filesystem::path& dataFolder,
                                   double maxHours) {
    AutoPlayer player({seed, dataFolder, {}});
    while (true) {
        player.MenuPass();
        if (player.Level() >= level || player.Seconds() > maxHours * 3600.0) break;
        player.FightOnce();
    }
    return SaveManager::DeserializeSave(SaveManager::SerializeSave(player.State()));
}

}  // namespace autoplay
