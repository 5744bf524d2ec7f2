#pragma once

#include <unicode/unistr.h>

#include <stdexcept>
#include <string>
#include <string_view>

/// What the sources of this folder share in talking to ICU. Not for use elsewhere.
namespace lq::Icu {

inline icu::UnicodeString fromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

inline std::string toUtf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

/// ICU fails these calls only when its data or memory is missing.
inline void check(UErrorCode status) {
    if (U_FAILURE(status))
        throw std::runtime_error{std::string{"The Unicode library failed: "} + u_errorName(status) + "."};
}

}  // namespace lq::Icu
