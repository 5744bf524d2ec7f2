#pragma once

#include "Platform/Runtime/FileDescriptor.h"
#include "Platform/Runtime/Scheduler.h"

#include <memory>
#include <string>
#include <vector>

struct sd_bus;
struct sd_bus_message;

namespace lq {

/// As much of logind as concerns sleep, on the bus at an address. It answers in the scheduler's turns.
class StandInLogind {
public:
    enum class Role {
        genuine,
        impostor  ///< Sends the same signals, but does not own logind's name.
    };

    StandInLogind(Scheduler& scheduler, const std::string& busAddress, Role role = Role::genuine);

    /// Returns when the bus has passed the signal on.
    void announceSleep() { announce(true); }
    void announceWake() { announce(false); }

    /// How many of the delay locks on sleep that it has handed out are still held.
    [[nodiscard]] std::size_t delayLockCount() const;

private:
    void announce(bool isGoingToSleep);
    void answerCalls();
    int inhibit(sd_bus_message* call);

    Scheduler& scheduler_;
    std::unique_ptr<sd_bus, sd_bus* (*)(sd_bus*)> bus_;
    std::vector<FileDescriptor> locks_;  ///< The reading ends of pipes.
    Timer nextAnswers_;
};

}  // namespace lq
