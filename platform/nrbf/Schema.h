#pragma once
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::nrbf {

// A stream that cannot be read, or a graph that does not fit its class descriptions.
class NrbfError : public std::runtime_error {
public:
    explicit NrbfError(const std::string& message) : std::runtime_error(message) {}
};

// The primitive type codes of the format.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// The declared type of a member or of array elements.
struct TypeRef {
    enum class Kind : std::uint8_t { Primitive, String, Class, PrimitiveArray, ClassArray };
    Kind kind = Kind::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive, PrimitiveArray
    std::string className;                           // Class, ClassArray (element class)

    // A primitive member of type `p`.
    static TypeRef Prim(PrimitiveType p) { return {Kind::Primitive, p, {}}; }
    // A string member.
    static TypeRef Str() { return {Kind::String, PrimitiveType::String, {}}; }
    // A reference (or inline value) of class `name` or a class derived from it.
    static TypeRef Class(std::string name) { return {Kind::Class, PrimitiveType::Null, std::move(name)}; }
    // A single-dimension array of primitives.
    static TypeRef PrimArray(PrimitiveType p) { return {Kind::PrimitiveArray, p, {}}; }
    // A single-dimension array of references to class `name`.
    static TypeRef ClassArray(std::string name) { return {Kind::ClassArray, PrimitiveType::Null, std::move(name)}; }
};

// How a class is used beyond its plain members.
enum class ClassRole : std::uint8_t { Plain, Enum, List, Dictionary, KeyValuePair, Comparer };

// One member of a class as it is recorded. Public fields, inherited ones included, are recorded
// by their plain name; `declaringClass` names the base class an inherited field comes from.
struct MemberDesc {
    std::string name;
    TypeRef type;
    bool optional = false;       // may be absent from a record (reads as null / zero)
    std::string key;             // the field name without the declaring-class prefix
    std::string declaringClass;  // the base class declaring an inherited field, "" for own fields
};

// A record class: its recorded name, its members in recorded order, and where it comes from.
struct ClassDesc {
    std::string name;
    bool system = false;     // a runtime-library class: recorded without a library
    bool valueType = false;  // written inline where it is used, never shared
    ClassRole role = ClassRole::Plain;
    std::string base;        // the class it derives from, "" when none
    std::vector<MemberDesc> members;
    std::vector<int> declarationOrder;  // member indices, base-class fields first
    TypeRef element;         // List: element type; Dictionary: value type
    bool (*enumValid)(std::int32_t) = nullptr;  // Enum: accepts a stored value

    // Index of the member recorded as `name`: its plain name, or for an inherited field also the
    // "Base+field" spelling of earlier files; -1 when there is none.
    int MemberIndex(std::string_view name) const;
    // Index of the member whose field name (without prefix) is `key`, -1 when there is none.
    int KeyIndex(std::string_view key) const;
};

// The name a class is looked up by: generic arguments without their library names, so that
// "List`1[[Dizi, Jianghu]]" and "List`1[[Dizi, Any, Version=1.0.0.0, Culture=neutral,
// PublicKeyToken=null]]" are the same class.
std::string ClassKey(std::string_view recordedName);

// The hash table size the runtime's Dictionary`2 has after `count` additions to a new one (0 when
// empty), as its serializer records it.
std::int32_t DictionaryHashSize(std::size_t count);

// The set of classes a stream may contain, and the library they are recorded under.
class Schema {
public:
    // `assembly` is the simple name of the library of every non-system class.
    explicit Schema(std::string assembly);
    Schema(const Schema&) = delete;
    Schema& operator=(const Schema&) = delete;

    // The full library name recorded in a stream ("Jianghu, Version=0.0.0.0, Culture=neutral,
    // PublicKeyToken=null", as the runtime names a library without version or key).
    const std::string& Library() const { return _library; }
    // Adds a class; throws NrbfError when the name is taken. The reference stays valid.
    ClassDesc& Add(ClassDesc desc);
    // The class recorded as `name` (compared by ClassKey), or nullptr.
    const ClassDesc* Find(std::string_view name) const;
    // The class called `name`; throws NrbfError when it is unknown.
    const ClassDesc& Get(std::string_view name) const;
    // Whether an object of class `actual` may stand where `declared` is expected.
    bool IsAssignable(const ClassDesc& actual, std::string_view declared) const;
    // The same for a declared class of this schema, without comparing names.
    bool IsAssignable(const ClassDesc& actual, const ClassDesc& declared) const;

    // The generic argument form of a type, with the full library name: "[Name, Jianghu, Version=...]"
    // or "[System.Int32, mscorlib, Version=4.0.0.0, ...]".
    std::string QualifiedArgument(const TypeRef& type) const;
    // Adds (once) the enum class `name` stored as one Int32 member "value__".
    const ClassDesc& AddEnum(const std::string& name, bool (*valid)(std::int32_t));
    // Adds (once) and returns List`1 of `element` with members _items, _size, _version.
    const ClassDesc& ListOf(const TypeRef& element);
    // Adds (once) and returns Dictionary`2 from Int32 to class `valueClass`, with its comparer
    // and key-value pair classes. Its fourth member, KeyValuePairs, is recorded only when the
    // dictionary has room for entries (HashSize above 0).
    const ClassDesc& IntDictionaryOf(const std::string& valueClass);

private:
    std::string _library;
    std::deque<ClassDesc> _classes;
    std::unordered_map<std::string, ClassDesc*> _byName;
};

}  // namespace platform::nrbf
