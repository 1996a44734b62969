/*
 * Evaluates the pupil's answers in a running exercise and applies what follows from them: protocol
 * lines, feedback text, colours and sounds, object states, card visibility, error counters and the
 * run's right and wrong totals. Each Evaluate method decides right or wrong for one kind of answer
 * (dropped card, basket, multiple-choice ticks, cross connection, typed fields) and hands over to
 * AfterRight or AfterWrong, which act on the run options. Afterwards then recounts open places,
 * reports, clears the current selection and moves to the next query or ends the exercise. Pauses
 * block through the injected clock, so feedback stays on screen while the calls wait.
 */
#include "exercise/answercheck.h"

#include "document/document.h"
#include "exercise/answerprotocol.h"
#include "exercise/answerview.h"
#include "exercise/baskets.h"
#include "exercise/crossstandin.h"
#include "exercise/exercisecontrol.h"
#include "exercise/exercisehost.h"
#include "exercise/exerciserun.h"
#include "exercise/feedbacksound.h"
#include "exercise/normalizedtext.h"
#include "exercise/querylist.h"
#include "page/answerboxes.h"
#include "platform/clock.h"
#include "platform/messages.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace lw {

AnswerView::~AnswerView() = default;

namespace {

constexpr QRgb kRightText = qRgb(0, 128, 0);
constexpr QRgb kWrongText = qRgb(255, 0, 0);
constexpr QRgb kRightCard = qRgb(155, 255, 143);
constexpr QRgb kWrongCard = qRgb(255, 150, 143);

constexpr int kRightPause = 750;
constexpr int kQuestionRightPause = 500;
constexpr int kWrongPause = 100;
constexpr int kWrongShowPause = 900;
constexpr int kPartlyRightPause = 1900;

// Types answered by dragging a card onto a place; for these a solved card is hidden and a wrong
// drop also charges the card a KartenFehler.
bool IsDragType(qint32 dokTyp)
{
    return dokTyp == kDokTypFreieZuordnung || dokTyp == kDokTypLueckentext ||
           dokTyp == kDokTypCluster || dokTyp == kDokTypKreuzwortraetsel;
}

bool IsQuestionType(qint32 dokTyp)
{
    return dokTyp == kDokTypEinzelfragen || dokTyp == kDokTypMultipleChoice;
}

// Passes the first error on and swallows it when it was shown already.
class ErrorsOnce final : public Messages {
public:
    // When silenced, errors are dropped but still recorded in reported, so Play knows the sound
    // error happened again.
    ErrorsOnce(Messages& inner, bool silenced)
        : m_inner(inner)
        , m_silenced(silenced)
    {}
    bool reported = false;
    void error(const QString& text) override
    {
        if (!m_silenced)
            m_inner.error(text);
        reported = true;
    }
    // Only error is filtered; warnings, information and questions always reach the inner messages.
    void warning(const QString& text) override { m_inner.warning(text); }
    void information(const QString& text) override { m_inner.information(text); }
    Answer ask(const QString& text, Buttons buttons) override { return m_inner.ask(text, buttons); }

private:
    Messages& m_inner;
    bool m_silenced;
};

} // namespace

AnswerCheck::AnswerCheck(Document& doc, ExerciseRun& run, ExerciseHost& host,
                         ExerciseControl& control, AnswerView& view, Messages& messages,
                         Sound& sound, Clock& clock, FeedbackOutput output)
    : m_doc(doc)
    , m_run(run)
    , m_host(host)
    , m_control(control)
    , m_view(view)
    , m_messages(messages)
    , m_sound(sound)
    , m_clock(clock)
    , m_output(std::move(output))
{}

// ZuordnungRichtig 2 turns immediate feedback off; every other value leaves it on.
bool AnswerCheck::FeedbackOn() const
{
    return m_run.options.ZuordnungRichtig != 2;
}

// RiFaRueckmeldung 1 holds back right and wrong feedback: answers are then only consumed and
// locked without a mark.
bool AnswerCheck::FeedbackAtEnd() const
{
    return m_run.options.RiFaRueckmeldung == 1;
}

QString AnswerCheck::TextOf(int object) const
{
    return CardText(m_run, m_doc.Objektliste[object].Text, object);
}

