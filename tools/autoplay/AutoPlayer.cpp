#include "tools/autoplay/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "battle/BattleManager.h"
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
#include "model/RoleManager.h"
#include "model/SaveManager.h"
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
constexpr double kArtExperienceShare = 0.3;
// Free bag places below which spare pieces, pills and pages are sold.
constexpr int kBagReserve = 30;
// Cells the lineup fills, front centre first.
constexpr std::array<int, 9> kCells = {4, 1, 7, 3, 5, 0, 2, 6, 8};

GameManager& Game() { return GameManager::Instance(); }

bool Knows(const Role& role, int wuxueId) {
    for (const auto& list : {&role.Wuxues, &role.Xinfas})
        for (const auto& art : *list)
            if (art && art->wuxueId == wuxueId) return true;
    return false;
}

// Areas of the regions the hero's level opens, in world order, sub-areas inside their region.
std::vector<int> OpenAreas(int level, AreaType type) {
    const JianghuManager& world = JianghuManager::Instance();
    std::vector<int> out;
    std::vector<int> stack;
    for (int regionId : world.JianghuList()) {
        if (world.JianghuDatas().at(regionId)->enterLevel > level) break;
        std::vector<int> todo = world.JianghuToAreaList(regionId);
        for (std::size_t i = 0; i < todo.size(); ++i) {
            const AreaData& area = world.GetAreaData(todo[i]);
            if (area.areaType == AreaType::区域) {
                for (int child : world.AreaToAreaList(todo[i])) todo.push_back(child);
            } else if (area.areaType == type) {
                out.push_back(todo[i]);
            }
        }
    }
    return out;
}

int RegionOf(int areaId) {
    const JianghuManager& world = JianghuManager::Instance();
    int index = 0;
    for (int regionId : world.JianghuList()) {
        ++index;
        std::vector<int> todo = world.JianghuToAreaList(regionId);
        for (std::size_t i = 0; i < todo.size(); ++i) {
            if (todo[i] == areaId) return index;
            if (world.GetAreaType(todo[i]) == AreaType::区域)
                for (int child : world.AreaToAreaList(todo[i])) todo.push_back(child);
        }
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

}  // namespace

AutoPlayer::AutoPlayer(const Config& config) : _onRun(config.onRun), _menuActionSeconds(config.menuActionSeconds) {
    HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(config.seed));
    SaveManager::Instance().SetDataFolder(std::make_shared<platform::DataFolder>(config.dataFolder));
    _view = std::make_shared<HeadlessBattleView>();
    _view->SetRecording(false);
    BattleManager::Instance().BindView(_view);
    CreatePlayerData form;
    form.playerName = "少侠";
    form.gender = Gender::男;
    form.talentId = Param::DefaultTalentId;
    Game().CreateNewSave(form);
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
    _seconds += _menuActionSeconds * count;
    _actions += count;
    NoteWealth();
}

void AutoPlayer::Count(const std::string& operation, int times) { _uses[operation] += times; }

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
    LearnManuals();
    Shop();
    Workshops();
    LearnManuals();
    EquipAll();
    SetMoves();
    LevelArts();
    Smithy();
    Recruit();
    FoundSect();
    SellSpare();
    // One write stands for the pass, when the batch ends: the operations' saves wait for it, and
    // the moves, the inner art, the lineup cells and the sales set here go with it.
    if (_actions != actions) batch.MarkChanged();
    if (_firstArtSeconds < 0 && !Game().Player()->Wuxues.empty()) _firstArtSeconds = _seconds;
    NoteItems();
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
        if (play::ClaimAd(n).done()) {
            Count("daily claim");
            Act();
        }
    }
}

