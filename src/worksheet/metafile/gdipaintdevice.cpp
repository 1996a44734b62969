/*
 * Translates what a QPainter draws into calls on a GdiRecords, so a recorded picture can be
 * replayed into a metafile. updateState only stores the painter's pen, brush, transform and
 * opacity; each draw call then makes sure the matching pen, brush, font, text colour or fill mode
 * is selected, emitting records only when a value differs from the cached one, and finally emits
 * one shape record. Points are mapped by the transform, multiplied by the logical scale and
 * rounded. Axis-parallel rectangles and ellipses keep their own records, while turned shapes are
 * flattened to polygons. The device reports the sheet size at the resolution of a QPicture.
 */
#include "gdipaintdevice.h"

#include "common/rounding.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPicture>
#include <QPixmap>
#include <QTextItem>

#include <cmath>

namespace lw {

namespace {

// Custom dash patterns and any style not listed fall back to a solid line.
GdiPen::Style penStyle(Qt::PenStyle style)
{
    switch (style) {
    case Qt::NoPen: return GdiPen::Null;
    case Qt::DashLine: return GdiPen::Dash;
    case Qt::DotLine: return GdiPen::Dot;
    case Qt::DashDotLine: return GdiPen::DashDot;
    case Qt::DashDotDotLine: return GdiPen::DashDotDot;
    default: return GdiPen::Solid;
    }
}

// Only the six line patterns have a hatch; dense patterns, gradients and textures give nothing,
// and useFillBrush then makes them solid.
std::optional<GdiBrush::Hatch> hatchOf(Qt::BrushStyle style)
{
    switch (style) {
    case Qt::HorPattern: return GdiBrush::Horizontal;
    case Qt::VerPattern: return GdiBrush::Vertical;
    case Qt::CrossPattern: return GdiBrush::Cross;
    case Qt::BDiagPattern: return GdiBrush::BackwardDiagonal;
    case Qt::FDiagPattern: return GdiBrush::ForwardDiagonal;
    case Qt::DiagCrossPattern: return GdiBrush::DiagonalCross;
    default: return std::nullopt;
    }
}

// The colour a brush shows most: a gradient's first stop, else the brush's own colour.
QColor brushColor(const QBrush& brush)
{
    if (const QGradient* gradient = brush.gradient(); gradient && !gradient->stops().isEmpty())
        return gradient->stops().constFirst().second;
    return brush.color();
}

int clampedRound(double value)
{
    return roundHalfEven(value);
}

// The rectangle a closed outline runs around, when it is one: four corners, or five with
// the first repeated, each side parallel to an axis.
std::optional<QRectF> rectangleOf(const QPolygonF& outline, bool mustClose)
{
    const qsizetype n = outline.size();
    // Unfilled outlines must be closed five-point ones, so an open four-point polyline (three
    // sides) is never turned into a box that would add a fourth side.
    const bool closed = n == 5 && outline.first() == outline.last();
    if (!(closed || (n == 4 && !mustClose)))
        return std::nullopt;
    // Checks sides 0-1, 1-2, 2-3 and 3-0; with five points the fifth equals the first, so the wrap
    // covers the closing side. (0,0),(10,0),(10,5),(0,5) passes, while a diamond fails on the
    // first side.
    for (int i = 0; i < 4; ++i) {
        const QPointF a = outline.at(i);
        const QPointF b = outline.at((i + 1) % 4);
        if (a.x() != b.x() && a.y() != b.y())
            return std::nullopt;
    }
    // Points are compared exactly, so outlines that are rectangles only after rounding are drawn
    // as polygons.
    const QRectF box = outline.boundingRect();
    // every corner of the box must be a point of the outline
    for (const QPointF& corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        if (!outline.contains(corner))
            return std::nullopt;
    return box;
}

} // namespace

// Claiming all features makes the painter hand every call to this engine instead of emulating it.
GdiPaintEngine::GdiPaintEngine(GdiRecords& out, double logicalScale)
    : QPaintEngine(QPaintEngine::AllFeatures)
    , m_out(out)
    , m_scale(logicalScale)
{
}

// Nothing is written here; records appear only when drawing selects objects.
bool GdiPaintEngine::begin(QPaintDevice*)
{
    setActive(true);
    return true;
}

bool GdiPaintEngine::end()
{
    // Objects still selected are deleted so the metafile leaves no handle behind.
    for (auto [selected, handle] : {std::pair{m_selectedPen.has_value(), m_penHandle},
                                    std::pair{m_selectedBrush.has_value(), m_brushHandle},
                                    std::pair{m_selectedFont.has_value(), m_fontHandle}}) {
        if (selected)
            m_out.remove(handle);
    }
    // Resetting the caches makes drawing after a later begin create fresh objects rather than
    // reuse deleted handles.
    m_selectedPen.reset();
    m_selectedBrush.reset();
    m_selectedFont.reset();
    setActive(false);
    return true;
}

// Only stores state, and no record is written until a draw call needs it; clipping and font
// changes are ignored, since text takes its font from the item. Opacity is kept within 0..1 for
// the blending in visible().
void GdiPaintEngine::updateState(const QPaintEngineState& state)
{
    const DirtyFlags flags = state.state();
    if (flags & DirtyPen)
        m_pen = state.pen();
    if (flags & DirtyBrush)
        m_brush = state.brush();
    if (flags & DirtyTransform)
        m_transform = state.transform();
    if (flags & DirtyOpacity)
        m_opacity = qBound(0.0, state.opacity(), 1.0);
}

QPoint GdiPaintEngine::toLogical(const QPointF& point) const
{
    // With scale 10 and no transform, (1.26, 3.04) becomes (13, 30).
    const QPointF mapped = m_transform.map(point);
    return {clampedRound(mapped.x() * m_scale), clampedRound(mapped.y() * m_scale)};
}

QPolygon GdiPaintEngine::toLogical(const QPolygonF& polygon) const
{
    QPolygon result;
    result.reserve(polygon.size());
    for (const QPointF& point : polygon)
        result.append(toLogical(point));
    return result;
}

std::optional<QRect> GdiPaintEngine::axisRect(const QRectF& rect) const
{
    // Beyond TxScale the transform rotates, shears or projects; translation and scaling keep sides
    // parallel to the axes.
    if (m_transform.type() > QTransform::TxScale)
        return std::nullopt;
    const QPoint a = toLogical(rect.topLeft());
    const QPoint b = toLogical(rect.bottomRight());
    // A mirroring scale swaps corners, so min and max rebuild the box; the two-point QRect puts
    // right() and bottom() on the far edges.
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                 QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

double GdiPaintEngine::lineScale() const
{
    // The square root of the determinant is the mean of the two axis scales, as pens and fonts
    // have one size: scale(2, 8) gives 4.
    return std::sqrt(std::abs(m_transform.determinant()));
}

// Colours with transparency are laid over the white paper, as the metafile has no alpha.
QRgb GdiPaintEngine::visible(const QColor& color) const
{
    const double alpha = color.alphaF() * m_opacity;
    // Blends over white: red at alpha 0.25 gives green 255 × 0.75 = 191.25, rounded to 191, while
    // red stays 255.
    const auto over = [alpha](int c) { return clampedRound(c * alpha + 255.0 * (1.0 - alpha)); };
    return qRgb(over(color.red()), over(color.green()), over(color.blue()));
}

void GdiPaintEngine::usePen(const GdiPen& pen)
{
    // Equal pens emit nothing. Otherwise the new pen is created and selected before the old one is
    // deleted, so the freed index can go to the next object.
    if (m_selectedPen == pen)
        return;
    const quint32 handle = m_out.createPen(pen);
    m_out.select(handle);
    if (m_selectedPen)
        m_out.remove(m_penHandle);
    m_selectedPen = pen;
    m_penHandle = handle;
}

void GdiPaintEngine::useStrokePen()
{
    GdiPen pen;
    const QColor color = m_pen.color();
    // Invisible pens become a Null pen, so shapes are still emitted without an outline.
    if (m_pen.style() == Qt::NoPen || color.alpha() == 0 || m_opacity <= 0.0) {
        pen.style = GdiPen::Null;
    } else {
        pen.style = penStyle(m_pen.style());
        pen.color = visible(color);
        // Cosmetic pens get width 0 (one device pixel); others scale by transform and logical
        // scale, at least 1: width 0.5 at scale 10 gives 5.
        pen.width = m_pen.isCosmetic() ? 0
                                       : qMax(1, clampedRound(m_pen.widthF() * lineScale() * m_scale));
    }
    usePen(pen);
}

void GdiPaintEngine::useFillBrush()
{
    GdiBrush brush;
    const QColor color = brushColor(m_brush);
    if (m_brush.style() == Qt::NoBrush || color.alpha() == 0 || m_opacity <= 0.0) {
        brush.style = GdiBrush::Null;
    } else if (const auto hatch = hatchOf(m_brush.style())) {
        brush.style = GdiBrush::Hatched;
        brush.hatch = *hatch;
        brush.color = visible(color);
    } else {
        brush.color = visible(color);
    }
    if (m_selectedBrush == brush)
        return;
    const quint32 handle = m_out.createBrush(brush);
    m_out.select(handle);
    if (m_selectedBrush)
        m_out.remove(m_brushHandle);
    m_selectedBrush = brush;
    m_brushHandle = handle;
}

// Swapping m_brush lets useFillBrush build and cache a Null brush the usual way; the painter's
// brush is restored for later fills.
void GdiPaintEngine::useNoBrush()
{
    const QBrush kept = m_brush;
    m_brush = Qt::NoBrush;
    useFillBrush();
    m_brush = kept;
}

void GdiPaintEngine::useFont(const GdiFont& font)
{
    if (m_selectedFont == font)
        return;
    const quint32 handle = m_out.createFont(font);
    m_out.select(handle);
    if (m_selectedFont)
        m_out.remove(m_fontHandle);
    m_selectedFont = font;
    m_fontHandle = handle;
}

void GdiPaintEngine::useTextColor(QRgb color)
{
    // Text colour and fill mode are plain settings without handles; the empty optional makes their
    // first use always emit a record.
    if (m_textColor == color)
        return;
    m_out.setTextColor(color);
    m_textColor = color;
}

void GdiPaintEngine::useFillMode(GdiFillMode mode)
{
    if (m_fillMode == mode)
        return;
    m_out.setFillMode(mode);
    m_fillMode = mode;
}

bool GdiPaintEngine::drawAsRectangle(const QPolygonF& outline, bool filled)
{
    // Unfilled outlines must be closed, as rectangleOf demands through mustClose.
    const std::optional<QRectF> rect = rectangleOf(outline, !filled);
    const std::optional<QRect> box = rect ? axisRect(*rect) : std::nullopt;
    if (!box)
        return false;
    useStrokePen();
    if (filled)
        useFillBrush();
    else
        useNoBrush();
    m_out.rectangle(*box);
    return true;
}

void GdiPaintEngine::drawPath(const QPainterPath& path)
{
    // Curves are flattened into polygons here.
    const QList<QPolygonF> outlines = path.toSubpathPolygons();
    if (outlines.isEmpty())
        return;
    const bool filled = m_brush.style() != Qt::NoBrush;
    // Only a single-subpath path can become a rectangle record.
    if (outlines.size() == 1 && drawAsRectangle(outlines.first(), filled))
        return;
    useStrokePen();
    if (m_brush.style() == Qt::NoBrush) {
        // Without a brush, each subpath is a separate polyline and no closing segment is added.
        for (const QPolygonF& outline : outlines)
            m_out.polyline(toLogical(outline));
        return;
    }
    useFillBrush();
    useFillMode(path.fillRule() == Qt::WindingFill ? GdiFillMode::Winding : GdiFillMode::Alternate);
    QList<QPolygon> mapped;
    mapped.reserve(outlines.size());
    for (const QPolygonF& outline : outlines)
        mapped.append(toLogical(outline));
    // All subpaths go into one record so holes come out by the fill mode.
    m_out.polygons(mapped);
}

void GdiPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode)
{
    if (count <= 0)
        return;
    // Copied so rectangleOf and toLogical can work on a polygon.
    const QPolygonF polygon(QList<QPointF>(points, points + count));
    if (drawAsRectangle(polygon, mode != PolylineMode))
        return;
    useStrokePen();
    if (mode == PolylineMode) {
        m_out.polyline(toLogical(polygon));
        return;
    }
    useFillBrush();
    // Convex and odd-even modes both map to Alternate.
    useFillMode(mode == WindingMode ? GdiFillMode::Winding : GdiFillMode::Alternate);
    m_out.polygons({toLogical(polygon)});
}

void GdiPaintEngine::drawRects(const QRectF* rects, int count)
{
    for (int i = 0; i < count; ++i) {
        const std::optional<QRect> box = axisRect(rects[i]);
        // A turned rect goes through drawPath, and since axisRect fails again there, it ends as a
        // polygon.
        if (!box) {
            QPainterPath path;
            path.addRect(rects[i]);
            drawPath(path);
            continue;
        }
        useStrokePen();
        useFillBrush();
        m_out.rectangle(*box);
    }
}

void GdiPaintEngine::drawLines(const QLineF* lines, int count)
{
    if (count <= 0)
        return;
    useStrokePen();
    // Each line is a separate two-point polyline; no brush is selected, as lines fill nothing.
    for (int i = 0; i < count; ++i)
        m_out.polyline(QPolygon({toLogical(lines[i].p1()), toLogical(lines[i].p2())}));
}

void GdiPaintEngine::drawEllipse(const QRectF& rect)
{
    const std::optional<QRect> box = axisRect(rect);
    // A turned ellipse is flattened through drawPath.
    if (!box) {
        QPainterPath path;
        path.addEllipse(rect);
        drawPath(path);
        return;
    }
    useStrokePen();
    useFillBrush();
    m_out.ellipse(*box);
}

void GdiPaintEngine::drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source)
{
    drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
}

void GdiPaintEngine::drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                               Qt::ImageConversionFlags)
{
    // The source is widened to whole pixels and cut to the image; an empty part or zero opacity
    // draws nothing.
    const QRect part = source.toAlignedRect().intersected(image.rect());
    if (part.isEmpty() || m_opacity <= 0.0)
        return;
    const std::optional<QRect> box = axisRect(target);
    // When the transform turns the target, the picture is placed upright over the bounding box of
    // the mapped corners.
    const QRect place = box ? *box : toLogical(m_transform.map(QPolygonF(target))).boundingRect();
    m_out.picture(place.topLeft(), QSize(place.right() - place.left(), place.bottom() - place.top()),
                  part == image.rect() ? image : image.copy(part));
}

