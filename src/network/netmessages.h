#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace lw {

class Document;
struct ExerciseRun;

// What a participant reports after every evaluated answer.
struct ActionReport {
    QString id;
    int object = -1;  // the evaluated target, negative when there is none
    qint32 state = 0; // its exercise state after the evaluation
    int failures = 0; // its target failures
    int endState = 0;
    QString startTime;
    int asked = 0;
    QString right;
    QString wrong;
    int open = 0;
    QString clock;
    QString rate;        // Q x 100, one decimal
    QString performance; // L x 100, one decimal
    int grade = 0;
};

// The lines of the four messages; line 0 names the message.
QStringList InitLines(const QString& id, const QString& name, const QString& startTime);
QStringList ActionLines(const ActionReport& report);
QStringList FinishedLines(const QString& id, int endState, const QString& clock);
QStringList BestListLines(const QString& id, const QString& name, const QString& computer,
                          double startDays, qint64 elapsedMs, double performance);

// The start time as messages carry it: the locale's long time form.
QString NetTimeText(const QDateTime& time);
// A real in the locale's plain form (its decimal separator, no digit grouping).
QString NetReal(double value);

// The report of the run as it stands after the answer at object was evaluated.
ActionReport ActionReportOf(const ExerciseRun& run, const Document& doc, int object);

// The lines joined as a message text: every line ends in CR LF.
QString MessageText(const QStringList& lines);

} // namespace lw
