/*
 * Turns the bytes of a binary object stream into a Document of nodes, slots and strings, and on
 * request into linked objects. A single pass reads record after record; each new string or node is
 * registered under its stream id, and a reference to an id not yet seen waits in a list until the
 * end mark. Then the waiting references are filled in, the root's class is checked, and a walk
 * from the root looks for leftover records. Slots name nodes and strings by index, because the
 * tables grow while nested records are read. Faults found in the input throw, so no partial result
 * gets out.
 */
#include "platform/nrbf/Reader.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "platform/nrbf/Document.h"
#include "platform/nrbf/Records.h"

namespace platform::nrbf {

namespace {

// Decodes each sequence to a code point, so that forms a plain bit-pattern test would let through
// can be refused as well. The bytes C3 A9 give cp = 3, then (3 << 6) | 0x29 = 0xE9, which is
// accepted. An empty string is valid.
bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // i is below the size here, so the subtraction cannot wrap. It gives the bytes left after
        // the lead byte, and the loop below can read s[i + k] without a further check.
        if (n > s.size() - i - 1) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Refuses code points written with more bytes than they need, surrogates, and values past
        // the last code point. C0 80 decodes to 0 with n = 1, and 0 < 0x80 rejects it.
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += n + 1;
    }
    return true;
}

// Bytes one array element takes in the stream. Zero marks a type that ReadPrimitiveElements must
// refuse before it divides by the size. The types listed are the ones ReadPrimitive can read, so a
// new type has to be added in both.
std::size_t PrimitiveSize(PrimitiveType p) {
    switch (p) {
    case PrimitiveType::Boolean: return 1;
    case PrimitiveType::Int32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::Double: return 8;
    default: return 0;
    }
}

// Holds the read position, the id tables and the growing document for a single Run. Run moves the
// document out at the end, so an instance serves one stream only.
class StreamReader {
public:
    StreamReader(const Schema& schema, std::string_view bytes, const ReadLimits& limits)
        : _schema(schema), _in(bytes), _limits(limits) {
        // With the default limits, 1000 bytes of input allow 1000 * 2 + 4096 = 6096 array
        // elements, counted over all arrays together.
        _elementBudget = std::min(bytes.size() * limits.maxElementsPerByte + limits.extraElements, limits.maxElements);
        // Highest id, by magnitude, that is kept in the vectors. Tying it to the input size keeps
        // a short stream with a huge id from forcing a huge table: 1000 bytes give 1000 / 4 + 16 =
        // 266, and id 267 goes to the map.
        _denseLimit = bytes.size() / 4 + 16;
        // The reservations are estimates that save regrowth, not limits; the tables still grow
        // past them when needed.
        _dense.reserve(std::min<std::size_t>(bytes.size() / 16 + 16, 1 << 16));
        _denseValues.reserve(std::min<std::size_t>(bytes.size() / 32 + 16, 1 << 15));
        _doc.nodes.reserve(bytes.size() / 24 + 16);
        _doc.slots.reserve(bytes.size() / 4 + 16);
        _doc.strings.reserve(bytes.size() / 64 + 16);
    }

