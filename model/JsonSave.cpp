/*
 * Binds the game's record types to one schema and converts a JsonSave to JSON text and back
 * through a generic object graph. On the way out, ToText has the codec build the graph, JsonWriter
 * turn it into JSON by declared type, and the result dumped as compact text. On the way in,
 * FromText bounds the size and nesting, parses while dropping unknown keys, has JsonReader build a
 * checked graph, and lets the codec fill the records. Both directions share the one binder held by
 * SaveRecordBinder, so a field has the same key and type in each. Bad input met by the JSON code
 * is reported through JsonFail as a GameError.
 */
#include "model/JsonSave.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "core/GameError.h"
#include "model/BuffType.h"
#include "model/ItemData.h"
#include "model/PassiveType.h"
#include "platform/nrbf/Binding.h"

namespace nrbf = platform::nrbf;

namespace {

// Whether v names a member of E; the common range is looked up once.
template <typename E, auto Name>
bool Named(std::int32_t v) {
    // Bounds the cached range only, not the valid one: a number of 1024 or more, or a negative
    // one, is still checked by the direct call to Name below.
    constexpr std::int32_t kTable = 1024;
    // Each pairing of E and Name instantiates its own function and so its own table, filled on the
    // first call. A number counts as known when Name returns a non-empty text for it, so an enum
    // member without a name text is refused like an unknown number.
    static const std::vector<bool> known = [] {
        std::vector<bool> k(kTable);
        for (std::int32_t i = 0; i < kTable; ++i) k[static_cast<std::size_t>(i)] = !Name(static_cast<E>(i)).empty();
        return k;
    }();
    if (v >= 0 && v < kTable) return known[static_cast<std::size_t>(v)];
    return !Name(static_cast<E>(v)).empty();
}

bool ValidGender(std::int32_t v) { return !GenderName(static_cast<Gender>(v)).empty(); }
bool ValidLevel(std::int32_t v) { return IsValidLevel(v); }
// The range has to match the cases of WuxueKind: a category accepted here but unknown there would
// pass as an enum and still leave JsonReader without a class to build.
bool ValidCategory(std::int32_t v) { return v >= 0 && v <= 3; }

// Holds the schema together with the binder that fills it. The constructor registers the types,
// and the strings given to Field become the JSON keys, which JsonWriter emits and JsonReader looks
// up letter by letter. Odd spellings are therefore part of the stored form: after renaming a key,
// older texts would lose that field without an error, because an unknown key is skipped and a
// missing one reads as its default.
struct SaveRecords {
    // Must stay declared before binder: members are constructed in declaration order, and binder
    // is built from schema.
    nrbf::Schema schema{"Jianghu"};
    nrbf::Binder binder{schema};

