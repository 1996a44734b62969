/*
 * Builds a Document's page background: BasePictureCopySize caps the base picture's width,
 * CanvasSize widens a size by the margins, and FitSize fits a canvas into an area.
 * PageCanvas::prepare keeps a shrunk copy of the picture and a composed canvas, each keyed by the
 * values it was made from, and rebuilds only what a changed key affects. canvasSize and compose
 * both call prepare first, and compose also keeps one stretched picture for the last size asked
 * for.
 */
#include "page/pagecanvas.h"

#include "common/rounding.h"
#include "document/document.h"
#include "page/objectpainter.h"

#include <algorithm>
#include <QPainter>

namespace lw {

namespace {

// A Document without a base picture still has a page to put objects on.
const QSize kLeeresBasisbild(870, 609);

} // namespace

QSize BasePictureCopySize(QSize basisbild, double bildGroesse)
{
    // A BildGroesse of zero or less counts as 100 %. Example: a 5000×3000 picture at BildGroesse
    // 50 gives g = 0.5; since 5000 / 0.5 = 10000 > 2000, the copy is round(1000) = 1000 wide and
    // round(3000 × 1000 / 5000) = 600 high.
    const double g = bildGroesse > 0 ? bildGroesse / 100.0 : 1.0;
    if (basisbild.isEmpty() || basisbild.width() / g <= kMaxBasisbildBreite)
        return basisbild;
    const int width = roundHalfEven(kMaxBasisbildBreite * g);
    return {width,
            std::max(1, roundHalfEven(double(basisbild.height()) * width / basisbild.width()))};
}

QImage BasePictureCopy(const QImage& basisbild, double bildGroesse)
{
    const QSize size = BasePictureCopySize(basisbild.size(), bildGroesse);
    if (size == basisbild.size())
        return basisbild;
    return basisbild.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSize DocumentCanvasSize(const Document& doc)
{
    const QSize copy =
        BasePictureCopySize(doc.Basisbild.size(), doc.Header.Anordnung.BildGroesse);
    return CanvasSize(copy.isEmpty() ? kLeeresBasisbild : copy, doc.Header.RandErw);
}

QSize CanvasSize(QSize base, const RandTyp& randErw)
{
    // Each margin is a part of the base size added on its side; for example, Links 0.1 and Rechts
    // 0.1 on a width of 1000 give round(1.2 × 1000) = 1200.
    return {std::max(1, roundHalfEven((randErw.Links + 1 + randErw.Rechts) * base.width())),
            std::max(1, roundHalfEven((randErw.Oben + 1 + randErw.Unten) * base.height()))};
}

QSize FitSize(QSize canvas, QSize area)
{
    if (canvas.isEmpty() || area.isEmpty())
        return {};
    // The larger ratio belongs to the side that limits. A 1200×600 canvas in a 600×600 area gives
    // ratios 2 and 1, so the canvas is divided by 2 and becomes 600×300.
    const double ratio =
        std::max(double(canvas.width()) / area.width(), double(canvas.height()) / area.height());
    return {std::max(1, roundHalfEven(canvas.width() / ratio)),
            std::max(1, roundHalfEven(canvas.height() / ratio))};
}

void PageCanvas::prepare(const Document& doc)
{
    const HeaderDataTyp& h = doc.Header;
    const CopyKey copyKey{doc.Basisbild.cacheKey(), h.Anordnung.BildGroesse};
    // A new copy also drops the canvas, because that canvas was drawn from the old copy.
    if (!m_hasCopy || !(copyKey == m_copyKey)) {
        m_copy = BasePictureCopy(doc.Basisbild, h.Anordnung.BildGroesse);
        m_copyKey = copyKey;
        m_hasCopy = true;
        m_hasCanvas = false;
    }
    const CanvasKey canvasKey{copyKey,
                              {h.RandErw.Links, h.RandErw.Oben, h.RandErw.Rechts, h.RandErw.Unten},
                              h.BasisbildDeck,
                              h.HtgdCol};
    if (m_hasCanvas && canvasKey == m_canvasKey)
        return;
    const QSize base = m_copy.isNull() ? kLeeresBasisbild : m_copy.size();
    const QSize size = CanvasSize(base, h.RandErw);
    // The picture is placed after the left and top margins, measured in its own pixels.
    const QPoint at(roundHalfEven(base.width() * h.RandErw.Links),
                    roundHalfEven(base.height() * h.RandErw.Oben));
    const int alpha = PercentToAlpha(h.BasisbildDeck);
    if (size == base && at.isNull() && m_copy.format() == QImage::Format_RGB32 && alpha == 255) {
        // An opaque picture at full strength that fills the canvas is the canvas: drawing
        // it would give the very same pixels, at the cost of two copies of the picture.
        m_canvas = m_copy;
    } else {
        // Blended drawing works on premultiplied pixels; the copy keeps them for the
        // next canvas of the same picture.
        if (!m_copy.isNull() && m_copy.format() != QImage::Format_ARGB32_Premultiplied)
            m_copy.convertTo(QImage::Format_ARGB32_Premultiplied);
        m_canvas = QImage(size, QImage::Format_RGB32);
        m_canvas.fill(ToQColor(h.HtgdCol));
        if (!m_copy.isNull()) {
            QPainter p(&m_canvas);
            p.setOpacity(alpha / 255.0);
            p.drawImage(at, m_copy);
        }
    }
    m_canvasKey = canvasKey;
    m_hasCanvas = true;
    // The stretched picture came from the old canvas, so compose must scale it again.
    m_scaled = QImage();
}

QSize PageCanvas::canvasSize(const Document& doc)
{
    prepare(doc);
    return m_canvas.size();
}

QImage PageCanvas::compose(const Document& doc, QSize size)
{
    prepare(doc);
    if (size.isEmpty())
        return {};
    // The stretched picture is reused only at the same size; prepare clears it whenever the canvas
    // is rebuilt.
    if (m_scaled.size() != size) {
        m_scaled = m_canvas.size() == size
                       ? m_canvas
                       : m_canvas.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return m_scaled;
}

} // namespace lw
