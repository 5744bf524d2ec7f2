#include "AppState/Usage/Crashes/CrashScanState.h"

#include "AppState/Preferences/StoredJson.h"
#include "Platform/Runtime/UnixTime.h"

namespace lq {
namespace {

/// The watermark is stored as seconds since 1 January 2001.
constexpr double referenceDateInUnixSeconds = 978'307'200;

CrashScanState decodeState(const JsonReader& json) {
    CrashScanState state{.isReading = json["isReading"].boolean(), .isTurnedOff = json["isTurnedOff"].boolean()};
    if (const std::optional<JsonReader> watermark = json.find("watermark"))
        state.watermark = fromUnixSeconds(watermark->float64() + referenceDateInUnixSeconds);
    return state;
}

}  // namespace

std::optional<WallTime> CrashScanState::beginReading(WallTime now) {
    isTurnedOff = isTurnedOff || isReading;
    isReading = !isTurnedOff;
    if (isTurnedOff)
        return std::nullopt;
    watermark = watermark.value_or(now);
    return watermark;
}

void CrashScanState::finishReading(std::optional<WallTime> newWatermark) {
    isReading = false;
    if (newWatermark)
        watermark = newWatermark;
}

bool CrashScanState::moveWatermark(WallTime time) {
    if (isReading || isTurnedOff)
        return false;
    // A watermark within the tick is the stamp of a report that the scan counted, or an earlier move's: going back
    // behind it would count that report again. One beyond `time` was set by a clock that was wrong.
    const WallTime heldBack = time - fileClockTick;
    if (!watermark || *watermark < heldBack || *watermark > time)
        watermark = heldBack;
    return true;
}

CrashScanState UsageCrashScanStore::load() const {
    return loadJson(defaults_, key, decodeState).value_or(CrashScanState{.isTurnedOff = defaults_.contains(key)});
}

void UsageCrashScanStore::save(const CrashScanState& state) const {
    Json json{{"isReading", state.isReading}, {"isTurnedOff", state.isTurnedOff}};
    if (state.watermark)
        json["watermark"] = toUnixSeconds(*state.watermark) - referenceDateInUnixSeconds;
    saveJson(defaults_, key, json);
}

}  // namespace lq