    SaveRecords() {
        nrbf::Binder& b = binder;
        // The function passed with an enum decides which numbers are accepted. JsonReader calls it
        // as enumValid on the number it has read, also when that number is the 0 standing in for a
        // missing field.
        b.Enum<Level>("Level", ValidLevel);
        b.Enum<Gender>("Gender", ValidGender);
        b.Enum<PassiveType>("PassiveType", Named<PassiveType, PassiveTypeName>);
        b.Enum<ReleasePassiveType>("ReleasePassiveType", Named<ReleasePassiveType, ReleasePassiveTypeName>);
        b.Enum<BuffType>("BuffType", Named<BuffType, BuffTypeName>);
        b.Enum<WuxueType>("WuxueType", Named<WuxueType, WuxueTypeName>);
        b.Enum<WuxueCategory>("WuxueCategory", ValidCategory);
        b.Enum<RangeType>("RangeType", Named<RangeType, RangeTypeName>);
        b.Enum<RecoverPriorityType>("RecoverPriorityType", Named<RecoverPriorityType, RecoverPriorityTypeName>);
        b.Enum<RecoverConsumeType>("RecoverConsumeType", Named<RecoverConsumeType, RecoverConsumeTypeName>);
        b.Enum<EquipType>("EquipType", Named<EquipType, EquipTypeName>);
        b.Enum<WuqiType>("WuqiType", Named<WuqiType, WuqiTypeName>);
        b.Enum<IdentifyType>("IdentifyType", Named<IdentifyType, IdentifyTypeName>);
        b.Enum<MijiType>("MijiType", Named<MijiType, MijiTypeName>);
        b.Enum<PeifangType>("PeifangType", Named<PeifangType, PeifangTypeName>);
        b.Enum<CanyeType>("CanyeType", Named<CanyeType, CanyeTypeName>);

        b.Class<Passive>("Passive").Field("PassiveType", &Passive::PassiveType).Field("Value", &Passive::Value);
        b.Class<Slot>("Slot").Field("itemId", &Slot::itemId).Field("passive", &Slot::passive);

        b.Class<Item>("Item")
            .Field("itemId", &Item::itemId)
            .Field("itemLevel", &Item::itemLevel)
            .Field("itemCount", &Item::itemCount)
            .Field("isLocked", &Item::isLocked);
        // The second template argument names the base record, whose fields come in addition to the
        // ones listed here. Repeating itemId or another Item field in this list would bind it
        // twice.
        b.Class<EquipItem, Item>("EquipItem")
            .Field("equipType", &EquipItem::equipType)
            .Field("WuqiType", &EquipItem::WuqiType)
            .Field("identifyType", &EquipItem::identifyType)
            .Field("defaultPassives", &EquipItem::defaultPassives)
            .Field("randomPassives", &EquipItem::randomPassives)
            .Field("identifyPassives", &EquipItem::identifyPassives)
            .Field("slots", &EquipItem::slots)
            .Field("qianghuaLevel", &EquipItem::qianghuaLevel);
        // Adds no fields of its own but still needs a binding, so that the type has a class under
        // its own name in the schema.
        b.Class<PillItem, Item>("PillItem");
        b.Class<PropItem, Item>("PropItem").Field("useLevel", &PropItem::useLevel);
        b.Class<MaterialItem, Item>("MaterialItem");
        b.Class<MijiItem, Item>("MijiItem").Field("mijiType", &MijiItem::mijiType).Field("wuxueId", &MijiItem::wuxueId);
        b.Class<PeifangItem, Item>("PeifangItem").Field("peifangType", &PeifangItem::peifangType);
        b.Class<CanyeItem, Item>("CanyeItem")
            .Field("WuxueType", &CanyeItem::WuxueType)
            .Field("canyeType", &CanyeItem::canyeType)
            .Field("xiuwei", &CanyeItem::xiuwei)
            .Field("value1", &CanyeItem::value1)
            .Field("value2", &CanyeItem::value2)
            .Field("value3", &CanyeItem::value3)
            .Field("value4", &CanyeItem::value4);

        b.Class<RecoverStrategy>("RecoverStrategy")
            .Field("RecoverPre", &RecoverStrategy::RecoverPre)
            .Field("RecoverConsumeType", &RecoverStrategy::RecoverConsumeType)
            .Field("RecoverPriorityTypes", &RecoverStrategy::RecoverPriorityTypes);
        b.Class<Wuxue>("Wuxue").Field("wuxueId", &Wuxue::wuxueId).Field("level", &Wuxue::level).Field("WuxueType", &Wuxue::WuxueType);
        b.Class<Role>("Role")
            .Field("UnquieID", &Role::UnquieID)
            .Field("RoleName", &Role::RoleName)
            .Field("Gender", &Role::Gender)
            .Field("Level", &Role::Level)
            .Field("Experience", &Role::Experience)
            .Field("TalentId", &Role::TalentId)
            .Field("TalentId2", &Role::TalentId2)
            .Field("TalentId3", &Role::TalentId3)
            .Field("TalentId4", &Role::TalentId4)
            .Field("Wuqi", &Role::Wuqi)
            .Field("Hujian", &Role::Hujian)
            .Field("Fangju", &Role::Fangju)
            .Field("Yaodai", &Role::Yaodai)
            .Field("Xiezi", &Role::Xiezi)
            .Field("Jiezi", &Role::Jiezi)
            .Field("Yupei", &Role::Yupei)
            .Field("Xianglian", &Role::Xianglian)
            .Field("CurrentXinfa", &Role::CurrentXinfa)
            .Field("Wuxues", &Role::Wuxues)
            .Field("Xinfas", &Role::Xinfas)
            .Field("Release", &Role::Release)
            .Field("RecoverRelease", &Role::RecoverRelease)
            .Field("RecoverStrategy", &Role::RecoverStrategy)
            .Field("liliang", &Role::liliang)
            .Field("tipo", &Role::tipo)
            .Field("neigong", &Role::neigong)
            .Field("zhenqi", &Role::zhenqi)
            .Field("shenfa", &Role::shenfa)
            .Field("qinggong", &Role::qinggong)
            .Field("qianneng", &Role::qianneng);
        b.Class<Player, Role>("Player");
        b.Class<Dizi, Role>("Dizi")
            .Field("roleLevel", &Dizi::roleLevel)
            .Field("roleId", &Dizi::roleId)
            .Field("wuxing", &Dizi::wuxing)
            .Field("defaultHp", &Dizi::defaultHp)
            .Field("LiliangZizhi", &Dizi::LiliangZizhi)
            .Field("TipoZizhi", &Dizi::TipoZizhi)
            .Field("NeigongZizhi", &Dizi::NeigongZizhi)
            .Field("ZhenqiZizhi", &Dizi::ZhenqiZizhi)
            .Field("ShenfaZizhi", &Dizi::ShenfaZizhi)
            .Field("QinggongZizhi", &Dizi::QinggongZizhi);

        b.Class<WuxueLevelUpStage>("WuxueLevelUpStage")
            .Field("experience", &WuxueLevelUpStage::experience)
            .Field("mijiId", &WuxueLevelUpStage::mijiId);
        b.Class<ReleaseWuxueStage>("ReleaseWuxueStage")
            .Field("wgDamage", &ReleaseWuxueStage::wgDamage)
            .Field("ngDamage", &ReleaseWuxueStage::ngDamage)
            .Field("duDamage", &ReleaseWuxueStage::duDamage)
            .Field("conumse", &ReleaseWuxueStage::conumse)
            .Field("RangeType", &ReleaseWuxueStage::RangeType);
        // Here the key is Conumse with a capital, while ReleaseWuxueStage uses conumse. Key lookup
        // is case-sensitive, so the two are not interchangeable.
        b.Class<RecoverReleaseWuxueStage>("RecoverReleaseWuxueStage")
            .Field("RecoverValue", &RecoverReleaseWuxueStage::RecoverValue)
            .Field("Conumse", &RecoverReleaseWuxueStage::Conumse)
            .Field("RangeType", &RecoverReleaseWuxueStage::RangeType);
        b.Class<PurifyReleaseWuxueStage>("PurifyReleaseWuxueStage")
            .Field("Conumse", &PurifyReleaseWuxueStage::Conumse)
            .Field("RangeType", &PurifyReleaseWuxueStage::RangeType);
        b.Class<ReleaseWuxueEffect>("ReleaseWuxueEffect")
            .Field("BuffType", &ReleaseWuxueEffect::BuffType)
            .Field("Rate", &ReleaseWuxueEffect::Rate)
            .Field("Value", &ReleaseWuxueEffect::Value)
            .Field("Round", &ReleaseWuxueEffect::Round)
            .Field("IsSelf", &ReleaseWuxueEffect::IsSelf);
        b.Class<ReleasePassive>("ReleasePassive")
            .Field("ReleasePassiveType", &ReleasePassive::ReleasePassiveType)
            .Field("Value", &ReleasePassive::Value);
        b.Class<XinfaWuxueEffect>("XinfaWuxueEffect").Field("Passives", &XinfaWuxueEffect::Passives);
        b.Class<WuxueData>("WuxueData")
            .Field("wuxueId", &WuxueData::wuxueId)
            .Field("wuxueName", &WuxueData::wuxueName)
            .Field("wuxueLevel", &WuxueData::wuxueLevel)
            .Field("WuxueType", &WuxueData::WuxueType)
            .Field("WuxueCategory", &WuxueData::WuxueCategory)
            .Field("wuxueLevelUpStages", &WuxueData::wuxueLevelUpStages);
        // The names of the four kinds derived from WuxueData are repeated as plain strings in
        // WuxueKind and FormKeys. A rename has to reach all three places, or the lookup by name
        // finds nothing.
        b.Class<ReleaseWuxueData, WuxueData>("ReleaseWuxueData")
            .Field("ReleaseWuxueStages", &ReleaseWuxueData::ReleaseWuxueStages)
            .Field("ReleaseWuxueEffects", &ReleaseWuxueData::ReleaseWuxueEffects)
            .Field("ReleasePassives", &ReleaseWuxueData::ReleasePassives);
        b.Class<RecoverReleaseWuxueData, WuxueData>("RecoverReleaseWuxueData")
            .Field("RecoverReleaseWuxueStages", &RecoverReleaseWuxueData::RecoverReleaseWuxueStages)
            .Field("ReleaseWuxueEffects", &RecoverReleaseWuxueData::ReleaseWuxueEffects)
            .Field("IsPre", &RecoverReleaseWuxueData::IsPre)
            .Field("IsReborn", &RecoverReleaseWuxueData::IsReborn)
            .Field("Cd", &RecoverReleaseWuxueData::Cd);
        b.Class<PurifyReleaseWuxueData, WuxueData>("PurifyReleaseWuxueData")
            .Field("PurifyReleaseWuxueStages", &PurifyReleaseWuxueData::PurifyReleaseWuxueStages)
            .Field("Cd", &PurifyReleaseWuxueData::Cd)
            .Field("BuffTypes", &PurifyReleaseWuxueData::BuffTypes);
        b.Class<XinfaWuxueData, WuxueData>("XinfaWuxueData")
            .Field("xinfaWuxueEffects", &XinfaWuxueData::xinfaWuxueEffects);

        b.Class<AdSaveData>("AdSaveData")
            .Field("RefreshTime", &AdSaveData::RefreshTime)
            .Field("Ad1", &AdSaveData::Ad1)
            .Field("Ad2", &AdSaveData::Ad2)
            .Field("Ad3", &AdSaveData::Ad3)
            .Field("Ad4", &AdSaveData::Ad4)
            .Field("Ad5", &AdSaveData::Ad5)
            .Field("AdTime1", &AdSaveData::AdTime1)
            .Field("AdTime2", &AdSaveData::AdTime2)
            .Field("AdTime3", &AdSaveData::AdTime3)
            .Field("AdTime4", &AdSaveData::AdTime4)
            .Field("AdTime5", &AdSaveData::AdTime5);

        {
            // JH_SAVE_FIELDS lists the save's fields once and applies one of the macros passed to
            // it to each entry. It is expanded here for Save and again below for JsonSave, so a
            // field added to the list is bound in both passes according to its sort.
            auto save = b.Class<Save>("Save");
#define JH_BIND_SAVE_FIELD(type, name, init) save.Field(#name, &Save::name);
#define JH_BIND_SAVE_RESHAPED(saveType, cloudType, name) save.Field(#name, &Save::name);
// In Save a bag is a single field under its own name; the JsonSave pass below splits the same
// entry into one list per item kind.
#define JH_BIND_SAVE_BAG(name) save.Field(#name, &Save::name);
            // The fourth position takes the entries that the other pass binds as cloud-only fields
            // of JsonSave; here it gets the skip macro, as Save is not given a binding for them.
            JH_SAVE_FIELDS(JH_BIND_SAVE_FIELD, JH_BIND_SAVE_RESHAPED, JH_BIND_SAVE_BAG, JH_SAVE_FIELD_SKIP2)
#undef JH_BIND_SAVE_FIELD
#undef JH_BIND_SAVE_RESHAPED
#undef JH_BIND_SAVE_BAG
        }

        // The cloud form's own records.
        b.Class<LeaveData>("LeaveData").Field("leaveTime", &LeaveData::leaveTime).Field("areaId", &LeaveData::areaId);
// Pastes the record's name into both the C++ type and the schema name: Record given as EquipItem
// would yield the type EquipItemJsonData and the string "EquipItemJsonData", since adjacent
// literals are joined. Each such entry pairs an index with its item.
#define JH_BIND_BAG_ENTRY(kind, Record, list) \
    b.Class<Record##JsonData>(#Record "JsonData").Field("index", &Record##JsonData::index).Field("item", &Record##JsonData::item);
        JH_ITEM_KINDS(JH_BIND_BAG_ENTRY)
#undef JH_BIND_BAG_ENTRY
        b.Class<WuxueDataJsonData>("WuxueDataJsonData")
            .Field("key", &WuxueDataJsonData::key)
            .Field("wuxueData", &WuxueDataJsonData::wuxueData);
        b.Class<ZhanfaRoleJsonData>("ZhanfaRoleJsonData")
            .Field("index", &ZhanfaRoleJsonData::index)
            .Field("unquieID", &ZhanfaRoleJsonData::unquieID);
        {
            auto cloud = b.Class<JsonSave>("JsonSave");
#define JH_BIND_CLOUD_FIELD(type, name, init) cloud.Field(#name, &JsonSave::name);
#define JH_BIND_CLOUD_RESHAPED(saveType, cloudType, name) cloud.Field(#name, &JsonSave::name);
#define JH_BIND_CLOUD_LIST(kind, Record, list) cloud.Field(#list, &JsonSave::list);
// The bag's own name is dropped: the entry expands to one cloud.Field per item kind, using the
// list name that JH_ITEM_KINDS supplies. The keys in the text are thus the list names.
#define JH_BIND_CLOUD_BAG(name) JH_ITEM_KINDS(JH_BIND_CLOUD_LIST)
#define JH_BIND_CLOUD_ONLY(type, name) cloud.Field(#name, &JsonSave::name);
            JH_SAVE_FIELDS(JH_BIND_CLOUD_FIELD, JH_BIND_CLOUD_RESHAPED, JH_BIND_CLOUD_BAG, JH_BIND_CLOUD_ONLY)
#undef JH_BIND_CLOUD_FIELD
#undef JH_BIND_CLOUD_RESHAPED
#undef JH_BIND_CLOUD_LIST
#undef JH_BIND_CLOUD_BAG
#undef JH_BIND_CLOUD_ONLY
        }
    }
};

// ---- JSON text of a graph ------------------------------------------------------------------
// The cloud form writes a record by its declared class; a player-made art (declared WuxueData)
// also carries its kind's own fields after the base ones, and reading picks the kind from its
// WuxueCategory.

using Json = nlohmann::ordered_json;
// One cap serves three counters: the recursion depth of JsonWriter and of JsonReader, and the open
// brackets in CheckNesting. The root record is depth 0 but bracket 1, so a value directly inside
// the 64th bracket stands at depth 64, the last depth the reader accepts.
constexpr int kMaxJsonDepth = 64;

// Being noreturn lets the switches below end a branch with this call without returning a value
// after it.
[[noreturn]] void JsonFail(const std::string& what) { throw GameError("云存档数据无效: " + what); }

// Compared with the schema name of a declared class. It marks the one declared type for which the
// writer adds the fields of the actual class and the reader chooses the class from the data.
const char* kExtendedBase = "WuxueData";

// Maps a WuxueCategory number to the class that carries its fields; null for any other number,
// which the reader turns into an error.
const nrbf::ClassDesc* WuxueKind(const nrbf::Schema& schema, std::int32_t category) {
    switch (category) {
    case 0: return schema.Find("ReleaseWuxueData");
    case 1: return schema.Find("RecoverReleaseWuxueData");
    case 2: return schema.Find("PurifyReleaseWuxueData");
    case 3: return schema.Find("XinfaWuxueData");
    default: return nullptr;
    }
}

// Turns a graph into JSON guided by the declared types rather than by the values found. A null or
// differently typed value becomes the default of its declared type, so the keys of a record are
// written even when the record itself is null.
class JsonWriter {
public:
    explicit JsonWriter(const nrbf::Schema& schema) : _schema(schema) {}

