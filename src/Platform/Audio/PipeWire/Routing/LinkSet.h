#pragma once

#include "Platform/Audio/PipeWire/Server/Connection.h"

namespace lq::pipewire {

/// The pointers are good until the graph changes.
struct WantedLink {
    const Port* output = nullptr;
    const Port* input = nullptr;
    bool isPassive = true;  ///< It carries sound, but keeps neither end awake.
};

/// The links that we own.
class LinkSet {
public:
    /// `onChange` is called from inside the server's events when a link has been made, has failed or was removed.
    LinkSet(Connection& connection, std::function<void()> onChange);
    ~LinkSet();

    /// Removes every link that is not wanted and asks for those that are missing.
    void update(const std::vector<WantedLink>& wanted);

    /// Whether the server has yet to answer for a link.
    [[nodiscard]] bool isWaiting() const;

private:
    struct Attempt;
    struct Entry {
        std::unique_ptr<Attempt> latest;
        int attempts = 0;
    };

    std::unique_ptr<Attempt> create(const WantedLink& link);

    Connection& connection_;
    std::function<void()> onChange_;
    std::map<std::pair<Serial, Serial>, Entry> entries_;
};

}  // namespace lq::pipewire
