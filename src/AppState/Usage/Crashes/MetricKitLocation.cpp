/*
 * Reduces a call-stack tree to the application's own offsets and enters the result in the tally.
 * location parses the tree, follows its heaviest path, turns it so that the event comes first, and
 * hands the matching frames to CrashLocation::make. accepts compares the diagnostic's time with
 * the scan's watermark, and record drops a fault whose identity is already there.
 */
#include "AppState/Usage/Crashes/MetricKitLocation.h"

#include "AppState/Usage/Crashes/LenientJson.h"
#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Text/Uuid.h"

namespace lq::MetricKitLocation {
namespace {

using namespace LenientJson;

/// These mark the end of a call path at which its thread began.
constexpr std::array<std::string_view, 3> launchBinaries{"dyld", "libdyld.dylib", "libsystem_pthread.dylib"};
constexpr std::size_t maximumPathLength = 513;

struct Node {
    std::optional<std::string> binary;
    std::optional<std::string> uuid;
    std::optional<std::int64_t> offset;

    [[nodiscard]] bool isThreadStart() const {
        return binary && std::ranges::find(launchBinaries, *binary) != launchBinaries.end();
    }

    /// By its UUID where both are known, else by its name.
    [[nodiscard]] bool isIn(const std::optional<std::string>& imageUUID) const {
        // Where both UUIDs are known, a binary of the same name with another UUID does not match.
        return uuid && imageUUID ? plainUuid(*uuid) == plainUuid(*imageUUID) : binary == applicationName;
    }
};

std::vector<Node> heaviestPath(const Json& callStack) {
    const auto samples = [](const Json& frame) { return integer(frame, "sampleCount").value_or(0); };
    std::vector<Node> path;
    const Json::array_t* level = &list(callStack, "callStackRootFrames");
    while (!level->empty() && path.size() < maximumPathLength) {
        // The loop condition guarantees an element here. Of subframes with 3, 7 and 7 samples the
        // first 7 is followed, and a frame without a count weighs 0.
        const Json& frame = *std::ranges::max_element(*level, {}, samples);
        path.push_back({.binary = text(frame, "binaryName"),
                        .uuid = text(frame, "binaryUUID"),
                        .offset = integer(frame, "offsetIntoBinaryTextSegment")});
        level = &list(frame, "subFrames");
    }
    return path;
}

/// From the frame of the event to the start of its thread. Empty when the tree does not tell which end is which.
std::vector<Node> pathFromEvent(const Json& tree) {
    const Json::array_t& stacks = list(tree, "callStacks");
    if (stacks.empty())
        return {};
    const auto attributed =
        std::ranges::find_if(stacks, [](const Json& stack) { return isTrue(stack, "threadAttributed"); });
    std::vector<Node> path = heaviestPath(attributed == stacks.end() ? stacks.front() : *attributed);
    // Emptiness is tested first, as back needs an element. A path that ends in a launch binary
    // already runs from the event outwards, and one that begins with dyld is reversed. With
    // neither, the order is trusted only if the tree has a stack per thread.
    if (path.empty() || path.back().isThreadStart())
        return path;
    if (path.front().isThreadStart())
        std::ranges::reverse(path);
    else if (!isTrue(tree, "callStackPerThread"))
        path.clear();
    return path;
}

}  // namespace

bool accepts(WallTime begin, const CrashScanState& state) {
    // A diagnostic from exactly the watermark counts, and without a watermark none does.
    return !state.isTurnedOff && state.watermark && begin >= *state.watermark;
}

std::optional<std::string> location(const MetricKitFound& found, const MainImage& running) {
    // Another build's binary had another UUID.
    const std::optional<std::string> imageUUID = running.build == found.build ? running.uuid : std::nullopt;
    CrashLocation::Offsets offsets;
    for (const Node& node : pathFromEvent(parse(found.callStackTreeJSON))) {
        if (node.isIn(imageUUID) && !offsets.add(node.offset))
            break;
    }
    return CrashLocation::make(found.build, running.architecture, found.kind, offsets);
}

void record(const std::string& location, CrashLocation::Kind kind, UsageTally& tally) {
    const std::optional<std::string> identity = CrashLocation::identity(location);
    // Kinds are ignored here, so a hang at the first offset of a known crash is not entered again.
    const auto isAmong = [&](const std::vector<std::string>& entries) {
        return std::ranges::find(entries, identity, CrashLocation::identity) != entries.end();
    };
    if (!identity || isAmong(tally.crashAt) || isAmong(tally.daily.delivered.crashAt))
        return;
    // The location is noted whatever its kind, and a crash raises the count only if the tally took
    // it.
    if (tally.noteCrashAt(location) && kind == CrashLocation::Kind::crash)
        raiseCount(tally.crashes);
}

}  // namespace lq::MetricKitLocation
