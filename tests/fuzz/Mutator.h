#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lq::fuzz {

/// The same sequence from the same seed on every machine, unlike the standard distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_{seed} {}

    std::uint64_t next();
    /// Below `bound`, which must not be 0.
    std::size_t below(std::size_t bound) { return static_cast<std::size_t>(next() % bound); }
    bool chance(unsigned percent) { return below(100) < percent; }

private:
    std::uint64_t state_;
};

/// A few changes to a sample: bit flips, inserted, deleted and repeated bytes, pieces of other samples, numbers and
/// tokens swapped for awkward ones, and cuts; and in JSON, values swapped, copied, removed or repeated in a way that
/// keeps it JSON. `samples` must not be empty.
[[nodiscard]] std::string mutate(const std::vector<std::string>& samples, Random& random);

}  // namespace lq::fuzz
