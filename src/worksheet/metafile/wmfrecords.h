#pragma once

#include "gdirecords.h"
#include "handletable.h"

#include <QByteArray>
#include <QSize>

namespace lw {

// Encodes the calls as a placeable Windows metafile: the placeable header (key, the
// drawing's box in logical units, units per inch, checksum), the metafile header and
// 16-bit records. Text is stored in Windows-1252; coordinates are clamped to 16 bits.
class WmfRecords : public GdiRecords {
public:
    // unitsPerInch: how many logical units make an inch of the printed drawing.
    WmfRecords(const QSize& logicalExtent, int unitsPerInch);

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

    QByteArray finish();

private:
    qsizetype beginRecord(quint16 function);
    void endRecord(qsizetype start);
    void simple(quint16 function, std::initializer_list<qint32> values);

    QByteArray m_records;
    QSize m_extent;
    int m_unitsPerInch;
    quint32 m_largestRecord = 0;
    HandleTable m_handles{0};
};

} // namespace lw
