#include "Lumaquintrel/Studio/Presets/Import/PresetImporter.h"

#include <QDir>
#include <QStandardPaths>
#include <QWindow>

#include <memory>

namespace lq {

PresetImporter::~PresetImporter() {
    close();
}

void PresetImporter::ask(QWindow& over, Finished finished) {
    close();
    auto* dialog = new QFileDialog;
    dialog_ = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle("Import Preset");
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // A list of filters often comes without an extension, so every file can be chosen; the extension decides how
    // it is read.
    dialog->setNameFilters({"Presets and filter lists (*.json *.JSON *.txt *.TXT)", "All files (*)"});
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog->setDirectory(QDir{documents}.exists() ? documents : QDir::homePath());
    dialog->setWindowModality(Qt::WindowModal);
    dialog->winId();
    if (QWindow* handle = dialog->windowHandle())
        handle->setTransientParent(&over);

    // Shared by both outcomes, so that exactly one of them answers.
    auto answer = std::make_shared<Finished>(std::move(finished));
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [this, answer](const QString& file) {
        dialog_.clear();
        if (const Finished reply = std::exchange(*answer, nullptr))
            reply(std::filesystem::path{file.toStdString()});
    });
    QObject::connect(dialog, &QFileDialog::finished, dialog, [this, answer] {
        dialog_.clear();
        if (const Finished reply = std::exchange(*answer, nullptr))
            reply(std::nullopt);
    });
    dialog->open();
}

void PresetImporter::close() {
    if (QFileDialog* dialog = dialog_.data()) {
        dialog->disconnect();
        dialog->deleteLater();
        dialog->close();
    }
    dialog_.clear();
}

}  // namespace lq
