// Every window of the program is built from the program's own controls: each command
// button is an own button with its face, and the main window's bars are panels that
// show the current mode, numbering and tool pressed.
#include "../exercise/exercisewindow.h"
#include "common/recordingmailhandoff.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/thoverpanel.h"
#include "common/ui/tinfobox.h"
#include "common/ui/tinfoboxform.h"
#include "common/ui/tmeldform.h"
#include "exercise/highscores.h"
#include "exercise/ui/tbestlistform.h"
#include "exercise/ui/tbestlistverzform.h"
#include "exercise/ui/tkennzinfobox.h"
#include "exercise/ui/tnameeingabeform.h"
#include "exercise/ui/tnotenskalaform.h"
#include "exercise/ui/tprotkomform.h"
#include "exercise/ui/tspuzzleoptform.h"
#include "exercise/ui/tuebfertigform.h"
#include "exercise/ui/tueboptform.h"
#include "exercise/ui/tueboptfragenform.h"
#include "exercise/ui/tueboptkorbform.h"
#include "exercise/ui/tueboptkreuzverbindungform.h"
#include "exercise/ui/tuebprotokollform.h"
#include "exercise/ui/tuebungsrueckmeldungform.h"
#include "exercise/ui/widgetexercisehost.h"
#include "common/ui/tnotizboxform.h"
#include "common/ui/tverknuepfungenform.h"
#include "mainwindow/ui/tform1.h"
#include "mainwindow/ui/tmailform.h"
#include "mainwindow/ui/thumbnaildialog.h"
#include "mainwindow/ui/tinfopasswortform.h"
#include "mainwindow/ui/tthemenlisteform.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "support/recordingmessages.h"
#include "support/recordingsound.h"

#include <functional>
#include <memory>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;

namespace {

// What the windows made beside the main window talk to; it outlives the main window.
struct Recorders {
    // Handed to the feedback settings window built in the test rows.
    lwtest::RecordingSound sound;
    // Handed to the protocol window built in the test rows.
    lwtest::RecordingMailHandOff mail;
};

// A main window of a fresh installation holding a free assignment of three labels.
struct Program : Recorders, lwtest::ExerciseWindow {
    // Searches every descendant of the main window by object name and returns the first match, or
    // nullptr when no widget has that name.
    lw::THoverPanel* panel(const QString& name) const
    {
        return form->findChild<lw::THoverPanel*>(name);
    }
    // The tool panels have no names of their own; their captions tell them apart.
    lw::THoverPanel* panelCaptioned(const QString& caption) const
    {
        // Walks every hover panel under the main window and returns the first whose caption
        // matches exactly, including case and spaces.
        for (lw::THoverPanel* panel : form->findChildren<lw::THoverPanel*>())
            if (panel->Caption() == caption)
                return panel;
        // A null result lets the caller's QVERIFY2 report which caption it could not find.
        return nullptr;
    }
};

// Makes a window of the program over the main window, or puts the main window into a
// state that brings more controls; returns what to walk over besides the main window.
using WindowMaker = std::function<QWidget*(Program&)>;

// Qt's composite controls make helper buttons of their own: the corner of a table, the
// overflow arrow of a menu bar or tool bar, the scroll arrows of a tab bar, the clear
// button of a line edit. A button whose parent is such a control is theirs.
bool madeByQtControl(const QAbstractButton* button)
{
    // A button without a parent widget is not filtered here, so it is still checked as a command
    // button.
    const QWidget* parent = button->parentWidget();
    if (!parent)
        return false;
    // inherits() compares class names through the meta-object, so subclasses of these controls are
    // caught too.
    for (const char* control : {"QAbstractItemView", "QMenuBar", "QToolBar", "QTabBar", "QLineEdit",
                                "QAbstractSpinBox", "QComboBox"}) {
        if (parent->inherits(control))
            return true;
    }
    return false;
}

// Radio buttons and check boxes are choices, not commands.
bool isChoice(const QAbstractButton* button)
{
    // qobject_cast also matches subclasses, so a derived radio button or check box is skipped as
    // well.
    return qobject_cast<const QRadioButton*>(button) || qobject_cast<const QCheckBox*>(button);
}

QString describe(const QAbstractButton* button)
{
    // Builds the failure message from class names and texts, for example QPushButton "OK"
    // (okButton) in lw::TUebOptForm, which names the button's class, caption, object name and
    // window class.
    return u"%1 \"%2\" (%3) in %4"_s.arg(
        QString::fromLatin1(button->metaObject()->className()), button->text(),
        button->objectName(), QString::fromLatin1(button->window()->metaObject()->className()));
}

} // namespace

