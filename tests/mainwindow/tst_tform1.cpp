// The main window on screen: where the tool bar goes, settings that survive shutdown and
// the next start, the command line in the caption, the close button and the file
// commands with their questions, and the window's own commands and keys.
#include "common/ui/tbitbtn2.h"
#include "common/ui/thoverpanel.h"
#include "document/documentreader.h"
#include "document/fileerrors.h"
#include "mainstatefixture.h"
#include "mainwindow/ui/tform1.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "platform/shell.h"
#include "support/recordingmessages.h"
#include "support/standin.h"
#include "support/tempfiles.h"

#include <memory>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;
using Answer = lw::Messages::Answer;

namespace {

// The caption shown when no document is open; with one, " - " and the file name follow it.
const QString kCaption = u"Lernwerk - Interaktive Lernmaterialien"_s;
// The title written into the test documents; the title label shows it after the entry number "(1)
// ".
const QString kTitel = u"Erste Seite"_s;

// Records what the window hands to the desktop and reports a scripted result.
class RecordingShell final : public lw::Shell {
public:
    // Starts nothing: each target is appended in call order and the scripted result is returned,
    // so the help tests can check both the address and the failure path.
    bool open(const QString& target) override
    {
        targets.append(target);
        return succeeds;
    }
    QStringList targets;
    // Failure by default, so a test that does not set it sees the no-browser path.
    bool succeeds = false;
};

// A window on stores that outlive it, with the test's messages and shell in place. The
// window goes first, before the recorders it talks to.
class Window {
public:
    // The form is built on the installation's folders and the outer stores, then told to use this
    // object's messages and shell instead of real dialogs and the desktop.
    explicit Window(lwtest::Installation& inst, lw::MemorySettingsStore& store,
                    lw::MemorySecretStore& secrets)
        : form(std::make_unique<lw::TForm1>(store, secrets, inst.folders()))
    {
        form->setMessages(&messages);
        form->setShell(&shell);
    }
    lw::TForm1* operator->() { return form.get(); }
    lw::TForm1& operator*() { return *form; }
    lw::MainState& state() { return form->state(); }

    // Searches every descendant of the form by object name; a missing child gives null plus a
    // warning that names it.
    template <typename T> T* child(const QString& name)
    {
        T* found = form->findChild<T*>(name);
        if (!found)
            qWarning("no child %s", qPrintable(name));
        return found;
    }
    lw::THoverPanel* collapseButton() { return child<lw::THoverPanel>(u"KlappBtn"_s); }
    // The side of the page the tool bar and its collapse button are laid out on, as the
    // user sees it: "left", "right", or "split" when the two are apart. A collapsed bar
    // is hidden, so only its button counts then.
    QString toolBarSide()
    {
        // Every x is mapped into the central widget's coordinates, so widgets with different
        // parents can be compared.
        const QWidget* central = form->centralWidget();
        const auto x = [central](const QWidget* w) { return w->mapTo(central, QPoint()).x(); };
        QWidget* bar = child<QWidget>(u"WerkzeugPan"_s);
        const int page = x(child<QWidget>(u"Seite"_s));
        // Example: with the page at x 0 and the button at x 950, buttonLeft is false, and the
        // answer is "right" unless a visible bar lies left of the page.
        const bool buttonLeft = x(collapseButton()) < page;
        if (bar->isVisible() && (x(bar) < page) != buttonLeft)
            return u"split"_s;
        return buttonLeft ? u"left"_s : u"right"_s;
    }
    bool showAndWait()
    {
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }

    RecordingMessages messages;
    RecordingShell shell;
    std::unique_ptr<lw::TForm1> form;
};

// One installation with its stores, shared by the windows of consecutive runs.
struct Setup {
    lwtest::Installation inst;
    lw::MemorySettingsStore store;
    lw::MemorySecretStore secrets;
    // Each call builds a new window on the same installation and stores, so a later window reads
    // what an earlier one wrote at shutdown.
    std::unique_ptr<Window> open() { return std::make_unique<Window>(inst, store, secrets); }
};

} // namespace

