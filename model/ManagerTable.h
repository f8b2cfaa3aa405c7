#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "model/TableCheck.h"

// The start-up entry of a table that the singleton manager M reads in its Init: the load runs
// Init and answers count(M::Instance()) records; the references are M's own list when M keeps one.
template <typename M, typename Count>
TableRegistry::Table ManagerTable(std::string name, int order, std::vector<std::string> needs, Count count) {
    TableRegistry::Table table{std::move(name), order, std::move(needs),
                               [count] {
                                   M::Instance().Init();
                                   return static_cast<std::size_t>(count(M::Instance()));
                               },
                               nullptr};
    if constexpr (requires(const M& m) { m.References(); })
        table.references = [] { return M::Instance().References(); };
    return table;
}
