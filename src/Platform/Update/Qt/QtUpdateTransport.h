#pragma once

#include "Platform/Update/UpdateTransport.h"

namespace lq {

/// The updater's HTTP over Qt's network access, with a loop of its own on the calling thread, so it needs a
/// `QCoreApplication` but not the main thread. Nothing is cached, and a redirect is followed only to an address the
/// updater allows.
class QtUpdateTransport final : public UpdateTransport {
public:
    [[nodiscard]] FetchResult fetch(const FetchRequest& request) override;
};

}  // namespace lq
