/*
 * Draws the answer cards over the page and turns mouse input on them into drops, clicks and target
 * highlighting. The panel shares the run's card list, current target and current basket with the
 * rest of the exercise. It keeps its own z-order, focus, chosen card and card colours. It reaches
 * page coordinates only through callbacks set by the owner: page mapping, basket lookup and a
 * clickability probe. A card is either dragged and dropped, or chosen with a click and placed with
 * a click on the page; either way cardDropped reports it and the receiver decides what becomes of
 * the card.
 */
#include "exercisepanel.h"

#include "document/document.h"
#include "exercise/droptarget.h"
#include "exercise/exerciserun.h"
#include "exercise/normalizedtext.h"
#include "exercise/tasklines.h"
#include "fittingfont.h"

#include <algorithm>
#include <QMouseEvent>
#include <QPainter>

namespace lw {

namespace {

const QColor kCardFill(255, 243, 144);
const QColor kCardInk(33, 33, 31);
const QColor kFrameInk(0, 0, 0);
const QColor kFocusInk(0, 90, 200);
const QColor kSeparator(225, 225, 217);
const QColor kColumnFill(246, 246, 242);
// Narrower than this, the space right of the picture is no card column.
constexpr int kCardColumnMinimum = 100;

// A picture card is drawn as its image only when one is loaded; otherwise it falls back to text.
bool IsPictureCard(const ObjDataTyp& o)
{
    return (o.Typ == kTypAbfrageBild || o.Typ == kTypZelleAbfrageBild || o.Typ == kTypKorbBild) &&
           !o.Bild.isNull();
}

} // namespace

// Identity mappings until setPageMapping is called, so coordinates pass through unchanged.
ExercisePanel::ExercisePanel(const Document& doc, ExerciseRun& run, QWidget* parent)
    : QWidget(parent)
    , m_doc(doc)
    , m_run(run)
    , m_toPage([](QPointF p) { return p; })
    , m_toPanel([](QRectF r) { return r; })
{
    setObjectName(QStringLiteral("UebungPan"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
}

void ExercisePanel::setPageMapping(std::function<QPointF(QPointF)> toPage,
                                   std::function<QRectF(QRectF)> toPanel)
{
    m_toPage = std::move(toPage);
    m_toPanel = std::move(toPanel);
}

void ExercisePanel::setBaskets(std::function<int(QPointF)> basketAt,
                               std::function<QRectF(int)> basketOnPanel)
{
    m_basketAt = std::move(basketAt);
    m_basketOnPanel = std::move(basketOnPanel);
}

void ExercisePanel::setPointProbe(std::function<bool(QPointF)> clickable)
{
    m_clickable = std::move(clickable);
    // Move events without a pressed button arrive only while a probe is set, so hover cursors are
    // updated only then.
    setMouseTracking(static_cast<bool>(m_clickable));
}

// Drags pass the card's rect on the page. A click passes a null rect, and the target is then found
// from the point alone.
void ExercisePanel::aimAt(QPointF pageFractions, const QRectF& cardOnPage)
{
    // A basket under the card wins; the places inside it are judged when it lands.
    const int basket = m_basketAt ? m_basketAt(pageFractions) : -1;
    if (basket >= 0) {
        setAim({-1, basket});
        return;
    }
    setAim({cardOnPage.isNull() ? TargetAtPoint(m_doc, m_run, pageFractions)
                                : FindDropTarget(m_doc, m_run, cardOnPage),
            -1});
}

KeyPlace ExercisePanel::aim() const
{
    return {m_run.currentTarget, m_run.currentBasket};
}

// Writes the aim into the run every time, but repaints only when the framed object or basket
// changes.
void ExercisePanel::setAim(KeyPlace place)
{
    m_run.currentTarget = place.object;
    m_run.currentBasket = place.basket;
    if (m_framed != place.object || m_framedBasket != place.basket) {
        m_framed = place.object;
        m_framedBasket = place.basket;
        update();
    }
}

void ExercisePanel::resetCards()
{
    // Rebuilt as indices 0 to n-1. Holding, choice and colours are cleared, and focus is kept only
    // if its card still exists and is visible.
    m_order.clear();
    for (int i = 0; i < m_run.cards.size(); ++i)
        m_order.append(i); // the first list entry lies on top
    m_held = -1;
    m_chosen = -1;
    m_colours.clear();
    if (m_focus >= m_run.cards.size() || (m_focus >= 0 && !m_run.cards[m_focus].visible))
        m_focus = -1;
    update();
}

void ExercisePanel::setCardColour(int card, const QColor& colour)
{
    if (colour.isValid())
        m_colours.insert(card, colour);
    else
        m_colours.remove(card);
    update();
}

void ExercisePanel::frameTarget(int object)
{
    // A negative object also clears any basket frame; with an object given, the basket frame
    // stays.
    if (object < 0 && m_framedBasket >= 0) {
        m_framedBasket = -1;
        update();
    }
    if (m_framed == object)
        return;
    m_framed = object;
    update();
}

// The two corners are converted separately, with the far corner at topLeft plus size, so a scaling
// mapping gives the card's full extent on the page.
QRectF ExercisePanel::onPage(const QRect& card) const
{
    return QRectF(m_toPage(QPointF(card.topLeft())),
                  m_toPage(QPointF(card.topLeft()) + QPointF(card.width(), card.height())));
}

int ExercisePanel::cardAt(QPoint pos) const
{
    // m_order runs front to back, so the topmost visible card under the point wins. Indices beyond
    // the card list are skipped.
    for (int card : m_order) {
        if (card < m_run.cards.size() && m_run.cards[card].visible &&
            m_run.cards[card].rect.contains(pos))
            return card;
    }
    return -1;
}

void ExercisePanel::bringToFront(int card)
{
    // Removing first keeps each index in the order only once.
    m_order.removeAll(card);
    m_order.prepend(card);
}

bool ExercisePanel::chosenShown() const
{
    return m_chosen >= 0 && m_chosen < m_run.cards.size() && m_run.cards[m_chosen].visible;
}

bool ExercisePanel::anyCardShown() const
{
    return std::any_of(m_run.cards.cbegin(), m_run.cards.cend(),
                       [](const ExerciseCard& c) { return c.visible; });
}

void ExercisePanel::choose(int card)
{
    // Saved so that release can restore the aim the choice replaced.
    m_aimBeforeChoice = aim();
    m_chosen = card;
    update();
}

void ExercisePanel::release()
{
    if (m_chosen < 0)
        return;
    m_chosen = -1;
    setAim(m_aimBeforeChoice);
    update();
}

bool ExercisePanel::assignChosenCard(QPointF pageFractions)
{
    if (!chosenShown())
        return false;
    // Aims at the clicked point without a card rect, then places the chosen card there.
    aimAt(pageFractions, QRectF());
    putChosen(pageFractions);
    return true;
}

void ExercisePanel::putChosen(QPointF pageFractions)
{
    const int card = m_chosen;
    // Cleared before the emit, so handlers already see no chosen card.
    m_chosen = -1;
    // A card put without dragging goes back from where it lies if it was wrong.
    m_dragStart = m_run.cards[card].rect.topLeft();
    emit cardDropped(card, pageFractions);
    // A card that found its place is gone; the keyboard goes on with the next one.
    if (m_focus == card && (card >= m_run.cards.size() || !m_run.cards[card].visible))
        stepFocus(1);
    update();
}

void ExercisePanel::mousePressEvent(QMouseEvent* event)
{
    // Other buttons go to the default handling.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    const int card = cardAt(pos);
    if (card < 0) {
        // A click beside the cards puts the chosen one there, or goes to the page.
        if (!assignChosenCard(m_toPage(QPointF(pos))))
            emit pageClicked(m_toPage(QPointF(pos)));
        return;
    }
    // A press only picks the card up; m_moved decides on release whether it was a drag or a click.
    bringToFront(card);
    m_held = card;
    m_moved = false;
    m_dragStart = m_run.cards[card].rect.topLeft();
    m_grab = pos;
    update();
}

void ExercisePanel::mouseMoveEvent(QMouseEvent* event)
{
    // Without a held card and the left button, a move only sets the cursor. A card shows a
    // pointing hand in click mode and an open hand otherwise; a clickable page point shows a
    // pointing hand.
    if (m_held < 0 || !(event->buttons() & Qt::LeftButton)) {
        const QPoint pos = event->position().toPoint();
        Qt::CursorShape shape = Qt::ArrowCursor;
        if (cardAt(pos) >= 0)
            shape = m_clickCards ? Qt::PointingHandCursor : Qt::OpenHandCursor;
        else if (m_clickable && m_clickable(m_toPage(QPointF(pos))))
            shape = Qt::PointingHandCursor;
        if (cursor().shape() != shape)
            setCursor(shape);
        return;
    }
    // In click mode cards never move.
    if (m_clickCards)
        return;
    const QPoint pos = event->position().toPoint();
    QRect& rect = m_run.cards[m_held].rect;
    const QRect wanted = rect.translated(pos - m_grab);
    QRect kept = wanted;
    // Kept inside the panel: a 120 px card on a 400 px panel dragged to left 350 stops at 280. A
    // card wider than the panel sticks to 0.
    kept.moveLeft(std::clamp(wanted.left(), 0, std::max(0, width() - wanted.width())));
    kept.moveTop(std::clamp(wanted.top(), 0, std::max(0, height() - wanted.height())));
    // The grab point moves with what was clipped, so the card does not slip under the
    // mouse on the way back.
    m_grab = pos + (kept.topLeft() - wanted.topLeft());
    // Only a real change of position counts as a move, so a press and release in place stays a
    // click.
    if (kept != rect)
        m_moved = true;
    rect = kept;
    const QRectF cardOnPage = onPage(rect);
    // While dragging, the target is judged from the card's page rect around its centre.
    aimAt(cardOnPage.center(), cardOnPage);
    update();
}

void ExercisePanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Releases that end no hold are ignored.
    if (event->button() != Qt::LeftButton || m_held < 0)
        return;
    const int card = m_held;
    m_held = -1;
    if (m_clickCards) {
        // In click mode a release always reports a click, whatever the mouse did.
        emit cardClicked(card);
        update();
        return;
    }
    if (!m_moved) {
        // A click without a move chooses the card for a click on its target.
        m_focus = card;
        // Clicking the chosen card again drops the choice; clicking another card switches to it.
        if (m_chosen == card)
            release();
        else
            choose(card);
        return;
    }
    const QRect rect = m_run.cards[card].rect;
    // A dragged card is reported at its left edge, halfway down, mapped to the page.
    const QPointF leftMid(rect.left(), rect.top() + rect.height() / 2.0);
    emit cardDropped(card, m_toPage(leftMid));
    update();
}

void ExercisePanel::paintCard(QPainter& p, int card) const
{
    const ExerciseCard& c = m_run.cards[card];
    // Shrunk by 1 px so the 1 px frame stays inside the card rect.
    const QRect r = c.rect.adjusted(0, 0, -1, -1);
    // A colour set for this card replaces the default fill.
    p.fillRect(r, m_colours.value(card, kCardFill));
    // 1 px border and a raised 1 px bevel.
    p.setPen(kFrameInk);
    p.drawRect(r);
    p.setPen(Qt::white);
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    p.setPen(QColor(160, 160, 160));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);

    const QRect inner = r.adjusted(2, 2, -2, -2);
    if (c.object >= 0 && c.object < m_doc.Objektliste.size()) {
        const ObjDataTyp& o = m_doc.Objektliste[c.object];
        if (IsPictureCard(o)) {
            // Scaled to fit the inner rect with its aspect ratio kept, then centred, so a narrow
            // picture leaves margins at its sides.
            const QImage fitted =
                o.Bild.scaled(inner.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QRect place(QPoint(), fitted.size());
            place.moveCenter(inner.center());
            p.drawImage(place, fitted);
        } else {
            const QString text = NormalizedText(o.Text);
            // From 11 pt down to 7 pt, the largest at which the text fits the card.
            p.setFont(FontThatFits(QFont(QStringLiteral("Arial")), 11, 7, text, inner,
                                   Qt::AlignCenter | Qt::TextWordWrap));
            p.setPen(kCardInk);
            p.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, text);
        }
    }
    // The chosen card gets a solid 3 px frame and a focused card a dashed 1 px frame, both 2 px
    // outside the card. When the card is both, the chosen style wins.
    if (card == m_focus || card == m_chosen) {
        QPen pen(kFocusInk, card == m_chosen ? 3 : 1,
                 card == m_chosen ? Qt::SolidLine : Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(-2, -2, 2, 2));
    }
}

void ExercisePanel::paintTaskLine(QPainter& p) const
{
    // The card column starts right of the picture area; a narrow line divides them.
    const int column = std::min(m_run.pictureWidth, width());
    // On a 600 px panel, a 450 px picture leaves 150 px, more than 100, so the column is shaded
    // and divided off; a 550 px picture leaves too little for that.
    if (column < width() - kCardColumnMinimum) {
        p.fillRect(QRect(column + 3, 0, width() - column - 3, height()), kColumnFill);
        p.fillRect(QRect(column, 0, 3, height()), kSeparator);
    }
    const QString task = TaskLine(m_doc.Header.DokTyp, m_run.options.AbfrageModus);
    if (task.isEmpty())
        return;
    // The text ends 8 px above the highest visible card in the column, or 8 px above the bottom
    // when there is none.
    int top = height();
    for (const ExerciseCard& card : std::as_const(m_run.cards))
        if (card.visible && card.rect.left() >= column)
            top = std::min(top, card.rect.top());
    // Without a column the line starts 190 px from the right edge.
    const int left = column < width() - kCardColumnMinimum ? column + 8 : width() - 190;
    const QRect area(left, 4, width() - left - 4, std::max(0, top - 8));
    p.setFont(QFont(QStringLiteral("Arial"), 10));
    p.setPen(kCardInk);
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, task);
}

void ExercisePanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The task line appears only in the exercise view and is painted first, beneath everything
    // else.
    if (m_run.exerciseView)
        paintTaskLine(p);
    if (m_framed >= 0 && m_framed < m_doc.Objektliste.size()) {
        const RandTyp& b = m_doc.Objektliste[m_framed].Rahmen;
        // The current target's frame, mapped to the panel and widened by 3 px on each side.
        const QRectF box = m_toPanel(QRectF(QPointF(b.Links, b.Oben), QPointF(b.Rechts, b.Unten)));
        p.setPen(QPen(kFrameInk, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.adjusted(-3, -3, 3, 3));
    }
    if (m_framedBasket >= 0 && m_basketOnPanel) {
        p.setPen(QPen(kFrameInk, 3));
        p.setBrush(Qt::NoBrush);
        // The basket frame lies 2 px inside the basket's rect, with a 3 px pen.
        p.drawRect(m_basketOnPanel(m_framedBasket).adjusted(2, 2, -2, -2));
    }
    // Painted from the end of the order back to its start, so the first entry ends on top,
    // matching cardAt.
    for (auto it = m_order.crbegin(); it != m_order.crend(); ++it) {
        if (*it < m_run.cards.size() && m_run.cards[*it].visible)
            paintCard(p, *it);
    }
}

} // namespace lw
