// The bitmap button: its face picture per state, the caption with its shadow shrinking
// to the width, the active frame, and what each kind brings and does when clicked.
#include "common/ui/captionfit.h"
#include "common/ui/tbitbtn2.h"
#include "owncontrolpixels.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

using namespace lw;
using namespace lwtest;
using namespace Qt::StringLiterals;

namespace {

// Three faces side by side in plain colours: up red, disabled green, down blue.
QImage ThreeFaces()
{
    // The 30 x 10 picture splits into three 10-pixel columns: the loop paints x 0–9 red and 10–19
    // green, and the blue fill stays in x 20–29.
    QImage faces(30, 10, QImage::Format_ARGB32);
    faces.fill(Qt::blue);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x)
            faces.setPixel(x, y, x < 10 ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
    }
    return faces;
}

// Fixing ButtonText lets later checks find the caption or focus dots by their exact colour.
void SetButtonText(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

// A dialog whose own accept may refuse, as dialogs that check their entries do.
class CheckingDialog : public QDialog {
public:
    // accept() counts every attempt but passes it on to QDialog::accept only when entriesValid is
    // set, so a test can see that OK goes through the dialog's own accept.
    bool entriesValid = false;
    int tries = 0;
    void accept() override
    {
        ++tries;
        if (entriesValid)
            QDialog::accept();
    }
};

} // namespace

class TestBitBtn2 : public QObject {
    Q_OBJECT
private slots:
    void facePerStateStretchedOverTheButton_data();
    void facePerStateStretchedOverTheButton();
    void transparentColourShowsTheButtonColour();
    void captionAndShadow_data();
    void captionAndShadow();
    void longCaptionShrinksToTheWidth();
    void activeFrameAndFocusRectangle_data();
    void activeFrameAndFocusRectangle();
    void kindsBringCaptionFlagsAndResult_data();
    void kindsBringCaptionFlagsAndResult();
    void acceptGoesThroughTheDialogsOwnCheck();
    void customKindDropsTheFlagsButKeepsTheCaption();
    void escapeClicksTheCancelButton();
    void keysOnTheFocusedButton_data();
    void keysOnTheFocusedButton();
    void doubleClickCountsAsSecondClick();
    void helpAndCloseKinds();
    void refusedValues();
};

void TestBitBtn2::facePerStateStretchedOverTheButton_data()
{
    // Each row sets up the button, probes one pixel and says whether that pixel must or must not
    // be the expected colour.
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("style3D");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("numGlyphs");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<bool>("matches");

    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), face(Qt::white);
    // The button is 80 x 30: the face is visible from (2, 2) to (77, 27).
    // clang-format off
    QTest::newRow("up: first face at (2, 2)") << 0 << 2 << true << false << false << 3 << QPoint(2, 2) << red << true;
    // With style 2 on an 80-pixel button the face runs from x 2 to 77 = w - 3, so x 78 in the next
    // row belongs to the frame.
    QTest::newRow("up: visible to w - 3") << 0 << 2 << true << false << false << 3 << QPoint(77, 15) << red << true;
    QTest::newRow("up: frame beyond it") << 0 << 2 << true << false << false << 3 << QPoint(78, 15) << red << false;
    QTest::newRow("up: visible to h - 3") << 0 << 2 << true << false << false << 3 << QPoint(40, 27) << red << true;
    // A margin of 3 leaves the button colour at x 4, and the face starts at margin + 2 = 5.
    QTest::newRow("margin moves it right") << 3 << 2 << true << false << false << 3 << QPoint(4, 2) << face << true;
    QTest::newRow("margin: face from margin + 2") << 3 << 2 << true << false << false << 3 << QPoint(5, 2) << red << true;
    // Style 1 has a one-pixel frame, so the face starts at (1, 1).
    QTest::newRow("style 1: one pixel further out") << 0 << 1 << true << false << false << 3 << QPoint(1, 1) << red << true;
    QTest::newRow("disabled: second face") << 0 << 2 << false << false << false << 3 << QPoint(2, 2) << green << true;
    // The down state shows the blue third face shifted by one pixel, so (3, 3) is blue while (2,
    // 2) shows the white button colour.
    QTest::newRow("down: third face") << 0 << 2 << true << true << false << 3 << QPoint(3, 3) << blue << true;
    QTest::newRow("down: one pixel right and down") << 0 << 2 << true << true << false << 3 << QPoint(2, 2) << face << true;
    // Red (255, 0, 0) mixed half and half with the blue SelColor gives about (128, 0, 128), which
    // tolerance 1 absorbs.
    QTest::newRow("checked: half and half with SelColor") << 0 << 2 << true << false << true << 3 << QPoint(2, 2) << QColor(128, 0, 128) << true;
    // With one glyph the whole 30-pixel picture is stretched, so the right edge shows its blue end
    // and the left edge its red start, even when disabled.
    QTest::newRow("one glyph: the whole picture") << 0 << 2 << true << false << false << 1 << QPoint(77, 15) << blue << true;
    QTest::newRow("one glyph serves the disabled state") << 0 << 2 << false << false << false << 1 << QPoint(2, 2) << red << true;
    // clang-format on
}

