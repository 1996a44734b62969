// The properties dialog: what it shows for the open Document, what its OK writes back
// and what the window must follow, the password change with the picture password
// dialog, the logo commands and the folder command - and "Abbrechen" changing nothing.
#include "common/datetimetext.h"
#include "common/keyboardwalk.h"
#include "common/modalscript.h"
#include "common/progress.h"
#include "common/ui/tnumeditq.h"
#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"
#include "document/folderbranding.h"
#include "document/picturepassword.h"
#include "document/ui/tbilderpasswortform.h"
#include "document/ui/tprojektinfoform.h"
#include "document/ui/tseitenverhaeltnisform.h"
#include "editors/layouts.h"
#include "mainstatefixture.h"
#include "mainwindow/mainstate.h"
#include "mainwindow/numbering.h"
#include "mainwindow/ui/tinfopasswortform.h"
#include "pictures/basepicture.h"
#include "pictures/picturefile.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "support/pngbuilder.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

using namespace Qt::StringLiterals;
using lw::TProjektInfoForm;
using lwtest::RecordingMessages;
using Answer = lw::Messages::Answer;
using Script = lwtest::ModalScript<TProjektInfoForm>;
using PasswordScript = lwtest::ModalScript<lw::TBilderPasswortForm>;

namespace {

// An entry of the password dialog that is cancelled rather than typed.
const QString kAbbrechen = u"<Abbrechen>"_s;

// Keeps each step as the number, a blank and the text, so a test can count steps and cut the
// number off with section(u' ', 1).
class CountingProgress final : public lw::ProgressReporter {
public:
    void step(int n, const QString& text) override
    {
        steps.append(QString::number(n) + u' ' + text);
    }
    QStringList steps;
};

// Builds one properties dialog over a live main state, with its own picture password dialog, page
// ratio dialog and progress, and counts the two notifications the window has to follow.
struct Fixture {
    lwtest::Installation inst;
    lw::MemorySettingsStore store;
    lw::MemorySecretStore secrets;
    RecordingMessages messages;
    // Members are initialised in declaration order, so everything the state needs is declared
    // above it, and the two dialogs and the form, which need the state, come after it.
    lw::MainState state{messages, store, secrets, inst.folders()};
    lw::TBilderPasswortForm passwords;
    lw::TSeitenverhaeltnisForm ratio{state.settings(), state.document()};
    CountingProgress progress;
    TProjektInfoForm form{state, messages, passwords, ratio, progress};
    int titleChanges = 0;
    int pageChanges = 0;

    Fixture()
    {
        form.titleChanged = [this] { ++titleChanges; };
        form.pageChanged = [this] { ++pageChanges; };
        // Both the properties dialog and the ratio dialog add to the same counter, so pageChanges
        // counts page redraws from either one.
        ratio.pageChanged = [this] { ++pageChanges; };
    }
    // A reference into the live document: whatever OK writes back is visible here, and setting
    // fields before a dialog opens decides what it loads.
    lw::HeaderDataTyp& header() { return state.document().Header; }
};

// Each entry is typed into the picture password dialog and confirmed, or the dialog is
// cancelled; what it asked and how it stood at each showing is kept.
struct PasswordEntries {
    QStringList asked;
    // Starts true and is AND-ed at each showing, so a single showing with text left in the field
    // or the focus elsewhere makes it false.
    bool alwaysEmptyAndFocused = true;
    PasswordScript script;

    // The steps capture this, so the object must stay where it was built for as long as its script
    // can play.
    explicit PasswordEntries(const QStringList& entries)
        : script(steps(entries))
    {}

private:
    QList<PasswordScript::Step> steps(const QStringList& entries)
    {
        QList<PasswordScript::Step> list;
        for (const QString& entry : entries) {
            // One step for each showing of the password dialog, in the order of the entries; a
            // showing beyond the list is not answered by these steps.
            list.append([this, entry](lw::TBilderPasswortForm& dialog) {
                asked.append(dialog.infolab()->text());
                alwaysEmptyAndFocused = alwaysEmptyAndFocused &&
                                        dialog.passwortEdit()->text().isEmpty() &&
                                        dialog.focusWidget() == dialog.passwortEdit();
                // The sentinel stands for pressing "Abbrechen" instead of typing.
                if (entry == kAbbrechen) {
                    dialog.cancelButton()->click();
                    return;
                }
                // An empty entry types nothing, and Return then confirms an empty password, which
                // the rows use to remove the protection.
                QTest::keyClicks(dialog.passwortEdit(), entry);
                QTest::keyClick(dialog.passwortEdit(), Qt::Key_Return);
            });
        }
        return list;
    }
};

// A picture whose colours a premultiplied copy could not give back.
QImage TranslucentPicture(int w, int h)
{
    // Alpha (x+y)%9+1 stays between 1 and 9, so no pixel is opaque or fully transparent. At alpha
    // 1, blue 201 premultiplies to 1 and unpremultiplies to 255, so any premultiplied stop on the
    // way changes the pixels.
    QImage picture(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            picture.setPixel(x, y, qRgba(x * 7 % 256, y * 13 % 256, 201, (x + y) % 9 + 1));
    }
    return picture;
}

// A document file with a picture large enough for a file size in the thousands.
QString Saved(const QString& path, const QString& titel)
{
    // The helper's file at path is then written over by WriteDocument; an empty result from either
    // one gives an empty path, which every caller checks.
    if (lwtest::writeDocument(path, titel).isEmpty())
        return {};
    lw::Document doc;
    doc.NewDocument();
    doc.Header.Titel = titel;
    // The 64×64 translucent picture makes the file large enough for fileBlock to see digit
    // grouping in its size.
    doc.Basisbild = TranslucentPicture(64, 64);
    RecordingMessages messages;
    return lw::WriteDocument(doc, path, messages) ? path : QString();
}

} // namespace

class TestProjektInfoForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void words();
    void fileBlock_data();
    void fileBlock();
    void targetPointSize_data();
    void targetPointSize();
    void okWithoutChangeMarksChanged();
    void numberingStyleAndOrder_data();
    void numberingStyleAndOrder();
    void typeAppendedToTitle_data();
    void typeAppendedToTitle();
    void cancelChangesNothing();
    void remarkKeepsItsLineBreaks();
    void textFieldsKeepWhatTheFileCan_data();
    void textFieldsKeepWhatTheFileCan();
    void logoSizeTakesCommaOrPoint_data();
    void logoSizeTakesCommaOrPoint();
    void passwordChange_data();
    void passwordChange();
    void passwordDialogLooksLikeTheLinkDialog();
    void newPasswordIsAskedAtTheNextCopy();
    void logoKeepsItsPixelsThroughThePreview_data();
    void logoKeepsItsPixelsThroughThePreview();
    void logoFromFile_data();
    void logoFromFile();
    void logoFromClipboardAndDeleted();
    void ratioActsAtOnce();
    void folderCommand_data();
    void folderCommand();
    void keyboardAlone();
    void escapeInTitleOrRemarkCancels_data();
    void escapeInTitleOrRemarkCancels();
};

void TestProjektInfoForm::initTestCase()
{
    // A German default locale gives the decimal comma in "20,0" and "12,5", and the '.' that
    // groups the thousands in the size label.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestProjektInfoForm::words()
{
    Fixture f;
    QCOMPARE(f.form.windowTitle(), u"Dokumenteigenschaften"_s);
    QCOMPARE(f.form.tabs()->tabText(0), u"  Allgemein  "_s);
    QCOMPARE(f.form.tabs()->tabText(1), u"  Arbeitsblatt  "_s);
    const auto items = [](const QComboBox* box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list.append(box->itemText(i));
        return list;
    };
    QCOMPARE(items(f.form.numArtBox()),
             (QStringList{u"Zahlen: 1, 2, 3, ..."_s, u"Buchstaben: A, B, C, ..."_s}));
    QCOMPARE(items(f.form.geordnetArtBox()),
             (QStringList{u"von oben nach unten"_s, u"alphabetisch"_s}));
    QCOMPARE(items(f.form.zielpunktgroesseCombo()),
             (QStringList{u"100%"_s, u"90%"_s, u"80%"_s, u"70%"_s, u"60%"_s, u"50%"_s, u"40%"_s,
                          u"30%"_s, u"20%"_s, u"10%"_s, u"unsichtbar"_s}));
    const QStringList ausrichtung{u"linksbündig"_s, u"mittig"_s, u"rechtsbündig"_s};
    QCOMPARE(items(f.form.logoAusrichtBox()), ausrichtung);
    QCOMPARE(items(f.form.fusszeileAusrichtBox()), ausrichtung);
    // Each caption has to be a label whose buddy is the control; the '&' marks the Alt key that
    // keyboardAlone uses for the title and the target point size.
    const std::pair<QString, QWidget*> captions[] = {
        {u"&Titel:"_s, f.form.titelEdit()},
        {u"&Autor:"_s, f.form.autorEdit()},
        {u"&Bemerkung:"_s, f.form.bemerkungMemo()},
        {u"&Nummerierung:"_s, f.form.numArtBox()},
        {u"&Geordnet:"_s, f.form.geordnetArtBox()},
        {u"&Zielpunktgröße in Übungen:"_s, f.form.zielpunktgroesseCombo()},
        {u"Größe des Logos:"_s, f.form.logoGroesseEdit()},
        {u"Ausrichtung des Logos:"_s, f.form.logoAusrichtBox()},
        {u"Fußzeile:"_s, f.form.fusszeileEdit()},
        {u"Ausrichtung der Fußzeile:"_s, f.form.fusszeileAusrichtBox()}};
    for (const auto& [caption, control] : captions)
        QCOMPARE(lwtest::BuddyOf(&f.form, caption), control);
    // Only checks that each text is present; it does not check the order or the number of buttons.
    const QStringList buttons{u"Dok.typ an Titel anfügen"_s,
                              u"&Passwortschutz ändern..."_s,
                              u"aus Datei..."_s,
                              u"aus Zwisch.abl."_s,
                              u"In Zw.abl. kopieren"_s,
                              u"Bild löschen"_s,
                              u"Für alle Dokumente des aktuellen Ordners übernehmen"_s,
                              u"&Seitenverhältnis..."_s,
                              u"OK"_s,
                              u"Abbrechen"_s};
    QStringList shown;
    for (const lw::TBitBtn2* b : f.form.findChildren<lw::TBitBtn2*>())
        shown.append(b->text());
    for (const QString& b : buttons)
        QVERIFY2(shown.contains(b), qPrintable(b));
    // OK as the default button is what lets Return in a field accept the dialog.
    QVERIFY(f.form.okButton()->isDefault());
}

void TestProjektInfoForm::fileBlock_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("a new document never saved") << false;
    QTest::newRow("a saved document") << true;
}

void TestProjektInfoForm::fileBlock()
{
    QFETCH(bool, saved);
    Fixture f;
    QString path;
    if (saved) {
        path = Saved(f.inst.path(u"themen/Wald und Wiese.lwd"_s), u"Wald"_s);
        QVERIFY(!path.isEmpty());
        QVERIFY(f.state.OpenDocument(path));
    } else {
        // A new document has no file, so the four file labels must all stay empty; the type label
        // is checked in both cases.
        QVERIFY(f.state.BeginNewDocument(lw::kDokTypFreieZuordnung, 0));
    }
    // load() fills the controls from the document without showing the dialog.
    f.form.load();
    if (!saved) {
        QCOMPARE(f.form.dateiLabel()->text(), QString());
        QCOMPARE(f.form.ordnerLabel()->text(), QString());
        QCOMPARE(f.form.groesseLabel()->text(), QString());
        QCOMPARE(f.form.datumLabel()->text(), QString());
    } else {
        const QFileInfo file(path);
        QCOMPARE(f.form.dateiLabel()->text(), u"Wald und Wiese.lwd"_s);
        // The folder is shown with its trailing separator.
        QCOMPARE(f.form.ordnerLabel()->text(), f.inst.path(u"themen/"_s));
        // Thousands grouped as the locale does it: "1.234 Bytes".
        QVERIFY(file.size() >= 1000);
        // The size is formatted by the default locale, for example "4.321 Bytes", and the file is
        // at least 1000 bytes so that a '.' has to appear.
        QCOMPARE(f.form.groesseLabel()->text(), QLocale().toString(file.size()) + u" Bytes"_s);
        QVERIFY(f.form.groesseLabel()->text().contains(u'.'));
        QCOMPARE(f.form.datumLabel()->text(), lw::ShortDateLongTime(file.lastModified()));
    }
    QCOMPARE(f.form.dokTypLab()->text(), u"Freie Text-Bild-/Bild-Text-Zuordnung"_s);
}

