#pragma once
#include <string>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Schema.h"

namespace platform::nrbf {

// Writes the graph reachable from `root` as one stream: header, the library, every object once
// (shared objects as member references, value-type classes inline, equal strings written once),
// message end. Throws NrbfError when a value does not match its declared member type.
std::string Write(const Schema& schema, const ObjectPtr& root);

}  // namespace platform::nrbf
