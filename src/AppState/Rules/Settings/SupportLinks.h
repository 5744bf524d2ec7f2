#pragma once

#include <string>
#include <string_view>

namespace lq::SupportLinks {

// These are settings of the build: see cmake/Addresses.cmake.
extern const std::string_view supportAddress;
extern const std::string_view chatURL;
extern const std::string_view privacyURL;
extern const std::string_view tipURL;
extern const std::string_view tipService;  ///< Its name, as the tip button's help names it.

inline constexpr std::string_view emailTitle = "Email Support";
[[nodiscard]] std::string emailHelp();

inline constexpr std::string_view chatTitle = "Join the Discord";
inline constexpr std::string_view chatHelp = "Opens the Lumaquintrel Discord in your browser";

inline constexpr std::string_view privacyTitle = "Privacy";
inline constexpr std::string_view privacyHelp = "Opens the privacy notice in your browser";

/// A "mailto" URL, already percent-encoded, whose subject is the application's name, a space and the suffix.
[[nodiscard]] std::string supportMailURL(std::string_view subjectSuffix);

}  // namespace lq::SupportLinks
