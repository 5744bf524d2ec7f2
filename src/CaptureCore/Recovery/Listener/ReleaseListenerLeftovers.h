#pragma once

#include "CaptureCore/Recovery/Listener/ReleaseListenerSession.h"

#include <vector>

namespace lq {

/// Sessions whose objects could not be released. All the listeners of one audio system share it, so that none builds
/// on top of what an earlier one left.
class ReleaseListenerLeftovers {
public:
    void keep(std::unique_ptr<ReleaseListenerSession> session) { sessions_.push_back(std::move(session)); }

    /// Tries each teardown again. True when nothing is left.
    [[nodiscard]] bool sweep() {
        std::erase_if(sessions_, [](const auto& session) { return session->teardown(); });
        return sessions_.empty();
    }

private:
    std::vector<std::unique_ptr<ReleaseListenerSession>> sessions_;
};

}  // namespace lq
