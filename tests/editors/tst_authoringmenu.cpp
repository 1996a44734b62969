// "&Autorenfunktion" in the real main window: its entries, beginning a free assignment,
// the base-picture commands, the copy commands behind the picture password, each dialog
// made once and reached by its keys - and a document built from the menu, saved, read
// back and played: once through the commands and the mouse, once by the keyboard alone.
#include "common/keyboardwalk.h"
#include "common/modalscript.h"
#include "common/passwordscript.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tnumeditz.h"
#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "document/picturepassword.h"
#include "document/ui/tbilderpasswortform.h"
#include "document/ui/tprojektinfoform.h"
#include "document/ui/tseitenverhaeltnisform.h"
#include "authoringwindow.h"
#include "../exercise/exercisewindow.h"
#include "editors/ui/authoringmenu.h"
#include "editors/ui/tobjeditneuform.h"
#include "mainstatefixture.h"
#include "mainwindow/startpicture.h"
#include "mainwindow/ui/tform1.h"
#include "pictures/basepicture.h"
#include "pictures/picturefile.h"
#include "pictures/ui/tbilderwform.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "support/pngbuilder.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <memory>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;
using Answer = lw::Messages::Answer;

namespace {

const QString kAbbrechen = lwtest::kPasswortAbbrechen;

// A main window of a fresh installation, shown, with the test's messages in place. The
// window goes first, before the recorder it talks to.
struct Window : lwtest::AuthoringWindow {
    bool objectEditorShown() { return form->authoring()->objectEditor().isVisible(); }
    // A free assignment begun from the menu, with picture as its base picture from the
    // clipboard.
    void beginWith(const QImage& picture)
    {
        trigger(QStringLiteral("NeuBildbeschriftung1"));
        QGuiApplication::clipboard()->setImage(picture);
        trigger(QStringLiteral("BasisbildAusZwischenablage1"));
    }
};

// The file dialog of the next showing chooses path; title and filters are kept.
struct FileChoice {
    QString title;
    QStringList filters;
    lwtest::ModalScript<QFileDialog> script;
    explicit FileChoice(const QString& path)
        : script({[this, path](QFileDialog& dialog) {
            title = dialog.windowTitle();
            filters = dialog.nameFilters();
            lwtest::ChooseFile(dialog, path);
        }})
    {}
};

// The keyboard alone: each key goes where a real keyboard's goes, to the open menu or to
// the control with the focus in the active window.
// The window a dialog that is about to close was opened over.
QPointer<QWidget>& OpenedOver()
{
    static QPointer<QWidget> window;
    return window;
}

QWidget* KeyTarget()
{
    // The test runs without a window manager, which gives the keys back to the window
    // below when one closes; this does what it does: the modal window on top, else the
    // window the closed dialog was opened over, else the main window becomes active.
    if (!QApplication::activeWindow() && !QApplication::activePopupWidget()) {
        QWidget* next = QApplication::activeModalWidget();
        if (!next && OpenedOver() && OpenedOver()->isVisible())
            next = OpenedOver();
        OpenedOver() = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!next && top->isVisible() && qobject_cast<lw::TForm1*>(top))
                next = top;
        if (next) {
            next->activateWindow();
            if (!QTest::qWaitFor([next] { return QApplication::activeWindow() == next; }, 1000))
                qWarning("the window below did not become active");
        }
    }
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = KeyTarget();
    QVERIFY2(target, "no window has the keys");
    QTest::keyClick(target, key, modifiers);
}

void Type(const QString& text)
{
    QWidget* target = KeyTarget();
    QVERIFY2(target, "no window has the keys");
    lwtest::TypeText(target, text);
}

