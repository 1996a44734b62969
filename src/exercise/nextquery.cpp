/*
 * Moves an exercise run on to its next query and writes the protocol lines that announce it.
 * NextQuery searches on from the entry after the current one. PresentQuery decides, by document
 * type and AbfrageModus, whether a whole question, one card or one target is presented, or only
 * the cards are laid out. The Announce methods then append the protocol lines through m_host,
 * listing answers in the order the pupil reads them.
 */
#include "document/document.h"
#include "exercise/exercisecontrol.h"
#include "exercise/exercisehost.h"
#include "exercise/keyboardorder.h"
#include "exercise/normalizedtext.h"
#include "exercise/querylist.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lw {

QString ExerciseControl::TextOf(int object) const
{
    return CardText(m_run, m_doc.Objektliste[object].Text, object);
}

void ExerciseControl::NextQuery()
{
    // Without an exercise view nothing is presented.
    if (m_run.exerciseView)
        PresentQuery(m_run.currentQuery + 1);
}

void ExerciseControl::PresentQuery(int from)
{
    const qint32 dokTyp = m_doc.Header.DokTyp;
    const int mode = m_run.options.AbfrageModus;
    const auto& q = m_run.queries;
    const auto isOpen = [this](int object) {
        // A negative index stands for no object; only objects still in the Open state count.
        return object >= 0 && m_doc.Objektliste[object].Zustand == ExerciseState::Open;
    };
    // Cyclic search from the given entry, so an entry skipped before comes round again.
    const auto findFrom = [&](auto wanted) {
        const auto n = q.size();
        for (qsizetype k = 0; k < n; ++k) {
            // Example with 5 entries and from 3: entries 3, 4, 0, 1, 2 are tested. A from equal to
            // the size wraps round to 0, and an empty list gives -1.
            const auto i = (from + k) % n;
            if (wanted(q[i]))
                return static_cast<int>(i);
        }
        return -1;
    };
    const auto targetOpen = [&](const QueryPair& p) { return isOpen(p.target); };

    if (dokTyp == kDokTypEinzelfragen || dokTyp == kDokTypMultipleChoice) {
        const int entry = findFrom(targetOpen);
        // No open question is left, so the run and the page stay as they are.
        if (entry < 0)
            return;
        m_run.currentQuery = entry;
        m_run.currentQuestion = m_doc.Objektliste[q[entry].target].FrageNummer;
        if (dokTyp == kDokTypEinzelfragen) {
            LayoutCards();
            AnnounceQuestion();
        } else {
            // The answer boxes of the new question are reset before it is announced.
            m_host.resetAnswerBoxes(m_run.currentQuestion);
            AnnounceMultipleChoiceQuestion();
        }
        // Another question is shown: the page changes, not just the cards.
        m_host.redraw();
    } else if (mode == 1 && dokTyp != kDokTypUeberKreuz) {
        const int entry = findFrom([&](const QueryPair& p) { return isOpen(p.card); });
        if (entry < 0)
            return;
        m_run.currentQuery = entry;
        AnnounceCard(entry);
        LayoutCards();
        // Only the cards changed, so the host is told about them instead of redrawing the whole
        // page.
        m_host.cardsChanged();
    } else if (mode == 2 && dokTyp != kDokTypCluster && dokTyp != kDokTypUeberKreuz) {
        const int entry = findFrom(targetOpen);
        if (entry < 0)
            return;
        m_run.currentQuery = entry;
        m_run.currentTarget = q[entry].target;
        m_host.highlightTarget(m_run.currentTarget);
        AnnounceTarget(entry);
        // Every card stays on offer for the marked position; they are laid out once.
        if (from == 0)
            LayoutCards();
    } else if (from == 0) {
        // Every query stays available: only the first presentation lays out the cards.
        LayoutCards();
    }
    // Everything else on the page was repainted object by object as it changed.
}