void TestProjektInfoForm::targetPointSize_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("storedAfter");
    // Stored 0 is shown as "unsichtbar", and choosing "unsichtbar" stores 0; stored 35 lies
    // between two steps and the row expects "30%" to be shown.
    QTest::newRow("0 shows unsichtbar, 30% stores 30") << 0 << u"unsichtbar"_s << u"30%"_s << 30;
    QTest::newRow("100 shows 100%") << 100 << u"100%"_s << u"unsichtbar"_s << 0;
    QTest::newRow("a size between the steps") << 35 << u"30%"_s << u"30%"_s << 30;
}

void TestProjektInfoForm::targetPointSize()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(QString, chosen);
    QFETCH(int, storedAfter);
    Fixture f;
    f.header().Zielpunktgroesse = stored;
    QString shownAtOpening;
    // The step plays when Dokumenteigenschaften shows the dialog modally; it returns true only
    // when the dialog ends with OK.
    Script script({[&](TProjektInfoForm& form) {
        shownAtOpening = form.zielpunktgroesseCombo()->currentText();
        form.zielpunktgroesseCombo()->setCurrentText(chosen);
        form.okButton()->click();
    }});
    QVERIFY(f.form.Dokumenteigenschaften());
    QCOMPARE(shownAtOpening, shown);
    QCOMPARE(f.header().Zielpunktgroesse, storedAfter);
}

void TestProjektInfoForm::okWithoutChangeMarksChanged()
{
    Fixture f;
    const QString path = Saved(f.inst.path(u"themen/a.lwd"_s), u"Wald"_s);
    QVERIFY(f.state.OpenDocument(path));
    QVERIFY(!f.header().Geaendert);
    // OK with nothing edited still marks the document changed and fires titleChanged once, but no
    // page redraw.
    Script script({[](TProjektInfoForm& form) { form.okButton()->click(); }});
    QVERIFY(f.form.Dokumenteigenschaften());
    QVERIFY(f.header().Geaendert);
    QCOMPARE(f.header().Titel, u"Wald"_s);
    QCOMPARE(f.titleChanges, 1);
    QCOMPARE(f.pageChanges, 0);
}

void TestProjektInfoForm::numberingStyleAndOrder_data()
{
    QTest::addColumn<int>("numArt");
    QTest::addColumn<int>("geordnetArt");
    QTest::addColumn<int>("modus");
    QTest::addColumn<bool>("redrawn");
    QTest::addColumn<QList<int>>("numbers"); // empty: as before the dialog
    // "Zeder" stands above "Ahorn".
    QTest::newRow("letters") << 1 << 0 << lw::kNummerGeordnet << true << QList<int>{};
    QTest::newRow("alphabetical, numbered in order")
        << 0 << 1 << lw::kNummerGeordnet << true << QList<int>{2, 1};
    QTest::newRow("alphabetical, numbered shuffled")
        << 0 << 1 << lw::kNummerZufaellig << false << QList<int>{};
    QTest::newRow("alphabetical, question marks")
        << 0 << 1 << lw::kNummerFragezeichen << false << QList<int>{};
    QTest::newRow("nothing") << 0 << 0 << lw::kNummerGeordnet << false << QList<int>{};
}

void TestProjektInfoForm::numberingStyleAndOrder()
{
    QFETCH(int, numArt);
    QFETCH(int, geordnetArt);
    QFETCH(int, modus);
    QFETCH(bool, redrawn);
    QFETCH(QList<int>, numbers);
    Fixture f;
    lw::Document& doc = f.state.document();
    doc.AddObject(lw::kTypAbfrageBeschriftung, 1, u"Zeder"_s, 12, 0.5, 0.2, 0.5, 0.2, -1);
    doc.AddObject(lw::kTypAbfrageBeschriftung, 1, u"Ahorn"_s, 12, 0.5, 0.8, 0.5, 0.8, -1);
    // The numbering mode is set before the dialog opens, and it must be the same when the dialog
    // closes.
    f.state.numbering().Renumber(doc, modus);
    const QList<int> before{doc.Objektliste[0].Nummer, doc.Objektliste[1].Nummer};
    Script script({[&](TProjektInfoForm& form) {
        form.numArtBox()->setCurrentIndex(numArt);
        form.geordnetArtBox()->setCurrentIndex(geordnetArt);
        form.okButton()->click();
    }});
    QVERIFY(f.form.Dokumenteigenschaften());
    QCOMPARE(doc.Header.NumArt, numArt);
    QCOMPARE(doc.Header.Anordnung.GeordnetArt, geordnetArt);
    // Each OK fires exactly one of the two notifications: pageChanged when the page is redrawn,
    // titleChanged otherwise.
    QCOMPARE(f.pageChanges, redrawn ? 1 : 0);
    QCOMPARE(f.titleChanges, redrawn ? 0 : 1);
    const QList<int> after{doc.Objektliste[0].Nummer, doc.Objektliste[1].Nummer};
    // An empty list in the row means the numbers must stay as they were before the dialog.
    QCOMPARE(after, numbers.isEmpty() ? before : numbers);
    QCOMPARE(f.state.numbering().modus(), modus);
}

void TestProjektInfoForm::typeAppendedToTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("shown");
    const QString type = u"Freie Text-Bild-/Bild-Text-Zuordnung"_s;
    // Each press appends " - " and the type name to what the title field holds, even when it is
    // empty; two presses append it twice.
    QTest::newRow("empty title") << QString() << 1 << u" - "_s + type;
    QTest::newRow("twice") << u"Bäume"_s << 2 << u"Bäume - "_s + type + u" - "_s + type;
}

