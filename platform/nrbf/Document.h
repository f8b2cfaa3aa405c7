#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Schema.h"

namespace platform::nrbf {

// One member or element value of a parsed stream.
struct Slot {
    enum class Tag : std::uint8_t { Null, Bool, Int32, Int64, Single, Double, String, Object };
    Tag tag = Tag::Null;
    union {
        bool b;
        std::int32_t i32;
        std::int64_t i64;
        float f32;
        double f64;
        std::uint32_t index;  // String: into Document::strings; Object: into Document::nodes
    };
    Slot() : i64(0) {}
};

// One object of a parsed stream; its values are `count` slots from `first`.
struct Node {
    Object::Kind kind = Object::Kind::Instance;
    const ClassDesc* cls = nullptr;                    // Instance: its class; ClassArray: the element class
    PrimitiveType elementType = PrimitiveType::Int32;  // PrimitiveArray only
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// A checked stream held as flat tables: every object once, strings as views into the stream's
// bytes (which must outlive the document), references resolved to node indices.
struct Document {
    std::vector<Node> nodes;
    std::vector<Slot> slots;
    std::vector<std::string_view> strings;
    std::uint32_t root = 0;

    const Slot* Values(const Node& n) const { return slots.data() + n.first; }
};

// Parses one stream under the same rules as Read: only classes of `schema`, checked member types,
// references, counts and nesting, and a root of `rootClass`. Any fault throws NrbfError.
Document Parse(const Schema& schema, std::string_view bytes, std::string_view rootClass, const ReadLimits& limits = {});

}  // namespace platform::nrbf
