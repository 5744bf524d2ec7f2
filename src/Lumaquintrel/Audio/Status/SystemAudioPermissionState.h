#pragma once

namespace lq {

enum class SystemAudioPermissionState {
    checking,  ///< Before the first start, and until a start that needs proof has its verdict.
    ready,
    required,
};

}  // namespace lq
