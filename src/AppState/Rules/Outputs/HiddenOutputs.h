#pragma once

#include "AppState/Rules/KeyList.h"

#include <string_view>

namespace lq {

/// The outputs that the user took out of the device lists, by UID.
struct HiddenOutputs {
    KeyList hidden;

    [[nodiscard]] bool contains(std::string_view uid) const { return hidden.contains(uid); }
    void hide(std::string_view uid) { hidden.add(uid); }
    void unhide(std::string_view uid) { hidden.remove(uid); }

    bool operator==(const HiddenOutputs&) const = default;
};

}  // namespace lq