    // Reads the header, then records until the end mark, and only then settles what needs the
    // whole stream: forward references, the root and leftovers. CheckAllReached has to come after
    // the fixups, since a slot still waiting for its reference would hide the object behind it.
    Document Run(std::string_view rootClass) {
        if (U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) Fail("not a serialized stream");
        const std::int32_t rootId = I32();
        I32();  // header id
        const std::int32_t major = I32();
        const std::int32_t minor = I32();
        if (major != 1 || minor != 0) Fail("unsupported stream version");
        for (;;) {
            const std::uint8_t rt = U8();
            if (rt == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
            if (rt == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                const std::int32_t id = I32();
                // The library name is read to move past it and is not compared. Later records name
                // the library by this id, which must have been declared before them.
                LengthPrefixed();
                if (!_libraries.emplace(id).second) Fail("library id used twice");
                continue;
            }
            ReadTopLevel(rt);
        }
        if (_pos != _in.size()) Fail("bytes after the end of the stream");
        for (const Fixup& f : _fixups) {
            // By now the whole stream has been registered, so an id still missing here has no
            // object. _pos stands at the end of the input, and that is the offset a failure from
            // here on shows.
            const Entry* e = FindEntry(f.id);
            if (e == nullptr) Fail("reference to a missing object " + std::to_string(f.id));
            _doc.slots[f.slot] = Assign(*e, f.expected);
        }
        const Entry* root = FindEntry(rootId);
        // isString is tested before the node lookup, because the index of a string entry counts in
        // the strings table, not in nodes.
        if (root == nullptr || root->isString || _doc.nodes[root->index].kind != Object::Kind::Instance ||
            !_schema.IsAssignable(*_doc.nodes[root->index].cls, rootClass)) {
            Fail("the root object is not a " + std::string(rootClass));
        }
        _doc.root = root->index;
        CheckAllReached();
        return std::move(_doc);
    }

private:
    struct Entry {
        std::uint32_t index = 0;  // into the document's strings or nodes
        bool isString = false;
        // Tells a filled place in a dense table from a gap left by resizing.
        bool used = false;
    };
    // A declared member or element type with its class resolved.
    struct Expect {
        TypeRef::Kind kind = TypeRef::Kind::Primitive;
        PrimitiveType primitive = PrimitiveType::Int32;
        const ClassDesc* cls = nullptr;
    };
    // Layout of one class as a stream record declared it, kept under that record's object id so
    // that a later ClassWithId record can use it without repeating names and types.
    struct Meta {
        const ClassDesc* cls = nullptr;
        std::vector<int> order;        // stream member position -> class member index
        std::vector<Expect> expects;   // by class member index
    };
    // A reference met before its object. The declared type is kept with it, as the type check has
    // to wait until the object is known.
    struct Fixup {
        std::uint32_t slot;
        std::int32_t id;
        Expect expected;
    };

    // A writer records only what the root leads to: a record nothing refers to is what is left of
    // a cut collection (an entry array made shorter), never something to drop silently.
    void CheckAllReached() const {
        std::vector<bool> nodeSeen(_doc.nodes.size(), false);
        std::vector<bool> stringSeen(_doc.strings.size(), false);
        std::vector<std::uint32_t> pending{_doc.root};
        nodeSeen[_doc.root] = true;
        // The root counts as seen from the start. An object is marked when it is pushed, not when
        // it is popped, so shared objects and cycles are queued and counted once.
        std::size_t nodes = 1;
        std::size_t strings = 0;
        while (!pending.empty()) {
            const Node& n = _doc.nodes[pending.back()];
            pending.pop_back();
            const Slot* values = _doc.Values(n);
            for (std::uint32_t i = 0; i < n.count; ++i) {
                const Slot& v = values[i];
                if (v.tag == Slot::Tag::Object && !nodeSeen[v.index]) {
                    nodeSeen[v.index] = true;
                    ++nodes;
                    pending.push_back(v.index);
                } else if (v.tag == Slot::Tag::String && !stringSeen[v.index]) {
                    stringSeen[v.index] = true;
                    ++strings;
                }
            }
        }
        // Each index is counted at most once, so equal totals mean that everything was reached.
        // With 4 of 5 nodes and 1 of 2 strings reached, left is 1 + 1 = 2.
        if (nodes != _doc.nodes.size() || strings != _doc.strings.size()) {
            const std::size_t left = _doc.nodes.size() - nodes + _doc.strings.size() - strings;
            throw NrbfError("save stream: " + std::to_string(left) + " records not reached from the root");
        }
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw NrbfError("save stream at byte " + std::to_string(_pos) + ": " + what);
    }

    // Compares the bytes left with n instead of testing _pos + n, which could wrap for a large n.
    // _pos never exceeds the size, because it moves only after a check of this kind.
    void Need(std::size_t n) const {
        if (_in.size() - _pos < n) Fail("cut short");
    }
    std::size_t Left() const { return _in.size() - _pos; }
    std::uint8_t U8() {
        Need(1);
        return static_cast<std::uint8_t>(_in[_pos++]);
    }
    std::int32_t I32() {
        Need(4);
        std::int32_t v;
        // memcpy is used because the value may start at any offset, where a cast pointer could be
        // misaligned. The bytes are taken in the host's order, without swapping.
        std::memcpy(&v, _in.data() + _pos, 4);
        _pos += 4;
        return v;
    }
    // Refusing negative counts here lets callers cast the result to size_t without it turning into
    // a huge length.
    std::int32_t Count() {
        const std::int32_t n = I32();
        if (n < 0) Fail("negative count");
        return n;
    }
    // The length comes in groups of seven bits, lowest first, with the high bit saying that
    // another byte follows: AC 02 gives 0x2C + (2 << 7) = 300. The returned view points into the
    // input and copies nothing.
    std::string_view LengthPrefixed() {
        std::uint32_t n = 0;
        int shift = 0;
        for (int k = 0;; ++k) {
            // Five groups already cover 32 bits, so a sixth byte is an error.
            if (k == 5) Fail("bad string length");
            const std::uint8_t b = U8();
            n |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
            shift += 7;
        }
        if (n > Left()) Fail("string longer than the stream");
        const std::string_view s = _in.substr(_pos, n);
        _pos += n;
        if (!ValidUtf8(s)) Fail("string is not UTF-8");
        return s;
    }

    // Looks the class name up once per class layout, so reading a member later needs no search by
    // name. Get throws if the schema lacks the class a member is declared with.
    Expect Resolve(const TypeRef& t) const {
        Expect e;
        e.kind = t.kind;
        e.primitive = t.primitive;
        if (t.kind == TypeRef::Kind::Class || t.kind == TypeRef::Kind::ClassArray) e.cls = &_schema.Get(t.className);
        return e;
    }

    // Ids are kept in tables while they are small (as a writer numbers them: positive for objects,
    // negative for values written inline), else in a map.
    const Entry* FindEntry(std::int32_t id) const {
        // A place past the table's end falls through to the map. The map holds no id within
        // _denseLimit, so an id not registered yet still gives null. Null means unknown so far;
        // the caller decides whether that is an error.
        const std::vector<Entry>& table = id > 0 ? _dense : _denseValues;
        const std::int64_t at = id > 0 ? std::int64_t{id} : -std::int64_t{id};
        if (id != 0 && static_cast<std::uint64_t>(at) < table.size()) {
            const Entry& e = table[static_cast<std::size_t>(at)];
            return e.used ? &e : nullptr;
        }
        auto it = _sparse.find(id);
        return it == _sparse.end() ? nullptr : &it->second;
    }

    void Register(std::int32_t id, Entry e) {
        e.used = true;
        std::vector<Entry>& table = id > 0 ? _dense : _denseValues;
        // Widened to 64 bits before negating, since the lowest 32-bit value has no positive
        // counterpart.
        const std::int64_t at64 = id > 0 ? std::int64_t{id} : -std::int64_t{id};
        if (id != 0 && static_cast<std::uint64_t>(at64) <= _denseLimit) {
            const auto at = static_cast<std::size_t>(at64);
            // Grows at least twofold, so that ids rising one by one do not cause a resize each,
            // but stops at _denseLimit + 1 places. With a limit of 116 and 80 places, id 100 asks
            // for max(101, 160) = 160 and gets 117.
            if (at >= table.size()) table.resize(std::min(std::max(at + 1, table.size() * 2), _denseLimit + 1));
            if (table[at].used) Fail("object id used twice: " + std::to_string(id));
            table[at] = e;
            return;
        }
        if (!_sparse.emplace(id, e).second) Fail("object id used twice: " + std::to_string(id));
    }

    std::uint32_t NewString(std::string_view s) {
        _doc.strings.push_back(s);
        return static_cast<std::uint32_t>(_doc.strings.size() - 1);
    }

    // A new node whose `count` values follow in the slot table.
    std::uint32_t NewNode(Object::Kind kind, const ClassDesc* cls, PrimitiveType elementType, std::size_t count) {
        Node n;
        n.kind = kind;
        n.cls = cls;
        n.elementType = elementType;
        n.first = static_cast<std::uint32_t>(_doc.slots.size());
        n.count = static_cast<std::uint32_t>(count);
        // Growing can move the slot table, so callers keep the node's first index and no pointer.
        // The new slots stay null until a value is written.
        _doc.slots.resize(_doc.slots.size() + count);
        _doc.nodes.push_back(n);
        return static_cast<std::uint32_t>(_doc.nodes.size() - 1);
    }

    // The value of a reference to `e` where `expected` is declared.
    Slot Assign(const Entry& e, const Expect& expected) const {
        bool ok = false;
        // Strings have no node, so n stays null for them and the object cases below fail on their
        // first test.
        const Node* n = e.isString ? nullptr : &_doc.nodes[e.index];
        switch (expected.kind) {
        case TypeRef::Kind::String: ok = e.isString; break;
        case TypeRef::Kind::Class:
            ok = n != nullptr && n->kind == Object::Kind::Instance && _schema.IsAssignable(*n->cls, *expected.cls);
            break;
        case TypeRef::Kind::ClassArray:
            // The array's element class may be derived from the declared one, while a primitive
            // array below must match exactly.
            ok = n != nullptr && n->kind == Object::Kind::ClassArray && _schema.IsAssignable(*n->cls, *expected.cls);
            break;
        case TypeRef::Kind::PrimitiveArray:
            ok = n != nullptr && n->kind == Object::Kind::PrimitiveArray && n->elementType == expected.primitive;
            break;
        // A primitive is stored inline in its member, so no reference can supply one.
        case TypeRef::Kind::Primitive: ok = false; break;
        }
        if (!ok) Fail("object of the wrong type where " + Describe(expected) + " is expected");
        Slot s;
        s.tag = e.isString ? Slot::Tag::String : Slot::Tag::Object;
        s.index = e.index;
        return s;
    }

    static std::string Describe(const Expect& t) {
        switch (t.kind) {
        case TypeRef::Kind::String: return "a string";
        case TypeRef::Kind::Class: return "a " + t.cls->name;
        case TypeRef::Kind::ClassArray: return "an array of " + t.cls->name;
        case TypeRef::Kind::PrimitiveArray: return "a primitive array";
        case TypeRef::Kind::Primitive: return "a primitive";
        }
        return "?";
    }

    // Reads a bare value with no record byte before it, which is how primitive members and
    // primitive array elements are stored.
    Slot ReadPrimitive(PrimitiveType p) {
        Slot s;
        switch (p) {
        case PrimitiveType::Boolean: {
            const std::uint8_t b = U8();
            if (b > 1) Fail("bad boolean");
            s.tag = Slot::Tag::Bool;
            s.b = b == 1;
            return s;
        }
        case PrimitiveType::Int32:
            s.tag = Slot::Tag::Int32;
            s.i32 = I32();
            return s;
        case PrimitiveType::Int64:
            Need(8);
            s.tag = Slot::Tag::Int64;
            std::memcpy(&s.i64, _in.data() + _pos, 8);
            _pos += 8;
            return s;
        case PrimitiveType::Single:
            Need(4);
            s.tag = Slot::Tag::Single;
            std::memcpy(&s.f32, _in.data() + _pos, 4);
            _pos += 4;
            return s;
        case PrimitiveType::Double:
            Need(8);
            s.tag = Slot::Tag::Double;
            std::memcpy(&s.f64, _in.data() + _pos, 8);
            _pos += 8;
            return s;
        default: Fail("primitive type not supported");
        }
    }

    // Objects at the top level have no slot waiting for them and are only registered by id. Unless
    // one is the root, a reference has to lead to it or CheckAllReached fails.
    void ReadTopLevel(std::uint8_t rt) {
        switch (static_cast<RecordType>(rt)) {
        case RecordType::BinaryObjectString: {
            const std::int32_t id = I32();
            Register(id, Entry{NewString(LengthPrefixed()), true});
            return;
        }
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: ReadInstance(rt, 1); return;
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive: ReadArray(rt, 1); return;
        default: Fail("unexpected record type " + std::to_string(rt));
        }
    }

    // Reads the value record `rt` of a member or element declared as `expected` into slot `slot`.
    // The slot is written by index: nested records grow the slot table.
    void ReadInto(std::uint8_t rt, std::uint32_t slot, const Expect& expected, int depth) {
        // Instances and arrays call back into this method with depth + 1, so the limit bounds the
        // recursion an input can ask for.
        if (depth > _limits.maxDepth) Fail("nested too deeply");
        switch (static_cast<RecordType>(rt)) {
        case RecordType::ObjectNull: _doc.slots[slot] = Slot{}; return;
        case RecordType::MemberReference: {
            const std::int32_t id = I32();
            // An object already registered is linked at once, even one whose members are still
            // being read. Otherwise the slot waits until Run works through the fixups.
            if (const Entry* known = FindEntry(id)) {
                _doc.slots[slot] = Assign(*known, expected);
            } else {
                _fixups.push_back({slot, id, expected});
            }
            return;
        }
        case RecordType::BinaryObjectString: {
            if (expected.kind != TypeRef::Kind::String) Fail("a string where " + Describe(expected) + " is expected");
            const std::int32_t id = I32();
            const Entry e{NewString(LengthPrefixed()), true};
            Register(id, e);
            _doc.slots[slot] = Assign(e, expected);
            return;
        }
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: {
            // The kind of record is checked before it is read; Assign then checks the class of the
            // instance itself.
            if (expected.kind != TypeRef::Kind::Class) Fail("a class record where " + Describe(expected) + " is expected");
            const std::uint32_t node = ReadInstance(rt, depth);
            _doc.slots[slot] = Assign(Entry{node, false}, expected);
            return;
        }
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive: {
            if (expected.kind != TypeRef::Kind::ClassArray && expected.kind != TypeRef::Kind::PrimitiveArray) {
                Fail("an array where " + Describe(expected) + " is expected");
            }
            const std::uint32_t node = ReadArray(rt, depth);
            _doc.slots[slot] = Assign(Entry{node, false}, expected);
            return;
        }
        default: Fail("unexpected record type " + std::to_string(rt));
        }
    }

    // Skips the extra type information of one member and checks it against the declared type.
    void CheckMemberType(std::uint8_t bt, const TypeRef& declared, const std::string& member) {
        bool ok = false;
        switch (static_cast<BinaryType>(bt)) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: {
            const auto p = static_cast<PrimitiveType>(U8());
            const auto want = bt == static_cast<std::uint8_t>(BinaryType::Primitive) ? TypeRef::Kind::Primitive
                                                                                    : TypeRef::Kind::PrimitiveArray;
            ok = declared.kind == want && declared.primitive == p;
            break;
        }
        case BinaryType::String: ok = declared.kind == TypeRef::Kind::String; break;
        case BinaryType::SystemClass:
            // The class name is passed over here; a value that is not null has its class checked
            // in Assign.
            LengthPrefixed();
            ok = declared.kind == TypeRef::Kind::Class || declared.kind == TypeRef::Kind::ClassArray;
            break;
        case BinaryType::Class: {
            LengthPrefixed();
            const std::int32_t lib = I32();
            if (_libraries.count(lib) == 0) Fail("unknown library id");
            ok = declared.kind == TypeRef::Kind::Class || declared.kind == TypeRef::Kind::ClassArray;
            break;
        }
        default: ok = false; break;
        }
        if (!ok) Fail("member " + member + " has the wrong type");
    }

