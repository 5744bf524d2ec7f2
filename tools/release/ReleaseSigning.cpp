/*
 * Makes Ed25519 key pairs with libsodium and builds the signed feed of a release. The signature
 * covers a message made of the version, the build and the archive's hash. Before the feed is
 * returned, it is read back with the updater's reader and its signature is verified, so a caller
 * gets either an accepted feed or an exception.
 */
#include "ReleaseSigning.h"

#include "Platform/Storage/Base64.h"
#include "Platform/Update/ReleaseFeed.h"
#include "Platform/Update/ReleaseSignature.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

#include <stdexcept>

namespace lq {

ReleaseKeys makeReleaseKeys() {
    // sodium_init() returns 1 when it has already run, so only a negative result is a failure and
    // both functions can call it.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    ReleaseKeys keys{std::string(crypto_sign_PUBLICKEYBYTES, '\0'), std::string(crypto_sign_SECRETKEYBYTES, '\0')};
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(keys.publicKey.data()),
                        reinterpret_cast<unsigned char*>(keys.secretKey.data()));
    return keys;
}

std::string signedFeed(const ReleaseToSign& release, const std::string& secretKey) {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    // libsodium gets a bare pointer and reads 64 bytes from it, so a shorter key would be read
    // past its end.
    if (secretKey.size() != crypto_sign_SECRETKEYBYTES)
        throw std::invalid_argument("the secret key is not 64 bytes");
    // The hash and the length come from separate reads, so the archive must not change in between.
    const auto sha256 = sha256OfFile(release.archive);
    if (!sha256)
        throw std::invalid_argument("the archive cannot be read");
    std::error_code error;
    const auto length = std::filesystem::file_size(release.archive, error);
    if (error)
        throw std::invalid_argument("the archive's length cannot be read");
    // The number is signed as the updater reads it; a build that is not 1 to 6 digits is refused below.
    const int build = release.build.size() <= 6 && !release.build.empty() &&
                              release.build.find_first_not_of("0123456789") == std::string::npos
                          ? std::stoi(release.build)
                          : -1;
    // The address, length and notes are not part of the message, so changing them leaves the
    // signature the same. A build such as "1234567" arrives here as -1, and the feed, which
    // carries the text as given, is refused further down.
    const std::string message = releaseSignedMessage(release.version, build, *sha256);
    std::string signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         reinterpret_cast<const unsigned char*>(secretKey.data()));

    nlohmann::json entry = {{"version", release.version},
                            {"build", release.build},
                            {"url", release.address},
                            {"length", length},
                            {"signature", encodeBase64(signature)}};
    if (!release.notes.empty())
        entry["notes"] = release.notes;
    std::string feed = nlohmann::json{{"release", entry}}.dump(2) + "\n";

    const auto read = readReleaseFeed(feed);
    if (const auto* refused = std::get_if<UpdateError>(&read))
        throw std::invalid_argument("the updater would refuse this feed: " + refused->reason);
    // A libsodium secret key is a 32-byte seed followed by the 32-byte public key, so the last 64
    // - 32 = 32 bytes are the public key.
    const std::string publicKey = secretKey.substr(crypto_sign_SECRETKEYBYTES - crypto_sign_PUBLICKEYBYTES);
    // This checks the signature as read back from the feed. A key whose two halves do not belong
    // together also fails here.
    if (!isSignedBy(publicKey, std::get<ReleaseOffer>(read).signature, message))
        throw std::invalid_argument("the signature does not verify");
    return feed;
}

}  // namespace lq
