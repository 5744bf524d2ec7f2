/*
 * Replaces exact figures by the names of coarse ranges. The public functions hand their limits to
 * bucketOf, which takes the first one above the value.
 */
#include "AppState/Usage/Report/UsageBuckets.h"

namespace lq::UsageBuckets {
namespace {

struct Bucket {
    int below;
    std::string_view name;
};

std::string_view bucketOf(auto value, std::initializer_list<Bucket> buckets, std::string_view otherwise) {
    // Limits have to rise from left to right, because the first match wins. A value equal to a
    // limit falls in the next range: a count of 10 is 10-99.
    const auto* found = std::ranges::find_if(buckets, [&](const Bucket& bucket) { return value < bucket.below; });
    return found == buckets.end() ? otherwise : found->name;
}

}  // namespace

std::optional<std::string_view> count(UsageCount count) {
    // None makes the report leave the row out, whereas saved and mixer name zero as 0.
    if (count < 1)
        return std::nullopt;
    return bucketOf(count, {{10, "1-9"}, {100, "10-99"}}, "100-plus");
}

std::string_view saved(UsageCount presets) {
    return bucketOf(presets, {{1, "0"}, {6, "1-5"}, {21, "6-20"}}, "21-plus");
}

std::string_view mixer(UsageCount apps) {
    return bucketOf(apps, {{1, "0"}, {4, "1-3"}, {11, "4-10"}}, "11-plus");
}

std::string_view cpu(double percent) {
    return bucketOf(percent, {{2, "under-2"}, {5, "2-5"}, {10, "5-10"}, {25, "10-25"}}, "25-plus");
}

std::string_view memory(double megabytes) {
    return bucketOf(megabytes, {{100, "under-100"}, {200, "100-200"}, {500, "200-500"}}, "500-plus");
}

}  // namespace lq::UsageBuckets