void TestBitBtn2::facePerStateStretchedOverTheButton()
{
    QFETCH(int, margin);
    QFETCH(int, style3D);
    QFETCH(bool, enabled);
    QFETCH(bool, down);
    QFETCH(bool, checked);
    QFETCH(int, numGlyphs);
    QFETCH(QPoint, probe);
    QFETCH(QColor, expected);
    QFETCH(bool, matches);

    TBitBtn2 button;
    button.resize(80, 30);
    button.SetColor(Qt::white);
    button.SetGlyph(ThreeFaces());
    // Both setters report refusal by returning false; failing here stops the row before the
    // render.
    QVERIFY(button.SetNumGlyphs(numGlyphs));
    QVERIFY(button.SetMargin(margin));
    button.SetStyle3D(style3D);
    button.SetSelColor(QColor(0, 0, 255));
    button.SetChecked(checked);
    button.setEnabled(enabled);
    button.setDown(down);

    const QImage image = Rendered(&button);
    const QRgb pixel = image.pixel(probe);
    // Tolerance 1 allows for rounding when the face is blended or stretched; the message names the
    // pixel that was actually drawn.
    QVERIFY2(Near(pixel, expected, 1) == matches, qPrintable(QColor(pixel).name()));
}

void TestBitBtn2::transparentColourShowsTheButtonColour()
{
    // Magenta all round (the bottom-left pixel names the transparent colour), red inside.
    QImage glyph(10, 10, QImage::Format_ARGB32);
    // The 10-pixel glyph is stretched over the face, so (4, 4) maps into the magenta border and
    // (40, 15) into the red centre.
    glyph.fill(QColor(255, 0, 255));
    for (int y = 3; y < 7; ++y) {
        for (int x = 3; x < 7; ++x)
            glyph.setPixel(x, y, qRgb(255, 0, 0));
    }
    TBitBtn2 button;
    button.resize(80, 30);
    button.SetColor(QColor(0, 200, 0));
    button.SetGlyph(glyph);

    // Before SetTransparent the magenta border is drawn as it is.
    QVERIFY(Near(Rendered(&button).pixel(4, 4), QColor(255, 0, 255)));
    button.SetTransparent(true);
    const QImage image = Rendered(&button);
    // Once transparency is on, the border shows the green button colour and the centre stays red.
    QVERIFY(Near(image.pixel(4, 4), QColor(0, 200, 0)));
    QVERIFY(Near(image.pixel(40, 15), QColor(255, 0, 0)));
}

void TestBitBtn2::captionAndShadow_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("shadow");
    QTest::addColumn<QColor>("captionColour");
    QTest::addColumn<QColor>("shadowColour");
    QTest::addColumn<int>("offset");

    const QColor blue(0, 0, 255);
    // When enabled, the shadow is offset by the shadow value. When disabled, the caption turns
    // grey and its shadow is white and one pixel away, even with shadow 3.
    QTest::newRow("enabled, shadow 2") << true << 2 << blue << QColor(Qt::black) << 2;
    QTest::newRow("enabled, shadow 3") << true << 3 << blue << QColor(Qt::black) << 3;
    QTest::newRow("disabled: white, one pixel")
        << false << 3 << QColor(128, 128, 128) << QColor(Qt::white) << 1;
}

