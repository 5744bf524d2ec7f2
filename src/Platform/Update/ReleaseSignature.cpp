/*
 * Hashes files and checks Ed25519 signatures with libsodium. Both public functions start the
 * library themselves, so a caller needs no set-up and may use either one first.
 */
#include "Platform/Update/ReleaseSignature.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <fstream>
#include <stdexcept>

namespace lq {

namespace {

// sodium_init gives 0 on the first start, 1 when already started and -1 on failure, hence the test
// for >= 0. The static keeps the one result, so after a failure later calls throw as well.
void initializeSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not start");
}

}  // namespace

std::optional<std::string> sha256OfFile(const std::filesystem::path& file) {
    initializeSodium();
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    std::array<char, 1 << 16> buffer{};
    // The last read usually comes up short and ends the loop; gcount still counts its bytes, so
    // the tail is hashed too.
    while (stream) {
        stream.read(buffer.data(), buffer.size());
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(buffer.data()),
                                  static_cast<unsigned long long>(stream.gcount()));
    }
    if (stream.bad())
        return std::nullopt;
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256_final(&state, digest.data());
    std::string hex;
    for (const unsigned char byte : digest)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

bool isSignedBy(std::string_view publicKey, std::string_view signature, std::string_view message) {
    initializeSodium();
    // libsodium takes bare pointers and reads fixed lengths from them, so a shorter key or
    // signature must be turned away first.
    if (publicKey.size() != crypto_sign_PUBLICKEYBYTES || signature.size() != crypto_sign_BYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                       reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                                       reinterpret_cast<const unsigned char*>(publicKey.data())) == 0;
}

}  // namespace lq
