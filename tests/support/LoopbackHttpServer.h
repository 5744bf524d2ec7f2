#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace lq {

/// A small HTTP/1.1 server on 127.0.0.1 with a thread of its own, for tests that must see what a client sends. It
/// answers each request on its own connection and closes it, and records every request line.
class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        /// Announces the whole body, sends only this many of its bytes, and hangs up.
        std::optional<std::size_t> cutAfter;
        std::string location;  ///< Sent as "Location", for a redirect.
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// What a GET of `path`, whatever its query, receives; any other path receives 404.
    void serve(const std::string& path, Response response);

    /// "http://127.0.0.1:<port><path>".
    [[nodiscard]] std::string address(const std::string& path) const;

    /// "GET /feed?a=b HTTP/1.1", in the order they arrived.
    [[nodiscard]] std::vector<std::string> requestLines() const;

private:
    void run();
    void answer(int connection);

    int listener_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Response> responses_;
    std::vector<std::string> requestLines_;
    std::thread thread_;
};

/// The query items of a request line, percent-decoded, in their order.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> queryItemsOf(const std::string& requestLine);

}  // namespace lq