class TestTForm1 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultsAfterActivation();
    void centralOptionsDecideTheToolBarSide_data();
    void centralOptionsDecideTheToolBarSide();
    void settingsSurviveShutdownAndStart();
    void commandLineDocumentInCaptionAndTitle();
    void textsFromFilesShowAsWritten_data();
    void textsFromFilesShowAsWritten();
    void closeButtonAsksAndStays_data();
    void closeButtonAsksAndStays();
    void abortedExerciseGivesBackTheLearningViewMenus();
    void closeCommandAsksFirst_data();
    void closeCommandAsksFirst();
    void fileCommandsOnlyInTheLearningView();
    void saveCommands();
    void menuEntries_data();
    void menuEntries();
    void windowModes_data();
    void windowModes();
    void collapseToolBar_data();
    void collapseToolBar();
    void shiftAltGBringsTheWindowBack();
    void helpOpensTheIndexOrSaysWhy_data();
    void helpOpensTheIndexOrSaysWhy();
    void helpGoesThroughXdgOpen_data();
    void helpGoesThroughXdgOpen();
    void titleClickHidesAndShowsTheTitle();
};

void TestTForm1::initTestCase()
{
    // Windows of several runs come and go; closing one must not end the test program.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestTForm1::defaultsAfterActivation()
{
    Setup setup;
    auto w = setup.open();
    (*w)->Activate({});
    QVERIFY(w->showAndWait());

    // Without any configuration the bar stands on the right.
    QVERIFY(!(*w)->toolBarLeft());
    QCOMPARE(w->toolBarSide(), u"right"_s);
    QVERIFY((*w)->action(u"WerkzeugRechts1"_s)->isChecked());
    QVERIFY(!(*w)->action(u"WerkzeugLinks1"_s)->isChecked());
    QCOMPARE(w->collapseButton()->Caption(), u">"_s);
    const lw::ProgramSettings& s = w->state().settings();
    QVERIFY(s.Sound);
    QVERIFY(s.UebNameEingabe);
    // The five default grade quotas are compared as one array, in order.
    QCOMPARE(s.NoteMinQuote, (std::array<double, 5>{0.85, 0.70, 0.55, 0.40, 0.25}));
    QCOMPARE(s.NetzKomKanal, u"MASTER-1"_s);

    QCOMPARE((*w)->windowTitle(), kCaption);
    QCOMPARE((*w)->titleLabel()->text(), u" (ohne Titel)"_s);
    QVERIFY((*w)->startPanel()->isVisible());
    auto* panel = qobject_cast<QLabel*>((*w)->startPanel());
    QVERIFY(panel);
    QCOMPARE(panel->text(),
             u"Um ein Lernwerk-Dokument anzuzeigen,\n\nrufen Sie das Menü \"Themenauswahl\" "
             u"oder \"Datei / Öffnen\" auf.\n\n\n\nUm ein neues Dokument anzulegen, verwenden "
             u"Sie das Menü \"Autorenfunktion\".\n\n\n\nFür einen neuen Tafelanschrieb\n\n"
             u"klicken Sie auf den Knopf \"Neues Blatt\" (rechts bei Tafelanschrieb).\n"_s);
    // 0x6A6F6F is a Windows colour value: red in the low byte.
    QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(0x6F, 0x6F, 0x6A));
    // A plain start asks nothing and reports nothing.
    QVERIFY(w->messages.entries.isEmpty());
}

void TestTForm1::centralOptionsDecideTheToolBarSide_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("left");

    // WerkzeugPos=1 from the central file moves the bar left only when OptionenDefZentral=1; with
    // 0 or without the switch it stays right.
    QTest::newRow("enabled") << "[Optionen]\r\nOptionenDefZentral=1\r\nWerkzeugPos=1\r\n"_ba
                             << true;
    QTest::newRow("switched off") << "[Optionen]\r\nOptionenDefZentral=0\r\nWerkzeugPos=1\r\n"_ba
                                  << false;
    QTest::newRow("without switch") << "[Optionen]\r\nWerkzeugPos=1\r\n"_ba << false;
}

void TestTForm1::centralOptionsDecideTheToolBarSide()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, left);

    Setup setup;
    // The file has to be in place before the window is opened, because Activate reads it.
    QVERIFY(setup.inst.writeConfig(ini));
    auto w = setup.open();
    (*w)->Activate({});
    QVERIFY(w->showAndWait());

    QCOMPARE((*w)->toolBarLeft(), left);
    QCOMPARE(w->toolBarSide(), left ? u"left"_s : u"right"_s);
    QCOMPARE((*w)->action(u"WerkzeugLinks1"_s)->isChecked(), left);
    // The arrow on the collapse button points toward the side the bar stands on.
    QCOMPARE(w->collapseButton()->Caption(), left ? u"<"_s : u">"_s);
}

