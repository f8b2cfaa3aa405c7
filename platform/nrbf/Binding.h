#pragma once
// Maps C++ record types onto object graphs from a short description per record class:
//
//   binder.Enum<Level>("Level", ValidLevel);
//   binder.Class<Passive>("Passive").Field("PassiveType", &Passive::PassiveType).Field("Value", &Passive::Value);
//   binder.Class<EquipItem, Item>("EquipItem").Field("slots", &EquipItem::slots);
//
// Member types follow from the C++ field types: int/bool/float/double/int64 are primitives,
// std::string a string, an enum its enum class, a described struct held by value a class record,
// std::shared_ptr<T> a shared reference (its concrete class kept), std::vector<T> a List`1,
// std::optional<std::vector<T>> a List`1 that may be null, std::array<T, N> a single-dimension
// array, std::unordered_map<int, std::shared_ptr<T>> a Dictionary`2. Inherited fields (all public)
// are recorded after the class's own under their plain names, as the runtime's serializer does;
// reading also takes the "Base+field" spelling of earlier files.
//
// Two ways lead between records and bytes. The object graph (ToGraph/FromGraph with Write/Read) is
// the generic form the cloud JSON and the tools use. Encode and Decode go straight between records
// and the stream and are what the save file uses; they write the same bytes and accept exactly the
// same streams, with the same checks.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/Document.h"
#include "platform/nrbf/Emitter.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Schema.h"

namespace platform::nrbf {

// Hashes a type by the address of its name (one per type in a statically linked program) rather
// than by its characters; equality still compares the types themselves.
struct TypeHash {
    std::size_t operator()(const std::type_index& t) const noexcept {
        return std::hash<const void*>{}(static_cast<const void*>(t.name()));
    }
};

// The entry of `key` in a map hashed by TypeHash; falls back to comparing every key, for a type
// whose name has a second copy (a type seen through a shared library).
template <typename Map>
auto FindType(Map& map, std::type_index key) -> decltype(map.begin()) {
    auto it = map.find(key);
    if (it != map.end()) return it;
    for (auto i = map.begin(); i != map.end(); ++i) {
        if (i->first == key) return i;
    }
    return map.end();
}

class Binder;

// State of one conversion from records to a graph: each shared record becomes one object.
struct ToGraphContext {
    Binder& binder;
    std::unordered_map<const void*, ObjectPtr> done;
};

// State of one conversion from a graph to records: each object becomes one shared record.
struct FromGraphContext {
    Binder& binder;
    std::unordered_map<const Object*, std::shared_ptr<void>> done;
    int depth = 0;
};

// A memo of the binder's lookups for one conversion, one entry per tag type K.
class LookupCache {
public:
    // The value of `make()` (a pointer, possibly null) for K, computed once per cache.
    template <typename K, typename Make>
    auto Get(Make make) -> decltype(make()) {
        const std::size_t i = SlotOf<K>();
        if (i >= _entries.size()) _entries.resize(i + 1);
        Entry& e = _entries[i];
        if (!e.set) {
            e.value = make();
            e.set = true;
        }
        return static_cast<decltype(make())>(e.value);
    }

private:
    struct Entry {
        bool set = false;
        const void* value = nullptr;
    };
    static std::size_t NextSlot() {
        static std::atomic<std::size_t> next{0};
        return next++;
    }
    template <typename K>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    std::vector<Entry> _entries;
};

class ClassBindingBase;

// State of one encoding from records straight to a stream: each shared record is written once.
struct EncodeContext {
    EncodeContext(Binder& b, const Schema& schema) : binder(b), out(schema) { shared.reserve(1 << 10); }
    Binder& binder;
    Emitter out;
    std::unordered_map<const void*, std::int32_t> shared;
    LookupCache cache;
    std::vector<std::pair<const std::type_info*, const ClassBindingBase*>> byDynamicType;
};

// State of one decoding from a parsed stream straight to records: each node becomes one record.
struct DecodeContext {
    DecodeContext(Binder& b, const Document& d) : binder(b), doc(d), done(d.nodes.size()) {}
    Binder& binder;
    const Document& doc;
    std::vector<std::shared_ptr<void>> done;  // by node
    int depth = 0;
    LookupCache cache;
};

// The type-independent part of one class description.
class ClassBindingBase {
public:
    virtual ~ClassBindingBase() = default;
    ClassDesc* desc = nullptr;
    // Creates a new record of the concrete class; null for an abstract class.
    std::function<std::shared_ptr<void>()> make;
    // Stores `concrete` (a record of this class) into a std::shared_ptr<Target>* given as void*.
    std::unordered_map<std::type_index, std::function<void(const std::shared_ptr<void>&, void*)>, TypeHash> upcasts;
    // Fills `o` from the record at `record` (which is of this class).
    virtual void Fill(Object& o, const void* record, ToGraphContext& ctx) const = 0;
    // Fills the record at `record` (of this class) from `o`.
    virtual void Load(void* record, const Object& o, FromGraphContext& ctx) const = 0;
    // Writes the member values of the record at `record` (of this class).
    virtual void EmitMembers(const void* record, EncodeContext& ctx) const = 0;
    // Fills the record at `record` (of this class) from the node `o`.
    virtual void LoadMembers(void* record, const Node& o, DecodeContext& ctx) const = 0;
};

// The description of record class T.
template <typename T>
class ClassBinding final : public ClassBindingBase {
public:
    struct Field {
        std::function<Value(const T&, ToGraphContext&)> get;
        std::function<void(T&, const Value&, FromGraphContext&)> set;
        std::function<void(const T&, EncodeContext&)> emit;
        std::function<void(T&, const Slot&, DecodeContext&)> load;
    };
    std::vector<Field> fields;  // in the order of desc->members

