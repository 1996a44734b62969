#pragma once

#include "gdirecords.h"

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QBrush>
#include <QSizeF>
#include <QTransform>

#include <memory>
#include <optional>

namespace lw {

// Turns what a painter draws into graphics-interface calls on a GdiRecords. Coordinates
// are mapped by the painter's transform and multiplied by the logical scale, so the
// metafile keeps fractions of a drawing unit. The painter's state becomes pens, brushes
// and fonts, each created when it first differs from the selected one and deleted when
// it is replaced. Clipping is not carried over.
class GdiPaintEngine : public QPaintEngine {
public:
    GdiPaintEngine(GdiRecords& out, double logicalScale);

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;
    Type type() const override { return QPaintEngine::User; }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawEllipse(const QRectF& rect) override;
    void drawTextItem(const QPointF& origin, const QTextItem& item) override;

private:
    QPoint toLogical(const QPointF& point) const;
    QPolygon toLogical(const QPolygonF& polygon) const;
    // The target of an axis-parallel shape with right() and bottom() on its far edges, or
    // nothing when the transform turns it.
    std::optional<QRect> axisRect(const QRectF& rect) const;
    double lineScale() const;
    // Draws an outline that runs around an axis-parallel rectangle as a rectangle record;
    // false when it is none.
    bool drawAsRectangle(const QPolygonF& outline, bool filled);
    QRgb visible(const QColor& color) const;

    void usePen(const GdiPen& pen);
    void useStrokePen();
    void useFillBrush();
    void useNoBrush();
    void useFont(const GdiFont& font);
    void useTextColor(QRgb color);
    void useFillMode(GdiFillMode mode);

    GdiRecords& m_out;
    double m_scale;
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
    double m_opacity = 1.0;

    std::optional<GdiPen> m_selectedPen;
    std::optional<GdiBrush> m_selectedBrush;
    std::optional<GdiFont> m_selectedFont;
    quint32 m_penHandle = 0;
    quint32 m_brushHandle = 0;
    quint32 m_fontHandle = 0;
    std::optional<QRgb> m_textColor;
    std::optional<GdiFillMode> m_fillMode;
};

// A paint device of the size of a sheet that records into a GdiRecords. Its resolution
// is that of a picture, so a recorded picture replays onto it with its fonts unscaled.
class GdiPaintDevice : public QPaintDevice {
public:
    GdiPaintDevice(const QSizeF& sheet, double logicalScale, GdiRecords& out);
    ~GdiPaintDevice() override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSizeF m_sheet;
    int m_dpiX;
    int m_dpiY;
    std::unique_ptr<GdiPaintEngine> m_engine;
};

} // namespace lw
