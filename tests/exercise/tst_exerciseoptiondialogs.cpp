// The four exercise option dialogs: their words and groups, the panels of the assignment
// dialog, the time fields, the shared check box, and what "Übung starten" and
// "Abbrechen" do to the values the next exercise and the next program run get.
#include "common/ui/dialoglook.h"
#include "exercise/exerciseoptions.h"
#include "exercise/ui/askexerciseoptions.h"
#include "exercise/ui/choicegroup.h"
#include "exercise/ui/timelimitgroup.h"
#include "exercise/ui/tueboptform.h"
#include "exercise/ui/tueboptfragenform.h"
#include "exercise/ui/tueboptkorbform.h"
#include "exercise/ui/tueboptkreuzverbindungform.h"
#include "mainwindow/programsettings.h"
#include "platform/qsettingsstore.h"

#include <functional>
#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;
using lw::ChoiceGroup;
using lw::ExerciseOptionDialog;

namespace {

// Builds the dialog class that lw::OptionDialogFor picks for a document type, or returns null for
// a type with no dialog. The rows of eachDialog_captionButtonsAndGroups expect type 0 to give
// TUebOptForm, 3 TUebOptFragenForm, 4 TUebOptKorbForm and 5 TUebOptKreuzverbindungForm.
std::unique_ptr<ExerciseOptionDialog> makeDialog(int dokTyp)
{
    switch (lw::OptionDialogFor(dokTyp)) {
    case lw::OptionDialog::UebOpt:
        return std::make_unique<lw::TUebOptForm>();
    case lw::OptionDialog::UebOptFragen:
        return std::make_unique<lw::TUebOptFragenForm>();
    case lw::OptionDialog::UebOptKorb:
        return std::make_unique<lw::TUebOptKorbForm>();
    case lw::OptionDialog::UebOptKreuzverbindung:
        return std::make_unique<lw::TUebOptKreuzverbindungForm>();
    case lw::OptionDialog::None:
        break;
    }
    return nullptr;
}

// Acts on the option dialog once it is up; the test fails when none comes.
void whenDialogShows(std::function<void(ExerciseOptionDialog*)> act)
{
    // Must be started before the call that shows the modal dialog: the dialog's own event loop is
    // what delivers the timeouts. The timer has no parent and is deleted only through deleteLater
    // below.
    auto* poll = new QTimer;
    // Shared so that the count lives on across timeouts; an int captured by value would be a
    // read-only copy inside the lambda.
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, act] {
        auto* dialog = qobject_cast<ExerciseOptionDialog*>(QApplication::activeModalWidget());
        // Polls every 10 ms, so up to 200 ticks, about two seconds. On the 200th tick without a
        // dialog, ++*tries equals 200, the condition fails and control falls through to the
        // failing check.
        if (!dialog && ++*tries < 200)
            return;
        // The timer is the connection's context and this slot is running on it, so it is handed to
        // deleteLater and not deleted here; stop keeps it from firing a second time.
        poll->deleteLater();
        poll->stop();
        // Inside the lambda QVERIFY2 returns from the lambda, not from the test, so the failure is
        // recorded and act is skipped.
        QVERIFY2(dialog, "no option dialog came up");
        act(dialog);
    });
    poll->start(10);
}

// The groups a pupil can choose in, in the order the dialog made them.
QList<ChoiceGroup*> offeredGroups(QWidget* dialog)
{
    QList<ChoiceGroup*> groups = dialog->findChildren<ChoiceGroup*>();
    // The feedback-time group is left out because it is only shown once
    // setFeedbackTimeOffered(true) is called, and the expected group lists do not name it.
    groups.removeIf([](ChoiceGroup* g) { return g->objectName() == u"RiFaRueckmeldungGroup"_s; });
    return groups;
}

// What the dialog shows: one value per group, then minutes, seconds and the character
// count box where there is one.
QList<int> shownValues(QWidget* dialog)
{
    QList<int> values;
    // The time group is itself a ChoiceGroup, so its choice is already one of these values, before
    // its minutes and seconds.
    for (ChoiceGroup* group : offeredGroups(dialog))
        values.append(group->value());
    // Every dialog has a time group; all four rows of the first test list ZeitLimitGroup.
    auto* time = dialog->findChild<lw::TimeLimitGroup*>();
    values << time->minutes() << time->seconds();
    // The check state becomes 0 or 1 so it can sit in the same list as the other values.
    if (auto* count = dialog->findChild<QCheckBox*>(u"AnzZeichenVorgebenCheck"_s))
        values << int(count->isChecked());
    return values;
}

