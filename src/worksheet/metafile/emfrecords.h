#pragma once

#include "gdirecords.h"
#include "handletable.h"

#include <QByteArray>
#include <QSize>

namespace lw {

// Encodes the calls as an enhanced metafile. The logical extent (the drawing in logical
// units) is mapped onto the frame (in pixels of a 96-dpi reference device); the header
// gives the frame in 0.01 mm.
class EmfRecords : public GdiRecords {
public:
    EmfRecords(const QSize& frame, const QSize& logicalExtent);

    quint32 createPen(const GdiPen& pen) override;
    quint32 createBrush(const GdiBrush& brush) override;
    quint32 createFont(const GdiFont& font) override;
    void select(quint32 handle) override;
    void remove(quint32 handle) override;
    void setTextColor(QRgb color) override;
    void setFillMode(GdiFillMode mode) override;
    void polyline(const QPolygon& points) override;
    void polygons(const QList<QPolygon>& outlines) override;
    void rectangle(const QRect& box) override;
    void ellipse(const QRect& box) override;
    void text(QPoint origin, const QString& text, const QList<int>& dx) override;
    void picture(QPoint at, QSize size, const QImage& picture) override;

    // Closes the metafile and returns its bytes.
    QByteArray finish();

private:
    qsizetype beginRecord(quint32 type);
    void endRecord(qsizetype start);
    void simple(quint32 type, std::initializer_list<qint32> values);

    QByteArray m_bytes;
    QSize m_frame;
    quint32 m_records = 0;
    HandleTable m_handles{1};
};

} // namespace lw