// Registers the std::function type so that QTest::addColumn and QFETCH can carry it as row data.
Q_DECLARE_METATYPE(WindowMaker)

class TestWindowControls : public QObject {
    Q_OBJECT

private slots:
    // Keeps the application running when the windows that each row shows are deleted, so later
    // rows still have an application.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void everyCommandButtonIsOurOwn_data();
    void everyCommandButtonIsOurOwn();
    void panelsShowWhatIsChosen_data();
    void panelsShowWhatIsChosen();
    void modePanelsFollowTheRun();
};

void TestWindowControls::everyCommandButtonIsOurOwn_data()
{
    // Each row's maker builds the window to walk, or returns null after changing the main window.
    QTest::addColumn<WindowMaker>("make");
    // The window's command buttons by name, which the walk must meet among its own.
    QTest::addColumn<QStringList>("buttons");
    // Wraps each lambda in a WindowMaker so that the value streamed into the row has exactly the
    // column's type, because QTest compares the row type with the column type.
    const auto over = [](auto make) { return WindowMaker(make); };
    const QStringList okCancel{u"OKBtn"_s, u"AbbrechenBtn"_s};
    const QStringList textWindow{u"DruckenBtn"_s, u"SpeichernBtn"_s, u"KopierenBtn"_s,
                                 u"SchliessenBtn"_s};

    // Returns null, so only the main window is walked and no button names are required.
    QTest::newRow("main window") << over([](Program&) -> QWidget* { return nullptr; })
                                 << QStringList();
    QTest::newRow("main window, typed answers") << over([](Program& p) -> QWidget* {
        // The settings change before the start action fires, so the run that starts uses them, and
        // the main window is expected to show UebOkBtn.
        p.form->state().settings().UebOpt.AbfrageModus = 3;
        p.form->state().settings().UebStatusInfo = true;
        p.form->action(u"UebungStart1"_s)->trigger();
        return nullptr;
    }) << QStringList{u"UebOkBtn"_s};
    // The assignment options expect an extra button beside OK and Cancel.
    QTest::newRow("options: assignment")
        << over([](Program& p) -> QWidget* { return new lw::TUebOptForm(p.form.get()); })
        << okCancel + QStringList{u"ErweitertBtn"_s};
    QTest::newRow("options: questions")
        << over([](Program& p) -> QWidget* { return new lw::TUebOptFragenForm(p.form.get()); })
        << okCancel;
    QTest::newRow("options: cluster")
        << over([](Program& p) -> QWidget* { return new lw::TUebOptKorbForm(p.form.get()); })
        << okCancel;
    QTest::newRow("options: cross-assignment") << over([](Program& p) -> QWidget* {
        return new lw::TUebOptKreuzverbindungForm(p.form.get());
    }) << okCancel;
    QTest::newRow("options: sliding puzzle")
        << over([](Program& p) -> QWidget* { return new lw::TSPuzzleOptForm(p.form.get()); })
        << okCancel;
    QTest::newRow("pupil's name") << over([](Program& p) -> QWidget* {
        return new lw::TNameEingabeForm(u"Anna"_s, p.form.get());
    }) << okCancel;
    QTest::newRow("result window")
        << over([](Program& p) -> QWidget* {
               auto* w = new lw::TUebFertigForm(p.form.get());
               // Switches the entry button on before the walk, because BestListEintragenBtn is
               // among the names this row expects.
               w->setEntryButtonVisible(true);
               return w;
           })
        << QStringList{u"WiederholenBtn"_s, u"LernansichtBtn"_s, u"ProtokollBtn"_s,
                       u"BestenlisteBtn"_s, u"BestListEintragenBtn"_s};
    QTest::newRow("protocol window") << over([](Program& p) -> QWidget* {
        return new lw::TUebProtokollForm(p.messages, p.mail, p.dir.filePath(u"prot"_s), QString(),
                                         false, p.form.get());
    }) << QStringList{u"KopierenBtn"_s,  u"SpeichernBtn"_s, u"DruckenBtn"_s,
                      u"KommentarBtn"_s, u"EMailBtn"_s,     u"SchliessenBtn"_s};
    QTest::newRow("protocol comment")
        << over([](Program& p) -> QWidget* { return new lw::TProtKomForm(p.form.get()); })
        << okCancel;
    QTest::newRow("high-score list") << over([](Program& p) -> QWidget* {
        // A single entry is enough to fill the list.
        const QList<lw::BestListDataTyp> entries{{u"Anna"_s, u"PC-01"_s, 45356.625, 61000, 0.5}};
        return new lw::TBestListForm(false, entries, p.messages, QString(), p.form.get());
    })
                                     << QStringList{u"DruckenBtn"_s, u"SpeichernBtn"_s,
                                                    u"ZwischenablageBtn"_s, u"SchliessenBtn"_s};
    QTest::newRow("folders") << over([](Program& p) -> QWidget* {
        return new lw::TBestListVerzForm(p.messages, p.form.get());
    })
                             << okCancel + QStringList{u"BestListBtn"_s, u"ProtBtn"_s,
                                                       u"ChronikBtn"_s, u"TauschboerseBtn"_s,
                                                       u"BilderGalerieBtn"_s};
    QTest::newRow("grade scale") << over([](Program& p) -> QWidget* {
        return new lw::TNotenskalaForm(p.messages, p.form.get());
    }) << okCancel;
    QTest::newRow("feedback settings") << over([](Program& p) -> QWidget* {
        return new lw::TUebungsrueckmeldungForm(p.sound, p.messages, p.dir.filePath(u"sound"_s),
                                                p.form.get());
    }) << okCancel + QStringList{u"RichtigTestBtn"_s, u"FalschTestBtn"_s};
    QTest::newRow("key figures explained")
        << over([](Program& p) -> QWidget* { return new lw::TKennzInfoBox(p.form.get()); })
        << QStringList{u"SchliessenBtn"_s};
    QTest::newRow("thumbnails") << over([](Program& p) -> QWidget* {
        return new lw::ThumbnailDialog(p.form.get());
    }) << okCancel;
    QTest::newRow("link password")
        << over([](Program& p) -> QWidget* { return new lw::TInfoPasswortForm(p.form.get()); })
        << okCancel;
    QTest::newRow("topic list") << over([](Program& p) -> QWidget* {
        return new lw::TThemenlisteForm(p.messages, p.form.get());
    }) << textWindow;
    QTest::newRow("info window") << over([](Program& p) -> QWidget* {
        return new lw::TInfoboxForm(p.form.get());
    }) << textWindow;
    // An empty name list: the progress window's buttons are still walked, but none must be found
    // by name.
    QTest::newRow("progress") << over([](Program& p) -> QWidget* {
        return new lw::TMeldForm(p.form.get());
    }) << QStringList();
    QTest::newRow("about") << over([](Program& p) -> QWidget* {
        return new lw::TInfoBox(p.form->state().ApplicationTitle(), p.form.get());
    }) << QStringList{u"OkBtn"_s};
    QTest::newRow("note box") << over([](Program& p) -> QWidget* {
        return new lw::TNotizboxForm(p.messages, {}, p.form.get());
    }) << QStringList{u"DruckenBtn"_s,   u"SpeichernBtn"_s, u"ZwischenablageBtn"_s,
                      u"LoeschenBtn"_s,  u"AusDateiBtn"_s,  u"AusZwischenablageBtn"_s,
                      u"SchliessenBtn"_s};
    QTest::newRow("link fields") << over([](Program& p) -> QWidget* {
        return new lw::TVerknuepfungenForm(p.messages, p.form.get());
    }) << QStringList{u"DurchsuchenBtn1"_s, u"LoeschenBtn1"_s, u"DurchsuchenBtn4"_s,
                      u"LoeschenBtn4"_s,    u"OKBtn"_s,        u"AbbrechenBtn"_s};
    QTest::newRow("mail") << over([](Program& p) -> QWidget* {
        return new lw::TMailForm(p.form.get());
    }) << okCancel;
}

