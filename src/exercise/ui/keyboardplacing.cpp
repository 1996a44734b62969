// The keyboard's way through a run on the exercise panel: over the cards, then over the
// places for the chosen card, or over the objects of the page that take a press.
#include "document/document.h"
#include "exercise/exerciserun.h"
#include "exercisepanel.h"

#include <QKeyEvent>

namespace lw {

bool ExercisePanel::walk(int direction)
{
    if (chosenShown() && !m_clickCards) {
        setAim(StepRound(CardPlaces(m_doc, m_run), aim(), direction, KeyPlace{}));
        return true;
    }
    if (anyCardShown()) {
        stepFocus(direction);
        return true;
    }
    const QList<int> pressable = PressableObjects(m_doc, m_run);
    if (pressable.isEmpty())
        return false;
    frameTarget(StepRound(pressable, m_framed, direction, -1));
    return true;
}

void ExercisePanel::stepFocus(int direction)
{
    // Keyboard order is the order the cards are stacked in, top first.
    QList<int> shown;
    for (int card : std::as_const(m_order))
        if (card < m_run.cards.size() && m_run.cards[card].visible)
            shown.append(card);
    m_focus = StepRound(shown, m_focus, direction, -1);
    update();
}

QPointF ExercisePanel::placeOnPage(KeyPlace place) const
{
    if (place.basket >= 0 && m_basketOnPanel)
        return m_toPage(m_basketOnPanel(place.basket).center());
    const RandTyp& b = m_doc.Objektliste[place.object].Rahmen;
    return {(b.Links + b.Rechts) / 2, (b.Oben + b.Unten) / 2};
}

void ExercisePanel::pressKey()
{
    if (chosenShown() && !m_clickCards) {
        // Only where a place is framed; the aim is set just as a held card sets it.
        if (aim().valid())
            putChosen(placeOnPage(aim()));
        return;
    }
    const bool focusShown =
        m_focus >= 0 && m_focus < m_run.cards.size() && m_run.cards[m_focus].visible;
    if (focusShown && m_clickCards) {
        emit cardClicked(m_focus);
    } else if (focusShown) {
        choose(m_focus);
        // The first place is framed at once, so the pupil sees where the keys now go.
        const QList<KeyPlace> places = CardPlaces(m_doc, m_run);
        if (!places.isEmpty() && !aim().valid())
            setAim(places.first());
    } else if (m_framed >= 0 && PressableObjects(m_doc, m_run).contains(m_framed)) {
        emit objectPressed(m_framed);
    }
    update();
}

bool ExercisePanel::focusNextPrevChild(bool next)
{
    // Without anything to walk over (typed answers) Tab goes through the fields as usual.
    return walk(next ? 1 : -1) || QWidget::focusNextPrevChild(next);
}

void ExercisePanel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (!walk(1))
            QWidget::keyPressEvent(event);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (!walk(-1))
            QWidget::keyPressEvent(event);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        pressKey();
        break;
    case Qt::Key_Escape:
        release();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace lw
