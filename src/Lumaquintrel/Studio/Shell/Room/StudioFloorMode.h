#pragma once

namespace lq {

/// How the floor of the room is lit.
struct StudioFloorMode {
    enum class Kind {
        still,   ///< At `level`, which it fades to.
        pinned,  ///< At `level` at once, and as high as the live light would be there.
        dark,
        live,  ///< By the atmosphere's light.
    };

    Kind kind = Kind::dark;
    double level = 0;

    bool operator==(const StudioFloorMode&) const = default;
};

}  // namespace lq