// Moves every choice of the dialog off what it shows, the way a pupil would: clicks.
void changeEverything(QWidget* dialog)
{
    // The assignment dialog keeps its finer groups folded away until "Erweitert..." is pressed, so
    // they are opened first, as a pupil must.
    if (auto* more = dialog->findChild<QPushButton*>(u"ErweitertBtn"_s))
        more->click();
    auto* time = dialog->findChild<lw::TimeLimitGroup*>();
    // Editing the fields chooses the limit, as timeFields_selectTheLimit_whenEdited shows; item(2)
    // below then leaves it for "no clock". The start test relies on this and expects Zeitlimit 2
    // with 11 * 60 + 22 = 682 seconds.
    time->minutesField()->SetValue(11);
    time->secondsField()->SetValue(22);
    for (ChoiceGroup* group : offeredGroups(dialog)) {
        if (group != time)
            group->item((group->value() + 1) % group->count())->click();
    }
    time->item(2)->click();
    if (auto* count = dialog->findChild<QCheckBox*>(u"AnzZeichenVorgebenCheck"_s))
        count->click();
}

// The labels of a group's items in index order, to compare with the expected lists.
QStringList itemTexts(const ChoiceGroup* group)
{
    QStringList texts;
    for (int i = 0; i < group->count(); ++i)
        texts.append(group->item(i)->text());
    return texts;
}

} // namespace

class TestExerciseOptionDialogs : public QObject {
    Q_OBJECT

private slots:
    void eachDialog_captionButtonsAndGroups_data();
    void eachDialog_captionButtonsAndGroups();
    void choiceTexts_data();
    void choiceTexts();
    void assignmentDialog_showsTheFinerGroupsOnlyAfterErweitert();
    void assignmentDialog_textInputReplacesTheGroupsWithItsNote();
    void timeFields_selectTheLimit_whenEdited_data();
    void timeFields_selectTheLimit_whenEdited();
    void timeFields_loadedValuesSelectNothing();
    void feedbackAtTheEnd_locksTheWrongBehaviour();
    void start_storesTheChoice_andTheNextRunShowsIt_data();
    void start_storesTheChoice_andTheNextRunShowsIt();
    void cancel_keepsTheLastValues_data();
    void cancel_keepsTheLastValues();
    void showCheckBox_isOneSettingOfAllFourDialogs();
    void askExerciseOptions_withAndWithoutTheDialog();
};

void TestExerciseOptionDialogs::eachDialog_captionButtonsAndGroups_data()
{
    QTest::addColumn<int>("dokTyp");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("groups");

    QTest::newRow("assignment")
        << 0 << u"TUebOptForm"_s
        << u"Übungseinstellungen für Text-Bild- / Bild-Text-Zuordnung und Lückentext"_s
        << QStringList{u"AbfrageModusGroup"_s,     u"ZeitLimitGroup"_s,
                       u"ZuordnungRichtigGroup"_s, u"ZuordnungFalschGroup"_s,
                       u"ZuordnungstexteGroup"_s,  u"ZuordnungszieleGroup"_s};
    QTest::newRow("questions") << 3 << u"TUebOptFragenForm"_s
                               << u"Übungseinstellungen für Einzelfragen und Multiple-Choice-"
                                  "Fragen"_s
                               << QStringList{u"ZeitLimitGroup"_s, u"ZuordnungFalschGroup"_s,
                                              u"ZuordnungstexteGroup"_s, u"ZuordnungszieleGroup"_s};
    QTest::newRow("cluster") << 4 << u"TUebOptKorbForm"_s
                             << u"Übungseinstellungen für Cluster-Übung"_s
                             << QStringList{u"AbfrageModusGroup"_s, u"ZeitLimitGroup"_s};
    QTest::newRow("cross") << 5 << u"TUebOptKreuzverbindungForm"_s
                           << u"Übungseinstellungen für Über-Kreuz-Zuordnung"_s
                           << QStringList{u"ZeitLimitGroup"_s};
}

