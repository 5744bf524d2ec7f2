/*
 * Turns the settings and the tally into key and value pairs for a report. rows covers the setup
 * and the tallied events, dailyRows just the crashes and notices of a delta, and both fill a Rows
 * collector that drops empty values. An absent fact can therefore be passed on as empty text. Both
 * give an empty list when isCopyNumber refuses the copy number.
 */
#include "AppState/Usage/Report/UsageReport.h"

#include "AppState/Rules/KeyList.h"
#include "AppState/Usage/Consent/UsageCopyStore.h"
#include "AppState/Usage/Crashes/CrashLocation.h"
#include "AppState/Usage/HexText.h"
#include "AppState/Usage/Report/UsageBuckets.h"
#include "AppState/Usage/Tally/UsageNoticeCounter.h"

#include <fmt/format.h>

#include <set>
#include <vector>

namespace lq::UsageReport {
namespace {

bool isHeadphonesID(std::string_view text) {
    constexpr std::string_view prefix = "autoeq-";
    constexpr std::size_t digitCount = 24;
    // The prefix test has to come first, since substr throws when asked to start past the end. An
    // accepted text has 7 + 24 = 31 characters.
    return text.starts_with(prefix) && isHexText(text.substr(prefix.size()), digitCount, digitCount);
}

std::string_view onOrOff(bool isOn) {
    return isOn ? "on" : "off";
}

/// "lqUse" and `holdToHear` make "lqUseHoldToHear".
std::string keyOf(std::string_view prefix, HasRawValues auto counted) {
    const std::string_view name = rawValue(counted);
    // The sum is an int, and the c format prints it as a letter: h gives 104 - 97 + 65 = 72, which
    // is H. Names must begin with a lower-case ASCII letter.
    return fmt::format("{}{:c}{}", prefix, name.front() - 'a' + 'A', name.substr(1));
}

/// "equalizer,mixer": the pages seen, in their order.
std::string pageList(const std::set<UsagePage>& pages) {
    std::vector<std::string_view> names;
    names.reserve(pages.size());
    for (const UsagePage page : pages)
        names.push_back(rawValue(page));
    return fmt::to_string(fmt::join(names, ","));
}

/// Collects rows, and leaves out those that would have no value.
class Rows {
public:
    void add(std::string_view key, std::string_view value) {
        if (!value.empty())
            rows_.push_back({std::string{key}, std::string{value}});
    }

    // A count below 1 has no range and becomes empty text, which add drops.
    void addCount(std::string_view key, UsageCount count) { add(key, UsageBuckets::count(count).value_or("")); }

    template <HasRawValues Counted>
    void addCounts(std::string_view keyPrefix, const UsageCounts& counts) {
        // Going through the known cases fixes the order of the rows and leaves out stored names
        // that match no case.
        for (const Counted counted : allCases<Counted>())
            addCount(keyOf(keyPrefix, counted), countOf(counts, rawValue(counted)));
    }

    void addNotices(const UsageCounts& notices) {
        for (const StudioNotice::Kind kind : allCases<StudioNotice::Kind>()) {
            if (isCountedNotice(kind))
                addCount(keyOf("lqNotice", kind), countOf(notices, rawValue(kind)));
        }
    }

    void addCrashLocations(const std::vector<std::string>& entries) {
        std::vector<std::string> locations = KeyList{entries}.keys();
        // Entries are checked before the cut, so that malformed ones take no place from good ones.
        // A valid entry has no comma, so the joined list can be split again.
        std::erase_if(locations, std::not_fn(CrashLocation::isValid));
        // Without min, resize would pad a shorter list with empty strings, and join would add
        // stray commas.
        locations.resize(std::min(locations.size(), UsageTally::maximumCrashLocations));
        add("lqCrashAt", fmt::to_string(fmt::join(locations, ",")));
    }

