/*
 * Builds the text of an exercise protocol. AppendProtocol adds one CR LF line to the run's summary
 * or detail buffer, and WriteProtocolHeader calls it for every header line, without time stamps.
 * Header values come from the run (name, kind, start time, scope, options) and from
 * ProtocolHeaderInput. Numeric option fields become German texts by their index into a list, and
 * the document type and query mode decide which option lines appear at all.
 */
#include "exercise/protocol.h"

#include "document/document.h"
#include "exercise/exerciseclock.h"
#include "exercise/exerciserun.h"
#include "exercise/keyfigures.h"
#include "exercise/protocoltexts.h"

#include <algorithm>
#include <initializer_list>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

// Every line ends in CR LF whatever the platform, and so does each empty spacing line.
const QString kLineEnd = u"\r\n"_s;

// An option value outside its list names nothing rather than a wrong setting.
QString Pick(std::initializer_list<QString> texts, int index)
{
    // A negative index is refused as well: Pick({a, b}, -1) and Pick({a, b}, 2) both give an empty
    // value.
    if (index < 0 || index >= int(texts.size()))
        return {};
    return *(texts.begin() + index);
}

bool IsOneOf(qint32 value, std::initializer_list<qint32> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

QString NameOf(const ExerciseRun& run)
{
    QString name;
    switch (run.kind) {
    case RunKind::NetworkParticipant:
        name = run.participantName;
        break;
    case RunKind::NetworkInitiator:
        name = texts::kInitiatorName;
        break;
    case RunKind::Individual:
    case RunKind::SeriesPart:
        name = run.pupilName;
        break;
    }
    // An initiator always gets a fixed text, and any other kind without a stored name shows
    // kKeinName, so the name line never ends at the bare tab.
    return name.isEmpty() ? texts::kKeinName : name;
}

QString KindText(RunKind kind)
{
    switch (kind) {
    case RunKind::Individual:
        return texts::kIndividualUebung;
    case RunKind::NetworkParticipant:
        return texts::kTeilnahmeNetzwerk;
    case RunKind::NetworkInitiator:
        return texts::kInitiierteNetzwerk;
    case RunKind::SeriesPart:
        return texts::kTeiluebungSerie;
    }
    // Only a value outside the four kinds gets here, and the kind line then holds its label alone.
    return {};
}

QString ScopeText(const ExerciseRun& run)
{
    // 20 asked of 20 gives "20 Abfragen (komplette Übung)"; 12 of 20 gives "12 von 20 Abfragen
    // (Teilwiederholung)".
    if (run.askedCount == run.totalCount)
        return QString::number(run.askedCount) + texts::kKompletteUebung;
    return QString::number(run.askedCount) + texts::kVon + QString::number(run.totalCount) +
           texts::kTeilwiederholung;
}

QString TimeLimitLine(const ExerciseOptions& options)
{
    QString value;
    // Values 0 and 2 both mean no limit and differ only in the clock. Only 1 adds the duration, so
    // 90 seconds reads "ja, 1 Min. 30 Sek.". Any other value leaves the value empty.
    switch (options.Zeitlimit) {
    case 0:
        value = texts::kNeinMitUhr;
        break;
    case 1:
        value = texts::kJa + TimeLimitText(options.ZeitLimitSekunden);
        break;
    case 2:
        value = texts::kNeinOhneUhr;
        break;
    }
    return texts::kZeitlimit + value;
}

// Protocols write "." as the decimal separator whatever the locale.
QString Percent(double fraction)
{
    // 0.875 becomes "87.5%"; one decimal is kept.
    return QString::number(fraction * 100.0, 'f', 1) + u'%';
}

QString LimitsLine(const ExerciseOptions& options)
{
    QStringList limits;
    // Grade scales list limits from grade 1 upward: six for scale 0, five for scales 1 and 3.
    // Point scales list them from the top score down to 0: 16 values for scale 2, 13 for scale 4.
    switch (options.BewertSkala) {
    case 0:
    case 1:
    case 3: {
        const int n = options.BewertSkala == 0 ? 6 : 5;
        for (int grade = 1; grade <= n; ++grade)
            limits.append(Percent(GradeLimit(options, grade)));
        return texts::kNotengrenzen + limits.join(u" / "_s);
    }
    case 2:
    case 4: {
        const int m = options.BewertSkala == 2 ? 15 : 12;
        for (int points = m; points >= 0; --points)
            limits.append(Percent(PointLimit(options, points)));
        return texts::kPunktegrenzen + limits.join(u" / "_s);
    }
    default:
        // Any other scale gives an empty text, and WriteProtocolHeader then leaves the line out.
        return {};
    }
}

// The lines that depend on the document type; their option fields mean different
// things for the question types.
QStringList OptionLines(const ExerciseOptions& o, qint32 dokTyp)
{
    QStringList lines;
    if (IsOneOf(dokTyp, {0, 1, 4, 6})) {
        lines.append(texts::kAbfragemodus +
                     Pick({texts::kModusFrei, texts::kModusEinzelTexte,
                           texts::kModusEinzelPositionen, texts::kModusTexteingabe},
                          o.AbfrageModus));
        lines.append(TimeLimitLine(o));
    }
    // Text input (mode 3) leaves these four lines out, and type 4 never gets them.
    if (IsOneOf(dokTyp, {0, 1, 6}) && o.AbfrageModus != 3) {
        lines.append(texts::kBeiRichtig + Pick({texts::kRichtigBeschriftung,
                                                texts::kRichtigHaekchen, texts::kRichtigKeine},
                                               o.ZuordnungRichtig));
        lines.append(texts::kBeiFehlversuch +
                     Pick({texts::kFalschBeliebig, texts::kFalschKreuz, texts::kFalschKeine},
                          o.ZuordnungFalsch));
        lines.append(texts::kZuordnungstexte +
                     Pick({texts::kAlphabetischGeordnet, texts::kZufaelligGemischtKlein},
                          o.Zuordnungstexte));
        lines.append(texts::kZuordnungsziele +
                     Pick({texts::kGeordnetNummeriertKlein, texts::kZufaelligNummeriertKlein,
                           texts::kFragezeichenZiele},
                          o.Zuordnungsziele));
    }
    // Types 2 and 3 reuse the fields: ZuordnungFalsch picks the question mode, Zuordnungstexte the
    // answer order, and any nonzero Zuordnungsziele means mixed questions. A type in none of the
    // three lists gets no option lines.
    if (IsOneOf(dokTyp, {2, 3})) {
        lines.append(texts::kAbfragemodus + Pick({texts::kFragenWiederholen, texts::kFragenEinmal,
                                                  texts::kFragenOhneRueckmeldung},
                                                 o.ZuordnungFalsch));
        lines.append(TimeLimitLine(o));
        const QString given = dokTyp == kDokTypEinzelfragen ? texts::kAlphabetischGeordnet
                                                            : texts::kWieVorgegebenGeordnet;
        lines.append(texts::kAntwortmoeglichkeiten +
                     Pick({given, texts::kZufaelligGemischtKlein}, o.Zuordnungstexte));
        lines.append(texts::kReihenfolgeFragen + (o.Zuordnungsziele == 0
                                                      ? texts::kWieVorgegebenGeordnet
                                                      : texts::kZufaelligGemischtKlein));
    }
    return lines;
}

} // namespace