void GdiPaintEngine::drawTextItem(const QPointF& origin, const QTextItem& item)
{
    const QString text = item.text();
    if (text.isEmpty())
        return;
    const QFont font = item.font();
    const QPaintDevice* device = paintDevice();
    // Point sizes are converted by the device's dpi, or 96 without one: 12 pt at 96 dpi is 16
    // pixels, which at scale 10 gives height −160.
    const double pixels = font.pixelSize() > 0
                              ? font.pixelSize()
                              : font.pointSizeF() * (device ? device->logicalDpiY() : 96) / 72.0;
    const double scale = lineScale() * m_scale;

    GdiFont gdi;
    gdi.height = -qMax(1, clampedRound(pixels * scale));
    // Qt weights lie in 1..1000, the range the records take.
    gdi.weight = qBound(1, int(font.weight()), 1000);
    gdi.italic = font.italic();
    // underline and strike-out lines are drawn by the painter as lines of their own
    gdi.face = font.family();
    useFont(gdi);
    // Text takes its colour from the pen, blended like strokes.
    useTextColor(visible(m_pen.color()));

    // Character advances as the painter measured them, spread so their sum is the item's
    // width: the metafile then places every character as laid out here even where the
    // reader substitutes the font.
    const QFontMetricsF metrics(font);
    QList<double> advances;
    advances.reserve(text.size());
    double measured = 0.0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        double advance = 0.0;
        // A surrogate pair is measured together on its high half, and the low half gets 0, so dx
        // has one entry per UTF-16 unit of the text.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            advance = metrics.horizontalAdvance(text.mid(i, 2));
        else if (!text.at(i).isLowSurrogate())
            advance = metrics.horizontalAdvance(text.at(i));
        advances.append(advance);
        measured += advance;
    }
    // Measured 30 against an item width of 33 gives a stretch of 1.1; zero measured keeps 1.
    const double stretch = measured > 0.0 ? item.width() / measured : 1.0;
    QList<int> dx;
    dx.reserve(advances.size());
    double position = 0.0;
    int placed = 0;
    for (double advance : advances) {
        // Running positions are rounded, and dx holds their differences, so rounding never
        // accumulates: advances 3.4, 3.4, 3.4 give positions 3, 7, 10 and dx 3, 4, 3, ending at 10
        // where rounding each advance would give 9.
        position += advance * stretch * scale;
        const int next = clampedRound(position);
        dx.append(next - placed);
        placed = next;
    }
    m_out.text(toLogical(origin), text, dx);
}

