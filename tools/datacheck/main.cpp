#include <iostream>
#include <string>

#include "model/TableCheck.h"
#include "model/TableSchema.h"
#include "tools/datacheck/Datacheck.h"

// datacheck <Resources folder>: judges the game's configuration tables.
// datacheck --schema: writes the tables' description that tools/datagen reads.
int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--schema") {
        std::cout << ExportTableSchemas();
        return 0;
    }
    if (argc != 2) {
        std::cerr << "usage: datacheck <Resources folder> | datacheck --schema\n";
        return 2;
    }
    auto& registry = TableRegistry::Instance();
    RegisterGameTables(registry);
    return RunDatacheck(argv[1], registry, std::cout);
}