// Every state change repaints the object at once.
void AnswerCheck::SetState(int object, qint32 state)
{
    m_doc.Objektliste[object].Zustand = state;
    m_view.repaintObject(object);
}

void AnswerCheck::SelectAnswerCard()
{
    // An out-of-range currentQuery leaves currentTarget unchanged.
    if (m_run.currentQuery >= 0 && m_run.currentQuery < m_run.queries.size())
        m_run.currentTarget = m_run.queries[m_run.currentQuery].target;
}

void AnswerCheck::EvaluateAnswer(int card, QPoint startPosition)
{
    const qint32 dokTyp = m_doc.Header.DokTyp;
    // Cards out of range or already hidden are ignored.
    if (card < 0 || card >= m_run.cards.size() || !m_run.cards[card].visible)
        return;
    const int object = m_run.cards[card].object;
    if (dokTyp == kDokTypCluster) {
        EvaluateBasket(card, startPosition);
        return;
    }
    const int target = m_run.currentTarget;
    // A multiple-choice box is never dropped, and a negative target means no current place.
    if (m_doc.Objektliste[object].Typ == kTypMCAntwortBox || target < 0)
        return;
    if (!(IsDragType(dokTyp) || dokTyp == kDokTypEinzelfragen))
        return;
    // A locked place or one of another question takes no card.
    if (m_doc.Objektliste[target].Zustand != ExerciseState::Open)
        return;

    // A card is right when its text equals the place's text as CardText gives them, so two places
    // with the same text take each other's cards.
    const bool right = TextOf(target) == TextOf(object);
    m_host.appendProtocol(dokTyp == kDokTypEinzelfragen
                              ? SingleQuestionProtocolLine(right, TextOf(object))
                              : DropProtocolLine(dokTyp, m_run.options.AbfrageModus, right,
                                                 TextOf(object), TextOf(target)),
                          true);
    if (right)
        AfterRight(card);
    else
        AfterWrong(card, startPosition);
    // Afterwards runs last, after AfterRight or AfterWrong have updated the states and counters.
    Afterwards(target, right);
}

void AnswerCheck::EvaluateBasket(int card, QPoint startPosition)
{
    const int basket = m_run.currentBasket;
    if (basket < 0)
        return;
    const int object = m_run.cards[card].object;
    const QString text = TextOf(object);
    // FreeBasketPlace yields a place in the basket that still takes this text, or a negative
    // value, which makes the drop wrong.
    const int place = FreeBasketPlace(m_doc, m_run, basket, text);
    const bool right = place >= 0;
    // A wrong card is charged to its own place, the one it would have solved.
    m_run.currentTarget = right ? place : object;
    m_host.appendProtocol(DropProtocolLine(4, m_run.options.AbfrageModus, right, text, QString()),
                          true);
    if (right)
        AfterRight(card);
    else
        AfterWrong(card, startPosition);
    Afterwards(m_run.currentTarget, right);
}

void AnswerCheck::EvaluateMultipleChoice()
{
    if (m_run.currentQuery < 0 || m_run.currentQuery >= m_run.queries.size())
        return;
    const int question = m_run.queries[m_run.currentQuery].target;
    if (question < 0 || m_doc.Objektliste[question].Zustand != ExerciseState::Open)
        return;
    m_run.currentTarget = question;
    // The tick counters restart for each evaluation; AfterWrong reads them for the partial score
    // and the counter display.
    m_ticks = {};
    QStringList ticked;
    const auto& objects = m_doc.Objektliste;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const ObjDataTyp& box = objects[i];
        // The boxes of the current question are the ones on screen.
        if (box.Typ != kTypMCAntwortBox || box.FrageNummer != m_run.currentQuestion)
            continue;
        // Example: "+-" is a correct answer left unticked and counts as missing; "-+" is a wrong
        // tick.
        const bool correct = box.Text.startsWith(u'+');
        const bool tick = box.Text.size() > 1 && box.Text[1] == u'+';
        m_ticks.correct += correct;
        m_ticks.right += correct && tick;
        m_ticks.wrong += !correct && tick;
        m_ticks.missing += correct && !tick;
        if (tick)
            ticked.append(AnswerTextOfBox(m_doc, int(i)));
    }
    // Right needs no wrong tick and no missing one; ticking all correct boxes is not enough if
    // another box is ticked too.
    const bool right = m_ticks.wrong == 0 && m_ticks.missing == 0;
    const QStringList lines =
        MultipleChoiceProtocolLines(right, ticked, m_ticks.right, m_ticks.wrong, m_ticks.missing);
    m_host.appendProtocol(lines[0], true);
    m_host.appendProtocol(lines[1], false);
    // -1 means no card, so AfterRight and AfterWrong skip highlighting and hiding a card.
    if (right)
        AfterRight(-1);
    else
        AfterWrong(-1, {});
    Afterwards(question, right);
}

