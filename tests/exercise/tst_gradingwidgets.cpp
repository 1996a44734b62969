// The grading windows: the scale dialog with its captions, hidden rows, validation and
// storing; the result window with its figures, scale image and repetition choice; the
// status strip with its figures, clock, series part and the explanation of the figures.
#include "exercise/exerciseoptions.h"
#include "exercise/keyfigures.h"
#include "exercise/ui/exercisestatuspanel.h"
#include "exercise/ui/tkennzinfobox.h"
#include "exercise/ui/tnotenskalaform.h"
#include "exercise/ui/tuebfertigform.h"
#include "mainwindow/programsettings.h"
#include "support/recordingmessages.h"

#include <functional>
#include <memory>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;
using lw::TNotenskalaForm;
using lw::TUebFertigForm;
using Kind = lwtest::RecordingMessages::Entry::Kind;

namespace {

// Acts on the modal dialog of type T once it is up; the test fails when none comes.
template <typename T> void whenShown(std::function<void(T*)> act)
{
    // The dialog is opened by a blocking call made after this timer is set up. The timer's ticks
    // run inside that dialog's event loop. It tries every 10 ms, up to 200 times, which is about
    // two seconds.
    auto* poll = new QTimer;
    // The lambda is captured by value, so the try counter lives in a shared int that every copy of
    // the lambda sees.
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        // While no dialog is found and tries remain, it waits for the next tick. On the 200th try
        // it falls through, so the QVERIFY2 below fails instead of the test waiting forever.
        if (!dialog && ++*tries < 200)
            return;
        poll->stop();
        // The timer is deleting itself inside its own timeout slot, so deleteLater is used rather
        // than delete.
        poll->deleteLater();
        // On failure QVERIFY2 returns from the lambda, so act is never called with a null dialog.
        QVERIFY2(dialog, "the dialog did not come up");
        act(dialog);
    });
    poll->start(10);
}

void type(QLineEdit* edit, const QString& text)
{
    // Selecting first makes the typed text replace the field's content instead of being added to
    // it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// "g3=39,0" types into the field of grade 3, "p15=89" into the field of 15 points.
void typeAll(TNotenskalaForm& form, const QStringList& entries)
{
    // Each entry is split at "=". For "p15=89", eq is 3, so mid(1, 2) gives 15, pointEdit(15) is
    // chosen, and "89" is typed.
    for (const QString& entry : entries) {
        const int eq = entry.indexOf(u'=');
        const int number = entry.mid(1, eq - 1).toInt();
        QLineEdit* edit = entry.startsWith(u'g') ? form.gradeEdit(number) : form.pointEdit(number);
        // An entry naming a field that does not exist fails the test with the entry itself as the
        // text.
        QVERIFY2(edit, qPrintable(entry));
        type(edit, entry.mid(eq + 1));
    }
}

QString rangeError(const QString& detail)
{
    // Every validation error in the scale dialog starts with this range line, then CRLF, then the
    // detail for the field.
    return u"Alle Werte müssen im Bereich von 0 bis 100% liegen.\r\n"_s + detail;
}

QString labelText(const QWidget& w, const QString& name)
{
    auto* label = w.findChild<QLabel*>(name);
    // A missing label gives a placeholder text naming it. The comparison then fails with a
    // readable text rather than dereferencing null.
    return label ? label->text() : u"<no %1>"_s.arg(name);
}

// These are fixed texts for the result window. The performance of 0.6 is what places the scale
// marker checked later. The flag decides whether the repetition choice stays enabled.
lw::ResultTexts sampleResult(bool repetition)
{
    lw::ResultTexts t;
    t.right = u"3  von  4"_s;
    t.wrong = u"1"_s;
    t.rate = u"75.0 %"_s;
    t.performanceText = u"60.0 %"_s;
    t.timeLabel = u"Verbliebene Zeit:"_s;
    t.time = u"00:42"_s;
    t.open = u"1"_s;
    t.verbal = u"befriedigend"_s;
    t.scaleLabel = u"Note:"_s;
    t.grade = u"3"_s;
    t.performance = 0.6;
    t.gradeNumber = 3;
    t.repetitionEnabled = repetition;
    return t;
}

} // namespace

