#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

namespace lq {

/// The three files of a performance run, all inside the temporary folder.
///
/// Every user shares that folder and can plant a link in it after the check. Write these files with
/// `writeFileAtomically`, which replaces a link instead of following it.
struct PerformanceRunPaths {
    /// A switch that names a file outside the temporary folder. `what()` is the line to print after "FAIL: ".
    class Refusal : public std::runtime_error {
    public:
        Refusal(std::string refusedFlag, std::string refusedPath, const std::filesystem::path& temporaryFolder);

        std::string flag;  ///< Without its "=".
        std::string path;
    };

    std::filesystem::path state;
    std::filesystem::path report;
    std::filesystem::path ready;

    /// From the command line, with a default for each switch that is not there. Throws the first `Refusal`.
    [[nodiscard]] static PerformanceRunPaths resolve(std::span<const std::string> arguments,
                                                     const std::filesystem::path& temporaryFolder,
                                                     std::int32_t processID);

    /// An absolute path without "." or "..", whose folder is `folder` or one below it once links are resolved, and
    /// which is not a link itself.
    [[nodiscard]] static bool isInsideTemporaryDirectory(const std::filesystem::path& path,
                                                         const std::filesystem::path& folder);

    bool operator==(const PerformanceRunPaths&) const = default;
};

}  // namespace lq
