#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lq {

/// The knobs of the room light. A new tuning is the default one.
struct RoomLightTuning {
    int bright = 25;
    int react = 100;  ///< Percent: 100 follows the envelope, more exaggerates its swings, less flattens them.
    int rise = 40;    ///< Larger is slower, as for the next two.
    int fall = 60;
    int hold = 15;
    int floor = 10;  ///< Percent: the level without any reaction.
    int base = 24;   ///< Percent: the band's height without any reaction.
    int swing = 10;  ///< Percent: what a full reaction adds to that height.

    /// The band's opacity at full level.
    [[nodiscard]] double brightness() const { return bright / 100.0 * 0.744; }

    /// One line with a checksum: "light1 bright=25 react=100 rise=40 fall=0.60 hold=0.15 … #c503".
    [[nodiscard]] std::string code() const;
    /// Nothing for a code that is malformed, is out of range or fails its checksum.
    [[nodiscard]] static std::optional<RoomLightTuning> fromCode(std::string_view code);

    bool operator==(const RoomLightTuning&) const = default;
};

}  // namespace lq
