#pragma once

namespace lq {

enum class AudioStartResult {
    started,
    parked,  ///< The output cannot be equalized. The path comes up by itself on one that can.
    permissionRequired,
    heldBack,  ///< The agreement is awaited, or the controller was shut down.
    failed,    ///< The notice says why.
};

}  // namespace lq
