#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/HoloSingleton.h"
#include "core/LayoutBind.h"
#include "engine/Resources.h"

// Whether the rows a list copies from its template are named by their place.
enum class RowNames {
    Indexed,   // the class name and the index ("AreaItem0", "AreaItem1", ...): tests and clicks tell them apart
    Template,  // the template's own name
};

// Grows rows to at least count: each new row is a copy of the template under parent whose T is
// found and initialised. Rows already made are kept as they are (a list only ever grows).
template <typename T>
void GrowRows(std::vector<T*>& rows, std::size_t count, const std::shared_ptr<const engine::Prefab>& rowTemplate,
              engine::Object* parent, RowNames names = RowNames::Indexed) {
    while (rows.size() < count) {
        engine::Object* row = engine::Instantiate(rowTemplate, parent);
        if (names == RowNames::Indexed) row->SetName(HoloTypeName<T>() + std::to_string(rows.size()));
        T* item = RequireComponent<T>(row, "");
        item->Init();
        rows.push_back(item);
    }
}
