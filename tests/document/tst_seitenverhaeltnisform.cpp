// The page ratio dialog: what it shows for the open Document and the settings, what its
// OK stores on both pages and the page it works out, and that "Abbrechen" changes
// neither.
#include "common/keyboardwalk.h"
#include "common/modalscript.h"
#include "common/ui/tnumeditz.h"
#include "common/ui/tradiogroup2.h"
#include "document/document.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"
#include "document/ui/tseitenverhaeltnisform.h"
#include "editors/layouts.h"
#include "mainwindow/programsettings.h"
#include "pictures/canvaslayout.h"
#include "support/recordingmessages.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using lw::TSeitenverhaeltnisForm;
using Script = lwtest::ModalScript<TSeitenverhaeltnisForm>;

namespace {

// Builds a base picture of the given size filled with one opaque colour, so that only its width
// and height matter to the page the dialog works out.
QImage Picture(int w, int h)
{
    QImage picture(w, h, QImage::Format_ARGB32);
    picture.fill(0xFF336699);
    return picture;
}

// The page in pixels as the Document's margins make it.
QSize PageSize(const lw::Document& doc)
{
    const lw::RandTyp& m = doc.Header.RandErw;
    return {qRound(doc.Basisbild.width() * (1 + m.Links + m.Rechts)),
            qRound(doc.Basisbild.height() * (1 + m.Oben + m.Unten))};
}

// Holds one dialog bound to one settings object and one Document. The member order matters:
// settings and doc are declared before form, so they are constructed before the form that takes
// them.
struct Fixture {
    lw::ProgramSettings settings;
    lw::Document doc;
    TSeitenverhaeltnisForm form{settings, doc};
    // Counts calls of the form's pageChanged callback, so tests can tell whether OK reported a new
    // page, and how often.
    int pageChanges = 0;

    explicit Fixture(const QImage& picture = Picture(800, 600))
    {
        // NewDocument runs before the picture is set, so each test starts from a new document's
        // header and the chosen picture, not from the default picture.
        doc.NewDocument();
        doc.Basisbild = picture;
        form.pageChanged = [this] { ++pageChanges; };
    }
    // dok() is the "Aktuelles Dokument" tab and vor() is the "Voreinstellung" tab. Both are
    // RatioPage, so tests can run one check over both pages.
    const TSeitenverhaeltnisForm::RatioPage& dok() const { return form.dokument(); }
    const TSeitenverhaeltnisForm::RatioPage& vor() const { return form.voreinstellung(); }
};

} // namespace

class TestSeitenverhaeltnisForm : public QObject {
    Q_OBJECT

private slots:
    void wordsOfBothPages();
    void freshReadDocumentShowsItsPixelSize();
    void worksheetRatioGivesATallerPage();
    void keepingThePictureRatioAtFullSize();
    void brokenRatioOpensAsScreenRatio_data();
    void brokenRatioOpensAsScreenRatio();
    void settingsPageAloneStillLaysOut();
    void okStoresBothPages();
    void cancelChangesNothing();
    void transformBoxIsKeptAndDecides_data();
    void transformBoxIsKeptAndDecides();
    void typingANumberFixesTheRatio();
    void numbersStayWithinTheirLimits_data();
    void numbersStayWithinTheirLimits();
    void keyboardAlone();
};

void TestSeitenverhaeltnisForm::wordsOfBothPages()
{
    Fixture f;
    QCOMPARE(f.form.windowTitle(), u"Seitenverhältnis des Dokuments"_s);
    QCOMPARE(f.form.tabs()->tabText(0), u" &Aktuelles Dokument "_s);
    QCOMPARE(f.form.tabs()->tabText(1), u" &Voreinstellung für neue Dokumente "_s);
    // Both pages share the same radio texts and the same two fixed ratios. The check box and the
    // object names are what tell the pages apart.
    for (const auto* page : {&f.dok(), &f.vor()}) {
        QCOMPARE(page->art->Items(),
                 (QStringList{u" Seitenverhältnis des &Basisbildes beibehalten "_s,
                              u" &Seitenverhältnis festlegen und Basisbild verzerrungsfrei "
                              u"einpassen "_s}));
        QCOMPARE(page->bildschirm->text(), u"optimiert für Bildschirm (10:7)"_s);
        QCOMPARE(page->arbeitsblatt->text(), u"optimiert für Arbeitsblatt (10:12)"_s);
    }
    QCOMPARE(f.dok().check->text(),
             u" &Position von Beschriftungen, Bildern, Infopunkten transformieren "_s);
    QCOMPARE(f.vor().check->text(),
             u" Bei &Zeichenblattfunktion \"Neues Blatt\" immer an Fenstergröße anpassen"_s);
    QCOMPARE(f.dok().art->Button(0)->objectName(), u"DokSeitBasisbild0"_s);
    QCOMPARE(f.vor().art->Button(1)->objectName(), u"VoreinstSeitBasisbild1"_s);
    // The transform box of the document page starts ticked in a new form.
    QVERIFY(f.dok().check->isChecked());
}