bool AnswerCheck::PressObject(int object)
{
    if (!m_run.running() || object < 0 || object >= m_doc.Objektliste.size())
        return false;
    ObjDataTyp& obj = m_doc.Objektliste[object];
    const qint32 dokTyp = m_doc.Header.DokTyp;
    if (dokTyp == kDokTypMultipleChoice && obj.Typ == kTypMCAntwortBox &&
        obj.FrageNummer == m_run.currentQuestion) {
        // First character: whether the answer applies; second: the pupil's tick.
        if (obj.Text.size() < 2)
            obj.Text = obj.Text.leftJustified(2, u'-');
        // Each press flips the tick and swaps the box picture to match.
        obj.Text[1] = obj.Text[1] == u'+' ? u'-' : u'+';
        obj.Bild = AnswerBoxPicture(obj.Text[1] == u'+');
        m_view.repaintObject(object);
        return true;
    }
    if (dokTyp == kDokTypMultipleChoice && obj.Typ == kTypWeiterButton) {
        EvaluateMultipleChoice();
        return true;
    }
    if (dokTyp == kDokTypUeberKreuz && (obj.Typ == kTypKreuzText || obj.Typ == kTypKreuzBild) &&
        CrossElementInPlay(m_doc, obj)) {
        // A three-column middle element ends its second pairing through its hidden twin.
        if (m_run.selectedElement >= 0)
            m_run.selectedElement = CrossStandIn(m_doc, m_run.selectedElement, object);
        object = CrossStandIn(m_doc, object, m_run.selectedElement);
        if (m_doc.Objektliste[object].Zustand != ExerciseState::InPlay)
            return true;
        const int selected = m_run.selectedElement;
        // An element of the other side (different parity) completes a pair; the same side or no
        // selection makes the clicked element the new selection.
        if (selected >= 0 && selected % 2 != object % 2) {
            EvaluateConnection(object);
        } else {
            m_view.clearCrossSelection();
            m_run.selectedElement = object;
            m_view.repaintObject(object);
        }
        return true;
    }
    return false;
}

void AnswerCheck::EvaluateConnection(int clicked)
{
    const int selected = m_run.selectedElement;
    // The two sides were laid out alternately: a pair has one element of each.
    if (selected < 0 || clicked < 0 || selected % 2 == clicked % 2 ||
        clicked >= m_doc.Objektliste.size() || selected >= m_doc.Objektliste.size())
        return;
    m_run.currentTarget = clicked;
    ObjDataTyp& a = m_doc.Objektliste[selected];
    ObjDataTyp& b = m_doc.Objektliste[clicked];
    // The pair is right when both elements carry the same BildKenn.
    const bool right = a.BildKenn == b.BildKenn;
    // For this type openCount is counted down here; Afterwards does not recount it.
    if (right)
        --m_run.openCount;
    m_host.appendProtocol(
        ConnectionProtocolLine(right, NormalizedText(a.Text), NormalizedText(b.Text)), true);
    // With feedback at the end the pairing is only consumed: ConsumeAtEnd(-1) hides no card and
    // locks currentTarget, the clicked element.
    if (FeedbackAtEnd()) {
        ConsumeAtEnd(-1);
    } else if (right) {
        if (FeedbackOn()) {
            m_view.showFeedbackText(m_output.settings.RichtigText, kRightText);
            PlayRight();
            m_view.refreshClock();
            m_clock.sleep(kRightPause);
        }
        // markConnected gets the element with the larger Kx first.
        const bool selectedRight = a.Kx > b.Kx;
        m_view.markConnected(selectedRight ? selected : clicked,
                             selectedRight ? clicked : selected);
        SetState(selected, ExerciseState::Neutral);
        SetState(clicked, ExerciseState::Neutral);
        m_view.hideFeedback();
    } else {
        if (FeedbackOn()) {
            m_view.showFeedbackText(m_output.settings.FalschText, kWrongText);
            PlayWrong();
            m_view.refreshClock();
            m_clock.sleep(kWrongPause);
        }
        // This pause runs even with feedback off, so the wrong pairing stays visible for a moment.
        m_clock.sleep(kWrongShowPause);
        m_view.clearCrossSelection();
        if (m_run.options.ZuordnungFalsch != 2)
            m_view.hideFeedback();
    }
    if (right) {
        m_run.rightCount += 1;
    } else {
        // A wrong pairing charges each of the two elements one target error and one card error.
        ++a.ZielFehler;
        ++b.KartenFehler;
        ++a.KartenFehler;
        ++b.ZielFehler;
        m_run.wrongCount += 1;
    }
    // The selected element is reported when the clicked one belongs to a numbered question,
    // otherwise the clicked one.
    Afterwards(b.FrageNummer > 0 ? selected : clicked, right);
}

