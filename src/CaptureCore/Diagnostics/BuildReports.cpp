/*
 * Turns the findings of a build into stage reports, each a stage, a verdict and one line of text.
 * Nothing here queries the audio system or changes the build; the functions only word what they
 * are given. Phrases that begin with `SIGNATURE` mark particular conditions within the longer
 * line.
 */
#include "CaptureCore/Diagnostics/BuildReports.h"

#include "CaptureCore/Diagnostics/MixerSignatures.h"

#include <fmt/format.h>

#include <cctype>

namespace lq::BuildReports {

namespace {

bool isAppBundle(std::string path) {
    // The path is a copy, so lowering its case leaves the caller's string alone, and a bundle
    // ending in `.APP` counts as well. Taking each letter as `unsigned char` matters because
    // `tolower` is undefined for negative values, which bytes of non-ASCII text can be.
    std::ranges::transform(path, path.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return path.ends_with(".app");
}

std::string describeGrouping(const AppBusResolution& resolution) {
    std::vector<std::string> entries;
    for (const auto& [key, source] : resolution.groupingSources)
        entries.push_back(fmt::format("{}→{}", key, rawValue(source)));
    return fmt::format("grouping=[{}]", fmt::join(entries, ","));
}

std::string describeAttribution(const TapChannelAttribution& attribution, int channelCount,
                                const MixerTopologyOutcome& topology) {
    using Derivation = TapChannelAttribution::Derivation;
    // This case comes first because with two or more buses the mixer decides which channels belong
    // to what, and the attribution passed in is left out of the text.
    if (topology.buses.size() >= 2) {
        return fmt::format("per-app mixer owns attribution: {} buses × {} channels; {}", topology.buses.size(),
                           tapChannelCount, topology.verification.summary());
    }
    if (attribution.derivation != Derivation::positionalFallback) {
        const bool isSingleStream = attribution.derivation == Derivation::singleStream;
        return fmt::format("tap attributed to channels [{}..{}] via {} ({})", attribution.channelOffset,
                           attribution.channelOffset + tapChannelCount - 1,
                           isSingleStream ? "single-stream" : "terminal-type-elimination", attribution.detail);
    }
    // From here on the attribution is the fallback, and only the total width picks the wording: 2
    // channels match the pair, 0 or 1 are too narrow, and 4 would be reported as wider than the
    // tap.
    if (channelCount == tapChannelCount)
        return fmt::format("matches the tap's stereo pair ({})", attribution.detail);
    if (channelCount < tapChannelCount) {
        return fmt::format(
            "aggregate input is narrower than the tap ({}); the render path reads what exists positionally",
            attribution.detail);
    }
    return fmt::format("tap expects {}; SIGNATURE aggregate-input-wider-than-tap: attribution fallback ({}); the "
                       "render path reads channels [0..{}] positionally",
                       tapChannelCount, attribution.detail, tapChannelCount - 1);
}

std::string_view describeEcho(std::optional<bool> tapListHasSystemTap) {
    // A list that could not be read is kept apart from one that was read and lacks the tap.
    if (!tapListHasSystemTap)
        return "tapList echo unreadable";
    return *tapListHasSystemTap ? "tapList echo contains our tap" : "tapList echo MISSING our tap";
}

}  // namespace

std::string launchIdentityDetail(const HostIdentity& host) {
    return fmt::format("bundleID={}, launchServicesID={}, appBundle={}", host.bundleIdentifier.value_or("<missing>"),
                       host.launchServicesIdentifier.value_or("<missing>"), isAppBundle(host.bundlePath));
}

CaptureStageReport launchIdentity(const HostIdentity& host) {
    const std::string detail = launchIdentityDetail(host);
    // Both conditions must hold: the path names an app bundle, and the bundle's own identifier
    // equals the one from Launch Services. The failure text repeats the same detail, so either
    // verdict shows the values compared.
    if (isAppBundle(host.bundlePath) && host.bundleIdentifier == host.launchServicesIdentifier)
        return {CaptureStage::bundleIdentity, true, detail};
    return {CaptureStage::bundleIdentity, false,
            fmt::format("bare/wrong launch identity; run the signed .app via open or Finder ({})", detail)};
}

CaptureStageReport mixerTopology(const MixerTopologyOutcome& topology, const AppBusResolution& resolution,
                                 bool hasResponsibilityLookup) {
    // The general description always comes first, and the signatures that follow are added only
    // for conditions that apply, so the start of the line has the same layout in every report.
    std::vector<std::string> parts{topology.summary(), describeMixerBuses(topology.buses), describeGrouping(resolution),
                                   fmt::format("responsibilityLookup={}", hasResponsibilityLookup)};
    // Apps that could not be resolved, or that play to an output of their own, are handed over
    // here for wording, but they do not affect the verdict below.
    std::ranges::move(mixerAppSignatures(resolution.unresolvedKeys, resolution.onOwnOutputKeys),
                      std::back_inserter(parts));
    if (!resolution.evictedKeys.empty())
        parts.push_back(
            fmt::format("SIGNATURE mixer-bus-ceiling-evicted=[{}]", fmt::join(resolution.evictedKeys, ",")));
    std::ranges::move(mixerTopologySignatures(topology.degradation, topology.verification.defects),
                      std::back_inserter(parts));

    // The stage passes only with no degradation, no verification defects and no evicted apps. One
    // evicted key is enough to fail it, even if the remaining topology verified without a defect.
    const bool passed = std::holds_alternative<TopologyDegradation::None>(topology.degradation) &&
                        topology.verification.defects.empty() && resolution.evictedKeys.empty();
    return {CaptureStage::mixerTopology, passed, fmt::to_string(fmt::join(parts, "; "))};
}

CaptureStageReport aggregate(std::string_view outputUID, std::span<const InputStreamInfo> streams,
                             const TapChannelAttribution& attribution, const MixerTopologyOutcome& topology,
                             std::optional<bool> tapListHasSystemTap) {
    // The total is computed once, so the number printed and the case chosen in
    // `describeAttribution` rest on the same value.
    const int channelCount = totalChannelCount(streams);
    // The verdict is always a pass: an attribution fallback or a missing tap shows only in the
    // text, so a reader has to look at the detail for them.
    return {CaptureStage::aggregate, true,
            fmt::format("realMainUID={}, aggregate input channels={}; streams=[{}]; {}; {}", outputUID, channelCount,
                        describeInputStreams(streams), describeAttribution(attribution, channelCount, topology),
                        describeEcho(tapListHasSystemTap))};
}

}  // namespace lq::BuildReports
