// The options a run starts with: which dialog's last values a document type takes, the
// values the type forces over them, and the limits copied from the settings.
#include "exercise/exerciseoptions.h"
#include "mainwindow/programsettings.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using lw::ExerciseOptions;
using lw::OptionDialog;

namespace {

// Every dialog's stored values differ from each other and from the defaults, so a
// value taken from the wrong dialog, or forced where it should not be, shows.
lw::ProgramSettings distinctSettings()
{
    // Minutes and seconds are stored as text in each dialog and become one count of seconds:
    // UebOpt gives 4*60+30 = 270, UebOptFragen 1*60+5 = 65 and UebOptKorb 0*60+45 = 45.
    lw::ProgramSettings s;
    s.UebOpt = {.AbfrageModus = 2,
                .ZeitLimit = 1,
                .ZLimitMin = u"4"_s,
                .ZLimitSek = u"30"_s,
                .ZuordnungRichtig = 1,
                .ZuordnungFalsch = 1,
                .Zuordnungstexte = 0,
                .Zuordnungsziele = 0,
                .AnzZeichenVorgeben = true};
    s.UebOptFragen = {.ZuordnungFalsch = 1,
                      .Zuordnungstexte = 0,
                      .Zeitlimit = 2,
                      .ZLimitMin = u"1"_s,
                      .ZLimitSek = u"5"_s,
                      .Zuordnungsziele = 0};
    s.UebOptKorb = {.AbfrageModus = 1, .Zeitlimit = 1, .ZLimitMin = u"0"_s, .ZLimitSek = u"45"_s};
    return s;
}

// The cross-assignment dialog keeps its last values in this memory rather than in the settings; 2
// minutes and 10 seconds become 2*60+10 = 130.
lw::OptionDialogMemory distinctMemory()
{
    return {.DialogVorJederUebung = false,
            .KreuzZeitlimit = 1,
            .KreuzZLimitMin = 2,
            .KreuzZLimitSek = 10};
}

// Builds the options a run is expected to get; the fields not passed, such as the grade limits and
// RiFaRueckmeldung, keep their defaults.
ExerciseOptions expected(int modus, int zeit, int sekunden, int richtig, int falsch, int texte,
                         int ziele, bool anzZeichen)
{
    ExerciseOptions o;
    o.AbfrageModus = modus;
    o.Zeitlimit = zeit;
    o.ZeitLimitSekunden = sekunden;
    o.ZuordnungRichtig = richtig;
    o.ZuordnungFalsch = falsch;
    o.Zuordnungstexte = texte;
    o.Zuordnungsziele = ziele;
    o.AnzZeichenVorgeben = anzZeichen;
    return o;
}

// Options are compared as this text so that a failing QCOMPARE prints every field at once; only
// the fields listed here take part, and the grade limits are checked on their own.
QString describe(const ExerciseOptions& o)
{
    return u"modus %1 zeit %2/%3s richtig %4 falsch %5 texte %6 ziele %7 zeichen %8 rifa %9"_s
        .arg(o.AbfrageModus)
        .arg(o.Zeitlimit)
        .arg(o.ZeitLimitSekunden)
        .arg(o.ZuordnungRichtig)
        .arg(o.ZuordnungFalsch)
        .arg(o.Zuordnungstexte)
        .arg(o.Zuordnungsziele)
        .arg(o.AnzZeichenVorgeben)
        .arg(o.RiFaRueckmeldung);
}

} // namespace

class TestExerciseOptions : public QObject {
    Q_OBJECT

private slots:
    void eachType_takesItsDialogAndItsForcedValues_data();
    void eachType_takesItsDialogAndItsForcedValues();
    void typesWithoutExercise_haveNoDialogAndNoOptions_data();
    void typesWithoutExercise_haveNoDialogAndNoOptions();
    void defaults_ofAFreshInstallation();
    void forcedValues_overrideValuesFromElsewhere_data();
    void forcedValues_overrideValuesFromElsewhere();
    void cluster_offersOnlyTheFirstTwoQueryModes();
    void gradeLimits_andFeedbackTime_areTakenAtStart();
    void timeField_isANumberFrom0To59_data();
    void timeField_isANumberFrom0To59();
};