void TestSeitenverhaeltnisForm::freshReadDocumentShowsItsPixelSize()
{
    // A base picture of 1000 × 500 with 0.2 above and below: a page of 1000 × 700.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"seite.lwd"_s);
    {
        lw::Document written;
        written.NewDocument();
        written.Basisbild = Picture(1000, 500);
        written.Header.RandErw = {0.0, 0.2, 0.0, 0.2};
        lwtest::RecordingMessages messages;
        // The document is written and dropped inside this block, so that the Fixture below sees
        // only what ReadDocument restores from the file.
        QVERIFY(lw::WriteDocument(written, path, messages));
    }
    Fixture f;
    lwtest::RecordingMessages messages;
    lw::DocumentHost host(lw::RunDocumentLayout);
    QVERIFY(lw::ReadDocument(f.doc, path, false, 0, messages, host));
    const lw::RandTyp read = f.doc.Header.RandErw;

    QSize shown;
    int art = -1;
    // The script's step runs while the modal dialog is open. It records what is shown, checks that
    // the dialog opened on the document tab with focus on OK, and then accepts.
    Script script({[&](TSeitenverhaeltnisForm& form) {
        shown = {f.dok().breite->GetValue(), f.dok().hoehe->GetValue()};
        art = f.dok().art->ItemIndex();
        QCOMPARE(form.tabs()->currentWidget(), f.dok().page);
        QCOMPARE(form.focusWidget(), form.okButton());
        form.okButton()->click();
    }});
    QVERIFY(f.form.Seitenverhaeltnis());
    QCOMPARE(script.played, 1);
    QCOMPARE(shown, QSize(1000, 700));
    // The read document opens as "festlegen" (index 1), with its pixel size as the ratio.
    QCOMPARE(art, 1);
    // OK without a change gives the page it had.
    const lw::RandTyp now = f.doc.Header.RandErw;
    // Margins are compared within 1e-9 rather than exactly, because OK works them out again from
    // the ratio.
    QVERIFY(qAbs(now.Oben - read.Oben) < 1e-9 && qAbs(now.Unten - read.Unten) < 1e-9);
    QVERIFY(qAbs(now.Links - read.Links) < 1e-9 && qAbs(now.Rechts - read.Rechts) < 1e-9);
    QCOMPARE(PageSize(f.doc), QSize(1000, 700));
    // Even an OK that changes nothing reports the page once.
    QCOMPARE(f.pageChanges, 1);
}

void TestSeitenverhaeltnisForm::worksheetRatioGivesATallerPage()
{
    Fixture f(Picture(800, 600));
    Script script({[&](TSeitenverhaeltnisForm& form) {
        f.dok().arbeitsblatt->click();
        form.okButton()->click();
    }});
    QVERIFY(f.form.Seitenverhaeltnis());
    QCOMPARE(f.doc.Header.Anordnung.SeitRatioArt, 1);
    QCOMPARE(f.doc.Header.Anordnung.SeitRatioBreite, 10);
    QCOMPARE(f.doc.Header.Anordnung.SeitRatioHoehe, 12);
    // At 10:12 the width of 800 is kept, and the height becomes 800 × 12 / 10 = 960. The page
    // grows in height only, so 1 + Oben + Unten = 960 / 600 = 1.6.
    QCOMPARE(PageSize(f.doc), QSize(800, 960));
    // Centred, with the place at 50.
    QCOMPARE(f.doc.Header.RandErw.Oben, f.doc.Header.RandErw.Unten);
    QCOMPARE(f.doc.Header.RandErw.Links, 0.0);
    QVERIFY(f.doc.Header.Geaendert);
}