GdiPaintDevice::GdiPaintDevice(const QSizeF& sheet, double logicalScale, GdiRecords& out)
    : m_sheet(sheet)
    , m_engine(std::make_unique<GdiPaintEngine>(out, logicalScale))
{
    // A default picture is made only to read its resolution.
    const QPicture picture;
    m_dpiX = picture.logicalDpiX();
    m_dpiY = picture.logicalDpiY();
}

GdiPaintDevice::~GdiPaintDevice() = default;

QPaintEngine* GdiPaintDevice::paintEngine() const
{
    return m_engine.get();
}

int GdiPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    // Sheet units are the device's pixels, at least 1 each way.
    case PdmWidth: return qMax(1, clampedRound(m_sheet.width()));
    case PdmHeight: return qMax(1, clampedRound(m_sheet.height()));
    // Millimetres follow from the resolution: 960 units at 96 dpi give 254 mm.
    case PdmWidthMM: return clampedRound(m_sheet.width() * 25.4 / m_dpiX);
    case PdmHeightMM: return clampedRound(m_sheet.height() * 25.4 / m_dpiY);
    case PdmNumColors: return std::numeric_limits<int>::max();
    case PdmDepth: return 24;
    case PdmDpiX:
    case PdmPhysicalDpiX: return m_dpiX;
    case PdmDpiY:
    case PdmPhysicalDpiY: return m_dpiY;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return QPaintDevice::metric(metric);
    }
}

} // namespace lw
