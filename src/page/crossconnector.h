#pragma once

#include <array>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace lw {

struct DrawContext;
struct ObjDataTyp;
struct ObjectLayout;

// The pairing identifications of a cross-assignment: the first two columns, and the
// second and third.
inline const QString kPaarKennung = QStringLiteral("Paar#");
inline const QString kPaar2Kennung = QStringLiteral("Paar2#");

// The hidden middle twin of a three-column row: it carries the second pairing and is
// never drawn; the visible middle element stands for it.
bool IsHiddenCrossTwin(const ObjDataTyp& obj);

// Whether the element's connector shows: always outside an exercise, during one once
// the pupil has connected the element.
bool ConnectorShown(const ObjDataTyp& obj, const DrawContext& ctx);

// The four corners of the connector's path, in pixels of the page.
std::array<QPoint, 4> ConnectorPath(const ObjDataTyp& obj, const ObjectLayout& layout,
                                    const DrawContext& ctx);
// Every pixel the connector may touch.
QRect ConnectorBounds(const ObjDataTyp& obj, const ObjectLayout& layout, const DrawContext& ctx);

// The connector from the element's anchor (at its partner) to its box: a 50-pixel stub
// to the right, the run to 50 pixels before the box and the last 50 pixels into it,
// drawn with a square brush LinieDicke wide. Worksheets without solutions show the two
// stubs of a query element only.
void DrawConnector(QPainter& p, const ObjDataTyp& obj, const ObjectLayout& layout,
                   const DrawContext& ctx);

} // namespace lw
