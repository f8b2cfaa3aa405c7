/*
 * Keeps the descriptions of the classes a stream may contain and finds them by name, whichever
 * library the name's type arguments mention. Add stores a description under its ClassKey, and Find
 * reduces a name the same way before the lookup. Generic lists and dictionaries are described on
 * demand from their element types, which have to be in the schema first if they are classes. The
 * file also makes empty objects whose value count follows from a description or a length.
 */
#include "platform/nrbf/Schema.h"

#include "platform/nrbf/Graph.h"

#include <algorithm>

namespace platform::nrbf {

namespace {

const char* PrimitiveSystemName(PrimitiveType p) {
    switch (p) {
    case PrimitiveType::Boolean: return "System.Boolean";
    case PrimitiveType::Byte: return "System.Byte";
    case PrimitiveType::Char: return "System.Char";
    case PrimitiveType::Decimal: return "System.Decimal";
    case PrimitiveType::Double: return "System.Double";
    case PrimitiveType::Int16: return "System.Int16";
    case PrimitiveType::Int32: return "System.Int32";
    case PrimitiveType::Int64: return "System.Int64";
    case PrimitiveType::SByte: return "System.SByte";
    case PrimitiveType::Single: return "System.Single";
    case PrimitiveType::TimeSpan: return "System.TimeSpan";
    case PrimitiveType::DateTime: return "System.DateTime";
    case PrimitiveType::UInt16: return "System.UInt16";
    case PrimitiveType::UInt32: return "System.UInt32";
    case PrimitiveType::UInt64: return "System.UInt64";
    case PrimitiveType::Null: return "System.Object";
    case PrimitiveType::String: return "System.String";
    }
    return "System.Object";
}

const std::string kSystemLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

}  // namespace

// Drops the library part of each type argument, so names that differ only in library or version
// share a key. "L[[A, x],[B, y]]" becomes "L[[A],[B]]". A name without a bracket is its own key.
std::string ClassKey(std::string_view name) {
    if (name.find('[') == std::string_view::npos) return std::string(name);
    std::string key;
    key.reserve(name.size());
    int depth = 0;
    std::size_t i = 0;
    while (i < name.size()) {
        const char c = name[i];
        if (c == '[') ++depth;
        if (c == ']' && depth > 0) --depth;
        if (c == ',' && depth > 0) {
            std::size_t next = i + 1;
            while (next < name.size() && name[next] == ' ') ++next;
            // A comma before another bracket separates two arguments and is kept, without the
            // spaces after it. Any other comma inside brackets starts a library name.
            if (next < name.size() && name[next] == '[') {
                key.push_back(',');
                i = next;
                continue;
            }
            // A library name: up to the bracket that closes the argument.
            while (i < name.size() && name[i] != ']') ++i;
            continue;
        }
        key.push_back(c);
        ++i;
    }
    return key;
}

// Follows the growth of a table filled one entry at a time, so the result can exceed the smallest
// size that fits. For 100 entries it goes 3, 7, 17, 37, 89, 197 and returns 197, although 107 is
// in the list. An empty dictionary gives 0.
std::int32_t DictionaryHashSize(std::size_t count) {
    // The runtime's table of sizes; a full table grows to the first size of at least twice its own.
    static constexpr std::int32_t kPrimes[] = {
        3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
        131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
        1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
        12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
        108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
        968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
    auto prime = [](std::int64_t atLeast) -> std::int64_t {
        for (std::int32_t p : kPrimes) {
            if (p >= atLeast) return p;
        }
        return atLeast;
    };
    if (count == 0) return 0;
    std::int64_t size = prime(0);
    while (size < static_cast<std::int64_t>(count)) size = prime(size * 2);
    // Capped so that the cast to 32 bits cannot overflow.
    return static_cast<std::int32_t>(std::min<std::int64_t>(size, 0x7FFFFFFF));
}

// Tries the plain name first, then the form "Owner+field", split at the first plus. "Base+id"
// finds the member whose declaring class is Base and whose key is id, even if its own name
// differs. Gives -1 if neither form matches.
int ClassDesc::MemberIndex(std::string_view memberName) const {
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == memberName) return static_cast<int>(i);
    }
    const std::size_t plus = memberName.find('+');
    if (plus == std::string_view::npos) return -1;
    const std::string_view owner = memberName.substr(0, plus);
    const std::string_view field = memberName.substr(plus + 1);
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!members[i].declaringClass.empty() && members[i].declaringClass == owner && members[i].key == field) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Add fills an empty key with the member's name, so members without a key of their own are found
// by name.
int ClassDesc::KeyIndex(std::string_view fieldKey) const {
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].key == fieldKey) return static_cast<int>(i);
    }
    return -1;
}

