#pragma once

#include <filesystem>
#include <string_view>

// The running program's own folder, "Lumaquintrel.app", and which release it is. Any thread.

namespace lq::Bundle {

/// Where the program lay when it was launched, links resolved, even if an update has since put another in its place.
[[nodiscard]] const std::filesystem::path& executable();
[[nodiscard]] std::filesystem::path path();       ///< The folder that holds "bin" and "Resources".
[[nodiscard]] std::filesystem::path resources();  ///< Its "Resources".

[[nodiscard]] std::string_view version();  ///< As users see it: "1.0.0".
[[nodiscard]] int buildNumber();           ///< Rises with every release.

}  // namespace lq::Bundle