void TestProjektInfoForm::typeAppendedToTitle()
{
    QFETCH(QString, title);
    QFETCH(int, presses);
    QFETCH(QString, shown);
    Fixture f;
    f.header().Titel = title;
    QString shownInDialog;
    QString titleMeanwhile;
    Script script({[&](TProjektInfoForm& form) {
        auto* button = form.findChild<lw::TBitBtn2*>(u"DokAnTitelBtn"_s);
        for (int i = 0; i < presses; ++i)
            button->click();
        shownInDialog = form.titelEdit()->text();
        // Read before OK: the header must still hold the old title, because only OK writes the
        // field back.
        titleMeanwhile = f.header().Titel;
        form.okButton()->click();
    }});
    QVERIFY(f.form.Dokumenteigenschaften());
    QCOMPARE(shownInDialog, shown);
    QCOMPARE(titleMeanwhile, title);
    QCOMPARE(f.header().Titel, shown);
}

void TestProjektInfoForm::cancelChangesNothing()
{
    Fixture f;
    const QString path = Saved(f.inst.path(u"themen/a.lwd"_s), u"Wald"_s);
    QVERIFY(f.state.OpenDocument(path));
    f.header().LogoBild = TranslucentPicture(4, 3);
    f.header().BilderPasswort = u"Alt"_s;
    f.header().PasswortGeprueft = true;
    const lw::HeaderDataTyp before = f.header();
    // Declared before the form's script, so the password dialog already has its answer when the
    // change button is clicked inside the form's step.
    PasswordEntries entries({u"Neu"_s});
    Script script({[&](TProjektInfoForm& form) {
        lwtest::ReplaceText(form.titelEdit(), u"Anders"_s);
        lwtest::ReplaceText(form.autorEdit(), u"Jemand"_s);
        form.bemerkungMemo()->setPlainText(u"Notiz"_s);
        form.numArtBox()->setCurrentIndex(1);
        form.geordnetArtBox()->setCurrentIndex(1);
        form.zielpunktgroesseCombo()->setCurrentIndex(5);
        form.findChild<lw::TBitBtn2*>(u"PWAendernBtn"_s)->click();
        // Called directly rather than through the button; the logo is deleted in the dialog only,
        // and Abbrechen must bring it back.
        form.LogoLoeschenClick();
        lwtest::ReplaceText(form.logoGroesseEdit(), u"55"_s);
        form.logoAusrichtBox()->setCurrentIndex(0);
        lwtest::ReplaceText(form.fusszeileEdit(), u"Fuß"_s);
        form.fusszeileAusrichtBox()->setCurrentIndex(2);
        form.cancelButton()->click();
    }});
    QVERIFY(!f.form.Dokumenteigenschaften());
    // The password dialog really ran once, so the unchanged password shows that cancelling also
    // drops a pending new one.
    QCOMPARE(entries.script.played, 1);
    const lw::HeaderDataTyp& h = f.header();
    QCOMPARE(h.Titel, before.Titel);
    QCOMPARE(h.Autor, before.Autor);
    QCOMPARE(h.Bemerkung, before.Bemerkung);
    QCOMPARE(h.NumArt, before.NumArt);
    QCOMPARE(h.Anordnung.GeordnetArt, before.Anordnung.GeordnetArt);
    QCOMPARE(h.Zielpunktgroesse, before.Zielpunktgroesse);
    QCOMPARE(h.BilderPasswort, u"Alt"_s);
    QVERIFY(h.PasswortGeprueft);
    QCOMPARE(h.LogoBild, before.LogoBild);
    QCOMPARE(h.LogoGroesse, before.LogoGroesse);
    QCOMPARE(h.LogoAusricht, before.LogoAusricht);
    QCOMPARE(h.Fusszeile, before.Fusszeile);
    QCOMPARE(h.FusszeileAusricht, before.FusszeileAusricht);
    // Cancelling must leave the document unmarked and fire neither notification.
    QVERIFY(!h.Geaendert);
    QCOMPARE(f.titleChanges + f.pageChanges, 0);
}

void TestProjektInfoForm::remarkKeepsItsLineBreaks()
{
    Fixture f;
    f.header().Bemerkung = u"Zeile 1\r\nZeile 2"_s;
    f.form.load();
    // CRLF from the document has to become two lines in the memo, and properties() has to write
    // the lines back with CRLF, including a line typed with a bare "\n".
    QCOMPARE(f.form.bemerkungMemo()->blockCount(), 2);
    QCOMPARE(f.form.properties().Bemerkung, u"Zeile 1\r\nZeile 2"_s);
    f.form.bemerkungMemo()->moveCursor(QTextCursor::End);
    f.form.bemerkungMemo()->insertPlainText(u"\nZeile 3"_s);
    QCOMPARE(f.form.properties().Bemerkung, u"Zeile 1\r\nZeile 2\r\nZeile 3"_s);
}

void TestProjektInfoForm::textFieldsKeepWhatTheFileCan_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("title") << u"TitelEdit"_s;
    QTest::newRow("author") << u"AutorEdit"_s;
    QTest::newRow("remark") << u"BemerkungMemo"_s;
    QTest::newRow("footer") << u"FusszeileEdit"_s;
}

void TestProjektInfoForm::textFieldsKeepWhatTheFileCan()
{
    QFETCH(QString, field);
    Fixture f;
    Script script({[&](TProjektInfoForm& form) {
        QWidget* control = form.findChild<QWidget*>(field);
        // The footer field is on the second tab, which has to be in front so that the field can
        // take the focus and the typing.
        form.tabs()->setCurrentIndex(field == u"FusszeileEdit"_s ? 1 : 0);
        control->setFocus();
        // "ő" has no byte in the file's code page; "ë" and "€" have.
        lwtest::TypeText(control, u"Zoë ő €"_s);
        form.okButton()->click();
    }});
    QVERIFY(f.form.Dokumenteigenschaften());
    const lw::HeaderDataTyp& h = f.header();
    const QString stored = field == u"TitelEdit"_s       ? h.Titel
                           : field == u"AutorEdit"_s     ? h.Autor
                           : field == u"BemerkungMemo"_s ? h.Bemerkung
                                                         : h.Fusszeile;
    // Only the character with no byte in the file's code page is stored as '?'.
    QCOMPARE(stored, u"Zoë ? €"_s);
}

