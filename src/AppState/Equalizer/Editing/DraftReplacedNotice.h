#pragma once

#include <optional>
#include <string>

namespace lq {

/// Tells the user that an edit took the place of their earlier draft.
struct DraftReplacedNotice {
    std::optional<std::string> oldSourceName;
    int raisedAtGeneration = 0;  ///< Of the undo stack; the notice is over once that moves on.

    [[nodiscard]] std::string message() const;

    /// Whether a preset action may go ahead now that pending edits have landed. A click that made a notice appear only
    /// shows it, and so does the second half of that double click; the next click acts.
    [[nodiscard]] static bool hasSettled(const std::optional<DraftReplacedNotice>& captured,
                                         const std::optional<DraftReplacedNotice>& current, int clickCount,
                                         const std::optional<DraftReplacedNotice>& lastHandled);

    bool operator==(const DraftReplacedNotice&) const = default;
};

}  // namespace lq