void TestTForm1::settingsSurviveShutdownAndStart()
{
    Setup setup;
    {
        auto w = setup.open();
        (*w)->Activate({});
        QVERIFY(w->showAndWait());
        (*w)->action(u"WerkzeugLinks1"_s)->trigger();
        // QTRY waits, because the new layout can take effect only after events are processed.
        QTRY_COMPARE(w->toolBarSide(), u"left"_s);
        w->state().settings().DokSeitRatioArt = 0;
        w->state().settings().TBKennwort = u"geheim"_s;
        // Nothing is written before the program ends.
        QVERIFY(setup.store.names().isEmpty());
        // close() succeeds without any question, because no document and no exercise are open.
        QVERIFY((*w)->close());
        QVERIFY(!(*w)->isVisible());
        QVERIFY(w->messages.entries.isEmpty());
    }
    // The left position is stored as 1 under the table's spelling.
    QCOMPARE(setup.store.value(u"Opt-WerkzeugPos"_s).value_or(QVariant()).toInt(), 1);
    // The password lands in the secret store and never in the plain settings.
    QCOMPARE(setup.secrets.secrets().value(u"TB-Kennwort"_s), u"geheim"_s);
    QVERIFY(!setup.store.value(u"TB-Kennwort"_s));

    // A second run on the same stores has to start with the settings of the first.
    auto w = setup.open();
    (*w)->Activate({});
    QVERIFY(w->showAndWait());
    QVERIFY((*w)->toolBarLeft());
    QCOMPARE(w->toolBarSide(), u"left"_s);
    QVERIFY((*w)->action(u"WerkzeugLinks1"_s)->isChecked());
    QCOMPARE(w->state().settings().DokSeitRatioArt, 0);
    QCOMPARE(w->state().settings().TBKennwort, u"geheim"_s);
    // The fixed ratio is off, so a new document keeps its base picture's ratio.
    QCOMPARE(w->state().seitRatioVorgabe().SeitRatioArt, 0);
}

void TestTForm1::commandLineDocumentInCaptionAndTitle()
{
    Setup setup;
    const QString path = lwtest::writeDocument(setup.inst.path(u"themen/a.lwd"_s), kTitel);
    QVERIFY(!path.isEmpty());
    auto w = setup.open();
    (*w)->Activate({path});
    QVERIFY(w->showAndWait());

    QVERIFY(w->messages.entries.isEmpty());
    // The caption names only the file, not its folder.
    QCOMPARE((*w)->windowTitle(), kCaption + u" - a.lwd"_s);
    // The only document of its folder is entry 1 of the topic list.
    QCOMPARE((*w)->titleLabel()->text(), u"(1) "_s + kTitel);
    QVERIFY(!(*w)->startPanel()->isVisible());
    // The current folder becomes the document's folder, with a trailing slash.
    QCOMPARE(w->state().currentFolder(), setup.inst.path(u"themen/"_s));

    // A second activation changes nothing: the command line counts once.
    (*w)->Activate({setup.inst.root()});
    QCOMPARE(w->state().currentFolder(), setup.inst.path(u"themen/"_s));
    QCOMPARE((*w)->windowTitle(), kCaption + u" - a.lwd"_s);
}

void TestTForm1::textsFromFilesShowAsWritten_data()
{
    // Each text is used as a document title and as the name of a folder and a file, so
    // it holds no "/".
    QTest::addColumn<QString>("text");
    // Each row is text that a label, caption or menu could read as markup, an access key or a
    // window-title placeholder.
    QTest::newRow("tags") << u"<b>fett<i>kursiv"_s;
    QTest::newRow("picture") << u"<img src=\"zero\" width=4000 height=4000>"_s;
    QTest::newRow("entities") << u"&amp; &lt;tag&gt; &#65;"_s;
    QTest::newRow("access key and changed marker") << u"Tom & Jerry [*]"_s;
    QTest::newRow("long line") << u"<u>"_s + QString(3000, u'W');
}