    // Reads one instance and returns its node index. The layout comes from an earlier record for
    // ClassWithId; otherwise it is read, checked against the schema and filed under this record's
    // id. Values arrive in stream order but land in schema order: if a class has members A, B, C
    // and the stream lists C, A, then order is {2, 0} and B's slot stays null.
    std::uint32_t ReadInstance(std::uint8_t rt, int depth) {
        if (depth > _limits.maxDepth) Fail("nested too deeply");
        const auto type = static_cast<RecordType>(rt);
        const std::int32_t id = I32();
        const Meta* meta = nullptr;
        if (type == RecordType::ClassWithId) {
            const std::int32_t metaId = I32();
            auto it = _metas.find(metaId);
            if (it == _metas.end()) Fail("class metadata " + std::to_string(metaId) + " not defined");
            meta = &it->second;
        } else {
            const bool system = type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
            const bool typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
            const std::string_view name = LengthPrefixed();
            const ClassDesc* cls = _schema.Find(name);
            if (cls == nullptr) Fail("unknown class " + std::string(name));
            if (cls->system != system) Fail("class " + std::string(name) + " recorded under the wrong library");
            const std::int32_t count = Count();
            if (static_cast<std::size_t>(count) > cls->members.size()) Fail("too many members in " + std::string(name));
            Meta m;
            m.cls = cls;
            std::vector<bool> seen(cls->members.size(), false);
            for (std::int32_t i = 0; i < count; ++i) {
                const std::string_view member = LengthPrefixed();
                const int k = cls->MemberIndex(member);
                if (k < 0) Fail("unknown member " + std::string(member) + " in " + std::string(name));
                if (seen[static_cast<std::size_t>(k)]) Fail("member " + std::string(member) + " twice in " + std::string(name));
                seen[static_cast<std::size_t>(k)] = true;
                m.order.push_back(k);
            }
            // A member the stream does not list passes only if the schema marks it optional.
            for (std::size_t k = 0; k < seen.size(); ++k) {
                if (!seen[k] && !cls->members[k].optional) Fail("member " + cls->members[k].name + " missing in " + std::string(name));
            }
            if (typed) {
                std::vector<std::uint8_t> kinds;
                // The type codes of all members come first and the extra information follows in
                // the same order, hence two loops.
                for (std::int32_t i = 0; i < count; ++i) kinds.push_back(U8());
                for (std::int32_t i = 0; i < count; ++i) {
                    const MemberDesc& md = cls->members[static_cast<std::size_t>(m.order[static_cast<std::size_t>(i)])];
                    CheckMemberType(kinds[static_cast<std::size_t>(i)], md.type, md.name);
                }
            }
            if (!system) {
                const std::int32_t lib = I32();
                if (_libraries.count(lib) == 0) Fail("unknown library id");
            }
            for (const MemberDesc& md : cls->members) m.expects.push_back(Resolve(md.type));
            // Insertion into an unordered_map leaves pointers to its elements valid, so meta can
            // be used below while nested instances add layouts of their own.
            auto [it, fresh] = _metas.emplace(id, std::move(m));
            if (!fresh) Fail("object id used twice: " + std::to_string(id));
            meta = &it->second;
        }
        const ClassDesc& cls = *meta->cls;
        const std::uint32_t node = NewNode(Object::Kind::Instance, &cls, PrimitiveType::Int32, cls.members.size());
        const std::uint32_t first = _doc.nodes[node].first;
        // Registered before the members are read, so that a nested record may refer back to this
        // object.
        Register(id, Entry{node, false});
        for (int k : meta->order) {
            const MemberDesc& md = cls.members[static_cast<std::size_t>(k)];
            const std::uint32_t slot = first + static_cast<std::uint32_t>(k);
            if (md.type.kind == TypeRef::Kind::Primitive) {
                _doc.slots[slot] = ReadPrimitive(md.type.primitive);
            } else {
                ReadInto(U8(), slot, meta->expects[static_cast<std::size_t>(k)], depth + 1);
            }
        }
        // A primitive has no null form, so a null tag here means the stream left the member out.
        // That is refused even if the member is marked optional.
        for (std::size_t k = 0; k < cls.members.size(); ++k) {
            if (cls.members[k].type.kind == TypeRef::Kind::Primitive && _doc.slots[first + k].tag == Slot::Tag::Null) {
                Fail("primitive member " + cls.members[k].name + " missing in " + cls.name);
            }
        }
        // AddEnum gives an enum a single Int32 member, so its number is in the first slot. Without
        // a check function any number passes.
        if (cls.role == ClassRole::Enum && cls.enumValid != nullptr && !cls.enumValid(_doc.slots[first].i32)) {
            Fail("value " + std::to_string(_doc.slots[first].i32) + " out of range for " + cls.name);
        }
        return node;
    }

