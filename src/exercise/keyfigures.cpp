/*
 * Turns a run's counts into the texts and grade that the status strip and the result window show.
 * ComputeKeyFigures derives the success rate and performance. GradeOf maps performance to a grade
 * or points through the options' limits, with EffectiveScale sending damaged scale values to scale
 * 0, and VerbalGrade names the result. StatusPanelTexts puts question marks over the figures while
 * feedback is withheld, and ResultWindowTexts copies most of its texts from it, so only the count
 * of right answers is revealed at the end.
 */
#include "keyfigures.h"

#include "document/documenttypes.h"
#include "exercise/exerciserun.h"

#include <array>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

const std::array<QString, 6> kVerbal{u"sehr gut"_s,    u"gut"_s,        u"befriedigend"_s,
                                     u"ausreichend"_s, u"mangelhaft"_s, u"ungenügend"_s};
const std::array<QString, 6> kShortVerbal{u"sgt. (1)"_s, u"gut  (2)"_s, u"bfr. (3)"_s,
                                          u"ausr.(4)"_s, u"mglh.(5)"_s, u"ung. (6)"_s};

// Without feedback the pupil must not learn how the answers went before the end.
bool figuresHidden(const ExerciseRun& run)
{
    // ZuordnungFalsch 2 hides the figures for the whole run; RiFaRueckmeldung 1 hides them only
    // while some query is still open.
    return run.options.ZuordnungFalsch == 2 ||
           (run.options.RiFaRueckmeldung == 1 && run.openCount > 0);
}

} // namespace

QString PercentText(double fraction)
{
    // Example: 0.853 gives "85.3 %". QString::number ignores the locale, so the separator is
    // always ".".
    return QString::number(fraction * 100.0, 'f', 1) + u" %"_s;
}

QString OfCountText(int count)
{
    return u"von  "_s + QString::number(count);
}

KeyFigures ComputeKeyFigures(double right, double wrong, int open, bool multipleChoice)
{
    KeyFigures k;
    const double answered = right + wrong;
    const double all = answered + open;
    // With nothing answered the rate is 0 rather than a division by zero. Example: right 3, wrong
    // 1, open 4 gives a rate of 3/4 = 0.75 and a performance of 3/8 = 0.375.
    k.successRate = answered != 0.0 ? right / answered : 0.0;
    k.performance = all != 0.0 ? right / all : 0.0;
    // Example: 2.5 right answers show as "2.50" in multiple choice, and 3 shows as "3" elsewhere.
    const int decimals = multipleChoice ? 2 : 0;
    k.right = QString::number(right, 'f', decimals);
    k.wrong = QString::number(wrong, 'f', decimals);
    k.rate = PercentText(k.successRate);
    k.performanceText = PercentText(k.performance);
    return k;
}

KeyFigures ComputeKeyFigures(const ExerciseRun& run, qint32 dokTyp)
{
    return ComputeKeyFigures(run.rightCount, run.wrongCount, run.openCount,
                             dokTyp == kDokTypMultipleChoice);
}

int EffectiveScale(int scale)
{
    return scale >= 0 && scale <= 4 ? scale : 0;
}

bool IsPointScale(int scale)
{
    const int s = EffectiveScale(scale);
    return s == 2 || s == 4;
}

int BestGrade(int scale)
{
    switch (EffectiveScale(scale)) {
    case 2:
        return 15;
    case 3:
        return 5;
    case 4:
        return 12;
    default:
        return 1;
    }
}

int WorstGrade(int scale)
{
    switch (EffectiveScale(scale)) {
    case 0:
        return 6;
    case 1:
        return 5;
    case 3:
        return 1;
    default:
        return 0;
    }
}

double GradeLimit(const ExerciseOptions& options, int i)
{
    // Only grades 1..5 have stored limits (NoteMinQuote[0..4]); grade 0 needs full performance and
    // grade 6 needs none.
    if (i <= 0)
        return 1.0;
    if (i >= 6)
        return 0.0;
    return options.NoteMinQuote[static_cast<size_t>(i - 1)];
}

double PointLimit(const ExerciseOptions& options, int p)
{
    // Points 1..15 read PunkteMinQuote[0..14]; 0 points needs nothing, and 16 is the upper bound
    // 1.0.
    if (p <= 0)
        return 0.0;
    if (p >= 16)
        return 1.0;
    return options.PunkteMinQuote[static_cast<size_t>(p - 1)];
}

