#pragma once

#include "AppState/Rules/Meters/OutputScopeFrame.h"
#include "Lumaquintrel/DivuduvoControls/Painting/DetachedLayer.h"
#include "Platform/Runtime/Timer.h"

#include <QImage>
#include <QQuickItem>

#include <array>

namespace lq {

class StudioContext;
struct PixelCanvas;

/// The drawing inside the output panel: the live wave, or the last few seconds as bars. It advances the controller's
/// output scope itself, at the pace that the animation level allows, and stands still on the empty frame while
/// paused. Drawn in the panel's own 104 × 44 points, clipped to its rounded card, and only over the band that the
/// wave reaches. A new frame changes no item: it is painted as the window synchronizes, and shown as a texture; or,
/// while nothing around the card moves and the window draws with the software scene graph, at once in a layer of its
/// own over the card, and taken into the scene only with the window's next frame, whenever that comes.
class StudioOutputScope : public QQuickItem, public ShowsImages {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isBars MEMBER isBars_ NOTIFY lookChanged)
    /// `StudioSafetyState`.
    Q_PROPERTY(int state MEMBER state_ NOTIFY lookChanged)
    /// `AnimationsLevel`: the pace of the redraws, and whether the pluck is drawn.
    Q_PROPERTY(int level MEMBER level_ NOTIFY paceChanged)
    Q_PROPERTY(bool paused MEMBER paused_ NOTIFY paceChanged)

public:
    explicit StudioOutputScope(QQuickItem* parent = nullptr);
    ~StudioOutputScope() override;

    /// The frame last drawn.
    [[nodiscard]] const OutputScopeFrame& frame() const { return frame_; }

    /// The canvas that the scene shows.
    [[nodiscard]] std::optional<std::vector<ShownImage>> shownImages(const QRectF& area) const override;

Q_SIGNALS:
    void lookChanged();
    void paceChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    /// The rounded card in pixels, opaque inside, and where it cuts anything: only its corners.
    struct CardMask {
        QImage image;
        /// In each quarter of the card, the pixels that are not fully inside it. Composed anywhere else, the mask
        /// would leave every pixel as it was.
        std::array<QRect, 4> cuts;
    };

    /// The wave of a quiet sound covers a band about the centre line; only that much is cleared and composed.
    [[nodiscard]] QRectF inkRect() const;
    /// Shows `frame_` in the next frame of the window.
    void redraw();
    /// A canvas, lying at `rect`, as the node shows it.
    [[nodiscard]] ShownImage canvasAt(std::size_t index, const QRectF& rect) const;
    void followWindow(QQuickWindow* window);
    void syncInPlace();
    /// Shows the last canvas painted in the node.
    void showInScene();
    /// Paints `frame_` into the image that the node shows, while the window synchronizes.
    void paintCanvas();
    void paintScope(const PixelCanvas& canvas) const;
    [[nodiscard]] const CardMask& cardMask(double scale);
    void repace();
    void tick();
    void paintWave(const PixelCanvas& canvas, QColor trace) const;
    void paintPluck(const PixelCanvas& canvas, QColor trace) const;
    void paintBars(const PixelCanvas& canvas) const;

    StudioContext* context_ = nullptr;
    bool isBars_ = false;
    int state_ = 0;
    int level_ = 0;
    bool paused_ = false;
    OutputScopeFrame frame_;
    CardMask cardMask_;
    /// The scope's pixels over the band that it paints, in two images, and where the last one painted lies in the
    /// item's points. The node's texture shares the pixels of the one that the scene shows, so each frame is painted
    /// in place into the other: no copy, and no fresh memory, in any frame. Written while the window synchronizes,
    /// when nothing draws, or while the layer shows the frames, which the scene takes only as it synchronizes.
    std::array<QImage, 2> canvases_;
    std::size_t painted_ = 0;
    std::size_t inScene_ = 0;
    QRectF inSceneRect_;
    QRectF canvasRect_;
    /// The window's node, while there is one. Set and read only while the window synchronizes.
    QSGNode* node_ = nullptr;
    bool isStale_ = true;
    /// Whether the node has yet to show the last canvas, which only the layer showed.
    bool isSceneBehind_ = false;
    /// How many frames in a row were the same as the one before.
    int stillFrames_ = 0;
    std::array<QMetaObject::Connection, 2> windowConnections_;
    DetachedLayer layer_{*this};
    Timer nextFrame_;
};

}  // namespace lq