    // The declared type picks the form: primitives and strings directly, arrays element by
    // element, and classes by their role as enum, list or plain record. Elements and fields
    // recurse with depth + 1, so a class containing itself would stop at the cap even when its
    // value is null.
    Json Value(const nrbf::Value& v, const nrbf::TypeRef& t, int depth) {
        if (depth > kMaxJsonDepth) JsonFail("records nested too deeply");
        using K = nrbf::TypeRef::Kind;
        switch (t.kind) {
        case K::Primitive: return Primitive(v, t.primitive);
        case K::String: return std::holds_alternative<std::string>(v) ? Json(std::get<std::string>(v)) : Json("");
        case K::PrimitiveArray:
        case K::ClassArray: {
            Json a = Json::array();
            // A null array is written as an empty one. The text keeps no difference between the
            // two, and reading it back gives an empty array.
            if (!std::holds_alternative<nrbf::ObjectPtr>(v)) return a;
            const nrbf::TypeRef element = t.kind == K::ClassArray ? nrbf::TypeRef::Class(t.className) : nrbf::TypeRef::Prim(t.primitive);
            for (const nrbf::Value& e : std::get<nrbf::ObjectPtr>(v)->values) a.push_back(Value(e, element, depth + 1));
            return a;
        }
        case K::Class: break;
        }
        const nrbf::ClassDesc& declared = _schema.Get(t.className);
        const nrbf::Object* o = std::holds_alternative<nrbf::ObjectPtr>(v) ? std::get<nrbf::ObjectPtr>(v).get() : nullptr;
        switch (declared.role) {
        // An enum is an object in the graph with its number in values[0]. The text carries only
        // the bare number, 0 for a null one.
        case nrbf::ClassRole::Enum: return o ? Json(std::get<std::int32_t>(o->values[0])) : Json(0);
        case nrbf::ClassRole::List: {
            Json a = Json::array();
            if (o == nullptr || !std::holds_alternative<nrbf::ObjectPtr>(o->values[0])) return a;
            const auto& items = std::get<nrbf::ObjectPtr>(o->values[0])->values;
            // A list object keeps its backing array in values[0] and its element count in
            // values[1]. The array may have spare slots: with 4 slots and a count of 3, only 3
            // elements are written. The loop is bounded by the array as well, so a count larger
            // than the array cannot read past it.
            const auto size = static_cast<std::size_t>(std::get<std::int32_t>(o->values[1]));
            for (std::size_t i = 0; i < size && i < items.size(); ++i) a.push_back(Value(items[i], declared.element, depth + 1));
            return a;
        }
        case nrbf::ClassRole::Plain: return Record(o, declared, depth);
        default: JsonFail("no JSON form for " + declared.name);
        }
    }

private:
    static Json Primitive(const nrbf::Value& v, nrbf::PrimitiveType p) {
        switch (p) {
        case nrbf::PrimitiveType::Boolean: return std::holds_alternative<bool>(v) && std::get<bool>(v);
        case nrbf::PrimitiveType::Int32: return std::holds_alternative<std::int32_t>(v) ? std::get<std::int32_t>(v) : 0;
        case nrbf::PrimitiveType::Int64: return std::holds_alternative<std::int64_t>(v) ? std::get<std::int64_t>(v) : 0;
        case nrbf::PrimitiveType::Single: return std::holds_alternative<float>(v) ? std::get<float>(v) : 0.0f;
        case nrbf::PrimitiveType::Double: return std::holds_alternative<double>(v) ? std::get<double>(v) : 0.0;
        default: JsonFail("primitive type without a JSON form");
        }
    }