void TestProjektInfoForm::logoSizeTakesCommaOrPoint_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shownAfterLeaving");
    QTest::newRow("decimal comma") << u"12,5"_s << 0.125 << u"12,5"_s;
    QTest::newRow("decimal point") << u"12.5"_s << 0.125 << u"12,5"_s;
    QTest::newRow("whole number") << u"35"_s << 0.35 << u"35,0"_s;
    // The field holds at most five characters, so "123456" is kept as "12345"; the value is the
    // text divided by 100, so 12345 gives 123.45, "12,5" gives 0.125 and "35" gives 0.35.
    QTest::newRow("at most five characters") << u"123456"_s << 123.45 << u"12345"_s;
}

void TestProjektInfoForm::logoSizeTakesCommaOrPoint()
{
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shownAfterLeaving);
    Fixture f;
    QString opened;
    QString left;
    double taken = -1;
    Script script({[&](TProjektInfoForm& form) {
        opened = form.logoGroesseEdit()->text();
        form.tabs()->setCurrentIndex(1);
        lwtest::ReplaceText(form.logoGroesseEdit(), typed);
        // Read while the focus is still in the field, so this value comes from the text as typed.
        taken = lw::LogoGroesseOf(form.properties().LogoGroesseText);
        // Leaving the field rewrites its text, for example "35" into "35,0"; OK stores the value
        // of that rewritten text.
        form.fusszeileEdit()->setFocus();
        left = form.logoGroesseEdit()->text();
        form.okButton()->click();
    }});
    QVERIFY(f.form.Dokumenteigenschaften());
    // A new document opens with a logo size of "20,0".
    QCOMPARE(opened, u"20,0"_s);
    // Taken as typed, before the field is left, too.
    QCOMPARE(taken, stored);
    QCOMPARE(left, shownAfterLeaving);
    QCOMPARE(f.header().LogoGroesse, lw::LogoGroesseOf(shownAfterLeaving));
}

void TestProjektInfoForm::passwordChange_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("given");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("afterOk");

    const QString alt = lw::kBilderPasswortAlt;
    const QString neu = lw::kBilderPasswortNeu;
    const QString gesetzt = lw::kPasswortGesetztMeldung;
    const QString falsch = u"Das Passwort ist falsch."_s;
    QTest::newRow("none yet: only the new one")
        << QString() << false << QStringList{u"Geheim"_s} << QStringList{neu}
        << QStringList{gesetzt} << u"Passwort gesetzt"_s << u"Geheim"_s;
    QTest::newRow("set: the old one first")
        << u"Alt"_s << false << QStringList{u"Alt"_s, u"Neu"_s} << QStringList{alt, neu}
        << QStringList{gesetzt} << u"Passwort gesetzt"_s << u"Neu"_s;
    // Every showing of the password dialog is recorded. A wrong old password gives the error, and
    // the old password is asked again; both messages are then expected, in order.
    QTest::newRow("a wrong old one is asked again")
        << u"Alt"_s << false << QStringList{u"alt"_s, u"Alt"_s, u"Neu"_s}
        << QStringList{alt, alt, neu} << QStringList{falsch, gesetzt} << u"Passwort gesetzt"_s
        << u"Neu"_s;
    QTest::newRow("cancelling the old one ends the change")
        << u"Alt"_s << false << QStringList{kAbbrechen} << QStringList{alt} << QStringList{}
        << u"Passwort gesetzt"_s << u"Alt"_s;
    QTest::newRow("given since reading: not asked again")
        << u"Alt"_s << true << QStringList{u"Neu"_s} << QStringList{neu} << QStringList{gesetzt}
        << u"Passwort gesetzt"_s << u"Neu"_s;
    // An empty new password still gives the "gesetzt" message, but the label turns to "Passwort
    // nicht gesetzt" and OK stores an empty password.
    QTest::newRow("an empty entry removes the protection")
        << u"Alt"_s << true << QStringList{QString()} << QStringList{neu} << QStringList{gesetzt}
        << u"Passwort nicht gesetzt"_s << QString();
    QTest::newRow("cancelling the new one keeps the old")
        << u"Alt"_s << true << QStringList{kAbbrechen} << QStringList{neu} << QStringList{}
        << u"Passwort gesetzt"_s << u"Alt"_s;
}

void TestProjektInfoForm::passwordChange()
{
    QFETCH(QString, stored);
    QFETCH(bool, given);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, messages);
    QFETCH(QString, label);
    QFETCH(QString, afterOk);
    Fixture f;
    f.header().BilderPasswort = stored;
    f.header().PasswortGeprueft = given;
    PasswordEntries typed(entries);
    QString labelAtOpening;
    QString labelAfterChange;
    QString passwordMeanwhile;
    QString dialogTextAfterwards;
    Script script({[&](TProjektInfoForm& form) {
        labelAtOpening = form.pwbildlab()->text();
        // The click runs the whole password change, through the nested dialog and its scripted
        // steps, before the next line is reached.
        form.findChild<lw::TBitBtn2*>(u"PWAendernBtn"_s)->click();
        labelAfterChange = form.pwbildlab()->text();
        passwordMeanwhile = f.header().BilderPasswort;
        dialogTextAfterwards = f.passwords.infolab()->text();
        form.okButton()->click();
    }});
    QVERIFY(f.form.Dokumenteigenschaften());
    // Every entry was used, and the dialog was never shown more often than there were entries.
    QCOMPARE(typed.script.played, entries.size());
    QCOMPARE(typed.script.unexpected, 0);
    QCOMPARE(typed.asked, asked);
    QVERIFY(typed.alwaysEmptyAndFocused);
    QCOMPARE(f.messages.texts(), messages);
    QCOMPARE(labelAtOpening,
             stored.isEmpty() ? u"Passwort nicht gesetzt"_s : u"Passwort gesetzt"_s);
    QCOMPARE(labelAfterChange, label);
    // The Document takes the password only with OK, and the dialog's text is its own again.
    QCOMPARE(passwordMeanwhile, stored);
    // Once the change is done, the shared password dialog is back to its export text, so a later
    // export check shows the right question.
    QCOMPARE(dialogTextAfterwards, lw::kBilderPasswortInfo);
    QCOMPARE(f.header().BilderPasswort, afterOk);
    // A password changed by OK has not been given yet, so the next export must ask for it.
    if (afterOk != stored)
        QVERIFY(!f.header().PasswortGeprueft);
}

