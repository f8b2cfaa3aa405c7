#include "platform/nrbf/Reader.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/nrbf/Records.h"

namespace platform::nrbf {

namespace {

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
        if (n > s.size() - i - 1) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += n + 1;
    }
    return true;
}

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

class StreamReader {
public:
    StreamReader(const Schema& schema, std::string_view bytes, const ReadLimits& limits)
        : schema_(schema), in_(bytes), limits_(limits) {
        elementBudget_ = bytes.size() * limits.maxElementsPerByte + limits.extraElements;
        denseLimit_ = bytes.size() / 4 + 16;
        dense_.reserve(std::min<std::size_t>(bytes.size() / 16 + 16, 1 << 16));
    }

    ObjectPtr Run(std::string_view rootClass) {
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
                std::string name = LengthPrefixed();
                if (!libraries_.emplace(id, std::move(name)).second) Fail("library id used twice");
                continue;
            }
            ReadTopLevel(rt);
        }
        if (pos_ != in_.size()) Fail("bytes after the end of the stream");
        for (const Fixup& f : fixups_) {
            const Entry* e = FindEntry(f.id);
            if (e == nullptr) Fail("reference to a missing object " + std::to_string(f.id));
            Assign(*f.slot, *e, f.expected);
        }
        const Entry* root = FindEntry(rootId);
        if (root == nullptr || root->isString || root->obj->kind != Object::Kind::Instance ||
            !schema_.IsAssignable(*root->obj->cls, rootClass)) {
            Fail("the root object is not a " + std::string(rootClass));
        }
        return root->obj;
    }

