/*
 * Holds an undo function and runs it at most once: on `cancel`, on destruction, or when another
 * subscription is assigned over it.
 */
#pragma once

#include <functional>
#include <utility>

namespace lq {

/// Keeps a registration alive: dropping or replacing it undoes the registration.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> undo) : undo_(std::move(undo)) {}
    Subscription(Subscription&& other) noexcept : undo_(std::exchange(other.undo_, nullptr)) {}
    Subscription& operator=(Subscription other) noexcept {
        std::swap(undo_, other.undo_);
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        // Emptied first, so an undo that leads back to this object finds nothing left to run.
        if (const auto undo = std::exchange(undo_, nullptr))
            undo();
    }

    explicit operator bool() const { return undo_ != nullptr; }

private:
    std::function<void()> undo_;
};

}  // namespace lq