    // Charged before the slots are made. The input size alone is no bound, because a null run
    // takes five bytes and can claim over two billion elements.
    void TakeElements(std::size_t n) {
        if (n > _elementBudget) Fail("arrays larger than the stream allows");
        _elementBudget -= n;
    }

    std::uint32_t ReadPrimitiveElements(std::int32_t id, PrimitiveType p, std::size_t length) {
        const std::size_t size = PrimitiveSize(p);
        if (size == 0) Fail("primitive array type not supported");
        // Dividing avoids the overflow that length * size could have. With 10 bytes left and
        // 4-byte elements, 10 / 4 = 2, so a length of 3 fails before memory is taken.
        if (length > Left() / size) Fail("array longer than the stream");
        TakeElements(length);
        const std::uint32_t node = NewNode(Object::Kind::PrimitiveArray, nullptr, p, length);
        Register(id, Entry{node, false});
        const std::uint32_t first = _doc.nodes[node].first;
        for (std::size_t i = 0; i < length; ++i) _doc.slots[first + i] = ReadPrimitive(p);
        return node;
    }

    // Reads either the short form for primitives or the general form, whose elements may be
    // primitives or schema classes. The node is registered before its elements, so a member of an
    // element can refer back to the array.
    std::uint32_t ReadArray(std::uint8_t rt, int depth) {
        if (depth > _limits.maxDepth) Fail("nested too deeply");
        const std::int32_t id = I32();
        if (static_cast<RecordType>(rt) == RecordType::ArraySinglePrimitive) {
            const std::size_t length = static_cast<std::size_t>(Count());
            const auto p = static_cast<PrimitiveType>(U8());
            return ReadPrimitiveElements(id, p, length);
        }
        if (U8() != 0) Fail("only single-dimension arrays are supported");
        if (I32() != 1) Fail("bad array rank");
        const std::size_t length = static_cast<std::size_t>(Count());
        const std::uint8_t bt = U8();
        if (bt == static_cast<std::uint8_t>(BinaryType::Primitive)) {
            const auto p = static_cast<PrimitiveType>(U8());
            return ReadPrimitiveElements(id, p, length);
        }
        if (bt != static_cast<std::uint8_t>(BinaryType::Class) && bt != static_cast<std::uint8_t>(BinaryType::SystemClass)) {
            Fail("array element type not supported");
        }
        const std::string_view elementName = LengthPrefixed();
        if (bt == static_cast<std::uint8_t>(BinaryType::Class)) {
            const std::int32_t lib = I32();
            if (_libraries.count(lib) == 0) Fail("unknown library id");
        }
        const ClassDesc* element = _schema.Find(elementName);
        if (element == nullptr) Fail("unknown class " + std::string(elementName));
        TakeElements(length);
        const std::uint32_t node = NewNode(Object::Kind::ClassArray, element, PrimitiveType::Int32, length);
        Register(id, Entry{node, false});
        const std::uint32_t first = _doc.nodes[node].first;
        Expect elementType;
        elementType.kind = TypeRef::Kind::Class;
        elementType.cls = element;
        std::size_t i = 0;
        while (i < length) {
            const std::uint8_t r = U8();
            std::size_t nulls = 0;
            if (r == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)) {
                nulls = U8();
            } else if (r == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple)) {
                nulls = static_cast<std::size_t>(Count());
            }
            if (r == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256) ||
                r == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple)) {
                // A run steps over slots that are already null. At i = 10 of 16, a run of 6 ends
                // the array and one of 7 fails; a run of 0 is refused.
                if (nulls == 0 || nulls > length - i) Fail("null run past the end of the array");
                i += nulls;
                continue;
            }
            ReadInto(r, first + static_cast<std::uint32_t>(i), elementType, depth + 1);
            ++i;
        }
        return node;
    }

    const Schema& _schema;
    // Not owned: the bytes have to stay alive while the reader uses them.
    std::string_view _in;
    ReadLimits _limits;
    std::size_t _pos = 0;
    std::size_t _elementBudget = 0;
    Document _doc;
    // Indexed by id. Place 0 stays unused, because id 0 is kept in _sparse.
    std::vector<Entry> _dense;
    std::vector<Entry> _denseValues;
    std::size_t _denseLimit = 0;
    // Holds id 0 and the ids beyond _denseLimit in either direction.
    std::unordered_map<std::int32_t, Entry> _sparse;
    std::unordered_map<std::int32_t, Meta> _metas;
    std::unordered_set<std::int32_t> _libraries;
    std::vector<Fixup> _fixups;
};

