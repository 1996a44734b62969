/*
 * Handles clicks on a document page outside the object editor: covering and uncovering query
 * fields, opening info points and links, and stepping between questions. Click asks HitTest for
 * the object under the click, among those IsClickable admits for the current question. It toggles
 * a query field, or hands the object to OpenPoint and falls back to StepQuestion for the question
 * buttons. ExerciseClick is the narrower path used while an exercise runs, and reaches only
 * exercise points through OpenPoint. Guarded points and links first ask the host for a password.
 * Toggles and question steps ask the host for a partial redraw.
 */
#include "queryfields.h"

#include "document/document.h"
#include "document/objectkinds.h"
#include "page/hittest.h"
#include "page/viewstate.h"
#include "platform/messages.h"
#include "platform/random.h"
#include "queryfieldtexts.h"

#include <algorithm>

namespace lw {

namespace {

// These are compared with the clicked object's Typ in StepQuestion.
constexpr int kFrageZurueck = 12;
constexpr int kFrageWeiter = 13;
constexpr int kFrageErste = 14;
constexpr int kFrageLetzte = 15;
constexpr int kFrageZufall = 16;

bool isQuestionElement(int typ)
{
    return kinds::isOneOf(typ, {kTypFrageAntwort, kTypMCAntwortBox, kTypMCInfopunkt, kTypMCLink});
}

bool isCrossAssignment(int typ)
{
    // Relies on the cross kinds being numbered contiguously from kTypKreuzStatText to
    // kTypKreuzBild.
    return typ >= kTypKreuzStatText && typ <= kTypKreuzBild;
}

// Only points and links keep a password in BildKenn; other kinds keep a picture
// identifier there.
bool mayBeGuarded(int typ)
{
    return kinds::isOneOf(typ,
                          {kTypInfopunkt, kTypLink, kTypBildLink, kTypMCInfopunkt, kTypMCLink});
}

int randomOtherQuestion(int current, int count, Random& random)
{
    // With one question or none there is nothing to switch to, so the first is returned without
    // drawing.
    if (count <= 1)
        return 1;
    int next = current;
    // Draws again until the result differs from current.
    while (next == current)
        next = random.bounded(count) + 1;
    return next;
}

} // namespace

QueryFieldHost::~QueryFieldHost() = default;

void CoverAll(Document& doc)
{
    // Every object is covered, whatever its kind.
    for (ObjDataTyp& obj : doc.Objektliste)
        obj.Zustand = kZustandVerdeckt;
}

void UncoverAll(Document& doc)
{
    for (ObjDataTyp& obj : doc.Objektliste)
        obj.Zustand = kZustandAufgedeckt;
}

void ToggleField(ObjDataTyp& obj)
{
    // Any state other than covered, not only uncovered, becomes covered.
    obj.Zustand = obj.Zustand == kZustandVerdeckt ? kZustandAufgedeckt : kZustandVerdeckt;
}

bool IsClickable(const ObjDataTyp& obj, const ViewState& state)
{
    // Question elements react when no question is selected (currentQuestion below 1) or when they
    // belong to the selected one. For example, with question 3 shown, only elements with
    // FrageNummer 3 react.
    if (isQuestionElement(obj.Typ))
        return state.currentQuestion < 1 || obj.FrageNummer == state.currentQuestion;
    if (!kinds::isOneOf(obj.Typ, {kTypAbfrageBeschriftung,
                                  kTypInfopunkt,
                                  kTypLueckenfeld,
                                  kTypLink,
                                  kTypDokLink,
                                  kTypAbfrageBild,
                                  kTypBildLink,
                                  kTypFrageZurueck,
                                  kTypFrageVor,
                                  kTypFrageErste,
                                  kTypFrageLetzte,
                                  kTypFrageZufall,
                                  kTypZelleAbfrageBild,
                                  kTypZelleBildLink,
                                  kTypZelleAbfrageText,
                                  kTypKorbText,
                                  kTypKorbBild,
                                  kTypKreuzText,
                                  kTypKreuzBild,
                                  kTypKreuzwortFeld}))
        return false;
    // Of the listed kinds, cross assignments react only while Aktiv; every other listed kind
    // always reacts.
    return !isCrossAssignment(obj.Typ) || obj.Aktiv;
}

bool QueryFieldClicks::passwordAccepted(const ObjDataTyp& obj)
{
    // Unguarded kinds, and guarded ones with an empty BildKenn, pass without asking.
    if (!mayBeGuarded(obj.Typ) || obj.BildKenn.isEmpty())
        return true;
    const std::optional<QString> entry = m_host.askLinkPassword();
    // A cancelled prompt refuses without a message; only a wrong entry shows the error.
    if (!entry)
        return false;
    if (*entry != obj.BildKenn) {
        m_messages.error(texts::kPasswortFalsch);
        return false;
    }
    return true;
}

ClickEffect QueryFieldClicks::OpenInfoPoint(const ObjDataTyp& point)
{
    if (!passwordAccepted(point))
        return ClickEffect::Refused;
    m_host.showInfoPoint(point);
    return ClickEffect::InfoPoint;
}

ClickEffect QueryFieldClicks::OpenLink(const ObjDataTyp& link)
{
    if (!passwordAccepted(link))
        return ClickEffect::Refused;
    // Qualified with lw:: to reach the free link opener rather than this member of the same name.
    // A failed open counts as refused.
    return lw::OpenLink(link.Text, m_host.linkFolders(), m_shell, m_messages)
               ? ClickEffect::Link
               : ClickEffect::Refused;
}

ClickEffect QueryFieldClicks::StepQuestion(Document& doc, ViewState& state, int buttonTyp)
{
    const int count = doc.Header.AnzFrageNummern;
    // A document without questions ignores the navigation buttons.
    if (count <= 0)
        return ClickEffect::Nothing;
    const int current = state.currentQuestion;
    int next = current;
    switch (buttonTyp) {
    case kFrageZurueck:
        // Results are clamped to 1..count. Going back from question 1 stays at 1, and going on
        // from the last stays there; with count 4 and current 4, forward gives 4.
        next = std::max(1, current - 1);
        break;
    case kFrageWeiter:
        next = std::min(count, current + 1);
        break;
    case kFrageErste:
        next = 1;
        break;
    case kFrageLetzte:
        next = count;
        break;
    case kFrageZufall:
        next = randomOtherQuestion(current, count, m_random);
        break;
    default:
        // Any other kind leaves the question unchanged and skips the redraw.
        return ClickEffect::Nothing;
    }
    // The redraw follows even when next equals current, as at either end.
    state.currentQuestion = next;
    m_host.partialRedraw();
    return ClickEffect::QuestionStep;
}

ClickEffect QueryFieldClicks::Click(Document& doc, ViewState& state, QPointF fractions)
{
    // While the object editor is open or an exercise runs, this path does nothing; ExerciseClick
    // serves the running exercise.
    if (state.objectEditorOpen || state.exerciseRuns)
        return ClickEffect::Nothing;
    const int index = HitTest(doc, state, fractions,
                              [&state](const ObjDataTyp& obj) { return IsClickable(obj, state); });
    if (index < 0)
        return ClickEffect::Nothing;
    ObjDataTyp& obj = doc.Objektliste[index];
    // Query fields are toggled before any other handling, so they never reach OpenPoint.
    if (kinds::isQueryField(obj.Typ)) {
        ToggleField(obj);
        m_host.partialRedraw();
        return ClickEffect::Toggled;
    }
    const ClickEffect opened = OpenPoint(obj);
    // Kinds that OpenPoint does not handle, such as the question buttons, fall through to
    // StepQuestion.
    return opened != ClickEffect::Nothing ? opened : StepQuestion(doc, state, obj.Typ);
}

ClickEffect QueryFieldClicks::OpenPoint(const ObjDataTyp& obj)
{
    switch (obj.Typ) {
    case kTypInfopunkt:
    case kTypMCInfopunkt:
        return OpenInfoPoint(obj);
    case kTypLink:
    case kTypMCLink:
        return OpenLink(obj);
    case kTypDokLink:
        // Document links open without a password check.
        m_host.openDocumentLink(obj.Text);
        return ClickEffect::DocumentLink;
    case kTypBildLink:
    case kTypZelleBildLink:
        // A picture link whose target is a document opens in the program. Any other target goes
        // through OpenLink with its password check.
        if (!IsDocumentFile(obj.Text))
            return OpenLink(obj);
        m_host.openDocumentLink(obj.Text);
        return ClickEffect::DocumentLink;
    default:
        return ClickEffect::Nothing;
    }
}

int QueryFieldClicks::ExercisePointAt(const Document& doc, const ViewState& state,
                                      QPointF fractions)
{
    return HitTest(doc, state, fractions, [](const ObjDataTyp& obj) {
        // Multiple-choice points and links are always reachable in an exercise. The other kinds
        // are reachable only when PunktInUebung is non-zero.
        if (obj.Typ == kTypMCInfopunkt || obj.Typ == kTypMCLink)
            return true;
        return obj.PunktInUebung != 0 &&
               kinds::isOneOf(obj.Typ, {kTypInfopunkt, kTypLink, kTypDokLink, kTypBildLink,
                                        kTypZelleBildLink});
    });
}

ClickEffect QueryFieldClicks::ExerciseClick(Document& doc, const ViewState& state,
                                            QPointF fractions)
{
    const int index = ExercisePointAt(doc, state, fractions);
    return index < 0 ? ClickEffect::Nothing : OpenPoint(doc.Objektliste[index]);
}

} // namespace lw
