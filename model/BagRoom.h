#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/Records.h"

// Why one more of productId would not fit into the bag once the given amounts are taken out
// (each from the first entry of its id, an entry leaving the bag at 0), as the toast says it:
// "物品数量已达上限" when its stack would pass the cap, "背包已满，无法获得物品" when no entry is free;
// nullopt when it fits. Equipment needs a free entry; a stackable item a free entry or a stack of
// its id with room below the stack cap.
std::optional<std::string> RefusalAfterTaking(const std::vector<MakeNeedItem>& taken, int productId,
                                              bool productIsEquip);
