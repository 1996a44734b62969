#pragma once

#include <QImage>
#include <QSize>

namespace lw {

class Document;
struct RandTyp;

// Base pictures are composed from a copy no wider than this many pixels per page.
constexpr int kMaxBasisbildBreite = 2000;

// The base picture as the canvas takes it: a picture wider than 2000 / g (g =
// BildGroesse / 100) is replaced by a linearly filtered copy round(2000 × g) wide.
QImage BasePictureCopy(const QImage& basisbild, double bildGroesse);
QSize BasePictureCopySize(QSize basisbild, double bildGroesse);

// The size of the Document's unscaled canvas, worked out without making it.
QSize DocumentCanvasSize(const Document& doc);

// The canvas: the base picture of size base widened by the margins (parts of its size).
QSize CanvasSize(QSize base, const RandTyp& randErw);

// The size canvas takes when fitted into area with its aspect ratio kept.
QSize FitSize(QSize canvas, QSize area);

// The Document's canvas — base picture with its opacity on the background colour,
// widened by the margins — stretched to a page picture of a given size. Keeps what
// it made until the picture, the margins, the opacity, the colour or the size change.
class PageCanvas {
public:
    // The size of the unscaled canvas of doc.
    QSize canvasSize(const Document& doc);
    // The canvas stretched to size (Format_RGB32).
    QImage compose(const Document& doc, QSize size);
    // The size of the base picture copy the last canvas was made from.
    QSize baseCopySize() const { return m_copy.size(); }

private:
    void prepare(const Document& doc);

    struct CopyKey {
        qint64 picture = 0;
        double bildGroesse = 0;
        friend bool operator==(const CopyKey&, const CopyKey&) = default;
    };
    struct CanvasKey {
        CopyKey copy;
        double rand[4] = {0, 0, 0, 0};
        int deck = 0;
        qint32 colour = 0;
        friend bool operator==(const CanvasKey&, const CanvasKey&) = default;
    };

    bool m_hasCopy = false;
    CopyKey m_copyKey;
    QImage m_copy;
    bool m_hasCanvas = false;
    CanvasKey m_canvasKey;
    QImage m_canvas;
    QImage m_scaled;
};

} // namespace lw
