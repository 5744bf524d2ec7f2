#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/DetachedLayer.h"
#include "Lumaquintrel/DivuduvoControls/Painting/ShownImages.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <array>

class QSGImageNode;
class QSGTransformNode;

namespace lq {

class OutputPanelPresenter;

/// The idle comet's head and tail, where `presenter` places them, in the card that the item fills. A step moves them in
/// the window's scene graph rather than as items, so it changes no item: the window has nothing to polish, no binding
/// runs, and it does not look again at what lies under a resting pointer; it draws only the comet's own few points.
/// While nothing else moves around the card, the steps are shown in a layer of the comet's own instead, and the scene
/// takes them with its next frame, whenever that comes (see `DetachedLayer`). It takes no clicks.
class StudioOutputPanelComet : public QQuickItem, public ShowsImages {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lq::OutputPanelPresenter* presenter READ presenter WRITE setPresenter NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
    /// Where the head is now, in the card's points.
    Q_PROPERTY(double headX READ headX)

public:
    explicit StudioOutputPanelComet(QQuickItem* parent = nullptr);

    /// The line along which the comet glides, in the card's points.
    static constexpr double lineY = 21.5;

    [[nodiscard]] OutputPanelPresenter* presenter() const { return presenter_; }
    void setPresenter(OutputPanelPresenter* presenter);
    [[nodiscard]] double headX() const;

    /// Nothing while it rests. While it glides, nothing is listed, which keeps the scope's layer away: over the
    /// card only one layer is ever shown, the scope's while it moves or the comet's while it glides.
    [[nodiscard]] std::optional<std::vector<ShownImage>> shownImages(const QRectF& area) const override;

Q_SIGNALS:
    void lookChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    struct Nodes {
        QSGTransformNode* comet = nullptr;
        QSGImageNode* tail = nullptr;
        QSGImageNode* head = nullptr;
    };

    [[nodiscard]] bool isRunning() const;
    void followWindow(QQuickWindow* window);
    /// The head and the tail as the nodes lay them where the presenter places the comet now, for the layer.
    [[nodiscard]] std::vector<ShownImage> laidImages();
    /// Puts the comet where the presenter says, in the nodes that the window shows.
    void place();

    QPointer<OutputPanelPresenter> presenter_;
    QColor color_;
    std::array<QMetaObject::Connection, 2> presenterConnections_;
    std::array<QMetaObject::Connection, 2> windowConnections_;
    /// Set and read only while the window synchronizes, or on the main thread while the render thread waits.
    Nodes nodes_;
    /// Whether the comet has moved since the nodes were placed: only the layer has shown it since.
    bool hasMoved_ = false;
    /// The tail's length in its image, whose look depends on it.
    double paintedTail_ = -1;
    /// The images that the layer shows, and the tail's length in its one.
    QImage laidHead_;
    QImage laidTail_;
    double laidTailLength_ = -1;
    DetachedLayer layer_{*this};
};

}  // namespace lq
