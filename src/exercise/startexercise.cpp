/*
 * ExerciseControl starts a run. StartExercise wraps Start and catches std::exception; it ends the
 * run if the exercise view was already entered, then reports the error. Start refuses while other
 * network, running or editing work blocks it, then takes the options. It marks which objects are
 * asked and counts them, and it enters the exercise view. It then builds the query list, numbers
 * the targets, resets the run's counters and protocol, and presents the first query. MarkQueries
 * must come before BuildQueryList, which collects the Open objects. NumberTargets must follow it,
 * because it walks the pairs' targets.
 */
#include "document/document.h"
#include "exercise/cardlayout.h"
#include "exercise/exercisecontrol.h"
#include "exercise/exercisehost.h"
#include "exercise/puzzletexts.h"
#include "exercise/querylist.h"
#include "page/viewstate.h"
#include "platform/messages.h"

#include <algorithm>
#include <exception>
#include <QHash>

using namespace Qt::StringLiterals;

namespace lw {

ExerciseControl::ExerciseControl(Document& doc, ExerciseRun& run, ExerciseHost& host,
                                 Messages& messages, Random& random, const Clock& clock)
    : m_doc(doc)
    , m_run(run)
    , m_host(host)
    , m_messages(messages)
    , m_random(random)
    , m_clock(clock)
{}

bool ExerciseControl::StartExercise(bool showDialog, int repeatMode, RunKind kind)
{
    // This runs outside the try, so an exception from it is not caught here.
    m_host.prepareStart();
    try {
        return Start(showDialog, repeatMode, kind);
    } catch (const std::exception& e) {
        // exerciseView is set only once the view has been entered, so an earlier failure shows
        // only the message.
        if (m_run.exerciseView)
            EndRun();
        m_messages.error(u"Fehler aufgetreten ("_s + QString::fromLocal8Bit(e.what()) + u')');
        return false;
    }
}

bool ExerciseControl::CanStartOver()
{
    if (!m_run.running())
        return true;
    m_messages.information(texts::kUebungNochNichtBeendet);
    return false;
}

bool ExerciseControl::PrepareOptions(bool showDialog, RunKind kind)
{
    const qint32 dokTyp = m_doc.Header.DokTyp;
    // A cancelled dialog aborts the start.
    if (showDialog && !m_host.runOptionDialog(dokTyp))
        return false;
    // A network participant takes the network's options as they are, without dialog options,
    // forced values or series overrides.
    if (kind == RunKind::NetworkParticipant) {
        m_run.options = m_host.networkOptions();
        return true;
    }
    const std::optional<ExerciseOptions> options = m_host.dialogOptions(dokTyp);
    if (!options)
        return false;
    m_run.options = *options;
    // Forced values are applied before the series overrides, so the overrides win.
    ApplyForcedValues(dokTyp, m_run.options);
    if (kind == RunKind::SeriesPart)
        m_host.applySeriesOverrides(dokTyp, m_run.options);
    return true;
}

void ExerciseControl::MarkQueries(int repeatMode)
{
    const qint32 dokTyp = m_doc.Header.DokTyp;
    const bool textInput = UsesTextInput(dokTyp, m_run.options);
    auto& objects = m_doc.Objektliste;
    // Marks are collected first so that either end of a connection can mark the other. Otherwise
    // the second pass would reset a partner that has no errors of its own.
    QList<bool> asked(objects.size(), false);
    for (int i = 0; i < objects.size(); ++i) {
        const ObjDataTyp& obj = objects[i];
        if (!IsQueryObject(dokTyp, obj.Typ))
            continue;
        // Repeat mode 0 asks every query object. Any other mode asks only those with at least one
        // target or card error.
        if (repeatMode == 0 || obj.ZielFehler >= 1 || obj.KartenFehler >= 1) {
            asked[i] = true;
            // A connection is asked again from both of its ends.
            if (dokTyp == kDokTypUeberKreuz && obj.Partner >= 0 && obj.Partner < objects.size())
                asked[obj.Partner] = true;
        }
    }
    for (int i = 0; i < objects.size(); ++i) {
        ObjDataTyp& obj = objects[i];
        if (IsQueryObject(dokTyp, obj.Typ)) {
            obj.Zustand = asked[i] ? ExerciseState::Open : ExerciseState::Neutral;
            // Error counts are cleared after the first pass has read them.
            obj.ZielFehler = 0;
            obj.KartenFehler = 0;
            // With typed input, only text-input query types stay open.
            if (textInput && !IsTextInputQuery(obj.Typ))
                obj.Zustand = ExerciseState::Neutral;
        } else if ((dokTyp == kDokTypCluster || dokTyp == kDokTypUeberKreuz) &&
                   (obj.Typ == kTypAbfrageBeschriftung || obj.Typ == kTypAbfrageBild)) {
            obj.Zustand = ExerciseState::Neutral;
        }
    }
}

int ExerciseControl::CountOpenQueries() const
{
    const auto open =
        std::count_if(m_doc.Objektliste.cbegin(), m_doc.Objektliste.cend(),
                      [](const ObjDataTyp& o) { return o.Zustand == ExerciseState::Open; });
    // A cross document counts two objects per connection, so 6 open objects count as 3.
    return static_cast<int>(m_doc.Header.DokTyp == kDokTypUeberKreuz ? open / 2 : open);
}

void ExerciseControl::NumberTargets()
{
    const qint32 dokTyp = m_doc.Header.DokTyp;
    const bool cross = dokTyp == kDokTypUeberKreuz;
    // A question shows only its own targets, so their numbers count within it.
    const bool perQuestion = dokTyp == kDokTypEinzelfragen || dokTyp == kDokTypMultipleChoice;
    // Unless numbering is per question, one counter runs through all targets.
    int number = 0;
    QHash<int, int> numbersOfQuestion;
    for (const QueryPair& pair : std::as_const(m_run.queries)) {
        if (pair.target < 0)
            continue;
        ObjDataTyp& target = m_doc.Objektliste[pair.target];
        target.Zustand = cross ? ExerciseState::InPlay : ExerciseState::Open;
        int& counter = perQuestion ? numbersOfQuestion[target.FrageNummer] : number;
        // Target mode 2 gives every target 0 without advancing the counter. Example: per question,
        // the targets of question 1 get 1 and 2, and those of question 2 get 1 and 2 again.
        target.Nummer = m_run.options.Zuordnungsziele == 2 ? 0 : ++counter;
    }
}

bool ExerciseControl::Start(bool showDialog, int repeatMode, RunKind kind)
{
    // These checks come before any state changes, so a refused start leaves the document and run
    // untouched.
    if (m_host.networkParticipationRunning() && kind != RunKind::NetworkParticipant) {
        m_messages.information(u"Die aktuelle Netzwerk-Übung muss zunächst beendet werden, um "
                               "eine eigene Übung starten zu können."_s);
        return false;
    }
    if (m_host.networkExerciseInitiated() && kind != RunKind::NetworkInitiator) {
        m_messages.information(u"Auf diesem Rechner wurde eine Netzwerk-Übung initiiert, die "
                               "zuerst beendet werden muss. Daher kann im Moment keine eigene "
                               "Übung gestartet werden."_s);
        return false;
    }
    if (kind == RunKind::SeriesPart && !m_host.loadSeriesDocument())
        return false;
    if (!CanStartOver())
        return false;
    if (m_host.objectEditorOpen()) {
        m_messages.information(texts::kBeschriftungseditorSchliessen);
        return false;
    }
    if (!PrepareOptions(showDialog, kind))
        return false;

    const qint32 dokTyp = m_doc.Header.DokTyp;
    auto& objects = m_doc.Objektliste;
    const bool textInput = UsesTextInput(dokTyp, m_run.options);
    // The OK button is added only when the document lacks one.
    if (textInput && std::none_of(objects.cbegin(), objects.cend(),
                                  [](const ObjDataTyp& o) { return o.Typ == kTypWeiterButton; }))
        m_doc.AddObject(kTypWeiterButton, kEbeneTexteBilder, u"OK"_s, 0, 0.0, 0.0, 0.0, 0.0, -1);
    if (dokTyp == kDokTypMultipleChoice)
        m_host.arrangeMultipleChoiceAnswers(m_run.options.Zuordnungstexte == 1);

    MarkQueries(repeatMode);
    const int count = CountOpenQueries();
    // A series part with nothing to ask still starts and is finished at once below.
    if (count == 0 && kind != RunKind::SeriesPart) {
        m_messages.information(u"Dieses Dokument enthält keine Abfrageobjekte."_s);
        return false;
    }
    if (dokTyp == kDokTypUeberKreuz)
        m_host.shuffleCrossRows(count);

    if (kind != RunKind::SeriesPart) {
        m_run.pupilName.clear();
        // The name is cut to 30 characters. Series parts keep the name of the part before.
        if (kind == RunKind::Individual && m_host.askNameBeforeExercise())
            m_run.pupilName = m_host.askPupilName().left(30);
    }
    m_host.enterExerciseView();
    m_run.exerciseView = true;

    m_run.askedCount = count;
    const auto queryObjects =
        std::count_if(objects.cbegin(), objects.cend(),
                      [dokTyp](const ObjDataTyp& o) { return IsQueryObject(dokTyp, o.Typ); });
    // The total counts every query object whatever its state; cross documents count half.
    m_run.totalCount =
        static_cast<int>(dokTyp == kDokTypUeberKreuz ? queryObjects / 2 : queryObjects);
    m_run.wrongWordCount =
        static_cast<int>(std::count_if(objects.cbegin(), objects.cend(), [](const ObjDataTyp& o) {
            return o.Typ == kTypFalschesWort;
        }));

    BuildQueryList(m_doc, m_run, m_random);
    NumberTargets();
    m_run.panel = ExercisePanelRect(m_host.cardAreaSize());
    m_run.pictureWidth = m_run.panel.width();
    m_run.cards.clear();

    m_run.protocolSummary.clear();
    m_run.protocolDetail.clear();
    m_run.kind = kind;
    m_run.rightCount = 0.0;
    m_run.wrongCount = 0.0;
    m_run.successRate = 0.0;
    m_run.grade = 0;
    m_run.endState = EndState::Running;
    // For cross documents, the count comes from the pairs, two per connection. Otherwise it is
    // counted again after NumberTargets has set the targets Open.
    m_run.openCount = dokTyp == kDokTypUeberKreuz ? static_cast<int>(m_run.queries.size() / 2)
                                                  : CountOpenQueries();
    m_clock.start(m_run);
    m_host.clockTextChanged(m_run.clockText);
    if (kind != RunKind::NetworkParticipant)
        m_run.startTime = QDateTime::currentDateTime();
    m_run.currentQuery = 0;
    m_run.currentTarget = -1;
    m_run.selectedElement = -1;
    m_run.resultEntered = false;

    m_host.appendProtocol(u"Übung wird gestartet"_s, true);
    PresentQuery(0);
    m_host.updateKeyFigures();
    m_host.setClockRunning(true);
    m_host.redraw();
    // finishExercise comes after the first query is presented and the clock is running.
    if (kind == RunKind::SeriesPart && m_run.openCount == 0)
        m_host.finishExercise();
    return true;
}

} // namespace lw