void AutoPlayer::LevelUps() {
    bool rose = false;
    while (play::LevelUp().done()) {
        Count("level up");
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
        while (play::AddPoint(*role, kPointSplit[static_cast<std::size_t>(_pointTurn % kPointSplit.size())]).done()) {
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
        if (auto miji = std::dynamic_pointer_cast<MijiItem>(item)) manuals.push_back(miji);
    for (const auto& miji : manuals) {
        if (Knows(*player, miji->wuxueId)) continue;
        if (!play::UseMiji(miji).done()) continue;
        Count("learn");
        Act();
    }
    // Spare copies go to the disciples in the lineup that lack the art (teaching).
    for (const auto& role : Lineup()) {
        auto dizi = std::dynamic_pointer_cast<Dizi>(role);
        if (!dizi) continue;
        for (const auto& item : std::vector<std::shared_ptr<Item>>(Game().save->items)) {
            auto miji = std::dynamic_pointer_cast<MijiItem>(item);
            if (!miji || Game().GetItemCount(miji->itemId) <= 0 || Knows(*dizi, miji->wuxueId)) continue;
            if (!play::TeachWuxue(*dizi, miji->wuxueId).done()) continue;
            Count("teach");
            Act();
        }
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
                const auto* miji = dynamic_cast<const MijiItemData*>(&data);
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
                if (!wanted || !play::BuyShopItem(&offer).done()) continue;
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
            if (!wanted || !play::Gongfang(recipe).done()) continue;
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
                auto piece = std::dynamic_pointer_cast<EquipItem>(item);
                if (!piece) continue;
                const int value = ValueWith(*role, piece);
                if (value > bestValue) {
                    bestValue = value;
                    best = piece;
                }
            }
            if (!best || !play::Equip(*role, best).done()) break;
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
        std::vector<std::shared_ptr<Wuxue>> attacks, heals;
        for (const auto& art : role->Wuxues) {
            if (!art) continue;
            const WuxueCategory category = wuxues.GetWuxueData(art->wuxueId).WuxueCategory;
            if (category == WuxueCategory::招式) attacks.push_back(art);
            else heals.push_back(art);
        }
        std::stable_sort(attacks.begin(), attacks.end(), Stronger);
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

void AutoPlayer::LevelArts() {
    const WuxueManager& wuxues = WuxueManager::Instance();
    const auto& player = Game().Player();
    std::vector<std::shared_ptr<Wuxue>> arts = player->Wuxues;
    arts.insert(arts.end(), player->Xinfas.begin(), player->Xinfas.end());
    std::stable_sort(arts.begin(), arts.end(), Stronger);
    for (const auto& art : arts) {
        while (art && !WuxueManager::IsMaxLevel(art.get())) {
            const auto& data = wuxues.GetWuxueData(art->wuxueId);
            if (!data.wuxueLevelUpStages || data.wuxueLevelUpStages->empty()) break;
            const WuxueLevelUpStage& stage = wuxues.GetWuxueLevelUpStage(art->wuxueId, art->level);
            if (stage.experience > _artBudget) break;
            if (!play::LevelUpWuxue(art).done()) break;
            _artBudget -= stage.experience;
            Count("raise art");
            Act();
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
            if (!play::Qianghua(piece).done()) continue;
            Count("strengthen");
            Act();
            again = true;
            break;
        }
    }
    for (const auto& piece : worn) {
        while (play::Dakong(piece).done()) {
            Count("socket");
            Act();
        }
        for (std::size_t i = 0; i < piece->slots.size(); ++i) {
            if (piece->slots[i]) continue;
            int gem = 0;
            for (const auto& item : Game().save->items)
                if (item && item->Kind() == ItemType::宝石 && (gem == 0 || item->itemLevel > ItemManager::Instance().GetItemData(gem).ItemLevel))
                    gem = item->itemId;
            if (gem == 0 || !play::Xiangqian(piece, static_cast<int>(i), gem).done()) break;
            Count("inlay");
            Act();
        }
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
        if (best == 0 || !play::Zhaomu(best).done()) break;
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
    if (!play::CreateMenpai("我的门派").done()) return;
    Count("found sect");
    Act(2);
}

void AutoPlayer::SellSpare() {
    if (Game().FreeBeibaoCount() >= kBagReserve) return;
    // Every grade of spare pieces, pills, pages and recipes.
    std::vector<bool> kinds(7, false);
    for (ItemType kind : {ItemType::装备, ItemType::丹药, ItemType::残页, ItemType::配方})
        kinds[static_cast<std::size_t>(kind)] = true;
    const std::size_t before = Game().save->items.size();
    play::SellAll(std::vector<bool>(9, true), kinds);
    if (const std::size_t sold = before - Game().save->items.size(); sold > 0) {
        Count("sell", static_cast<int>(sold));
        Act(2);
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
    // Stepping back stops above the dungeons the hero has outgrown: their foes pay a fifth of their
    // experience, and the player would rather keep trying the harder one.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (it != open.rbegin() && shown(*it) + kOutgrownGap < Level()) break;
        auto given = _gaveUp.find(*it);
        if (given == _gaveUp.end() || given->second.level != Level() || _runs >= given->second.retryAt) return *it;
    }
    return open.empty() ? 0 : open.back();
}

void AutoPlayer::FightOnce() {
    const int areaId = PickDungeon();
    if (areaId == 0) {
        Act();  // nothing to fight: the player looks round the world tab and play time still passes
        return;
    }
    Act();  // the world tab, the region, the area
    if (!play::EnterDungeon(areaId).done()) return;
    const int region = RegionOf(areaId);
    BattleManager& battle = BattleManager::Instance();
    const double before = _view->PlaybackSeconds();
    const int wins = battle.WinCount();
    const int experience = Game().Experience();
    const int silver = Game().Jinqian();
    const int bossStep = JianghuManager::Instance().GetBossStep(areaId);
    battle.BattleBegin(areaId);
    bool won = false;
    while (true) {
        if (battle.NextStepKind() == BattleStep::无) break;
        if (battle.WinCount() - wins >= bossStep) {
            won = true;
            battle.BattleExit();
            break;
        }
        if (battle.Round() > kRoundCap) {
            battle.BattleExit();
            break;
        }
        battle.NextStep();
    }
    // What is set aside and not spent does not pile up past one level's worth: a manual found
    // late is not paid for with hours of saved experience.
    _artBudget = std::min(_artBudget + kArtExperienceShare * std::max(0, Game().Experience() - experience),
                          static_cast<double>(ExperienceManager::Instance().GetExperience(std::min(Level(), Param::MaxLevel - 1))));
    ++_runs;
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
