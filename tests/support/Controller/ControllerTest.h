#pragma once

#include "support/Controller/ControllerRig.h"

#include <gmock/gmock.h>

namespace lq {

/// The rig as a fixture, with the player already playing `tone`.
class ControllerTest : public testing::Test, public ControllerRig {
protected:
    /// The graphic band whose centre is `tone`'s frequency.
    static constexpr int toneBand = 5;
    static constexpr double toleranceDB = 0.1;

    ControllerTest() { player.play(tone); }

    [[nodiscard]] std::optional<StudioNotice::Kind> noticeKind() {
        const std::optional<StudioNotice>& notice = controller().status().notice();
        return notice ? std::optional(notice->kind) : std::nullopt;
    }

    [[nodiscard]] std::string noticeDetail() { return controller().status().notice().value_or(StudioNotice{}).detail; }

    /// Adds a preset of the user's that raises `tone` by `gainDB`, and gives its identifier.
    std::string addPreset(const std::string& name, double gainDB) {
        const std::string filter = "Filter 1: ON PK Fc 1000 Hz Gain " + std::to_string(gainDB) + " dB Q 1\n";
        return controller().curve().importParametricText(filter, name + ".txt");
    }
};

}  // namespace lq