// Opens a menu of the main window's bar by its Alt+letter. Two menus of the bar share a
// letter ("&Ansicht", "&Autorenfunktion"): pressing it again goes on to the next one,
// after Escape has closed the one that opened.
bool OpenBarMenu(const QMenu* menu, Qt::Key letter)
{
    for (int i = 0; i < 4; ++i) {
        Press(letter, Qt::AltModifier);
        if (QApplication::activePopupWidget() == menu)
            return true;
        while (QApplication::activePopupWidget())
            Press(Qt::Key_Escape);
        Press(Qt::Key_Escape);
    }
    return false;
}

// The file dialog of the next showing gets path typed into its name field, where the
// focus is, and Enter.
struct TypedFileChoice {
    QString focused;
    lwtest::ModalScript<QFileDialog> script;
    explicit TypedFileChoice(const QString& path)
        : script({[this, path](QFileDialog& dialog) {
            OpenedOver() = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                  : QString();
            // Into the field itself: the completer's list may open over it while typing.
            lwtest::TypeText(QApplication::focusWidget(), path);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }})
    {}
};

QImage Pattern(int w, int h)
{
    QList<quint32> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            pixels.append(0xFF000000u | quint32(x % 256) << 16 | quint32(y % 256) << 8 | 0x40u);
    }
    QImage image(w, h, QImage::Format_ARGB32);
    for (int i = 0; i < pixels.size(); ++i)
        image.setPixel(i % w, i / w, pixels[i]);
    return image;
}

QString WritePng(const QString& path, const QImage& image)
{
    QList<quint32> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            pixels.append(image.pixel(x, y));
    }
    return lwtest::writeFile(path, lwtest::png::rgba(image.width(), image.height(), pixels));
}

// After what both authoring tests build was saved to path: no message, nothing left
// unsaved, and the file read back into `read` holds the title, type, base picture and the
// four objects (a query label, a static label, a query picture and an info point) as
// they were authored, the query picture holding picture.
void CheckSavedAsAuthored(lwtest::AuthoringWindow& w, const QString& path, const QImage& picture,
                          lw::Document& read)
{
    QVERIFY(w.messages.entries.isEmpty());
    QVERIFY(!w.doc().Header.Geaendert);
    RecordingMessages messages;
    lw::DocumentHost host;
    QVERIFY(lw::ReadDocument(read, path, false, 0, messages, host));
    const lw::Document& authored = w.doc();
    QCOMPARE(read.Header.Titel, u"Ahornblatt"_s);
    QCOMPARE(read.Header.DokTyp, lw::kDokTypFreieZuordnung);
    QCOMPARE(read.Basisbild, picture);
    QCOMPARE(read.Header.RandErw, authored.Header.RandErw);
    QCOMPARE(read.Objektliste.size(), 4);
    const QList<std::pair<qint32, QString>> kinds{{lw::kTypAbfrageBeschriftung, u"Stiel"_s},
                                                  {lw::kTypFixeBeschriftung, u"Ahorn"_s},
                                                  {lw::kTypAbfrageBild, u"NEU"_s},
                                                  {lw::kTypInfopunkt, u"Blattadern"_s}};
    for (int i = 0; i < 4; ++i) {
        const lw::ObjDataTyp& r = read.Objektliste[i];
        const lw::ObjDataTyp& a = authored.Objektliste[i];
        QCOMPARE(r.Typ, kinds[i].first);
        QCOMPARE(r.Text, kinds[i].second);
        QCOMPARE(r.Ebene, a.Ebene);
        QCOMPARE(r.Kx, a.Kx);
        QCOMPARE(r.Sy, a.Sy);
        QCOMPARE(r.PktCap, a.PktCap);
        QCOMPARE(r.HFarbe, a.HFarbe);
    }
    QCOMPARE(read.Objektliste[2].Bild, picture);
}

} // namespace

class TestAuthoringMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void entriesInTheirOrder();
    void learningViewOnly();
    void beginningAFreeAssignment();
    void declinedQuestionKeepsTheDocument();
    void basePictureFromFile_data();
    void basePictureFromFile();
    void basePictureFromClipboard();
    void basePictureDeleted_data();
    void basePictureDeleted();
    void copyCommandsGuardedByThePassword_data();
    void copyCommandsGuardedByThePassword();
    void dialogsAreMadeOnceAndReachedByTheirKeys_data();
    void dialogsAreMadeOnceAndReachedByTheirKeys();
    void documentBuiltFromTheMenuSavedAndReadBack();
    void documentBuiltByTheKeyboardAlone();
};

void TestAuthoringMenu::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestAuthoringMenu::entriesInTheirOrder()
{
    Window w;
    QMenu* menu = w.authoring().menu();
    QCOMPARE(menu->title(), u"&Autorenfunktion"_s);
    // Before "&Hilfe" in the menu bar.
    const QList<QAction*> bar = w.form->menuBar()->actions();
    const qsizetype at = bar.indexOf(menu->menuAction());
    QVERIFY(at >= 0 && at + 1 < bar.size());
    QCOMPARE(bar[at + 1]->text(), u"&Hilfe"_s);

    const auto entries = [](const QMenu* m) {
        QStringList list;
        for (const QAction* a : m->actions()) {
            list.append(a->isSeparator() ? u"-"_s
                                         : a->text() + (a->shortcut().isEmpty()
                                                            ? QString()
                                                            : u" | "_s + a->shortcut().toString()));
        }
        return list;
    };
    QCOMPARE(entries(menu),
             (QStringList{u"&Neues Dokument anlegen"_s,
                          u"&Assistent einblenden | Ctrl+Shift+A"_s, u"-"_s,
                          u"&Dokument bearbeiten... | F2"_s,
                          u"Dokument&eigenschaften... | Alt+Return"_s,
                          u"&Seitenverhältnis... | Ctrl+Shift+T"_s, u"&Basisbild"_s,
                          u"Objekteditor: &Texte, Bilder, Infopunkte"_s, u"-"_s,
                          u"Edi&tor-Schriftart..."_s, u"&Vorschaubilder generieren..."_s,
                          u"Bilder &herunterskalieren..."_s,
                          u"Bilder&galerie... | Ctrl+Shift+B"_s}));
    QCOMPARE(w.form->action(u"Dokumenteigenschaften1"_s)->shortcuts().value(1),
             QKeySequence(Qt::ALT | Qt::Key_Enter));
    QCOMPARE(entries(menu->actions()[0]->menu()),
             (QStringList{u"&Lückentext..."_s, u"&Einzelfragen..."_s,
                          u"&Multiple-Choice-Fragen..."_s,
                          u"&Tabellarische Text-Bild-/Bild-Text-Zuordnung..."_s,
                          u"Freie Text-&Bild-/Bild-Text-Zuordnung..."_s,
                          u"&C-Test-Generator..."_s,
                          u"Erweiterter Lückentext mit &Falschwörtern..."_s,
                          u"Erweiterter C-Test mit Falschwörtern..."_s,
                          u"Clu&ster-Übung..."_s, u"Über-&Kreuz-Zuordnung..."_s,
                          u"Kreuz&worträtsel..."_s, u"-"_s, u"Übungs-/Testserie"_s}));
    QCOMPARE(entries(menu->actions()[0]->menu()->actions().constLast()->menu()),
             (QStringList{u"&Erstellen... | Ctrl+Ü"_s, u"Ausführen..."_s}));
    QCOMPARE(entries(menu->actions()[7]->menu()),
             (QStringList{u"&Bearbeiten... | F3"_s, u"&Transformieren..."_s, u"Alle &löschen"_s}));
    QCOMPARE(entries(menu->actions()[6]->menu()),
             (QStringList{u"Einfügen aus &Datei... | Ctrl+Shift+O"_s,
                          u"Einfügen aus &Zwischenablage | Ctrl+Shift+V"_s, u"-"_s,
                          u"&Kopieren in Zwischenablage | Ctrl+Shift+C"_s,
                          u"&Löschen | Ctrl+Shift+Del"_s, u"-"_s,
                          u"&Größe, Ausrichtung, Deckkraft... | Ctrl+Shift+G"_s}));
    // The thumbnails moved here from "&Datei".
    const QMenu* datei = w.form->findChild<QMenu*>(u"DateiMenu"_s);
    for (const QAction* a : datei->actions())
        QVERIFY(a->text() != u"&Vorschaubilder generieren..."_s);
    // and left no doubled separator behind.
    QVERIFY(!entries(datei).join(u'|').contains(u"-|-"_s));
}