void TestProjektInfoForm::passwordDialogLooksLikeTheLinkDialog()
{
    lw::TBilderPasswortForm picture;
    lw::TInfoPasswortForm link;
    QCOMPARE(picture.windowTitle(), u"Bitte Passwort eingeben"_s);
    QCOMPARE(picture.windowTitle(), link.windowTitle());
    QCOMPARE(picture.infolab()->text(), lw::kBilderPasswortInfo);
    QVERIFY(qobject_cast<QGroupBox*>(picture.infolab()->parentWidget()));
    QCOMPARE(lwtest::BuddyOf(&picture, u"&Passwort:"_s), picture.passwortEdit());
    QCOMPARE(picture.passwortEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(picture.okButton()->text(), u"OK"_s);
    QVERIFY(picture.okButton()->isDefault());
    QCOMPARE(picture.cancelButton()->text(), u"Abbrechen"_s);
    // Built alike: the same kinds of controls in the same places.
    const auto shape = [](QWidget& dialog) {
        QStringList kinds;
        for (const QWidget* w : dialog.findChildren<QWidget*>())
            kinds.append(QString::fromLatin1(w->metaObject()->className()) + u' ' +
                         w->objectName());
        kinds.sort();
        return kinds;
    };
    QCOMPARE(shape(picture), shape(link));
}

void TestProjektInfoForm::newPasswordIsAskedAtTheNextCopy()
{
    Fixture f;
    f.header().BilderPasswort = u"Alt"_s;
    f.header().PasswortGeprueft = true;
    f.header().LogoBild = TranslucentPicture(5, 4);
    // Text on the clipboard beforehand, so that only a copy that really happened can put the image
    // there.
    QGuiApplication::clipboard()->setText(u"vorher"_s);
    // The first entry answers the change, which asks only for the new password because the old one
    // was already given; the next two answer the export check for the copy, first with the old
    // password and then with the new one.
    PasswordEntries typed({u"Neu"_s, u"Alt"_s, u"Neu"_s});
    Script script({[](TProjektInfoForm& form) {
                       form.findChild<lw::TBitBtn2*>(u"PWAendernBtn"_s)->click();
                       form.okButton()->click();
                   },
                   [](TProjektInfoForm& form) {
                       form.tabs()->setCurrentIndex(1);
                       form.findChild<lw::TBitBtn2*>(u"LogoKopierenBtn"_s)->click();
                       form.cancelButton()->click();
                   }});
    QVERIFY(f.form.Dokumenteigenschaften());
    QVERIFY(!f.form.Dokumenteigenschaften());
    // The old one no longer opens the pictures; the new one does.
    QCOMPARE(typed.asked, (QStringList{lw::kBilderPasswortNeu, lw::kBilderPasswortInfo,
                                       lw::kBilderPasswortInfo}));
    QCOMPARE(f.messages.errors(), QStringList{u"Das Passwort ist falsch."_s});
    // Compared in ARGB32 against the logo, so the copy has to keep the translucent pixels
    // unchanged.
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32),
             f.header().LogoBild);
}

void TestProjektInfoForm::logoKeepsItsPixelsThroughThePreview_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("shrunk");
    QTest::newRow("small: shown at its own size") << QSize(20, 10) << false;
    // Shrunk logos must fill the preview's contents rect in one dimension and fit in both.
    QTest::newRow("wide: shown shrunk") << QSize(600, 40) << true;
    QTest::newRow("high: shown shrunk") << QSize(300, 200) << true;
}

void TestProjektInfoForm::logoKeepsItsPixelsThroughThePreview()
{
    QFETCH(QSize, size);
    QFETCH(bool, shrunk);
    Fixture f;
    const QImage logo = TranslucentPicture(size.width(), size.height());
    f.header().LogoBild = logo;
    QSize shown;
    QSize room;
    Script script({[&](TProjektInfoForm& form) {
        form.tabs()->setCurrentIndex(1);
        shown = form.logoBild()->pixmap().size();
        room = form.logoBild()->contentsRect().size();
        form.okButton()->click();
    }});
    QVERIFY(f.form.Dokumenteigenschaften());
    if (!shrunk) {
        QCOMPARE(shown, size);
    } else {
        // As large as the preview allows, in the picture's proportions.
        QVERIFY(shown.width() <= room.width() && shown.height() <= room.height());
        QVERIFY(shown.width() == room.width() || shown.height() == room.height());
        // Cross-multiplied proportion check: with the larger side as the bound, |w·H − h·W| ≤
        // max(W, H) allows the shown size to be off by at most one pixel from the exact
        // proportions.
        QVERIFY(qAbs(shown.width() * size.height() - shown.height() * size.width()) <=
                std::max(size.width(), size.height()));
    }
    QCOMPARE(f.header().LogoBild.format(), QImage::Format_ARGB32);
    // The preview shows a scaled copy; the logo in the document keeps its own format and every
    // pixel after OK.
    QCOMPARE(f.header().LogoBild, logo);
}

void TestProjektInfoForm::logoFromFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("PNG with its alpha") << u"logo.png"_s << QString();
    QTest::newRow("extension in capitals") << u"LOGO.PNG"_s << QString();
    QTest::newRow("another extension") << u"logo.gif"_s << lw::kUngueltigeErweiterung;
}

