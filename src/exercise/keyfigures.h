#pragma once

#include <QString>

namespace lw {

struct ExerciseOptions;
struct ExerciseRun;

// The figures a pupil sees while working and at the end. Both rates are fractions 0..1;
// the texts use "." as decimal separator whatever the locale, so a protocol reads the
// same on every computer.
struct KeyFigures {
    double successRate = 0.0; // right / (right + wrong)
    double performance = 0.0; // right / (right + wrong + open), the basis of the grade
    QString right;
    QString wrong;
    QString rate;
    QString performanceText;
};

// A fraction 0..1 as a percentage with one decimal and " %"; "." whatever the locale.
QString PercentText(double fraction);
// "von  " + count: the total beside a count of right answers or tiles in place.
QString OfCountText(int count);

// Multiple choice counts fractions of a question, so its counts keep two decimals.
KeyFigures ComputeKeyFigures(double right, double wrong, int open, bool multipleChoice);
KeyFigures ComputeKeyFigures(const ExerciseRun& run, qint32 dokTyp);

// The grading scales: 0 grades 1..6, 1 grades 1..5, 2 points 0..15, 3 grades 1..5 with 5
// best, 4 points 0..12. A damaged value outside 0..4 grades on scale 0.
int EffectiveScale(int scale);
bool IsPointScale(int scale);
// The best and worst number the scale hands out.
int BestGrade(int scale);
int WorstGrade(int scale);

// The lowest performance that still earns grade i (0..6) or p points (0..16) with the
// options' limits, including the fixed ends the settings do not hold.
double GradeLimit(const ExerciseOptions& options, int i);
double PointLimit(const ExerciseOptions& options, int p);

// The grade or points earned; a limit reached exactly counts as reached.
int GradeOf(double performance, const ExerciseOptions& options);
// Index 1 ("sehr gut") .. 6 ("ungenügend") of the words that describe a grade.
int VerbalIndex(int grade, int scale);
QString VerbalGrade(int grade, int scale);
// "sgt. (1)" .. "ung. (6)"; empty outside 1..6.
QString ShortVerbalGrade(int index);
// "Note" or "Punkte".
QString ScaleName(int scale);

// What the status strip above the page shows for the run as it is now.
struct StatusTexts {
    QString right;
    QString of; // "von  N"
    QString wrong;
    QString rate;
    QString performance;
    QString name;
    QString timeLabel;
    bool clockVisible = true;
};

StatusTexts StatusPanelTexts(const ExerciseRun& run, qint32 dokTyp);

// The words of the result window for a finished run.
struct ResultTexts {
    QString right; // "R  von  N"
    QString wrong;
    QString rate;
    QString performanceText;
    QString timeLabel;
    QString time;
    QString open;
    QString verbal;
    QString scaleLabel; // "Note:" or "Punkte:"
    QString grade;
    double performance = 0.0; // where the scale image marks the pupil
    int gradeNumber = 0;
    // Only a pupil's own run with failures has something to repeat selectively.
    bool repetitionEnabled = false;
};

ResultTexts ResultWindowTexts(const ExerciseRun& run, qint32 dokTyp);

} // namespace lw