void TestAuthoringMenu::learningViewOnly()
{
    Window w;
    QAction* menu = w.authoring().menu()->menuAction();
    QVERIFY(menu->isEnabled());
    w.state().setViewMode(lw::ViewMode::Uebung);
    w.form->UpdateModeDisplay();
    QVERIFY(!menu->isEnabled());
    w.form->EnterLearningView();
    QVERIFY(menu->isEnabled());
}

void TestAuthoringMenu::beginningAFreeAssignment()
{
    Window w;
    QVERIFY(w.form->startPanel()->isVisible());
    w.trigger(u"NeuBildbeschriftung1"_s);
    QVERIFY(w.state().documentBegun());
    QCOMPARE(w.doc().Header.DokTyp, lw::kDokTypFreieZuordnung);
    QVERIFY(w.objectEditorShown());
    QVERIFY(!w.form->startPanel()->isVisible());
    // Nothing is in it yet, but the start panel stays away for it.
    QVERIFY(!w.doc().IsPresent());
    w.form->UpdateModeDisplay();
    QVERIFY(!w.form->startPanel()->isVisible());
    // Closing brings the start back.
    w.trigger(u"Schliessen1"_s);
    QVERIFY(w.form->startPanel()->isVisible());
}

void TestAuthoringMenu::declinedQuestionKeepsTheDocument()
{
    Window w;
    const QString path = lwtest::writeDocument(w.inst.path(u"themen/a.lwd"_s), u"Wald"_s);
    QVERIFY(w.state().OpenDocument(path));
    w.doc().Header.Geaendert = true;
    w.messages.answers = {Answer::Cancel};
    w.trigger(u"NeuBildbeschriftung1"_s);
    QCOMPARE(w.messages.entries.size(), 1);
    QCOMPARE(w.doc().Header.Titel, u"Wald"_s);
    QVERIFY(!w.state().documentBegun());
    QVERIFY(!w.objectEditorShown());
}

void TestAuthoringMenu::basePictureFromFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("decodable");
    QTest::addColumn<QString>("error"); // "read" for the general read message
    QTest::newRow("PNG") << u"bild.png"_s << true << QString();
    QTest::newRow("extension in capitals") << u"BILD.PNG"_s << true << QString();
    QTest::newRow("GIF") << u"bild.gif"_s << true << lw::kUngueltigeErweiterung;
    QTest::newRow("undecodable") << u"kaputt.png"_s << false << u"read"_s;
}

