#pragma once

#include <string>
#include <vector>

namespace lq {

/// An aggregate is a device, private to this process, that reads taps and plays to one real output on that output's
/// clock, so no tap can drift against it.
///
/// Its input streams are the output device's own input streams, if it has any, then one stereo stream for each tap, in
/// order. Its output streams and its rate are the output device's.
struct AggregateDescription {
    std::string uid;  ///< Creation fails while another aggregate has it.
    std::string name;
    std::string mainSubDeviceUID;      ///< The output device; creation fails when there is none of this UID.
    std::vector<std::string> tapUIDs;  ///< A UID that names no tap is left out, which `property::tapList` shows.
    /// Started IOProcs wait for the first sound on a tap. They may also pause again while nothing plays.
    bool tapAutoStart = true;

    bool operator==(const AggregateDescription&) const = default;
};

}  // namespace lq
