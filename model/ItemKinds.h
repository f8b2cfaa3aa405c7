#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "model/ItemData.h"

class Save;
enum class BeibaoType : int;

// Records an ID that an item row's parameter cell names in another catalogue.
using ItemRefer = std::function<void(const std::string& catalogue, int id, const std::string& what)>;

// Everything the game does differently per item kind; one descriptor per ItemType member, in
// ItemType order (ItemKinds). The kind's classes are its table entry (ItemData.h) and its bag
// entry (Records.h); the cloud form's list of it is its line in JH_ITEM_KINDS.
struct ItemKind {
    ::ItemType type;
    // Reads a row's parameter cell into a new table entry of the kind; throws CellError on a faulty cell.
    std::shared_ptr<ItemData> (*parse)(const std::string& param, const ItemRefer& refer);
    // A new bag entry of count pieces of a table entry of the kind (count is 1 for a kind that never stacks).
    std::shared_ptr<Item> (*create)(const ItemData& data, int count);
    // False for the kinds whose every piece is its own bag entry.
    bool stacks;
    // Where the kind's group stands in the sorted bag.
    int sortGroup;
    // The bag tab that lists an entry besides 全部; 全部 when only that tab lists it.
    BeibaoType (*tab)(const Item& item);
    // The atlas sprite of a table entry's kind icon (a sprite of tools/icons/icons.csv).
    std::string (*icon)(const ItemData& data);
    // The bulk-sale toggle of the kind.
    bool Save::*sellAll;
    // The sale price of one piece of grade 1 when the table gives none.
    int sellPrice;
    // The text of a table entry in the item window; s separates lines.
    std::string (*describe)(const ItemData& data, const std::string& s);
};

// The descriptors, one per ItemType member in its order.
std::span<const ItemKind> ItemKinds();
// The descriptor of a kind; throws GameError for a value outside ItemType.
const ItemKind& KindOf(ItemType type);
// The descriptor of a bag entry's kind.
inline const ItemKind& KindOf(const Item& item) { return KindOf(item.Kind()); }
// What is missing from a descriptor ("" when nothing); start-up refuses a game with a gap.
std::string ItemKindGap(const ItemKind& kind);