void TestTForm1::textsFromFilesShowAsWritten()
{
    QFETCH(QString, text);
    Setup setup;
    // Only the first 200 characters name the folder and the file, so even the long-line row gives
    // a usable file name.
    const QString folder = setup.inst.path(u"themen/"_s) + text.left(200);
    const QString fileName = text.left(200) + u".lwd"_s;
    const QString path = lwtest::writeDocument(folder + u'/' + fileName, text);
    QVERIFY(!path.isEmpty());
    auto w = setup.open();
    (*w)->Activate({path});
    QVERIFY(w->showAndWait());

    // The title line, the caption and the topic menu show the characters themselves.
    QLabel* title = (*w)->titleLabel();
    // Plain text keeps tags, pictures and entities from being rendered.
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QCOMPARE(title->text(), u"(1) "_s + text);
    // What the window system shows: "[*]" is no changed-marker here.
    QCOMPARE((*w)->windowHandle()->title(), kCaption + u" - "_s + fileName);
    const QAction* entry = (*w)->findChild<QAction*>(u"MenueThemaItem0"_s);
    QVERIFY(entry);
    // Each "&" is doubled so that it shows as a character instead of marking an access key; "Tom &
    // Jerry" becomes "Tom && Jerry" after the prefix "&1:  ".
    QCOMPARE(entry->text(), u"&1:  "_s + QString(text).replace(u'&', u"&&"_s));

    // A message box naming the folder shows it as written as well.
    (*w)->setMessages(nullptr);
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        const auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
        shown = label ? label->text() : QString();
        format = label ? label->textFormat() : Qt::AutoText;
        box->reject();
    });
    const QString missing = folder + u"/fehlt.lwd"_s;
    // Opening a file that does not exist fails and reports it in the box.
    QVERIFY(!w->state().OpenDocument(missing));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown, lw::FileMissingMessage(missing));
}

void TestTForm1::closeButtonAsksAndStays_data()
{
    // The answers are used in the order the questions come.
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("ends");

    // Saying No to ending the exercise stops at the first question, and the window stays open.
    QTest::newRow("exercise: No") << QList<Answer>{Answer::No} << 1 << false;
    QTest::newRow("exercise: Yes, changes: Cancel")
        << QList<Answer>{Answer::Yes, Answer::Cancel} << 2 << false;
    // Yes ends the exercise, and No to saving the changes lets the program end without writing the
    // document.
    QTest::newRow("exercise: Yes, changes: No")
        << QList<Answer>{Answer::Yes, Answer::No} << 2 << true;
}

void TestTForm1::closeButtonAsksAndStays()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(int, questions);
    QFETCH(bool, ends);

    Setup setup;
    const QString path = lwtest::writeDocument(setup.inst.path(u"themen/a.lwd"_s), kTitel);
    auto w = setup.open();
    (*w)->Activate({path});
    QVERIFY(w->showAndWait());
    // A changed document and an unfinished exercise are both set up, so that up to two questions
    // can follow.
    w->state().document().Header.Geaendert = true;
    w->state().setViewMode(lw::ViewMode::Uebung);
    w->state().exerciseUnfinished = true;
    (*w)->UpdateModeDisplay();
    w->messages.answers = answers;

    (*w)->action(u"Beenden1"_s)->trigger();

    QCOMPARE(w->messages.entries.size(), questions);
    // The exercise question always comes first.
    QCOMPARE(w->messages.texts().constFirst(),
             u"Die aktuelle Übung ist noch nicht beendet.\r\nÜbung wirklich abbrechen?"_s);
    QCOMPARE((*w)->isVisible(), !ends);
    // Settings are written only when the program really ends, so the store stays empty exactly
    // when the window stays.
    QCOMPARE(setup.store.names().isEmpty(), !ends);
}

