#include "platform/nrbf/Emitter.h"

#include <algorithm>

namespace platform::nrbf {

Emitter::Emitter(const Schema& schema) : _schema(schema) {
    _out.reserve(1 << 16);
    _strings.reserve(1 << 10);
}

std::int32_t Emitter::Defer(WriteFn write, void* context, const void* what, const void* aux) {
    const std::int32_t id = NewId();
    _queue.push_back({write, context, what, aux, id});
    return id;
}

bool Emitter::Next() {
    if (_queue.empty()) return false;
    const Pending p = _queue.front();
    _queue.pop_front();
    p.write(p.context, p.what, p.aux, p.id);
    return true;
}

void Emitter::Header(std::int32_t rootId) {
    Byte(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    Int32(rootId);
    Int32(-1);
    Int32(1);
    Int32(0);
}

std::string Emitter::Finish() {
    Byte(static_cast<std::uint8_t>(RecordType::MessageEnd));
    return std::move(_out);
}

void Emitter::LengthPrefixed(std::string_view s) {
    std::uint32_t n = static_cast<std::uint32_t>(s.size());
    do {
        std::uint8_t b = n & 0x7F;
        n >>= 7;
        if (n != 0) b |= 0x80;
        Byte(b);
    } while (n != 0);
    _out.append(s);
}

void Emitter::EnsureLibrary() {
    if (_libraryId != 0) return;
    _libraryId = NewId();
    Byte(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
    Int32(_libraryId);
    LengthPrefixed(_schema.Library());
}

bool Emitter::UsesLibrary(const TypeRef& t) const {
    if (t.kind != TypeRef::Kind::Class && t.kind != TypeRef::Kind::ClassArray) return false;
    return !_schema.Get(t.className).system;
}

void Emitter::TypeInfoKind(const TypeRef& t) {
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

void Emitter::TypeInfoExtra(const TypeRef& t) {
    switch (t.kind) {
    case TypeRef::Kind::Primitive:
    case TypeRef::Kind::PrimitiveArray: Byte(static_cast<std::uint8_t>(t.primitive)); break;
    case TypeRef::Kind::String: break;
    case TypeRef::Kind::Class:
    case TypeRef::Kind::ClassArray: {
        LengthPrefixed(t.className + (t.kind == TypeRef::Kind::ClassArray ? "[]" : ""));
        if (UsesLibrary(t)) Int32(_libraryId);
        break;
    }
    }
}

void Emitter::BeginInstance(const ClassDesc& c, std::int32_t id, std::size_t memberCount) {
    auto meta = _metadata.find(&c);
    if (meta != _metadata.end() && meta->second.memberCount == memberCount) {
        Byte(static_cast<std::uint8_t>(RecordType::ClassWithId));
        Int32(id);
        Int32(meta->second.id);
        return;
    }
    const std::size_t n = std::min(memberCount, c.members.size());
    bool needsLibrary = !c.system;
    for (std::size_t i = 0; i < n; ++i) needsLibrary = needsLibrary || UsesLibrary(c.members[i].type);
    if (needsLibrary) EnsureLibrary();
    Byte(static_cast<std::uint8_t>(c.system ? RecordType::SystemClassWithMembersAndTypes
                                             : RecordType::ClassWithMembersAndTypes));
    Int32(id);
    LengthPrefixed(c.name);
    Int32(static_cast<std::int32_t>(n));
    for (std::size_t i = 0; i < n; ++i) LengthPrefixed(c.members[i].name);
    for (std::size_t i = 0; i < n; ++i) TypeInfoKind(c.members[i].type);
    for (std::size_t i = 0; i < n; ++i) TypeInfoExtra(c.members[i].type);
    if (!c.system) Int32(_libraryId);
    _metadata.emplace(&c, Metadata{id, n});
}

void Emitter::BeginPrimitiveArray(std::int32_t id, PrimitiveType type, std::size_t length) {
    Byte(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
    Int32(id);
    Int32(static_cast<std::int32_t>(length));
    Byte(static_cast<std::uint8_t>(type));
}

void Emitter::BeginClassArray(std::int32_t id, const ClassDesc& element, std::size_t length) {
    if (!element.system) EnsureLibrary();
    Byte(static_cast<std::uint8_t>(RecordType::BinaryArray));
    Int32(id);
    Byte(0);  // single-dimension
    Int32(1);
    Int32(static_cast<std::int32_t>(length));
    // The element type: a class of the library or of the runtime.
    Byte(static_cast<std::uint8_t>(element.system ? BinaryType::SystemClass : BinaryType::Class));
    LengthPrefixed(element.name);
    if (!element.system) Int32(_libraryId);
}

void Emitter::StringValue(std::string_view s) {
    auto it = _strings.find(s);
    if (it != _strings.end()) {
        Reference(it->second);
        return;
    }
    const std::int32_t sid = NewId();
    _strings.emplace(s, sid);
    Byte(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
    Int32(sid);
    LengthPrefixed(s);
}

void Emitter::NullRun(std::size_t count) {
    if (count == 1) {
        Null();
    } else if (count < 256) {
        Byte(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
        Byte(static_cast<std::uint8_t>(count));
    } else {
        Byte(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
        Int32(static_cast<std::int32_t>(count));
    }
}

}  // namespace platform::nrbf
