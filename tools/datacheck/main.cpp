#include <iostream>

#include "model/TableCheck.h"
#include "tools/datacheck/Datacheck.h"

// datacheck <Resources folder>: judges the game's configuration tables.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: datacheck <Resources folder>\n";
        return 2;
    }
    auto& registry = TableRegistry::Instance();
    RegisterGameTables(registry);
    return RunDatacheck(argv[1], registry, std::cout);
}