// Saying Yes to ending the running exercise ends it even when the user then keeps the
// program open: the window has to show the learning view again, with its menus usable.
void TestTForm1::abortedExerciseGivesBackTheLearningViewMenus()
{
    Setup setup;
    const QString path = lwtest::writeDocument(setup.inst.path(u"themen/a.lwd"_s), kTitel);
    auto w = setup.open();
    (*w)->Activate({path});
    QVERIFY(w->showAndWait());
    w->state().document().Header.Geaendert = true;
    w->state().setViewMode(lw::ViewMode::Uebung);
    w->state().exerciseUnfinished = true;
    (*w)->UpdateModeDisplay();
    // While the exercise runs, Open is disabled.
    QVERIFY(!(*w)->action(u"Oeffnen1"_s)->isEnabled());
    w->messages.answers = {Answer::Yes, Answer::Cancel};

    // Cancel at the second question keeps the program open, so close() reports failure.
    QVERIFY(!(*w)->close());

    QVERIFY((*w)->isVisible());
    QCOMPARE(w->state().viewMode(), lw::ViewMode::Lernansicht);
    QVERIFY((*w)->action(u"Oeffnen1"_s)->isEnabled());
    QVERIFY((*w)->action(u"Schliessen1"_s)->isEnabled());
    QVERIFY((*w)->titleLabel()->isVisibleTo(&**w));
}

void TestTForm1::closeCommandAsksFirst_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Cancel keeps the document") << Answer::Cancel << false;
    QTest::newRow("No closes without saving") << Answer::No << true;
    QTest::newRow("Yes saves and closes") << Answer::Yes << true;
}

void TestTForm1::closeCommandAsksFirst()
{
    QFETCH(Answer, answer);
    QFETCH(bool, closes);

    Setup setup;
    const QString path = lwtest::writeDocument(setup.inst.path(u"themen/a.lwd"_s), kTitel);
    auto w = setup.open();
    (*w)->Activate({path});
    QVERIFY(w->showAndWait());
    QVERIFY(!(*w)->startPanel()->isVisible());
    // A new title makes it visible in the file's header whether saving happened.
    w->state().document().Header.Titel = u"Neu"_s;
    w->state().document().Header.Geaendert = true;
    (*w)->ShowTitle();
    w->messages.answers = {answer};

    (*w)->action(u"Schliessen1"_s)->trigger();

    // The question names the document's full path.
    QCOMPARE(w->messages.texts(), QStringList{u"Änderungen im aktuellen Dokument unter \""_s +
                                              path + u"\" speichern?"_s});
    lw::HeaderDataTyp header;
    QVERIFY(lw::ReadHeader(path, header));
    // Only Yes writes the file; otherwise its header still holds the old title.
    QCOMPARE(header.Titel, answer == Answer::Yes ? u"Neu"_s : kTitel);
    QCOMPARE((*w)->startPanel()->isVisible(), closes);
    // No and Yes both close the document and bring back the start panel; Cancel keeps everything.
    QCOMPARE(w->state().document().IsPresent(), !closes);
    QCOMPARE((*w)->windowTitle(), closes ? kCaption : kCaption + u" - a.lwd"_s);
    QCOMPARE((*w)->titleLabel()->text(), closes ? u" (ohne Titel)"_s : u"(1) Neu"_s);
    // Only shutdown writes the settings.
    QVERIFY(setup.store.names().isEmpty());
}

void TestTForm1::fileCommandsOnlyInTheLearningView()
{
    Setup setup;
    const QString path = lwtest::writeDocument(setup.inst.path(u"themen/a.lwd"_s), kTitel);
    auto w = setup.open();
    (*w)->Activate({path});
    QVERIFY(w->showAndWait());
    // The window switches to the puzzle view, and UpdateModeDisplay applies that view to the menus
    // and the title.
    w->state().setViewMode(lw::ViewMode::Schiebepuzzle);
    (*w)->UpdateModeDisplay();

    QVERIFY(!(*w)->action(u"Oeffnen1"_s)->isEnabled());
    QVERIFY(!(*w)->action(u"Schliessen1"_s)->isEnabled());
    QVERIFY(!(*w)->titleLabel()->isVisible());
    // Even when called directly the command leaves the running puzzle alone.
    (*w)->Schliessen1Click();
    QVERIFY(w->messages.entries.isEmpty());
    QVERIFY(w->state().document().IsPresent());

    (*w)->EnterLearningView();
    QVERIFY((*w)->action(u"Oeffnen1"_s)->isEnabled());
    QVERIFY((*w)->action(u"Schliessen1"_s)->isEnabled());
    QVERIFY((*w)->titleLabel()->isVisible());
}

