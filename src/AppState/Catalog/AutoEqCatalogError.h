#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace lq {

/// Why there is no catalog, or no preset for a correction. `what()` is the sentence for the user.
class AutoEqCatalogError : public std::runtime_error {
public:
    [[nodiscard]] static AutoEqCatalogError unsupportedSchemaVersion(std::int64_t version) {
        return AutoEqCatalogError{"Unsupported AutoEq catalog version " + std::to_string(version) + "."};
    }
    [[nodiscard]] static AutoEqCatalogError invalidProfile(const std::string& id) {
        return AutoEqCatalogError{"AutoEq profile " + id + " is invalid.", id};
    }
    [[nodiscard]] static AutoEqCatalogError invalidCatalog() {
        return AutoEqCatalogError{"The bundled AutoEq catalog is invalid."};
    }
    [[nodiscard]] static AutoEqCatalogError missingCatalog() {
        return AutoEqCatalogError{"The offline headphone catalog is missing."};
    }

    AutoEqCatalogError(const AutoEqCatalogError&) = default;
    AutoEqCatalogError& operator=(const AutoEqCatalogError&) = default;
    /// Defined in the library, so that its type information has one home there, which every catch in the process
    /// names.
    ~AutoEqCatalogError() override;

    /// The profile at fault, for `invalidProfile`.
    [[nodiscard]] const std::optional<std::string>& profileID() const { return profileID_; }

    /// The same case with the same values.
    bool operator==(const AutoEqCatalogError& other) const { return std::string_view{what()} == other.what(); }

private:
    explicit AutoEqCatalogError(const std::string& sentence, std::optional<std::string> profileID = {})
        : std::runtime_error(sentence), profileID_(std::move(profileID)) {}

    std::optional<std::string> profileID_;
};

}  // namespace lq
