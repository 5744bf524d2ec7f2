#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/ShownImages.h"

#include <QQuickItem>

namespace lq {

/// The window's dark ground with its film grain, in the window's outline. The scene graph repeats one small tile of
/// grain over it; only its four corners, which the outline cuts, are images of their own.
class RoomBackdrop : public QQuickItem, public ShowsImages {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RoomBackdrop(QQuickItem* parent = nullptr);

    [[nodiscard]] std::optional<std::vector<ShownImage>> shownImages(const QRectF& area) const override;

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    /// What the node shows. Set and read only while the window synchronizes.
    std::vector<ShownImage> images_;
};

}  // namespace lq
