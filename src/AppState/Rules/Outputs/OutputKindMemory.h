#pragma once

#include "AppState/Rules/Outputs/OutputKind.h"

#include <map>
#include <optional>
#include <string>

namespace lq {

/// The kind that each output had when it was last seen, so that it keeps its icon while it is not connected.
class OutputKindMemory {
public:
    using Kinds = std::map<std::string, OutputKind>;  ///< By UID.

    OutputKindMemory() = default;
    explicit OutputKindMemory(const Kinds& kinds) { remember(kinds); }

    [[nodiscard]] const Kinds& kinds() const { return kinds_; }
    [[nodiscard]] std::optional<OutputKind> kind(const std::string& uid) const;

    /// Answers whether anything changed. The empty UID is never remembered.
    bool remember(const Kinds& observed);

    bool operator==(const OutputKindMemory&) const = default;

private:
    Kinds kinds_;
};

}  // namespace lq
