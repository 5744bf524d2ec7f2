#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lq {

/// What became of one target.
struct UninstallItemResult {
    std::string name;
    std::string path;
    std::string result;                   ///< "trashed", "failed" or "absent".
    std::optional<std::string> trashURL;  ///< Its place in the Trash, when known.

    bool operator==(const UninstallItemResult&) const = default;
};

/// What one uninstall did, in the order it did it.
struct UninstallReport {
    std::vector<UninstallItemResult> items;
    bool appMoved = false;  ///< The bundle went to the Trash.
    std::optional<std::string> appTrashURL;
    bool revealed = false;  ///< The bundle was shown in the file manager instead, for the user to remove.

    /// An object with "items", "appMoved", "appTrashURL" and "revealed"; each item with "name", "path", "result" and
    /// "trashURL". A key without a value is left out.
    [[nodiscard]] std::string json() const;

    bool operator==(const UninstallReport&) const = default;
};

}  // namespace lq
