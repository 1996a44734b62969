#pragma once

#include <functional>
#include <QPointF>

namespace lw {

class Document;
struct ObjDataTyp;
struct ViewState;

// The object under a point of the page (fractions): from the highest ZIndex down,
// within one ZIndex from the last object to the first, the first eligible object of
// a visible layer whose last drawn box contains the point. -1 when there is none.
int HitTest(const Document& doc, const ViewState& state, QPointF pageFractions,
            const std::function<bool(const ObjDataTyp&)>& eligible);

} // namespace lw
