#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/nrbf/Schema.h"

namespace platform::nrbf {

struct Object;
// Objects are shared: one object referred to from several places is one node of the graph.
using ObjectPtr = std::shared_ptr<Object>;

// A member or element value. std::monostate is the null reference.
using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, ObjectPtr>;

// One node of an object graph.
struct Object {
    enum class Kind : std::uint8_t { Instance, ClassArray, PrimitiveArray };
    Kind kind = Kind::Instance;
    const ClassDesc* cls = nullptr;  // Instance: its class; ClassArray: the element class
    PrimitiveType elementType = PrimitiveType::Int32;  // PrimitiveArray only
    std::vector<Value> values;       // Instance: members in the class's order; arrays: elements

    // A new instance of `cls` with every member null.
    static ObjectPtr Instance(const ClassDesc& cls);
    // A new array of `length` null references to `elementClass`.
    static ObjectPtr ClassArray(const ClassDesc& elementClass, std::size_t length);
    // A new array of `length` primitives of type `type` (values left null until set).
    static ObjectPtr PrimitiveArray(PrimitiveType type, std::size_t length);
};

}  // namespace platform::nrbf
