#pragma once

#include "AppState/Usage/Tally/UsageDailyState.h"

namespace lq {

/// Daily parameters between the moment they are handed to the updater and the server's answer. Drop the carry whenever
/// the tally is replaced, so that a late answer never touches the new one.
class UsageDailyFlight {
public:
    [[nodiscard]] bool hasCarry() const { return carry_.has_value(); }

    /// `snapshot` is the whole of the tally's, not the delta that is sent.
    void setCarry(UsageDailySnapshot snapshot, std::string day) { carry_ = Carry{std::move(snapshot), std::move(day)}; }
    void dropCarry() { carry_.reset(); }

    /// The server has answered. The carry is gone afterwards, recorded or not.
    void deliver(UsageDailyState& state, bool sharingCounts) {
        if (carry_ && sharingCounts)
            state.noteDelivered(carry_->snapshot, carry_->day);
        dropCarry();
    }

private:
    struct Carry {
        UsageDailySnapshot snapshot;
        std::string day;
    };

    std::optional<Carry> carry_;
};

}  // namespace lq