void TestExerciseOptionDialogs::eachDialog_captionButtonsAndGroups()
{
    QFETCH(int, dokTyp);
    QFETCH(QString, unit);
    QFETCH(QString, caption);
    QFETCH(QStringList, groups);

    // The dialog is only constructed, never shown; caption, buttons and groups exist already.
    const auto dialog = makeDialog(dokTyp);
    QCOMPARE(dialog->objectName(), unit);
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->startButton()->text(), u"Übung starten"_s);
    QVERIFY(dialog->startButton()->isDefault());
    QCOMPARE(dialog->cancelButton()->text(), u"Abbrechen"_s);
    QCOMPARE(dialog->showCheck()->text(), u" Dieses Dialogfenster vor jeder Übung anzeigen "_s);
    // The show check starts ticked in a newly built dialog.
    QVERIFY(dialog->showCheck()->isChecked());
    QVERIFY(lw::DialogBackground(dialog.get()));

    // Both lists are sorted, so the row checks which groups there are, not the order in which
    // findChildren returns them.
    QStringList names;
    for (ChoiceGroup* group : offeredGroups(dialog.get()))
        names.append(group->objectName());
    names.sort();
    groups.sort();
    QCOMPARE(names, groups);
}

void TestExerciseOptionDialogs::choiceTexts_data()
{
    QTest::addColumn<int>("dokTyp");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("items");

    // All four dialogs are expected to offer the same three clock choices.
    const QStringList clock{u"Ohne Zeitlimit, mit Uhr"_s, u"Mit Zeitlimit:"_s,
                            u"Ohne Zeitlimit, ohne Uhr"_s};
    QTest::newRow("assignment query mode")
        << 0 << u"AbfrageModusGroup"_s
        << QStringList{u" Freie Zuordnung "_s, u" Einzelabfrage Texte/Bilder "_s,
                       u" Einzelabfrage Positionen "_s, u" Texteingabe "_s};
    QTest::newRow("assignment clock") << 0 << u"ZeitLimitGroup"_s << clock;
    QTest::newRow("assignment right")
        << 0 << u"ZuordnungRichtigGroup"_s
        << QStringList{u"Beschriftung einblenden"_s, u"Grünes Häkchen setzen"_s};
    QTest::newRow("assignment wrong")
        << 0 << u"ZuordnungFalschGroup"_s
        << QStringList{u"Beliebig viele Zuordnungsversuche erlaubt"_s,
                       u"Rotes Kreuz setzen, keine erneute Zuordnung an dieser Position"_s};
    QTest::newRow("assignment cards")
        << 0 << u"ZuordnungstexteGroup"_s
        << QStringList{u"Alphabetisch geordnet"_s, u"Zufällig gemischt"_s};
    QTest::newRow("assignment targets")
        << 0 << u"ZuordnungszieleGroup"_s
        << QStringList{u"Geordnet nummeriert"_s, u"Zufällig gemischt nummeriert"_s,
                       u"Fragezeichen"_s};
    // choiceTexts finds this group directly by name, so its texts are checked even though
    // offeredGroups leaves it out.
    QTest::newRow("assignment feedback time")
        << 0 << u"RiFaRueckmeldungGroup"_s
        << QStringList{u" sofort bei jeder Zuordnung "_s, u" erst am Ende der Übung "_s};
    // Type 2 is expected to give the question dialog, with question wording on the same group
    // names the assignment dialog uses.
    QTest::newRow("questions asking")
        << 2 << u"ZuordnungFalschGroup"_s
        << QStringList{u"Solange wiederholen, bis jede Frage richtig beantwortet wurde"_s,
                       u"Jede Frage nur einmal stellen"_s};
    QTest::newRow("questions answers")
        << 2 << u"ZuordnungstexteGroup"_s
        << QStringList{u"Alphabetisch / Wie vorgegeben geordnet"_s, u"Zufällig gemischt"_s};
    QTest::newRow("questions order")
        << 2 << u"ZuordnungszieleGroup"_s
        << QStringList{u"Wie vorgegeben geordnet"_s, u"Zufällig gemischt"_s};
    QTest::newRow("questions clock") << 2 << u"ZeitLimitGroup"_s << clock;
    QTest::newRow("cluster query mode")
        << 4 << u"AbfrageModusGroup"_s
        << QStringList{u" Freie Zuordnung "_s, u" Einzelabfrage Texte/Bilder "_s};
    QTest::newRow("cluster clock") << 4 << u"ZeitLimitGroup"_s << clock;
    QTest::newRow("cross clock") << 5 << u"ZeitLimitGroup"_s << clock;
}

