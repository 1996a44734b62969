#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>

namespace lwtest {

// What was drawn, in device coordinates, in the order it was drawn.
struct DrawnText {
    QString text;
    QPointF baseline; // left end of the baseline
    int pixelSize = 0;
    bool bold = false;
    QColor colour;
};
struct DrawnImage {
    QRectF target;
    QRgb centre = 0; // the source picture's pixel in the middle of what was drawn
    QSize source;    // the part of the source picture drawn, in its pixels
};

struct Drawing {
    QList<DrawnText> texts;
    QList<QLineF> lines;
    QList<QRectF> rects; // outlines drawn with a pen
    QList<DrawnImage> images;

    // Texts equal to text but for blanks around it, in drawing order.
    QList<DrawnText> textsNamed(const QString& text) const;
    bool hasText(const QString& text) const { return !textsNamed(text).isEmpty(); }
    // Texts beginning with prefix.
    QList<DrawnText> textsStarting(const QString& prefix) const;
};

// A paint device that keeps the primitives painted onto it instead of pixels.
class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(QSize size = {1000, 1625});
    ~RecordingDevice() override;

    QPaintEngine* paintEngine() const override;
    const Drawing& drawing() const { return m_drawing; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    Drawing m_drawing;
    std::unique_ptr<QPaintEngine> m_engine;
};

} // namespace lwtest
