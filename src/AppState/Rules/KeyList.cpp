/*
 * Keeps unique, non-empty keys in a vector in the order they were added; each lookup is a linear
 * search.
 */
#include "AppState/Rules/KeyList.h"

#include <algorithm>

namespace lq {

KeyList::KeyList(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
        add(key);
}

bool KeyList::contains(std::string_view key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

void KeyList::add(std::string_view key) {
    if (!key.empty() && !contains(key))
        keys_.emplace_back(key);
}

void KeyList::remove(std::string_view key) {
    // One erase is enough, since `add` lets no key in twice; an unknown key changes nothing.
    if (const auto found = std::ranges::find(keys_, key); found != keys_.end())
        keys_.erase(found);
}

}  // namespace lq
