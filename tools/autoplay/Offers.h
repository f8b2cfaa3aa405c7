#pragma once
#include <functional>
#include <string>
#include <vector>

#include "model/ItemData.h"
#include "tools/autoplay/AutoPlayer.h"

// The offers of the world priced in a currency, and whether a climb could pay each while it was
// current. An offer belongs to the region holding its shop or workshop (nested market streets
// included); a recipe, which drops from the loot of its grade, to the first region of that grade.
// It is current while its region is the highest open: it must be paid for by the time the next
// region opens (the last region: as many levels past its opening as the one before it spanned).
// Judging at the opening level itself tells nothing: the hero starts with an empty purse, and a
// player earns ingots only once something asks for them. The test is the income earned by then
// in the offer's currency, starting purse included, against its price: a player who spent nothing
// else could buy it.
namespace autoplay {

struct Offer {
    // Where it is sold and what it makes or sells, as a player reads it.
    std::string where;
    std::string what;
    PriceType currency = PriceType::银两;
    int price = 0;
    // Hero level by which it must be paid for.
    int level = 0;
};

// Every shop offer, workshop recipe and recipe item of the loaded tables priced in silver,
// reputation or ingots (offers paid in items are left out).
std::vector<Offer> PricedOffers();

// What a climb had earned in a currency when the hero first stood at a level; false when it never
// did within the play.
using EarnedAt = std::function<bool(int level, PriceType currency, long long& earned)>;

// The outcome over the offers the climb reached.
struct Affordability {
    int judged = 0;
    // The offers reached whose price exceeds what was earned by their level, with that income.
    std::vector<std::pair<Offer, long long>> unaffordable;
};

Affordability JudgeOffers(const std::vector<Offer>& offers, const EarnedAt& earnedAt);

// EarnedAt for a climb played by `player`, which must outlive the answer.
EarnedAt EarnedBy(const AutoPlayer& player);

}  // namespace autoplay
