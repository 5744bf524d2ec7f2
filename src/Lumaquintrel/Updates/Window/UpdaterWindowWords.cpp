/*
 * Composes the window's sentences from versions, byte counts and failures. `errorTitle` and
 * `errorMessage` choose separately from the same stage and error, so a new case may need a place
 * in both.
 */
#include "Lumaquintrel/Updates/Window/UpdaterWindowWords.h"

#include "Platform/Text/Numbers.h"
#include "Platform/Update/UpdaterErrors.h"

namespace lq::UpdaterWindowWords {

namespace {

// The domain is compared too, since the same number from another domain means a different error.
bool is(const UpdateError& error, UpdaterErrorCode code) {
    return error.domain == UpdateError::updaterDomain && error.code == static_cast<int>(code);
}

std::string megabytes(std::uint64_t bytes) {
    // 2,500,000 bytes become 2.5 and read "2.5 MB".
    return decimalText(static_cast<double>(bytes) / 1e6, 1, 1) + " MB";
}

}  // namespace

std::string foundMessage(std::string_view newVersion, std::string_view installedVersion) {
    return "Lumaquintrel " + std::string(newVersion) + " is available; you have " + std::string(installedVersion) +
           ". Would you like to install it now?";
}

std::string progressText(std::uint64_t received, std::uint64_t total) {
    return megabytes(received) + " of " + megabytes(total);
}

std::string readyMessage(std::string_view newVersion) {
    return "Lumaquintrel " + std::string(newVersion) + " starts when you relaunch.";
}

std::string upToDateMessage(std::string_view installedVersion) {
    return "Lumaquintrel " + std::string(installedVersion) + " is the newest version.";
}

std::string errorTitle(UpdateStage stage, const UpdateError& error) {
    switch (stage) {
    case UpdateStage::check: return "The update information could not be read";
    case UpdateStage::download: return "The update could not be downloaded";
    case UpdateStage::install:
        // Only the install stage looks at the code; a check or a download has one title for every
        // failure.
        if (is(error, UpdaterErrorCode::signatureInvalid))
            return "The update could not be verified";
        if (is(error, UpdaterErrorCode::notAnInstalledBundle))
            return "This copy of Lumaquintrel cannot update itself";
        return "The update could not be installed";
    }
    // Reached only by a value that no case names.
    return {};
}

std::string errorMessage(UpdateStage stage, const UpdateError& error, std::string_view installedVersion) {
    // A download that fails with an error from outside the updater's domain advises checking the
    // connection; one from the updater itself only says to try later.
    if (stage != UpdateStage::install) {
        return error.domain == UpdateError::updaterDomain
                   ? "Try again later."
                   : "Check the connection to the internet, and try again later.";
    }
    if (is(error, UpdaterErrorCode::notAnInstalledBundle))
        return "Only an installed copy is updated. Install the new version as you installed this one.";
    // An invalid signature ends here as well: it has its own title but shares this message with
    // other install failures.
    return "Nothing was changed: Lumaquintrel " + std::string(installedVersion) + " is still installed.";
}

}  // namespace lq::UpdaterWindowWords