Schema::Schema(std::string assembly)
    : _library(std::move(assembly) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") {}

// Completes the description and stores it; a second class with the same key throws. The name table
// and the callers hold the address of the stored element, so _classes must be a container that
// does not move its elements when it grows.
ClassDesc& Schema::Add(ClassDesc desc) {
    const std::string key = ClassKey(desc.name);
    if (_byName.count(key) != 0) throw NrbfError("class described twice: " + desc.name);
    for (auto& m : desc.members) {
        if (m.key.empty()) m.key = m.name;
    }
    // An order that does not cover the members one for one is replaced by the order of the members
    // themselves.
    if (desc.declarationOrder.size() != desc.members.size()) {
        desc.declarationOrder.clear();
        for (std::size_t i = 0; i < desc.members.size(); ++i) desc.declarationOrder.push_back(static_cast<int>(i));
    }
    _classes.push_back(std::move(desc));
    ClassDesc& added = _classes.back();
    _byName.emplace(key, &added);
    return added;
}

const ClassDesc* Schema::Find(std::string_view name) const {
    auto it = _byName.find(ClassKey(name));
    return it == _byName.end() ? nullptr : it->second;
}

// For names that must exist; Find is the one to use where an unknown class is an ordinary answer.
const ClassDesc& Schema::Get(std::string_view name) const {
    const ClassDesc* c = Find(name);
    if (c == nullptr) throw NrbfError("unknown class: " + std::string(name));
    return *c;
}

// Climbs from the actual class through its bases. The full names are compared here, not their
// keys. The depth bound ends the search if base names form a loop.
bool Schema::IsAssignable(const ClassDesc& actual, std::string_view declared) const {
    const ClassDesc* c = &actual;
    for (int depth = 0; c != nullptr && depth < 32; ++depth) {
        if (c->name == declared) return true;
        if (c->base.empty()) return false;
        c = Find(c->base);
    }
    return false;
}

// Compares addresses, which works because a class has one description in the schema. Both
// arguments must therefore come from this schema, not from copies.
bool Schema::IsAssignable(const ClassDesc& actual, const ClassDesc& declared) const {
    const ClassDesc* c = &actual;
    for (int depth = 0; c != nullptr && depth < 32; ++depth) {
        if (c == &declared) return true;
        if (c->base.empty()) return false;
        c = Find(c->base);
    }
    return false;
}

// Builds the bracketed form "[type, library]" that generic class names are made of. A class has to
// be in the schema already, since Get throws otherwise and c.system decides which library is
// written.
std::string Schema::QualifiedArgument(const TypeRef& type) const {
    switch (type.kind) {
    case TypeRef::Kind::Primitive: return std::string("[") + PrimitiveSystemName(type.primitive) + ", " + kSystemLibrary + "]";
    case TypeRef::Kind::String: return "[System.String, " + kSystemLibrary + "]";
    case TypeRef::Kind::PrimitiveArray:
        return std::string("[") + PrimitiveSystemName(type.primitive) + "[], " + kSystemLibrary + "]";
    case TypeRef::Kind::Class:
    case TypeRef::Kind::ClassArray: {
        const ClassDesc& c = Get(type.className);
        std::string suffix = type.kind == TypeRef::Kind::ClassArray ? "[]" : "";
        return "[" + c.name + suffix + ", " + (c.system ? kSystemLibrary : _library) + "]";
    }
    }
    return "[System.Object, " + kSystemLibrary + "]";
}

// Describes an enum as a class with one Int32 member. If the name is already known, that
// description is returned and the valid function passed here is not used.
const ClassDesc& Schema::AddEnum(const std::string& name, bool (*valid)(std::int32_t)) {
    if (const ClassDesc* c = Find(name)) return *c;
    ClassDesc d;
    d.name = name;
    d.valueType = true;
    d.role = ClassRole::Enum;
    d.members.push_back({"value__", TypeRef::Prim(PrimitiveType::Int32), false, "value__", {}});
    d.enumValid = valid;
    return Add(std::move(d));
}

// Returns the description of a list, adding it on first use. The elements sit in an array member,
// so a primitive or class element type is turned into the matching array type. Other element types
// throw before anything is added.
const ClassDesc& Schema::ListOf(const TypeRef& element) {
    std::string name = "System.Collections.Generic.List`1[" + QualifiedArgument(element) + "]";
    if (const ClassDesc* c = Find(name)) return *c;
    ClassDesc d;
    d.name = name;
    d.system = true;
    d.role = ClassRole::List;
    d.element = element;
    TypeRef items = element;
    if (element.kind == TypeRef::Kind::Primitive) {
        items = TypeRef::PrimArray(element.primitive);
    } else if (element.kind == TypeRef::Kind::Class) {
        items = TypeRef::ClassArray(element.className);
    } else {
        throw NrbfError("list element type not supported in " + name);
    }
    d.members.push_back({"_items", items, false, "_items", {}});
    d.members.push_back({"_size", TypeRef::Prim(PrimitiveType::Int32), false, "_size", {}});
    d.members.push_back({"_version", TypeRef::Prim(PrimitiveType::Int32), false, "_version", {}});
    return Add(std::move(d));
}

// Describes a dictionary with Int32 keys, together with the comparer and pair classes its members
// name. The reader resolves all member classes of a layout through Get, so these must be in the
// schema before a dictionary is read.
const ClassDesc& Schema::IntDictionaryOf(const std::string& valueClass) {
    const TypeRef key = TypeRef::Prim(PrimitiveType::Int32);
    const TypeRef value = TypeRef::Class(valueClass);
    std::string args = "[";
    args += QualifiedArgument(key);
    args += ",";
    args += QualifiedArgument(value);
    args += "]";
    const std::string name = "System.Collections.Generic.Dictionary`2" + args;
    if (const ClassDesc* c = Find(name)) return *c;

    const std::string comparerName = "System.Collections.Generic.GenericEqualityComparer`1[" + QualifiedArgument(key) + "]";
    // The comparer depends only on the key type, so dictionaries with different value classes
    // share it and it may exist already.
    if (Find(comparerName) == nullptr) {
        ClassDesc comparer;
        comparer.name = comparerName;
        comparer.system = true;
        comparer.role = ClassRole::Comparer;
        Add(std::move(comparer));
    }
    const std::string pairName = "System.Collections.Generic.KeyValuePair`2" + args;
    if (Find(pairName) == nullptr) {
        ClassDesc pair;
        pair.name = pairName;
        pair.system = true;
        pair.valueType = true;
        pair.role = ClassRole::KeyValuePair;
        pair.members.push_back({"key", key, false, "key", {}});
        pair.members.push_back({"value", value, false, "value", {}});
        Add(std::move(pair));
    }
    ClassDesc d;
    d.name = name;
    d.system = true;
    d.role = ClassRole::Dictionary;
    d.element = value;
    d.members.push_back({"Version", TypeRef::Prim(PrimitiveType::Int32), false, "Version", {}});
    d.members.push_back({"Comparer", TypeRef::Class(comparerName), false, "Comparer", {}});
    d.members.push_back({"HashSize", TypeRef::Prim(PrimitiveType::Int32), false, "HashSize", {}});
    // Optional, so a stream may leave the pairs out; the reader then keeps the member null.
    d.members.push_back({"KeyValuePairs", TypeRef::ClassArray(pairName), true, "KeyValuePairs", {}});
    return Add(std::move(d));
}

// Makes one value per member, in the order of cls.members. The object keeps a pointer to cls,
// which must outlive it.
ObjectPtr Object::Instance(const ClassDesc& cls) {
    auto o = std::make_shared<Object>();
    o->kind = Kind::Instance;
    o->cls = &cls;
    o->values.resize(cls.members.size());
    return o;
}

// Here cls names the class of the elements, not of the array itself.
ObjectPtr Object::ClassArray(const ClassDesc& elementClass, std::size_t length) {
    auto o = std::make_shared<Object>();
    o->kind = Kind::ClassArray;
    o->cls = &elementClass;
    o->values.resize(length);
    return o;
}

// Primitive arrays are told apart by elementType alone; no class is set.
ObjectPtr Object::PrimitiveArray(PrimitiveType type, std::size_t length) {
    auto o = std::make_shared<Object>();
    o->kind = Kind::PrimitiveArray;
    o->elementType = type;
    o->values.resize(length);
    return o;
}

}  // namespace platform::nrbf