// The object graph of a parsed stream.
ObjectPtr ToObjects(const Document& doc) {
    std::vector<ObjectPtr> objects;
    objects.reserve(doc.nodes.size());
    for (const Node& n : doc.nodes) {
        auto o = std::make_shared<Object>();
        o->kind = n.kind;
        o->cls = n.cls;
        o->elementType = n.elementType;
        o->values.resize(n.count);
        objects.push_back(std::move(o));
    }
    for (std::size_t k = 0; k < doc.nodes.size(); ++k) {
        const Node& n = doc.nodes[k];
        const Slot* values = doc.Values(n);
        Object& o = *objects[k];
        for (std::uint32_t i = 0; i < n.count; ++i) {
            const Slot& s = values[i];
            Value& v = o.values[i];
            switch (s.tag) {
            case Slot::Tag::Null: break;
            case Slot::Tag::Bool: v = s.b; break;
            case Slot::Tag::Int32: v = s.i32; break;
            case Slot::Tag::Int64: v = s.i64; break;
            case Slot::Tag::Single: v = s.f32; break;
            case Slot::Tag::Double: v = s.f64; break;
            // Copied into a string of its own, so the objects do not depend on the document.
            case Slot::Tag::String: v = std::string(doc.strings[s.index]); break;
            case Slot::Tag::Object: v = objects[s.index]; break;
            }
        }
    }
    return objects[doc.root];
}

}  // namespace

// The nodes point at the schema's class descriptions, so the schema must outlive the document.
Document Parse(const Schema& schema, std::string_view bytes, std::string_view rootClass, const ReadLimits& limits) {
    return StreamReader(schema, bytes, limits).Run(rootClass);
}

// The document is a temporary that lasts until ToObjects returns. The objects still point at class
// descriptions, so here too the schema must outlive the result.
ObjectPtr Read(const Schema& schema, std::string_view bytes, std::string_view rootClass, const ReadLimits& limits) {
    return ToObjects(Parse(schema, bytes, rootClass, limits));
}

}  // namespace platform::nrbf