void TestExerciseOptionDialogs::choiceTexts()
{
    QFETCH(int, dokTyp);
    QFETCH(QString, group);
    QFETCH(QStringList, items);

    const auto dialog = makeDialog(dokTyp);
    // findChild searches the whole widget tree, so groups inside the folded panels are found as
    // well.
    const auto* found = dialog->findChild<ChoiceGroup*>(group);
    QVERIFY(found);
    QCOMPARE(itemTexts(found), items);
}

void TestExerciseOptionDialogs::assignmentDialog_showsTheFinerGroupsOnlyAfterErweitert()
{
    lw::TUebOptForm form;
    form.Load(lw::UebOptTyp{});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The height is taken only after the window is exposed, so it is the folded size and not the
    // size before layout.
    const int compact = form.height();
    QCOMPARE(form.erweitertButton()->text(), u"Erweitert..."_s);
    QVERIFY(!form.optionsPanel()->isVisible());
    QVERIFY(!form.texteingabePanel()->isVisible());
    QVERIFY(!form.riFaRueckmeldung()->isVisible());

    form.erweitertButton()->click();
    QVERIFY(form.zuordnungRichtig()->isVisible());
    QVERIFY(form.zuordnungFalsch()->isVisible());
    QVERIFY(form.zuordnungstexte()->isVisible());
    QVERIFY(form.zuordnungsziele()->isVisible());
    QVERIFY(!form.texteingabePanel()->isVisible());
    // QTRY_VERIFY waits, since the dialog may take event-loop turns to grow after the panel is
    // shown; 50 pixels is only a lower bound.
    QTRY_VERIFY(form.height() > compact + 50);
}

void TestExerciseOptionDialogs::assignmentDialog_textInputReplacesTheGroupsWithItsNote()
{
    lw::TUebOptForm form;
    form.Load(lw::UebOptTyp{});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Chosen before "Erweitert...": still nothing of the finer options.
    form.abfrageModus()->item(3)->click();
    QVERIFY(!form.texteingabePanel()->isVisible());
    QVERIFY(!form.optionsPanel()->isVisible());

    form.erweitertButton()->click();
    QVERIFY(form.texteingabePanel()->isVisible());
    QVERIFY(!form.optionsPanel()->isVisible());
    QCOMPARE(form.texteingabeHinweis()->text(),
             u"Beim Abfragemodus \"Texteingabe\" sind keine weiteren Optionen verfügbar."_s);
    QCOMPARE(form.anzZeichenCheck()->text(), u"Anzahl der Zeichen im Eingabefeld vorgeben <?>"_s);

    // Item 2 is " Einzelabfrage Positionen "; any mode other than text input brings the option
    // groups back.
    form.abfrageModus()->item(2)->click();
    QVERIFY(form.optionsPanel()->isVisible());
    QVERIFY(!form.texteingabePanel()->isVisible());

    // A dialog opened on text input shows the note at once after "Erweitert...".
    lw::TUebOptForm again;
    lw::UebOptTyp typing;
    typing.AbfrageModus = 3;
    typing.AnzZeichenVorgeben = true;
    // Loading mode 3 must already pick the text-input panel, with no click on the mode group.
    again.Load(typing);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    again.erweitertButton()->click();
    QVERIFY(again.texteingabePanel()->isVisible());
    QVERIFY(again.anzZeichenCheck()->isChecked());
}

void TestExerciseOptionDialogs::timeFields_selectTheLimit_whenEdited_data()
{
    QTest::addColumn<int>("dokTyp");
    QTest::addColumn<QString>("field");
    QTest::newRow("assignment minutes") << 0 << u"ZLimitMin"_s;
    QTest::newRow("questions seconds") << 2 << u"ZLimitSek"_s;
    QTest::newRow("cluster minutes") << 4 << u"ZLimitMin"_s;
    QTest::newRow("cross seconds") << 5 << u"ZLimitSek"_s;
}