void TestSeitenverhaeltnisForm::keepingThePictureRatioAtFullSize()
{
    Fixture f(Picture(800, 600));
    f.doc.Header.RandErw = {0.1, 0.2, 0.3, 0.4};
    Script script({[&](TSeitenverhaeltnisForm& form) {
        f.dok().art->Button(0)->click();
        form.okButton()->click();
    }});
    QVERIFY(f.form.Seitenverhaeltnis());
    QCOMPARE(f.doc.Header.Anordnung.SeitRatioArt, 0);
    // Keeping the picture's ratio drops every margin set before. The header ends up equal to a
    // default RandTyp.
    QCOMPARE(f.doc.Header.RandErw, lw::RandTyp{});
}

void TestSeitenverhaeltnisForm::brokenRatioOpensAsScreenRatio_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    // Each row holds a stored ratio that the dialog must not show as it is. A zero side, or a
    // negative one even under art 0, loads as 10:7 with "festlegen".
    QTest::newRow("width 0") << 1 << 0 << 7;
    QTest::newRow("height 0") << 1 << 10 << 0;
    QTest::newRow("negative, keeping the picture's") << 0 << -3 << 5;
}

void TestSeitenverhaeltnisForm::brokenRatioOpensAsScreenRatio()
{
    QFETCH(int, art);
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    Fixture f;
    f.doc.Header.Anordnung.SeitRatioArt = art;
    f.doc.Header.Anordnung.SeitRatioBreite = breite;
    f.doc.Header.Anordnung.SeitRatioHoehe = hoehe;
    // load() fills the pages from the Document without opening the dialog modally, so the fields
    // can be read straight away.
    f.form.load();
    QCOMPARE(f.dok().breite->text(), u"10"_s);
    QCOMPARE(f.dok().hoehe->text(), u"7"_s);
    QCOMPARE(f.dok().art->ItemIndex(), 1);
}

void TestSeitenverhaeltnisForm::settingsPageAloneStillLaysOut()
{
    Fixture f(Picture(1000, 500));
    // A 2:1 document ratio on a 1000 × 500 picture already fits it exactly, so only the settings
    // page is changed here.
    f.doc.Header.Anordnung.SeitRatioBreite = 2;
    f.doc.Header.Anordnung.SeitRatioHoehe = 1;
    Script script({[&](TSeitenverhaeltnisForm& form) {
        form.tabs()->setCurrentWidget(f.vor().page);
        f.vor().arbeitsblatt->click();
        form.okButton()->click();
    }});
    QVERIFY(f.form.Seitenverhaeltnis());
    // The settings take the worksheet height of 12, while the document keeps its own 2:1.
    QCOMPARE(f.settings.DokSeitRatioHoehe, 12);
    QCOMPARE(f.doc.Header.Anordnung.SeitRatioBreite, 2);
    QCOMPARE(f.doc.Header.Anordnung.SeitRatioHoehe, 1);
    // The page is worked out all the same, which counts as a change.
    QVERIFY(f.doc.Header.Geaendert);
    QCOMPARE(f.pageChanges, 1);
}

void TestSeitenverhaeltnisForm::okStoresBothPages()
{
    Fixture f;
    f.settings.DokSeitRatioArt = 1;
    f.settings.DokSeitRatioNeuesBlattVollflaeche = true;
    Script script({[&](TSeitenverhaeltnisForm& form) {
        // The settings page shows what was set on ProgramSettings before the dialog opened: art 1
        // with the screen ratio 10:7.
        QCOMPARE(f.vor().art->ItemIndex(), 1);
        QCOMPARE(f.vor().breite->text(), u"10"_s);
        QCOMPARE(f.vor().hoehe->text(), u"7"_s);
        QVERIFY(f.vor().check->isChecked());
        // Choosing index 0 comes first on purpose. The typing that follows must switch the page
        // back to index 1, as the check after OK shows.
        f.vor().art->Button(0)->click();
        lwtest::ReplaceText(f.vor().breite, u"4"_s);
        lwtest::ReplaceText(f.vor().hoehe, u"3"_s);
        f.vor().check->setChecked(false);
        form.tabs()->setCurrentWidget(f.dok().page);
        lwtest::ReplaceText(f.dok().breite, u"16"_s);
        lwtest::ReplaceText(f.dok().hoehe, u"9"_s);
        form.okButton()->click();
    }});
    QVERIFY(f.form.Seitenverhaeltnis());
    // Typing a number chose "festlegen" on the settings page again.
    QCOMPARE(f.settings.DokSeitRatioArt, 1);
    QCOMPARE(f.settings.DokSeitRatioBreite, 4);
    QCOMPARE(f.settings.DokSeitRatioHoehe, 3);
    QCOMPARE(f.settings.DokSeitRatioNeuesBlattVollflaeche, false);
    QCOMPARE(f.doc.Header.Anordnung.SeitRatioArt, 1);
    QCOMPARE(f.doc.Header.Anordnung.SeitRatioBreite, 16);
    QCOMPARE(f.doc.Header.Anordnung.SeitRatioHoehe, 9);
    // 16:9 is wider than the picture's 4:3, so the height of 600 is kept and the width becomes
    // qRound(600 × 16 / 9) = qRound(1066.67) = 1067.
    QCOMPARE(PageSize(f.doc), QSize(1067, 600));
}