    // Writes the declared fields first, in declaration order, which ordered_json preserves in the
    // text. With a null object, Member supplies an empty value for each field and the record comes
    // out full of defaults.
    Json Record(const nrbf::Object* o, const nrbf::ClassDesc& declared, int depth) {
        Json j = Json::object();
        for (int i : declared.declarationOrder) {
            const nrbf::MemberDesc& m = declared.members[static_cast<std::size_t>(i)];
            // Looked up by key and not by i, because o may be of a derived class, where the same
            // field can have another position.
            j[m.key] = Value(Member(o, m.key), m.type, depth + 1);
        }
        // Applies only to fields declared as WuxueData. Any other record held through its base
        // type is written with the base fields alone. The class comparison is by address, so both
        // descriptions must come from the same schema.
        if (o != nullptr && o->cls != &declared && declared.name == kExtendedBase) {
            for (int i : o->cls->declarationOrder) {
                const nrbf::MemberDesc& m = o->cls->members[static_cast<std::size_t>(i)];
                // Base fields were written by the loop above. For a ReleaseWuxueData this leaves
                // ReleaseWuxueStages, ReleaseWuxueEffects and ReleasePassives to be added.
                if (declared.KeyIndex(m.key) >= 0) continue;
                j[m.key] = Value(o->values[static_cast<std::size_t>(i)], m.type, depth + 1);
            }
        }
        return j;
    }

