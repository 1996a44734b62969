/*
 * Records what a QPainter draws on a RecordingDevice, so tests can check layout without reading
 * pixels. Each primitive is stored in a Drawing as texts, lines, outlined rectangles or images,
 * mapped to device coordinates. The device owns one RecordingEngine, which writes into the
 * device's own Drawing. The engine follows the painter's transform and pen through updateState and
 * applies them to everything it records. The metric answers describe a 96 dpi, 32-bit page of the
 * given size. The Drawing lookups find texts either equal apart from surrounding blanks, or by
 * prefix.
 */
#include "recordingdevice.h"

#include <QPaintEngineState>
#include <climits>
#include <QPen>
#include <QPixmap>
#include <QTextItem>
#include <QTransform>

namespace lwtest {

namespace {

class RecordingEngine final : public QPaintEngine {
public:
    explicit RecordingEngine(Drawing& drawing)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_drawing(drawing)
    {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the transform and pen are kept. Brush, font and clip changes are ignored, because text
    // takes its font from each QTextItem.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen();
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QFont font = item.font();
        // The baseline point and the pixel size both go through the current transform. The size is
        // scaled by the vertical factor alone: pixelSize 20 under an m22 of 0.5 is recorded as 10.
        m_drawing.texts.append({item.text(), m_transform.map(p),
                                int(font.pixelSize() * m_transform.m22()), font.bold(),
                                m_pen.color()});
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            m_drawing.lines.append(m_transform.map(lines[i]));
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            m_drawing.lines.append(m_transform.map(QLineF(lines[i])));
    }
    // Only outlines count as frames; a filled area without a pen is a background.
    void drawRects(const QRectF* rects, int count) override
    {
        if (m_pen.style() == Qt::NoPen)
            return;
        for (int i = 0; i < count; ++i)
            m_drawing.rects.append(m_transform.mapRect(rects[i]));
    }
    void drawRects(const QRect* rects, int count) override
    {
        if (m_pen.style() == Qt::NoPen)
            return;
        for (int i = 0; i < count; ++i)
            m_drawing.rects.append(m_transform.mapRect(QRectF(rects[i])));
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override
    {
        // The colour sampled is the source pixel at the centre of the source rectangle, and 0 when
        // that point lies outside the image. A 600x400 source drawn whole gives the pixel at (300,
        // 200) and a source size of 600x400.
        const QPoint middle = source.center().toPoint();
        const QRgb centre = image.valid(middle) ? image.pixel(middle) : 0;
        m_drawing.images.append({m_transform.mapRect(r), centre, source.toAlignedRect().size()});
    }
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override
    {
        // Pixmaps are converted and recorded exactly as images are.
        drawImage(r, pixmap.toImage(), source, Qt::AutoColor);
    }
    // Polygons and paths are not recorded.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}

private:
    Drawing& m_drawing;
    QTransform m_transform;
    QPen m_pen;
};

} // namespace

// The rich-text renderer draws runs with the blanks around them.
QString withoutTrailingBlanks(const QString& text)
{
    // Blanks are trimmed at both ends, so " Bäume " and "Bäume" compare equal.
    return text.trimmed();
}

QList<DrawnText> Drawing::textsNamed(const QString& text) const
{
    QList<DrawnText> out;
    const QString wanted = withoutTrailingBlanks(text);
    for (const DrawnText& t : texts) {
        if (withoutTrailingBlanks(t.text) == wanted)
            out.append(t);
    }
    return out;
}

QList<DrawnText> Drawing::textsStarting(const QString& prefix) const
{
    QList<DrawnText> out;
    for (const DrawnText& t : texts) {
        // Unlike textsNamed, the prefix is matched against the text as drawn, so a run with a
        // leading blank does not match.
        if (t.text.startsWith(prefix))
            out.append(t);
    }
    return out;
}

RecordingDevice::RecordingDevice(QSize size)
    : m_size(size)
    , m_engine(std::make_unique<RecordingEngine>(m_drawing))
{}

RecordingDevice::~RecordingDevice() = default;

QPaintEngine* RecordingDevice::paintEngine() const
{
    return m_engine.get();
}

int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Millimetres follow from the 96 dpi below: pixels * 25.4 / 96 in integer arithmetic. For
        // example, a width of 1000 gives 254000 / 960 = 264.
        return m_size.width() * 254 / 960;
    case PdmHeightMM:
        return m_size.height() * 254 / 960;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // The scaled ratio is the scale factor itself, which stands for a ratio of 1.
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}

} // namespace lwtest
