// The base-picture dialog: it shows the Document's size, place, colour and opacity, its
// bars and edits follow each other, OK stores whole numbers and works the page out, and
// "Abbrechen" changes nothing.
#include "common/keyboardwalk.h"
#include "common/modalscript.h"
#include "common/ui/tnumeditz.h"
#include "document/document.h"
#include "document/ui/tseitenverhaeltnisform.h"
#include "mainwindow/programsettings.h"
#include "pictures/ui/tbilderwform.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QSlider>
#include <QtTest>

using namespace Qt::StringLiterals;
using lw::TBildErwForm;
using Script = lwtest::ModalScript<TBildErwForm>;

namespace {

// Members are built in order, so settings and doc exist before the ratio form, and both exist
// before the base-picture dialog that takes doc and ratio.
struct Fixture {
    lw::ProgramSettings settings;
    lw::Document doc;
    lw::TSeitenverhaeltnisForm ratio{settings, doc};
    TBildErwForm form{doc, ratio};
    int pageChanges = 0;

    Fixture()
    {
        doc.NewDocument();
        QImage picture(800, 600, QImage::Format_ARGB32);
        picture.fill(0xFF808080);
        doc.Basisbild = picture;
        doc.Header.Anordnung.SeitRatioArt = 0;
        // Both forms count into the one counter, so pageChanges sums page changes from either
        // dialog.
        form.pageChanged = [this] { ++pageChanges; };
        ratio.pageChanged = [this] { ++pageChanges; };
    }
};

} // namespace

class TestBildErwForm : public QObject {
    Q_OBJECT

private slots:
    void words();
    void opensWithRoundedNumbers();
    void okStoresWholeNumbers_data();
    void okStoresWholeNumbers();
    void barsAndEditsFollowEachOther();
    void colourAndOpacity();
    void okWorksThePageOut_data();
    void okWorksThePageOut();
    void cancelChangesNothing();
    void ratioCommandActsAtOnce();
    void keyboardAlone();
};

void TestBildErwForm::words()
{
    Fixture f;
    QCOMPARE(f.form.windowTitle(), u"Basisbild - Größe, Ausrichtung, Deckkraft"_s);
    QStringList deck;
    for (int i = 0; i < f.form.deckCombo()->count(); ++i)
        deck.append(f.form.deckCombo()->itemText(i));
    QCOMPARE(deck, (QStringList{u"transparent"_s, u"10%"_s, u"20%"_s, u"30%"_s, u"40%"_s, u"50%"_s,
                                u"60%"_s, u"70%"_s, u"80%"_s, u"90%"_s, u"deckend"_s}));
    QCOMPARE(f.form.transformCheck()->text(),
             u"Position von Beschriftungen, Bildern, Infopunkten transformieren"_s);
    QVERIFY(f.form.transformCheck()->isChecked());
    QCOMPARE(f.form.ratioButton()->text(), u"&Seitenverhältnis..."_s);
    const QStringList captions = {u"&Bildgröße:"_s, u"&Horizontale Bildausrichtung:"_s,
                                  u"&Vertikale Bildausrichtung:"_s, u"Hintergrund&farbe:"_s,
                                  u"&Deckkraft des Basisbildes:"_s};
    // The buddies stand in the order of the captions, so each caption's mnemonic must focus the
    // widget at the same index.
    const QWidget* buddies[] = {f.form.groesseEdit(), f.form.posXEdit(), f.form.posYEdit(),
                                f.form.colourButton(), f.form.deckCombo()};
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(lwtest::BuddyOf(&f.form, captions[i]), buddies[i]);
    QCOMPARE(f.form.groesseBar()->minimum(), 1);
    QCOMPARE(f.form.groesseBar()->maximum(), 150);
    QCOMPARE(f.form.posYBar()->maximum(), 100);
}

void TestBildErwForm::opensWithRoundedNumbers()
{
    Fixture f;
    lw::AnordnungTyp& a = f.doc.Header.Anordnung;
    a.BildGroesse = 87.3;
    a.BildPosX = 12.5; // halves go to the even neighbour
    a.BildPosY = 33.5;
    f.doc.Header.HtgdCol = 0x00336699;
    f.doc.Header.BasisbildDeck = 70;
    f.form.load();
    QCOMPARE(f.form.groesseEdit()->text(), u"87"_s);
    QCOMPARE(f.form.groesseBar()->value(), 87);
    // 12.5 rounds down to 12 and 33.5 up to 34, both to the even neighbour.
    QCOMPARE(f.form.posXEdit()->text(), u"12"_s);
    QCOMPARE(f.form.posXBar()->value(), 12);
    QCOMPARE(f.form.posYEdit()->text(), u"34"_s);
    QCOMPARE(f.form.colour(), 0x00336699);
    // 0x00336699 read as 0x00BBGGRR gives red 0x99, green 0x66, blue 0x33, which the button's
    // glyph shows.
    QCOMPARE(f.form.colourButton()->Glyph().pixelColor(0, 0), QColor(0x99, 0x66, 0x33));
    QCOMPARE(f.form.deckCombo()->currentText(), u"70%"_s);
}

