/*
 * Turns an object graph into one stream with a queue rather than deep recursion. An object met for
 * the first time gets an id and is deferred to the emitter, which calls back later to have its
 * record written; that record may defer further objects. Value-type instances are the exception,
 * written in place inside the member or element that holds them. Every value is checked against
 * its declared type just before it is written, so a mismatch throws midway and the caller gets no
 * string at all.
 */
#include "platform/nrbf/Writer.h"

#include <unordered_map>

#include "platform/nrbf/Emitter.h"

namespace platform::nrbf {

namespace {

// Ids and output belong to a single stream, which is why Write builds a new writer for each graph.
class GraphWriter {
public:
    explicit GraphWriter(const Schema& schema) : _out(schema) { _ids.reserve(1 << 12); }

    std::string Run(const ObjectPtr& root) {
        // Arrays are accepted as members or elements but not as the root.
        if (!root || root->kind != Object::Kind::Instance) throw NrbfError("the root must be a class instance");
        // IdOf also queues the root, which gives the loop below its first object.
        _out.Header(IdOf(root));
        // The body is empty because the records are written through WriteQueued; the loop ends
        // once no deferred object is left.
        while (_out.Next()) {
        }
        return _out.Finish();
    }

private:
    // The id of a shared object, numbering and queueing the object on first sight.
    std::int32_t IdOf(const ObjectPtr& o) {
        // Identity is the address, not the content: two equal objects at different addresses get
        // two ids and two records.
        auto it = _ids.find(o.get());
        if (it != _ids.end()) return it->second;
        const std::int32_t id = _out.Defer(&GraphWriter::WriteQueued, this, o.get(), nullptr);
        // The id is stored before the object's members are visited, so a cycle A to B to A finds
        // A's id again and ends.
        _ids.emplace(o.get(), id);
        return id;
    }

    // The untyped pointers are the ones IdOf gave to Defer: the writer, then the object. The third
    // is not used.
    static void WriteQueued(void* self, const void* what, const void*, std::int32_t id) {
        static_cast<GraphWriter*>(self)->WriteObject(*static_cast<const Object*>(what), id);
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
        // Values and members are matched by index from here on, so their counts must agree before
        // either is indexed.
        if (o.values.size() != c.members.size()) throw NrbfError("member count mismatch in " + c.name);
        // Optional members at the end are left out while they are null (an empty dictionary).
        std::size_t n = c.members.size();
        while (n > 0 && c.members[n - 1].optional && std::holds_alternative<std::monostate>(o.values[n - 1])) --n;
        // The record is begun with the trimmed count. With four members of which the last is
        // optional and null, n is 3; a null optional member followed by a set or required one
        // stays and is written as null.
        _out.BeginInstance(c, id, n);
        for (std::size_t i = 0; i < n; ++i) WriteMember(c.members[i].type, o.values[i], c, i);
    }

    // Needs i to be a valid member index. As it never returns, callers can use std::get right
    // after their check.
    [[noreturn]] static void Mismatch(const ClassDesc& c, std::size_t i) {
        throw NrbfError("value does not match the type of " + c.name + "." + c.members[i].name);
    }

    // The value must hold exactly the matching alternative: an Int32 in an Int64 member throws
    // instead of being widened, and so does a null.
    void WritePrimitive(PrimitiveType p, const Value& v, const ClassDesc& c, std::size_t i) {
        switch (p) {
        case PrimitiveType::Boolean:
            if (!std::holds_alternative<bool>(v)) Mismatch(c, i);
            _out.Byte(std::get<bool>(v) ? 1 : 0);
            return;
        case PrimitiveType::Int32:
            if (!std::holds_alternative<std::int32_t>(v)) Mismatch(c, i);
            _out.Int32(std::get<std::int32_t>(v));
            return;
        case PrimitiveType::Int64:
            if (!std::holds_alternative<std::int64_t>(v)) Mismatch(c, i);
            _out.Raw(std::get<std::int64_t>(v));
            return;
        case PrimitiveType::Single:
            if (!std::holds_alternative<float>(v)) Mismatch(c, i);
            _out.Raw(std::get<float>(v));
            return;
        case PrimitiveType::Double:
            if (!std::holds_alternative<double>(v)) Mismatch(c, i);
            _out.Raw(std::get<double>(v));
            return;
        // Codes such as Byte or DateTime end here whatever the value holds.
        default: throw NrbfError("primitive type not supported in " + c.name);
        }
    }