void TestProjektInfoForm::logoFromFile()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    Fixture f;
    QTemporaryDir dir;
    // Six ARGB pixels with alpha from 0x00 to 0xFF; they can only come back exactly if the logo is
    // never premultiplied on the way.
    const QList<quint32> pixels{0x01FF0000, 0x80123456, 0xFE00FF00,
                                0x00ABCDEF, 0x40FFFFFF, 0xFF000000};
    const QString path = lwtest::writeFile(dir.filePath(name), lwtest::png::rgba(3, 2, pixels));
    QVERIFY(!path.isEmpty());
    const QImage before = TranslucentPicture(2, 2);
    f.header().LogoBild = before;
    QString title;
    QStringList filters;
    // Answers the file dialog that the logo button opens inside the form's step, and records its
    // title and filters.
    lwtest::ModalScript<QFileDialog> files({[&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        filters = dialog.nameFilters();
        lwtest::ChooseFile(dialog, path);
    }});
    Script script({[](TProjektInfoForm& form) {
        form.tabs()->setCurrentIndex(1);
        form.findChild<lw::TBitBtn2*>(u"LogoDateiBtn"_s)->click();
        form.okButton()->click();
    }});
    QVERIFY(f.form.Dokumenteigenschaften());
    QCOMPARE(title, u"Bilddatei öffnen"_s);
    QCOMPARE(filters, (QStringList{u"PNG (*.png)"_s, u"JPEG (*.jpg)"_s, u"Bitmap (*.bmp)"_s,
                                   u"Alle Dateien (*.*)"_s}));
    QCOMPARE(f.messages.errors(), error.isEmpty() ? QStringList() : QStringList{error});
    const QImage& logo = f.header().LogoBild;
    // A refused extension gives the error, and the logo that was there stays.
    if (!error.isEmpty()) {
        QCOMPARE(logo, before);
        return;
    }
    QCOMPARE(logo.size(), QSize(3, 2));
    QCOMPARE(logo.format(), QImage::Format_ARGB32);
    // Row by row, three pixels wide: i = 4 is the pixel at (1, 1).
    for (int i = 0; i < pixels.size(); ++i)
        QCOMPARE(logo.pixel(i % 3, i / 3), QRgb(pixels[i]));
}

void TestProjektInfoForm::logoFromClipboardAndDeleted()
{
    Fixture f;
    const QImage before = TranslucentPicture(2, 2);
    f.header().LogoBild = before;
    // Text only on the clipboard: the first click must give the message and leave the logo as it
    // was.
    QGuiApplication::clipboard()->setText(u"kein Bild"_s);
    QImage fromClipboard(6, 3, QImage::Format_RGB32);
    fromClipboard.fill(QColor(10, 200, 30));
    QImage afterEmpty;
    Script script({[&](TProjektInfoForm& form) {
                       form.tabs()->setCurrentIndex(1);
                       auto* button = form.findChild<lw::TBitBtn2*>(u"LogoZwischenablageBtn"_s);
                       button->click();
                       afterEmpty = form.logo();
                       QGuiApplication::clipboard()->setImage(fromClipboard);
                       button->click();
                       form.okButton()->click();
                   },
                   [](TProjektInfoForm& form) {
                       form.findChild<lw::TBitBtn2*>(u"LogoLoeschenBtn"_s)->click();
                       QVERIFY(form.logoBild()->pixmap().isNull());
                       form.okButton()->click();
                   }});
    QVERIFY(f.form.Dokumenteigenschaften());
    QCOMPARE(f.messages.texts(), QStringList{lw::kKeineBitmapInZwischenablage});
    QCOMPARE(afterEmpty, before);
    // The RGB32 picture from the clipboard is stored as ARGB32.
    QCOMPARE(f.header().LogoBild, fromClipboard.convertToFormat(QImage::Format_ARGB32));
    // A second showing deletes the logo, empties the preview, and OK stores a null picture.
    QVERIFY(f.form.Dokumenteigenschaften());
    QVERIFY(f.header().LogoBild.isNull());
}

void TestProjektInfoForm::ratioActsAtOnce()
{
    Fixture f;
    QImage picture(800, 600, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    f.state.document().Basisbild = picture;
    // The ratio dialog opens on its document page; choosing the worksheet and OK there changes the
    // header at once.
    lwtest::ModalScript<lw::TSeitenverhaeltnisForm> ratio({[](lw::TSeitenverhaeltnisForm& form) {
        QCOMPARE(form.tabs()->currentWidget(), form.dokument().page);
        form.dokument().arbeitsblatt->click();
        form.okButton()->click();
    }});
    Script script({[](TProjektInfoForm& form) {
        form.findChild<lw::TBitBtn2*>(u"SeitverhaeltBnt"_s)->click();
        form.cancelButton()->click();
    }});
    QVERIFY(!f.form.Dokumenteigenschaften());
    QCOMPARE(ratio.played, 1);
    // Kept though the properties were cancelled.
    QCOMPARE(f.header().Anordnung.SeitRatioHoehe, 12);
    QVERIFY(qAbs(f.header().RandErw.Oben - 0.3) < 1e-12);
    QVERIFY(f.header().Geaendert);
    QCOMPARE(f.pageChanges, 1);
}

void TestProjektInfoForm::folderCommand_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Yes") << Answer::Yes;
    QTest::newRow("No") << Answer::No;
}

