#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

#include <QVariant>

namespace lq {

/// Gives a preset its name: the curve being edited, or one that has a name already.
class PresetSheetPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant curve READ curve NOTIFY changed)
    Q_PROPERTY(QString curveSummary READ curveSummary NOTIFY changed)
    /// Of the last attempt that failed.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QString renameTitle READ renameTitle CONSTANT)
    Q_PROPERTY(QString saveTitle READ saveTitle CONSTANT)
    Q_PROPERTY(QString curveLabel READ curveLabel CONSTANT)

public:
    [[nodiscard]] static QString renameTitle() { return toQt("Rename Preset"); }
    [[nodiscard]] static QString saveTitle() { return toQt("Save Preset"); }
    [[nodiscard]] static QString curveLabel() { return toQt("Curve"); }

    [[nodiscard]] QVariant curve() const;
    [[nodiscard]] QString curveSummary() const;
    [[nodiscard]] QString errorMessage() const { return errorMessage_; }

    Q_INVOKABLE [[nodiscard]] QString presetName(const QString& id) const;
    Q_INVOKABLE void save(const QString& name);
    Q_INVOKABLE void rename(const QString& id, const QString& name);
    /// The name as it is being typed, however it came: an error whose reason the name no longer has goes. `id` is the
    /// preset being renamed, empty while saving a new one.
    Q_INVOKABLE void nameEdited(const QString& id, const QString& name);

Q_SIGNALS:
    void succeeded();

private:
    void appear() override;
    void attempt(const std::function<void()>& operation);

    QString errorMessage_;
};

}  // namespace lq