    void Fill(Object& o, const void* record, ToGraphContext& ctx) const override {
        const T& r = *static_cast<const T*>(record);
        for (std::size_t i = 0; i < fields.size(); ++i) o.values[i] = fields[i].get(r, ctx);
    }
    void Load(void* record, const Object& o, FromGraphContext& ctx) const override {
        T& r = *static_cast<T*>(record);
        for (std::size_t i = 0; i < fields.size(); ++i) fields[i].set(r, o.values[i], ctx);
    }
    void EmitMembers(const void* record, EncodeContext& ctx) const override {
        const T& r = *static_cast<const T*>(record);
        for (const Field& f : fields) f.emit(r, ctx);
    }
    void LoadMembers(void* record, const Node& o, DecodeContext& ctx) const override {
        T& r = *static_cast<T*>(record);
        const Slot* values = ctx.doc.Values(o);
        for (std::size_t i = 0; i < fields.size(); ++i) fields[i].load(r, values[i], ctx);
    }
};

[[noreturn]] inline void BindFail(const std::string& what) { throw NrbfError("save graph: " + what); }

template <typename M, typename Enable = void>
struct Codec;


// Types with a codec of their own rather than the described-struct one.
template <typename M>
struct HasOwnCodec : std::false_type {};
template <>
struct HasOwnCodec<std::string> : std::true_type {};
template <typename X>
struct HasOwnCodec<std::shared_ptr<X>> : std::true_type {};
template <typename X>
struct HasOwnCodec<std::vector<X>> : std::true_type {};
template <typename X>
struct HasOwnCodec<std::optional<X>> : std::true_type {};
template <typename X, std::size_t N>
struct HasOwnCodec<std::array<X, N>> : std::true_type {};
template <typename K, typename V>
struct HasOwnCodec<std::unordered_map<K, V>> : std::true_type {};

// The registry of described classes over one schema.
class Binder {
public:
    // Classes are added to `schema`, which must outlive the binder.
    explicit Binder(Schema& schema) : _schema(schema) {}
    Binder(const Binder&) = delete;
    Binder& operator=(const Binder&) = delete;

    Schema& GetSchema() { return _schema; }
    const Schema& GetSchema() const { return _schema; }

    // Describes enum E, recorded as class `name` with one "value__" member; `valid` accepts a value.
    template <typename E>
    void Enum(const std::string& name, bool (*valid)(std::int32_t)) {
        _enums[std::type_index(typeid(E))] = &_schema.AddEnum(name, valid);
    }

    // The enum class of E; throws when E is not described.
    template <typename E>
    const ClassDesc& EnumDesc() const {
        auto it = FindType(_enums, std::type_index(typeid(E)));
        if (it == _enums.end()) BindFail(std::string("enum not described: ") + typeid(E).name());
        return *it->second;
    }

    // The description of T; throws when T is not described.
    template <typename T>
    ClassBinding<T>& BindingOf() const {
        return static_cast<ClassBinding<T>&>(BindingByType(std::type_index(typeid(T))));
    }

    ClassBindingBase& BindingByType(std::type_index t) const {
        auto it = FindType(_classes, t);
        if (it == _classes.end()) BindFail(std::string("class not described: ") + t.name());
        return *it->second;
    }

    // The binding of the class recorded as `name`, or nullptr.
    ClassBindingBase* BindingByName(const std::string& name) const {
        auto it = _byName.find(name);
        return it == _byName.end() ? nullptr : it->second;
    }

    // The binding of class `desc`, or nullptr.
    ClassBindingBase* BindingByDesc(const ClassDesc* desc) const {
        auto it = _byDesc.find(desc);
        return it == _byDesc.end() ? nullptr : it->second;
    }

    template <typename T, typename... Bases>
    class Builder;

    // Starts the description of T deriving from Bases (direct base first, then its bases).
    template <typename T, typename... Bases>
    Builder<T, Bases...> Class(const std::string& name);

    // The graph of `root` (one object per shared record).
    template <typename T>
    ObjectPtr ToGraph(const std::shared_ptr<T>& root) {
        ToGraphContext ctx{*this, {}};
        ctx.done.reserve(1 << 10);
        Value v = Codec<std::shared_ptr<T>>::To(root, ctx);
        return std::holds_alternative<ObjectPtr>(v) ? std::get<ObjectPtr>(v) : ObjectPtr{};
    }

    // The records of `root`, which must be an object of T or a class derived from it.
    template <typename T>
    std::shared_ptr<T> FromGraph(const ObjectPtr& root) {
        FromGraphContext ctx{*this, {}, 0};
        ctx.done.reserve(1 << 10);
        std::shared_ptr<T> out;
        Codec<std::shared_ptr<T>>::From(out, root ? Value(root) : Value(), ctx);
        return out;
    }

    // The stream of `root` written straight from the records: the same bytes as
    // Write(GetSchema(), ToGraph(root)). Throws NrbfError when root is null.
    template <typename T>
    std::string Encode(const std::shared_ptr<T>& root);

    // The records of the stream `bytes`, whose root must be of class `rootClass`, read straight
    // into records: the same checks and result as FromGraph<T>(Read(GetSchema(), bytes, rootClass)).
    template <typename T>
    std::shared_ptr<T> Decode(std::string_view bytes, std::string_view rootClass, const ReadLimits& limits = {});

    // A class looked up once per binder under the tag type K (collection classes, element classes).
    template <typename K, typename Make>
    const ClassDesc* CachedClass(Make make) {
        auto it = FindType(_cache, std::type_index(typeid(K)));
        if (it != _cache.end()) return it->second;
        const ClassDesc* d = make();
        _cache.emplace(std::type_index(typeid(K)), d);
        return d;
    }

private:
    Schema& _schema;
    std::unordered_map<std::type_index, const ClassDesc*, TypeHash> _cache;
    std::unordered_map<std::type_index, const ClassDesc*, TypeHash> _enums;
    std::unordered_map<std::type_index, std::unique_ptr<ClassBindingBase>, TypeHash> _classes;
    std::unordered_map<std::string, ClassBindingBase*> _byName;
    std::unordered_map<const ClassDesc*, ClassBindingBase*> _byDesc;
};

template <typename T, typename... Bases>
class Binder::Builder {
public:
    Builder(Binder& binder, ClassBinding<T>& binding) : _binder(binder), _binding(binding) {}
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    // Adds the field `name` stored at `member` (a field of T itself, not of a base).
    template <typename M, typename Owner>
    Builder& Field(const std::string& name, M Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        _binding.desc->members.push_back({name, Codec<M>::Type(_binder), false, name, {}});
        _binding.fields.push_back({[member](const T& r, ToGraphContext& ctx) { return Codec<M>::To(r.*member, ctx); },
                                   [member](T& r, const Value& v, FromGraphContext& ctx) {
                                       Codec<M>::From(r.*member, v, ctx);
                                   },
                                   [member](const T& r, EncodeContext& ctx) { Codec<M>::Emit(r.*member, ctx); },
                                   [member](T& r, const Slot& v, DecodeContext& ctx) {
                                       Codec<M>::Load(r.*member, v, ctx);
                                   }});
        return *this;
    }

