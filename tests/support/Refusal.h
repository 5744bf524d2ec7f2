#pragma once

#include <exception>
#include <string>

namespace lq {

/// The sentence of the `Error` that `operation` throws; "not refused" when it throws nothing.
template <class Error = std::exception>
std::string refusalOf(auto operation) {
    try {
        (void)operation();
    } catch (const Error& error) {
        return error.what();
    }
    return "not refused";
}

}  // namespace lq
