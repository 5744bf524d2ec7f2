#pragma once

#include "Platform/Text/Folding.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace lq {

/// The order of every list of devices: by `name` in lower case, then by `uid`.
template <class Row>
void sortInNameOrder(std::vector<Row>& rows) {
    std::ranges::sort(rows, {}, [](const Row& row) { return std::pair{localizedLowercased(row.name), row.uid}; });
}

}  // namespace lq
