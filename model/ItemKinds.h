#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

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

// The first gap of `kinds` as the descriptors of JH_ITEM_KINDS: a kind without its descriptor at
// its place, a bag class of another kind, a descriptor without one of its functions or with a
// sort group or price out of range, a descriptor of no kind; "" when whole. The game's own
// descriptors are checked when they are built and, with their functions, when the item table loads
// (a build with sanitizers cannot compare a function template's address at compile time).
constexpr std::string_view ItemKindsGap(std::span<const ItemKind> kinds) {
    std::size_t i = 0;
#define JH_CHECK_ITEM_KIND(kind, Record, list)                                                                  \
    if (i >= kinds.size() || kinds[i].type != ItemType::kind) return "item kind " #kind " has no descriptor at its place"; \
    if (Record::kKind != ItemType::kind) return "the bag class of item kind " #kind " is of another kind";   \
    if (!std::is_constant_evaluated() && (!kinds[i].parse || !kinds[i].create || !kinds[i].tab ||               \
                                          !kinds[i].icon || !kinds[i].sellAll || !kinds[i].describe))           \
        return "the descriptor of item kind " #kind " lacks a function";                                        \
    if (kinds[i].sortGroup < 0 || static_cast<std::size_t>(kinds[i].sortGroup) >= kinds.size() ||               \
        kinds[i].sellPrice <= 0)                                                                                \
        return "the descriptor of item kind " #kind " has a sort group or price out of range";                 \
    ++i;
    JH_ITEM_KINDS(JH_CHECK_ITEM_KIND)
#undef JH_CHECK_ITEM_KIND
    if (i != kinds.size()) return "a descriptor names no item kind";
    return "";
}
