#pragma once

#include "AppState/Uninstall/UninstallEnvironment.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace lq {

/// One item that the uninstall moves to the Trash.
struct UninstallTarget {
    std::string name;  ///< The label it is reported under.
    std::filesystem::path path;

    bool operator==(const UninstallTarget&) const = default;
};

/// Why no plan was made. Nothing has been touched. `what()` says why in a few words, for the log.
class UninstallRefusal : public std::runtime_error {
public:
    enum class Kind {
        badIdentifier,
        badBundle,  ///< Not an installed bundle of this application that the user owns.
        badFolder,  ///< A home or XDG folder that is empty, relative or the root.
        badTarget,  ///< An item that is not provably the application's own.
    };

    UninstallRefusal(Kind kind, std::string subject, const std::string& reason);

    [[nodiscard]] Kind kind() const { return kind_; }
    /// The folder or target that was refused; empty for the others.
    [[nodiscard]] const std::string& subject() const { return subject_; }

private:
    Kind kind_;
    std::string subject_;
};

/// Everything the application leaves behind: its folders under the user's XDG homes, its login item, and what the
/// install step put in place, with the bundle itself last. A pure decision that refuses unless every path is provably
/// the application's own; it moves nothing. The running application makes one to learn whether it can be uninstalled,
/// and the helper makes its own to carry out.
struct UninstallPlan {
    std::string identifier;
    std::filesystem::path bundle;
    UninstallTarget preferences;
    std::vector<UninstallTarget> others;  ///< In the order they are moved; the bundle is not among them.

    /// Throws `UninstallRefusal`.
    [[nodiscard]] static UninstallPlan make(const UninstallEnvironment& environment);

    /// `preferences`, then `others`.
    [[nodiscard]] std::vector<UninstallTarget> targets() const;

    bool operator==(const UninstallPlan&) const = default;
};

}  // namespace lq