    static const nrbf::Value& Member(const nrbf::Object* o, const std::string& key) {
        // Static because a reference to it is returned; it stands for a null object as well as for
        // a key the object's class does not have.
        static const nrbf::Value null;
        if (o == nullptr) return null;
        const int k = o->cls->KeyIndex(key);
        return k < 0 ? null : o->values[static_cast<std::size_t>(k)];
    }

    const nrbf::Schema& _schema;
};

// The counterpart of JsonWriter: builds a graph from parsed JSON, again guided by the declared
// types. Missing and null values are filled with defaults, while a value of the wrong JSON type,
// out of range or with an unknown enum number is refused.
class JsonReader {
public:
    explicit JsonReader(const nrbf::Schema& schema) : _schema(schema) {}

    // A null j means the key was missing and is treated like a JSON null. The path exists only for
    // error messages: it starts as "save", gains a dot and the key for a field and an index for an
    // element, so the third element of a list called items would be save.items[2].
    nrbf::Value Value(const Json* j, const nrbf::TypeRef& t, int depth, const std::string& path) {
        if (depth > kMaxJsonDepth) JsonFail("records nested too deeply");
        using K = nrbf::TypeRef::Kind;
        const bool absent = j == nullptr || j->is_null();
        switch (t.kind) {
        case K::Primitive: return Primitive(absent ? nullptr : j, t.primitive, path);
        case K::String:
            if (absent) return std::string();
            if (!j->is_string()) JsonFail(path + " is not a text");
            return j->get<std::string>();
        case K::PrimitiveArray:
        case K::ClassArray: {
            // A missing array stays null in the graph, unlike an empty JSON list, which becomes an
            // array of length 0.
            if (absent) return std::monostate{};
            if (!j->is_array()) JsonFail(path + " is not a list");
            nrbf::ObjectPtr a = t.kind == K::ClassArray ? nrbf::Object::ClassArray(_schema.Get(t.className), j->size())
                                                        : nrbf::Object::PrimitiveArray(t.primitive, j->size());
            const nrbf::TypeRef element = t.kind == K::ClassArray ? nrbf::TypeRef::Class(t.className) : nrbf::TypeRef::Prim(t.primitive);
            for (std::size_t i = 0; i < j->size(); ++i) a->values[i] = Value(&(*j)[i], element, depth + 1, path + "[" + std::to_string(i) + "]");
            return a;
        }
        case K::Class: break;
        }
        const nrbf::ClassDesc& declared = _schema.Get(t.className);
        switch (declared.role) {
        case nrbf::ClassRole::Enum: {
            nrbf::ObjectPtr o = nrbf::Object::Instance(declared);
            // A missing enum becomes 0 and still has to pass the check below. A missing
            // WuxueCategory passes because 0 lies in 0 to 3, whereas an enum whose validator
            // rejects 0 makes its absence an error.
            o->values[0] = Primitive(absent ? nullptr : j, nrbf::PrimitiveType::Int32, path);
            const std::int32_t n = std::get<std::int32_t>(o->values[0]);
            if (declared.enumValid != nullptr && !declared.enumValid(n)) {
                JsonFail(path + " = " + std::to_string(n) + " is not a " + declared.name);
            }
            return o;
        }
        case nrbf::ClassRole::List: {
            if (absent) return std::monostate{};
            if (!j->is_array()) JsonFail(path + " is not a list");
            nrbf::ObjectPtr list = nrbf::Object::Instance(declared);
            const nrbf::TypeRef& itemsType = declared.members[0].type;
            // Read with the same depth and path as the list itself, because the list object and
            // its backing array are a single JSON array in the text. Adding 1 here would count one
            // bracket twice.
            nrbf::Value items = Value(j, itemsType, depth, path);
            list->values[0] = items;
            // The count equals the array's length, as the array is built without spare slots.
            list->values[1] = static_cast<std::int32_t>(j->size());
            list->values[2] = std::int32_t{0};
            return list;
        }
        case nrbf::ClassRole::Plain: {
            if (!absent && !j->is_object()) JsonFail(path + " is not a record");
            // A missing plain record is not left null: an instance is created and its fields are
            // filled through the same defaults, so code that receives the graph finds a complete
            // record.
            const nrbf::ClassDesc* actual = &declared;
            if (declared.name == kExtendedBase) {
                // The kind has to be known before the object is created, since it decides which
                // members exist. Without a category the number is 0 and the art becomes a
                // ReleaseWuxueData; 4 or -1 gives no class and is refused.
                const Json* category = absent ? nullptr : Find(*j, "WuxueCategory");
                const std::int32_t c = std::get<std::int32_t>(Primitive(category, nrbf::PrimitiveType::Int32, path));
                actual = WuxueKind(_schema, c);
                if (actual == nullptr) JsonFail(path + ".WuxueCategory = " + std::to_string(c) + " is not a WuxueCategory");
            }
            nrbf::ObjectPtr o = nrbf::Object::Instance(*actual);
            // Walks the members of the class, not the keys of the JSON, so a key that is valid
            // elsewhere in the form but foreign to this record has no effect.
            for (std::size_t i = 0; i < actual->members.size(); ++i) {
                const nrbf::MemberDesc& m = actual->members[i];
                o->values[i] = Value(absent ? nullptr : Find(*j, m.key), m.type, depth + 1, path + "." + m.key);
            }
            return o;
        }
        default: JsonFail("no JSON form for " + declared.name);
        }
    }

private:
    // The pointer leads into j itself and is valid only while that JSON stays alive and unchanged;
    // null means the key is absent.
    static const Json* Find(const Json& j, const std::string& key) {
        auto it = j.find(key);
        return it == j.end() ? nullptr : &*it;
    }

