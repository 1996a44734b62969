#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QRgb>
#include <QString>

namespace lw {

// The drawing objects of the Windows graphics interface, as both metafile kinds
// describe them. Sizes and places are logical units of the metafile.
struct GdiPen {
    enum Style : quint16 { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };
    Style style = Solid;
    int width = 0; // 0: one device pixel whatever the scale
    QRgb color = 0;
    bool operator==(const GdiPen&) const = default;
};

struct GdiBrush {
    enum Style : quint16 { Solid = 0, Null = 1, Hatched = 2 };
    enum Hatch : quint16 { Horizontal = 0, Vertical = 1, ForwardDiagonal = 2, BackwardDiagonal = 3,
                           Cross = 4, DiagonalCross = 5 };
    Style style = Solid;
    QRgb color = 0;
    Hatch hatch = Horizontal;
    bool operator==(const GdiBrush&) const = default;
};

struct GdiFont {
    int height = 0; // negative: the character height without internal leading
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QString face;
    bool operator==(const GdiFont&) const = default;
};

enum class GdiFillMode : quint16 { Alternate = 1, Winding = 2 };

// Receives the drawing of one page as graphics-interface calls and encodes them as the
// records of one metafile kind. Handles of created objects are chosen by the recorder.
class GdiRecords {
public:
    virtual ~GdiRecords() = default;

    virtual quint32 createPen(const GdiPen& pen) = 0;
    virtual quint32 createBrush(const GdiBrush& brush) = 0;
    virtual quint32 createFont(const GdiFont& font) = 0;
    virtual void select(quint32 handle) = 0;
    virtual void remove(quint32 handle) = 0;

    virtual void setTextColor(QRgb color) = 0;
    virtual void setFillMode(GdiFillMode mode) = 0;

    virtual void polyline(const QPolygon& points) = 0;
    // Closed outlines filled together (holes by the fill mode) and stroked.
    virtual void polygons(const QList<QPolygon>& outlines) = 0;
    // Boxes whose right() and bottom() lie on the far edges.
    virtual void rectangle(const QRect& box) = 0;
    virtual void ellipse(const QRect& box) = 0;
    // Text whose base line starts at origin; dx holds the advance of each character.
    virtual void text(QPoint origin, const QString& text, const QList<int>& dx) = 0;
    virtual void picture(QPoint at, QSize size, const QImage& picture) = 0;
};

} // namespace lw
