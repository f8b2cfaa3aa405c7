#pragma once
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/nrbf/Records.h"
#include "platform/nrbf/Schema.h"

namespace platform::nrbf {

// The record-level writer of one stream. Objects are numbered in the order they are first met;
// an object met as a reference is queued and written after the one that refers to it, so a
// writer walks the graph breadth first: Header, then Next() until it answers false, then Finish.
class Emitter {
public:
    // Writes one queued object: `what` and `aux` as given to Defer, `id` the object's number.
    using WriteFn = void (*)(void* context, const void* what, const void* aux, std::int32_t id);

    explicit Emitter(const Schema& schema);

    const Schema& GetSchema() const { return _schema; }

    // The next object number.
    std::int32_t NewId() { return _nextId++; }
    // The number of a value written inline (an enum, a key-value pair): negative, from the same
    // count, as the runtime's serializer numbers them.
    std::int32_t NewValueId() { return -_nextId++; }
    // Numbers an object and queues `write` for it; answers its number.
    std::int32_t Defer(WriteFn write, void* context, const void* what, const void* aux);
    // Writes the next queued object; false when none is left.
    bool Next();

    // The stream header naming the root object.
    void Header(std::int32_t rootId);
    // The end record; answers the stream.
    std::string Finish();

    // Opens the class record of object `id` of class `c` with its first `memberCount` members
    // (all by default): its metadata the first time the class is met (after the library record
    // when it needs one), a reference to that metadata when a later record has the same members,
    // and the metadata again when it has other ones (the first stays the one referred to). The
    // member values follow.
    void BeginInstance(const ClassDesc& c, std::int32_t id, std::size_t memberCount);
    void BeginInstance(const ClassDesc& c, std::int32_t id) { BeginInstance(c, id, c.members.size()); }
    // Opens a single-dimension primitive array of `length` elements; the values follow.
    void BeginPrimitiveArray(std::int32_t id, PrimitiveType type, std::size_t length);
    // Opens a single-dimension array of `length` references to class `element`; the elements follow.
    void BeginClassArray(std::int32_t id, const ClassDesc& element, std::size_t length);

    // A string value: a string record the first time, a reference to it for an equal one later.
    // The characters must stay alive until Finish.
    void StringValue(std::string_view s);
    void Null() { Byte(static_cast<std::uint8_t>(RecordType::ObjectNull)); }
    void Reference(std::int32_t id) {
        Byte(static_cast<std::uint8_t>(RecordType::MemberReference));
        Int32(id);
    }
    // `count` null elements of a class array, as one record where the format allows.
    void NullRun(std::size_t count);

    void Byte(std::uint8_t b) { _out.push_back(static_cast<char>(b)); }
    void Int32(std::int32_t v) { Raw(v); }
    template <typename T>
    void Raw(T v) {
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        _out.append(b, sizeof(T));
    }
    // A length-prefixed string.
    void LengthPrefixed(std::string_view s);

private:
    struct Pending {
        WriteFn write;
        void* context;
        const void* what;
        const void* aux;
        std::int32_t id;
    };
    void EnsureLibrary();
    bool UsesLibrary(const TypeRef& t) const;
    void TypeInfoKind(const TypeRef& t);
    void TypeInfoExtra(const TypeRef& t);

    const Schema& _schema;
    std::string _out;
    std::int32_t _nextId = 1;
    std::int32_t _libraryId = 0;
    struct Metadata {
        std::int32_t id;
        std::size_t memberCount;
    };
    std::unordered_map<const ClassDesc*, Metadata> _metadata;
    std::unordered_map<std::string_view, std::int32_t> _strings;
    std::deque<Pending> _queue;
};

}  // namespace platform::nrbf
