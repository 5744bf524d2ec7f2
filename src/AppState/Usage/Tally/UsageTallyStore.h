#pragma once

#include "AppState/Usage/Tally/UsageTally.h"
#include "Platform/Storage/Preferences.h"

namespace lq {

class UsageTallyStore {
public:
    static constexpr std::string_view key = "usageTally.v1";

    explicit UsageTallyStore(Preferences& defaults) : defaults_(defaults) {}

    /// A fresh tally when none is stored, or none that can be read.
    [[nodiscard]] UsageTally load() const;
    void save(const UsageTally& tally) const;
    void clear() const { defaults_.remove(key); }

private:
    Preferences& defaults_;
};

}  // namespace lq
