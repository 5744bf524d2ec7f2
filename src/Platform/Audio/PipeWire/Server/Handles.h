#pragma once

#include "Platform/Audio/PipeWire/Model/Graph.h"

#include <pipewire/pipewire.h>

#include <memory>

// Owners for the library's handles. All are made and destroyed with the `ServerThread` locked.

namespace lq::pipewire {

template <auto destroy>
struct DestroyWith {
    void operator()(auto* handle) const { destroy(handle); }
};

template <typename Handle, auto destroy>
using Owned = std::unique_ptr<Handle, DestroyWith<destroy>>;

/// Our end of a server object. Destroying it also destroys an object that was created through it.
using Proxy = Owned<pw_proxy, pw_proxy_destroy>;
using OwnedProperties = Owned<pw_properties, pw_properties_free>;

/// A registration for events. Declare it after what it listens to, so that it goes first.
class Hook {
public:
    Hook() = default;
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
    ~Hook() {
        if (hook_.link.next)
            spa_hook_remove(&hook_);
    }

    [[nodiscard]] spa_hook* get() { return &hook_; }

private:
    spa_hook hook_{};
};

[[nodiscard]] inline OwnedProperties toLibrary(const Properties& properties) {
    OwnedProperties result(pw_properties_new(nullptr, nullptr));
    for (const auto& [key, value] : properties.entries)
        pw_properties_set(result.get(), key.c_str(), value.c_str());
    return result;
}

[[nodiscard]] inline Properties fromLibrary(const spa_dict* dictionary) {
    Properties result;
    for (std::uint32_t index = 0; dictionary && index < dictionary->n_items; ++index) {
        if (const spa_dict_item& item = dictionary->items[index]; item.key && item.value)
            result.entries.emplace(item.key, item.value);
    }
    return result;
}

}  // namespace lq::pipewire
