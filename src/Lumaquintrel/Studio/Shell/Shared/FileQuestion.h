#pragma once

#include <QFileDialog>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <optional>

class QWindow;

namespace lq {

/// One question at a time to the user, with the desktop's own file dialog over a window of ours: it opens in the
/// user's documents, or their home where there are none.
///
/// Main thread. It owns the dialog, which goes when it does.
class FileQuestion {
public:
    /// The file chosen; none when the user cancelled.
    using Answer = std::function<void(std::optional<std::filesystem::path> file)>;
    /// Gives the dialog its title, its mode and its filters.
    using SetUp = std::function<void(QFileDialog& dialog)>;

    FileQuestion() = default;
    FileQuestion(const FileQuestion&) = delete;
    FileQuestion& operator=(const FileQuestion&) = delete;
    ~FileQuestion();

    /// Replaces a question that is open. `answer` is called once, when the dialog closes, and `isAsking` is false by
    /// then.
    void ask(QWindow& over, const SetUp& setUp, Answer answer);
    [[nodiscard]] bool isAsking() const { return dialog_ != nullptr; }

private:
    void close();

    QPointer<QFileDialog> dialog_;
};

}  // namespace lq
