#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Schema.h"

namespace platform::nrbf {

// Bounds the reader holds a stream to.
struct ReadLimits {
    int maxDepth = 32;                     // nesting of inline records
    std::size_t maxElementsPerByte = 2;    // array elements allowed per byte of input...
    std::size_t extraElements = 4096;      // ...plus this many
    std::size_t maxElements = SIZE_MAX;    // and never more than this many in all
};

// Reads one stream whose root must be an instance of `rootClass` (or a class derived from it).
// Only classes of `schema` can be made; member types, references and counts are checked. Any
// fault of the input throws NrbfError and yields nothing.
ObjectPtr Read(const Schema& schema, std::string_view bytes, std::string_view rootClass,
               const ReadLimits& limits = {});

}  // namespace platform::nrbf