    static nrbf::Value Primitive(const Json* j, nrbf::PrimitiveType p, const std::string& path) {
        switch (p) {
        case nrbf::PrimitiveType::Boolean:
            if (j == nullptr || j->is_null()) return false;
            if (!j->is_boolean()) JsonFail(path + " is not true or false");
            return j->get<bool>();
        case nrbf::PrimitiveType::Int32: {
            if (j == nullptr || j->is_null()) return std::int32_t{0};
            // Only numbers written as integers pass: 3 is accepted, 3.0 is a floating-point value
            // to the parser and is refused.
            if (j->is_number_integer()) {
                const auto v = j->get<std::int64_t>();
                // Large positive numbers need this separate test, because converting them to int64
                // can wrap. 18446744073709551615 would arrive in v as -1 and pass the signed range
                // test that follows.
                if (j->is_number_unsigned() && j->get<std::uint64_t>() > 2147483647ULL) JsonFail(path + " is out of range");
                if (v < -2147483648LL || v > 2147483647LL) JsonFail(path + " is out of range");
                return static_cast<std::int32_t>(v);
            }
            JsonFail(path + " is not a whole number");
        }
        case nrbf::PrimitiveType::Int64:
            if (j == nullptr || j->is_null()) return std::int64_t{0};
            if (!j->is_number_integer()) JsonFail(path + " is not a whole number");
            return j->get<std::int64_t>();
        case nrbf::PrimitiveType::Single:
            // Null also has to be accepted here because the library's dump writes NaN and infinity
            // as null; such a value therefore comes back as 0.
            if (j == nullptr || j->is_null()) return 0.0f;
            if (!j->is_number()) JsonFail(path + " is not a number");
            return j->get<float>();
        case nrbf::PrimitiveType::Double:
            if (j == nullptr || j->is_null()) return 0.0;
            if (!j->is_number()) JsonFail(path + " is not a number");
            return j->get<double>();
        default: JsonFail("primitive type without a JSON form");
        }
    }