void TestExerciseOptionDialogs::timeFields_selectTheLimit_whenEdited()
{
    QFETCH(int, dokTyp);
    QFETCH(QString, field);

    const auto dialog = makeDialog(dokTyp);
    auto* time = dialog->findChild<lw::TimeLimitGroup*>();
    time->setValues(2, 3, 0);
    // Shown and focused because key clicks go through the widget's event handling.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* edit = dialog->findChild<lw::TNumEditZ*>(field);
    // Minutes and seconds share the range 0 to 59.
    QCOMPARE(edit->MinValue(), 0);
    QCOMPARE(edit->MaxValue(), 59);
    // Typing, as the pupil does: the field now holds 45, and the limit is chosen.
    edit->setFocus();
    // Without the selection the typed digits would join the text already in the field.
    edit->selectAll();
    QTest::keyClicks(edit, u"45"_s);
    QCOMPARE(edit->GetValue(), 45);
    QCOMPARE(time->value(), 1);
    QVERIFY(time->item(1)->isChecked());
    // A typed 75 is held at 59, in what is stored and, once the field is left, in it.
    edit->selectAll();
    QTest::keyClicks(edit, u"75"_s);
    // Whichever field the row edits, the group's stored minutes or seconds must already hold the
    // clamped 59, before the field is left.
    const int typed = field == u"ZLimitMin"_s ? time->minutes() : time->seconds();
    QCOMPARE(typed, 59);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), u"59"_s);
}

void TestExerciseOptionDialogs::timeFields_loadedValuesSelectNothing()
{
    lw::TUebOptKorbForm form;
    // Loaded minutes and seconds, unlike typed ones, must leave the clock choice where Zeitlimit
    // puts it, at 0 here.
    form.Load({.AbfrageModus = 1, .Zeitlimit = 0, .ZLimitMin = u"9"_s, .ZLimitSek = u"8"_s});
    QCOMPARE(form.zeitLimit()->value(), 0);
    QCOMPARE(form.zeitLimit()->minutes(), 9);
    QCOMPARE(form.zeitLimit()->seconds(), 8);
    QCOMPARE(form.abfrageModus()->value(), 1);
}

void TestExerciseOptionDialogs::feedbackAtTheEnd_locksTheWrongBehaviour()
{
    lw::TUebOptForm form;
    form.Load(lw::UebOptTyp{});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The feedback-time group is hidden until it is offered; once offered it starts at 0, " sofort
    // bei jeder Zuordnung ".
    form.setFeedbackTimeOffered(true);
    QVERIFY(form.riFaRueckmeldung()->isVisible());
    QCOMPARE(form.feedbackTime(), 0);
    QCOMPARE(form.zuordnungFalsch()->value(), 0);

    // Feedback only at the end forces the wrong-answer choice to 1 and locks it, so there are no
    // repeated tries before the end.
    form.riFaRueckmeldung()->item(1)->click();
    QCOMPARE(form.feedbackTime(), 1);
    QCOMPARE(form.zuordnungFalsch()->value(), 1);
    QVERIFY(!form.zuordnungFalsch()->isEnabled());

    form.riFaRueckmeldung()->item(0)->click();
    QVERIFY(form.zuordnungFalsch()->isEnabled());

    form.riFaRueckmeldung()->item(1)->click();
    // Withdrawing the offer resets the feedback time to 0 and unlocks the wrong-answer group, even
    // while item 1 was chosen.
    form.setFeedbackTimeOffered(false);
    QCOMPARE(form.feedbackTime(), 0);
    QVERIFY(form.zuordnungFalsch()->isEnabled());
}

void TestExerciseOptionDialogs::start_storesTheChoice_andTheNextRunShowsIt_data()
{
    QTest::addColumn<int>("dokTyp");
    QTest::addColumn<bool>("keptBetweenRuns");
    QTest::newRow("assignment") << 1 << true;
    QTest::newRow("questions") << 2 << true;
    QTest::newRow("cluster") << 4 << true;
    // The cross dialog's choices last only for the program run; a fresh ProgramSettings read from
    // file shows its defaults again.
    QTest::newRow("cross") << 5 << false;
}

