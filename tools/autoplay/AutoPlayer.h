#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/HeadlessBattleView.h"
#include "core/RandomSource.h"
#include "model/JianghuData.h"
#include "model/Records.h"

// A headless player of the real game: from a new hero it fights dungeons and challenges, shops,
// learns, forges, awakens talents and trains its disciples through the same operations the screens
// call (model/Operations.h), with the habits of a careful player, and counts play time as the
// battle screen plays battles plus a few seconds per menu action.
namespace autoplay {

// One line of the climb: written at each level-up and at each region entered.
struct Row {
    double hours = 0.0;
    int level = 0;
    int silver = 0;
    int battleValue = 0;
    int partySize = 0;
    // Dungeon runs won (boss beaten) and lost since the previous row.
    int won = 0;
    int lost = 0;
    // Highest region fought in (1-based position in the world list).
    int region = 0;
};

// One dungeon run, as the balance work reads it.
struct Run {
    double hours = 0.0;
    int areaId = 0;
    int level = 0;
    bool won = false;
    int stepsWon = 0;
    double seconds = 0.0;
    // What the hero gained.
    int experience = 0;
    int silver = 0;
};

class AutoPlayer {
public:
    struct Config {
        std::uint64_t seed = 1;
        // Where the save file goes; created when missing.
        std::filesystem::path dataFolder;
        // Told of every dungeon run when set.
        std::function<void(const Run&)> onRun;
        // Play time one menu action takes (a tap through a window and its confirmation).
        double menuActionSeconds = 8.0;
        // Runs fought from the same state to judge the lineup's chance at a region's gate when it
        // first arrives there, from region firstProbedRegion (1-based) on; 0 judges none.
        int gateProbes = 100;
        int firstProbedRegion = 7;
    };

    // What the player has earned in each currency since the new game, its starting purse included:
    // the sum of what each operation added, whatever was spent since.
    struct Earned {
        long long silver = 0;
        long long reputation = 0;
        long long ingots = 0;
    };

    // What the player had at one moment of play time.
    struct Wealth {
        double hours = 0.0;
        long long silver = 0;
        long long reputation = 0;
        long long ingots = 0;
    };

    // Starts a new game (CreateNewSave with the new-hero form's defaults) in the data folder.
    // The tables must be loaded (autoplay::LoadTables) and nothing else may run meanwhile.
    explicit AutoPlayer(const Config& config);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // The menu actions the policy wants now (rewards, levels, talents, arts, shops, gear, smithy,
    // recruits, disciples, sect).
    void MenuPass();
    // One battle: every few dungeon runs a challenge the lineup may win (its ticket at hand), else a
    // dungeon run at the dungeon the policy picks; until the boss or the last wave falls, the party
    // falls or the battle drags on past the round cap.
    void FightOnce();
    // MenuPass then FightOnce.
    void Turn();

    double Seconds() const { return _seconds; }
    int Level() const;
    // Highest region fought in, 1-based.
    int Region() const { return _region; }
    // Longest play time between two level-ups or first-found items, the running one included.
    double LongestStallSeconds() const;
    // Play time at which that longest stall began.
    double LongestStallStart() const;
    // Play time when the hero first knew a martial art; negative while it knows none.
    double FirstWuxueSeconds() const { return _firstWuxueSeconds; }
    // Longest stall that began within the first `seconds` of play, cut off at that time.
    double LongestStallWithin(double seconds) const;
    // Play time at which the hero first stood at `level`; negative when it never did.
    double LevelReachedAt(int level) const;
    // How often each game operation was done, by name ("dungeon run", "buy", "strengthen"…).
    const std::map<std::string, int>& Uses() const { return _uses; }
    // The challenges fought, in the order each was first fought.
    const std::vector<int>& ChallengesInOrder() const { return _challengeOrder; }
    // Runs started and won at each dungeon.
    const std::map<int, std::pair<int, int>>& DungeonRuns() const { return _dungeonRuns; }
    // The outcome of every run at each dungeon, in the order fought.
    const std::map<int, std::vector<bool>>& DungeonOutcomes() const { return _dungeonOutcomes; }
    // The share of the probe runs (percent) the lineup won at each probed region's gate (by 1-based
    // region) when it first arrived there; a region it never reached is missing.
    const std::map<int, double>& GateOdds() const { return _gateOdds; }
    // The wealth noted when play time first passed each hour mark asked for in NoteWealthAt.
    const std::vector<Wealth>& WealthNotes() const { return _wealth; }
    // What had been earned when the hero first stood at `level`; null when it never did.
    const Earned* EarnedAtLevel(int level) const;
    // Hero level at which its second talent slot first held a talent; 0 while it holds none.
    int SecondTalentLevel() const { return _secondTalentLevel; }
    // Gems set in the lineup's worn gear when the player first fought in `region` (1-based); -1
    // when it never did.
    int GemsOnEntering(int region) const;
    // Asks for the wealth to be noted when play time passes these hours.
    void NoteWealthAt(std::vector<double> hours) { _wealthMarks = std::move(hours); }
    const std::vector<Row>& Rows() const { return _rows; }
    const Save& State() const;

private:
    void Act(int count = 1);
    void Count(const std::string& operation, int times = 1);
    void NoteWealth();
    // Adds what the currencies rose by since the last look to the earnings.
    void NoteIncome();
    int GemsWorn() const;
    void Progress();
    void AddRow();
    void Daily();
    void LevelUps();
    void SpendPoints();
    void LearnManuals();
    void Shop();
    void Workshops();
    void EquipAll();
    void SetMoves();
    void LevelWuxues();
    // Invents an attack art from an outline and an essence page when a place is free and the art
    // would stand in the move set, then raises the invented arts with the pages at hand.
    void InventWuxues();
    void RaiseInventedWuxues();
    void Smithy();
    void Identify();
    void Inlay();
    void Supplies();
    // Buys gems for the empty sockets of the kept worn pieces, with the money left after the smithy.
    void BuyGems();
    void Talents();
    void Insight();
    void TeachDizis();
    void RaiseDiziWuxues();
    void Recruit();
    void FoundSect();
    void SellSpare();
    // Sells the pages the invented arts cannot use, and those beyond the few kept of each kind.
    void SellSparePages();
    int PickDungeon() const;
    int PickChallenge() const;
    // The challenges the area list shows at or below the hero's level, the lowest first.
    std::vector<int> OpenChallenges() const;
    // The lowest of those not yet won: the climb through them goes in order. 0 when all are won.
    int NextChallenge() const;
    // The hardest of those already won; 0 when none is.
    int HardestWonChallenge() const;
    // Whether ingots have a use now: an awakening planned, an offer in ingots, a gem for a socket.
    bool IngotsWanted() const;
    void FightChallenge(int areaId);
    // Plays the battle at the area from its start: true when its boss step or last wave is won.
    bool PlayBattle(int areaId);
    // Gives a pill to the party members most in need at the steps that decide the battle, when the
    // party runs low and is losing; true when one was taken.
    bool UsePill(int lastStep);
    // The awakening the hero's talent slots want next and the slot it goes to; 0 when none.
    std::pair<int, int> PlannedAwakening() const;
    // Sets aside the ingots for that awakening: no other purchase takes them, but an inlay does
    // when the awakening only betters a filled slot.
    void KeepIngots();
    // Whether a price in ingots leaves the ingots kept.
    bool SpareIngots(int amount) const;
    bool GivenUp(int areaId) const;
    // Fights the area's battle from the present state again and again, each time from a copy of
    // the state and with a random stream of its own, and answers the share won in percent; the
    // game, its random stream and the play figures are as they were before.
    double ProbeWinShare(int areaId);
    // Sets aside the share of experience gained that goes to raising arts.
    void SetAsideForWuxues(int gained);
    std::vector<std::shared_ptr<Role>> Lineup() const;
    void NoteItems();

