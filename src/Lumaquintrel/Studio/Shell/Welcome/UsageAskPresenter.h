#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

namespace lq {

/// The words of the one question about sharing. What is done with the answer is the host's.
class UsageAskPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString footnote READ footnote CONSTANT)
    Q_PROPERTY(QString detailsTitle READ detailsTitle CONSTANT)
    Q_PROPERTY(QString details READ details CONSTANT)
    Q_PROPERTY(QString privacyTitle READ privacyTitle CONSTANT)
    Q_PROPERTY(QString declineTitle READ declineTitle CONSTANT)
    Q_PROPERTY(QString acceptTitle READ acceptTitle CONSTANT)

public:
    [[nodiscard]] static QString title();
    [[nodiscard]] static QString message();
    [[nodiscard]] static QString footnote();
    [[nodiscard]] static QString detailsTitle();
    [[nodiscard]] static QString details();
    [[nodiscard]] static QString privacyTitle();
    [[nodiscard]] static QString declineTitle();
    [[nodiscard]] static QString acceptTitle();

private:
    void appear() override {}
};

}  // namespace lq