void TestWindowControls::everyCommandButtonIsOurOwn()
{
    QFETCH(WindowMaker, make);
    QFETCH(QStringList, buttons);
    // Each row builds a fresh program, so state set up by an earlier row does not leak into this
    // one.
    Program p;
    QVERIFY(QTest::qWaitForWindowExposed(p.form.get()));
    // The made window has the main window as parent. Because it is declared after p, it is
    // destroyed first and removes itself from the main window's children before the main window
    // goes away.
    std::unique_ptr<QWidget> window(make(p));
    // Rows that only change the main window return null, so there is nothing extra to show.
    if (window) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Whatever the program made so far, the main window and its helper windows included.
    const QList<QWidget*> widgets = QApplication::allWidgets();
    // allWidgets also returns hidden widgets, so buttons on invisible pages must pass as well.
    for (QWidget* widget : widgets) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (!button || isChoice(button) || madeByQtControl(button))
            continue;
        // Each remaining button must be the program's TBitBtn2; the message names the one that is
        // not.
        auto* own = qobject_cast<lw::TBitBtn2*>(button);
        QVERIFY2(own, qPrintable(describe(button)));
        // It looks like the program's buttons: a face picture behind its caption.
        QVERIFY2(!own->Glyph().isNull(), qPrintable(describe(button)));
    }
    // The names are looked up recursively in the made window, or in the main window when no window
    // was made.
    const QWidget* shown = window ? window.get() : p.form.get();
    // as_const keeps the range-for from detaching the QStringList.
    for (const QString& name : std::as_const(buttons))
        QVERIFY2(shown->findChild<lw::TBitBtn2*>(name), qPrintable(name));
}

