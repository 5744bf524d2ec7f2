#pragma once

#include "Platform/Text/RawValue.h"

#include <cstdint>
#include <string>
#include <vector>

/// All that is kept of a crash: "1234:x:c:1f2e0-a3c4" is the build, the architecture, the kind of event and offsets
/// into the application's own binary, innermost call first.
namespace lq::CrashLocation {

enum class Kind { crash, hang, cpu, disk };

constexpr auto rawValues(Kind) {
    return std::array{"c", "h", "p", "d"};
}

inline constexpr std::size_t maxOffsets = 5;

/// The offsets of one call stack, gathered from its innermost frame outwards.
class Offsets {
public:
    /// Answers whether more are wanted. One that is missing or out of range ends the walk.
    bool add(std::optional<std::int64_t> offset);

    [[nodiscard]] const std::vector<std::uint32_t>& values() const { return values_; }

private:
    std::vector<std::uint32_t> values_;
};

/// `architecture` is "arm64" or "x86_64", and `build` one to six digits. None for anything else, or without an offset.
[[nodiscard]] std::optional<std::string> make(std::string_view build, std::string_view architecture, Kind kind,
                                              const Offsets& offsets);

[[nodiscard]] bool isValid(std::string_view text);

/// Build, architecture and first offset: what two locations share when they are the same fault, whatever their kind.
[[nodiscard]] std::optional<std::string> identity(std::string_view location);

/// An entry that was stored before locations had a kind is a crash. Any other stays as it is.
[[nodiscard]] std::string migrateCrashEntry(std::string_view entry);

}  // namespace lq::CrashLocation