void TestExerciseOptionDialogs::start_storesTheChoice_andTheNextRunShowsIt()
{
    QFETCH(int, dokTyp);
    QFETCH(bool, keptBetweenRuns);

    lw::ProgramSettings settings;
    // Holds what lasts only for the program run; ProgramSettings is what goes to the file.
    lw::OptionDialogMemory memory;
    QList<int> defaults;
    QList<int> chosen;
    whenDialogShows([&](ExerciseOptionDialog* dialog) {
        defaults = shownValues(dialog);
        changeEverything(dialog);
        chosen = shownValues(dialog);
        dialog->startButton()->click();
    });
    // Returns true for "Übung starten" and false for "Abbrechen", as the calls below expect.
    QVERIFY(lw::ShowExerciseOptionsDialog(nullptr, dokTyp, settings, memory));
    // Proves changeEverything really moved every dialog's values, so the comparisons below are not
    // met by the defaults alone.
    QVERIFY(chosen != defaults);
    // The limit was chosen by the time fields and then left for "no clock".
    const lw::ExerciseOptions options = *lw::ExerciseOptionsFor(dokTyp, settings, memory);
    QCOMPARE(options.Zeitlimit, 2);
    QCOMPARE(options.ZeitLimitSekunden, 11 * 60 + 22);

    // Later in the same program run.
    whenDialogShows([&](ExerciseOptionDialog* dialog) {
        QCOMPARE(shownValues(dialog), chosen);
        dialog->cancelButton()->click();
    });
    QVERIFY(!lw::ShowExerciseOptionsDialog(nullptr, dokTyp, settings, memory));

    // The next program run reads what the last one wrote.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Lernwerk.ini"_s);
    {
        lw::QSettingsStore store(path);
        QVERIFY(lw::WriteSettings(store, settings));
    }
    lw::QSettingsStore store(path);
    lw::ProgramSettings next;
    lw::ReadSettings(store, next);
    // A fresh memory, so whatever the third dialog shows can only come from the file.
    lw::OptionDialogMemory nextMemory;
    whenDialogShows([&](ExerciseOptionDialog* dialog) {
        QCOMPARE(shownValues(dialog), keptBetweenRuns ? chosen : defaults);
        dialog->cancelButton()->click();
    });
    QVERIFY(!lw::ShowExerciseOptionsDialog(nullptr, dokTyp, next, nextMemory));
}

void TestExerciseOptionDialogs::cancel_keepsTheLastValues_data()
{
    QTest::addColumn<int>("dokTyp");
    // Type 6 is expected to open the assignment dialog as well.
    QTest::newRow("assignment") << 6;
    QTest::newRow("questions") << 3;
    QTest::newRow("cluster") << 4;
    QTest::newRow("cross") << 5;
}

void TestExerciseOptionDialogs::cancel_keepsTheLastValues()
{
    QFETCH(int, dokTyp);

    const lw::ProgramSettings before;
    lw::ProgramSettings settings = before;
    lw::OptionDialogMemory memory;
    bool changed = false;
    whenDialogShows([&](ExerciseOptionDialog* dialog) {
        const QList<int> shown = shownValues(dialog);
        changeEverything(dialog);
        changed = shownValues(dialog) != shown;
        dialog->cancelButton()->click();
    });
    QVERIFY(!lw::ShowExerciseOptionsDialog(nullptr, dokTyp, settings, memory));
    QVERIFY(changed);
    // Neither the settings nor the run's memory take anything from a cancelled dialog, although
    // every value in it was changed.
    QVERIFY(settings == before);
    QVERIFY(memory == lw::OptionDialogMemory{});
}

