#pragma once

#include "Platform/Runtime/Clocks.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lq {

/// One GET of the updater.
struct FetchRequest {
    std::string address;
    std::uint64_t maximumByteCount = 0;  ///< A longer body ends the transfer as `tooLarge`.
    std::optional<std::filesystem::path>
        into;  ///< The body goes into this file; without one, into `FetchResult::body`.
    Duration stallTimeout = 60s;
    /// Bytes received so far and the length the server announced (0 when it did not). Called on the fetching thread.
    std::function<void(std::uint64_t received, std::uint64_t total)> progress;
    std::shared_ptr<std::atomic<bool>> isCancelled = std::make_shared<std::atomic<bool>>(false);
};

struct FetchResult {
    enum class Outcome { received, networkFailed, stalled, cancelled, notStored, tooLarge };

    Outcome outcome = Outcome::networkFailed;
    int status = 0;  ///< The HTTP status, when one arrived.
    std::string body;
    std::uint64_t received = 0;
    int networkCode = 0;  ///< With `networkFailed`: the network layer's own code.
    std::string reason;   ///< For the log.
};

/// HTTP for the updater. Any thread but the main one; `fetch` blocks until the transfer has ended.
class UpdateTransport {
public:
    virtual ~UpdateTransport() = default;

    [[nodiscard]] virtual FetchResult fetch(const FetchRequest& request) = 0;
};

}  // namespace lq
