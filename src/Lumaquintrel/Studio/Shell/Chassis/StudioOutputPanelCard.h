#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/StudioShape.h"

namespace lq {

/// A layer of the output panel's card: its well or its border. Drawn whole, unlike a plain shape, whose middle the
/// window stretches from a smaller drawing. The scope between them changes 60 times a second while sound plays, and
/// each time the window composes again every layer under and over it there: a whole drawing is one plain copy, a
/// stretched one up to nine patches that are scaled as they are copied.
class StudioOutputPanelCard : public lq::StudioShape {
    Q_OBJECT
    QML_ELEMENT

public:
    using StudioShape::StudioShape;

protected:
    [[nodiscard]] QSizeF paintedSize() const override { return size(); }
};

}  // namespace lq
