/*
 * Builds the mixer page's rows, divides them into two lists and words the note below them. `build`
 * decides the state of each row from the volumes and the buses, and `split` and `footnote` work
 * from those rows alone. Both keep the order that `build` gave, so the names in the note follow
 * the order of the rows.
 */
#include "AppState/Rules/Mixer/MixerRows.h"

#include "Platform/Text/Collation.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace lq::MixerRows {
namespace {

bool comesBefore(const MixerCandidate& a, const MixerCandidate& b) {
    const std::weak_ordering byName = localizedStandardCompare(a.displayName, b.displayName);
    // Equal names fall back to the key, so that two apps with the same name don't change places
    // when the candidates arrive in another order.
    return std::is_neq(byName) ? std::is_lt(byName) : a.key < b.key;
}

/// "Alpha, Beta and Gamma".
std::string spokenList(std::span<const std::string> names) {
    // `names` must not be empty. A single name is answered here, as the format below would put
    // "and" before it with nothing in front.
    if (names.size() == 1)
        return names.front();
    return fmt::format("{} and {}", fmt::join(names.first(names.size() - 1), ", "), names.back());
}

}  // namespace

std::vector<MixerRow> build(std::vector<MixerCandidate> candidates, const AppVolumeState& volumes,
                            const std::set<std::string>& busKeys, bool hasBuses, int ceiling,
                            const std::map<std::string, std::string>& knownNames) {
    const auto isAdjusted = [&](const MixerCandidate& candidate) { return volumes.apps.contains(candidate.key); };
    // Only candidates count, so a stored volume whose app is not among them takes no room. With a
    // ceiling of 8, eight adjusted candidates are not over it, but nine are.
    const bool isOverCeiling = std::ranges::count_if(candidates, isAdjusted) > ceiling;
    std::ranges::stable_sort(candidates, comesBefore);

    std::vector<MixerRow> rows;
    for (const MixerCandidate& candidate : candidates) {
        const bool hasVolume = isAdjusted(candidate);
        const bool isApplied = !hasBuses || busKeys.contains(candidate.key);
        rows.push_back({
            .key = candidate.key,
            .displayName = candidate.displayName,
            .setting = hasVolume ? volumes.apps.at(candidate.key) : AppVolumeSetting{},
            .state = hasVolume && !isApplied ? MixerRow::State::notApplying : MixerRow::State::applying,
            .isAdjusted = hasVolume,
            .isPlaying = candidate.isRunningOutput,
            .isBlockedByCeiling = isOverCeiling && !isApplied,
            .isRegularApp = candidate.isRegularApp,
        });
    }

    // An app that is not a candidate gets a row only if it is both in this list and in `apps`; the
    // check of `apps` also keeps `at` below from throwing.
    for (const std::string& key : volumes.recencyOrder) {
        const bool isRunning = std::ranges::find(candidates, key, &MixerCandidate::key) != candidates.end();
        if (isRunning || !volumes.apps.contains(key))
            continue;
        rows.push_back({
            .key = key,
            .displayName = knownNames.contains(key) ? knownNames.at(key) : key,
            .setting = volumes.apps.at(key),
            .state = MixerRow::State::notRunning,
            .isAdjusted = true,
        });
    }
    return rows;
}

MixerSplitList split(const std::vector<MixerRow>& rows) {
    MixerSplitList list;
    for (const MixerRow& row : rows)
        (row.isAdjusted ? list.controlled : list.pool).push_back(row);
    return list;
}

std::optional<MixerFootnote> footnote(const std::vector<MixerRow>& rows) {
    std::vector<std::string> blocked;
    std::vector<std::string> pending;
    for (const MixerRow& row : rows) {
        // Rows that are not running have another state, so they are never mentioned.
        if (row.state == MixerRow::State::notApplying)
            (row.isBlockedByCeiling ? blocked : pending).push_back(row.displayName);
    }

    // Blocked apps take precedence: while there are any, the pending ones go unmentioned.
    if (!blocked.empty()) {
        return MixerFootnote{.text = fmt::format("The mixer is full. Move an app to Other apps to make room for {}.",
                                                 spokenList(blocked)),
                             .isActionable = true};
    }
    if (pending.empty())
        return std::nullopt;
    const bool isOne = pending.size() == 1;
    return MixerFootnote{
        fmt::format("{} {} not being adjusted right now. The mixer will pick {} up on the next change.",
                    fmt::join(pending, ", "), isOne ? "is" : "are", isOne ? "it" : "them")};
}

}  // namespace lq::MixerRows
