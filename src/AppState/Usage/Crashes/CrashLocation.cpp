/*
 * Writes, checks and compares the short text that stands for a place in the code. make formats the
 * pieces and then puts the result through isValid, so the checks there are the one gate for what
 * it returns. identity and migrateCrashEntry split the text at its colons and tell the forms apart
 * by the number of pieces.
 */
#include "AppState/Usage/Crashes/CrashLocation.h"

#include "AppState/Usage/HexText.h"
#include "Platform/Text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace lq::CrashLocation {
namespace {

constexpr std::size_t maximumBuildDigits = 6;
constexpr std::size_t maximumOffsetDigits = 8;

std::string_view letterOf(std::string_view architecture) {
    if (architecture == "arm64")
        return "a";
    return architecture == "x86_64" ? "x" : "";
}

bool isArchitectureLetter(std::string_view text) {
    return text == "a" || text == "x";
}

bool isBuild(std::string_view text) {
    return text.size() <= maximumBuildDigits && consistsOf(text, isAsciiDigit);
}

bool isOffsetList(std::string_view text) {
    const std::vector<std::string_view> offsets = splitAt(text, '-');
    const auto isOffset = [](std::string_view offset) { return isHexText(offset, 1, maximumOffsetDigits); };
    return offsets.size() <= maxOffsets && std::ranges::all_of(offsets, isOffset);
}

}  // namespace

bool Offsets::add(std::optional<std::int64_t> offset) {
    if (!offset || !std::in_range<std::uint32_t>(*offset))
        return false;
    values_.push_back(static_cast<std::uint32_t>(*offset));
    // The fifth offset is stored and still answers false. A caller has to stop there, because
    // isOffsetList refuses a sixth and make would then give none.
    return values_.size() < maxOffsets;
}

std::optional<std::string> make(std::string_view build, std::string_view architecture, Kind kind,
                                const Offsets& offsets) {
    // The x format applies to each joined offset: 127712 and 41924 become 1f2e0-a3c4.
    std::string text =
        fmt::format("{}:{}:{}:{:x}", build, letterOf(architecture), rawValue(kind), fmt::join(offsets.values(), "-"));
    if (!isValid(text))
        return std::nullopt;
    return text;
}

bool isValid(std::string_view text) {
    const std::vector<std::string_view> pieces = splitAt(text, ':');
    return pieces.size() == 4 && isBuild(pieces[0]) && isArchitectureLetter(pieces[1]) &&
           fromRawValue<Kind>(pieces[2]) && isOffsetList(pieces[3]);
}

// The kind is left out: 1234:x:c:1f2e0-a3c4 and 1234:x:h:1f2e0 both give 1234:x:1f2e0. That result
// has three pieces, so a second pass returns it unchanged.
std::optional<std::string> identity(std::string_view location) {
    const std::vector<std::string_view> pieces = splitAt(location, ':');
    if (pieces.size() == 3)
        return std::string{location};
    if (pieces.size() != 4)
        return std::nullopt;
    for (const std::string_view offset : splitAt(pieces[3], '-')) {
        if (!offset.empty())
            return fmt::format("{}:{}:{}", pieces[0], pieces[1], offset);
    }
    return std::nullopt;
}

std::string migrateCrashEntry(std::string_view entry) {
    const std::vector<std::string_view> pieces = splitAt(entry, ':');
    // 1234:x:1f2e0 becomes 1234:x:c:1f2e0, and that has four pieces, so migrating again changes
    // nothing.
    if (pieces.size() != 3 || !isArchitectureLetter(pieces[1]))
        return std::string{entry};
    return fmt::format("{}:{}:{}:{}", pieces[0], pieces[1], rawValue(Kind::crash), pieces[2]);
}

}  // namespace lq::CrashLocation
