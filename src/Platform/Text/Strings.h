#pragma once

#include "Platform/Text/CodePoint.h"

#include <string>
#include <string_view>
#include <vector>

/// Trimming and splitting of UTF-8 text. The views that come back point into the text given.
namespace lq {

/// `text` without white space and line breaks (or whatever passes `isTrimmed`) at either end.
[[nodiscard]] std::string trimmed(std::string_view text, CodePointTest isTrimmed = isWhitespace);

/// True for a text that is empty once trimmed.
[[nodiscard]] bool isBlank(std::string_view text);

/// The runs of text between white space (or whatever passes `isSeparator`); none of them is empty.
[[nodiscard]] std::vector<std::string_view> splitWords(std::string_view text, CodePointTest isSeparator = isWhitespace);

/// The lines of `text`, empty ones included. A carriage return and a line feed together are one break.
[[nodiscard]] std::vector<std::string_view> splitLines(std::string_view text);

/// The pieces between the separators, empty ones included: always one more than there are separators.
[[nodiscard]] std::vector<std::string_view> splitAt(std::string_view text, char separator);

[[nodiscard]] std::string replacingAll(std::string_view text, std::string_view target, std::string_view replacement);

}  // namespace lq