void TestBildErwForm::okStoresWholeNumbers_data()
{
    QTest::addColumn<double>("groesse");
    QTest::addColumn<double>("posX");
    QTest::addColumn<QString>("typedGroesse");
    QTest::addColumn<double>("storedGroesse");
    QTest::addColumn<double>("storedPosX");
    // Return is pressed while the size edit still has focus: 87.3 is stored as 87 and 49.6 as 50,
    // and typed values are clamped to the bar's 1 to 150 range at OK.
    QTest::newRow("untouched: 87.3 becomes 87") << 87.3 << 49.6 << QString() << 87.0 << 50.0;
    QTest::newRow("typed above the range, not left") << 100.0 << 50.0 << u"200"_s << 150.0 << 50.0;
    QTest::newRow("typed 0, not left") << 100.0 << 50.0 << u"0"_s << 1.0 << 50.0;
}

void TestBildErwForm::okStoresWholeNumbers()
{
    QFETCH(double, groesse);
    QFETCH(double, posX);
    QFETCH(QString, typedGroesse);
    QFETCH(double, storedGroesse);
    QFETCH(double, storedPosX);
    Fixture f;
    f.doc.Header.Anordnung.BildGroesse = groesse;
    f.doc.Header.Anordnung.BildPosX = posX;
    Script script({[&](TBildErwForm& form) {
        if (!typedGroesse.isEmpty())
            lwtest::ReplaceText(form.groesseEdit(), typedGroesse);
        QTest::keyClick(form.groesseEdit(), Qt::Key_Return);
    }});
    QVERIFY(f.form.Edit());
    QCOMPARE(f.doc.Header.Anordnung.BildGroesse, storedGroesse);
    QCOMPARE(f.doc.Header.Anordnung.BildPosX, storedPosX);
    // BildPosY is never set here, and the test expects 50 to be stored.
    QCOMPARE(f.doc.Header.Anordnung.BildPosY, 50.0);
    // One OK gives exactly one page change.
    QCOMPARE(f.pageChanges, 1);
}

void TestBildErwForm::barsAndEditsFollowEachOther()
{
    Fixture f;
    f.form.load();
    f.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    // The bar writes into the edit as it moves.
    f.form.posXBar()->setFocus();
    QTest::keyClick(f.form.posXBar(), Qt::Key_Home);
    QCOMPARE(f.form.posXEdit()->text(), u"0"_s);
    // Home puts the bar at 0, and one PageUp step adds 10.
    QTest::keyClick(f.form.posXBar(), Qt::Key_PageUp);
    QCOMPARE(f.form.posXEdit()->text(), u"10"_s);
    // Leaving the edit moves the bar, within its range.
    lwtest::ReplaceText(f.form.groesseEdit(), u"175"_s);
    // While the edit keeps focus the bar does not move and still shows 100.
    QCOMPARE(f.form.groesseBar()->value(), 100);
    f.form.posYEdit()->setFocus();
    // On leaving the edit, 175 is clamped to the bar's maximum, 150, in both the edit and the bar.
    QCOMPARE(f.form.groesseEdit()->text(), u"150"_s);
    QCOMPARE(f.form.groesseBar()->value(), 150);
    // Rejecting closes the shown dialog without storing anything.
    f.form.reject();
}

void TestBildErwForm::colourAndOpacity()
{
    Fixture f;
    f.doc.Header.HtgdCol = 0x00FFFFFF;
    f.doc.Header.BasisbildDeck = 100;
    lwtest::ModalScript<QColorDialog> colours({[](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x11, 0x22, 0x33));
        dialog.accept();
    }});
    Script script({[&](TBildErwForm& form) {
        QCOMPARE(form.deckCombo()->currentText(), u"deckend"_s);
        form.colourButton()->click();
        // Index 0 is "transparent", which is stored as opacity 0.
        form.deckCombo()->setCurrentIndex(0);
        form.okButton()->click();
    }});
    QVERIFY(f.form.Edit());
    QCOMPARE(colours.played, 1);
    // Red in the low byte.
    QCOMPARE(f.doc.Header.HtgdCol, 0x00332211);
    QCOMPARE(f.doc.Header.BasisbildDeck, 0);
}

void TestBildErwForm::okWorksThePageOut_data()
{
    QTest::addColumn<bool>("transform");
    QTest::addColumn<double>("sx");
    // At size 50 the page is twice as wide as the picture, the picture in its middle.
    QTest::newRow("ticked: the label stays on the picture's left edge") << true << 0.25;
    QTest::newRow("cleared: it keeps its fraction of the page") << false << 0.0;
}