void TestTForm1::saveCommands()
{
    Setup setup;
    auto w = setup.open();
    (*w)->Activate({});
    QVERIFY(w->showAndWait());
    lw::Document& doc = w->state().document();
    doc.Header.Titel = u"Neu"_s;
    doc.Header.Geaendert = true;
    const QString path = setup.inst.path(u"neu.lwd"_s);
    int asked = 0;
    // Stands in for the save dialog: it counts the calls and always gives the same path.
    w->state().askSavePath = [&] {
        ++asked;
        return path;
    };

    // Without a path "Speichern" asks for one.
    (*w)->action(u"Speichern1"_s)->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(QFileInfo::exists(path));
    // A successful save clears the changed flag.
    QVERIFY(!doc.Header.Geaendert);
    QCOMPARE((*w)->windowTitle(), kCaption + u" - neu.lwd"_s);

    // With one it writes there at once.
    doc.Header.Titel = u"Zweite Fassung"_s;
    doc.Header.Geaendert = true;
    (*w)->Speichern1Click();
    // The counter is still 1, so no second path question was asked.
    QCOMPARE(asked, 1);
    lw::HeaderDataTyp header;
    QVERIFY(lw::ReadHeader(path, header));
    QCOMPARE(header.Titel, u"Zweite Fassung"_s);
    QVERIFY(w->messages.entries.isEmpty());
}

void TestTForm1::menuEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("keys");

    // An empty sequence means the entry has no shortcut.
    const QKeySequence none;
    QTest::newRow("open") << u"Oeffnen1"_s << u"Ö&ffnen..."_s << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("save") << u"Speichern1"_s << u"&Speichern"_s
                          << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("save as") << u"SpeichernUnter1"_s << u"Speichern &unter..."_s
                             << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("close") << u"Schliessen1"_s << u"Sch&ließen"_s
                           << QKeySequence(Qt::CTRL | Qt::Key_F4);
    QTest::newRow("printer set-up")
        << u"Druckereinrichtung1"_s << u"D&ruckereinrichtung..."_s << none;
    QTest::newRow("quit") << u"Beenden1"_s << u"&Beenden"_s << none;
    QTest::newRow("full screen") << u"Vollbild1"_s << u"&Vollbild"_s
                                 << QKeySequence(Qt::CTRL | Qt::Key_L);
    QTest::newRow("window") << u"Fenster1"_s << u"&Fenster"_s << QKeySequence(Qt::CTRL | Qt::Key_F);
    QTest::newRow("minimise") << u"Minimieren1"_s << u"&Minimieren"_s
                              << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("collapse") << u"WerkzeugleisteKlappen1"_s << u"Werkzeugleiste zu&klappen"_s
                              << QKeySequence(Qt::ALT | Qt::Key_W);
    QTest::newRow("left") << u"WerkzeugLinks1"_s << u"&Links"_s << none;
    QTest::newRow("right") << u"WerkzeugRechts1"_s << u"&Rechts"_s << none;
    QTest::newRow("help") << u"Inhalt1"_s << u"&Inhalt"_s << QKeySequence(Qt::Key_F1);
}

void TestTForm1::menuEntries()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QKeySequence, keys);

    Setup setup;
    auto w = setup.open();
    // The actions exist from construction on; no Activate is needed.
    QAction* entry = (*w)->action(name);
    QVERIFY(entry);
    QCOMPARE(entry->text(), text);
    QCOMPARE(entry->shortcut(), keys);
}

void TestTForm1::windowModes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("frameless");
    QTest::addColumn<Qt::WindowState>("state");

    // Full screen is frameless and maximised; "&Fenster" brings the frame back and stays
    // maximised.
    QTest::newRow("full screen") << u"Vollbild1"_s << true << Qt::WindowMaximized;
    QTest::newRow("window") << u"Fenster1"_s << false << Qt::WindowMaximized;
    // Minimising keeps the look the window had.
    QTest::newRow("minimise") << u"Minimieren1"_s << true << Qt::WindowMinimized;
}

void TestTForm1::windowModes()
{
    QFETCH(QString, name);
    QFETCH(bool, frameless);
    QFETCH(Qt::WindowState, state);

    Setup setup;
    auto w = setup.open();
    (*w)->Activate({});
    QVERIFY(w->showAndWait());
    // Full screen first, so that "&Fenster" has a frame to give back.
    (*w)->action(u"Vollbild1"_s)->trigger();
    (*w)->action(name)->trigger();

    // QTRY waits, because the window system applies state changes later.
    QTRY_VERIFY((*w)->windowState() & state);
    QCOMPARE(bool((*w)->windowFlags() & Qt::FramelessWindowHint), frameless);
    QVERIFY((*w)->isVisible());
}