void TestSeitenverhaeltnisForm::cancelChangesNothing()
{
    Fixture f;
    // Copies are taken before the dialog runs, so that after "Abbrechen" every field can be
    // compared with its value from before.
    const lw::ProgramSettings settings = f.settings;
    const lw::AnordnungTyp anordnung = f.doc.Header.Anordnung;
    const lw::RandTyp rand = f.doc.Header.RandErw;
    Script script({[&](TSeitenverhaeltnisForm& form) {
        // Every control on both pages is changed before cancelling, so any value that leaks
        // through a cancel would show up here.
        f.dok().arbeitsblatt->click();
        f.dok().art->Button(0)->click();
        f.vor().arbeitsblatt->click();
        f.vor().check->setChecked(false);
        form.cancelButton()->click();
    }});
    QVERIFY(!f.form.Seitenverhaeltnis());
    QCOMPARE(f.settings.DokSeitRatioArt, settings.DokSeitRatioArt);
    QCOMPARE(f.settings.DokSeitRatioHoehe, settings.DokSeitRatioHoehe);
    QCOMPARE(f.settings.DokSeitRatioNeuesBlattVollflaeche,
             settings.DokSeitRatioNeuesBlattVollflaeche);
    QCOMPARE(f.doc.Header.Anordnung.SeitRatioArt, anordnung.SeitRatioArt);
    QCOMPARE(f.doc.Header.Anordnung.SeitRatioHoehe, anordnung.SeitRatioHoehe);
    QCOMPARE(f.doc.Header.RandErw, rand);
    // Cancel neither marks the document changed nor calls pageChanged.
    QVERIFY(!f.doc.Header.Geaendert);
    QCOMPARE(f.pageChanges, 0);
}

void TestSeitenverhaeltnisForm::transformBoxIsKeptAndDecides_data()
{
    QTest::addColumn<bool>("transform");
    QTest::addColumn<double>("sy");
    // A label at the picture's top edge, on a page of 10:7 that has no margin above the
    // picture. At 10:12 the page is 800 × 960 with 0.3 picture heights above it.
    QTest::newRow("ticked: it stays at the picture's edge") << true << 0.3 / 1.6;
    QTest::newRow("cleared: it keeps its fraction of the page") << false << 0.0;
}

void TestSeitenverhaeltnisForm::transformBoxIsKeptAndDecides()
{
    QFETCH(bool, transform);
    QFETCH(double, sy);
    Fixture f;
    // CanvasMargins sets the margins for the screen ratio. The check that follows confirms that no
    // margin lies above the picture, which is the starting point the data rows assume.
    f.doc.Header.RandErw = lw::CanvasMargins(f.doc);
    QCOMPARE(f.doc.Header.RandErw.Oben, 0.0);
    const int label =
        f.doc.AddObject(lw::kTypFixeBeschriftung, 1, u"Rand"_s, 12, 0.5, 0.0, 0.5, 0.0, -1);
    // Starts as the opposite of the expected value, so the comparison at the end only passes if
    // the second opening really read the box.
    bool shownNextTime = !transform;
    // The script plays one step for each opening of the dialog: the first accepts with the chosen
    // box state, and the second only reads the box and cancels.
    Script script({[&](TSeitenverhaeltnisForm& form) {
                       f.dok().check->setChecked(transform);
                       f.dok().arbeitsblatt->click();
                       form.okButton()->click();
                   },
                   [&](TSeitenverhaeltnisForm& form) {
                       shownNextTime = f.dok().check->isChecked();
                       form.cancelButton()->click();
                   }});
    QVERIFY(f.form.Seitenverhaeltnis());
    // Both Sy and Ky of the label must end at the expected place.
    QVERIFY(qAbs(f.doc.Objektliste[label].Sy - sy) < 1e-9);
    QVERIFY(qAbs(f.doc.Objektliste[label].Ky - sy) < 1e-9);
    // The box keeps its state for the next opening.
    QVERIFY(!f.form.Seitenverhaeltnis());
    QCOMPARE(script.played, 2);
    QCOMPARE(shownNextTime, transform);
}