int GradeOf(double performance, const ExerciseOptions& options)
{
    const int s = EffectiveScale(options.BewertSkala);
    if (IsPointScale(s)) {
        // Walks down from the best points and stops at the first limit reached; since
        // PointLimit(0) is 0, any non-negative performance stops at 0 at the latest.
        for (int p = BestGrade(s); p >= 0; --p)
            if (performance >= PointLimit(options, p))
                return p;
        return 0;
    }
    // Scales 1 and 3 know five grades, so the limit of grade 5 is never looked at.
    const int n = s == 0 ? 6 : 5;
    // Scale 3 turns the found rank around: rank 1 (the highest limit) shows as grade 5, and the
    // fallback rank 5 shows as grade 1.
    const auto shown = [s](int i) { return s == 3 ? 6 - i : i; };
    // Example on scale 0 with limits 0.9, 0.75 and 0.6: performance 0.7 fails ranks 1 and 2 and
    // reaches rank 3, so the grade is 3.
    for (int i = 1; i < n; ++i)
        if (performance >= GradeLimit(options, i))
            return shown(i);
    return shown(n);
}

int VerbalIndex(int grade, int scale)
{
    switch (EffectiveScale(scale)) {
    case 2:
        // Examples: 15 points give (18-15)/3 = 1, "sehr gut", and 0 points give 6; on scale 4, 12
        // points give 1 and 0 points give 5; on scale 3, grade 5 gives 1.
        return (18 - grade) / 3;
    case 3:
        return 6 - grade;
    case 4:
        return (15 - grade) / 3;
    default:
        return grade;
    }
}

QString VerbalGrade(int grade, int scale)
{
    const int index = VerbalIndex(grade, scale);
    // A grade whose index falls outside 1..6 has no words and gives an empty text.
    return index >= 1 && index <= 6 ? kVerbal[static_cast<size_t>(index - 1)] : QString();
}

QString ShortVerbalGrade(int index)
{
    return index >= 1 && index <= 6 ? kShortVerbal[static_cast<size_t>(index - 1)] : QString();
}

QString ScaleName(int scale)
{
    return IsPointScale(scale) ? u"Punkte"_s : u"Note"_s;
}

StatusTexts StatusPanelTexts(const ExerciseRun& run, qint32 dokTyp)
{
    const KeyFigures k = ComputeKeyFigures(run, dokTyp);
    StatusTexts t;
    t.of = OfCountText(run.askedCount);
    if (figuresHidden(run)) {
        t.right = t.wrong = t.rate = t.performance = u"?"_s;
    } else {
        t.right = k.right;
        t.wrong = k.wrong;
        t.rate = k.rate;
        t.performance = k.performanceText;
    }
    const QString& name =
        run.kind == RunKind::NetworkParticipant ? run.participantName : run.pupilName;
    // A name of only blanks shows as "-"; any other name is shown untrimmed.
    t.name = name.trimmed().isEmpty() ? u"-"_s : name;
    t.timeLabel = run.options.Zeitlimit == 1 ? u"Verbleibende Zeit:"_s : u"Benötigte Zeit:"_s;
    // Zeitlimit 1 counts the time left down; 2 hides the clock altogether.
    t.clockVisible = run.options.Zeitlimit != 2;
    return t;
}

ResultTexts ResultWindowTexts(const ExerciseRun& run, qint32 dokTyp)
{
    const KeyFigures k = ComputeKeyFigures(run, dokTyp);
    const StatusTexts status = StatusPanelTexts(run, dokTyp);
    const int scale = run.options.BewertSkala;
    ResultTexts t;
    // The count of right answers is no secret any more once the run is over; only the
    // figures carried over from the status strip keep its question marks.
    t.right = k.right + u"  "_s + OfCountText(run.askedCount);
    // Copied from the status texts, so these keep their "?" when the figures were hidden.
    t.wrong = status.wrong;
    t.rate = status.rate;
    t.performanceText = status.performance;
    t.timeLabel = run.options.Zeitlimit == 1 ? u"Verbliebene Zeit:"_s : u"Benötigte Zeit:"_s;
    t.time = run.clockText;
    t.open = QString::number(run.openCount);
    t.performance = k.performance;
    // The grade always uses the real performance, even when its percentage text is hidden.
    t.gradeNumber = GradeOf(k.performance, run.options);
    t.verbal = VerbalGrade(t.gradeNumber, scale);
    t.scaleLabel = ScaleName(scale) + u':';
    t.grade = QString::number(t.gradeNumber);
    t.repetitionEnabled = run.kind == RunKind::Individual && run.wrongCount > 0;
    return t;
}

} // namespace lw
