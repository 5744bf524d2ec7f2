#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lq {

/// What the uninstall does to the system, so that the runner can be tested without doing it.
class UninstallOperations {
public:
    virtual ~UninstallOperations() = default;

    /// Whether anything is there, a link to nothing included.
    [[nodiscard]] virtual bool exists(const std::filesystem::path& item) = 0;
    /// Moves the item to the Trash, and gives its place there when that is known. Throws when it stays where it is.
    virtual std::optional<std::filesystem::path> trash(const std::filesystem::path& item) = 0;
    /// Runs a program, found on the PATH, to its end, and gives its exit status; -1 when it could not be started.
    virtual std::int32_t runTool(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

}  // namespace lq