void TestAuthoringMenu::basePictureFromFile()
{
    QFETCH(QString, name);
    QFETCH(bool, decodable);
    QFETCH(QString, error);
    Window w;
    w.trigger(u"NeuBildbeschriftung1"_s);
    const int label =
        w.doc().AddObject(lw::kTypFixeBeschriftung, 1, u"Ahorn"_s, 12, 0.25, 0.25, 0.25, 0.25, -1);
    w.doc().Header.Geaendert = false;
    const QImage before = w.doc().Basisbild;
    const QImage picture = Pattern(300, 100);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (decodable)
        QVERIFY(!WritePng(path, picture).isEmpty());
    else
        QVERIFY(!lwtest::writeFile(path, "\x89PNG\r\n\x1a\n kein Bild"_ba).isEmpty());
    FileChoice choice(path);
    w.trigger(u"BasisbildAusDatei1"_s);
    QCOMPARE(choice.title, u"Basisbild aus Datei einfügen"_s);
    QCOMPARE(choice.filters, (QStringList{u"Alle Dateien (*.*)"_s, u"PNG (*.png)"_s,
                                          u"JPEG (*.jpg)"_s, u"Bitmap (*.bmp)"_s}));
    if (!error.isEmpty()) {
        QCOMPARE(w.messages.errors().size(), 1);
        if (error != u"read"_s)
            QCOMPARE(w.messages.errors()[0], error);
        else
            QVERIFY(w.messages.errors()[0].contains(u"kann nicht gelesen werden"_s));
        QCOMPARE(w.doc().Basisbild, before);
        QVERIFY(!w.doc().Header.Geaendert);
        return;
    }
    QVERIFY(w.messages.entries.isEmpty());
    QCOMPARE(w.doc().Basisbild, picture);
    QVERIFY(w.doc().Header.Geaendert);
    // A new picture does not move the labels: they keep their fractions of the page.
    QCOMPARE(w.doc().Objektliste[label].Sx, 0.25);
    // 300 × 100 at 10:7 is 300 × 210.
    QVERIFY(qAbs(w.doc().Header.RandErw.Oben - 0.55) < 1e-12);
}

void TestAuthoringMenu::basePictureFromClipboard()
{
    Window w;
    w.trigger(u"NeuBildbeschriftung1"_s);
    const QImage before = w.doc().Basisbild;
    QGuiApplication::clipboard()->setText(u"nur Text"_s);
    w.trigger(u"BasisbildAusZwischenablage1"_s);
    QCOMPARE(w.messages.texts(), QStringList{u"Die Zwischenablage enthält keine Bitmap-Grafik."_s});
    QCOMPARE(w.doc().Basisbild, before);
    const QImage picture = Pattern(40, 30);
    QGuiApplication::clipboard()->setImage(picture);
    w.trigger(u"BasisbildAusZwischenablage1"_s);
    QCOMPARE(w.doc().Basisbild, picture);
    QVERIFY(w.doc().Header.Geaendert);
}

void TestAuthoringMenu::basePictureDeleted_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Yes") << Answer::Yes;
    QTest::newRow("No") << Answer::No;
}

void TestAuthoringMenu::basePictureDeleted()
{
    QFETCH(Answer, answer);
    Window w;
    const QImage picture = Pattern(40, 30);
    w.beginWith(picture);
    w.doc().Header.HtgdCol = 0x00336699;
    w.doc().Header.Geaendert = false;
    w.messages.answers = {answer};
    w.trigger(u"BasisbildLoeschen1"_s);
    QCOMPARE(w.messages.texts(), QStringList{u"Basisbild wirklich löschen?"_s});
    if (answer == Answer::No) {
        QCOMPARE(w.doc().Basisbild, picture);
        QVERIFY(!w.doc().Header.Geaendert);
        return;
    }
    const QImage& cleared = w.doc().Basisbild;
    QCOMPARE(cleared.size(), lw::StartPicture().size());
    QCOMPARE(cleared.pixelColor(cleared.width() / 2, cleared.height() / 2),
             QColor(0x99, 0x66, 0x33));
    QVERIFY(w.doc().Header.Geaendert);
}

void TestAuthoringMenu::copyCommandsGuardedByThePassword_data()
{
    QTest::addColumn<bool>("logo");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<int>("wrong");
    for (const bool logo : {false, true}) {
        const char* what = logo ? "logo" : "base picture";
        QTest::addRow("%s, no password", what) << logo << QString() << QStringList{} << true << 0;
        QTest::addRow("%s, right", what)
            << logo << u"Geheim"_s << QStringList{u"Geheim"_s} << true << 0;
        QTest::addRow("%s, cancelled", what)
            << logo << u"Geheim"_s << QStringList{kAbbrechen} << false << 0;
        QTest::addRow("%s, wrong then cancelled", what)
            << logo << u"Geheim"_s << QStringList{u"geheim"_s, kAbbrechen} << false << 1;
        QTest::addRow("%s, wrong then right", what)
            << logo << u"Geheim"_s << QStringList{u"Geheim "_s, u"Geheim"_s} << true << 1;
    }
}

