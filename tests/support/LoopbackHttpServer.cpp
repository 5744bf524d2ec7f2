/*
 * Runs an HTTP server on a background thread that the constructor starts and the destructor ends.
 * The thread's loop sleeps until a client connects or the wake pipe is written to, and answers one
 * connection completely before it accepts the next. Tests set responses and read request lines
 * from their own threads, so the mutex guards those two collections. The free function at the end
 * takes a recorded request line apart.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace lq {

namespace {

// A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that has
// hung up into an error result, where SIGPIPE would end the whole test process.
void sendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// "a%20b+c" becomes "a b c". A '%' with fewer than two characters after it is copied as it stands;
// two that do not begin with a hex digit make stoi throw.
std::string decoded(std::string_view text) {
    std::string result;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '%' && index + 2 < text.size()) {
            result += static_cast<char>(std::stoi(std::string(text.substr(index + 1, 2)), nullptr, 16));
            index += 2;
        } else {
            result += text[index] == '+' ? ' ' : text[index];
        }
    }
    return result;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int pipeEnds[2];
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("the loopback server cannot listen");
    // The address was bound with port 0, so the system chose a free port, which getsockname has
    // reported.
    port_ = ntohs(address.sin_port);
    wakeRead_ = pipeEnds[0];
    wakeWrite_ = pipeEnds[1];
    // Started last, because run() reads the descriptors without the lock.
    thread_ = std::thread([this] { run(); });
}

// The byte wakes run() from its endless poll. The descriptors may be closed only after the join,
// while nothing polls them any more.
LoopbackHttpServer::~LoopbackHttpServer() {
    (void)::write(wakeWrite_, "x", 1);
    thread_.join();
    ::close(listener_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
}

void LoopbackHttpServer::serve(const std::string& path, Response response) {
    const std::lock_guard lock(mutex_);
    responses_[path] = std::move(response);
}

std::string LoopbackHttpServer::address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::requestLines() const {
    const std::lock_guard lock(mutex_);
    return requestLines_;
}

void LoopbackHttpServer::run() {
    while (true) {
        pollfd watched[] = {{listener_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0)
            continue;
        // Looked at before the listener, so that shutdown wins over clients still in the queue.
        if (watched[1].revents != 0)
            return;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            answer(connection);
            ::close(connection);
        }
    }
}

// Gives up without an answer or a record when the client closes early or stays quiet for ten
// seconds.
void LoopbackHttpServer::answer(int connection) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd watched{connection, POLLIN, 0};
        if (::poll(&watched, 1, 10'000) <= 0)
            return;
        const auto count = ::recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0)
            return;
        head.append(buffer, static_cast<std::size_t>(count));
    }
    const std::string line = head.substr(0, head.find("\r\n"));
    Response response{404, "not here", std::nullopt, {}};
    {
        // The line is recorded before anything is sent, so a client that has its answer also finds
        // its line in requestLines(). The response is copied, and the lock released before the
        // slow sending.
        const std::lock_guard lock(mutex_);
        requestLines_.push_back(line);
        const auto start = line.find(' ') + 1;
        const auto target = line.substr(start, line.find(' ', start) - start);
        if (const auto found = responses_.find(target.substr(0, target.find('?'))); found != responses_.end())
            response = found->second;
    }
    const std::string location = response.location.empty() ? "" : "Location: " + response.location + "\r\n";
    sendAll(connection, "HTTP/1.1 " + std::to_string(response.status) + " Answer\r\n" + location + "Content-Length: " +
                            std::to_string(response.body.size()) + "\r\nConnection: close\r\n\r\n");
    // Content-Length above has told the full size, so a smaller cutAfter looks like a broken
    // transfer to the client.
    sendAll(connection, std::string_view(response.body).substr(0, response.cutAfter.value_or(response.body.size())));
    ::shutdown(connection, SHUT_WR);
}

std::vector<std::pair<std::string, std::string>> queryItemsOf(const std::string& requestLine) {
    const auto start = requestLine.find('?');
    if (start == std::string::npos)
        return {};
    const std::string query = requestLine.substr(start + 1, requestLine.rfind(' ') - start - 1);
    std::vector<std::pair<std::string, std::string>> items;
    std::size_t position = 0;
    // Ends after the item that reaches the end of the query. "a=1&b" gives ("a", "1") and ("b",
    // ""); an empty query gives one pair of empty strings.
    while (position <= query.size()) {
        const auto end = std::min(query.find('&', position), query.size());
        const std::string item = query.substr(position, end - position);
        const auto equals = item.find('=');
        items.emplace_back(decoded(item.substr(0, equals)),
                           equals == std::string::npos ? std::string() : decoded(item.substr(equals + 1)));
        position = end + 1;
    }
    return items;
}

}  // namespace lq
