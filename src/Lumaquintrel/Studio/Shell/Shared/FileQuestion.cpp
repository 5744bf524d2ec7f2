/*
 * Runs one file dialog and hands its outcome to a callback. `ask` closes a dialog that is still
 * open, sets up a new one and opens it without blocking; the dialog's signals bring the answer
 * later. Those signals use `this`, so the destructor closes the dialog as well.
 */
#include "Lumaquintrel/Studio/Shell/Shared/FileQuestion.h"

#include <QDir>
#include <QStandardPaths>
#include <QWindow>

#include <memory>

namespace lq {

FileQuestion::~FileQuestion() {
    close();
}

void FileQuestion::ask(QWindow& over, const SetUp& setUp, Answer answer) {
    close();
    auto* dialog = new QFileDialog;
    dialog_ = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog->setDirectory(QDir{documents}.exists() ? documents : QDir::homePath());
    setUp(*dialog);
    dialog->setWindowModality(Qt::WindowModal);
    // Asking for the id creates the native window; before that `windowHandle` may be null, and
    // there would be nothing to attach to `over`.
    dialog->winId();
    if (QWindow* handle = dialog->windowHandle())
        handle->setTransientParent(&over);

    // Shared by both outcomes, so that exactly one of them answers.
    auto once = std::make_shared<Answer>(std::move(answer));
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [this, once](const QString& file) {
        dialog_.clear();
        if (const Answer reply = std::exchange(*once, nullptr))
            reply(std::filesystem::path{file.toStdString()});
    });
    QObject::connect(dialog, &QFileDialog::finished, dialog, [this, once] {
        dialog_.clear();
        if (const Answer reply = std::exchange(*once, nullptr))
            reply(std::nullopt);
    });
    dialog->open();
}

void FileQuestion::close() {
    if (QFileDialog* dialog = dialog_.data()) {
        // Disconnected before it closes, so that a question replaced or abandoned is not answered
        // as if the user had cancelled.
        dialog->disconnect();
        dialog->deleteLater();
        dialog->close();
    }
    dialog_.clear();
}

}  // namespace lq