void TestAuthoringMenu::copyCommandsGuardedByThePassword()
{
    QFETCH(bool, logo);
    QFETCH(QString, password);
    QFETCH(QStringList, entries);
    QFETCH(bool, copied);
    QFETCH(int, wrong);
    Window w;
    const QImage picture = Pattern(24, 16);
    w.beginWith(picture);
    w.doc().Header.LogoBild = picture;
    w.doc().Header.BilderPasswort = password;
    w.doc().Header.PasswortGeprueft = false;
    QGuiApplication::clipboard()->setText(u"vorher"_s);
    const auto typed = lwtest::PasswordEntries(entries);
    if (logo) {
        lwtest::ModalScript<lw::TProjektInfoForm> properties({[](lw::TProjektInfoForm& form) {
            form.tabs()->setCurrentIndex(1);
            form.findChild<lw::TBitBtn2*>(u"LogoKopierenBtn"_s)->click();
            form.cancelButton()->click();
        }});
        w.trigger(u"Dokumenteigenschaften1"_s);
        QCOMPARE(properties.played, 1);
    } else {
        w.trigger(u"BasisbildKopieren1"_s);
    }
    QCOMPARE(typed->played, entries.size());
    QCOMPARE(typed->unexpected, 0);
    QCOMPARE(w.messages.errors(), QStringList(wrong, u"Das Passwort ist falsch."_s));
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (copied) {
        QCOMPARE(clipboard->image().convertToFormat(QImage::Format_ARGB32), picture);
        QCOMPARE(w.doc().Header.PasswortGeprueft, !password.isEmpty());
    } else {
        QVERIFY(clipboard->image().isNull());
        QCOMPARE(clipboard->text(), u"vorher"_s);
        QVERIFY(!w.doc().Header.PasswortGeprueft);
    }
}

void TestAuthoringMenu::dialogsAreMadeOnceAndReachedByTheirKeys_data()
{
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Alt+Enter") << QKeyCombination(Qt::ALT | Qt::Key_Return)
                               << u"TProjektInfoForm"_s;
    QTest::newRow("Ctrl+Shift+T") << QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_T)
                                  << u"TSeitenverhaeltnisForm"_s;
    QTest::newRow("Ctrl+Shift+G") << QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_G)
                                  << u"TBildErwForm"_s;
}

void TestAuthoringMenu::dialogsAreMadeOnceAndReachedByTheirKeys()
{
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, dialog);
    Window w;
    QList<QDialog*> shown;
    lwtest::ModalScript<QDialog> script({[&](QDialog& d) {
                                             shown.append(&d);
                                             QTest::keyClick(&d, Qt::Key_Escape);
                                         },
                                         [&](QDialog& d) {
                                             shown.append(&d);
                                             QTest::keyClick(&d, Qt::Key_Escape);
                                         }});
    for (int i = 0; i < 2; ++i) {
        // The keys go to the main window once the desktop gave it back the focus.
        w.form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), w.form.get());
        QTest::keyClick(w.form.get(), keys.key(), keys.keyboardModifiers());
        QCOMPARE(script.played, i + 1);
    }
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], shown[1]);
    QCOMPARE(shown[0]->objectName(), dialog);
    QCOMPARE(w.form->findChildren<QDialog*>(dialog).size(), 1);
    // In the common look.
    QVERIFY(lw::DialogBackground(shown[0]));
    QVERIFY(!shown[0]->isVisible());
}

