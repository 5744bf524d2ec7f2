/*
 * Keeps the values in one JSON object in memory, where an absent key reads as null and a write
 * replaces the earlier value and reports success.
 */
#include "Platform/Storage/MemoryPreferences.h"

#include <nlohmann/json.hpp>

namespace lq {

using nlohmann::json;

MemoryPreferences::MemoryPreferences() : values_(std::make_unique<json>(json::object())) {}

MemoryPreferences::~MemoryPreferences() = default;

json MemoryPreferences::value(std::string_view key) const {
    return values_->value(std::string{key}, json{});
}

bool MemoryPreferences::setValue(std::string_view key, json value) {
    (*values_)[std::string{key}] = std::move(value);
    return true;
}

}  // namespace lq