void TestTForm1::collapseToolBar_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<QString>("expandedArrow");
    QTest::addColumn<QString>("collapsedArrow");

    QTest::newRow("right") << false << u">"_s << u"<"_s;
    QTest::newRow("left") << true << u"<"_s << u">"_s;
}

void TestTForm1::collapseToolBar()
{
    QFETCH(bool, left);
    QFETCH(QString, expandedArrow);
    QFETCH(QString, collapsedArrow);

    Setup setup;
    auto w = setup.open();
    (*w)->Activate({});
    QVERIFY(w->showAndWait());
    (*w)->action(left ? u"WerkzeugLinks1"_s : u"WerkzeugRechts1"_s)->trigger();
    const QString side = left ? u"left"_s : u"right"_s;
    QTRY_COMPARE(w->toolBarSide(), side);
    QAction* collapse = (*w)->action(u"WerkzeugleisteKlappen1"_s);
    lw::THoverPanel* button = w->collapseButton();
    QWidget* bar = w->child<QWidget>(u"WerkzeugPan"_s);
    QWidget* page = w->child<QWidget>(u"Seite"_s);
    const int pageWidth = page->width();
    // The expanded bar is 118 pixels wide.
    QCOMPARE(bar->width(), 118);

    collapse->trigger();
    // Collapsing gives the bar's width to the page.
    QTRY_VERIFY(page->width() > pageWidth);
    QVERIFY((*w)->toolBarCollapsed());
    QVERIFY(!bar->isVisible());
    QCOMPARE(collapse->text(), u"Werkzeugleiste auf&klappen"_s);
    QCOMPARE(button->Caption(), collapsedArrow);
    QCOMPARE(button->toolTip(), u"Werkzeugleiste aufklappen"_s);
    QCOMPARE(w->toolBarSide(), side);

    // The button does the same as the menu entry.
    QTest::mouseClick(button, Qt::LeftButton);
    // Expanding gives the page back its exact earlier width.
    QTRY_COMPARE(page->width(), pageWidth);
    QVERIFY(!(*w)->toolBarCollapsed());
    QVERIFY(bar->isVisible());
    QCOMPARE(collapse->text(), u"Werkzeugleiste zu&klappen"_s);
    QCOMPARE(button->Caption(), expandedArrow);
    QCOMPARE(button->toolTip(), u"Werkzeugleiste zuklappen"_s);
    QCOMPARE(w->toolBarSide(), side);
    // The changed entry text keeps the same shortcut.
    QCOMPARE(collapse->shortcut(), QKeySequence(Qt::ALT | Qt::Key_W));
}

void TestTForm1::shiftAltGBringsTheWindowBack()
{
    Setup setup;
    auto w = setup.open();
    (*w)->Activate({});
    QVERIFY(w->showAndWait());
    (*w)->activateWindow();
    // A key click reaches the window only while it is active.
    QVERIFY(QTest::qWaitForWindowActive(&**w));
    // Moved away and made smaller than the designed size.
    (*w)->move(300, 200);
    (*w)->resize(700, 600);
    // The window system has to apply the new geometry before the key is sent.
    QTRY_COMPARE((*w)->size(), QSize(700, 600));

    QTest::keyClick(&**w, Qt::Key_G, Qt::ShiftModifier | Qt::AltModifier);

    QTRY_COMPARE((*w)->pos(), QPoint(0, 0));
    // The shortcut brings the window to the top-left corner at 1076 × 780, whatever its size and
    // position were.
    QTRY_COMPARE((*w)->size(), QSize(1076, 780));
}

void TestTForm1::helpOpensTheIndexOrSaysWhy_data()
{
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("byHelpButton");
    QTest::newRow("menu, browser found") << true << false;
    QTest::newRow("menu, no browser") << false << false;
    QTest::newRow("help button, browser found") << true << true;
    QTest::newRow("help button, no browser") << false << true;
}