    const nrbf::Schema& _schema;
};

}  // namespace

// The records are registered on the first call and then kept for the life of the program. The
// returned reference points into that static object, so codecs, writer and reader work on the same
// class descriptions.
nrbf::Binder& SaveRecordBinder() {
    static SaveRecords records;
    return records.binder;
}

std::string JsonSave::ToText() const {
    nrbf::Binder& b = SaveRecordBinder();
    nrbf::ToGraphContext ctx{b, {}};
    const nrbf::Value graph = nrbf::Codec<JsonSave>::To(*this, ctx);
    const Json j = JsonWriter(b.GetSchema()).Value(graph, nrbf::TypeRef::Class("JsonSave"), 0);
    // Indent -1 gives a single line, and false for ASCII escaping keeps Chinese text as UTF-8.
    // With the replace handler, an invalid UTF-8 sequence in a string becomes the replacement
    // character instead of making dump throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Rejects texts nested deeper than the form can be, before the parser sees them.
static void CheckNesting(std::string_view text) {
    // Counts open brackets in one pass over the bytes, without building anything. Multi-byte UTF-8
    // needs no handling, as its bytes are never equal to a quote, backslash or bracket.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // The 64th open bracket passes and the 65th fails, also below unknown keys whose
            // content the parser would drop.
            if (++depth > kMaxJsonDepth) JsonFail("records nested too deeply");
        } else if (c == '}' || c == ']') {
            // May go below zero on stray closing brackets; the parser then rejects the text at the
            // first of them.
            --depth;
        }
    }
}