void TestWindowControls::panelsShowWhatIsChosen_data()
{
    QTest::addColumn<QStringList>("group");
    QTest::addColumn<bool>("named"); // false: found by caption
    // The index into group of the panel whose click is checked.
    QTest::addColumn<int>("clicked");
    // The numbering panels are found by object name.
    const QStringList numbering{u"NummerModeSort"_s, u"NummerModeZufall"_s, u"NummerModeFragez"_s};
    QTest::newRow("numbered in order") << numbering << true << 0;
    QTest::newRow("numbered at random") << numbering << true << 1;
    QTest::newRow("question marks") << numbering << true << 2;
    // The tool panels are found by caption.
    const QStringList tools{u"Zeiger"_s, u"Hand"_s};
    QTest::newRow("hand") << tools << false << 1;
    QTest::newRow("pointer") << tools << false << 0;
}

void TestWindowControls::panelsShowWhatIsChosen()
{
    QFETCH(QStringList, group);
    QFETCH(bool, named);
    QFETCH(int, clicked);
    Program p;
    QVERIFY(QTest::qWaitForWindowExposed(p.form.get()));
    QList<lw::THoverPanel*> panels;
    for (const QString& key : group) {
        // named chooses between the object-name search and the caption search.
        panels.append(named ? p.panel(key) : p.panelCaptioned(key));
        QVERIFY2(panels.last(), qPrintable(key));
    }
    // Start from another choice, so that the click is what moves the pressed look.
    QTest::mouseClick(panels.at((clicked + 1) % panels.size()), Qt::LeftButton);
    // With three numbering panels and clicked 2, the first click goes to panel 0 and this one to
    // panel 2; with the tools and clicked 0, the first click goes to panel 1.
    QTest::mouseClick(panels.at(clicked), Qt::LeftButton);
    // Only the clicked panel may look pressed, so the group behaves as a single choice.
    for (int i = 0; i < panels.size(); ++i)
        QCOMPARE(panels.at(i)->Checked(), i == clicked);
}

void TestWindowControls::modePanelsFollowTheRun()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowExposed(p.form.get()));
    // The exercise panel starts a run; the other panel is the learning view, or the cancel button
    // while a run is active.
    lw::THoverPanel* exercise = p.panel(u"UebungenBtn"_s);
    lw::THoverPanel* back = p.panel(u"LernKartBtn"_s);
    QVERIFY(exercise && back);
    QCOMPARE(exercise->Caption(), u"Individual- Übung"_s);
    // A fresh program starts in the learning view, with its panel pressed and the exercise panel
    // not.
    QVERIFY(back->Checked());
    QVERIFY(!exercise->Checked());

    // Clicking the exercise panel must start a run.
    QTest::mouseClick(exercise, Qt::LeftButton);
    QVERIFY(p.form->exercise()->run().running());
    QVERIFY(exercise->Checked());
    QVERIFY(!back->Checked());
    // While the run is active, the learning-view panel turns into the cancel command, in both its
    // caption and its tooltip.
    QCOMPARE(back->Caption(), u"Übung abbrechen"_s);
    QCOMPARE(back->toolTip(), u"Übung abbrechen"_s);

    // The queued answer is used by the question that the click on back asks.
    p.messages.answers.append(lw::Messages::Answer::Yes); // "Übung wirklich abbrechen?"
    QTest::mouseClick(back, Qt::LeftButton);
    // After the Yes answer the run stops, the pressed look moves back and the caption returns to
    // the learning view.
    QVERIFY(!p.form->exercise()->run().running());
    QVERIFY(back->Checked());
    QVERIFY(!exercise->Checked());
    QCOMPARE(back->Caption(), u"Lernansicht"_s);
}

// Creates the QApplication and runs the private slots in the order they are declared.
QTEST_MAIN(TestWindowControls)
#include "tst_windowcontrols.moc"
