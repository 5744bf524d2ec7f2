#include "AppState/Rules/Settings/SupportLinks.h"

#include "Platform/Runtime/ApplicationIdentity.h"

#include <fmt/core.h>

namespace lq::SupportLinks {
namespace {

/// Leaves only what can have no meaning in a "mailto" URL, so that no text can add a header to the mail.
std::string percentEncoded(std::string_view text) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~@";
    std::string encoded;
    for (const char byte : text) {
        if (plain.find(byte) != std::string_view::npos)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

}  // namespace

std::string emailHelp() {
    return fmt::format("Opens Mail to {}", supportAddress);
}

std::string supportMailURL(std::string_view subjectSuffix) {
    const std::string subject = fmt::format("{} {}", applicationName, subjectSuffix);
    return fmt::format("mailto:{}?subject={}", percentEncoded(supportAddress), percentEncoded(subject));
}

}  // namespace lq::SupportLinks
