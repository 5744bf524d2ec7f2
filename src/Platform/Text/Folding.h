#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Letter case and accents. Nothing here follows the user's locale, except where the name says so.
namespace lq {

/// `text` without case and diacritics, for use as a key: "Flât" and "FLAT" both give "flat".
[[nodiscard]] std::string folded(std::string_view text);

/// The length in bytes of the start of `text` that equals `prefix` once both are folded; none when there is none.
[[nodiscard]] std::optional<std::size_t> foldedPrefixLength(std::string_view text, std::string_view prefix);

[[nodiscard]] std::string lowercased(std::string_view text);
[[nodiscard]] std::string uppercased(std::string_view text);
/// By the rules of the user's language, and composed, so that texts that read the same compare equal.
[[nodiscard]] std::string localizedLowercased(std::string_view text);

/// Case is ignored, diacritics are not.
[[nodiscard]] bool equalsIgnoringCase(std::string_view a, std::string_view b);
[[nodiscard]] bool containsIgnoringCase(std::string_view text, std::string_view part);

/// For an ASCII `ending`, such as a unit or a file name extension.
[[nodiscard]] bool endsWithIgnoringCase(std::string_view text, std::string_view ending);

}  // namespace lq