    std::function<void(const Run&)> _onRun;
    double _menuActionSeconds = 8.0;
    std::uint64_t _seed = 1;
    std::shared_ptr<RandomSource> _random;
    int _gateProbes = 0;
    int _firstProbedRegion = 0;
    std::map<int, double> _gateOdds;
    // Set while probe runs are fought: they take no play time and count no operation.
    bool _probing = false;
    std::map<std::string, int> _uses;
    std::map<int, std::pair<int, int>> _dungeonRuns;
    std::map<int, std::vector<bool>> _dungeonOutcomes;
    std::vector<double> _wealthMarks;
    std::vector<Wealth> _wealth;
    Earned _earned;
    Earned _lastBalance;
    std::map<int, Earned> _earnedAtLevel;
    std::map<int, int> _gemsOnEntering;
    int _secondTalentLevel = 0;
    // Every stall that ended: when it began and how long it lasted.
    std::vector<std::pair<double, double>> _stalls;
    std::shared_ptr<HeadlessBattleView> _view;
    double _seconds = 0.0;
    double _nextDay = 0.0;
    double _lastProgress = 0.0;
    double _longestStall = 0.0;
    double _longestStallStart = 0.0;
    double _firstWuxueSeconds = -1.0;
    // Experience set aside for raising arts.
    double _artBudget = 0.0;
    // Ingots kept for the planned awakening during this menu pass.
    int _keptIngots = 0;
    // Of those, the ones an inlay leaves: a gem costs a few ingots where bettering a filled
    // talent slot costs a hundred or more, so the sockets are filled first.
    int _keptFromInlays = 0;
    int _region = 0;
    int _lastLevel = 0;
    int _wonSinceRow = 0;
    int _lostSinceRow = 0;
    int _pointTurn = 0;
    int _actions = 0;
    std::set<int> _seenItems;
    // A dungeon given up: at which hero level, and the run count from which it is tried again.
    struct GaveUp {
        int level = 0;
        int retryAt = 0;
    };
    // Runs lost in a row at each dungeon, and the dungeons given up.
    std::map<int, int> _losses;
    std::map<int, GaveUp> _gaveUp;
    int _runs = 0;
    // The challenges won at least once, and each one fought in the order first fought.
    std::set<int> _challengesWon;
    std::vector<int> _challengeOrder;
    // Dungeon runs since the last challenge.
    int _runsSinceChallenge = 0;
    std::vector<Row> _rows;
};

// A new private folder under the system's temporary folder (mkdtemp), removed with its contents
// when this goes out of scope; throws std::runtime_error when it cannot be made.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The areas of `type` in the regions a hero of `level` may enter, in world order, the areas of a
// sub-area after its region's own list.
std::vector<int> OpenAreas(int level, AreaType type);

// A region's gate (region 1-based): the dungeon of its own list the area list shows lowest; 0 when
// it lists none.
int RegionGate(int region);

// Loads every table the autoplayer reads (the battle's and the smithy's); throws TableLoadError.
void LoadTables();

// A copy of the state the autoplayer has once its hero first reaches `level` (after that turn's
// menu actions), from the given seed; the save file goes to `dataFolder`. Gives up after
// `maxHours` of play and answers the state reached by then.
std::shared_ptr<Save> StateAtLevel(int level, std::uint64_t seed, const std::filesystem::path& dataFolder,
                                   double maxHours = 100.0);

}  // namespace autoplay
