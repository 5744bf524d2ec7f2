#pragma once

#include "AppState/Rules/Outputs/OutputKindMemory.h"
#include "Platform/Storage/Preferences.h"

#include <string_view>

namespace lq {

struct OutputKindMemoryStore {
    static constexpr std::string_view key = "outputKinds.v1";
    Preferences& defaults;

    /// A kind that this version does not know is skipped; a value that cannot be used gives an empty memory.
    [[nodiscard]] OutputKindMemory load() const;
    void save(const OutputKindMemory& memory) const;
};

}  // namespace lq
