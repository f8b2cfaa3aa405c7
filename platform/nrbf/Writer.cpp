#include "platform/nrbf/Writer.h"

#include <cstring>
#include <deque>
#include <unordered_map>

#include "platform/nrbf/Records.h"

namespace platform::nrbf {

namespace {

class StreamWriter {
public:
    explicit StreamWriter(const Schema& schema) : schema_(schema) {
        out_.reserve(1 << 16);
        ids_.reserve(1 << 12);
        strings_.reserve(1 << 10);
    }

    std::string Run(const ObjectPtr& root) {
        if (!root || root->kind != Object::Kind::Instance) throw NrbfError("the root must be a class instance");
        const std::int32_t rootId = IdOf(root);
        Byte(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
        Int32(rootId);
        Int32(-1);
        Int32(1);
        Int32(0);
        while (!queue_.empty()) {
            ObjectPtr next = queue_.front();
            queue_.pop_front();
            WriteObject(*next, ids_.at(next.get()));
        }
        Byte(static_cast<std::uint8_t>(RecordType::MessageEnd));
        return std::move(out_);
    }

private:
    void Byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
    void Int32(std::int32_t v) {
        char b[4];
        std::memcpy(b, &v, 4);
        out_.append(b, 4);
    }
    template <typename T>
    void Raw(T v) {
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        out_.append(b, sizeof(T));
    }
    void String(const std::string& s) {
        std::uint32_t n = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            if (n != 0) b |= 0x80;
            Byte(b);
        } while (n != 0);
        out_.append(s);
    }

    std::int32_t NewId() { return nextId_++; }

    // The id of a shared object, assigning one and queueing the object on first sight.
    std::int32_t IdOf(const ObjectPtr& o) {
        auto it = ids_.find(o.get());
        if (it != ids_.end()) return it->second;
        const std::int32_t id = NewId();
        ids_.emplace(o.get(), id);
        queue_.push_back(o);
        return id;
    }