void TestBitBtn2::captionAndShadow()
{
    QFETCH(bool, enabled);
    QFETCH(int, shadow);
    QFETCH(QColor, captionColour);
    QFETCH(QColor, shadowColour);
    QFETCH(int, offset);

    // A bold 18-point "H" gives solid strokes large enough for InkBox to find both the caption and
    // its shadow.
    TBitBtn2 button(u"H"_s);
    button.resize(80, 40);
    button.setFont(QFont(u"Arial"_s, 18, QFont::Bold));
    button.SetColor(QColor(0, 160, 0));
    SetButtonText(&button, QColor(0, 0, 255));
    button.SetShadow(shadow);
    button.setEnabled(enabled);

    const QImage image = Rendered(&button);
    // Inside the button's own frame, whose edges are black and white as well.
    const QRect inside = button.rect().adjusted(4, 4, -4, -4);
    // Tolerance 8 lets anti-aliased edge pixels still count as caption or shadow ink.
    const QRect caption = InkBox(image, inside, captionColour, 8);
    const QRect shade = InkBox(image, inside, shadowColour, 8);
    QVERIFY(!caption.isEmpty());
    QVERIFY(!shade.isEmpty());
    // The caption hides the shadow's top and left; its right and bottom stand out.
    QCOMPARE(shade.right(), caption.right() + offset);
    QCOMPARE(shade.bottom(), caption.bottom() + offset);
    // Centred in (2, 2, w - 2, h - 2).
    QVERIFY(qAbs((caption.left() - 2) - (77 - caption.right())) <= 2);
}

void TestBitBtn2::longCaptionShrinksToTheWidth()
{
    const QString caption = u"Alle Einstellungen übernehmen"_s;
    const QFont font(u"Arial"_s, 12);
    const CaptionMeasure measure = FontMeasure(font, Qt::AlignCenter | Qt::TextSingleLine);
    // Wide enough for 8 points with a little room, too narrow for 9.
    const int width = measure(caption, 8).width() + 4 + 3;
    QVERIFY(measure(caption, 9).width() > width - 4);

    TBitBtn2 button(caption);
    button.setFont(font);
    button.resize(width, 25);
    button.SetColor(Qt::white);
    SetButtonText(&button, QColor(0, 0, 255));

    // ShownCaption reports the text and font actually drawn. The widget's own font stays at 12
    // points, so fitting does not write back into the widget.
    const PlacedCaption shown = button.ShownCaption();
    QCOMPARE(shown.text, caption);
    QCOMPARE(shown.font.pointSize(), 8);
    QCOMPARE(button.font().pointSize(), 12);

    // Drawn shrunk: the whole caption lies inside its area with room at both ends; at
    // 12 points it would run over both.
    const QImage image = Rendered(&button);
    // The band of rows 3 to 21 covers the caption, and tolerance 60 accepts the blended pixels of
    // small anti-aliased text.
    const QRect ink = InkBox(image, QRect(0, 3, width, 19), QColor(0, 0, 255), 60);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() > 2 && ink.right() < width - 3,
             qPrintable(u"%1..%2 of %3"_s.arg(ink.left()).arg(ink.right()).arg(width)));
}

void TestBitBtn2::activeFrameAndFocusRectangle_data()
{
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<QString>("focusOn");
    QTest::addColumn<bool>("active");

    // The button is active when it has focus itself, or when it is the default and focus sits in a
    // non-button widget; a default button loses this when another button takes focus.
    QTest::newRow("focused") << false << u"button"_s << true;
    QTest::newRow("default, focus in an edit") << true << u"edit"_s << true;
    QTest::newRow("default, focus on another button") << true << u"other"_s << false;
    QTest::newRow("neither") << false << u"edit"_s << false;
}