void TestTForm1::helpOpensTheIndexOrSaysWhy()
{
    QFETCH(bool, opens);
    QFETCH(bool, byHelpButton);

    Setup setup;
    auto w = setup.open();
    (*w)->Activate({});
    // The shell reports the scripted outcome for the help address.
    w->shell.succeeds = opens;

    // A help button of a dialog of its own, as every window may have one.
    QDialog dialog;
    // The button belongs to an unrelated dialog, yet its click reaches this window's shell and
    // messages.
    auto* help = new lw::TBitBtn2(lw::BitBtnKind::Help, &dialog);
    if (byHelpButton)
        help->click();
    else
        (*w)->action(u"Inhalt1"_s)->trigger();

    const QString target = u"file://"_s + setup.inst.programFolder() + u"hilfe/index.html"_s;
    QCOMPARE(w->shell.targets, QStringList{target});
    if (opens) {
        QVERIFY(w->messages.entries.isEmpty());
    } else {
        // A failed open gives one error naming the address.
        QCOMPARE(w->messages.errors(),
                 QStringList{u"Die Datei \""_s + target +
                             u"\" kann nicht geöffnet werden. Sie benötigen einen Webbrowser "
                             u"(z.B. Internet Explorer) um dieses Dokument anzusehen."_s});
    }
}

void TestTForm1::helpGoesThroughXdgOpen_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::newRow("browser found") << 0;
    QTest::newRow("no method available") << 3;
}

void TestTForm1::helpGoesThroughXdgOpen()
{
    QFETCH(int, exitCode);
    // A program folder whose name holds "#": pasted into an address it would cut the
    // path there.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString program = root.filePath(u"C#-Kurs"_s);
    const QString index = program + u"/hilfe/index.html"_s;
    QVERIFY(!lwtest::writeFile(index, "<html></html>").isEmpty());
    const QString log = root.filePath(u"xdg-open.log"_s);
    // Registers a program called xdg-open that writes its argument to the log and exits with the
    // row's code.
    lwtest::StandInPrograms programs;
    QVERIFY(programs.addLogging(u"xdg-open"_s, log, exitCode));

    lw::MemorySettingsStore store;
    lw::MemorySecretStore secrets;
    // The form gets its own stores and folders here, so that its program folder is the one with
    // "#".
    lw::TForm1 form(store, secrets,
                    lw::LocateProgramFolders(program, root.filePath(u"daten"_s),
                                             [](const QString&) { return true; }));
    RecordingMessages messages;
    form.setMessages(&messages);
    form.Activate({});
    form.action(u"Inhalt1"_s)->trigger();

    // The plain path reaches xdg-open exactly once, "#" included.
    QCOMPARE(QString::fromLocal8Bit(lwtest::readFile(log)), index + u'\n');
    if (exitCode == 0) {
        QVERIFY(messages.entries.isEmpty());
    } else {
        // The error names the QUrl form of the index, in which "#" cannot be taken for a fragment.
        const QString target = QUrl::fromLocalFile(index).toString();
        QCOMPARE(messages.errors(),
                 QStringList{u"Die Datei \""_s + target +
                             u"\" kann nicht geöffnet werden. Sie benötigen einen Webbrowser "
                             u"(z.B. Internet Explorer) um dieses Dokument anzusehen."_s});
    }
}

void TestTForm1::titleClickHidesAndShowsTheTitle()
{
    Setup setup;
    const QString path = lwtest::writeDocument(setup.inst.path(u"themen/a.lwd"_s), kTitel);
    auto w = setup.open();
    (*w)->Activate({path});
    QVERIFY(w->showAndWait());
    QLabel* label = (*w)->titleLabel();
    // The tooltip names what a click will do.
    QCOMPARE(label->toolTip(), u"Titel verbergen"_s);

    QTest::mouseClick(label, Qt::LeftButton);
    // Hiding keeps the entry number and puts "?" in place of the title.
    QCOMPARE(label->text(), u"(1) ?"_s);
    QCOMPARE(label->toolTip(), u"Titel anzeigen"_s);
    // The caption still names the file.
    QCOMPARE((*w)->windowTitle(), kCaption + u" - a.lwd"_s);

    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(label->text(), u"(1) "_s + kTitel);
    QCOMPARE(label->toolTip(), u"Titel verbergen"_s);
}

QTEST_MAIN(TestTForm1)
#include "tst_tform1.moc"
