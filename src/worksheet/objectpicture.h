#pragma once

#include <functional>
#include <QList>
#include <QImage>

namespace lw {

struct ObjDataTyp;
struct SheetContext;

// What the objects are drawn on.
enum class PictureStart {
    White,
    BasePicture,  // the document's canvas, as the learning view composes it
    LearningView, // the learning-view picture with its drawings
};

// Which objects go onto the picture, and in which order.
struct ObjectPass {
    std::function<bool(const ObjDataTyp&)> accept;
    bool zOrder = true; // false: object order
};

// What the type's layout does for the picture before the objects are drawn.
enum class LayoutUse {
    None,         // the objects stay where they are
    Place,        // the layout places its objects for the picture
    PlaceAndDraw, // and draws its fixed parts (grid, connectors) onto it
};

// The picture of a body: start, the type's layout run for it, then every pass's
// objects drawn by the object renderer in the sheet's print mode.
QImage ObjectPicture(SheetContext& ctx, PictureStart start, LayoutUse layout,
                     const QList<ObjectPass>& passes);

// The start picture the sheet kind and the options ask for.
PictureStart StartFor(const SheetContext& ctx, bool showBase, bool withDrawings);

} // namespace lw