void AnswerCheck::EvaluateTextInput(const QList<TypedAnswer>& fields)
{
    for (int entry = 0; entry < m_run.queries.size(); ++entry) {
        const int object = m_run.queries[entry].target;
        // Fields are matched to queries by entry index; a query without a visible field is skipped
        // and counts neither right nor wrong.
        const auto field = std::find_if(fields.cbegin(), fields.cend(),
                                        [entry](const TypedAnswer& f) { return f.entry == entry; });
        if (object < 0 || field == fields.cend() || !field->visible)
            continue;
        ObjDataTyp& obj = m_doc.Objektliste[object];
        const QString expected = NormalizedText(obj.Text);
        const QString given = NormalizedText(field->text);
        if (expected == given) {
            m_host.appendProtocol(
                u"RICHTIG - Texteingabe \"%1\" wurde richtig eingegeben"_s.arg(expected), true);
        } else if (obj.Typ == kTypLueckenfeld && obj.BildKenn.contains(u'|' + given + u'|')) {
            m_host.appendProtocol(
                u"RICHTIG - alternative Texteingabe \"%1\" für \"%2\" eingegeben"_s.arg(field->text,
                                                                                        expected),
                true);
        } else {
            m_host.appendProtocol(
                u"FALSCH - Texteingabe \"%1\" statt \"%2\" eingegeben"_s.arg(field->text, expected),
                true);
            m_run.wrongCount += 1;
            ++obj.ZielFehler;
            m_view.colourField(entry, kWrongCard);
            // continue skips the right count and the green colouring below.
            continue;
        }
        m_run.rightCount += 1;
        m_view.colourField(entry, kRightCard);
    }
    // Every query place becomes neutral, whether its field was right, wrong or skipped.
    for (const QueryPair& pair : std::as_const(m_run.queries))
        if (pair.target >= 0)
            SetState(pair.target, ExerciseState::Neutral);
    // wrongCount is the run's running total, so any earlier wrong answer in the run also selects
    // the wrong sound here.
    if (m_run.wrongCount > 0) {
        PlayWrong();
        m_clock.sleep(kWrongPause);
    } else {
        m_view.showFeedbackText(m_output.settings.RichtigText, kRightText);
        PlayRight();
        m_clock.sleep(kRightPause);
    }
    m_view.hideFeedback();
    // The whole input is one action; it has no single object to name.
    Afterwards(-1, m_run.wrongCount <= 0);
}

void AnswerCheck::RevealEndFeedback()
{
    for (ObjDataTyp& obj : m_doc.Objektliste) {
        // Neutral and hidden objects keep their state; any other object shows a cross when it has
        // a target error, otherwise a tick or neutral according to ZuordnungRichtig.
        if (obj.Zustand == ExerciseState::Neutral || obj.Zustand == kZustandVerdeckt)
            continue;
        if (obj.ZielFehler >= 1)
            obj.Zustand = ExerciseState::LockedCross;
        else
            obj.Zustand = m_run.options.ZuordnungRichtig == 1 ? ExerciseState::SolvedTick
                                                              : ExerciseState::Neutral;
    }
    m_host.redraw();
}