void TestExerciseOptions::eachType_takesItsDialogAndItsForcedValues_data()
{
    QTest::addColumn<int>("dokTyp");
    QTest::addColumn<OptionDialog>("dialog");
    QTest::addColumn<ExerciseOptions>("options");

    // Free assignment, cloze and crossword take every value from UebOpt unchanged, including its
    // 270 seconds.
    const ExerciseOptions fromUebOpt = expected(2, 1, 270, 1, 1, 0, 0, true);
    QTest::newRow("0 free assignment") << 0 << OptionDialog::UebOpt << fromUebOpt;
    QTest::newRow("1 cloze family") << 1 << OptionDialog::UebOpt << fromUebOpt;
    QTest::newRow("6 crossword") << 6 << OptionDialog::UebOpt << fromUebOpt;
    // Questions: the query mode and the right behaviour are fixed, the text-input option
    // does not exist.
    const ExerciseOptions fromFragen = expected(0, 2, 65, 0, 1, 0, 0, false);
    // Mode 0 and right behaviour 0 are forced although UebOpt holds 2 and 1; falsch 1, Zeitlimit 2
    // and 65 seconds come from UebOptFragen.
    QTest::newRow("2 single questions") << 2 << OptionDialog::UebOptFragen << fromFragen;
    QTest::newRow("3 multiple choice") << 3 << OptionDialog::UebOptFragen << fromFragen;
    // Baskets: shuffled cards and question marks, whatever the other dialogs hold.
    QTest::newRow("4 cluster") << 4 << OptionDialog::UebOptKorb
                               << expected(1, 1, 45, 0, 0, 1, 2, false);
    // Like the cluster row, which keeps mode 1 and 45 seconds from UebOptKorb, texte 1 and ziele 2
    // are forced; the time limit comes from the memory instead, Zeitlimit 1 and 130 seconds.
    QTest::newRow("5 cross-assignment")
        << 5 << OptionDialog::UebOptKreuzverbindung << expected(0, 1, 130, 0, 0, 1, 2, false);
}

void TestExerciseOptions::eachType_takesItsDialogAndItsForcedValues()
{
    QFETCH(int, dokTyp);
    QFETCH(OptionDialog, dialog);
    QFETCH(ExerciseOptions, options);

    QCOMPARE(lw::OptionDialogFor(dokTyp), dialog);
    // The same settings and memory go to every row, so each row shows which source its type reads.
    const auto actual = lw::ExerciseOptionsFor(dokTyp, distinctSettings(), distinctMemory());
    QVERIFY(actual.has_value());
    QCOMPARE(describe(*actual), describe(options));
}

void TestExerciseOptions::typesWithoutExercise_haveNoDialogAndNoOptions_data()
{
    QTest::addColumn<int>("dokTyp");
    // Document types outside 0 to 6 have no exercise, whether below, just above or far above that
    // range.
    QTest::newRow("-1") << -1;
    QTest::newRow("7") << 7;
    QTest::newRow("90") << 90;
}

void TestExerciseOptions::typesWithoutExercise_haveNoDialogAndNoOptions()
{
    QFETCH(int, dokTyp);
    QCOMPARE(lw::OptionDialogFor(dokTyp), OptionDialog::None);
    // No dialog also means no options: the optional stays empty instead of holding defaults.
    QVERIFY(!lw::ExerciseOptionsFor(dokTyp, distinctSettings(), distinctMemory()).has_value());
}

void TestExerciseOptions::defaults_ofAFreshInstallation()
{
    // Default-constructed settings and memory stand for a fresh installation.
    const lw::ProgramSettings settings;
    const lw::OptionDialogMemory memory;
    // By default the options dialog is shown before each exercise.
    QVERIFY(memory.DialogVorJederUebung);
    // Three minutes, a running clock, shuffled cards and shuffled numbers.
    QCOMPARE(describe(*lw::ExerciseOptionsFor(0, settings, memory)),
             describe(expected(0, 0, 180, 0, 0, 1, 1, false)));
    // Questions use the same defaults as free assignment, ending in 180 seconds, which is three
    // minutes.
    QCOMPARE(describe(*lw::ExerciseOptionsFor(2, settings, memory)),
             describe(expected(0, 0, 180, 0, 0, 1, 1, false)));
    // Cluster and cross-assignment differ from the others only in ziele, which is forced to 2 here
    // as well.
    QCOMPARE(describe(*lw::ExerciseOptionsFor(4, settings, memory)),
             describe(expected(0, 0, 180, 0, 0, 1, 2, false)));
    QCOMPARE(describe(*lw::ExerciseOptionsFor(5, settings, memory)),
             describe(expected(0, 0, 180, 0, 0, 1, 2, false)));
}

