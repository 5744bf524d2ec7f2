#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lq {

using UuidBytes = std::array<std::uint8_t, 16>;

/// A new random (version 4) UUID in its 36-character form, in upper case.
[[nodiscard]] std::string makeUuid();

/// The 36-character form of `bytes`, in upper case, marked as a UUID of the given version.
[[nodiscard]] std::string uuidText(UuidBytes bytes, int version);

/// The same in lower case and without its hyphens.
[[nodiscard]] std::string plainUuid(std::string_view text);

/// True for the 36-character form, in either case.
[[nodiscard]] bool isUuid(std::string_view text);

}  // namespace lq
