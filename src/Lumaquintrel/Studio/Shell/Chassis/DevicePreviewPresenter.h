#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/Presenting/RowModel.h"

namespace lq {

/// One output that the device preview offers.
struct DevicePreviewRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    /// What plays on it: its own preset, or else the active one.
    Q_PROPERTY(QString presetName MEMBER presetName)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(bool isCurrent MEMBER isCurrent)
    /// A switch to it is under way.
    Q_PROPERTY(bool isSwitching MEMBER isSwitching)
    Q_PROPERTY(QString spokenName MEMBER spokenName)

public:
    QString key;  ///< The output's UID.
    QString name;
    QString presetName;
    QString symbol;
    bool isCurrent = false;
    bool isSwitching = false;
    QString spokenName;

    bool operator==(const DevicePreviewRow&) const = default;
};

/// The outputs that the card above the current output lists: all that are not hidden, and the current one even
/// then. A click on one makes it the system's default output.
class DevicePreviewPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)

public:
    [[nodiscard]] QAbstractItemModel* rows() { return &rows_; }

    Q_INVOKABLE void switchTo(const QString& uid);

private:
    void appear() override;
    void relist();

    RowModel<DevicePreviewRow> rows_;
};

}  // namespace lq
