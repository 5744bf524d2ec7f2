#pragma once

#include "Platform/Runtime/Signal.h"

#include <utility>

namespace lq {

/// The system's wishes about power and motion. Main thread. What a desktop does not say is off.
class DesktopSettings {
public:
    struct Values {
        bool isLowPowerActive = false;
        bool reducesMotion = false;
        bool differentiatesWithoutColor = false;

        bool operator==(const Values&) const = default;
    };

    virtual ~DesktopSettings() = default;

    [[nodiscard]] const Values& values() const { return values_; }
    Signal<> changed;

protected:
    void publish(const Values& values) {
        if (std::exchange(values_, values) != values)
            changed();
    }

private:
    Values values_;
};

}  // namespace lq