void AnswerCheck::ConsumeAtEnd(int card)
{
    // The card disappears and the place is locked without a mark; a card of -1 hides nothing.
    HideCard(card);
    SetState(m_run.currentTarget, ExerciseState::LockedSilent);
}

void AnswerCheck::AfterRight(int card)
{
    const qint32 dokTyp = m_doc.Header.DokTyp;
    const int target = m_run.currentTarget;
    if (FeedbackAtEnd()) {
        ConsumeAtEnd(card);
    } else {
        if (FeedbackOn()) {
            m_view.showFeedbackText(m_output.settings.RichtigText, kRightText);
            if (card >= 0)
                m_view.highlightCard(card, kRightCard);
            PlayRight();
            m_view.refreshClock();
            m_clock.sleep(kRightPause);
        }
        if (IsQuestionType(dokTyp)) {
            if (m_run.options.ZuordnungFalsch != 2)
                m_clock.sleep(kQuestionRightPause);
            HideAllCards();
        }
        // ZuordnungRichtig picks the solved look: 1 a tick, 2 locked without a mark, any other
        // value neutral.
        switch (m_run.options.ZuordnungRichtig) {
        case 1:
            SetState(target, ExerciseState::SolvedTick);
            break;
        case 2:
            SetState(target, ExerciseState::LockedSilent);
            break;
        default:
            SetState(target, ExerciseState::Neutral);
            break;
        }
        m_view.hideFeedback();
    }
    // Drag types hide the card in both branches; after ConsumeAtEnd it is already hidden and
    // HideCard returns early.
    if (IsDragType(dokTyp)) {
        HideCard(card);
        m_view.repaintObject(target);
    }
    m_run.rightCount += 1;
}

void AnswerCheck::AfterWrong(int card, QPoint startPosition)
{
    const qint32 dokTyp = m_doc.Header.DokTyp;
    const int target = m_run.currentTarget;
    const int failed = m_run.options.ZuordnungFalsch;
    // Only a multiple-choice answer with at least one right tick is partly right; it shows the
    // three counters instead of the wrong text and waits longer.
    const bool partlyRight = dokTyp == kDokTypMultipleChoice && m_ticks.right > 0;
    if (FeedbackAtEnd()) {
        ConsumeAtEnd(card);
    } else {
        if (FeedbackOn()) {
            if (card >= 0)
                m_view.highlightCard(card, kWrongCard);
            const FeedbackSettings& s = m_output.settings;
            if (partlyRight)
                m_view.showMultipleChoiceCounters(s.MCRichtigText, m_ticks.right, s.MCFalschText,
                                                  m_ticks.wrong, s.MCFehlendText, m_ticks.missing);
            else
                m_view.showFeedbackText(s.FalschText, kWrongText);
            PlayWrong();
            m_view.refreshClock();
            m_clock.sleep(kWrongPause);
        }
        if (IsDragType(dokTyp)) {
            // AbfrageModus 1 removes the wrong card after a pause; otherwise it glides back to
            // where the drag began, unless ZuordnungFalsch is 2.
            if (m_run.options.AbfrageModus == 1) {
                m_clock.sleep(kWrongShowPause);
                HideCard(card);
            } else if (failed != 2) {
                GlideBack(card, startPosition);
                m_view.restoreCardColour(card);
            }
            // ZuordnungFalsch 1 locks the place with a cross; 2 locks it without a mark and hides
            // the card.
            if (failed == 1)
                SetState(target, ExerciseState::LockedCross);
            else if (failed == 2) {
                SetState(target, ExerciseState::LockedSilent);
                HideCard(card);
            }
        } else {
            if (failed == 1 || failed == 2)
                SetState(target, ExerciseState::QuestionFailed);
            if (failed != 2)
                m_clock.sleep(partlyRight ? kPartlyRightPause : kWrongShowPause);
            HideAllCards();
        }
        // With ZuordnungFalsch 2 the card colour and the feedback are left as they are.
        if (failed != 2) {
            if (card >= 0)
                m_view.restoreCardColour(card);
            m_view.hideFeedback();
        }
    }
    // Error counts are charged even when feedback comes at the end.
    ++m_doc.Objektliste[target].ZielFehler;
    if (IsDragType(dokTyp))
        ++m_doc.Objektliste[m_run.cards[card].object].KartenFehler;
    if (dokTyp == kDokTypMultipleChoice) {
        // Partly right ticks earn their share; wrong ticks cancel right ones, never more.
        const double share = m_ticks.correct > 0 ? std::max(m_ticks.right - m_ticks.wrong, 0) /
                                                       static_cast<double>(m_ticks.correct)
                                                 : 0.0;
        m_run.rightCount += share;
        m_run.wrongCount += 1.0 - share;
    } else {
        m_run.wrongCount += 1;
    }
}

