#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lq {

/// The text of a file of unknown origin, as UTF-8 without a byte-order mark. Bytes that are not UTF-8 are read as
/// Windows-1252, with ISO Latin-1 for the five bytes that it lacks. None when they hold a NUL, which no text does.
[[nodiscard]] std::optional<std::string> decodeText(std::string_view bytes);

/// `bytes` with U+FFFD in the place of whatever is not UTF-8.
[[nodiscard]] std::string repairedUtf8(std::string_view bytes);

}  // namespace lq