void TestExerciseOptionDialogs::showCheckBox_isOneSettingOfAllFourDialogs()
{
    lw::ProgramSettings settings;
    lw::OptionDialogMemory memory;

    // Cleared and cancelled in one dialog: still written back.
    whenDialogShows([](ExerciseOptionDialog* dialog) {
        QVERIFY(dialog->showCheck()->isChecked());
        dialog->showCheck()->click();
        dialog->cancelButton()->click();
    });
    QVERIFY(!lw::ShowExerciseOptionsDialog(nullptr, 0, settings, memory));
    // The check lives in the memory, not in each dialog's settings, so types 0, 4 and 5 share it.
    QVERIFY(!memory.DialogVorJederUebung);

    // Another type's dialog shows it cleared; set again there, it holds for all.
    whenDialogShows([](ExerciseOptionDialog* dialog) {
        QCOMPARE(dialog->objectName(), u"TUebOptKorbForm"_s);
        QVERIFY(!dialog->showCheck()->isChecked());
        dialog->showCheck()->click();
        dialog->startButton()->click();
    });
    QVERIFY(lw::ShowExerciseOptionsDialog(nullptr, 4, settings, memory));
    QVERIFY(memory.DialogVorJederUebung);

    whenDialogShows([](ExerciseOptionDialog* dialog) {
        QCOMPARE(dialog->objectName(), u"TUebOptKreuzverbindungForm"_s);
        QVERIFY(dialog->showCheck()->isChecked());
        dialog->cancelButton()->click();
    });
    QVERIFY(!lw::ShowExerciseOptionsDialog(nullptr, 5, settings, memory));
}

void TestExerciseOptionDialogs::askExerciseOptions_withAndWithoutTheDialog()
{
    lw::ProgramSettings settings;
    settings.UebOptKorb.Zeitlimit = 1;
    settings.UebOptKorb.ZLimitMin = u"1"_s;
    lw::OptionDialogMemory memory;
    // With the flag cleared, AskExerciseOptions is expected to skip the dialog and hand back the
    // stored cluster values.
    memory.DialogVorJederUebung = false;

    // The box cleared: the caller starts without the dialog and gets the last values.
    bool dialogCame = false;
    QTimer guard;
    // Every 5 ms the guard closes any modal window that appears and notes that one came, so an
    // unexpected dialog cannot block the test.
    connect(&guard, &QTimer::timeout, this, [&dialogCame] {
        if (auto* modal = QApplication::activeModalWidget()) {
            dialogCame = true;
            modal->close();
        }
    });
    guard.start(5);
    lw::ExerciseOptions out;
    QVERIFY(lw::AskExerciseOptions(nullptr, 4, memory.DialogVorJederUebung, settings, memory, out));
    // Type 7 gets no dialog and the call returns false even when asked to show one.
    QVERIFY(!lw::AskExerciseOptions(nullptr, 7, true, settings, memory, out));
    // Gives the guard about six more ticks to catch a dialog that comes late.
    QTest::qWait(30);
    QVERIFY(!dialogCame);
    guard.stop();
    QCOMPARE(out.Zeitlimit, 1);
    // One minute from ZLimitMin "1" and no seconds: 1 * 60 + 0 = 60.
    QCOMPARE(out.ZeitLimitSekunden, 60);
    QCOMPARE(out.Zuordnungsziele, 2);

    // With the dialog: its choice comes back; "Abbrechen" leaves out alone.
    whenDialogShows([](ExerciseOptionDialog* dialog) {
        // Type 4 opens the cluster dialog, so the cast reaches its clock group; item 2 is "Ohne
        // Zeitlimit, ohne Uhr".
        static_cast<lw::TUebOptKorbForm*>(dialog)->zeitLimit()->item(2)->click();
        dialog->startButton()->click();
    });
    QVERIFY(lw::AskExerciseOptions(nullptr, 4, true, settings, memory, out));
    QCOMPARE(out.Zeitlimit, 2);

    const lw::ExerciseOptions kept = out;
    whenDialogShows([](ExerciseOptionDialog* dialog) {
        static_cast<lw::TUebOptKorbForm*>(dialog)->zeitLimit()->item(0)->click();
        dialog->cancelButton()->click();
    });
    // The cancelled dialog's choice of item 0 must not reach out; the values from the last start
    // stay.
    QVERIFY(!lw::AskExerciseOptions(nullptr, 4, true, settings, memory, out));
    QVERIFY(out == kept);
}

// QTEST_MAIN builds the QApplication that all the widget tests above need.
QTEST_MAIN(TestExerciseOptionDialogs)
#include "tst_exerciseoptiondialogs.moc"
