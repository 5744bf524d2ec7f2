#pragma once

#include "Platform/Storage/Preferences.h"

#include <memory>

namespace lq {

/// Preferences that end with the object: for tests, and for runs that must not touch the user's own.
class MemoryPreferences final : public Preferences {
public:
    MemoryPreferences();
    ~MemoryPreferences() override;

    [[nodiscard]] nlohmann::json value(std::string_view key) const override;
    bool setValue(std::string_view key, nlohmann::json value) override;

private:
    std::unique_ptr<nlohmann::json> values_;
};

}  // namespace lq
