#pragma once

#include "Platform/Update/Updater.h"

#include <string>

namespace lq {

// clang-format off
/// The updater's own codes, in `UpdateError::updaterDomain`. The thousands say the step that failed: 1xxx the check,
/// 2xxx and 3xxx the download, 4xxx the install. The application counts some of them as failed steps; the others are
/// outcomes that are no fault of the step (a downgrade refused, a cancel, a program that is not an installed one).
///
/// | code | meaning                                                                                         | counted as |
/// |------|-------------------------------------------------------------------------------------------------|------------|
/// | 1000 | the feed could not be read: an HTTP status other than 200, a body that is not JSON or too large | check      |
/// | 1001 | the feed offers an older release than the one installed; refused as a downgrade                 | —          |
/// | 1002 | the feed was refused: a missing or malformed field, a build number that is not 1 to 6 digits,   | check      |
/// |      | an address that is not HTTPS                                                                    |            |
/// | 2000 | the user cancelled the download                                                                 | —          |
/// | 2001 | the archive's request failed: an HTTP status other than 200                                     | download   |
/// | 3000 | the archive is not as long as the feed says: cut short, or longer                               | download   |
/// | 3001 | the archive could not be written to the disk                                                    | download   |
/// | 3002 | the archive did not arrive in time: the transfer stalled                                        | download   |
/// | 4000 | the signature does not cover this release and this archive                                      | install    |
/// | 4001 | the archive cannot be read: not tar, not gzip, a damaged header                                 | install    |
/// | 4002 | an entry of the archive would leave the bundle: an absolute path, "..", a link that points out, | install    |
/// |      | a path through a link, a name that holds a NUL                                                  |            |
/// | 4003 | an entry of the archive is of a kind that is never installed: a device, a FIFO, a hard link     | install    |
/// | 4004 | the running program is not an installed bundle (a build tree, say), so nothing is replaced      | —          |
/// | 4005 | the downloaded archive could not be read back, or the new bundle could not be written beside    | install    |
/// |      | the installed one                                                                               |            |
/// | 4006 | the archive does not hold a whole bundle: "Lumaquintrel.app" with "bin/lumaquintrel" and        | install    |
/// |      | "Resources"                                                                                     |            |
/// | 4009 | the installed bundle could not be exchanged for the new one, also where the file system cannot  | install    |
/// |      | exchange two folders at once                                                                    |            |
/// | 4010 | no working folder could be made beside the installed bundle                                     | install    |
///
/// Failures below the updater keep their own domain: `networkErrorDomain`, with the network layer's own code.
// clang-format on
enum class UpdaterErrorCode {
    feedUnreadable = 1000,
    olderRelease = 1001,
    feedRefused = 1002,
    downloadCancelled = 2000,
    archiveRequestFailed = 2001,
    archiveLength = 3000,
    archiveNotStored = 3001,
    archiveStalled = 3002,
    signatureInvalid = 4000,
    archiveUnreadable = 4001,
    archivePathLeaves = 4002,
    archiveEntryKind = 4003,
    notAnInstalledBundle = 4004,
    bundleNotWritten = 4005,
    bundleIncomplete = 4006,
    swapFailed = 4009,
    noWorkingFolder = 4010,
};

inline constexpr std::string_view networkErrorDomain = "Lumaquintrel.Network";

[[nodiscard]] inline UpdateError updaterError(UpdaterErrorCode code, std::string reason) {
    return {std::string(UpdateError::updaterDomain), static_cast<int>(code), std::move(reason)};
}

}  // namespace lq