void TestBitBtn2::activeFrameAndFocusRectangle()
{
    QFETCH(bool, isDefault);
    QFETCH(QString, focusOn);
    QFETCH(bool, active);

    QWidget window;
    // Three children let focus be moved between the button, another button and an edit.
    auto* button = new TBitBtn2(u"OK"_s, &window);
    button->setGeometry(10, 10, 80, 30);
    button->SetColor(Qt::white);
    button->setDefault(isDefault);
    auto* other = new TBitBtn2(u"Nein"_s, &window);
    other->setGeometry(10, 50, 80, 30);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(10, 90, 80, 20);
    window.resize(120, 130);
    window.show();
    window.activateWindow();
    // The window must be active before setFocus takes effect and focusWidget can report the
    // target.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* target = focusOn == u"button"_s  ? static_cast<QWidget*>(button)
                      : focusOn == u"other"_s ? static_cast<QWidget*>(other)
                                              : edit;
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    QCOMPARE(button->IsActive(), active);
    const QImage image = Rendered(button);
    // The left edge is the frame's light side unless the active frame surrounds it.
    const QColor frame = button->palette().color(QPalette::Shadow);
    // With tolerance 0 the left edge matches the Shadow colour only when the active frame is drawn
    // around the button.
    QCOMPARE(Near(image.pixel(0, 15), frame), active);
    // The dotted focus rectangle three pixels inside the edge.
    const QColor dots = button->palette().color(QPalette::ButtonText);
    // The strip is one pixel wide and 24 high; any single dot makes the box non-empty, so the dot
    // pattern does not matter.
    QCOMPARE(!InkBox(image, QRect(3, 3, 1, 24), dots, 0).isEmpty(), active);
}

void TestBitBtn2::kindsBringCaptionFlagsAndResult_data()
{
    QTest::addColumn<BitBtnKind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<bool>("isCancel");
    QTest::addColumn<int>("result");

    // clang-format off
    QTest::newRow("OK accepts") << BitBtnKind::OK << u"OK"_s << true << false << int(QDialog::Accepted);
    QTest::newRow("Cancel rejects") << BitBtnKind::Cancel << u"Abbrechen"_s << false << true << int(QDialog::Rejected);
    QTest::newRow("Yes") << BitBtnKind::Yes << u"&Ja"_s << true << false << int(QDialogButtonBox::Yes);
    QTest::newRow("No") << BitBtnKind::No << u"&Nein"_s << false << true << int(QDialogButtonBox::No);
    QTest::newRow("Abort") << BitBtnKind::Abort << u"Abbrechen"_s << false << true << int(QDialogButtonBox::Abort);
    QTest::newRow("Retry") << BitBtnKind::Retry << u"&Wiederholen"_s << false << false << int(QDialogButtonBox::Retry);
    QTest::newRow("Ignore") << BitBtnKind::Ignore << u"&Ignorieren"_s << false << false << int(QDialogButtonBox::Ignore);
    QTest::newRow("All") << BitBtnKind::All << u"&Alle"_s << false << false << int(QDialogButtonBox::YesToAll);
    // clang-format on
}

void TestBitBtn2::kindsBringCaptionFlagsAndResult()
{
    QFETCH(BitBtnKind, kind);
    QFETCH(QString, caption);
    QFETCH(bool, isDefault);
    QFETCH(bool, isCancel);
    QFETCH(int, result);

    QDialog dialog;
    // The kind alone sets the caption, the default and cancel flags, the face picture and the
    // result.
    auto* button = new TBitBtn2(kind, &dialog);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->isDefault(), isDefault);
    QCOMPARE(button->Cancel(), isCancel);
    // The kind's own face, three states wide.
    QCOMPARE(button->NumGlyphs(), kStandardFaceCount);
    QVERIFY(!button->Glyph().isNull());
    // The face picture must divide evenly into kStandardFaceCount states.
    QCOMPARE(button->Glyph().width() % kStandardFaceCount, 0);

    dialog.show();
    // The spy is attached before the click, so exactly one finished signal with the kind's result
    // must arrive, and the dialog must then be hidden.
    QSignalSpy finished(&dialog, &QDialog::finished);
    button->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), result);
    QVERIFY(!dialog.isVisible());
}

