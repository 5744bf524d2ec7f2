#pragma once

#include "Lumaquintrel/Studio/Shell/Shared/FileQuestion.h"

class QWindow;

namespace lq {

/// Asks the user for a preset file to import, with the desktop's own file dialog: an exported preset or a list of
/// filters, one file at a time.
///
/// Main thread. It owns the dialog, which goes when it does.
class PresetImporter {
public:
    /// The file chosen; none when the user cancelled.
    using Finished = FileQuestion::Answer;

    /// Replaces a dialog that is open. `finished` is called once, when the dialog closes.
    void ask(QWindow& over, Finished finished);
    [[nodiscard]] bool isAsking() const { return question_.isAsking(); }

private:
    FileQuestion question_;
};

}  // namespace lq