void AppendProtocol(ExerciseRun& run, ProtocolBuffer buffer, const QString& text, bool timeStamp)
{
    // Negative elapsed time counts as zero, and milliseconds are cut to whole seconds, so 59999
    // gives 59. The stamp comes first, so when the detail buffer is the target, stamp and text
    // form one line.
    if (timeStamp)
        run.protocolDetail += FormatClock(std::max<qint64>(0, run.elapsedMs) / 1000) + u" - "_s;
    QString& target = buffer == ProtocolBuffer::Summary ? run.protocolSummary : run.protocolDetail;
    target += text + kLineEnd;
}

QString TimeLimitText(int seconds)
{
    seconds = std::max(0, seconds);
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    QString text;
    if (hours > 0)
        text += QString::number(hours) + texts::kStd;
    // Minutes appear whenever hours do, even at zero: 3605 seconds gives "1 Std. 0 Min. 5 Sek.",
    // 45 gives "45 Sek." and a negative value gives "0 Sek.".
    if (minutes > 0 || hours > 0)
        text += QString::number(minutes) + texts::kMin;
    text += QString::number(seconds % 60) + texts::kSek;
    return text.trimmed();
}

void WriteProtocolHeader(ExerciseRun& run, ProtocolBuffer buffer, const ProtocolHeaderInput& input)
{
    const auto line = [&](const QString& text) { AppendProtocol(run, buffer, text, false); };
    line(texts::kDatumUhrzeit + ShortDateLongTime(run.startTime));
    line(texts::kTeilnehmername + NameOf(run));
    line(texts::kRechnername + input.computerName);
    line(texts::kRechnerbenutzer + input.userName);
    line(texts::kUebungsart + KindText(run.kind));
    if (run.kind == RunKind::NetworkInitiator) {
        line(texts::kKommunikationsordner + input.communicationFolder);
        line(texts::kKommunikationskanal + input.channel);
    }
    // This empty line parts the identity lines from the settings; the last one closes the header.
    line(QString());
    line(texts::kUebungseinstellungen);
    line(texts::kTitel + input.documentTitle);
    line(texts::kDatei + QFileInfo(input.documentFile).fileName());
    line(texts::kDokumententyp + TypeName(input.dokTyp, input.dokUnterTyp));
    line(texts::kUebungsumfang + ScopeText(run));
    const QStringList optionLines = OptionLines(run.options, input.dokTyp);
    for (const QString& text : optionLines)
        line(text);
    const QString limits = LimitsLine(run.options);
    if (!limits.isEmpty())
        line(limits);
    line(QString());
}

} // namespace lw
