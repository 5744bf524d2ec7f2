/*
 * Keeps the server's links in step with a wanted list, with one entry for each pair of output and
 * input port serials. `update` drops, retries and creates; the server's answers arrive later as
 * proxy events, which change an attempt's state and call `onChange_`. An ended attempt is replaced
 * only by the next `update`.
 */
#include "Platform/Audio/PipeWire/Routing/LinkSet.h"

#include <algorithm>

namespace lq::pipewire {
namespace {

/// A link that keeps failing, or that someone keeps removing, is given up.
constexpr int maximumAttempts = 5;

}  // namespace

struct LinkSet::Attempt {
    enum class State { requested, made, ended };

    LinkSet& owner;
    Proxy proxy;
    // Declared after `proxy` so that it is destroyed first, while the proxy it listens to still
    // exists.
    Hook hook;
    State state = State::requested;

    static void reach(void* data, State state) {
        auto& self = *static_cast<Attempt*>(data);
        // States only move forward, in the order they are declared: once ended, an attempt stays
        // ended even if a late event reports it made.
        self.state = std::max(self.state, state);
        self.owner.onChange_();
    }
};

LinkSet::LinkSet(Connection& connection, std::function<void()> onChange)
    : connection_(connection), onChange_(std::move(onChange)) {}

LinkSet::~LinkSet() = default;

void LinkSet::update(const std::vector<WantedLink>& wanted) {
    // Duplicates of a port pair collapse into one link, and the last one's `isPassive` counts.
    std::map<std::pair<Serial, Serial>, const WantedLink*> byPorts;
    for (const WantedLink& link : wanted)
        byPorts[{link.output->serial, link.input->serial}] = &link;

    // This also forgets the attempts, so a link that is wanted again later starts with a full
    // count.
    std::erase_if(entries_, [&](const auto& entry) { return !byPorts.contains(entry.first); });
    for (const auto& [ports, link] : byPorts) {
        Entry& entry = entries_[ports];
        if (entry.latest && entry.latest->state == Attempt::State::ended)
            entry.latest.reset();
        // A request that fails at once counts as well. After the fifth attempt has ended, `latest`
        // stays null, and `isWaiting` no longer counts the link.
        if (!entry.latest && entry.attempts < maximumAttempts) {
            ++entry.attempts;
            entry.latest = create(*link);
        }
    }
}

bool LinkSet::isWaiting() const {
    return std::ranges::any_of(entries_, [](const auto& entry) {
        return entry.second.latest && entry.second.latest->state != Attempt::State::made;
    });
}

std::unique_ptr<LinkSet::Attempt> LinkSet::create(const WantedLink& link) {
    Proxy proxy = connection_.create("link-factory", PW_TYPE_INTERFACE_Link, PW_VERSION_LINK,
                                     {{{PW_KEY_LINK_OUTPUT_NODE, std::to_string(link.output->node)},
                                       {PW_KEY_LINK_OUTPUT_PORT, std::to_string(link.output->id)},
                                       {PW_KEY_LINK_INPUT_NODE, std::to_string(link.input->node)},
                                       {PW_KEY_LINK_INPUT_PORT, std::to_string(link.input->id)},
                                       {PW_KEY_LINK_PASSIVE, link.isPassive ? "true" : "false"}}});
    if (!proxy)
        return nullptr;

    // Static because the proxy keeps a pointer to this table, not a copy.
    static constexpr pw_proxy_events events{
        .version = PW_VERSION_PROXY_EVENTS,
        .bound = [](void* data, std::uint32_t) { Attempt::reach(data, Attempt::State::made); },
        .removed = [](void* data) { Attempt::reach(data, Attempt::State::ended); },
        .error = [](void* data, int, int, const char*) { Attempt::reach(data, Attempt::State::ended); },
    };
    // On the heap, so that the address given to the listener stays valid when the owning pointer
    // moves into its entry.
    std::unique_ptr<Attempt> attempt(new Attempt{*this, std::move(proxy)});
    pw_proxy_add_listener(attempt->proxy.get(), attempt->hook.get(), &events, attempt.get());
    return attempt;
}

}  // namespace lq::pipewire
