#include "page/pagecomposer.h"

#include "common/rounding.h"
#include "document/objectkinds.h"
#include "page/objectpainter.h"

#include <algorithm>
#include <cstring>
#include <QPainter>
#include <QPolygon>

namespace lw {

namespace {

constexpr Colour kGitterFarbe = 0xD0D0D0;
// Beyond this share of the page a partial redraw costs as much as a whole pass.
constexpr double kTeilflaecheMax = 0.5;

// Copies the pixels of region from one picture into another, moved by shift.
void copyRegion(QImage& to, const QImage& from, const QRegion& region, QPoint shift = {})
{
    QPainter p(&to);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : region)
        p.drawImage(r.topLeft() + shift, from, r);
}

// Copies source into target, reusing target's memory when it fits: a fresh picture of
// a page's size costs more in page faults than the copy itself.
void copyInto(QImage& target, const QImage& source)
{
    if (target.size() == source.size() && target.format() == source.format() &&
        target.isDetached() && target.bytesPerLine() == source.bytesPerLine()) {
        std::memcpy(target.bits(), source.constBits(), size_t(source.sizeInBytes()));
    } else {
        target = source.copy();
    }
}

// The first copy into an empty target shares source's pixels (Qt copies them when either
// is next changed): fresh memory costs more than the copy, and a clean copy often stays
// the same as the page for a long time. Later copies reuse the target's memory.
void shareOrCopyInto(QImage& target, const QImage& source)
{
    if (target.isNull())
        target = source;
    else
        copyInto(target, source);
}

qint64 area(const QRegion& region)
{
    qint64 sum = 0;
    for (const QRect& r : region)
        sum += qint64(r.width()) * r.height();
    return sum;
}

} // namespace

double PageComposer::pageAspect() const
{
    return m_page.height() > 0 ? double(m_page.width()) / m_page.height() : 1.0;
}

QPoint PageComposer::windowOffset() const
{
    const QSize page = m_page.size();
    const int x = roundHalfEven(page.width() * m_window.Links);
    const int y = roundHalfEven(page.height() * m_window.Oben);
    return {std::clamp(x, 0, std::max(0, page.width() - m_viewSize.width())),
            std::clamp(y, 0, std::max(0, page.height() - m_viewSize.height()))};
}

QPointF PageComposer::ToFractions(QPoint viewPixel) const
{
    return lw::ToFractions(QPointF(windowOffset() + viewPixel), m_page.size());
}

QPoint PageComposer::ToPixels(QPointF fractions) const
{
    return lw::ToPixels(fractions, m_page.size());
}

void PageComposer::ResetWindow()
{
    m_window = {0.0, 0.0, 1.0, 1.0};
}

void PageComposer::clampWindow()
{
    const double w = std::clamp(m_window.Rechts - m_window.Links, 0.0, 1.0);
    const double h = std::clamp(m_window.Unten - m_window.Oben, 0.0, 1.0);
    m_window.Links = std::clamp(m_window.Links, 0.0, 1.0 - w);
    m_window.Oben = std::clamp(m_window.Oben, 0.0, 1.0 - h);
    m_window.Rechts = m_window.Links + w;
    m_window.Unten = m_window.Oben + h;
}

void PageComposer::settleWindow(QSize page, QSize view)
{
    const double cx = (m_window.Links + m_window.Rechts) / 2.0;
    const double cy = (m_window.Oben + m_window.Unten) / 2.0;
    const double w = std::min(1.0, double(view.width()) / page.width());
    const double h = std::min(1.0, double(view.height()) / page.height());
    m_window = {cx - w / 2.0, cy - h / 2.0, cx + w / 2.0, cy + h / 2.0};
    clampWindow();
}

QImage& PageComposer::drawingView()
{
    m_viewDrawn = true;
    return m_view;
}

void PageComposer::ReplaceView(const QImage& picture)
{
    if (picture.size() != m_viewSize || m_page.isNull())
        return;
    m_view = picture.convertToFormat(m_page.format());
    m_viewDrawn = true;
}

void PageComposer::RemoveDrawings()
{
    if (m_page.isNull())
        return;
    m_viewDrawn = false;
    copyInto(m_page, m_clean3);
    ShowWindow();
}

void PageComposer::keepDrawings()
{
    if (!m_viewDrawn)
        return;
    m_viewDrawn = false;
    if (m_view.isNull() || m_page.isNull() || m_view.size() != m_viewSize)
        return;
    copyRegion(m_page, m_view, QRegion(m_view.rect()), windowOffset());
}

void PageComposer::ScrollBy(double dxPart, double dyPart)
{
    keepDrawings();
    const double w = m_window.Rechts - m_window.Links;
    const double h = m_window.Unten - m_window.Oben;
    m_window.Links += dxPart * w;
    m_window.Rechts += dxPart * w;
    m_window.Oben += dyPart * h;
    m_window.Unten += dyPart * h;
    clampWindow();
    ShowWindow();
}

