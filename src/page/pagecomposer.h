#pragma once

#include "document/document.h"
#include "document/documentlayout.h"
#include "page/objectlook.h"
#include "page/pagecanvas.h"
#include "page/rendercache.h"
#include "page/viewstate.h"

#include <optional>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRegion>
#include <QSize>

class QPainter;

namespace lw {

// Composes the Document's page at display scale and keeps the part the view shows.
// Owns the visible window (fractions of the page) and everything cached between
// redraws. The widget only shows viewImage() and forwards the mouse.
class PageComposer {
public:
    // The layouts place the elements of the special document types before each redraw;
    // without them the objects are drawn where they are.
    explicit PageComposer(DocumentLayout layout = nullptr)
        : m_layout(layout)
    {}

    // Composes the page for a view area: fits the canvas, zooms, settles the visible
    // window around its old centre, draws every object (storing their Rahmen), takes
    // the three clean copies and shows the window.
    void Redraw(Document& doc, const ViewState& state, QSize viewArea);
    // After a click changed single objects or a question step: the objects are drawn
    // again over the first clean copy, then the window is shown. Falls back to a full
    // object pass when more than single objects changed.
    void PartialRedraw(Document& doc, const ViewState& state);
    // Copies the visible window of the page picture into the view image.
    void ShowWindow();

    const QImage& viewImage() const { return m_view; }
    // The view image for the blackboard to draw on. Drawings live only there until the
    // window moves: then they are copied into the page picture first, so they move with
    // it. A full Redraw discards them.
    QImage& drawingView();
    // Puts a picture in place of the view image (the blackboard's undo).
    void ReplaceView(const QImage& picture);
    // "Alle Zeichnungen entfernen": the page as it was composed, without any drawing.
    void RemoveDrawings();
    const QImage& pageImage() const { return m_page; }
    // The page without objects (with the alignment grid when it is shown).
    const QImage& cleanBackground() const { return m_clean1; }
    // The exercise background: the page with the static objects only.
    const QImage& cleanStatic() const { return m_hasStatic ? m_clean2 : m_clean1; }
    // The page with all objects, before anything is drawn over it.
    const QImage& cleanAll() const { return m_clean3; }

    QSize pageSize() const { return m_page.size(); }
    // Width / height of the page picture.
    double pageAspect() const;
    // Where the view image's top left corner lies on the page picture.
    QPoint windowOffset() const;
    // A pixel of the view image as fractions of the page.
    QPointF ToFractions(QPoint viewPixel) const;
    // Fractions of the page as a pixel of the page picture.
    QPoint ToPixels(QPointF fractions) const;

    // Left, top, right, bottom of the shown part of the page, as fractions.
    const RandTyp& visibleWindow() const { return m_window; }
    // The whole page again, as after reading a document; takes effect at the next Redraw.
    void ResetWindow();
    // Moves the window by parts of its own width and height, within the page.
    void ScrollBy(double dxPart, double dyPart);
    // The page follows a mouse movement of the given view pixels.
    void PanBy(QPoint mouseMove);
    // Puts the window's top left corner at the given fractions, within the page.
    void PanTo(QPointF topLeft);

    // Size of the base picture copy the canvas was composed from.
    QSize basePictureCopySize() const { return m_canvas.baseCopySize(); }
    RenderCache& renderCache() { return m_cache; }

private:
    DocumentLayout m_layout;
    struct Drawn {
        ObjectLook look;
        QRect bounds;
        bool shown;
    };

    void settleWindow(QSize page, QSize view);
    void clampWindow();
    void drawGrid(QPainter& p) const;
    void drawObjects(QPainter& p, Document& doc, const ViewState& state, const QRegion* onlyWhere);
    void drawStaticObjects(Document& doc, const ViewState& state);
    void remember(const Document& doc, const ViewState& state);
    // Copies drawings from the view image back into the page picture.
    void keepDrawings();

    PageCanvas m_canvas;
    RenderCache m_cache;
    RandTyp m_window{0.0, 0.0, 1.0, 1.0};
    QImage m_page;
    QImage m_clean1;
    QImage m_clean2;
    QImage m_clean3;
    QImage m_view;
    QSize m_viewSize;
    bool m_hasStatic = false;
    bool m_viewDrawn = false; // the view image holds drawings the page lacks

    // What the last object pass drew, for the partial redraw.
    QList<Drawn> m_drawn;
    std::optional<ViewState> m_drawnState;
    std::optional<DocumentLook> m_drawnDocument;
};

} // namespace lw
