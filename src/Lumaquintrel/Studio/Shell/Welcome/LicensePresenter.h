#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

#include <QVariantList>

namespace lq {

/// The License Agreement, as its pages lay it out.
class LicensePresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString lastUpdated READ lastUpdated CONSTANT)
    Q_PROPERTY(QString intro READ intro CONSTANT)
    /// The sections in order, each block an object with `kind` ("heading", "paragraph", "bold" or "bullet") and `text`
    /// as it is shown, a bullet's with its mark.
    Q_PROPERTY(QVariantList blocks READ blocks CONSTANT)
    /// The introduction's sentences, for the welcome.
    Q_PROPERTY(QStringList introSentences READ introSentences CONSTANT)
    Q_PROPERTY(QString doneTitle READ doneTitle CONSTANT)

public:
    [[nodiscard]] static QString doneTitle() { return toQt("Done"); }

    [[nodiscard]] static QString title();
    [[nodiscard]] static QString lastUpdated();
    [[nodiscard]] static QString intro();
    [[nodiscard]] static QVariantList blocks();
    [[nodiscard]] static QStringList introSentences();

private:
    void appear() override {}
};

}  // namespace lq
