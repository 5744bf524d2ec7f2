#pragma once

#include <string>

namespace lq {

/// The band above the Presets page that tells of a failed import or a correction that could not be played.
struct StudioPageNotice {
    std::string title;
    std::string detail;
    /// It offers to import another file.
    bool offersImport = false;

    bool operator==(const StudioPageNotice&) const = default;
};

}  // namespace lq