    // Moves the rows out, and so can be called only on a collector that is given up.
    [[nodiscard]] FeedParameters finish() && { return std::move(rows_); }

private:
    FeedParameters rows_;
};

void addSetupAndLoad(Rows& rows, const UsageReportInput& input) {
    if (input.headphonesID && isHeadphonesID(*input.headphonesID))
        rows.add("lqHeadphones", *input.headphonesID);
    if (input.tally.daysCounted > 0)
        rows.add("lqDays", fmt::to_string(std::min<UsageCount>(input.tally.daysCounted, UsageTally::daysPerWeek)));
    rows.add("lqOutput", rawValue(input.output));
    if (input.outputRate)
        rows.add("lqRate", rawValue(*input.outputRate));
    rows.add("lqEq", rawValue(input.mode));
    rows.add("lqAutoGain", onOrOff(input.autoGain));
    if (input.preset)
        rows.add("lqPreset", rawValue(*input.preset));
    // An unknown number of presets gives no row, while a known zero is sent as 0.
    if (input.savedPresets)
        rows.add("lqSaved", UsageBuckets::saved(*input.savedPresets));
    rows.add("lqMixer", UsageBuckets::mixer(input.mixerApps));
    rows.add("lqPages", pageList(input.tally.pages));
    rows.add("lqShortcut", onOrOff(input.desktop.shortcutOn));
    rows.add("lqLogin", onOrOff(input.desktop.loginOn));
    rows.add("lqDock", rawValue(input.desktop.dock));
    if (input.cpuPercent)
        rows.add("lqCpu", UsageBuckets::cpu(*input.cpuPercent));
    if (input.memoryMegabytes)
        rows.add("lqMemory", UsageBuckets::memory(*input.memoryMegabytes));
}

void addEvents(Rows& rows, const UsageTally& tally, bool includesCrashFacts) {
    rows.addCount("lqGaps", tally.gaps);
    rows.addCount("lqRestarts", tally.restarts);
    rows.addCount("lqGuards", tally.guards);
    // The flag covers the crash count, the locations and the abnormal exits; the rows around them
    // do not depend on it.
    if (includesCrashFacts) {
        rows.addCount("lqCrashes", tally.crashes);
        rows.addCrashLocations(tally.crashAt);
        rows.addCount("lqAbnormal", tally.abnormalExits);
    }
    rows.addCounts<UsageFeature>("lqUse", tally.uses);
    rows.addCount("lqCallMode", tally.callModeSwitches);
    rows.addCount("lqOutputs", tally.outputSwitches);
    rows.addCounts<UsageUpdateStep>("lqUpd", tally.updateFailures);
    rows.addNotices(tally.notices);
}

}  // namespace

FeedParameters rows(const UsageReportInput& input) {
    if (!isCopyNumber(input.copyNumber))
        return {};
    Rows report;
    report.add(copyKey, input.copyNumber);
    addSetupAndLoad(report, input);
    addEvents(report, input.tally, input.includesCrashFacts);
    return std::move(report).finish();
}

FeedParameters dailyRows(const std::string& copyNumber, const UsageDailySnapshot& delta, bool includesCrashFacts,
                         bool includesNoticeFacts) {
    Rows facts;
    if (includesCrashFacts) {
        facts.addCrashLocations(delta.crashAt);
        facts.addCount("lqCrashes", delta.crashes);
    }
    if (includesNoticeFacts)
        facts.addNotices(delta.notices);

    FeedParameters daily = std::move(facts).finish();
    // This is tested before the copy number and the daily mark go in, or a delta without facts
    // would still give two rows.
    if (daily.empty() || !isCopyNumber(copyNumber))
        return {};
    // Two crashes without locations or notices give the copy number, the daily mark and lqCrashes
    // as 1-9, in that order.
    daily.insert(daily.begin(), {{std::string{copyKey}, copyNumber}, {std::string{dailyKey}, "1"}});
    return daily;
}

}  // namespace lq::UsageReport
