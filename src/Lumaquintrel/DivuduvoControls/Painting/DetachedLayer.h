#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/SceneReplica.h"
#include "Lumaquintrel/DivuduvoControls/Painting/ShownImages.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <optional>
#include <span>

class QQuickItem;
class QQuickWindow;

namespace lq {

class LayerWindow;

/// A small window of an item's own, laid over it in its window, that shows the item's frames in place of the scene.
/// With the software scene graph every frame of the window walks every node of the scene and sends its pixels to the
/// display, however little changed; a frame of this window costs only its own pixels. So an item that changes many
/// times a second while all around it stands still shows its frames here, while the window draws with the software
/// scene graph on the main thread and nothing lies over or beneath the item but images that their items list (see
/// `SceneReplica`). Each frame of the window looks again, after it synchronizes: the layer follows the item, and is put
/// away as soon as anything else is drawn over it, or what lies around the item keeps changing. Made and shown on the
/// main thread.
class DetachedLayer : public QObject {
    Q_OBJECT

public:
    explicit DetachedLayer(QQuickItem& item);
    DetachedLayer(const DetachedLayer&) = delete;
    DetachedLayer& operator=(const DetachedLayer&) = delete;
    ~DetachedLayer() override;

    /// Whether the item's frames go to the layer rather than to the scene.
    [[nodiscard]] bool isShown() const { return isShown_; }

    /// Whether the item changes often enough now to be worth a layer, as it is while it changes in every frame that it
    /// draws. While it is not, the layer stays away, and the window's frames are not looked at for it.
    void setWanted(bool isWanted);

    /// Shows the item's pixels, as its own node would show `images`. Only while shown.
    void showFrame(std::span<const ShownImage> images);

Q_SIGNALS:
    /// The layer came or went: while it is away, the item shows its frames in the scene.
    void shownChanged();
    /// The layer needs the item's pixels again, since what lies around them changed.
    void frameWanted();

private:
    void followWindow(QQuickWindow* window);
    /// After each frame of the window has synchronized.
    void lookAgain();
    /// Shows the layer, or draws it afresh, around the item as `replica` finds it.
    void compose(SceneReplica replica);
    void putAway();

    QQuickItem& item_;
    QPointer<QQuickWindow> window_;
    /// A child of the window, which deletes it with itself.
    QPointer<LayerWindow> layer_;
    /// What lies around the item as the layer shows it, or as it was found last while the layer was away.
    std::optional<SceneReplica> replica_;
    /// What lies beneath the item, as drawn for the replica.
    QImage beneath_;
    bool isWanted_ = false;
    bool isShown_ = false;
    /// The item's own frames since what lies around it last changed, while shown.
    int framesSinceChange_ = 0;
    /// Frames of the window since the last look, while the layer is away.
    int framesUnseen_ = 0;
    /// Where the item drew last, in its points.
    QRect drawn_;
    QMetaObject::Connection windowConnection_;
};

}  // namespace lq
