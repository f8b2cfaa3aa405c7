#pragma once
#include <iosfwd>
#include <string>

class TableRegistry;

// Registers every configuration table of the game (model and battle layers) with the registry.
void RegisterGameTables(TableRegistry& registry);

// Reads the tables from <resourcesFolder>/Datas/Csv/<name>.csv, loads every table registered in
// `registry` in start-up order, checks the references between them and writes "OK" with the count
// per table, or every fault with table, line and column; equipment rows that could be identified
// with nothing to draw are faults here too, and so is a header line that differs from the table's
// schema (those come first). Returns 0 when sound, else 1.
int RunDatacheck(const std::string& resourcesFolder, TableRegistry& registry, std::ostream& out);
