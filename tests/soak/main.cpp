// The soak run: the real program on a private sound server, through many faults and kills. scripts/soak builds and
// runs it; see docs/architecture.md.
//
//   soak [--seed N] [--faults N] [--kills N]
//
// It exits with 1 when a check missed, and 2 when it was asked wrongly.

#include "soak/Soak.h"

#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <string_view>

int main(int argumentCount, char** arguments) {
    std::uint64_t seed = 1;
    int faults = 200;
    int kills = 100;
    for (int index = 1; index + 1 < argumentCount; index += 2) {
        const std::string_view name = arguments[index];
        const char* value = arguments[index + 1];
        if (name == "--seed")
            seed = std::strtoull(value, nullptr, 10);
        else if (name == "--faults")
            faults = std::atoi(value);
        else if (name == "--kills")
            kills = std::atoi(value);
        else
            argumentCount = -1;
    }
    if (argumentCount < 0 || argumentCount % 2 == 0 || faults < 0 || kills < 0) {
        fmt::print(stderr, "usage: {} [--seed N] [--faults N] [--kills N]\n", arguments[0]);
        return 2;
    }
    try {
        int misses = 0;
        if (faults > 0) {
            fmt::print("{} faults from seed {}\n", faults, seed);
            misses += lq::soak::runFaults(seed, faults).misses;
        }
        if (kills > 0) {
            fmt::print("\n{} kills around a save, from seed {}\n", kills, seed);
            misses += lq::soak::runKills(seed, kills).misses;
        }
        fmt::print("\n{}\n", misses == 0 ? "no misses" : fmt::format("{} misses", misses));
        return misses == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print("STOPPED: {}\n", error.what());
        return 1;
    }
}
