/*
 * Drives a running exercise series: RunPackage or StartSeries fill and reset the shared
 * SeriesState, StartPart asks the exercise control to run the current item, and the control calls
 * back through LoadSeriesDocument, ApplyOverrides and PartFinished. Each finished part adds its
 * weighted performance and protocol to the state, then NextSeriesPart starts the next part or
 * Summary computes the weighted average, writes the overall protocol and ends the run. The flags
 * m_starting, m_startNext and m_summing set apart callbacks that arrive inside a start or inside
 * the summary window from real aborts.
 */
#include "seriesrun.h"

#include "document/document.h"
#include "document/documentreader.h"
#include "document/documenttypes.h"
#include "exercise/exercisecontrol.h"
#include "exercise/exerciserun.h"
#include "exercise/keyfigures.h"
#include "exercise/runresult.h"
#include "platform/messages.h"
#include "seriespackage.h"
#include "seriestexts.h"

using namespace Qt::StringLiterals;

namespace lw {

SeriesHost::~SeriesHost() = default;

namespace seriestexts {

QString PartEndedMessage(int finishedPart, int partCount)
{
    QString text = QStringLiteral("Teilübung Nr. %1 von %2 ist beendet.")
                       .arg(finishedPart)
                       .arg(partCount);
    // Only while parts remain: 2 of 3 gets the OK hint, 3 of 3 does not.
    if (finishedPart < partCount)
        text += kNaechsteTeiluebung;
    return text;
}

} // namespace seriestexts


SeriesRunner::SeriesRunner(SeriesState& state, Document& doc, ExerciseRun& run,
                           ExerciseControl& control, SeriesHost& host, Messages& messages)
    : m_state(state)
    , m_doc(doc)
    , m_run(run)
    , m_control(control)
    , m_host(host)
    , m_messages(messages)
{}

const UebungsserieDokTyp* SeriesRunner::currentItem() const
{
    // Laeuft must already be set when a part starts, as the control's load hook finds its item
    // through here.
    if (!m_state.Laeuft || m_state.Teil < 0 || m_state.Teil >= m_state.Items.size())
        return nullptr;
    return &m_state.Items[m_state.Teil];
}

bool ReadSeriesDocument(Document& doc, const UebungsserieDokTyp& item, const QString& package,
                        Messages& messages, DocumentHost& host)
{
    // An empty package name means the series came from the composing dialog, and each document is
    // read from its own file.
    if (package.isEmpty())
        return ReadDocument(doc, item.Pfad, false, 0, messages, host);
    return ReadDocument(doc, package, false, item.DokOffset, messages, host, item.DokLaenge);
}

QString SeriesStartQuestion(const QString& title, const QString& information)
{
    QString info = information;
    // The question shows tabs as spaces; the overall protocol turns them into real tabs.
    info.replace(u"<tab>"_s, u" "_s);
    return seriestexts::kStartFrage + title + u"\r\n\r\n"_s + info;
}

bool SeriesRunner::RunPackage(const QString& path)
{
    SeriesPackage package;
    if (!ReadSeriesPackage(path, package, m_messages))
        return false;
    if (m_messages.ask(SeriesStartQuestion(package.Titel, package.Information),
                       Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return false;
    m_state.Items = package.Items;
    m_state.PaketName = path;
    m_state.Modus = package.Modus;
    m_state.Titel = package.Titel;
    m_state.Information = package.Information;
    return StartSeries(true);
}

bool SeriesRunner::StartSeries(bool forceNameDialog)
{
    m_state.Teil = 0;
    m_state.Anzahl = static_cast<int>(m_state.Items.size());
    m_state.GewichtSumme = 0;
    for (const UebungsserieDokTyp& item : std::as_const(m_state.Items))
        m_state.GewichtSumme += EffectiveWeight(item.Gewichtung);
    m_state.GewichtLSumme = 0.0;
    m_state.Gesamtleistung = 0.0;
    m_state.Gesamtnote = 0;
    m_state.Gesamtprotokoll.clear();
    if (m_state.Anzahl == 0 || !m_host.mayReplaceDocument())
        return false;
    m_run.kind = RunKind::Individual;
    m_run.pupilName.clear();
    if (forceNameDialog || m_host.askNameBeforeExercise())
        m_run.pupilName = m_host.askPupilName().left(30);
    m_state.Laeuft = true;
    const bool started = StartPart();
    m_host.refreshTopicMenu();
    return started;
}

bool SeriesRunner::StartPart()
{
    // A part with nothing to ask ends inside its own start; the next part is then started
    // from this loop rather than from within, so a long series of such parts cannot pile
    // up on the stack.
    do {
        m_startNext = false;
        m_host.showPartNumber(m_state.Teil + 1, m_state.Anzahl);
        // While this is set, a part that ends during its start only sets m_startNext, and
        // ExerciseLeft ignores the view being left.
        m_starting = true;
        const bool started = m_control.StartExercise(false, 0, RunKind::SeriesPart);
        m_starting = false;
        if (!started) {
            // The part's document could not be loaded, or the start was refused.
            if (m_run.exerciseView)
                m_host.endRun();
            Stop();
            return false;
        }
    } while (m_startNext && m_state.Laeuft);
    // True while the series runs on, or when it finished during the start: with 3 parts, the third
    // ending inside its start leads to Summary, which clears Laeuft but leaves Teil at 3.
    return m_state.Laeuft || m_state.Teil >= m_state.Anzahl;
}

bool SeriesRunner::LoadSeriesDocument()
{
    const UebungsserieDokTyp* item = currentItem();
    return item && m_host.loadDocument(*item, m_state.PaketName);
}

void SeriesRunner::ApplyOverrides(qint32 dokTyp, ExerciseOptions& options) const
{
    if (const UebungsserieDokTyp* item = currentItem())
        ApplySeriesOverrides(m_state.Modus, *item, dokTyp, options);
}

void SeriesRunner::PartFinished(const ProtocolHeaderInput& header,
                                const std::function<void()>& closed)
{
    const UebungsserieDokTyp* item = currentItem();
    if (!item)
        return;
    // The part number is 1-based, and the weight is the clamped one that the sum uses.
    CloseRun(m_run, {m_doc.Header.DokTyp, header, m_state.Teil + 1,
                     QString::number(EffectiveWeight(item->Gewichtung))});
    // The window's share runs after the run is closed and before the next part or the summary.
    if (closed)
        closed();
    NextSeriesPart();
}

void SeriesRunner::NextSeriesPart()
{
    const qint32 dokTyp = m_doc.Header.DokTyp;
    if (dokTyp == kDokTypEinzelfragen || dokTyp == kDokTypMultipleChoice)
        m_host.hideExercisePanel();
    const double performance = ComputeKeyFigures(m_run, dokTyp).performance;
    // Teil still names the finished part here; it advances two lines below.
    m_state.GewichtLSumme += EffectiveWeight(m_state.Items[m_state.Teil].Gewichtung) * performance;
    m_state.Gesamtprotokoll += u"\r\n\r\n"_s + CompleteProtocol(m_run);
    ++m_state.Teil;
    m_messages.information(seriestexts::PartEndedMessage(m_state.Teil, m_state.Anzahl));
    if (m_state.Teil < m_state.Anzahl) {
        // Inside StartPart's start the loop there picks up the next part; otherwise it is started
        // here.
        if (m_starting)
            m_startNext = true;
        else
            StartPart();
        return;
    }
    Summary();
}

SeriesSummary SummaryOf(double performance, const ExerciseOptions& options)
{
    SeriesSummary s;
    const int grade = GradeOf(performance, options);
    s.performance = performance;
    s.performanceText = PercentText(performance);
    s.scale = options.BewertSkala;
    s.verbal = VerbalGrade(grade, options.BewertSkala);
    s.scaleLabel = ScaleName(options.BewertSkala) + u':';
    s.grade = QString::number(grade);
    return s;
}

QString OverallProtocol(const SeriesState& state, const QString& pupilName,
                        const SeriesSummary& summary)
{
    QString text = u"<tit>Gesamtprotokoll der Übungsserie\r\n\r\n"_s;
    if (!state.Titel.isEmpty())
        text += u"<tit>"_s + state.Titel + u"\r\n\r\n"_s;
    if (!state.Information.isEmpty()) {
        QString info = state.Information;
        info.replace(u"<tab>"_s, u"\t"_s);
        text += info + u"\r\n\r\n"_s;
    }
    text += u"Teilnehmername:\t"_s + (pupilName.isEmpty() ? u"(kein Name)"_s : pupilName) +
            u"\r\n"_s + u"\r\n\r\n"_s;
    text += u"<tit>Gesamtergebnis\r\n"_s;
    text += u"Gesamtleistung:\t"_s + summary.performanceText + u"\r\n"_s;
    text += u"Bewertung:\t"_s + summary.verbal + u"\r\n"_s;
    text += summary.scaleLabel + u'\t' + summary.grade + u"\r\n"_s;
    // Each part's protocol already begins with a blank line, as NextSeriesPart prepends one.
    text += state.Gesamtprotokoll + u"\r\n"_s;
    return text;
}

void SeriesRunner::Summary()
{
    m_state.Gesamtleistung =
        m_state.GewichtSumme > 0 ? m_state.GewichtLSumme / double(m_state.GewichtSumme) : 0.0;
    // The grade uses the options of the run that ended last.
    const SeriesSummary summary = SummaryOf(m_state.Gesamtleistung, m_run.options);
    m_state.Gesamtnote = summary.grade.toInt();
    m_host.hideStatusPanels();
    m_state.Gesamtprotokoll = OverallProtocol(m_state, m_run.pupilName, summary);
    m_host.showOverallProtocol(m_state.Gesamtprotokoll);
    // While the modal summary is open, ExerciseLeft leaves the state alone; Stop follows right
    // after.
    m_summing = true;
    m_host.showSummary(summary, m_run.options);
    m_summing = false;
    // Read before Stop and endRun; only a series run from a package closes its document.
    const bool package = !m_state.PaketName.isEmpty();
    Stop();
    m_host.endRun();
    if (package)
        m_host.closeDocument();
}

void SeriesRunner::ExerciseLeft()
{
    // Leaving the view while the summary is shown is part of the normal end.
    if (!m_summing && !m_starting)
        Stop();
}

void SeriesRunner::Stop()
{
    m_state.Laeuft = false;
    // Part 0 hides the part indicator; Teil keeps its value.
    m_host.showPartNumber(0, m_state.Anzahl);
}

} // namespace lw
