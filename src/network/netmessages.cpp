#include "network/netmessages.h"

#include "common/datetimetext.h"
#include "document/document.h"
#include "exercise/exerciserun.h"
#include "exercise/keyfigures.h"
#include "network/netztexts.h"

#include <QLocale>

namespace lw {

QStringList InitLines(const QString& id, const QString& name, const QString& startTime)
{
    return {netz::kTnInit, id, name, startTime};
}

QStringList ActionLines(const ActionReport& r)
{
    // Each field's position is part of the message format, so inserting a field shifts every later
    // one.
    return {netz::kTnAktion,
            r.id,
            QString::number(r.object),
            QString::number(r.state),
            QString::number(r.failures),
            QString::number(r.endState),
            r.startTime,
            QString::number(r.asked),
            r.right,
            r.wrong,
            QString::number(r.open),
            r.clock,
            r.rate,
            r.performance,
            QString::number(r.grade)};
}

QStringList FinishedLines(const QString& id, int endState, const QString& clock)
{
    return {netz::kTnFertig, id, QString::number(endState), clock};
}

QStringList BestListLines(const QString& id, const QString& name, const QString& computer,
                          double startDays, qint64 elapsedMs, double performance)
{
    // startDays and performance go through NetReal, so their decimal separator follows the
    // sender's locale; elapsedMs is a plain integer.
    return {netz::kTnBestList, id,          name, computer, NetReal(startDays),
            QString::number(elapsedMs), NetReal(performance)};
}

QString NetTimeText(const QDateTime& time)
{
    return LongTimeText(time.time());
}

QString NetReal(double value)
{
    // A default-constructed QLocale is the application's default locale; with 'g' and 15
    // significant digits, 0.1 gives "0.1", and 2.5 gives "2,5" in a German locale.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

ActionReport ActionReportOf(const ExerciseRun& run, const Document& doc, int object)
{
    const KeyFigures figures = ComputeKeyFigures(run, doc.Header.DokTyp);
    ActionReport r;
    r.id = run.participantId;
    r.object = object;
    // An object outside the document's list, such as -1, is reported as -1, and state and failures
    // stay at zero.
    if (object >= 0 && object < doc.Objektliste.size()) {
        r.state = doc.Objektliste[object].Zustand;
        r.failures = doc.Objektliste[object].ZielFehler;
    } else {
        r.object = -1;
    }
    r.endState = static_cast<int>(run.endState);
    r.startTime = NetTimeText(run.startTime);
    r.asked = run.askedCount;
    r.right = figures.right;
    r.wrong = figures.wrong;
    r.open = run.openCount;
    r.clock = run.clockText;
    // Fractions become percentages with one decimal, so 0.8765 becomes "87.7"; QString::number
    // ignores the locale, so the separator here is always a dot.
    r.rate = QString::number(figures.successRate * 100.0, 'f', 1);
    r.performance = QString::number(figures.performance * 100.0, 'f', 1);
    r.grade = GradeOf(figures.performance, run.options);
    return r;
}

QString MessageText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace lw