    // Null and the empty string stay distinct: only std::monostate is written as null.
    void WriteStringValue(const Value& v, const ClassDesc& c, std::size_t i) {
        if (std::holds_alternative<std::monostate>(v)) {
            _out.Null();
            return;
        }
        if (!std::holds_alternative<std::string>(v)) Mismatch(c, i);
        _out.StringValue(std::get<std::string>(v));
    }

    void WriteReference(const Value& v, const ClassDesc& c, std::size_t i) {
        if (std::holds_alternative<std::monostate>(v)) {
            _out.Null();
            return;
        }
        // A null reference has to be std::monostate; an ObjectPtr that is itself null counts as a
        // mismatch.
        if (!std::holds_alternative<ObjectPtr>(v) || !std::get<ObjectPtr>(v)) Mismatch(c, i);
        const ObjectPtr& o = std::get<ObjectPtr>(v);
        // The kind is tested first because an array's cls is its element class: an array of a
        // value-type class is still a shared object. An inline instance takes a fresh id and is
        // not entered in _ids, so using it in two members writes it twice.
        if (o->kind == Object::Kind::Instance && o->cls->valueType) {
            WriteInstance(*o, _out.NewValueId());
            return;
        }
        _out.Reference(IdOf(o));
    }

    void WriteMember(const TypeRef& t, const Value& v, const ClassDesc& c, std::size_t i) {
        switch (t.kind) {
        case TypeRef::Kind::Primitive: WritePrimitive(t.primitive, v, c, i); return;
        case TypeRef::Kind::String: WriteStringValue(v, c, i); return;
        // Class references and both array kinds are all held as an ObjectPtr, so they share one
        // path.
        default: WriteReference(v, c, i); return;
        }
    }

    // The stand-in class that names array elements in mismatch errors.
    static const ClassDesc& ArrayDesc(bool primitiveElements) {
        static const ClassDesc primitives = [] {
            ClassDesc d;
            d.name = "array";
            d.members.push_back({"element", TypeRef::Prim(PrimitiveType::Int32), false, "element", {}});
            return d;
        }();
        static const ClassDesc references = [] {
            ClassDesc d;
            d.name = "array";
            d.members.push_back({"element", TypeRef::Class("element"), false, "element", {}});
            return d;
        }();
        return primitiveElements ? primitives : references;
    }

    void WritePrimitiveArray(const Object& o, std::int32_t id) {
        _out.BeginPrimitiveArray(id, o.elementType, o.values.size());
        const ClassDesc& desc = ArrayDesc(true);
        for (const Value& v : o.values) WritePrimitive(o.elementType, v, desc, 0);
    }

    void WriteClassArray(const Object& o, std::int32_t id) {
        _out.BeginClassArray(id, *o.cls, o.values.size());
        const ClassDesc& desc = ArrayDesc(false);
        std::size_t i = 0;
        while (i < o.values.size()) {
            // Consecutive nulls become one run: for a, null, null, null, b the calls are a
            // reference, NullRun(3) and a reference.
            if (std::holds_alternative<std::monostate>(o.values[i])) {
                std::size_t run = 1;
                while (i + run < o.values.size() && std::holds_alternative<std::monostate>(o.values[i + run])) ++run;
                _out.NullRun(run);
                i += run;
                continue;
            }
            WriteReference(o.values[i], desc, 0);
            ++i;
        }
    }

    Emitter _out;
    // Keyed by raw address, which stays valid because the caller's root keeps the graph alive
    // during Run.
    std::unordered_map<const Object*, std::int32_t> _ids;
};

}  // namespace

std::string Write(const Schema& schema, const ObjectPtr& root) { return GraphWriter(schema).Run(root); }

}  // namespace platform::nrbf