void TestBitBtn2::acceptGoesThroughTheDialogsOwnCheck()
{
    // The first click with invalid entries is counted but leaves the dialog open; after
    // entriesValid is set, the second click closes it as Accepted.
    CheckingDialog dialog;
    auto* ok = new TBitBtn2(BitBtnKind::OK, &dialog);
    dialog.show();
    ok->click();
    QCOMPARE(dialog.tries, 1);
    QVERIFY(dialog.isVisible());
    dialog.entriesValid = true;
    ok->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestBitBtn2::customKindDropsTheFlagsButKeepsTheCaption()
{
    QDialog dialog;
    auto* button = new TBitBtn2(u"Vorschau"_s, &dialog);
    // Switching from OK to Custom keeps OK's caption but clears the default flag and the modal
    // result, so a click no longer closes the dialog.
    button->SetKind(BitBtnKind::OK);
    button->SetKind(BitBtnKind::Custom);
    QCOMPARE(button->text(), u"OK"_s);
    QVERIFY(!button->isDefault());
    QCOMPARE(button->ModalResult(), kNoModalResult);
    dialog.show();
    button->click();
    QVERIFY(dialog.isVisible());
}

void TestBitBtn2::escapeClicksTheCancelButton()
{
    // No is the cancel kind, so Escape must click it and not the default Yes.
    QDialog dialog;
    auto* yes = new TBitBtn2(BitBtnKind::Yes, &dialog);
    yes->setGeometry(10, 10, 75, 25);
    auto* no = new TBitBtn2(BitBtnKind::No, &dialog);
    no->setGeometry(100, 10, 75, 25);
    auto* edit = new QLineEdit(&dialog);
    edit->setGeometry(10, 50, 160, 20);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();

    // Escape goes to the edit, not to a button; it must still reach the cancel button through the
    // dialog.
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialogButtonBox::No));
}

void TestBitBtn2::keysOnTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");

    // Return, keypad Enter and Space each click once; an ordinary letter never clicks.
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << 0;
}

void TestBitBtn2::keysOnTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);

    // Outside a dialog, where a plain push button ignores Enter.
    QWidget window;
    auto* button = new TBitBtn2(u"Weiter"_s, &window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::keyClick(button, Qt::Key(key), modifiers);
    QCOMPARE(clicked.count(), clicks);
}

void TestBitBtn2::doubleClickCountsAsSecondClick()
{
    TBitBtn2 button(u"Weiter"_s);
    button.resize(75, 25);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    const QPointF at(20, 10);
    // Press and double-click carry LeftButton as held; release carries no held buttons, as a real
    // mouse reports it.
    const auto send = [&](QEvent::Type type) {
        QMouseEvent event(type, at, button.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&button, &event);
    };
    // A real double-click arrives as press, release, double-click, release; clicked firing twice
    // shows that the double-click press counts as a second press.
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
    QCOMPARE(clicked.count(), 2);
}

void TestBitBtn2::helpAndCloseKinds()
{
    QWidget* asked = nullptr;
    // The handler is static and shared. The scope guard clears it even when a check fails, so no
    // later code calls a lambda that holds a dead local.
    TBitBtn2::SetHelpHandler([&asked](QWidget* origin) { asked = origin; });
    const auto forget = qScopeGuard([] { TBitBtn2::SetHelpHandler({}); });
    QDialog dialog;
    auto* help = new TBitBtn2(BitBtnKind::Help, &dialog);
    QCOMPARE(help->text(), u"&Hilfe"_s);
    dialog.show();
    // Help hands the button itself to the handler as origin and leaves the dialog open.
    help->click();
    QCOMPARE(asked, help);
    QVERIFY(dialog.isVisible());

    QWidget window;
    auto* close = new TBitBtn2(BitBtnKind::Close, &window);
    QCOMPARE(close->text(), u"&Schließen"_s);
    window.show();
    // Close hides the plain window it sits in.
    close->click();
    QVERIFY(!window.isVisible());
}

void TestBitBtn2::refusedValues()
{
    TBitBtn2 button;
    // A margin of -2 is refused and leaves 0, while -1 is kept. NumGlyphs refuses 0 and 5 and
    // stays at its default of 1.
    QVERIFY(!button.SetMargin(-2));
    QCOMPARE(button.Margin(), 0);
    QVERIFY(button.SetMargin(-1));
    QCOMPARE(button.Margin(), -1);
    QVERIFY(!button.SetNumGlyphs(0));
    QVERIFY(!button.SetNumGlyphs(5));
    QCOMPARE(button.NumGlyphs(), 1);
}

// QTEST_MAIN creates the QApplication that widgets need.
QTEST_MAIN(TestBitBtn2)
#include "tst_bitbtn2.moc"