void TestProjektInfoForm::folderCommand()
{
    QFETCH(Answer, answer);
    Fixture f;
    const QStringList names{u"a.lwd"_s, u"b.lwd"_s, u"c.lwd"_s};
    QStringList paths;
    for (const QString& name : names)
        paths.append(Saved(f.inst.path(u"themen/"_s + name), name.left(1)));
    QVERIFY(f.state.OpenDocument(paths[1]));
    f.state.navigator().Build();
    QList<QByteArray> before;
    for (const QString& path : paths)
        before.append(lwtest::readFile(path));
    const QImage logo = TranslucentPicture(7, 5);
    QGuiApplication::clipboard()->setImage(logo);
    // The scripted answer to the question that the folder command asks.
    f.messages.answers = {answer};
    bool stillOpen = false;
    Script script({[&](TProjektInfoForm& form) {
        form.tabs()->setCurrentIndex(1);
        form.findChild<lw::TBitBtn2*>(u"LogoZwischenablageBtn"_s)->click();
        lwtest::ReplaceText(form.logoGroesseEdit(), u"12,5"_s);
        lwtest::ReplaceText(form.fusszeileEdit(), u"Schule am See"_s);
        form.fusszeileAusrichtBox()->setCurrentIndex(1);
        form.findChild<lw::TBitBtn2*>(u"DokOrdnerUbernahmeBtn"_s)->click();
        // The command leaves the dialog open and keeps what was typed; Abbrechen afterwards does
        // not undo what was written to the files.
        stillOpen = form.isVisible();
        QCOMPARE(form.fusszeileEdit()->text(), u"Schule am See"_s);
        form.cancelButton()->click();
    }});
    QVERIFY(!f.form.Dokumenteigenschaften());
    QVERIFY(stillOpen);
    QCOMPARE(f.messages.texts(), QStringList{lw::BrandingQuestion(f.inst.path(u"themen/"_s))});
    // With "No", every file keeps its bytes and no progress is reported.
    if (answer == Answer::No) {
        for (int i = 0; i < paths.size(); ++i)
            QCOMPARE(lwtest::readFile(paths[i]), before[i]);
        QVERIFY(f.progress.steps.isEmpty());
        return;
    }
    // One progress step for each of the three documents; the number in front is cut off, and the
    // text names the document and the total.
    QCOMPARE(f.progress.steps.size(), 3);
    QCOMPARE(f.progress.steps[0].section(u' ', 1),
             u"Daten werden übernommen.|Bearbeite Dokument Nr. 1 von 3.|Bitte warten."_s);
    lw::DocumentHost host;
    for (const QString& path : paths) {
        lw::Document doc;
        QVERIFY(lw::ReadDocument(doc, path, false, 0, f.messages, host));
        QCOMPARE(doc.Header.LogoBild, logo);
        // The "12,5" typed in the size field is stored as 0.125 in each file.
        QCOMPARE(doc.Header.LogoGroesse, 0.125);
        QCOMPARE(doc.Header.Fusszeile, u"Schule am See"_s);
        QCOMPARE(doc.Header.FusszeileAusricht, 1);
    }
    // The open document was read again.
    QCOMPARE(f.header().Dateiname, paths[1]);
    QCOMPARE(f.header().Fusszeile, u"Schule am See"_s);
}

void TestProjektInfoForm::keyboardAlone()
{
    Fixture f;
    f.header().Titel = u"Wald"_s;
    QStringList unreachedAllgemein;
    QStringList unreachedArbeitsblatt;
    QWidget* focusAtOpening = nullptr;
    Script script({[&](TProjektInfoForm& form) {
                       // The first showing starts with the focus in the title field; every control
                       // on each tab must be reachable with Tab.
                       focusAtOpening = form.focusWidget();
                       unreachedAllgemein = lwtest::UnreachedByTab(&form);
                       form.titelEdit()->setFocus();
                       // Ctrl+Tab brings the next tab to the front.
                       QTest::keyClick(form.titelEdit(), Qt::Key_Tab, Qt::ControlModifier);
                       QCOMPARE(form.tabs()->currentIndex(), 1);
                       unreachedArbeitsblatt = lwtest::UnreachedByTab(&form);
                       // A second Ctrl+Tab brings the first tab back to the front, where the title
                       // field is, before Alt+T.
                       QTest::keyClick(form.tabs(), Qt::Key_Tab, Qt::ControlModifier);
                       QTest::keyClick(&form, Qt::Key_T, Qt::AltModifier);
                       QCOMPARE(form.focusWidget(), form.titelEdit());
                       QTest::keyClicks(form.titelEdit(), u" und Wiese"_s);
                       QTest::keyClick(&form, Qt::Key_Z, Qt::AltModifier);
                       QCOMPARE(form.focusWidget(), form.zielpunktgroesseCombo());
                       // End selects the last entry, "unsichtbar", which stores 0; Return then
                       // accepts the dialog through the default OK button.
                       QTest::keyClick(form.zielpunktgroesseCombo(), Qt::Key_End);
                       QTest::keyClick(form.zielpunktgroesseCombo(), Qt::Key_Return);
                   },
                   [&](TProjektInfoForm& form) {
                       // The tab last chosen comes back.
                       form.tabs()->setCurrentIndex(1);
                       form.cancelButton()->click();
                   },
                   [&](TProjektInfoForm& form) {
                       // The third showing opens on the tab chosen last, with the focus on its
                       // first button.
                       QCOMPARE(form.tabs()->currentIndex(), 1);
                       QCOMPARE(form.focusWidget()->objectName(), u"LogoDateiBtn"_s);
                       form.cancelButton()->click();
                   }});
    QVERIFY(f.form.Dokumenteigenschaften());
    QCOMPARE(focusAtOpening, f.form.titelEdit());
    QCOMPARE(unreachedAllgemein, QStringList());
    QCOMPARE(unreachedArbeitsblatt, QStringList());
    QCOMPARE(f.header().Titel, u"Wald und Wiese"_s);
    QCOMPARE(f.header().Zielpunktgroesse, 0);
    QVERIFY(!f.form.Dokumenteigenschaften());
    QVERIFY(!f.form.Dokumenteigenschaften());
    // Two cancelled showings return false, and all three steps were played.
    QCOMPARE(script.played, 3);
}

void TestProjektInfoForm::escapeInTitleOrRemarkCancels_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("title") << u"TitelEdit"_s;
    QTest::newRow("remark") << u"BemerkungMemo"_s;
}

void TestProjektInfoForm::escapeInTitleOrRemarkCancels()
{
    QFETCH(QString, field);
    Fixture f;
    Script script({[&](TProjektInfoForm& form) {
        QWidget* control = form.findChild<QWidget*>(field);
        control->setFocus();
        QTest::keyClicks(control, u"Neu"_s);
        // Escape in a single-line field or in the memo cancels the whole dialog, so the typed
        // "Neu" is never stored and the document stays unmarked.
        QTest::keyClick(control, Qt::Key_Escape);
    }});
    QVERIFY(!f.form.Dokumenteigenschaften());
    QCOMPARE(f.header().Titel, QString());
    QCOMPARE(f.header().Bemerkung, QString());
    QVERIFY(!f.header().Geaendert);
}

// The dialogs are widgets, so this test needs the full application object, not the GUI-less main.
QTEST_MAIN(TestProjektInfoForm)
#include "tst_projektinfoform.moc"