    // Appends the inherited fields of the direct base.
    ~Builder() {
        if constexpr (sizeof...(Bases) > 0) {
            using Direct = std::tuple_element_t<0, std::tuple<Bases...>>;
            const ClassBinding<Direct>& base = _binder.BindingOf<Direct>();
            ClassDesc& d = *_binding.desc;
            const int own = static_cast<int>(d.members.size());
            d.base = base.desc->name;
            for (const MemberDesc& m : base.desc->members) {
                if (d.MemberIndex(m.name) >= 0) BindFail("field " + m.name + " of " + d.name + " hides an inherited one");
                MemberDesc copy = m;
                if (copy.declaringClass.empty()) copy.declaringClass = base.desc->name;
                d.members.push_back(std::move(copy));
            }
            for (const auto& f : base.fields) {
                _binding.fields.push_back({[g = f.get](const T& r, ToGraphContext& ctx) { return g(static_cast<const Direct&>(r), ctx); },
                                           [s = f.set](T& r, const Value& v, FromGraphContext& ctx) {
                                               s(static_cast<Direct&>(r), v, ctx);
                                           },
                                           [e = f.emit](const T& r, EncodeContext& ctx) { e(static_cast<const Direct&>(r), ctx); },
                                           [l = f.load](T& r, const Slot& v, DecodeContext& ctx) {
                                               l(static_cast<Direct&>(r), v, ctx);
                                           }});
            }
            d.declarationOrder.clear();
            for (int i : base.desc->declarationOrder) d.declarationOrder.push_back(own + i);
            for (int i = 0; i < own; ++i) d.declarationOrder.push_back(i);
        } else {
            ClassDesc& d = *_binding.desc;
            d.declarationOrder.clear();
            for (std::size_t i = 0; i < d.members.size(); ++i) d.declarationOrder.push_back(static_cast<int>(i));
        }
    }

private:
    Binder& _binder;
    ClassBinding<T>& _binding;
};

template <typename T, typename... Bases>
Binder::Builder<T, Bases...> Binder::Class(const std::string& name) {
    auto binding = std::make_unique<ClassBinding<T>>();
    ClassDesc d;
    d.name = name;
    binding->desc = &_schema.Add(std::move(d));
    if constexpr (!std::is_abstract_v<T>) {
        binding->make = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    }
    binding->upcasts[std::type_index(typeid(T))] = [](const std::shared_ptr<void>& p, void* out) {
        *static_cast<std::shared_ptr<T>*>(out) = std::static_pointer_cast<T>(p);
    };
    (binding->upcasts.emplace(std::type_index(typeid(Bases)),
                              [](const std::shared_ptr<void>& p, void* out) {
                                  *static_cast<std::shared_ptr<Bases>*>(out) = std::static_pointer_cast<T>(p);
                              }),
     ...);
    ClassBinding<T>& ref = *binding;
    _byName[name] = binding.get();
    _byDesc[binding->desc] = binding.get();
    _classes[std::type_index(typeid(T))] = std::move(binding);
    return Builder<T, Bases...>(*this, ref);
}

// ---- codecs --------------------------------------------------------------------------------
// Each codec gives the member type of M (Type), its graph value (To, From) and its direct stream
// form (Emit, Load, and IsNull for elements of class arrays).

template <typename V>
const V& Expect(const Value& v, const char* what) {
    if (!std::holds_alternative<V>(v)) BindFail(std::string("expected ") + what);
    return std::get<V>(v);
}

template <typename X>
struct BindingTag {};
template <typename X>
struct EnumTag {};
template <typename X>
struct ElementTag {};
template <typename X>
struct ListTag {};
template <typename X>
struct DictionaryTag {};

// The description of R, looked up once per conversion.
template <typename R, typename Ctx>
const ClassBinding<R>& CachedBinding(Ctx& ctx) {
    return *ctx.cache.template Get<BindingTag<R>>(
        [&ctx]() -> const ClassBinding<R>* { return &ctx.binder.template BindingOf<R>(); });
}

// The enum class of E, looked up once per conversion.
template <typename E, typename Ctx>
const ClassDesc& CachedEnum(Ctx& ctx) {
    return *ctx.cache.template Get<EnumTag<E>>([&ctx] { return &ctx.binder.template EnumDesc<E>(); });
}

// The class of a described record of dynamic type `type`, found once per conversion.
inline const ClassBindingBase& DynamicBinding(EncodeContext& ctx, const std::type_info& type) {
    for (const auto& [t, b] : ctx.byDynamicType) {
        if (t == &type || *t == type) return *b;
    }
    const ClassBindingBase& b = ctx.binder.BindingByType(std::type_index(type));
    ctx.byDynamicType.emplace_back(&type, &b);
    return b;
}

// Writes a queued described record: its class record, then its members.
inline void EmitRecordBody(void* context, const void* record, const void* binding, std::int32_t id) {
    auto& ctx = *static_cast<EncodeContext*>(context);
    const auto& b = *static_cast<const ClassBindingBase*>(binding);
    ctx.out.BeginInstance(*b.desc, id);
    b.EmitMembers(record, ctx);
}

// Writes a queued class record without members.
inline void EmitEmptyInstance(void* context, const void* desc, const void*, std::int32_t id) {
    static_cast<EncodeContext*>(context)->out.BeginInstance(*static_cast<const ClassDesc*>(desc), id);
}

// Checks that `v` refers to an instance of a class that may stand for `declared`.
inline const Node& ExpectInstanceNode(const Slot& v, const ClassDesc& declared, const DecodeContext& ctx) {
    if (v.tag != Slot::Tag::Object) BindFail("expected an object");
    const Node& n = ctx.doc.nodes[v.index];
    if (n.kind != Object::Kind::Instance || (n.cls != &declared && !ctx.binder.GetSchema().IsAssignable(*n.cls, declared))) {
        BindFail("expected an object of class " + declared.name);
    }
    return n;
}

template <typename P, PrimitiveType Code, const char* Name>
struct PrimitiveCodec {
    static TypeRef Type(Binder&) { return TypeRef::Prim(Code); }
    static Value To(const P& v, ToGraphContext&) { return v; }
    static void From(P& out, const Value& v, FromGraphContext&) { out = Expect<P>(v, Name); }
    static bool IsNull(const P&) { return false; }
    static void Emit(const P& v, EncodeContext& ctx) {
        if constexpr (std::is_same_v<P, bool>) {
            ctx.out.Byte(v ? 1 : 0);
        } else {
            ctx.out.Raw(v);
        }
    }
    static void Load(P& out, const Slot& v, DecodeContext&) {
        if constexpr (std::is_same_v<P, bool>) {
            if (v.tag == Slot::Tag::Bool) return void(out = v.b);
        } else if constexpr (std::is_same_v<P, std::int32_t>) {
            if (v.tag == Slot::Tag::Int32) return void(out = v.i32);
        } else if constexpr (std::is_same_v<P, std::int64_t>) {
            if (v.tag == Slot::Tag::Int64) return void(out = v.i64);
        } else if constexpr (std::is_same_v<P, float>) {
            if (v.tag == Slot::Tag::Single) return void(out = v.f32);
        } else {
            static_assert(std::is_same_v<P, double>);
            if (v.tag == Slot::Tag::Double) return void(out = v.f64);
        }
        BindFail(std::string("expected ") + Name);
    }
};

inline constexpr char kBoolName[] = "a boolean";
inline constexpr char kInt32Name[] = "an Int32";
inline constexpr char kInt64Name[] = "an Int64";
inline constexpr char kSingleName[] = "a Single";
inline constexpr char kDoubleName[] = "a Double";

template <>
struct Codec<bool> : PrimitiveCodec<bool, PrimitiveType::Boolean, kBoolName> {};
template <>
struct Codec<std::int32_t> : PrimitiveCodec<std::int32_t, PrimitiveType::Int32, kInt32Name> {};
template <>
struct Codec<std::int64_t> : PrimitiveCodec<std::int64_t, PrimitiveType::Int64, kInt64Name> {};
template <>
struct Codec<float> : PrimitiveCodec<float, PrimitiveType::Single, kSingleName> {};
template <>
struct Codec<double> : PrimitiveCodec<double, PrimitiveType::Double, kDoubleName> {};

template <>
struct Codec<std::string> {
    static TypeRef Type(Binder&) { return TypeRef::Str(); }
    static Value To(const std::string& v, ToGraphContext&) { return v; }
    static void From(std::string& out, const Value& v, FromGraphContext&) {
        if (std::holds_alternative<std::monostate>(v)) {
            out.clear();
            return;
        }
        out = Expect<std::string>(v, "a string");
    }
    static bool IsNull(const std::string&) { return false; }
    static void Emit(const std::string& v, EncodeContext& ctx) { ctx.out.StringValue(v); }
    static void Load(std::string& out, const Slot& v, DecodeContext& ctx) {
        if (v.tag == Slot::Tag::Null) {
            out.clear();
            return;
        }
        if (v.tag != Slot::Tag::String) BindFail("expected a string");
        out.assign(ctx.doc.strings[v.index]);
    }
};

// Checks that `o` is an instance of a class that may stand for `declared`.
inline const Object& ExpectInstance(const Value& v, const ClassDesc& declared, const Schema& schema) {
    const ObjectPtr& p = Expect<ObjectPtr>(v, "an object");
    if (!p || p->kind != Object::Kind::Instance || (p->cls != &declared && !schema.IsAssignable(*p->cls, declared.name)) ||
        p->values.size() != p->cls->members.size()) {
        BindFail("expected an object of class " + declared.name);
    }
    return *p;
}

template <typename E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static TypeRef Type(Binder& b) { return TypeRef::Class(b.EnumDesc<E>().name); }
    static Value To(const E& v, ToGraphContext& ctx) {
        ObjectPtr o = Object::Instance(ctx.binder.EnumDesc<E>());
        o->values[0] = static_cast<std::int32_t>(v);
        return o;
    }
    static void From(E& out, const Value& v, FromGraphContext& ctx) {
        const ClassDesc& d = ctx.binder.EnumDesc<E>();
        if (std::holds_alternative<std::monostate>(v)) BindFail("null value for enum " + d.name);
        const Object& o = ExpectInstance(v, d, ctx.binder.GetSchema());
        Check(out, d, Expect<std::int32_t>(o.values[0], "an enum value"));
    }
    static bool IsNull(const E&) { return false; }
    // An enum is a value type: written inline where it is used.
    static void Emit(const E& v, EncodeContext& ctx) {
        ctx.out.BeginInstance(CachedEnum<E>(ctx), ctx.out.NewValueId());
        ctx.out.Int32(static_cast<std::int32_t>(v));
    }
    static void Load(E& out, const Slot& v, DecodeContext& ctx) {
        const ClassDesc& d = CachedEnum<E>(ctx);
        if (v.tag == Slot::Tag::Null) BindFail("null value for enum " + d.name);
        const Node& o = ExpectInstanceNode(v, d, ctx);
        const Slot& n = ctx.doc.Values(o)[0];
        if (n.tag != Slot::Tag::Int32) BindFail("expected an enum value");
        Check(out, d, n.i32);
    }

private:
    static void Check(E& out, const ClassDesc& d, std::int32_t n) {
        if (d.enumValid != nullptr && !d.enumValid(n)) BindFail("value " + std::to_string(n) + " out of range for " + d.name);
        out = static_cast<E>(n);
    }
};

