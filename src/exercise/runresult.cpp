/*
 * Closes a run. A run still going is marked finished, and the key figures and result texts are
 * computed from it. The success rate and grade number are stored in the run, and the protocol
 * summary is rewritten from scratch. The summary has its own buffer. CompleteProtocol puts it in
 * front of the detail buffer, so the details written during the run follow the closing
 * "Detaillierter Ablauf" heading.
 */
#include "exercise/runresult.h"

#include "exercise/exerciserun.h"
#include "exercise/keyfigures.h"

using namespace Qt::StringLiterals;

namespace lw {

void CloseRun(ExerciseRun& run, const RunEndInput& input)
{
    // Any other end state is kept as it is, and the figures are still computed for it.
    if (run.endState == EndState::Running)
        run.endState = EndState::Finished;
    const KeyFigures figures = ComputeKeyFigures(run, input.dokTyp);
    const ResultTexts result = ResultWindowTexts(run, input.dokTyp);
    run.successRate = figures.successRate;
    run.grade = result.gradeNumber;

    // The summary is written once per run; a second close must not repeat it.
    run.protocolSummary.clear();
    const auto line = [&run](const QString& text) {
        AppendProtocol(run, ProtocolBuffer::Summary, text, false);
    };
    // Within a series the title names the part number, e.g. part 2.
    line(input.seriesPart > 0 ? u"<tit>Übungsprotokoll zu Teilübung Nr. %1"_s.arg(input.seriesPart)
                              : u"<tit>Übungsprotokoll"_s);
    WriteProtocolHeader(run, ProtocolBuffer::Summary, input.header);
    line(u"<tit>Statistik-Zusammenfassung"_s);
    // The protocol always gets the numbers, also when the pupil saw question marks.
    line(u"Richtig zugeordnet:\t"_s + figures.right);
    line(u"Fehlversuche:\t"_s + figures.wrong);
    line(u"Erfolgsquote:\t"_s + figures.rate);
    line(u"Offene Positionen:\t"_s + QString::number(run.openCount));
    line(result.timeLabel + u'\t' + result.time);
    line(u"Gesamtleistung:\t"_s + figures.performanceText);
    line(u"Bewertung:\t"_s + result.verbal);
    line(ScaleName(run.options.BewertSkala) + u":\t"_s + result.grade);
    // The weight line appears only for a part of a series.
    if (input.seriesPart > 0)
        line(u"Gewichtung:\t"_s + input.seriesWeight);
    line(QString());
    line(u"<tit>Detaillierter Ablauf"_s);
}

QString CompleteProtocol(const ExerciseRun& run)
{
    return run.protocolSummary + run.protocolDetail;
}

} // namespace lw
