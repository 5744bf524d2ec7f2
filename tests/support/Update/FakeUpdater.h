#pragma once

#include "Platform/Update/Updater.h"

#include <ostream>

namespace lq {

inline void PrintTo(const FeedParameter& parameter, std::ostream* to) {
    *to << parameter.key << "=" << parameter.value;
}

/// What a `FakeUpdater` holds when it is made.
struct FakeUpdaterState {
    bool isAutomatic = true;
    bool canCheck = false;
    std::optional<WallTime> lastCheck;
};

/// Does what it is told and remembers what it was asked; it reaches no server.
class FakeUpdater final : public Updater {
public:
    explicit FakeUpdater(const FakeUpdaterState& state = {})
        : isAutomatic(state.isAutomatic), canCheck(state.canCheck), lastCheck(state.lastCheck) {}

    void start() override { ++starts; }
    [[nodiscard]] bool automaticChecks() const override { return isAutomatic; }
    void setAutomaticChecks(bool isOn) override { isAutomatic = isOn; }
    [[nodiscard]] bool canCheckForUpdates() const override { return canCheck; }
    [[nodiscard]] std::optional<WallTime> lastCheckDate() const override { return lastCheck; }
    void setSendsSystemProfile(bool sends) override { sendsProfile = sends; }
    void checkForUpdates() override { ++userChecks; }
    void checkForUpdateInformation() override { ++quietChecks; }

    /// As the updater does after one of its properties changed.
    void tell() { onChange_(); }

    bool isAutomatic;
    bool canCheck;
    std::optional<WallTime> lastCheck;
    std::optional<bool> sendsProfile;
    int starts = 0;
    int userChecks = 0;
    int quietChecks = 0;
};

}  // namespace lq