    void EnsureLibrary() {
        if (libraryId_ != 0) return;
        libraryId_ = NewId();
        Byte(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
        Int32(libraryId_);
        String(schema_.Library());
    }

    bool UsesLibrary(const TypeRef& t) const {
        if (t.kind != TypeRef::Kind::Class && t.kind != TypeRef::Kind::ClassArray) return false;
        return !schema_.Get(t.className).system;
    }

    void TypeInfoKind(const TypeRef& t) {
        switch (t.kind) {
        case TypeRef::Kind::Primitive: Byte(static_cast<std::uint8_t>(BinaryType::Primitive)); break;
        case TypeRef::Kind::String: Byte(static_cast<std::uint8_t>(BinaryType::String)); break;
        case TypeRef::Kind::PrimitiveArray: Byte(static_cast<std::uint8_t>(BinaryType::PrimitiveArray)); break;
        case TypeRef::Kind::Class:
        case TypeRef::Kind::ClassArray:
            Byte(static_cast<std::uint8_t>(UsesLibrary(t) ? BinaryType::Class : BinaryType::SystemClass));
            break;
        }
    }

    void TypeInfoExtra(const TypeRef& t) {
        switch (t.kind) {
        case TypeRef::Kind::Primitive:
        case TypeRef::Kind::PrimitiveArray: Byte(static_cast<std::uint8_t>(t.primitive)); break;
        case TypeRef::Kind::String: break;
        case TypeRef::Kind::Class:
        case TypeRef::Kind::ClassArray: {
            const std::string name = t.className + (t.kind == TypeRef::Kind::ClassArray ? "[]" : "");
            String(name);
            if (UsesLibrary(t)) Int32(libraryId_);
            break;
        }
        }
    }

    void WriteObject(const Object& o, std::int32_t id) {
        switch (o.kind) {
        case Object::Kind::Instance: WriteInstance(o, id); break;
        case Object::Kind::PrimitiveArray: WritePrimitiveArray(o, id); break;
        case Object::Kind::ClassArray: WriteClassArray(o, id); break;
        }
    }

    void WriteInstance(const Object& o, std::int32_t id) {
        const ClassDesc& c = *o.cls;
        if (o.values.size() != c.members.size()) throw NrbfError("member count mismatch in " + c.name);
        auto meta = metadata_.find(&c);
        if (meta != metadata_.end()) {
            Byte(static_cast<std::uint8_t>(RecordType::ClassWithId));
            Int32(id);
            Int32(meta->second);
        } else {
            bool needsLibrary = !c.system;
            for (const auto& m : c.members) needsLibrary = needsLibrary || UsesLibrary(m.type);
            if (needsLibrary) EnsureLibrary();
            Byte(static_cast<std::uint8_t>(c.system ? RecordType::SystemClassWithMembersAndTypes
                                                     : RecordType::ClassWithMembersAndTypes));
            Int32(id);
            String(c.name);
            Int32(static_cast<std::int32_t>(c.members.size()));
            for (const auto& m : c.members) String(m.name);
            for (const auto& m : c.members) TypeInfoKind(m.type);
            for (const auto& m : c.members) TypeInfoExtra(m.type);
            if (!c.system) Int32(libraryId_);
            metadata_.emplace(&c, id);
        }
        for (std::size_t i = 0; i < c.members.size(); ++i) WriteMember(c.members[i].type, o.values[i], c, i);
    }

    [[noreturn]] void Mismatch(const ClassDesc& c, std::size_t i) {
        throw NrbfError("value does not match the type of " + c.name + "." + c.members[i].name);
    }

    void WritePrimitive(PrimitiveType p, const Value& v, const ClassDesc& c, std::size_t i) {
        switch (p) {
        case PrimitiveType::Boolean:
            if (!std::holds_alternative<bool>(v)) Mismatch(c, i);
            Byte(std::get<bool>(v) ? 1 : 0);
            return;
        case PrimitiveType::Int32:
            if (!std::holds_alternative<std::int32_t>(v)) Mismatch(c, i);
            Int32(std::get<std::int32_t>(v));
            return;
        case PrimitiveType::Int64:
            if (!std::holds_alternative<std::int64_t>(v)) Mismatch(c, i);
            Raw(std::get<std::int64_t>(v));
            return;
        case PrimitiveType::Single:
            if (!std::holds_alternative<float>(v)) Mismatch(c, i);
            Raw(std::get<float>(v));
            return;
        case PrimitiveType::Double:
            if (!std::holds_alternative<double>(v)) Mismatch(c, i);
            Raw(std::get<double>(v));
            return;
        default: throw NrbfError("primitive type not supported in " + c.name);
        }
    }

    void WriteStringValue(const Value& v, const ClassDesc& c, std::size_t i) {
        if (std::holds_alternative<std::monostate>(v)) {
            Byte(static_cast<std::uint8_t>(RecordType::ObjectNull));
            return;
        }
        if (!std::holds_alternative<std::string>(v)) Mismatch(c, i);
        const std::string& s = std::get<std::string>(v);
        auto it = strings_.find(s);
        if (it != strings_.end()) {
            Byte(static_cast<std::uint8_t>(RecordType::MemberReference));
            Int32(it->second);
            return;
        }
        const std::int32_t sid = NewId();
        strings_.emplace(s, sid);
        Byte(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
        Int32(sid);
        String(s);
    }

    void WriteReference(const Value& v, const ClassDesc& c, std::size_t i) {
        if (std::holds_alternative<std::monostate>(v)) {
            Byte(static_cast<std::uint8_t>(RecordType::ObjectNull));
            return;
        }
        if (!std::holds_alternative<ObjectPtr>(v) || !std::get<ObjectPtr>(v)) Mismatch(c, i);
        const ObjectPtr& o = std::get<ObjectPtr>(v);
        if (o->kind == Object::Kind::Instance && o->cls->valueType) {
            WriteInstance(*o, NewId());
            return;
        }
        Byte(static_cast<std::uint8_t>(RecordType::MemberReference));
        Int32(IdOf(o));
    }

    void WriteMember(const TypeRef& t, const Value& v, const ClassDesc& c, std::size_t i) {
        switch (t.kind) {
        case TypeRef::Kind::Primitive: WritePrimitive(t.primitive, v, c, i); return;
        case TypeRef::Kind::String: WriteStringValue(v, c, i); return;
        default: WriteReference(v, c, i); return;
        }
    }

    void WritePrimitiveArray(const Object& o, std::int32_t id) {
        Byte(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
        Int32(id);
        Int32(static_cast<std::int32_t>(o.values.size()));
        Byte(static_cast<std::uint8_t>(o.elementType));
        static const ClassDesc arrayDesc = [] {
            ClassDesc d;
            d.name = "array";
            d.members.push_back({"element", TypeRef::Prim(PrimitiveType::Int32), false, "element"});
            return d;
        }();
        for (const Value& v : o.values) WritePrimitive(o.elementType, v, arrayDesc, 0);
    }

    void WriteClassArray(const Object& o, std::int32_t id) {
        const ClassDesc& element = *o.cls;
        if (!element.system) EnsureLibrary();
        Byte(static_cast<std::uint8_t>(RecordType::BinaryArray));
        Int32(id);
        Byte(0);  // single-dimension
        Int32(1);
        Int32(static_cast<std::int32_t>(o.values.size()));
        TypeRef t = TypeRef::Class(element.name);
        TypeInfoKind(t);
        TypeInfoExtra(t);
        static const ClassDesc arrayDesc = [] {
            ClassDesc d;
            d.name = "array";
            d.members.push_back({"element", TypeRef::Class("element"), false, "element"});
            return d;
        }();
        std::size_t i = 0;
        while (i < o.values.size()) {
            if (std::holds_alternative<std::monostate>(o.values[i])) {
                std::size_t run = 1;
                while (i + run < o.values.size() && std::holds_alternative<std::monostate>(o.values[i + run])) ++run;
                if (run == 1) {
                    Byte(static_cast<std::uint8_t>(RecordType::ObjectNull));
                } else if (run < 256) {
                    Byte(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
                    Byte(static_cast<std::uint8_t>(run));
                } else {
                    Byte(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
                    Int32(static_cast<std::int32_t>(run));
                }
                i += run;
                continue;
            }
            WriteReference(o.values[i], arrayDesc, 0);
            ++i;
        }
    }

    const Schema& schema_;
    std::string out_;
    std::int32_t nextId_ = 1;
    std::int32_t libraryId_ = 0;
    std::unordered_map<const Object*, std::int32_t> ids_;
    std::unordered_map<const ClassDesc*, std::int32_t> metadata_;
    std::unordered_map<std::string, std::int32_t> strings_;
    std::deque<ObjectPtr> queue_;
};

}  // namespace

std::string Write(const Schema& schema, const ObjectPtr& root) { return StreamWriter(schema).Run(root); }

}  // namespace platform::nrbf