void TestExerciseOptions::forcedValues_overrideValuesFromElsewhere_data()
{
    QTest::addColumn<int>("dokTyp");
    QTest::addColumn<ExerciseOptions>("forced");

    // What a series or network file may bring: no right feedback, silent locking,
    // text input, alphabetical cards, ordered numbers.
    const ExerciseOptions incoming = expected(3, 1, 60, 2, 2, 0, 0, true);
    // Types 0, 1 and 6 have no forced values, so the incoming options come back unchanged.
    QTest::newRow("0 keeps all") << 0 << incoming;
    QTest::newRow("1 keeps all") << 1 << incoming;
    QTest::newRow("6 keeps all") << 6 << incoming;
    // Questions force mode 0 and right behaviour 0; falsch 2, the time and the text-input flag
    // stay as they came.
    QTest::newRow("2") << 2 << expected(0, 1, 60, 0, 2, 0, 0, true);
    QTest::newRow("3") << 3 << expected(0, 1, 60, 0, 2, 0, 0, true);
    // Baskets force mode 0, right and wrong behaviour 0, texte 1 and ziele 2; the time and the
    // text-input flag stay as they came.
    QTest::newRow("4") << 4 << expected(0, 1, 60, 0, 0, 1, 2, true);
    QTest::newRow("5") << 5 << expected(0, 1, 60, 0, 0, 1, 2, true);
}

void TestExerciseOptions::forcedValues_overrideValuesFromElsewhere()
{
    QFETCH(int, dokTyp);
    QFETCH(ExerciseOptions, forced);
    // These are the same values as the incoming ones in the data function, so each row differs
    // only in the fields its type overrides.
    ExerciseOptions options = expected(3, 1, 60, 2, 2, 0, 0, true);
    lw::ApplyForcedValues(dokTyp, options);
    QCOMPARE(describe(options), describe(forced));
}

void TestExerciseOptions::cluster_offersOnlyTheFirstTwoQueryModes()
{
    lw::ProgramSettings settings;
    // The cluster offers modes 0 and 1 only, so a stored 2 or 3 falls back to 0: 0 gives 0, 1
    // gives 1, 2 and 3 give 0.
    for (int stored : {0, 1, 2, 3}) {
        settings.UebOptKorb.AbfrageModus = stored;
        // An empty memory is enough because the cluster reads UebOptKorb, not the memory.
        QCOMPARE(lw::ExerciseOptionsFor(4, settings, {})->AbfrageModus, stored <= 1 ? stored : 0);
    }
}

void TestExerciseOptions::gradeLimits_andFeedbackTime_areTakenAtStart()
{
    lw::ProgramSettings settings = distinctSettings();
    // Values that differ from the defaults show whether the run copies the grade settings or
    // builds its own.
    settings.BewertSkala = 1;
    settings.NoteMinQuote[0] = 0.9;
    settings.PunkteMinQuote[14] = 0.99;
    // Every exercise type from 0 to 6 copies the same limits, whatever dialog it reads.
    for (int dokTyp = 0; dokTyp <= 6; ++dokTyp) {
        const ExerciseOptions o = *lw::ExerciseOptionsFor(dokTyp, settings, distinctMemory());
        QCOMPARE(o.BewertSkala, 1);
        QCOMPARE(o.NoteMinQuote, settings.NoteMinQuote);
        QCOMPARE(o.PunkteMinQuote, settings.PunkteMinQuote);
        // An individual run gives its feedback at once.
        QCOMPARE(o.RiFaRueckmeldung, 0);
    }
}

void TestExerciseOptions::timeField_isANumberFrom0To59_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // Only whole numbers from 0 to 59 are kept; every other text yields 0 rather than an error.
    QTest::newRow("3") << u"3"_s << 3;
    QTest::newRow("0") << u"0"_s << 0;
    QTest::newRow("59") << u"59"_s << 59;
    // Blanks around the digits are trimmed before reading.
    QTest::newRow("blanks") << u" 7 "_s << 7;
    // 60 is one past the range and gives 0, the same as unreadable text.
    QTest::newRow("60") << u"60"_s << 0;
    QTest::newRow("negative") << u"-1"_s << 0;
    QTest::newRow("letters") << u"drei"_s << 0;
    QTest::newRow("empty") << QString() << 0;
}

void TestExerciseOptions::timeField_isANumberFrom0To59()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(lw::TimeFieldValue(text), value);
}

QTEST_GUILESS_MAIN(TestExerciseOptions)
#include "tst_exerciseoptions.moc"