void ExerciseControl::AnnounceCard(int entry)
{
    const QString text = TextOf(m_run.queries[entry].card);
    QString line;
    switch (m_doc.Header.DokTyp) {
    case kDokTypLueckentext:
        line = u"Lückentext \"%1\" soll der richtigen Lücke zugeordnet werden"_s;
        break;
    case kDokTypCluster:
        line = u"Text-/Bildkärtchen \"%1\" soll dem richtigen Korb zugeordnet werden"_s;
        break;
    case kDokTypKreuzwortraetsel:
        line = u"Buchstabenkärtchen \"%1\" soll der richtigen Position zugeordnet werden"_s;
        break;
    default:
        line = u"Text-/Bildkärtchen \"%1\" soll der richtigen Position zugeordnet werden"_s;
        break;
    }
    m_host.appendProtocol(line.arg(text), true);
}

void ExerciseControl::AnnounceTarget(int entry)
{
    const QString text = NormalizedText(m_doc.Objektliste[m_run.queries[entry].target].Text);
    QString line;
    switch (m_doc.Header.DokTyp) {
    case kDokTypLueckentext:
        line = u"Der Lücke \"%1\" soll der richtige Lückentext zugeordnet werden"_s;
        break;
    case kDokTypKreuzwortraetsel:
        line = u"Der Position \"%1\" soll das richtige Buchstabenkärtchen zugeordnet werden"_s;
        break;
    default:
        line = u"Der Position \"%1\" soll das richtige Text- oder Bildkärtchen zugeordnet werden"_s;
        break;
    }
    m_host.appendProtocol(line.arg(text), true);
}

void ExerciseControl::AnnounceQuestion()
{
    QString question;
    for (const ObjDataTyp& obj : std::as_const(m_doc.Objektliste))
        if (obj.Typ == kTypFrageText && obj.FrageNummer == m_run.currentQuestion) {
            question = NormalizedText(obj.Text);
            break;
        }
    // The current entry's target object is the right answer and gets the "(Lösung)" mark.
    const int correct = m_run.queries[m_run.currentQuery].target;
    QList<const ExerciseCard*> shown;
    for (const ExerciseCard& card : std::as_const(m_run.cards))
        if (card.visible)
            shown.append(&card);
    // Reading order of the slots: what the pupil sees first comes first.
    std::sort(shown.begin(), shown.end(), InReadingOrder);
    QStringList answers;
    for (const ExerciseCard* card : std::as_const(shown))
        answers.append(u'"' + TextOf(card->object) + u'"' +
                       (card->object == correct ? u" (Lösung)"_s : QString()));
    // An empty line separates each question block in the protocol.
    m_host.appendProtocol(QString(), false);
    // The "\r\n" puts the question text on the line below its number.
    m_host.appendProtocol(u"Frage Nr. %1\r\n%2"_s.arg(m_run.currentQuestion).arg(question), true);
    m_host.appendProtocol(u"Antwortmöglichkeiten: "_s + answers.join(u", "_s), false);
}

void ExerciseControl::AnnounceMultipleChoiceQuestion()
{
    const auto& objects = m_doc.Objektliste;
    QString question;
    bool picture = false;
    QList<int> boxes;
    for (int i = 0; i < objects.size(); ++i) {
        const ObjDataTyp& obj = objects[i];
        if (obj.FrageNummer != m_run.currentQuestion)
            continue;
        if (obj.Typ == kTypMCFrageText)
            question = NormalizedText(obj.Text);
        else if (obj.Typ == kTypMCFrageBild)
            picture = true;
        else if (obj.Typ == kTypMCAntwortBox)
            boxes.append(i);
    }
    // As the pupil reads them: the order of the run.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [&objects](int a, int b) { return ReadsBefore(objects[a], objects[b]); });
    QStringList answers;
    for (const int box : std::as_const(boxes))
        answers.append(u'"' + AnswerTextOfBox(m_doc, box) + u'"' +
                       (objects[box].Text.startsWith(u'+') ? u" (zutreffend)"_s : QString()));
    m_host.appendProtocol(QString(), false);
    m_host.appendProtocol(u"Frage Nr. %1\r\n%2"_s.arg(m_run.currentQuestion)
                              .arg(question + (picture ? u" (Bild)"_s : QString())),
                          true);
    m_host.appendProtocol(u"Antwortmöglichkeiten: "_s + answers.join(u", "_s), false);
}

} // namespace lw