void TestBildErwForm::okWorksThePageOut()
{
    QFETCH(bool, transform);
    QFETCH(double, sx);
    Fixture f;
    const int label =
        f.doc.AddObject(lw::kTypFixeBeschriftung, 1, u"Rand"_s, 12, 0.0, 0.5, 0.0, 0.5, -1);
    Script script({[&](TBildErwForm& form) {
        form.transformCheck()->setChecked(transform);
        lwtest::ReplaceText(form.groesseEdit(), u"50"_s);
        form.okButton()->click();
    }});
    QVERIFY(f.form.Edit());
    // Half a picture on every side makes the page twice the picture's size both ways.
    QCOMPARE(f.doc.Header.RandErw, (lw::RandTyp{0.5, 0.5, 0.5, 0.5}));
    QCOMPARE(f.doc.Objektliste[label].Sx, sx);
    QVERIFY(f.doc.Header.Geaendert);
}

void TestBildErwForm::cancelChangesNothing()
{
    Fixture f;
    f.doc.Header.Anordnung.BildGroesse = 87.3;
    // A copy of the whole header, to compare each field after the cancel.
    const lw::HeaderDataTyp before = f.doc.Header;
    lwtest::ModalScript<QColorDialog> colours({[](QColorDialog& dialog) {
        dialog.setCurrentColor(Qt::red);
        dialog.accept();
    }});
    Script script({[&](TBildErwForm& form) {
        lwtest::ReplaceText(form.groesseEdit(), u"20"_s);
        // Size, vertical place, colour and opacity are all changed before the cancel, and none of
        // them may be stored.
        form.posYBar()->setValue(0);
        form.colourButton()->click();
        form.deckCombo()->setCurrentIndex(3);
        form.cancelButton()->click();
    }});
    QVERIFY(!f.form.Edit());
    QCOMPARE(f.doc.Header.Anordnung.BildGroesse, 87.3);
    QCOMPARE(f.doc.Header.Anordnung.BildPosY, before.Anordnung.BildPosY);
    QCOMPARE(f.doc.Header.HtgdCol, before.HtgdCol);
    QCOMPARE(f.doc.Header.BasisbildDeck, before.BasisbildDeck);
    QCOMPARE(f.doc.Header.RandErw, before.RandErw);
    QVERIFY(!f.doc.Header.Geaendert);
    QCOMPARE(f.pageChanges, 0);
}

void TestBildErwForm::ratioCommandActsAtOnce()
{
    Fixture f;
    lw::RandTyp whileOpen;
    lwtest::ModalScript<lw::TSeitenverhaeltnisForm> ratio({[](lw::TSeitenverhaeltnisForm& form) {
        // The ratio dialog opens on its document page.
        QCOMPARE(form.tabs()->currentWidget(), form.dokument().page);
        form.dokument().arbeitsblatt->click();
        form.okButton()->click();
    }});
    Script script({[&](TBildErwForm& form) {
        form.ratioButton()->click();
        // Read after the ratio dialog's OK, while the base-picture dialog is still open, so the
        // margins must already have changed.
        whileOpen = f.doc.Header.RandErw;
        form.cancelButton()->click();
    }});
    QVERIFY(!f.form.Edit());
    QCOMPARE(ratio.played, 1);
    // 800 × 600 at 10:12: 0.3 picture heights above and below, at once and kept.
    QCOMPARE(whileOpen.Links, 0.0);
    // Traced: at 10:12 the 800-wide page is 960 high, 360 more than 600, so 180 pixels go above
    // and 180 below, 0.3 of the height each; the check allows a small error because 0.3 is not
    // exact as a double.
    QVERIFY(qAbs(whileOpen.Oben - 0.3) < 1e-12 && qAbs(whileOpen.Unten - 0.3) < 1e-12);
    // Cancelling the base-picture dialog keeps the margins the ratio dialog set, and the one page
    // change came from that dialog.
    QCOMPARE(f.doc.Header.RandErw, whileOpen);
    QCOMPARE(f.pageChanges, 1);
}

void TestBildErwForm::keyboardAlone()
{
    Fixture f;
    QStringList unreached;
    Script script({[&](TBildErwForm& form) {
        QCOMPARE(form.focusWidget(), form.groesseEdit());
        // Lists the widgets that Tab never reaches; the test expects none.
        unreached = lwtest::UnreachedByTab(&form);
        // Alt+V goes to the vertical place; the arrow keys move its bar.
        QTest::keyClick(&form, Qt::Key_V, Qt::AltModifier);
        QCOMPARE(form.focusWidget(), form.posYEdit());
        // Tab moves on from the vertical edit to its bar.
        QVERIFY(lwtest::TabTo(&form, form.posYBar()));
        // End puts the vertical bar at its maximum, 100.
        QTest::keyClick(form.posYBar(), Qt::Key_End);
        QTest::keyClick(&form, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(form.focusWidget(), form.deckCombo());
        // Up from "deckend", the last item, selects "90%", and Return confirms the dialog, storing
        // opacity 90.
        QTest::keyClick(form.deckCombo(), Qt::Key_Up);
        QTest::keyClick(form.deckCombo(), Qt::Key_Return);
    }});
    QVERIFY(f.form.Edit());
    QCOMPARE(unreached, QStringList());
    QCOMPARE(f.doc.Header.Anordnung.BildPosY, 100.0);
    QCOMPARE(f.doc.Header.BasisbildDeck, 90);
}

QTEST_MAIN(TestBildErwForm)
#include "tst_bilderwform.moc"