void TestAuthoringMenu::documentBuiltFromTheMenuSavedAndReadBack()
{
    Window w;
    QTemporaryDir dir;
    const QImage picture = Pattern(400, 300);
    const QString png = WritePng(dir.filePath(u"blatt.png"_s), picture);
    QVERIFY(!png.isEmpty());

    w.trigger(u"NeuBildbeschriftung1"_s);
    {
        FileChoice choice(png);
        w.trigger(u"BasisbildAusDatei1"_s);
        QCOMPARE(choice.script.played, 1);
    }
    lwtest::ModalScript<lw::TSeitenverhaeltnisForm> ratio({[](lw::TSeitenverhaeltnisForm& form) {
        form.dokument().arbeitsblatt->click();
        form.okButton()->click();
    }});
    w.trigger(u"Seitenverhaeltnis1"_s);
    lwtest::ModalScript<lw::TBildErwForm> size({[](lw::TBildErwForm& form) {
        lwtest::ReplaceText(form.groesseEdit(), u"80"_s);
        lwtest::ReplaceText(form.posXEdit(), u"100"_s);
        lwtest::ReplaceText(form.posYEdit(), u"100"_s);
        form.okButton()->click();
    }});
    w.trigger(u"BasisbildGroesse1"_s);
    lwtest::ModalScript<lw::TProjektInfoForm> properties({[](lw::TProjektInfoForm& form) {
        lwtest::ReplaceText(form.titelEdit(), u"Ahornblatt"_s);
        form.okButton()->click();
    }});
    w.trigger(u"Dokumenteigenschaften1"_s);
    QCOMPARE(ratio.played + size.played + properties.played, 3);
    QVERIFY(w.form->windowTitle().contains(u"Ahornblatt"_s) ||
            w.form->titleLabel()->text().contains(u"Ahornblatt"_s));
    QVERIFY(!w.form->startPanel()->isVisible());

    // The objects, by the object editor's keys: Ctrl+N and the kind's letter, then the
    // text typed over the selected "NEU".
    lw::TObjEditneuForm& editor = w.authoring().objectEditor();
    QVERIFY(editor.isVisible());
    const auto newObject = [&editor](char letter, const QString& text) {
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QTest::keyClick(&editor, Qt::Key_N, Qt::ControlModifier);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QTest::keyClick(popup, letter);
        if (!text.isEmpty())
            QTest::keyClicks(QApplication::focusWidget(), text);
    };
    newObject('a', u"Stiel"_s);
    newObject('s', u"Ahorn"_s);
    newObject('f', QString());
    {
        FileChoice choice(png);
        editor.findChild<QPushButton*>(u"BildAusDateiBtn"_s)->click();
        QCOMPARE(choice.script.played, 1);
    }
    newObject('i', u"Blattadern"_s);
    QCOMPARE(w.doc().Objektliste.size(), 4);

    const QString path = dir.filePath(u"ahorn.lwd"_s);
    {
        FileChoice choice(path);
        w.trigger(u"Speichern1"_s);
        QCOMPARE(choice.script.played, 1);
    }
    lw::Document read;
    CheckSavedAsAuthored(w, path, picture, read);
    if (QTest::currentTestFailed())
        return;
    // 400 × 300 at 10:12 is 400 × 480; at 80 % the page is 500 × 600, and at the bottom
    // right all of the margin lies left of and above the picture.
    const lw::RandTyp& m = read.Header.RandErw;
    QVERIFY2(qAbs(m.Links - 0.25) < 1e-9 && qAbs(m.Oben - 1.0) < 1e-9 && qAbs(m.Rechts) < 1e-9 &&
                 qAbs(m.Unten) < 1e-9,
             qPrintable(u"%1 %2 %3 %4"_s.arg(m.Links).arg(m.Oben).arg(m.Rechts).arg(m.Unten)));
    QCOMPARE(read.Header.Anordnung.SeitRatioBreite * 6, read.Header.Anordnung.SeitRatioHoehe * 5);

    // Played from the file in another window: the label's and the picture's cards are
    // dragged to their places, and the result window counts both.
    lwtest::ExerciseWindow player;
    QVERIFY(player.form->state().OpenDocument(path));
    QCOMPARE(lwtest::PlayToTheResult(player, [&player] { lwtest::DragEveryCardHome(player); }),
             u"2  von  2"_s);
    QCOMPARE(player.verdicts().filter(u"RICHTIG - "_s).size(), 2);
}