void PageComposer::PanBy(QPoint mouseMove)
{
    if (m_page.isNull())
        return;
    const QPointF shift = lw::ToFractions(QPointF(mouseMove), m_page.size());
    PanTo(QPointF(m_window.Links - shift.x(), m_window.Oben - shift.y()));
}

void PageComposer::PanTo(QPointF topLeft)
{
    keepDrawings();
    const double w = m_window.Rechts - m_window.Links;
    const double h = m_window.Unten - m_window.Oben;
    m_window = {topLeft.x(), topLeft.y(), topLeft.x() + w, topLeft.y() + h};
    clampWindow();
    ShowWindow();
}

void PageComposer::ShowWindow()
{
    if (m_page.isNull() || m_viewSize.isEmpty()) {
        m_view = QImage();
        return;
    }
    if (m_viewSize == m_page.size()) {
        // The whole page is in view.
        shareOrCopyInto(m_view, m_page);
        return;
    }
    if (m_view.size() != m_viewSize || m_view.format() != m_page.format())
        m_view = QImage(m_viewSize, m_page.format());
    copyRegion(m_view, m_page, QRegion(QRect(windowOffset(), m_viewSize)), -windowOffset());
}

void PageComposer::Redraw(Document& doc, const ViewState& state, QSize viewArea)
{
    m_viewDrawn = false;
    m_drawnState.reset();
    const QSize fitted = FitSize(m_canvas.canvasSize(doc), viewArea);
    if (fitted.isEmpty()) {
        m_page = m_clean1 = m_clean2 = m_clean3 = m_view = QImage();
        m_viewSize = {};
        return;
    }
    const double zoom = state.zoomFactor();
    const QSize page(std::max(1, roundHalfEven(fitted.width() * zoom)),
                     std::max(1, roundHalfEven(fitted.height() * zoom)));
    m_viewSize = page.boundedTo(viewArea);
    settleWindow(page, m_viewSize);

    const bool white =
        (!state.layerOn(kEbeneBasisbild) && !state.exerciseRuns) || state.printMode == kDruckFolie;
    QImage canvas;
    if (white) {
        if (m_page.size() != page || !m_page.isDetached())
            m_page = QImage(page, QImage::Format_RGB32);
        m_page.fill(Qt::white);
    } else {
        canvas = m_canvas.compose(doc, page);
        copyInto(m_page, canvas);
    }

    // Type layouts place their elements for this page and draw their fixed parts into
    // it, so that every clean copy (the background of partial redraws and of the
    // exercise) holds the running text; the grid lies under everything else.
    if (m_layout || (state.objectEditorOpen && state.gridOn)) {
        QPainter p(&m_page);
        if (m_layout) {
            LayoutTarget target;
            target.painter = &p;
            target.pageSize = page;
            target.layers = state.layers;
            target.printMode = state.printMode;
            target.exerciseRuns = state.exerciseRuns;
            m_layout(doc, false, target);
        }
        if (state.objectEditorOpen && state.gridOn)
            drawGrid(p);
        canvas = QImage();
    }
    // Nothing drawn into the page yet: the clean background is the canvas itself, shared
    // rather than copied (the canvas is never drawn into).
    if (!canvas.isNull())
        m_clean1 = canvas;
    else
        copyInto(m_clean1, m_page);
    drawStaticObjects(doc, state);
    {
        QPainter p(&m_page);
        drawObjects(p, doc, state, nullptr);
    }
    shareOrCopyInto(m_clean3, m_page);
    remember(doc, state);
    ShowWindow();
}

void PageComposer::drawStaticObjects(Document& doc, const ViewState& state)
{
    m_hasStatic = false;
    const DrawContext ctx = DrawContext::forPage(m_page.size(), state, &m_cache);
    std::optional<QPainter> p;
    for (const int i : DrawingOrder(doc)) {
        const ObjDataTyp& obj = doc.Objektliste.at(i);
        if (!kinds::isStatic(obj.Typ) || !IsObjectShown(obj, state))
            continue;
        if (!p) {
            copyInto(m_clean2, m_clean1);
            m_hasStatic = true;
            p.emplace(&m_clean2);
        }
        DrawObject(*p, doc, i, ctx);
    }
}

