#pragma once
#include <vector>

#include "model/Records.h"

// Whether one more of productId fits into the bag once the given amounts are taken out
// (each from the first entry of its id, an entry leaving the bag at 0). Equipment needs a free
// entry; a stackable item a free entry or a stack of its id with room below the stack cap.
bool FitsAfterTaking(const std::vector<MakeNeedItem>& taken, int productId, bool productIsEquip);