// Every key a record of the form may have: the fields of the classes reachable from JsonSave
// (an art's kinds included). A key outside it is skipped while parsing and never kept.
static const std::set<std::string>& FormKeys() {
    // Collected once by walking the schema from the root class. The result is one set for the
    // whole form, not one per record, so it answers only whether a key occurs somewhere;
    // JsonReader decides whether it belongs to the record at hand.
    static const std::set<std::string> keys = [] {
        const nrbf::Schema& schema = SaveRecordBinder().GetSchema();
        std::set<std::string> out;
        std::set<std::string> visited;
        // The four kinds have to be named as starting points, because fields refer to arts as
        // WuxueData and the walk follows declared types, not derived classes.
        std::vector<std::string> pending = {"JsonSave", "ReleaseWuxueData", "RecoverReleaseWuxueData",
                                            "PurifyReleaseWuxueData", "XinfaWuxueData"};
        auto visitType = [&](const nrbf::TypeRef& t) {
            if (t.kind == nrbf::TypeRef::Kind::Class || t.kind == nrbf::TypeRef::Kind::ClassArray) pending.push_back(t.className);
        };
        while (!pending.empty()) {
            const std::string name = pending.back();
            pending.pop_back();
            // A class can be pushed several times, once per field that mentions it. Handling it
            // only the first time also ends the walk when classes refer to each other in a circle.
            if (!visited.insert(name).second) continue;
            const nrbf::ClassDesc* cls = schema.Find(name);
            if (!cls) continue;
            // For a list class this leads to the type of its elements, such as the records inside
            // a bag list.
            visitType(cls->element);
            for (const nrbf::MemberDesc& m : cls->members) {
                out.insert(m.key);
                visitType(m.type);
            }
        }
        return out;
    }();
    return keys;
}

JsonSave JsonSave::FromText(std::string_view text) {
    // Past the cap no game writes a form; parsing one could take seconds and gigabytes.
    if (text.size() > kCloudFormMaxBytes)
        JsonFail("a text of " + std::to_string(text.size()) + " bytes, more than the " + std::to_string(kCloudFormMaxBytes) +
                 " a form may have");
    CheckNesting(text);
    Json j;
    // Fetched before parsing so that the callback below only does a set lookup per key.
    const std::set<std::string>& known = FormKeys();
    std::size_t values = 0;
    // The value of an unknown key is dropped as it is read: a scalar at once, a list or record with
    // everything in it (skipDepth: the depth it opened at, while inside it).
    bool skipNext = false;
    int skipDepth = -1;
    // The parser calls this for each key, value and bracket it offers; returning false discards
    // the item. depth is the number of containers around the item, so a container opens at the
    // depth of its own key and its content lies one deeper.
    const Json::parser_callback_t keep = [&](int depth, nlohmann::json::parse_event_t event, Json& parsed) {
        using E = nlohmann::json::parse_event_t;
        if (skipDepth >= 0) {
            // Take {"x":{"a":1},"b":2} with x unknown and b known. Key x arrives at depth 1 and
            // its record opens at depth 1, which sets skipDepth to 1; key a at depth 2 is dropped,
            // and key b, back at depth 1, ends the skipping and is examined normally.
            if (depth > skipDepth) return false;
            skipDepth = -1;
        }
        if (skipNext) {
            skipNext = false;
            if (event == E::object_start || event == E::array_start) skipDepth = depth;
            return false;
        }
        if (event == E::key) {
            skipNext = !parsed.is_string() || known.count(parsed.get_ref<const std::string&>()) == 0;
            return !skipNext;
        }
        // Counts scalars, records and lists but not keys or closing brackets, and only those that
        // are kept, since skipped ones returned earlier. {"b":2} with b known counts as 2: the
        // root record and the number. The check runs during parsing, so an oversized form stops
        // before it is fully built.
        if ((event == E::value || event == E::object_start || event == E::array_start) && ++values > kCloudFormMaxValues)
            JsonFail("more than " + std::to_string(kCloudFormMaxValues) + " values, more than a form holds");
        return true;
    };
    try {
        // The last two arguments make syntax errors throw, which the catch below relies on, and
        // make comments in the text an error.
        j = Json::parse(text.begin(), text.end(), keep, true, false);
    } catch (const nlohmann::json::exception& e) {
        JsonFail(std::string("not JSON (") + e.what() + ")");
    }
    // Without this test the text null would count as an absent record, and JsonReader would return
    // a save made up entirely of defaults.
    if (!j.is_object()) JsonFail("not a JSON object");
    nrbf::Binder& b = SaveRecordBinder();
    const nrbf::Value graph = JsonReader(b.GetSchema()).Value(&j, nrbf::TypeRef::Class("JsonSave"), 0, "save");
    JsonSave out;
    try {
        // The codec may still object to a graph that matched the schema; its NrbfError is turned
        // into the same GameError as the other failures. As out is returned only after From
        // succeeds, a caller does not see a partly filled save.
        nrbf::FromGraphContext ctx{b, {}, 0};
        nrbf::Codec<JsonSave>::From(out, graph, ctx);
    } catch (const nrbf::NrbfError& e) {
        JsonFail(e.what());
    }
    return out;
}