class TestGradingWidgets : public QObject {
    Q_OBJECT

private slots:
    // The program speaks German, and the percent fields follow its locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // The stored fraction 0.875 is shown as "87,5", that is times 100 with one decimal and the
    // German comma. The other fields show the defaults of a fresh ProgramSettings. BewertSkala 2
    // checks the third radio button.
    void scaleDialogShowsPercentWithComma()
    {
        lwtest::RecordingMessages messages;
        TNotenskalaForm form(messages);
        lw::ProgramSettings settings;
        settings.NoteMinQuote[0] = 0.875;
        settings.BewertSkala = 2;
        form.load(settings);
        QCOMPARE(form.windowTitle(), u"Noten-/Punkteskala zur Bewertung der Übungsergebnisse"_s);
        QVERIFY(form.scaleButton(2)->isChecked());
        QCOMPARE(form.gradeEdit(1)->text(), u"87,5"_s);
        QCOMPARE(form.gradeEdit(5)->text(), u"25,0"_s);
        QCOMPARE(form.pointEdit(15)->text(), u"95,0"_s);
        QCOMPARE(form.pointEdit(1)->text(), u"25,0"_s);
        QCOMPARE(form.pointCaption(1)->text(), u"1 Punkt"_s);
        QCOMPARE(form.pointCaption(0)->text(), u"0 Punkte"_s);
        QCOMPARE(form.pointCaption(15)->text(), u"15 Punkte"_s);
        // Each field carries its recommendation beside it.
        const auto labels = form.findChildren<QLabel*>();
        QStringList hints;
        for (const QLabel* label : labels)
            if (label->text().contains(u"empfohlen"_s))
                hints.append(label->text());
        // Twenty hints are expected, matching the grade fields 1 to 5 and the point fields 1 to 15
        // that the other cases use.
        QCOMPARE(hints.size(), 20);
        QVERIFY(hints.contains(u"%  (empfohlen: 85,0 %)"_s));
        QVERIFY(hints.contains(u"%  (empfohlen: 95,0 %)"_s));
        // Grade 5 and 1 point both recommend 25,0 %, hence two equal hints.
        QCOMPARE(hints.count(u"%  (empfohlen: 25,0 %)"_s), 2);
    }

    void scaleDialogCaptions_data()
    {
        // Scales are numbered 0 to 4: 1 to 6, 1 to 5, 15 points, 5 best and 12 points. The scale
        // of five empties the sixth caption. "5 best" also reverses the grade numbers.
        QTest::addColumn<int>("scale");
        QTest::addColumn<QStringList>("captions");
        const QStringList plain{u"Note 1 - sehr gut"_s,     u"Note 2 - gut"_s,
                                u"Note 3 - befriedigend"_s, u"Note 4 - ausreichend"_s,
                                u"Note 5 - mangelhaft"_s,   u"Note 6 - ungenügend"_s};
        QStringList five = plain;
        five.last().clear();
        QTest::newRow("1 to 6") << 0 << plain;
        QTest::newRow("1 to 5") << 1 << five;
        QTest::newRow("15 points") << 2 << plain;
        QTest::newRow("5 best") << 3
                                << QStringList{
                                       u"Note 5 - sehr gut"_s,     u"Note 4 - gut"_s,
                                       u"Note 3 - befriedigend"_s, u"Note 2 - ausreichend"_s,
                                       u"Note 1 - mangelhaft"_s,   QString()};
        QTest::newRow("12 points") << 4 << plain;
    }
    void scaleDialogCaptions()
    {
        QFETCH(int, scale);
        QFETCH(QStringList, captions);
        lwtest::RecordingMessages messages;
        TNotenskalaForm form(messages);
        form.load(lw::ProgramSettings{});
        // From another scale, so the change is what sets the captions.
        form.scaleButton(scale == 3 ? 4 : 3)->click();
        // Clicking the scale that is already checked would change nothing. The click just before,
        // on scale 4 when testing 3 and on scale 3 otherwise, makes this click a real change.
        form.scaleButton(scale)->click();
        QStringList shown;
        for (int i = 1; i <= 6; ++i)
            shown.append(form.gradeCaption(i)->text());
        QCOMPARE(shown, captions);
        for (int p = 1; p <= 15; ++p) {
            // Only the 12-point scale hides rows 13 to 15, and it hides each row's field together
            // with its caption.
            const bool hidden = scale == 4 && p >= 13;
            QCOMPARE(form.pointEdit(p)->isHidden(), hidden);
            QCOMPARE(form.pointCaption(p)->isHidden(), hidden);
        }
    }