void PageComposer::drawObjects(QPainter& p, Document& doc, const ViewState& state,
                               const QRegion* onlyWhere)
{
    const DrawContext ctx = DrawContext::forPage(m_page.size(), state, &m_cache);
    const QList<int> order = DrawingOrder(doc);
    if (!onlyWhere)
        m_drawn.clear();
    if (m_drawn.size() != doc.Objektliste.size()) {
        m_drawn.clear();
        for (const ObjDataTyp& obj : doc.Objektliste)
            m_drawn.append({ObjectLook(obj), QRect(), false});
    }
    for (int i = 0; i < doc.Objektliste.size(); ++i) {
        m_drawn[i].shown = IsObjectShown(doc.Objektliste.at(i), state);
        if (!m_drawn[i].shown && !onlyWhere)
            doc.Objektliste[i].Rahmen = {-1.0, -1.0, -1.0, -1.0};
    }
    if (onlyWhere)
        p.setClipRegion(*onlyWhere);

    // Covered fields come in a second pass so that covers lie above everything. With
    // the object editor closed, cards and targets follow in their own two passes so
    // they lie on top; drawing them earlier as well would only thicken their text.
    const auto pass = [&](bool cards, bool covered) {
        for (const int i : order) {
            if (!m_drawn[i].shown)
                continue;
            const ObjDataTyp& obj = doc.Objektliste.at(i);
            const bool isCard = !state.objectEditorOpen && kinds::isCardOrTarget(obj.Typ);
            const bool isCovered = obj.Zustand == kZustandVerdeckt && kinds::isCoveredLast(obj.Typ);
            if (isCard != cards || isCovered != covered)
                continue;
            if (onlyWhere && !onlyWhere->intersects(m_drawn[i].bounds))
                continue;
            m_drawn[i].bounds = DrawObject(p, doc, i, ctx);
        }
    };
    pass(false, false);
    pass(false, true);
    pass(true, false);
    pass(true, true);
}

void PageComposer::remember(const Document& doc, const ViewState& state)
{
    for (int i = 0; i < doc.Objektliste.size(); ++i)
        m_drawn[i].look = ObjectLook(doc.Objektliste.at(i));
    m_drawnState = state;
    m_drawnDocument.emplace(doc);
}

void PageComposer::PartialRedraw(Document& doc, const ViewState& state)
{
    if (m_page.isNull())
        return;
    // A field uncovered on the board keeps the drawings around it.
    keepDrawings();
    const bool sameFrame = m_drawnState && *m_drawnState == state && m_drawnDocument &&
                           *m_drawnDocument == DocumentLook(doc) &&
                           m_drawn.size() == doc.Objektliste.size();
    QRegion changed;
    if (sameFrame) {
        const DrawContext ctx = DrawContext::forPage(m_page.size(), state, &m_cache);
        for (int i = 0; i < doc.Objektliste.size(); ++i) {
            if (m_drawn[i].look == ObjectLook(doc.Objektliste.at(i)))
                continue;
            // Where it was and where it will be; hidden objects leave only the first.
            changed += m_drawn[i].bounds;
            const QRect now = IsObjectShown(doc.Objektliste.at(i), state)
                                  ? LayoutObject(doc, i, ctx).bounds
                                  : QRect();
            changed += now;
            m_drawn[i].bounds = now;
        }
        changed &= QRect(QPoint(0, 0), m_page.size());
        if (changed.isEmpty()) {
            remember(doc, state);
            return;
        }
    }
    const qint64 pageArea = qint64(m_page.width()) * m_page.height();
    if (!sameFrame || area(changed) > kTeilflaecheMax * pageArea) {
        copyInto(m_page, m_clean1);
        {
            QPainter p(&m_page);
            drawObjects(p, doc, state, nullptr);
        }
        copyInto(m_clean3, m_page);
        remember(doc, state);
        ShowWindow();
        return;
    }
    copyRegion(m_page, m_clean1, changed);
    {
        QPainter p(&m_page);
        drawObjects(p, doc, state, &changed);
    }
    copyRegion(m_clean3, m_page, changed);
    remember(doc, state);
    const QRegion shown = changed & QRect(windowOffset(), m_viewSize);
    if (m_view.size() != m_viewSize)
        ShowWindow();
    else
        copyRegion(m_view, m_page, shown, -windowOffset());
}

void PageComposer::drawGrid(QPainter& p) const
{
    const QSize page = m_page.size();
    const QColor colour = ToQColor(kGitterFarbe);
    const auto at = [](int step, int of, int length) {
        return std::min(length - 1, roundHalfEven(double(step) / of * length));
    };
    p.setPen(QPen(colour, 1, Qt::DotLine));
    for (int i = 0; i <= 20; ++i) {
        const int x = at(i, 20, page.width());
        const int y = at(i, 20, page.height());
        p.drawLine(x, 0, x, page.height() - 1);
        p.drawLine(0, y, page.width() - 1, y);
    }
    QPolygon dots;
    dots.reserve(101 * 101);
    for (int i = 0; i <= 100; ++i) {
        for (int j = 0; j <= 100; ++j)
            dots.append(QPoint(at(i, 100, page.width()), at(j, 100, page.height())));
    }
    p.setPen(QPen(colour, 1));
    p.drawPoints(dots);
}

} // namespace lw
