#pragma once
// Header lines of the table texts that tests write, taken from the tables' schema.
#include <string>

#include "model/TableSchema.h"

// The header line of `table` with its line break ("" for a table without a schema).
inline std::string SchemaHeader(const std::string& table) {
    const TableSchema* schema = FindTableSchema(table);
    return schema ? schema->Header() + "\n" : std::string();
}