    // Moving to the scale of five sets grade 5 to 0,0. Going back to six grades restores the
    // default 25,0. A value typed under six grades is kept across a change of scale, while grade 4
    // keeps its default 40,0.
    void scaleOfFiveClearsGradeFive()
    {
        lwtest::RecordingMessages messages;
        TNotenskalaForm form(messages);
        form.load(lw::ProgramSettings{});
        form.scaleButton(1)->click();
        QCOMPARE(form.gradeEdit(5)->text(), u"0,0"_s);
        form.scaleButton(0)->click();
        QCOMPARE(form.gradeEdit(5)->text(), u"25,0"_s);
        // A limit of its own survives the way back to six grades.
        type(form.gradeEdit(5), u"30,0"_s);
        form.scaleButton(2)->click();
        form.scaleButton(0)->click();
        QCOMPARE(form.gradeEdit(5)->text(), u"30,0"_s);
        QCOMPARE(form.gradeEdit(4)->text(), u"40,0"_s);
    }

    void scaleDialogValidation_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("error"); // empty: accepted

        // Grade faults compare grade i with grade i+1. Point faults compare p points with p-1
        // points.
        const auto grades = [](int i) {
            return rangeError(u"Der Wert für Note %1 darf nicht kleiner sein als der Wert für "
                              u"Note %2."_s.arg(i)
                                  .arg(i + 1));
        };
        const auto points = [](int p) {
            return rangeError(u"Der Wert für %1 Punkte darf nicht kleiner sein als der Wert "
                              u"für %2 Punkte."_s.arg(p)
                                  .arg(p - 1));
        };
        QTest::newRow("defaults") << 0 << QStringList{} << QString();
        QTest::newRow("decimal comma and point")
            << 0 << QStringList{u"g1=85,5"_s, u"p15=97.5"_s} << QString();
        QTest::newRow("equal neighbours") << 0 << QStringList{u"g2=55,0"_s} << QString();
        // A value outside 0 to 100 gets the same order message for its field. This is why every
        // expected error begins with the range line.
        QTest::newRow("grade 1 above 100") << 0 << QStringList{u"g1=100,5"_s} << grades(1);
        QTest::newRow("grade 3 below grade 4") << 0 << QStringList{u"g3=39,9"_s} << grades(3);
        QTest::newRow("grade 5 negative") << 0 << QStringList{u"g5=-1"_s} << grades(5);
        // The field drops letters; a lone sign is what is left of "not a number".
        QTest::newRow("grade 2 not a number") << 0 << QStringList{u"g2=-"_s} << grades(2);
        // Grade 4 at 80 lies above grade 3, and 15 points at 10 is also wrong. Only the grade
        // message is expected, so grades are checked first and only the first fault is reported.
        QTest::newRow("grade fault before point fault")
            << 2 << QStringList{u"g4=80"_s, u"p15=10"_s} << grades(3);
        QTest::newRow("15 below 14 points") << 2 << QStringList{u"p15=89,9"_s} << points(15);
        // Both rows are wrong, but the message names 15 points: the points are checked from the
        // top down.
        QTest::newRow("highest fault first")
            << 2 << QStringList{u"p3=20"_s, u"p14=99"_s} << points(15);
        QTest::newRow("1 point negative") << 2 << QStringList{u"p1=-0,5"_s} << points(1);
        QTest::newRow("12 points above 100") << 4 << QStringList{u"p12=101"_s} << points(12);
        // On the 12-point scale the hidden rows 13 to 15 are not checked at all, even with 500 in
        // one of them.
        QTest::newRow("12 points ignore the hidden rows")
            << 4 << QStringList{u"p15=10"_s, u"p13=500"_s} << QString();
    }
    void scaleDialogValidation()
    {
        QFETCH(int, scale);
        QFETCH(QStringList, entries);
        QFETCH(QString, error);
        lwtest::RecordingMessages messages;
        TNotenskalaForm form(messages);
        form.load(lw::ProgramSettings{});
        form.scaleButton(scale)->click();
        typeAll(form, entries);
        // validate returns true exactly when no error was reported.
        QCOMPARE(form.validate(), error.isEmpty());
        QCOMPARE(messages.errors(), error.isEmpty() ? QStringList{} : QStringList{error});
    }

    // whenShown is armed before EditGradeScale because that call blocks until the dialog closes.
    // Stored values are the shown percentages divided by 100; fields left alone keep their old
    // values.
    void okStoresEverything()
    {
        lwtest::RecordingMessages messages;
        lw::ProgramSettings settings;
        const lw::ProgramSettings before = settings;
        whenShown<TNotenskalaForm>([](TNotenskalaForm* form) {
            form->scaleButton(2)->click();
            type(form->gradeEdit(1), u"90,0"_s);
            type(form->gradeEdit(5), u"20"_s);
            type(form->pointEdit(15), u"97,5"_s);
            type(form->pointEdit(1), u"12,5"_s);
            form->okButton()->click();
        });
        // The last argument false means no exercise is running; with true, notDuringAnExercise
        // shows the dialog is never opened. OK returns true.
        QVERIFY(TNotenskalaForm::EditGradeScale(nullptr, settings, messages, false));
        QCOMPARE(settings.BewertSkala, 2);
        // "90,0" is stored as 0.9, and "20", typed without decimals, as 0.2.
        QCOMPARE(settings.NoteMinQuote[0], 0.9);
        QCOMPARE(settings.NoteMinQuote[1], before.NoteMinQuote[1]);
        QCOMPARE(settings.NoteMinQuote[4], 0.2);
        QCOMPARE(settings.PunkteMinQuote[14], 0.975);
        QCOMPARE(settings.PunkteMinQuote[13], before.PunkteMinQuote[13]);
        QCOMPARE(settings.PunkteMinQuote[0], 0.125);
        QVERIFY(messages.entries.isEmpty());
    }

    // On the "5 best" scale grade 2 at 99 lies above grade 1. OK must then report one error and
    // leave the dialog visible. Cancel closes it, and nothing is stored.
    void faultKeepsDialogOpenAndStoresNothing()
    {
        lwtest::RecordingMessages messages;
        lw::ProgramSettings settings;
        const lw::ProgramSettings before = settings;
        bool stayedOpen = false;
        whenShown<TNotenskalaForm>([&stayedOpen, &messages](TNotenskalaForm* form) {
            form->scaleButton(3)->click();
            type(form->gradeEdit(2), u"99"_s);
            form->okButton()->click();
            // Read inside the dialog's own loop, right after OK, while the dialog is still up.
            stayedOpen = form->isVisible() && messages.errors().size() == 1;
            form->cancelButton()->click();
        });
        QVERIFY(!TNotenskalaForm::EditGradeScale(nullptr, settings, messages, false));
        QVERIFY(stayedOpen);
        QCOMPARE(messages.errors(),
                 QStringList{rangeError(u"Der Wert für Note 1 darf nicht kleiner sein als der "
                                        u"Wert für Note 2."_s)});
        // The whole settings object is compared, so a change to any field would show.
        QVERIFY(settings == before);
    }

    void cancelKeepsSettings()
    {
        lwtest::RecordingMessages messages;
        lw::ProgramSettings settings;
        settings.BewertSkala = 4;
        const lw::ProgramSettings before = settings;
        whenShown<TNotenskalaForm>([](TNotenskalaForm* form) {
            // The dialog opens on the stored scale. The edits after that are thrown away by
            // Cancel.
            QVERIFY(form->scaleButton(4)->isChecked());
            form->scaleButton(1)->click();
            type(form->gradeEdit(1), u"50"_s);
            form->cancelButton()->click();
        });
        QVERIFY(!TNotenskalaForm::EditGradeScale(nullptr, settings, messages, false));
        QVERIFY(settings == before);
    }

    void notDuringAnExercise()
    {
        lwtest::RecordingMessages messages;
        lw::ProgramSettings settings;
        const lw::ProgramSettings before = settings;
        bool dialogCame = false;
        QTimer guard;
        // Any modal that does appear is closed at once, so a wrongly opened dialog cannot hang the
        // test. qWait gives the guard time to run after the call returns.
        connect(&guard, &QTimer::timeout, this, [&dialogCame] {
            if (auto* modal = QApplication::activeModalWidget()) {
                dialogCame = true;
                modal->close();
            }
        });
        guard.start(5);
        QVERIFY(!TNotenskalaForm::EditGradeScale(nullptr, settings, messages, true));
        QTest::qWait(30);
        QVERIFY(!dialogCame);
        QCOMPARE(messages.entries.size(), 1);
        QCOMPARE(messages.entries[0].kind, Kind::Information);
        QCOMPARE(messages.entries[0].text,
                 u"Die Noten-/Punkteskala kann während einer Übung nicht geändert werden."_s);
        QVERIFY(settings == before);
    }

    // The labels are filled from ResultTexts and found by object name. The texts are compared
    // exactly as handed in.
    void resultWindowShowsTheRun()
    {
        TUebFertigForm form;
        lw::ExerciseOptions options;
        form.fill(sampleResult(true), options);
        QCOMPARE(form.windowTitle(), u"Übung beendet"_s);
        const std::pair<const char*, QString> shown[] = {
            {"RichtigLab", u"3  von  4"_s},
            {"FalschLab", u"1"_s},
            {"ErfolgsquoteLab", u"75.0 %"_s},
            {"GesamtleistungLab", u"60.0 %"_s},
            {"ZeitTitelLab", u"Verbliebene Zeit:"_s},
            {"ZeitLab", u"00:42"_s},
            {"OffenLab", u"1"_s},
            {"BewertungLab", u"befriedigend"_s},
            {"SkalaTitelLab", u"Note:"_s},
            {"NoteLab", u"3"_s},
        };
        for (const auto& [name, text] : shown)
            QCOMPARE(labelText(form, QString::fromLatin1(name)), text);
        // The scale image marks 60 %: the window's image has the marker's cyan there
        // and nowhere near 100 %.
        const QImage image = form.scaleImage()->pixmap().toImage();
        QVERIFY(!image.isNull());
        // For each row, only the right 40 % of the width is searched for pure cyan; a row is
        // listed once at its first hit.
        const auto cyanRows = [&image] {
            QList<int> rows;
            for (int y = 0; y < image.height(); ++y)
                for (int x = image.width() * 6 / 10; x < image.width(); ++x)
                    if (image.pixelColor(x, y) == QColor(0, 255, 255)) {
                        rows.append(y);
                        break;
                    }
            return rows;
        }();
        QVERIFY(!cyanRows.isEmpty());
        // The expected row assumes a 12-pixel margin at the top and at the bottom, with 100 % at
        // the top. For a height of 224, 60 % lies at 12 + 0.4 × 200 = 92. The first and last cyan
        // rows must both lie within 8 pixels of it.
        const double y60 = 12 + 0.4 * (image.height() - 24);
        QVERIFY(std::abs(cyanRows.first() - y60) <= 8 && std::abs(cyanRows.last() - y60) <= 8);

        const auto groups = form.findChildren<QGroupBox*>();
        QStringList titles;
        for (const QGroupBox* g : groups)
            titles.append(g->title());
        QVERIFY(titles.contains(u" Bewertungsskala "_s));
        QVERIFY(titles.contains(u" Übung wiederholen "_s));
        // The entry button stays hidden until setEntryButtonVisible(true) is called.
        QVERIFY(form.entryButton()->isHidden());
        form.setEntryButtonVisible(true);
        QVERIFY(!form.entryButton()->isHidden());
        form.setNote(u"Das Ergebnis wurde in die Bestenliste eingetragen."_s);
        QCOMPARE(form.noteLabel()->text(), u"Das Ergebnis wurde in die Bestenliste eingetragen."_s);
    }

    // repeatMode 0 is a complete repetition and 1 is failed questions only. These values follow
    // the two radio buttons.
    void repetitionChoice()
    {
        TUebFertigForm form;
        form.fill(sampleResult(true), {});
        QVERIFY(form.repetitionGroup()->isEnabled());
        QCOMPARE(form.repeatMode(), 0);
        form.failedOnlyButton()->click();
        QCOMPARE(form.repeatMode(), 1);
        // Filled again for a run with failures: the pupil's choice stays.
        form.fill(sampleResult(true), {});
        // Filling the form again with repetition enabled keeps the mode chosen before.
        QCOMPARE(form.repeatMode(), 1);
        // Nothing failed: only a complete repetition is left.
        form.fill(sampleResult(false), {});
        // Without repetition the group is disabled and the complete button checked, so the mode
        // falls back to 0.
        QVERIFY(!form.repetitionGroup()->isEnabled());
        QVERIFY(form.completeButton()->isChecked());
        QCOMPARE(form.repeatMode(), 0);
        QCOMPARE(form.failedOnlyButton()->text(),
                 u"Nur Abfragen wiederholen, die nicht auf Anhieb korrekt gelöst wurden"_s);
    }

    // Each row pairs a button's object name with the exec result it must give.
    void resultWindowButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("Übung wiederholen") << u"WiederholenBtn"_s << int(TUebFertigForm::Repeat);
        QTest::newRow("Zur Lernansicht")
            << u"LernansichtBtn"_s << int(TUebFertigForm::LearningView);
    }
    void resultWindowButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        TUebFertigForm form;
        form.fill(sampleResult(true), {});
        QSignalSpy protocol(&form, &TUebFertigForm::protocolRequested);
        QSignalSpy scores(&form, &TUebFertigForm::highScoresRequested);
        QSignalSpy entry(&form, &TUebFertigForm::enterHighScoreRequested);
        // exec blocks, so the clicks are queued to run inside its event loop. The side buttons
        // only emit their signals and leave the dialog open. The named button then ends exec.
        QTimer::singleShot(0, &form, [&form, button] {
            // The side buttons ask for their windows and leave the result window open.
            form.protocolButton()->click();
            form.highScoreButton()->click();
            form.setEntryButtonVisible(true);
            form.entryButton()->click();
            QVERIFY(form.isVisible());
            form.findChild<QPushButton*>(button)->click();
        });
        // Each side signal is counted once, so a single click emits its signal once.
        QCOMPARE(form.exec(), result);
        QCOMPARE(protocol.count(), 1);
        QCOMPARE(scores.count(), 1);
        QCOMPARE(entry.count(), 1);
        QCOMPARE(form.protocolButton()->text(), u"Übungsprotokoll..."_s);
        QCOMPARE(form.highScoreButton()->text(), u"Bestenliste..."_s);
        QCOMPARE(form.entryButton()->text(), u"In Bestenliste eintragen"_s);
    }

    // StatusTexts is filled by position. The first seven values map, in order, to the labels
    // listed below, and the last value is clockVisible.
    void statusPanelShowsFigures()
    {
        lw::ExerciseStatusPanel panel;
        lw::StatusTexts texts{u"2.67"_s,
                              u"von  4"_s,
                              u"0.33"_s,
                              u"88.9 %"_s,
                              u"66.7 %"_s,
                              u"Anna"_s,
                              u"Verbleibende Zeit:"_s,
                              true};
        panel.show(texts);
        // show(texts) hides QWidget::show by name, so the widget's own show has to be called with
        // its full name.
        panel.QWidget::show();
        const std::pair<const char*, QString> shown[] = {
            {"RichtigLab", u"2.67"_s},
            {"RichtigVonLab", u"von  4"_s},
            {"FalschLab", u"0.33"_s},
            {"ErfolgsquoteLab", u"88.9 %"_s},
            {"GesamtleistungLab", u"66.7 %"_s},
            {"NameLab", u"Anna"_s},
            {"UebZeitTitelLab", u"Verbleibende Zeit:"_s},
        };
        for (const auto& [name, text] : shown)
            QCOMPARE(labelText(panel, QString::fromLatin1(name)), text);
        QStringList captions;
        for (const QLabel* label : panel.findChildren<QLabel*>())
            captions.append(label->text());
        for (const QString& caption : {u"Richtig gelöst:"_s, u"Fehlversuche:"_s,
                                       u"Akt. Erfolgsquote:"_s, u"Gesamtleistung:"_s, u"Name:"_s})
            QVERIFY2(captions.contains(caption), qPrintable(caption));

        // The clock is the label named UebZeitLab.
        QCOMPARE(panel.findChild<QLabel*>(u"UebZeitLab"_s), panel.clockLabel());
        QVERIFY(panel.clockLabel()->isVisible());
        // With clockVisible false, both the clock and its title label are hidden, whatever time
        // text is given.
        texts.clockVisible = false;
        texts.timeLabel = u"Benötigte Zeit:"_s;
        panel.show(texts);
        QVERIFY(!panel.clockLabel()->isVisible());
        QVERIFY(!panel.findChild<QLabel*>(u"UebZeitTitelLab"_s)->isVisible());
    }

    // The series part stays hidden until setSeriesPart gives a part other than 0. The counter
    // reads "von  5" with two spaces.
    void statusPanelSeriesPart()
    {
        lw::ExerciseStatusPanel panel;
        panel.QWidget::show();
        QVERIFY(!panel.seriesPanel()->isVisible());
        QCOMPARE(panel.seriesPanel()->objectName(), u"UebserieStatusPan"_s);
        panel.setSeriesPart(2, 5);
        QVERIFY(panel.seriesPanel()->isVisible());
        QCOMPARE(labelText(panel, u"TeiluebungLab"_s), u"2"_s);
        QCOMPARE(labelText(panel, u"TeiluebungVonLab"_s), u"von  5"_s);
        // The caption is looked for only inside the series panel, not in the rest of the status
        // strip.
        QVERIFY(panel.findChild<QLabel*>() && [&panel] {
            for (const QLabel* l : panel.seriesPanel()->findChildren<QLabel*>())
                if (l->text() == u"Teilübung:"_s)
                    return true;
            return false;
        }());
        // Part 0 hides the series part again.
        panel.setSeriesPart(0, 5);
        QVERIFY(!panel.seriesPanel()->isVisible());
    }

    // The explanation box is created on the first click only: infoBox() is null before it.
    void questionMarkOpensExplanation()
    {
        lw::ExerciseStatusPanel panel;
        panel.QWidget::show();
        lw::THoverPanel* button = panel.findChild<lw::THoverPanel*>(u"KennzInfoPan"_s);
        QVERIFY(button);
        QCOMPARE(button->toolTip(), u"Information zu den Kennzahlen"_s);
        // A real mouse click is used, as the hover panel is not a button with a click() method.
        QVERIFY(!panel.infoBox());
        QTest::mouseClick(button, Qt::LeftButton);
        lw::TKennzInfoBox* box = panel.infoBox();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), u"Information zu den Kennzahlen"_s);
        const QString text = box->textLabel()->text();
        for (const QString& part :
             {u"Richtig gelöst"_s, u"Fehlversuche"_s, u"Q = richtig / (richtig + falsch)"_s,
              u"L = richtig / (richtig + falsch + offen)"_s, u"Minuten:Sekunden"_s})
            QVERIFY2(text.contains(part), qPrintable(part));
        box->closeButton()->click();
        QVERIFY(!box->isVisible());
        // Asked again, the same window comes back.
        QTest::mouseClick(button, Qt::LeftButton);
        // A second click shows the same box again rather than creating a new one.
        QCOMPARE(panel.infoBox(), box);
        QVERIFY(box->isVisible());
        // Closed so that no window is left open for the next case.
        box->close();
    }
};

QTEST_MAIN(TestGradingWidgets)
#include "tst_gradingwidgets.moc"