void TestAuthoringMenu::documentBuiltByTheKeyboardAlone()
{
    Window w;
    QTemporaryDir dir;
    const QImage picture = Pattern(400, 300);
    const QString png = WritePng(dir.filePath(u"blatt.png"_s), picture);
    QVERIFY(!png.isEmpty());
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));

    // "&Autorenfunktion", "&Neues Dokument anlegen", "Freie Text-&Bild-/Bild-Text-Zuordnung...".
    QVERIFY(OpenBarMenu(w.authoring().menu(), Qt::Key_A));
    Press(Qt::Key_N);
    Press(Qt::Key_B);
    QVERIFY(!w.form->startPanel()->isVisible());
    QCOMPARE(w.doc().Header.DokTyp, lw::kDokTypFreieZuordnung);
    {
        TypedFileChoice choice(png);
        Press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(choice.script.played, 1);
        QCOMPARE(choice.focused, u"fileNameEdit"_s);
    }
    QCOMPARE(w.doc().Basisbild, picture);
    lwtest::ModalScript<lw::TProjektInfoForm> properties({[](lw::TProjektInfoForm& form) {
        QVERIFY(lwtest::TabTo(&form, form.titelEdit()));
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(u"Ahornblatt"_s);
        Press(Qt::Key_Return);
    }});
    Press(Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(properties.played, 1);
    QCOMPARE(w.doc().Header.Titel, u"Ahornblatt"_s);

    // F3 takes the keys into the object editor; Ctrl+N and the kind's letter make an
    // object, whose text is typed over the selected "NEU".
    lw::TObjEditneuForm& editor = w.authoring().objectEditor();
    Press(Qt::Key_F3);
    QTRY_COMPARE(QApplication::activeWindow(), &editor);
    const auto newObject = [](Qt::Key letter, const QString& text) {
        Press(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(QApplication::activePopupWidget());
        Press(letter);
        QVERIFY(!QApplication::activePopupWidget());
        Type(text);
    };
    newObject(Qt::Key_A, u"Stiel"_s);
    newObject(Qt::Key_S, u"Ahorn"_s);
    newObject(Qt::Key_F, QString());
    {
        auto* fromFile = editor.findChild<QPushButton*>(u"BildAusDateiBtn"_s);
        QVERIFY(lwtest::TabTo(&editor, fromFile));
        TypedFileChoice choice(png);
        Press(Qt::Key_Space);
        QCOMPARE(choice.script.played, 1);
    }
    newObject(Qt::Key_I, u"Blattadern"_s);
    QCOMPARE(w.doc().Objektliste.size(), 4);

    // Saved by Ctrl+S while the editor has the keys: the main window's key stays live.
    const QString path = dir.filePath(u"ahorn.lwd"_s);
    {
        TypedFileChoice choice(path);
        Press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(choice.script.played, 1);
    }
    lw::Document read;
    CheckSavedAsAuthored(w, path, picture, read);
    if (QTest::currentTestFailed())
        return;

    // Played from the file by keys too: each card chosen with Tab and Enter, put on its
    // place with the arrow keys and Enter.
    lwtest::ExerciseWindow player;
    QVERIFY(player.form->state().OpenDocument(path));
    player.form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), player.form.get());
    QCOMPARE(lwtest::PlayToTheResult(player, [&player] { lwtest::PutEveryCardHomeByKeys(player); }),
             u"2  von  2"_s);
    QCOMPARE(player.verdicts().filter(u"RICHTIG - "_s).size(), 2);
}

QTEST_MAIN(TestAuthoringMenu)
#include "tst_authoringmenu.moc"
