#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lq {

/// RFC 4648, with the standard alphabet and padding.
[[nodiscard]] std::string encodeBase64(std::string_view bytes);

/// Nothing when the text is not padded base64.
[[nodiscard]] std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace lq
