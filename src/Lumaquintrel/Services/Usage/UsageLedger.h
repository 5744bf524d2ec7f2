#pragma once

#include "AppState/Usage/Tally/UsageDailyFlight.h"
#include "AppState/Usage/Tally/UsageTallyStore.h"

namespace lq {

/// The live tally. It is stored whenever it changes, and the daily set in flight goes with it when it is replaced.
class UsageLedger {
public:
    using Change = std::function<void(UsageTally&)>;

    explicit UsageLedger(Preferences& preferences) : store_(preferences) {}

    [[nodiscard]] const UsageTally& tally() const { return tally_; }

    void load() { tally_ = store_.load(); }
    void edit(const Change& change);
    /// Gives the tally away and begins a new one.
    [[nodiscard]] UsageTally take();
    /// Leaves nothing, in memory or stored.
    void clear();
    void rollWeek(const std::string& today);

    /// A daily set that was made from the tally as it is now has gone to the updater.
    void beginFlight(const std::string& today) { flight_.setCarry(tally_.dailySnapshot(), today); }
    void abandonFlight() { flight_.dropCarry(); }
    void landFlight(bool sharingCounts);

private:
    const UsageTallyStore store_;
    UsageTally tally_;
    UsageDailyFlight flight_;
};

}  // namespace lq