private:
    struct Entry {
        ObjectPtr obj;
        std::string str;
        bool isString = false;
        bool used = false;
    };
    struct Meta {
        const ClassDesc* cls = nullptr;
        std::vector<int> order;  // stream member position -> class member index
    };
    struct Fixup {
        Value* slot;
        std::int32_t id;
        TypeRef expected;
    };

    [[noreturn]] void Fail(const std::string& what) const {
        throw NrbfError("save stream at byte " + std::to_string(pos_) + ": " + what);
    }

    void Need(std::size_t n) const {
        if (in_.size() - pos_ < n) Fail("cut short");
    }
    std::size_t Left() const { return in_.size() - pos_; }
    std::uint8_t U8() {
        Need(1);
        return static_cast<std::uint8_t>(in_[pos_++]);
    }
    std::int32_t I32() {
        Need(4);
        std::int32_t v;
        std::memcpy(&v, in_.data() + pos_, 4);
        pos_ += 4;
        return v;
    }
    std::int32_t Count() {
        const std::int32_t n = I32();
        if (n < 0) Fail("negative count");
        return n;
    }
    std::string LengthPrefixed() {
        std::uint32_t n = 0;
        int shift = 0;
        for (int k = 0;; ++k) {
            if (k == 5) Fail("bad string length");
            const std::uint8_t b = U8();
            n |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
            shift += 7;
        }
        if (n > Left()) Fail("string longer than the stream");
        std::string s(in_.substr(pos_, n));
        pos_ += n;
        if (!ValidUtf8(s)) Fail("string is not UTF-8");
        return s;
    }

    // Ids are kept in a table while they are small (as a writer numbers them), else in a map.
    const Entry* FindEntry(std::int32_t id) const {
        if (id > 0 && static_cast<std::size_t>(id) < dense_.size()) {
            const Entry& e = dense_[static_cast<std::size_t>(id)];
            return e.used ? &e : nullptr;
        }
        auto it = sparse_.find(id);
        return it == sparse_.end() ? nullptr : &it->second;
    }

    void Register(std::int32_t id, Entry e) {
        e.used = true;
        if (id > 0 && static_cast<std::size_t>(id) <= denseLimit_) {
            const auto at = static_cast<std::size_t>(id);
            if (at >= dense_.size()) dense_.resize(std::min(std::max(at + 1, dense_.size() * 2), denseLimit_ + 1));
            if (dense_[at].used) Fail("object id used twice: " + std::to_string(id));
            dense_[at] = std::move(e);
            return;
        }
        if (!sparse_.emplace(id, std::move(e)).second) Fail("object id used twice: " + std::to_string(id));
    }

    void Assign(Value& slot, const Entry& e, const TypeRef& expected) {
        bool ok = false;
        switch (expected.kind) {
        case TypeRef::Kind::String: ok = e.isString; break;
        case TypeRef::Kind::Class:
            ok = !e.isString && e.obj->kind == Object::Kind::Instance && schema_.IsAssignable(*e.obj->cls, expected.className);
            break;
        case TypeRef::Kind::ClassArray:
            ok = !e.isString && e.obj->kind == Object::Kind::ClassArray && schema_.IsAssignable(*e.obj->cls, expected.className);
            break;
        case TypeRef::Kind::PrimitiveArray:
            ok = !e.isString && e.obj->kind == Object::Kind::PrimitiveArray && e.obj->elementType == expected.primitive;
            break;
        case TypeRef::Kind::Primitive: ok = false; break;
        }
        if (!ok) Fail("object of the wrong type where " + Describe(expected) + " is expected");
        if (e.isString) {
            slot = e.str;
        } else {
            slot = e.obj;
        }
    }

    static std::string Describe(const TypeRef& t) {
        switch (t.kind) {
        case TypeRef::Kind::String: return "a string";
        case TypeRef::Kind::Class: return "a " + t.className;
        case TypeRef::Kind::ClassArray: return "an array of " + t.className;
        case TypeRef::Kind::PrimitiveArray: return "a primitive array";
        case TypeRef::Kind::Primitive: return "a primitive";
        }
        return "?";
    }

    Value ReadPrimitive(PrimitiveType p) {
        switch (p) {
        case PrimitiveType::Boolean: {
            const std::uint8_t b = U8();
            if (b > 1) Fail("bad boolean");
            return b == 1;
        }
        case PrimitiveType::Int32: return I32();
        case PrimitiveType::Int64: {
            Need(8);
            std::int64_t v;
            std::memcpy(&v, in_.data() + pos_, 8);
            pos_ += 8;
            return v;
        }
        case PrimitiveType::Single: {
            Need(4);
            float v;
            std::memcpy(&v, in_.data() + pos_, 4);
            pos_ += 4;
            return v;
        }
        case PrimitiveType::Double: {
            Need(8);
            double v;
            std::memcpy(&v, in_.data() + pos_, 8);
            pos_ += 8;
            return v;
        }
        default: Fail("primitive type not supported");
        }
    }

    void ReadTopLevel(std::uint8_t rt) {
        switch (static_cast<RecordType>(rt)) {
        case RecordType::BinaryObjectString: {
            const std::int32_t id = I32();
            Entry e;
            e.isString = true;
            e.str = LengthPrefixed();
            Register(id, std::move(e));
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

    // Reads the value record `rt` of a member or element declared as `expected` into `slot`.
    void ReadInto(std::uint8_t rt, Value& slot, const TypeRef& expected, int depth) {
        if (depth > limits_.maxDepth) Fail("nested too deeply");
        switch (static_cast<RecordType>(rt)) {
        case RecordType::ObjectNull: slot = std::monostate{}; return;
        case RecordType::MemberReference: {
            const std::int32_t id = I32();
            if (const Entry* known = FindEntry(id)) {
                Assign(slot, *known, expected);
            } else {
                fixups_.push_back({&slot, id, expected});
            }
            return;
        }
        case RecordType::BinaryObjectString: {
            if (expected.kind != TypeRef::Kind::String) Fail("a string where " + Describe(expected) + " is expected");
            const std::int32_t id = I32();
            Entry e;
            e.isString = true;
            e.str = LengthPrefixed();
            slot = e.str;
            Register(id, std::move(e));
            return;
        }
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: {
            if (expected.kind != TypeRef::Kind::Class) Fail("a class record where " + Describe(expected) + " is expected");
            Entry e;
            e.obj = ReadInstance(rt, depth);
            Assign(slot, e, expected);
            return;
        }
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive: {
            if (expected.kind != TypeRef::Kind::ClassArray && expected.kind != TypeRef::Kind::PrimitiveArray) {
                Fail("an array where " + Describe(expected) + " is expected");
            }
            Entry e;
            e.obj = ReadArray(rt, depth);
            Assign(slot, e, expected);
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
            LengthPrefixed();
            ok = declared.kind == TypeRef::Kind::Class || declared.kind == TypeRef::Kind::ClassArray;
            break;
        case BinaryType::Class: {
            LengthPrefixed();
            const std::int32_t lib = I32();
            if (libraries_.count(lib) == 0) Fail("unknown library id");
            ok = declared.kind == TypeRef::Kind::Class || declared.kind == TypeRef::Kind::ClassArray;
            break;
        }
        default: ok = false; break;
        }
        if (!ok) Fail("member " + member + " has the wrong type");
    }

    ObjectPtr ReadInstance(std::uint8_t rt, int depth) {
        if (depth > limits_.maxDepth) Fail("nested too deeply");
        const auto type = static_cast<RecordType>(rt);
        const std::int32_t id = I32();
        const Meta* meta = nullptr;
        if (type == RecordType::ClassWithId) {
            const std::int32_t metaId = I32();
            auto it = metas_.find(metaId);
            if (it == metas_.end()) Fail("class metadata " + std::to_string(metaId) + " not defined");
            meta = &it->second;
        } else {
            const bool system = type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
            const bool typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
            const std::string name = LengthPrefixed();
            const ClassDesc* cls = schema_.Find(name);
            if (cls == nullptr) Fail("unknown class " + name);
            if (cls->system != system) Fail("class " + name + " recorded under the wrong library");
            const std::int32_t count = Count();
            if (static_cast<std::size_t>(count) > cls->members.size()) Fail("too many members in " + name);
            Meta m;
            m.cls = cls;
            std::vector<bool> seen(cls->members.size(), false);
            for (std::int32_t i = 0; i < count; ++i) {
                const std::string member = LengthPrefixed();
                const int k = cls->MemberIndex(member);
                if (k < 0) Fail("unknown member " + member + " in " + name);
                if (seen[static_cast<std::size_t>(k)]) Fail("member " + member + " twice in " + name);
                seen[static_cast<std::size_t>(k)] = true;
                m.order.push_back(k);
            }
            for (std::size_t k = 0; k < seen.size(); ++k) {
                if (!seen[k] && !cls->members[k].optional) Fail("member " + cls->members[k].name + " missing in " + name);
            }
            if (typed) {
                std::vector<std::uint8_t> kinds;
                for (std::int32_t i = 0; i < count; ++i) kinds.push_back(U8());
                for (std::int32_t i = 0; i < count; ++i) {
                    const MemberDesc& md = cls->members[static_cast<std::size_t>(m.order[static_cast<std::size_t>(i)])];
                    CheckMemberType(kinds[static_cast<std::size_t>(i)], md.type, md.name);
                }
            }
            if (!system) {
                const std::int32_t lib = I32();
                if (libraries_.count(lib) == 0) Fail("unknown library id");
            }
            auto [it, fresh] = metas_.emplace(id, std::move(m));
            if (!fresh) Fail("object id used twice: " + std::to_string(id));
            meta = &it->second;
        }
        const ClassDesc& cls = *meta->cls;
        ObjectPtr obj = Object::Instance(cls);
        Register(id, Entry{obj, {}, false});
        for (int k : meta->order) {
            const MemberDesc& md = cls.members[static_cast<std::size_t>(k)];
            Value& slot = obj->values[static_cast<std::size_t>(k)];
            if (md.type.kind == TypeRef::Kind::Primitive) {
                slot = ReadPrimitive(md.type.primitive);
            } else {
                ReadInto(U8(), slot, md.type, depth + 1);
            }
        }
        for (std::size_t k = 0; k < cls.members.size(); ++k) {
            if (cls.members[k].type.kind == TypeRef::Kind::Primitive && std::holds_alternative<std::monostate>(obj->values[k])) {
                Fail("primitive member " + cls.members[k].name + " missing in " + cls.name);
            }
        }
        if (cls.role == ClassRole::Enum && cls.enumValid != nullptr && !cls.enumValid(std::get<std::int32_t>(obj->values[0]))) {
            Fail("value " + std::to_string(std::get<std::int32_t>(obj->values[0])) + " out of range for " + cls.name);
        }
        return obj;
    }

    void TakeElements(std::size_t n) {
        if (n > elementBudget_) Fail("arrays larger than the stream allows");
        elementBudget_ -= n;
    }

    ObjectPtr ReadPrimitiveElements(std::int32_t id, PrimitiveType p, std::size_t length) {
        const std::size_t size = PrimitiveSize(p);
        if (size == 0) Fail("primitive array type not supported");
        if (length > Left() / size) Fail("array longer than the stream");
        TakeElements(length);
        ObjectPtr obj = Object::PrimitiveArray(p, length);
        Register(id, Entry{obj, {}, false});
        for (std::size_t i = 0; i < length; ++i) obj->values[i] = ReadPrimitive(p);
        return obj;
    }

    ObjectPtr ReadArray(std::uint8_t rt, int depth) {
        if (depth > limits_.maxDepth) Fail("nested too deeply");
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
        const std::string elementName = LengthPrefixed();
        if (bt == static_cast<std::uint8_t>(BinaryType::Class)) {
            const std::int32_t lib = I32();
            if (libraries_.count(lib) == 0) Fail("unknown library id");
        }
        const ClassDesc* element = schema_.Find(elementName);
        if (element == nullptr) Fail("unknown class " + elementName);
        TakeElements(length);
        ObjectPtr obj = Object::ClassArray(*element, length);
        Register(id, Entry{obj, {}, false});
        const TypeRef elementType = TypeRef::Class(element->name);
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
                if (nulls == 0 || nulls > length - i) Fail("null run past the end of the array");
                i += nulls;
                continue;
            }
            ReadInto(r, obj->values[i], elementType, depth + 1);
            ++i;
        }
        return obj;
    }

    const Schema& schema_;
    std::string_view in_;
    ReadLimits limits_;
    std::size_t pos_ = 0;
    std::size_t elementBudget_ = 0;
    std::vector<Entry> dense_;
    std::size_t denseLimit_ = 0;
    std::unordered_map<std::int32_t, Entry> sparse_;
    std::unordered_map<std::int32_t, Meta> metas_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::vector<Fixup> fixups_;
};

}  // namespace

ObjectPtr Read(const Schema& schema, std::string_view bytes, std::string_view rootClass, const ReadLimits& limits) {
    return StreamReader(schema, bytes, limits).Run(rootClass);
}

}  // namespace platform::nrbf
