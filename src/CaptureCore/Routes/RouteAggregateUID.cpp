/*
 * Builds a UID from a prefix, a readable piece of the destination's UID and a hash. The same two
 * arguments give the same UID again.
 */
#include "CaptureCore/Routes/RouteAggregateUID.h"

#include "CaptureCore/Devices/OwnDevices.h"
#include "Platform/Text/CodePoint.h"

#include <fmt/core.h>

#include <cstdint>

namespace lq {
namespace {

constexpr std::size_t readableLength = 24;

bool isKept(char32_t scalar) {
    return (scalar >= 'a' && scalar <= 'z') || (scalar >= 'A' && scalar <= 'Z') || isAsciiDigit(scalar) ||
           scalar == '.';
}

std::string readablePart(std::string_view uid) {
    std::string part;
    // A code point becomes one character however many bytes it has, so "A:é" turns into "A--".
    while (!uid.empty() && part.size() < readableLength) {
        const CodePoint scalar = firstCodePoint(uid);
        part += isKept(scalar.value) ? static_cast<char>(scalar.value) : '-';
        uid.remove_prefix(scalar.byteCount);
    }
    return part;
}

std::uint64_t fnv1a(std::string_view bytes) {
    constexpr std::uint64_t offsetBasis = 0xcbf29ce484222325;
    constexpr std::uint64_t prime = 0x100000001b3;
    std::uint64_t hash = offsetBasis;
    // The cast keeps bytes from 0x80 up from being sign-extended where `char` is signed, which
    // would change the hash.
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * prime;
    return hash;
}

}  // namespace

std::string routeAggregateUID(std::string_view destinationUID, std::string_view groupKey) {
    const std::string readable = readablePart(destinationUID);
    // Hashes the whole UID, as the readable part is cut and simplified. The null between the two
    // keeps "ab" with "c" apart from "a" with "bc".
    const std::uint64_t hash = fnv1a(std::string(destinationUID) + '\0' + std::string(groupKey));
    return fmt::format("{}{}{}{:016x}", routeAggregateUIDPrefix, readable, readable.empty() ? "" : "-", hash);
}

}  // namespace lq
