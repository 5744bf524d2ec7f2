#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

#include <QIcon>

namespace lq {

/// The icon of the app with the key `key`, stretched over the item, when the desktop has one.
class StudioMixerAppPicture : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(bool hasIcon READ hasIcon NOTIFY keyChanged)

public:
    using PaintedItem::PaintedItem;

    [[nodiscard]] const QString& key() const { return key_; }
    void setKey(const QString& key);
    [[nodiscard]] bool hasIcon() const { return !icon_.isNull(); }

Q_SIGNALS:
    void keyChanged();

protected:
    void classBegin() override;
    void paint(QPainter& painter) override;

private:
    void look();

    bool hasContext_ = false;
    QString key_;
    QIcon icon_;
};

}  // namespace lq
