#pragma once

#include "AppState/Rules/Welcome/LicenseDocument.h"

#include <string_view>

/// The terms that the user accepts before any audio is processed.
namespace lq::LicenseAgreement {

/// Raise it with any change to the text that users must accept anew.
inline constexpr int currentVersion = 1;

/// resources/Agreement.md, built in so that it can never be missing.
extern const std::string_view text;

[[nodiscard]] inline LicenseDocument document() {
    return LicenseDocument::parsing(text);
}

}  // namespace lq::LicenseAgreement
