#pragma once

#include "exercise/keyboardorder.h"

#include <functional>
#include <QColor>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QWidget>

namespace lw {

class Document;
struct ExerciseRun;

// The cards of a running exercise, laid over the page. A card is dragged with the left
// button, or chosen by a click and put by a click on the page, or walked to with the
// keyboard: Tab or the arrow keys go over the cards, Enter or Space chooses one, then
// the same keys go over the open places with a frame, Enter or Space puts the card on
// the framed one and Escape lets it go. Every way ends in cardDropped with the run's
// current target set, as for a drag. Without cards the keys go over the objects of the
// page that take a press (ticks, "Weiter", cross-assignment elements). The panel finds
// and frames the target; deciding whether the card belongs there is left to the
// listener.
class ExercisePanel : public QWidget {
    Q_OBJECT
public:
    ExercisePanel(const Document& doc, ExerciseRun& run, QWidget* parent = nullptr);

    // Panel pixels to fractions of the page and back; the window supplies both, as only
    // it knows the zoom and the visible part of the page.
    void setPageMapping(std::function<QPointF(QPointF)> toPage,
                        std::function<QRectF(QRectF)> toPanel);

    // Cluster exercises: the basket under a point of the page (fractions), -1 for none,
    // and a basket's area on the panel. Without them cards only go to objects.
    void setBaskets(std::function<int(QPointF)> basketAt, std::function<QRectF(int)> basketOnPanel);

    // Points of the page that answer a click during the exercise get the hand cursor.
    void setPointProbe(std::function<bool(QPointF)> clickable);

    // Answer cards (single questions) are clicked, not dragged: pressing one and letting
    // go, or Enter or Space on the focused one, gives cardClicked.
    void setClickCards(bool on) { m_clickCards = on; }

    // Takes the run's cards anew, after a start or a layout change.
    void resetCards();
    // Frames an object as the current target; -1 removes the frame.
    void frameTarget(int object);
    int framedTarget() const { return m_framed; }
    int framedBasket() const { return m_framedBasket; }
    // The card under the keyboard focus and the card chosen for a click on the page;
    // -1 when none.
    int focusedCard() const { return m_focus; }
    int chosenCard() const { return m_chosen; }
    // Where the held card started, for sending it back after a wrong drop.
    QPoint dragStart() const { return m_dragStart; }
    // The evaluation colour of a card; an invalid colour gives the card its own back.
    void setCardColour(int card, const QColor& colour);
    // Puts the chosen card on a point of the page (a click beside the panel ends here
    // too). False when no card is chosen.
    bool assignChosenCard(QPointF pageFractions);

signals:
    // A card was released or put, at these fractions of the page: for a drag the
    // midpoint of the card's left edge, for a put the clicked point. The run's current
    // target is already set.
    void cardDropped(int cardIndex, QPointF pageFractions);
    // An answer card was pressed and released.
    void cardClicked(int cardIndex);
    // A point of the page beside the cards was clicked with no card chosen.
    void pageClicked(QPointF pageFractions);
    // Enter or Space on the framed object of the page, as a click on it would press it.
    void objectPressed(int object);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    int cardAt(QPoint pos) const;
    void bringToFront(int card);
    QRectF onPage(const QRect& card) const;
    // Sets the run's current target or basket for a card (or a click) at this point.
    void aimAt(QPointF pageFractions, const QRectF& cardOnPage);
    // Sets and frames the run's current target or basket.
    void setAim(KeyPlace place);
    KeyPlace aim() const;
    // The chosen card goes to the current target, as if dropped; pageFractions is where.
    void putChosen(QPointF pageFractions);
    // Choosing remembers the aim so that letting the card go gives it back (the position
    // marked for the query in one mode).
    void choose(int card);
    void release();
    bool chosenShown() const;
    bool anyCardShown() const;

    // Keyboard: one step over the cards, the places for the chosen card or the objects
    // that take a press; false when there is nothing to step over.
    bool walk(int direction);
    void stepFocus(int direction);
    // Enter or Space: press the focused answer, choose the focused card, put the chosen
    // one on the framed place, or press the framed object.
    void pressKey();
    QPointF placeOnPage(KeyPlace place) const;
    void paintCard(QPainter& p, int card) const;
    void paintTaskLine(QPainter& p) const;

    const Document& m_doc;
    ExerciseRun& m_run;
    std::function<QPointF(QPointF)> m_toPage;
    std::function<QRectF(QRectF)> m_toPanel;
    std::function<int(QPointF)> m_basketAt;
    std::function<bool(QPointF)> m_clickable;
    std::function<QRectF(int)> m_basketOnPanel;
    QList<int> m_order; // front first
    int m_held = -1;
    bool m_moved = false;
    bool m_clickCards = false;
    QPoint m_grab;
    QPoint m_dragStart;
    int m_framed = -1;
    int m_framedBasket = -1;
    int m_focus = -1;
    int m_chosen = -1;
    KeyPlace m_aimBeforeChoice;
    QHash<int, QColor> m_colours;
};

} // namespace lw