// Guards the nesting of records while records are made from a graph or a stream.
template <typename Ctx>
struct DepthGuard {
    explicit DepthGuard(Ctx& c) : ctx(c) {
        if (++ctx.depth > 64) BindFail("records nested too deeply");
    }
    ~DepthGuard() { --ctx.depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    Ctx& ctx;
};

// A described struct held by value: a class record of its own (null reads as a default record).
template <typename R>
struct Codec<R, std::enable_if_t<std::is_class_v<R> && !HasOwnCodec<R>::value>> {
    static TypeRef Type(Binder& b) { return TypeRef::Class(b.BindingOf<R>().desc->name); }
    static Value To(const R& v, ToGraphContext& ctx) {
        const ClassBinding<R>& b = ctx.binder.BindingOf<R>();
        ObjectPtr o = Object::Instance(*b.desc);
        b.Fill(*o, &v, ctx);
        return o;
    }
    static void From(R& out, const Value& v, FromGraphContext& ctx) {
        out = R{};
        if (std::holds_alternative<std::monostate>(v)) return;
        const ClassBinding<R>& b = ctx.binder.BindingOf<R>();
        const Object& o = ExpectInstance(v, *b.desc, ctx.binder.GetSchema());
        if (o.cls != b.desc) BindFail("expected exactly class " + b.desc->name);
        DepthGuard guard(ctx);
        b.Load(&out, o, ctx);
    }
    static bool IsNull(const R&) { return false; }
    static void Emit(const R& v, EncodeContext& ctx) {
        const ClassBinding<R>& b = CachedBinding<R>(ctx);
        if (b.desc->valueType) {
            ctx.out.BeginInstance(*b.desc, ctx.out.NewValueId());
            b.EmitMembers(&v, ctx);
            return;
        }
        ctx.out.Reference(ctx.out.Defer(&EmitRecordBody, &ctx, &v, &b));
    }
    static void Load(R& out, const Slot& v, DecodeContext& ctx) {
        out = R{};
        if (v.tag == Slot::Tag::Null) return;
        const ClassBinding<R>& b = CachedBinding<R>(ctx);
        const Node& o = ExpectInstanceNode(v, *b.desc, ctx);
        if (o.cls != b.desc) BindFail("expected exactly class " + b.desc->name);
        DepthGuard guard(ctx);
        b.LoadMembers(&out, o, ctx);
    }
};

template <typename R>
struct Codec<std::shared_ptr<R>> {
    static TypeRef Type(Binder& b) { return TypeRef::Class(b.BindingOf<R>().desc->name); }
    static Value To(const std::shared_ptr<R>& p, ToGraphContext& ctx) {
        if (!p) return std::monostate{};
        const void* key;
        const ClassBindingBase* b;
        if constexpr (std::is_polymorphic_v<R>) {
            key = dynamic_cast<const void*>(p.get());
            b = &ctx.binder.BindingByType(std::type_index(typeid(*p)));
        } else {
            key = p.get();
            b = &ctx.binder.BindingOf<R>();
        }
        auto it = ctx.done.find(key);
        if (it != ctx.done.end()) return it->second;
        ObjectPtr o = Object::Instance(*b->desc);
        ctx.done.emplace(key, o);
        b->Fill(*o, key, ctx);
        return o;
    }
    static void From(std::shared_ptr<R>& out, const Value& v, FromGraphContext& ctx) {
        out.reset();
        if (std::holds_alternative<std::monostate>(v)) return;
        const ClassBinding<R>& declared = ctx.binder.BindingOf<R>();
        const Object& o = ExpectInstance(v, *declared.desc, ctx.binder.GetSchema());
        auto up = Upcast(ctx.binder.BindingByDesc(o.cls), o.cls, declared);
        auto it = ctx.done.find(&o);
        if (it != ctx.done.end()) {
            up.second(it->second, &out);
            return;
        }
        std::shared_ptr<void> made = up.first->make();
        ctx.done.emplace(&o, made);
        DepthGuard guard(ctx);
        up.first->Load(made.get(), o, ctx);
        up.second(made, &out);
    }
    static bool IsNull(const std::shared_ptr<R>& p) { return !p; }
    static void Emit(const std::shared_ptr<R>& p, EncodeContext& ctx) {
        if (!p) {
            ctx.out.Null();
            return;
        }
        ctx.out.Reference(SharedId(*p, ctx));
    }
    // The number of the shared record `r` (by its most derived object), queueing it on first sight.
    static std::int32_t SharedId(const R& r, EncodeContext& ctx) {
        const void* key;
        const ClassBindingBase* b;
        if constexpr (std::is_polymorphic_v<R>) {
            key = dynamic_cast<const void*>(&r);
            b = &DynamicBinding(ctx, typeid(r));
        } else {
            key = &r;
            b = &CachedBinding<R>(ctx);
        }
        auto [it, fresh] = ctx.shared.try_emplace(key, 0);
        if (fresh) it->second = ctx.out.Defer(&EmitRecordBody, &ctx, key, b);
        return it->second;
    }
    static void Load(std::shared_ptr<R>& out, const Slot& v, DecodeContext& ctx) {
        out.reset();
        if (v.tag == Slot::Tag::Null) return;
        const ClassBinding<R>& declared = CachedBinding<R>(ctx);
        const Node& o = ExpectInstanceNode(v, *declared.desc, ctx);
        auto up = Upcast(ctx.binder.BindingByDesc(o.cls), o.cls, declared);
        std::shared_ptr<void>& done = ctx.done[v.index];
        if (done) {
            up.second(done, &out);
            return;
        }
        done = up.first->make();
        std::shared_ptr<void> made = done;
        DepthGuard guard(ctx);
        up.first->LoadMembers(made.get(), o, ctx);
        up.second(made, &out);
    }

private:
    using UpcastFn = std::function<void(const std::shared_ptr<void>&, void*)>;
    // The binding of the recorded class `cls` and its conversion to std::shared_ptr<R>.
    static std::pair<const ClassBindingBase*, const UpcastFn&> Upcast(const ClassBindingBase* actual, const ClassDesc* cls,
                                                                      const ClassBinding<R>& declared) {
        if (actual == nullptr || !actual->make) BindFail("class " + cls->name + " cannot be made");
        auto up = FindType(actual->upcasts, std::type_index(typeid(R)));
        if (up == actual->upcasts.end()) BindFail("class " + cls->name + " is no " + declared.desc->name);
        return {actual, up->second};
    }
};

// The element class of arrays of X (nullptr when X is a primitive).
template <typename X>
const ClassDesc* ElementClass(Binder& b) {
    return b.CachedClass<ElementTag<X>>([&b]() -> const ClassDesc* {
        const TypeRef t = Codec<X>::Type(b);
        if (t.kind == TypeRef::Kind::Primitive) return nullptr;
        if (t.kind == TypeRef::Kind::Class) return &b.GetSchema().Get(t.className);
        BindFail("arrays of this element type are not supported");
    });
}

// The List`1 class of elements X.
template <typename X>
const ClassDesc& ListClass(Binder& b) {
    return *b.CachedClass<ListTag<X>>([&b] { return &b.GetSchema().ListOf(Codec<X>::Type(b)); });
}

// The same two, looked up once per conversion.
template <typename X, typename Ctx>
const ClassDesc* CachedElement(Ctx& ctx) {
    return ctx.cache.template Get<ElementTag<X>>([&ctx] { return ElementClass<X>(ctx.binder); });
}
template <typename X, typename Ctx>
const ClassDesc& CachedList(Ctx& ctx) {
    return *ctx.cache.template Get<ListTag<X>>([&ctx] { return &ListClass<X>(ctx.binder); });
}

// The array object type for elements of type X.
template <typename X>
ObjectPtr NewArray(Binder& b, std::size_t n) {
    if (const ClassDesc* c = ElementClass<X>(b)) return Object::ClassArray(*c, n);
    return Object::PrimitiveArray(Codec<X>::Type(b).primitive, n);
}

template <typename X>
TypeRef ArrayType(Binder& b) {
    const TypeRef t = Codec<X>::Type(b);
    if (t.kind == TypeRef::Kind::Primitive) return TypeRef::PrimArray(t.primitive);
    if (t.kind == TypeRef::Kind::Class) return TypeRef::ClassArray(t.className);
    BindFail("arrays of this element type are not supported");
}

// Checks that `v` is an array object of elements X and returns it.
template <typename X>
const Object& ExpectArray(const Value& v, Binder& b) {
    const ClassDesc* element = ElementClass<X>(b);
    const ObjectPtr& p = Expect<ObjectPtr>(v, "an array");
    bool ok = p != nullptr;
    if (ok && element == nullptr) {
        ok = p->kind == Object::Kind::PrimitiveArray && p->elementType == Codec<X>::Type(b).primitive;
    } else if (ok) {
        ok = p->kind == Object::Kind::ClassArray && (p->cls == element || b.GetSchema().IsAssignable(*p->cls, element->name));
    }
    if (!ok) BindFail("expected an array of " + (element ? element->name : std::string("primitives")));
    return *p;
}

// The same check on a node of a parsed stream.
template <typename X>
const Node& ExpectArrayNode(const Slot& v, DecodeContext& ctx) {
    const ClassDesc* element = CachedElement<X>(ctx);
    if (v.tag != Slot::Tag::Object) BindFail("expected an array");
    const Node& p = ctx.doc.nodes[v.index];
    bool ok;
    if (element == nullptr) {
        ok = p.kind == Object::Kind::PrimitiveArray && p.elementType == Codec<X>::Type(ctx.binder).primitive;
    } else {
        ok = p.kind == Object::Kind::ClassArray && (p.cls == element || ctx.binder.GetSchema().IsAssignable(*p.cls, *element));
    }
    if (!ok) BindFail("expected an array of " + (element ? element->name : std::string("primitives")));
    return p;
}

// Writes a queued array of the elements of the container C (of X): nulls of a class array as runs.
template <typename C, typename X>
void EmitElements(void* context, const void* container, const void*, std::int32_t id) {
    auto& ctx = *static_cast<EncodeContext*>(context);
    const C& items = *static_cast<const C*>(container);
    const std::size_t n = items.size();
    const ClassDesc* element = CachedElement<X>(ctx);
    if (element == nullptr) {
        ctx.out.BeginPrimitiveArray(id, Codec<X>::Type(ctx.binder).primitive, n);
        for (const auto& x : items) Codec<X>::Emit(x, ctx);
        return;
    }
    ctx.out.BeginClassArray(id, *element, n);
    std::size_t i = 0;
    while (i < n) {
        if (Codec<X>::IsNull(items[i])) {
            std::size_t run = 1;
            while (i + run < n && Codec<X>::IsNull(items[i + run])) ++run;
            ctx.out.NullRun(run);
            i += run;
            continue;
        }
        Codec<X>::Emit(items[i], ctx);
        ++i;
    }
}

template <typename X, std::size_t N>
struct Codec<std::array<X, N>> {
    static TypeRef Type(Binder& b) { return ArrayType<X>(b); }
    static Value To(const std::array<X, N>& a, ToGraphContext& ctx) {
        ObjectPtr o = NewArray<X>(ctx.binder, N);
        for (std::size_t i = 0; i < N; ++i) o->values[i] = Codec<X>::To(a[i], ctx);
        return o;
    }
    static void From(std::array<X, N>& out, const Value& v, FromGraphContext& ctx) {
        out = std::array<X, N>{};
        if (std::holds_alternative<std::monostate>(v)) return;
        const Object& o = ExpectArray<X>(v, ctx.binder);
        if (o.values.size() != N) BindFail(LengthError(o.values.size()));
        for (std::size_t i = 0; i < N; ++i) Codec<X>::From(out[i], o.values[i], ctx);
    }
    static bool IsNull(const std::array<X, N>&) { return false; }
    static void Emit(const std::array<X, N>& a, EncodeContext& ctx) {
        ctx.out.Reference(ctx.out.Defer(&EmitElements<std::array<X, N>, X>, &ctx, &a, nullptr));
    }
    static void Load(std::array<X, N>& out, const Slot& v, DecodeContext& ctx) {
        out = std::array<X, N>{};
        if (v.tag == Slot::Tag::Null) return;
        const Node& o = ExpectArrayNode<X>(v, ctx);
        if (o.count != N) BindFail(LengthError(o.count));
        const Slot* values = ctx.doc.Values(o);
        for (std::size_t i = 0; i < N; ++i) Codec<X>::Load(out[i], values[i], ctx);
    }

private:
    static std::string LengthError(std::size_t n) {
        return "array of length " + std::to_string(n) + " where " + std::to_string(N) + " is expected";
    }
};

// Writes a queued List`1 of the vector of X: its items array follows in the queue.
template <typename X>
void EmitList(void* context, const void* list, const void*, std::int32_t id) {
    auto& ctx = *static_cast<EncodeContext*>(context);
    const auto& items = *static_cast<const std::vector<X>*>(list);
    ctx.out.BeginInstance(CachedList<X>(ctx), id);
    ctx.out.Reference(ctx.out.Defer(&EmitElements<std::vector<X>, X>, &ctx, list, nullptr));
    ctx.out.Int32(static_cast<std::int32_t>(items.size()));
    ctx.out.Int32(0);
}

// The runtime's lists clear the places past their size; a reference there is a list cut short.
// (Places of a list of enum values hold zeros, written as values like the others.)
inline constexpr char kItemsPastSize[] = "list with entries past its size";

// Whether the places of a list past its size must be null: its elements are records.
inline bool SparePlacesAreNull(const ClassDesc* element) {
    return element != nullptr && !element->valueType;
}

template <typename X>
struct Codec<std::vector<X>> {
    static TypeRef Type(Binder& b) { return TypeRef::Class(ListClass<X>(b).name); }
    static Value To(const std::vector<X>& list, ToGraphContext& ctx) {
        ObjectPtr o = Object::Instance(ListClass<X>(ctx.binder));
        ObjectPtr items = NewArray<X>(ctx.binder, list.size());
        for (std::size_t i = 0; i < list.size(); ++i) items->values[i] = Codec<X>::To(list[i], ctx);
        o->values[0] = items;
        o->values[1] = static_cast<std::int32_t>(list.size());
        o->values[2] = std::int32_t{0};
        return o;
    }
    static void From(std::vector<X>& out, const Value& v, FromGraphContext& ctx) {
        out.clear();
        if (std::holds_alternative<std::monostate>(v)) return;
        const Object& o = ExpectInstance(v, ListClass<X>(ctx.binder), ctx.binder.GetSchema());
        const std::int32_t size = Expect<std::int32_t>(o.values[1], "a list size");
        if (std::holds_alternative<std::monostate>(o.values[0])) {
            if (size != 0) BindFail("list without items");
            return;
        }
        const Object& items = ExpectArray<X>(o.values[0], ctx.binder);
        if (size < 0 || static_cast<std::size_t>(size) > items.values.size()) BindFail("list size outside its items");
        if (SparePlacesAreNull(ElementClass<X>(ctx.binder))) {
            for (std::size_t i = static_cast<std::size_t>(size); i < items.values.size(); ++i) {
                if (!std::holds_alternative<std::monostate>(items.values[i])) BindFail(kItemsPastSize);
            }
        }
        out.resize(static_cast<std::size_t>(size));
        for (std::size_t i = 0; i < out.size(); ++i) Codec<X>::From(out[i], items.values[i], ctx);
    }
    static bool IsNull(const std::vector<X>&) { return false; }
    static void Emit(const std::vector<X>& list, EncodeContext& ctx) {
        ctx.out.Reference(ctx.out.Defer(&EmitList<X>, &ctx, &list, nullptr));
    }
    static void Load(std::vector<X>& out, const Slot& v, DecodeContext& ctx) {
        out.clear();
        if (v.tag == Slot::Tag::Null) return;
        const Node& o = ExpectInstanceNode(v, CachedList<X>(ctx), ctx);
        const Slot* members = ctx.doc.Values(o);
        if (members[1].tag != Slot::Tag::Int32) BindFail("expected a list size");
        const std::int32_t size = members[1].i32;
        if (members[0].tag == Slot::Tag::Null) {
            if (size != 0) BindFail("list without items");
            return;
        }
        const Node& items = ExpectArrayNode<X>(members[0], ctx);
        if (size < 0 || static_cast<std::size_t>(size) > items.count) BindFail("list size outside its items");
        out.resize(static_cast<std::size_t>(size));
        const Slot* values = ctx.doc.Values(items);
        if (SparePlacesAreNull(CachedElement<X>(ctx))) {
            for (std::uint32_t i = static_cast<std::uint32_t>(size); i < items.count; ++i) {
                if (values[i].tag != Slot::Tag::Null) BindFail(kItemsPastSize);
            }
        }
        for (std::size_t i = 0; i < out.size(); ++i) Codec<X>::Load(out[i], values[i], ctx);
    }
};

template <typename X>
struct Codec<std::optional<std::vector<X>>> {
    static TypeRef Type(Binder& b) { return Codec<std::vector<X>>::Type(b); }
    static Value To(const std::optional<std::vector<X>>& list, ToGraphContext& ctx) {
        if (!list) return std::monostate{};
        return Codec<std::vector<X>>::To(*list, ctx);
    }
    static void From(std::optional<std::vector<X>>& out, const Value& v, FromGraphContext& ctx) {
        out.reset();
        if (std::holds_alternative<std::monostate>(v)) return;
        out.emplace();
        Codec<std::vector<X>>::From(*out, v, ctx);
    }
    static bool IsNull(const std::optional<std::vector<X>>& list) { return !list; }
    static void Emit(const std::optional<std::vector<X>>& list, EncodeContext& ctx) {
        if (!list) {
            ctx.out.Null();
            return;
        }
        Codec<std::vector<X>>::Emit(*list, ctx);
    }
    static void Load(std::optional<std::vector<X>>& out, const Slot& v, DecodeContext& ctx) {
        out.reset();
        if (v.tag == Slot::Tag::Null) return;
        out.emplace();
        Codec<std::vector<X>>::Load(*out, v, ctx);
    }
};

template <typename R>
struct Codec<std::unordered_map<std::int32_t, std::shared_ptr<R>>> {
    using Map = std::unordered_map<std::int32_t, std::shared_ptr<R>>;
    static const ClassDesc& Desc(Binder& b) { return b.GetSchema().IntDictionaryOf(b.BindingOf<R>().desc->name); }
    static TypeRef Type(Binder& b) { return TypeRef::Class(Desc(b).name); }
    static Value To(const Map& map, ToGraphContext& ctx) {
        Schema& s = ctx.binder.GetSchema();
        const ClassDesc& d = Desc(ctx.binder);
        ObjectPtr o = Object::Instance(d);
        o->values[0] = std::int32_t{0};
        o->values[1] = Object::Instance(s.Get(d.members[1].type.className));
        o->values[2] = DictionaryHashSize(map.size());
        if (!map.empty()) {
            const std::vector<std::int32_t> keys = SortedKeys(map);
            const ClassDesc& pair = s.Get(d.members[3].type.className);
            ObjectPtr pairs = Object::ClassArray(pair, keys.size());
            for (std::size_t i = 0; i < keys.size(); ++i) {
                ObjectPtr p = Object::Instance(pair);
                p->values[0] = keys[i];
                p->values[1] = Codec<std::shared_ptr<R>>::To(map.at(keys[i]), ctx);
                pairs->values[i] = p;
            }
            o->values[3] = pairs;
        }
        return o;
    }
    static void From(Map& out, const Value& v, FromGraphContext& ctx) {
        out.clear();
        if (std::holds_alternative<std::monostate>(v)) return;
        Schema& s = ctx.binder.GetSchema();
        const ClassDesc& d = Desc(ctx.binder);
        const Object& o = ExpectInstance(v, d, s);
        const std::int32_t hashSize = Expect<std::int32_t>(o.values[2], "a hash size");
        if (std::holds_alternative<std::monostate>(o.values[3])) return CheckEntries(hashSize, false, 0);
        const ObjectPtr& pairs = Expect<ObjectPtr>(o.values[3], "key-value pairs");
        const std::string& pairName = d.members[3].type.className;
        if (!pairs || pairs->kind != Object::Kind::ClassArray || pairs->cls->name != pairName) BindFail("bad key-value pairs");
        CheckEntries(hashSize, true, pairs->values.size());
        for (const Value& e : pairs->values) {
            const Object& p = ExpectInstance(e, s.Get(pairName), s);
            const std::int32_t key = Expect<std::int32_t>(p.values[0], "a dictionary key");
            std::shared_ptr<R> value;
            Codec<std::shared_ptr<R>>::From(value, p.values[1], ctx);
            if (!out.emplace(key, std::move(value)).second) BindFail("dictionary key " + std::to_string(key) + " twice");
        }
    }
    static bool IsNull(const Map&) { return false; }
    static void Emit(const Map& map, EncodeContext& ctx) {
        ctx.out.Reference(ctx.out.Defer(&EmitDictionary, &ctx, &map, nullptr));
    }
    static void Load(Map& out, const Slot& v, DecodeContext& ctx) {
        out.clear();
        if (v.tag == Slot::Tag::Null) return;
        const Schema& s = ctx.binder.GetSchema();
        const ClassDesc& d = CachedDesc(ctx);
        const Node& o = ExpectInstanceNode(v, d, ctx);
        const Slot& hashSize = ctx.doc.Values(o)[2];
        if (hashSize.tag != Slot::Tag::Int32) BindFail("expected a hash size");
        const Slot& pairsSlot = ctx.doc.Values(o)[3];
        if (pairsSlot.tag == Slot::Tag::Null) return CheckEntries(hashSize.i32, false, 0);
        if (pairsSlot.tag != Slot::Tag::Object) BindFail("expected key-value pairs");
        const Node& pairs = ctx.doc.nodes[pairsSlot.index];
        const std::string& pairName = d.members[3].type.className;
        if (pairs.kind != Object::Kind::ClassArray || pairs.cls->name != pairName) BindFail("bad key-value pairs");
        CheckEntries(hashSize.i32, true, pairs.count);
        const ClassDesc& pairDesc = s.Get(pairName);
        const Slot* elements = ctx.doc.Values(pairs);
        for (std::uint32_t i = 0; i < pairs.count; ++i) {
            const Node& p = ExpectInstanceNode(elements[i], pairDesc, ctx);
            const Slot* kv = ctx.doc.Values(p);
            if (kv[0].tag != Slot::Tag::Int32) BindFail("expected a dictionary key");
            const std::int32_t key = kv[0].i32;
            std::shared_ptr<R> value;
            Codec<std::shared_ptr<R>>::Load(value, kv[1], ctx);
            if (!out.emplace(key, std::move(value)).second) BindFail("dictionary key " + std::to_string(key) + " twice");
        }
    }

private:
    // The entries must fit the table the dictionary was written with, and a table with room
    // must come with its entries: a count that disagrees is a damaged file, never fewer arts.
    static void CheckEntries(std::int32_t hashSize, bool hasPairs, std::size_t count) {
        if (hashSize < 0) BindFail("negative dictionary hash size");
        if (hashSize > 0 && !hasPairs) BindFail("dictionary without its entries");
        if (count > static_cast<std::size_t>(hashSize)) {
            BindFail("dictionary of " + std::to_string(count) + " entries in a table of " + std::to_string(hashSize));
        }
    }
    template <typename Ctx>
    static const ClassDesc& CachedDesc(Ctx& ctx) {
        return *ctx.cache.template Get<DictionaryTag<R>>([&ctx] { return &Desc(ctx.binder); });
    }
    static std::vector<std::int32_t> SortedKeys(const Map& map) {
        std::vector<std::int32_t> keys;
        keys.reserve(map.size());
        for (const auto& [k, _] : map) keys.push_back(k);
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // The dictionary record: version, a comparer, the hash table size, then the pairs; an empty
    // dictionary has no table and no pairs member.
    static void EmitDictionary(void* context, const void* what, const void*, std::int32_t id) {
        auto& ctx = *static_cast<EncodeContext*>(context);
        const Map& map = *static_cast<const Map*>(what);
        const ClassDesc& d = CachedDesc(ctx);
        ctx.out.BeginInstance(d, id, map.empty() ? 3 : 4);
        ctx.out.Int32(0);
        const ClassDesc& comparer = ctx.binder.GetSchema().Get(d.members[1].type.className);
        ctx.out.Reference(ctx.out.Defer(&EmitEmptyInstance, &ctx, &comparer, nullptr));
        ctx.out.Int32(DictionaryHashSize(map.size()));
        if (!map.empty()) ctx.out.Reference(ctx.out.Defer(&EmitPairs, &ctx, &map, nullptr));
    }
    // The key-value pairs in key order, each pair inline.
    static void EmitPairs(void* context, const void* what, const void*, std::int32_t id) {
        auto& ctx = *static_cast<EncodeContext*>(context);
        const Map& map = *static_cast<const Map*>(what);
        const ClassDesc& d = CachedDesc(ctx);
        const ClassDesc& pair = ctx.binder.GetSchema().Get(d.members[3].type.className);
        const std::vector<std::int32_t> keys = SortedKeys(map);
        ctx.out.BeginClassArray(id, pair, keys.size());
        for (std::int32_t k : keys) {
            ctx.out.BeginInstance(pair, ctx.out.NewValueId());
            ctx.out.Int32(k);
            Codec<std::shared_ptr<R>>::Emit(map.at(k), ctx);
        }
    }
};

// ---- direct conversions --------------------------------------------------------------------

template <typename T>
std::string Binder::Encode(const std::shared_ptr<T>& root) {
    using U = std::remove_const_t<T>;
    if (!root) throw NrbfError("the root must be a class instance");
    EncodeContext ctx(*this, _schema);
    ctx.out.Header(Codec<std::shared_ptr<U>>::SharedId(*root, ctx));
    while (ctx.out.Next()) {
    }
    return ctx.out.Finish();
}

template <typename T>
std::shared_ptr<T> Binder::Decode(std::string_view bytes, std::string_view rootClass, const ReadLimits& limits) {
    const Document doc = Parse(_schema, bytes, rootClass, limits);
    DecodeContext ctx(*this, doc);
    Slot root;
    root.tag = Slot::Tag::Object;
    root.index = doc.root;
    std::shared_ptr<T> out;
    Codec<std::shared_ptr<T>>::Load(out, root, ctx);
    return out;
}

}  // namespace platform::nrbf
