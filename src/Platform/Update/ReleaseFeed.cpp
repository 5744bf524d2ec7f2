/*
 * Turns the body of an update feed into a checked `ReleaseOffer`, decides which addresses the
 * updater may contact, and builds the address of the feed request. The reader copies a field into
 * the offer only after checking it and returns at the first failure, so a caller never sees a
 * half-filled offer. `isAllowedUpdateAddress` is the one rule on addresses: the reader applies it
 * to the archive's address, and `isAllowedRedirect` builds on it for each hop.
 */
#include "Platform/Update/ReleaseFeed.h"

#include "Platform/Storage/Base64.h"
#include "Platform/Update/UpdaterErrors.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>

namespace lq {

namespace {

// 512 MiB; a length of exactly this much is still accepted.
constexpr std::uint64_t largestArchive = 512ULL << 20;

bool isDigits(std::string_view text, std::size_t most) {
    return !text.empty() && text.size() <= most &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Changes ASCII letters only, whatever the locale; other bytes stay as they are.
std::string lowercase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return result;
}

}  // namespace

// Every field but "notes" is required. The version and build must be JSON strings, the length a
// JSON number; fields not looked up here are ignored.
std::variant<ReleaseOffer, UpdateError> readReleaseFeed(std::string_view body) {
    // With `false` as the third argument, bad input gives a discarded value instead of an
    // exception.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded())
        return updaterError(UpdaterErrorCode::feedUnreadable, "the feed is not JSON");
    const auto refused = [](std::string why) { return updaterError(UpdaterErrorCode::feedRefused, std::move(why)); };
    if (!json.is_object() || !json.contains("release") || !json["release"].is_object())
        return refused("the feed names no release");
    const auto& release = json["release"];
    // Null both for a missing key and for a value that is not a string. The pointer leads into
    // `json`, so it must not outlive it.
    const auto text = [&](const char* key) -> const std::string* {
        const auto found = release.find(key);
        return found != release.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
    };

    ReleaseOffer offer;
    const auto* version = text("version");
    // One to four groups of digits: "10" and "1.2.3" match, "1.2.3.4.5" and "1.2-beta" do not.
    static const std::regex versionPattern("^[0-9]{1,5}(\\.[0-9]{1,5}){0,3}$");
    if (!version || !std::regex_match(*version, versionPattern))
        return refused("the release has no version of the form 1.2.3");
    offer.version = *version;

    const auto* build = text("build");
    if (!build || !isDigits(*build, 6))
        return refused("the release's build number is not 1 to 6 digits");
    // Cannot throw: six digits give at most 999999, which fits an `int`.
    offer.build = std::stoi(*build);

    const auto* address = text("url");
    if (!address || !isAllowedUpdateAddress(*address))
        return refused("the release's archive is not at an HTTPS address");
    offer.archiveAddress = *address;

    const auto length = release.find("length");
    // The type test comes first because `get` is only meaningful on a number; it also turns away
    // -1, 1.5 and "100".
    if (length == release.end() || !length->is_number_unsigned() || length->get<std::uint64_t>() == 0 ||
        length->get<std::uint64_t>() > largestArchive)
        return refused("the release's archive has no length, or an impossible one");
    offer.archiveLength = length->get<std::uint64_t>();

    const auto* signature = text("signature");
    const auto decoded = signature ? decodeBase64(*signature) : std::nullopt;
    // Only the form is checked here, not whether the signature matches an archive.
    if (!decoded || decoded->size() != 64)
        return refused("the release's signature is not 64 bytes in base64");
    offer.signature = *decoded;

    // Missing notes leave the offer's field as it was constructed, but notes of another type, even
    // null, refuse the release.
    if (release.contains("notes")) {
        const auto* notes = text("notes");
        if (!notes)
            return refused("the release's notes are not text");
        offer.notes = *notes;
    }
    return offer;
}

// Accepts HTTPS to any host, and plain HTTP only to a literal loopback address.
bool isAllowedUpdateAddress(std::string_view address) {
    const auto schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos)
        return false;
    const std::string scheme = lowercase(address.substr(0, schemeEnd));
    const std::string_view rest = address.substr(schemeEnd + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // An "@" would let text that looks like the host stand before the real one. Spaces, control
    // characters and fragments are refused anywhere in the address.
    if (authority.empty() || authority.find('@') != std::string_view::npos ||
        address.find('#') != std::string_view::npos ||
        std::ranges::any_of(address, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; }))
        return false;
    if (scheme == "https")
        return true;
    if (scheme != "http")
        return false;
    std::string_view host = authority;
    std::string_view port;
    // An IPv6 host has colons of its own, so it is split at the bracket: "[::1]:8080" gives
    // "[::1]" and ":8080".
    if (host.starts_with('[')) {
        const auto close = host.find(']');
        if (close == std::string_view::npos)
            return false;
        port = host.substr(close + 1);
        host = host.substr(0, close + 1);
    } else if (const auto colon = host.find(':'); colon != std::string_view::npos) {
        // The port keeps its colon, so that a bare ":" with no digits after it is told from no
        // port at all and refused.
        port = host.substr(colon);
        host = host.substr(0, colon);
    }
    if (!port.empty() && !(port.starts_with(':') && isDigits(port.substr(1), 5)))
        return false;
    // Compared as text, without resolving names, so "localhost" does not pass.
    return host == "127.0.0.1" || host == "[::1]";
}

bool isAllowedRedirect(std::string_view from, std::string_view to) {
    const auto isHttps = [](std::string_view address) { return lowercase(address.substr(0, 8)) == "https://"; };
    if (!isAllowedUpdateAddress(to))
        return false;
    // An allowed plain HTTP address is a loopback one, which only a loopback HTTP request may lead to.
    return isHttps(to) || (isAllowedUpdateAddress(from) && !isHttps(from));
}

// Works byte by byte and keeps only letters, digits and "-._~", so a space becomes "%20" and a
// UTF-8 "é" becomes "%C3%A9".
std::string percentEncoded(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            result += c;
        } else {
            result += '%';
            // The index comes from the unsigned byte; a negative `char` would point outside the
            // table.
            result += hex[byte >> 4];
            result += hex[byte & 15];
        }
    }
    return result;
}

std::string feedRequestAddress(std::string_view feed, const FeedParameters& parameters) {
    std::string result(feed);
    // A feed that already has a query is extended: "feed?a=1" with the pair b, "c d" gives
    // "feed?a=1&b=c%20d". Without parameters the address is returned unchanged.
    char separator = result.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [key, value] : parameters) {
        result += separator;
        result += percentEncoded(key);
        result += '=';
        result += percentEncoded(value);
        separator = '&';
    }
    return result;
}

}  // namespace lq
