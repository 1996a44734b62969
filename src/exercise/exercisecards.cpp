/*
 * Lays out the exercise cards on the panel, either as a column for the assignment-like types or as
 * answer slots for single questions. LayoutCards rebuilds m_run.cards from the query list, one
 * card per query entry, and sends the heights of the visible cards to LayoutCardColumn.
 * RelayoutCards later keeps those cards and only computes their rects again when the card area
 * changes size. Visible cards and laid-out rects are paired by order, so the visible flags must
 * stay the same between collecting heights and assigning rects.
 */
#include "document/document.h"
#include "exercise/cardlayout.h"
#include "exercise/exercisecontrol.h"
#include "exercise/exercisehost.h"
#include "exercise/querylist.h"
#include "platform/random.h"

#include <algorithm>

namespace lw {

void ExerciseControl::LayoutCards()
{
    const qint32 dokTyp = m_doc.Header.DokTyp;
    // Cleared first, so a type that gets no cards leaves an empty list, which RelayoutCards then
    // skips.
    m_run.cards.clear();
    // Single questions place their answer cards in fixed slots on the picture rather than in a
    // column.
    if (dokTyp == kDokTypEinzelfragen) {
        ShowQuestionCards();
        return;
    }
    const bool column = dokTyp == kDokTypFreieZuordnung || dokTyp == kDokTypLueckentext ||
                        dokTyp == kDokTypCluster || dokTyp == kDokTypKreuzwortraetsel;
    // Other types, and runs for which UsesTextInput holds, return here with no cards.
    if (!column || UsesTextInput(dokTyp, m_run.options))
        return;
    const bool singleCard = m_run.options.AbfrageModus == 1;
    // In one-card-at-a-time mode only the card of the current query is visible; with no queries
    // current is -1, and the loop below does not run.
    const int current = m_run.queries.isEmpty() ? -1 : m_run.queries[m_run.currentQuery].card;
    QList<int> heights;
    for (int i = 0; i < m_run.queries.size(); ++i) {
        const int object = m_run.queries[i].card;
        const bool visible = !singleCard || object == current;
        m_run.cards.append({i, object, {}, visible});
        if (visible)
            heights.append(CardHeight(m_doc.Objektliste[object]));
    }
    const CardColumn laid = LayoutCardColumn(m_run.panel.size(), heights);
    // next walks laid.rects in step with the visible cards, because rects were computed only for
    // those, in the same order.
    qsizetype next = 0;
    for (ExerciseCard& card : m_run.cards)
        if (card.visible)
            card.rect = laid.rects[next++];
    m_run.pictureWidth = laid.pictureWidth;
}

void ExerciseControl::RelayoutCards()
{
    if (!m_run.exerciseView)
        return;
    m_run.panel = ExercisePanelRect(m_host.cardAreaSize());
    // Question cards keep this full panel width, because their branch returns before any column is
    // laid out.
    m_run.pictureWidth = m_run.panel.width();
    QList<ExerciseCard*> shown;
    for (ExerciseCard& card : m_run.cards)
        if (card.visible)
            shown.append(&card);
    if (m_doc.Header.DokTyp == kDokTypEinzelfragen) {
        // The answers keep the slots they had, in reading order.
        std::sort(shown.begin(), shown.end(), InReadingOrder);
        // When there are fewer places than shown cards, the extra cards keep their old rect.
        const QList<QRect> places = QuestionSlotsOnPanel();
        for (qsizetype i = 0; i < shown.size() && i < places.size(); ++i)
            shown[i]->rect = places[i];
        return;
    }
    // An empty list means LayoutCards placed nothing, so there is nothing to lay out again.
    if (m_run.cards.isEmpty())
        return;
    QList<int> heights;
    for (const ExerciseCard* card : std::as_const(shown))
        heights.append(CardHeight(m_doc.Objektliste[card->object]));
    const CardColumn laid = LayoutCardColumn(m_run.panel.size(), heights);
    for (qsizetype i = 0; i < shown.size(); ++i)
        shown[i]->rect = laid.rects[i];
    m_run.pictureWidth = laid.pictureWidth;
}

QList<QRect> ExerciseControl::QuestionSlotsOnPanel() const
{
    // QuestionSlots yields places relative to the picture, and translating by pictureOrigin moves
    // them into panel pixels.
    QList<QRect> places = QuestionSlots(m_host.pictureSize(), m_doc.Header.EinrueckRand);
    for (QRect& place : places)
        place.translate(m_host.pictureOrigin());
    return places;
}

void ExerciseControl::ShowQuestionCards()
{
    const auto& q = m_run.queries;
    const int correct = q[m_run.currentQuery].target;
    // The right answer is the target object of the current query, and its text comes first so that
    // no wrong answer can repeat it.
    QList<int> shown{correct};
    QStringList texts{TextOf(correct)};
    // Wrong answers are drawn from all answers; a text already shown would let the
    // pupil tell the right one apart, so such draws are thrown away.
    for (int extra = 0; extra < kQuestionSlots - 1; ++extra) {
        // Up to 100 draws per extra slot; when all of them hit texts already shown, that slot
        // stays empty, for example when fewer than kQuestionSlots distinct texts exist.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const int object = q[m_random.bounded(static_cast<int>(q.size()))].card;
            const QString text = TextOf(object);
            if (!texts.contains(text)) {
                shown.append(object);
                texts.append(text);
                break;
            }
        }
    }
    const QList<QRect> places = QuestionSlotsOnPanel();
    QList<int> freeSlots;
    for (int s = 0; s < kQuestionSlots; ++s)
        freeSlots.append(s);
    const bool shuffled = m_run.options.Zuordnungstexte == 1;
    // An entry is visible when its card object was picked; when shuffled it takes a random free
    // slot, otherwise the lowest free one, so unshuffled slots fill in query-list order, not in
    // the order of picking.
    for (int i = 0; i < q.size(); ++i) {
        const bool visible = shown.contains(q[i].card);
        QRect rect;
        if (visible)
            rect = places[freeSlots.takeAt(
                shuffled ? m_random.bounded(static_cast<int>(freeSlots.size())) : 0)];
        m_run.cards.append({i, q[i].card, rect, visible});
    }
}

} // namespace lw
