#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Records.h"

// The longest cloud form text read; a longer one is refused before it is parsed. A full game's
// form is well under a tenth of it.
constexpr std::size_t kCloudFormMaxBytes = 4u << 20;
// The most values (numbers, texts, records, lists) a form may hold in all.
constexpr std::size_t kCloudFormMaxValues = 1u << 20;

// One bag entry of the cloud form: its position in the bag and the item.
template <typename T>
struct BagEntryJsonData {
    int index = 0;
    std::shared_ptr<T> item;
};
#define JH_BAG_ENTRY_ALIAS(kind, Record, list) using Record##JsonData = BagEntryJsonData<Record>;
JH_ITEM_KINDS(JH_BAG_ENTRY_ALIAS)
#undef JH_BAG_ENTRY_ALIAS

// One player-made art of the cloud form: its ID and its definition.
struct WuxueDataJsonData {
    int key = 0;
    std::shared_ptr<WuxueData> wuxueData;
};

// One filled lineup cell of the cloud form, naming its role by UnquieID.
struct ZhanfaRoleJsonData {
    int index = 0;
    std::string unquieID;
};

// The cloud (JSON) form of a Save; field names are the JSON keys, in the order of model/SaveFields.h.
class JsonSave {
public:
#define JH_CLOUD_MEMBER(type, name, init) type name{init};
#define JH_CLOUD_RESHAPED_MEMBER(saveType, cloudType, name) cloudType name{};
#define JH_CLOUD_BAG_LIST(kind, Record, list) std::vector<Record##JsonData> list;
#define JH_CLOUD_BAG_MEMBER(name) JH_ITEM_KINDS(JH_CLOUD_BAG_LIST)
#define JH_CLOUD_ONLY_MEMBER(type, name) type name{};
    JH_SAVE_FIELDS(JH_CLOUD_MEMBER, JH_CLOUD_RESHAPED_MEMBER, JH_CLOUD_BAG_MEMBER, JH_CLOUD_ONLY_MEMBER)
#undef JH_CLOUD_MEMBER
#undef JH_CLOUD_RESHAPED_MEMBER
#undef JH_CLOUD_BAG_LIST
#undef JH_CLOUD_BAG_MEMBER
#undef JH_CLOUD_ONLY_MEMBER

    // The JSON text: one object, keys in declaration order (base-class fields first), no line breaks;
    // a null record is written as a record of defaults, a player-made art with its kind's own fields.
    std::string ToText() const;
    // Reads a JSON text; missing keys keep their defaults, unknown keys are skipped (not kept), a
    // player-made art becomes the kind its WuxueCategory names. Throws GameError on a text past
    // kCloudFormMaxBytes (before parsing) or kCloudFormMaxValues, malformed text, a value of the
    // wrong JSON type or an enumeration value outside its range.
    static JsonSave FromText(std::string_view text);
};

// The fields a Save and its cloud form hold alike, visited as (name, Save member, JsonSave member)
// and copied one to one in both directions; the others are kReshapedSaveFields.
template <typename Visit>
void ForEachSharedSaveField(Visit&& visit) {
#define JH_VISIT_SHARED(type, name, init) visit(#name, &::Save::name, &JsonSave::name);
    JH_SAVE_FIELDS(JH_VISIT_SHARED, JH_SAVE_FIELD_SKIP3, JH_SAVE_FIELD_SKIP1, JH_SAVE_FIELD_SKIP2)
#undef JH_VISIT_SHARED
}

// The Save fields the cloud form holds in another shape: the roles (copied by value), the bag (one
// list per item kind), the player-made arts (key and definition pairs) and the lineup (by UnquieID).
#define JH_RESHAPED_NAME(saveType, cloudType, name) #name,
#define JH_BAG_NAME(name) #name,
inline constexpr auto kReshapedSaveFields = std::to_array<std::string_view>(
    {JH_SAVE_FIELDS(JH_SAVE_FIELD_SKIP3, JH_RESHAPED_NAME, JH_BAG_NAME, JH_SAVE_FIELD_SKIP2)});
#undef JH_RESHAPED_NAME
#undef JH_BAG_NAME

// Calls visit(list) for each of the cloud form's bag lists, in ItemType order.
template <typename Form, typename Visit>
void ForEachCloudBagList(Form& json, Visit&& visit) {
#define JH_VISIT_BAG_LIST(kind, Record, list) visit(json.list);
    JH_ITEM_KINDS(JH_VISIT_BAG_LIST)
#undef JH_VISIT_BAG_LIST
}

namespace platform::nrbf {
class Binder;
}

// The descriptions of every saved record class (the file's and the cloud form's), built once.
platform::nrbf::Binder& SaveRecordBinder();