void AnswerCheck::Afterwards(int reported, bool right)
{
    // For the cross type openCount is kept by EvaluateConnection; the other types recount open
    // objects each time.
    if (m_doc.Header.DokTyp != kDokTypUeberKreuz)
        m_run.openCount = static_cast<int>(
            std::count_if(m_doc.Objektliste.cbegin(), m_doc.Objektliste.cend(),
                          [](const ObjDataTyp& o) { return o.Zustand == ExerciseState::Open; }));
    m_host.updateKeyFigures();
    // Only a network participant reports the action.
    if (m_run.kind == RunKind::NetworkParticipant)
        m_host.reportAction(reported, right);
    // The current target, basket and selection are cleared, so the next query starts without a
    // selection.
    m_run.currentTarget = -1;
    m_run.currentBasket = -1;
    m_run.selectedElement = -1;
    m_host.highlightTarget(-1);
    // NextQuery runs only while places are open; at zero the exercise finishes.
    if (m_run.openCount > 0)
        m_control.NextQuery();
    else
        m_host.finishExercise();
}

void AnswerCheck::GlideBack(int card, QPoint startPosition)
{
    QRect& rect = m_run.cards[card].rect;
    const QPoint from = rect.topLeft();
    const QPoint way = startPosition - from;
    const double distance = std::hypot(way.x(), way.y());
    // The card moves about two pixels per step, one step per clock tick: a distance of 100 gives
    // 50 steps.
    const int steps = qRound(distance / 2);
    // Under one pixel the card is placed directly without animation.
    if (distance < 1 || steps == 0) {
        rect.moveTopLeft(startPosition);
        m_view.cardChanged(card);
        return;
    }
    const qint64 first = m_clock.tickCount();
    for (int i = 0; i <= steps; ++i) {
        // Waits are measured from the first tick, so slow repaints shorten later waits instead of
        // adding up.
        const qint64 wait = first + i - m_clock.tickCount();
        if (wait > 0)
            m_clock.sleep(static_cast<int>(wait));
        rect.moveTopLeft({from.x() + qRound(way.x() * double(i) / steps),
                          from.y() + qRound(way.y() * double(i) / steps)});
        m_view.cardChanged(card);
        // Every 100 steps the clock display is refreshed during a long glide.
        if (i > 0 && i % 100 == 0)
            m_view.refreshClock();
    }
}

void AnswerCheck::HideCard(int card)
{
    // Negative and already hidden cards are ignored, so hiding twice does nothing more.
    if (card < 0 || !m_run.cards[card].visible)
        return;
    m_run.cards[card].visible = false;
    m_view.cardChanged(card);
}

void AnswerCheck::HideAllCards()
{
    for (int card = 0; card < m_run.cards.size(); ++card)
        HideCard(card);
}

void AnswerCheck::PlayRight()
{
    Play(m_output.settings.RichtigTonDatei, false);
}

void AnswerCheck::PlayWrong()
{
    // Only the wrong sound is played to its end before the code goes on.
    Play(m_output.settings.FalschTonDatei, true);
}

void AnswerCheck::Play(const QString& name, bool wait)
{
    // Errors are silenced when a sound error was already reported in this run, identified by its
    // start tick, so a missing sound file is reported once per run.
    ErrorsOnce messages(m_messages, m_missingSoundRun == m_run.startTick);
    PlayFeedbackSound(m_sound, messages, m_output.soundOn, name, m_output.soundFolder,
                      wait ? SoundWait::UntilEnd : SoundWait::No);
    if (messages.reported)
        m_missingSoundRun = m_run.startTick;
}

} // namespace lw
