#pragma once

#include <string>
#include <vector>

namespace lq {

/// A command line as a new process takes it: pointers into `words`, which must outlive them, and a null at the end.
[[nodiscard]] inline std::vector<char*> argumentVector(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace lq
