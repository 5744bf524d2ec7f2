#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lq {

/// App keys or device UIDs in the order they were added: none empty, none twice. They are compared exactly.
class KeyList {
public:
    KeyList() = default;
    /// Keeps the first occurrence of each key.
    explicit KeyList(const std::vector<std::string>& keys);

    [[nodiscard]] const std::vector<std::string>& keys() const { return keys_; }
    [[nodiscard]] bool contains(std::string_view key) const;

    /// A key that is already there keeps its place.
    void add(std::string_view key);
    void remove(std::string_view key);

    bool operator==(const KeyList&) const = default;

private:
    std::vector<std::string> keys_;
};

}  // namespace lq