void TestSeitenverhaeltnisForm::typingANumberFixesTheRatio()
{
    Fixture f;
    f.doc.Header.Anordnung.SeitRatioArt = 0;
    f.settings.DokSeitRatioArt = 0;
    // The form is shown without the modal call, so the test drives the fields directly. load()
    // must follow the show so that the pages hold the Document's values.
    f.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    f.form.load();
    for (const auto* page : {&f.dok(), &f.vor()}) {
        f.form.tabs()->setCurrentWidget(page->page);
        QCOMPARE(page->art->ItemIndex(), 0);
        lwtest::ReplaceText(page->hoehe, u"8"_s);
        // Typing into a number field on either page selects "festlegen".
        QCOMPARE(page->art->ItemIndex(), 1);
    }
    // reject() closes the shown form. Nothing is stored.
    f.form.reject();
}

void TestSeitenverhaeltnisForm::numbersStayWithinTheirLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("0 becomes 1") << u"0"_s << 1;
    QTest::newRow("negative becomes 1") << u"-5"_s << 1;
    // The field accepts at most five digits, so a sixth is dropped on typing rather than clamped.
    // "1a2" loses its letter the same way.
    QTest::newRow("at most five digits") << u"123456"_s << 12345;
    QTest::newRow("the largest") << u"99999"_s << 99999;
    QTest::newRow("letters are not typed") << u"1a2"_s << 12;
}

void TestSeitenverhaeltnisForm::numbersStayWithinTheirLimits()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    Fixture f;
    QString shownAfterLeaving;
    Script script({[&](TSeitenverhaeltnisForm& form) {
        lwtest::ReplaceText(f.dok().breite, typed);
        lwtest::ReplaceText(f.dok().hoehe, typed);
        // The width is read after the height field has been typed into, so it shows the clamped
        // value the width field holds once input has moved past it.
        shownAfterLeaving = f.dok().breite->text();
        // OK straight from the field, without leaving it first.
        QTest::keyClick(f.dok().hoehe, Qt::Key_Return);
        QVERIFY(!form.isVisible());
    }});
    QVERIFY(f.form.Seitenverhaeltnis());
    QCOMPARE(shownAfterLeaving, QString::number(stored));
    QCOMPARE(f.doc.Header.Anordnung.SeitRatioBreite, stored);
    QCOMPARE(f.doc.Header.Anordnung.SeitRatioHoehe, stored);
}

void TestSeitenverhaeltnisForm::keyboardAlone()
{
    Fixture f;
    QStringList unreached;
    Script script({[&](TSeitenverhaeltnisForm& form) {
                       // Lists the widgets that Tab alone never reaches. The test expects the list
                       // to be empty.
                       unreached = lwtest::UnreachedByTab(&form);
                       // Alt+V brings the settings page to the front.
                       QTest::keyClick(&form, Qt::Key_V, Qt::AltModifier);
                       QCOMPARE(form.tabs()->currentWidget(), f.vor().page);
                       QTest::keyClick(&form, Qt::Key_A, Qt::AltModifier);
                       QCOMPARE(form.tabs()->currentWidget(), f.dok().page);
                       QVERIFY(lwtest::TabTo(&form, f.dok().arbeitsblatt));
                       // Space selects the focused radio button, so the worksheet ratio is chosen
                       // without the mouse.
                       QTest::keyClick(f.dok().arbeitsblatt, Qt::Key_Space);
                       QVERIFY(lwtest::TabTo(&form, form.okButton()));
                       QTest::keyClick(form.okButton(), Qt::Key_Return);
                   },
                   [&](TSeitenverhaeltnisForm& form) {
                       // On the second opening the screen ratio is chosen but then cancelled with
                       // Escape, so the 10:12 stored by the first OK must stay.
                       f.dok().bildschirm->click();
                       QTest::keyClick(&form, Qt::Key_Escape);
                   }});
    QVERIFY(f.form.Seitenverhaeltnis());
    QCOMPARE(unreached, QStringList());
    // The keyboard-only OK gives the same 800 × 960 page as clicking worksheet does.
    QCOMPARE(PageSize(f.doc), QSize(800, 960));
    // Escape is "Abbrechen".
    QVERIFY(!f.form.Seitenverhaeltnis());
    QCOMPARE(f.doc.Header.Anordnung.SeitRatioHoehe, 12);
}

QTEST_MAIN(TestSeitenverhaeltnisForm)
#include "tst_seitenverhaeltnisform.moc"
