#pragma once

#include <string_view>

namespace lq::UninstallGuards {

/// The application's own identifier, or it followed by "." and a suffix of letters, digits, "." and "-" that neither
/// starts nor ends with ".".
[[nodiscard]] bool acceptsIdentifier(std::string_view identifier);

}  // namespace lq::UninstallGuards
