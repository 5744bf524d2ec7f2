#pragma once

#include "Platform/Update/FeedParameter.h"
#include "Platform/Update/Updater.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// The feed: one small JSON object over HTTPS that names the newest release. Its format is in docs/releasing.md.

namespace lq {

/// The release that a feed offers, as it was read; nothing in it is trusted until its signature is checked.
struct ReleaseOffer {
    std::string version;  ///< As users see it, "1.2.0".
    int build = 0;        ///< Rises with every release; what decides which release is newer.
    std::string archiveAddress;
    std::uint64_t archiveLength = 0;
    std::string signature;  ///< The 64 bytes of the Ed25519 signature.
    std::string notes;      ///< Plain text.

    bool operator==(const ReleaseOffer&) const = default;
};

/// The offer, or why the feed was refused: `feedUnreadable` for a body that is not JSON, `feedRefused` for any field
/// that is missing or malformed.
[[nodiscard]] std::variant<ReleaseOffer, UpdateError> readReleaseFeed(std::string_view body);

/// HTTPS, or plain HTTP to this computer's loopback address (127.0.0.1 or [::1]) alone. Never an address with a user
/// name, a password or a fragment.
[[nodiscard]] bool isAllowedUpdateAddress(std::string_view address);

/// Whether a request to `from` may follow a redirect to `to`: to an allowed address, never from HTTPS down to plain
/// HTTP, so that a feed served over HTTPS cannot send the updater to a program listening on the loopback address.
[[nodiscard]] bool isAllowedRedirect(std::string_view from, std::string_view to);

/// The feed's address with the parameters appended as query items, in their order.
[[nodiscard]] std::string feedRequestAddress(std::string_view feed, const FeedParameters& parameters);

/// RFC 3986: every byte but the unreserved ones as "%XX".
[[nodiscard]] std::string percentEncoded(std::string_view text);

}  // namespace lq
