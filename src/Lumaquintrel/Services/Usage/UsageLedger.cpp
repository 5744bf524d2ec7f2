/*
 * Changes the tally in memory and stores an edit only if it made a difference; replacing the tally
 * first drops the carried daily set.
 */
#include "Lumaquintrel/Services/Usage/UsageLedger.h"

#include <utility>

namespace lq {

void UsageLedger::edit(const Change& change) {
    const UsageTally before = tally_;
    change(tally_);
    if (tally_ != before)
        store_.save(tally_);
}

UsageTally UsageLedger::take() {
    abandonFlight();
    // The successor is built before the exchange, so the facts it keeps come from the tally given
    // away.
    UsageTally taken = std::exchange(tally_, tally_.freshKeepingFacts());
    store_.save(tally_);
    return taken;
}

void UsageLedger::clear() {
    abandonFlight();
    tally_ = {};
    store_.clear();
}

void UsageLedger::rollWeek(const std::string& today) {
    edit([&](UsageTally& tally) { tally.rollWeek(today, flight_.hasCarry()); });
}

void UsageLedger::landFlight(bool sharingCounts) {
    edit([&](UsageTally& tally) { flight_.deliver(tally.daily, sharingCounts); });
}

}  // namespace lq
