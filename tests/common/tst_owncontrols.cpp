// The hover panel, the shadow label, the number edits, the text table and the radio
// group: what each shows and how it answers the mouse and the keyboard.
#include "common/ui/captionfit.h"
#include "common/ui/thoverpanel.h"
#include "common/ui/tnumeditq.h"
#include "common/ui/tnumeditz.h"
#include "common/ui/tradiogroup2.h"
#include "common/ui/tshadowlabel.h"
#include "common/ui/tstringgrid2.h"
#include "owncontrolpixels.h"
#include "support/recordingmessages.h"

#include <limits>
#include <QApplication>
#include <QEnterEvent>
#include <QHeaderView>
#include <QLocale>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace lw;
using namespace lwtest;
using namespace Qt::StringLiterals;

namespace {

// Hover is simulated without a real mouse by sending an enter event at local (5, 5), which lies
// inside every panel used here, with the matching global position.
void Enter(QWidget* widget)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(widget, &event);
}

// A plain Leave event is enough for the panel to report that the mouse has gone.
void Leave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// A shown, active window with the edit under test and a second control to leave to.
struct EditWindow {
    // Both the edit and `other` become children of this widget, so they are destroyed with the
    // EditWindow. Callers therefore pass a new edit and never delete it themselves.
    QWidget window;
    QLineEdit* other = new QLineEdit(&window);

    // The edit is moved to y = 30 so that it does not overlap `other`, which stays at the top
    // left.
    explicit EditWindow(QLineEdit* edit)
    {
        edit->setParent(&window);
        edit->move(0, 30);
        window.resize(200, 80);
        window.show();
        window.activateWindow();
    }
};

// Types into the edit, which has the focus, and leaves it the way named.
void TypeAndLeave(QLineEdit* edit, QWidget* other, const QString& typed, const QString& leaving)
{
    // selectAll makes the typed text replace the current content. An empty `typed` instead presses
    // Delete, which clears the selected text.
    edit->setFocus();
    edit->selectAll();
    if (typed.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, typed);
    // Both ways of leaving, Return or the focus moving to the other control by Tab, must make the
    // edit rewrite its text.
    if (leaving == u"Return"_s)
        QTest::keyClick(edit, Qt::Key_Return);
    else
        other->setFocus(Qt::TabFocusReason);
}

} // namespace

class TestOwnControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void panelColourOnEnterAndLeave_data();
    void panelColourOnEnterAndLeave();
    void checkedSetsCaptionColourAndBold();
    void checkMarks_data();
    void checkMarks();
    void panelFrameAndPicture();
    void panelCaptionCutToLeadingWords();
    void panelCaptionLayout_data();
    void panelCaptionLayout();
    void panelClickedByKeys_data();
    void panelClickedByKeys();
    void panelClickedByLeftMouse();

    void labelShadowOffset();
    void labelBreaksLinesAndFitsText();

    void numEditQShows_data();
    void numEditQShows();
    void numEditQReads_data();
    void numEditQReads();
    void numEditsRewriteOnLeaving_data();
    void numEditsRewriteOnLeaving();
    void numEditZReads_data();
    void numEditZReads();
    void numEditZSetValueClamps();
    void typingKeepsOnlyNumberCharacters();

    void gridRefusesAlignmentBeyondTheLastColumn();
    void gridCellColoursAndAlignment();

    void radioGroupLayout_data();
    void radioGroupLayout();
    void radioGroupChoice();
    void radioGroupFollowsCheckedButton();
    void radioGroupSizeHoldsItsItems_data();
    void radioGroupSizeHoldsItsItems();
};

void TestOwnControls::initTestCase()
{
    // With the German locale as default, the comma is the decimal separator in every shown value,
    // so 2.0 appears as "2,0".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// ---- THoverPanel

void TestOwnControls::panelColourOnEnterAndLeave_data()
{
    QTest::addColumn<bool>("hoverActive");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QColor>("hovered");
    QTest::addColumn<QColor>("left");

    // The panel's hover colour, yellow, and its check colour, white, are never set by the test.
    // These rows therefore also pin those defaults.
    const QColor norm(100, 150, 200), hover(255, 255, 0), check(255, 255, 255);
    QTest::newRow("hover lights up") << true << false << hover << norm;
    // While hover is active, the hover colour wins even over a checked panel. On leaving, the
    // panel shows the check colour instead of the normal one.
    QTest::newRow("checked lights up, back to checked") << true << true << hover << check;
    QTest::newRow("hover switched off") << false << false << norm << norm;
    QTest::newRow("hover switched off, checked") << false << true << check << check;
}

void TestOwnControls::panelColourOnEnterAndLeave()
{
    QFETCH(bool, hoverActive);
    QFETCH(bool, checked);
    QFETCH(QColor, hovered);
    QFETCH(QColor, left);

    THoverPanel panel;
    panel.resize(100, 40);
    panel.SetNormColor(QColor(100, 150, 200));
    panel.SetHoverActive(hoverActive);
    panel.SetChecked(checked);
    // In every row the enter and leave signals fire once, including when hover colouring is
    // switched off.
    QSignalSpy entered(&panel, &THoverPanel::mouseEntered);
    QSignalSpy gone(&panel, &THoverPanel::mouseLeft);

    Enter(&panel);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(panel.PanelColor(), hovered);
    // Pixel (50, 20) is the middle of the 100 by 40 panel. Both the reported colour and the
    // painted one are checked.
    QVERIFY(Near(Rendered(&panel).pixel(50, 20), hovered));

    Leave(&panel);
    QCOMPARE(gone.count(), 1);
    QCOMPARE(panel.PanelColor(), left);
    QVERIFY(Near(Rendered(&panel).pixel(50, 20), left));
}

void TestOwnControls::checkedSetsCaptionColourAndBold()
{
    THoverPanel panel;
    panel.SetNormFontColor(Qt::blue);
    panel.SetCheckFontColor(Qt::red);
    panel.SetCheckFontBold(true);

    // Checking switches the caption to the check font colour and, because CheckFontBold is set, to
    // bold. Unchecking restores blue and the normal weight.
    panel.SetChecked(true);
    QCOMPARE(panel.FontColor(), QColor(Qt::red));
    QVERIFY(panel.font().bold());
    panel.SetChecked(false);
    QCOMPARE(panel.FontColor(), QColor(Qt::blue));
    QVERIFY(!panel.font().bold());

    // Without CheckFontBold the font stays as it is.
    panel.SetCheckFontBold(false);
    panel.SetChecked(true);
    QVERIFY(!panel.font().bold());
}

void TestOwnControls::checkMarks_data()
{
    QTest::addColumn<bool>("xp");
    QTest::addColumn<QList<QColor>>("rows");

    // The XP look draws an orange edge line, two fill rows, and then the panel's check colour. The
    // plain look uses two rows of the normal colour.
    const QColor edge(230, 139, 44), fill(255, 199, 60), panel(255, 255, 255);
    // NormColor (100, 150, 200) halfway to white.
    const QColor plain(178, 202, 228);
    QTest::newRow("XP") << true << QList<QColor>{edge, fill, fill, panel};
    QTest::newRow("plain") << false << QList<QColor>{plain, plain, panel, panel};
}

void TestOwnControls::checkMarks()
{
    QFETCH(bool, xp);
    QFETCH(QList<QColor>, rows);

    THoverPanel panel;
    panel.resize(100, 40);
    panel.SetNormColor(QColor(100, 150, 200));
    // With a 2-pixel border and no bevel, rows and columns 0 and 1 are border, so the mark lines
    // start at row 2. x = 2, 50 and 97 sample the left, middle and right inside that border.
    panel.SetBorderWidth(2);
    panel.SetBevelOuter(THoverPanel::Bevel::None);
    panel.SetXPCheck(xp);
    panel.SetChecked(true);

    const QImage image = Rendered(&panel);
    // Two border rows, then the lines across the top inside the border.
    QVERIFY(Near(image.pixel(50, 1), Qt::black));
    for (int i = 0; i < rows.size(); ++i) {
        for (const int x : {2, 50, 97})
            QVERIFY2(Near(image.pixel(x, 2 + i), rows.at(i)),
                     qPrintable(u"row %1 x %2: %3"_s.arg(i).arg(x).arg(
                         QColor(image.pixel(x, 2 + i)).name())));
    }
    // Pixel (1, 3) still belongs to the left border, which shows that the mark lines stop at the
    // border instead of covering it.
    QVERIFY(Near(image.pixel(1, 3), Qt::black));
}

void TestOwnControls::panelFrameAndPicture()
{
    THoverPanel panel;
    panel.resize(100, 40);
    panel.SetNormColor(QColor(100, 150, 200));
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    panel.SetBitmap(picture);
    panel.SetBitmapLeft(10);
    panel.SetBitmapTop(5);

    const QImage image = Rendered(&panel);
    // Raised bevel: 80 % white on the light side, 25 % black on the dark side, each
    // channel rounded halves to even (0.75 x 150 = 112.5 gives 112).
    QVERIFY(Near(image.pixel(50, 0), QColor(224, 234, 244)));
    QVERIFY(Near(image.pixel(0, 20), QColor(224, 234, 244)));
    QVERIFY(Near(image.pixel(50, 39), QColor(75, 112, 150)));
    QVERIFY(Near(image.pixel(99, 20), QColor(75, 112, 150)));
    // The picture at its offset from the outer edge, the panel colour around it.
    QVERIFY(Near(image.pixel(10, 5), Qt::red));
    QVERIFY(Near(image.pixel(13, 8), Qt::red));
    QVERIFY(Near(image.pixel(14, 8), QColor(100, 150, 200)));
}

void TestOwnControls::panelCaptionCutToLeadingWords()
{
    const QString caption = u"Neue Aufgabe anlegen und sofort speichern"_s;
    THoverPanel panel;
    panel.resize(70, 24);
    panel.setFont(QFont(u"Arial"_s, 12));
    // With automatic sizing, a caption too wide for 70 by 24 first shrinks to the minimum of 7
    // points. Whole trailing words are then replaced by " ...".
    panel.SetFontAutoSize(true);
    panel.SetMinFontSize(7);
    panel.SetCaption(caption);

    const PlacedCaption shown = panel.ShownCaption();
    QCOMPARE(shown.font.pointSize(), 7);
    QVERIFY2(shown.text.endsWith(u" ..."_s), qPrintable(shown.text));
    const QString kept = shown.text.chopped(4);
    QVERIFY(!kept.isEmpty());
    QVERIFY(caption.startsWith(kept + u' '));
    // The caption must fit inside the area one pixel in from each edge.
    const QRect area = panel.rect().adjusted(1, 1, -1, -1);
    QVERIFY(FontMeasure(shown.font, Qt::AlignHCenter)(shown.text, 7).width() <= area.width());
    // With one more word it would not have fitted.
    const QString longer = caption.left(caption.indexOf(u' ', kept.size() + 1)) + u" ..."_s;
    QVERIFY(FontMeasure(shown.font, Qt::AlignHCenter)(longer, 7).width() > area.width());

    // Drawn as placed: the caption's ink stays inside the panel's inner area.
    panel.SetNormColor(Qt::white);
    const QImage image = Rendered(&panel);
    // The dark pixels of the rendered caption, within tolerance 100 of black, are gathered into
    // one box. That box must be non-empty and lie inside the inner area.
    const QRect ink = InkBox(image, panel.rect(), Qt::black, 100);
    QVERIFY(!ink.isEmpty());
    QVERIFY(area.contains(ink));
}

void TestOwnControls::panelCaptionLayout_data()
{
    QTest::addColumn<TextLayout>("layout");
    QTest::addColumn<int>("topGapMinusBottomGap");

    // In a panel 60 high, a caption of about 15 pixels leaves some 40 free.
    QTest::newRow("top") << TextLayout::Top << -30;
    QTest::newRow("centre") << TextLayout::Center << 0;
    QTest::newRow("bottom") << TextLayout::Bottom << 30;
}

void TestOwnControls::panelCaptionLayout()
{
    QFETCH(TextLayout, layout);
    QFETCH(int, topGapMinusBottomGap);

    THoverPanel panel;
    panel.resize(120, 60);
    panel.setFont(QFont(u"Arial"_s, 10));
    panel.SetNormColor(Qt::white);
    panel.SetCaption(u"Mitte"_s);
    panel.SetLayout(layout);

    const QRect ink = InkBox(Rendered(&panel), panel.rect().adjusted(1, 1, -1, -1), Qt::black, 100);
    QVERIFY(!ink.isEmpty());
    // The inner rows are 1 to 58, so the gap above is ink.top() - 1 and the gap below is 58 -
    // ink.bottom(). For example, ink from row 23 to 37 gives 22 - 21 = 1, which passes as centred.
    const int difference = (ink.top() - 1) - (58 - ink.bottom());
    if (topGapMinusBottomGap == 0)
        QVERIFY2(qAbs(difference) <= 4, qPrintable(QString::number(difference)));
    else
        QVERIFY2(topGapMinusBottomGap < 0 ? difference < topGapMinusBottomGap
                                          : difference > topGapMinusBottomGap,
                 qPrintable(QString::number(difference)));
}

void TestOwnControls::panelClickedByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");

    const Qt::KeyboardModifiers none;
    // Return, keypad Enter (sent with KeypadModifier) and Space each count as one click.
    // Shift+Space, Ctrl+Return and a letter must not click.
    QTest::newRow("Return") << int(Qt::Key_Return) << none << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << 1;
    QTest::newRow("Shift+Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << 0;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << none << 0;
}

void TestOwnControls::panelClickedByKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);

    QWidget window;
    auto* panel = new THoverPanel(&window);
    // Without a tab stop the panel could not take the focus, and key presses reach it only while
    // it is focused in an active window.
    panel->SetTabStop(true);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    panel->setFocus();
    QVERIFY(panel->hasFocus());

    QSignalSpy clicked(panel, &THoverPanel::clicked);
    QTest::keyClick(panel, Qt::Key(key), modifiers);
    QCOMPARE(clicked.count(), clicks);
}

void TestOwnControls::panelClickedByLeftMouse()
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* panel = new THoverPanel(&window);
    panel->setGeometry(0, 30, 100, 40);
    panel->SetTabStop(true);
    panel->SetNormColor(Qt::white);
    panel->SetBevelOuter(THoverPanel::Bevel::None);
    window.resize(120, 80);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();

    QSignalSpy clicked(panel, &THoverPanel::clicked);
    // A right click must neither emit clicked nor take the focus from the edit. The left click
    // must do both.
    QTest::mouseClick(panel, Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(edit->hasFocus());
    QTest::mouseClick(panel, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(panel->hasFocus());
    // Focused, it shows the focus rectangle two pixels inside its edge.
    const QImage image = Rendered(panel);
    // The focus rectangle must be drawn in column 2 over rows 2 to 37, and nothing dark may appear
    // in column 1 next to it.
    QVERIFY(!InkBox(image, QRect(2, 2, 1, 36), Qt::black, 0).isEmpty());
    QVERIFY(InkBox(image, QRect(1, 2, 1, 36), Qt::black, 0).isEmpty());

    // Released outside the panel is no click.
    QTest::mousePress(panel, Qt::LeftButton);
    // The press is inside the panel, but the release at (110, 20) lies beyond its 100-pixel width,
    // so no click may be emitted.
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(110, 20));
    QCOMPARE(clicked.count(), 1);
}

// ---- TShadowLabel

void TestOwnControls::labelShadowOffset()
{
    TShadowLabel label;
    // A new label starts with the caption "ShadowLabel" and the size 120 by 30.
    QCOMPARE(label.Caption(), u"ShadowLabel"_s);
    QCOMPARE(label.size(), QSize(120, 30));
    label.SetCaption(u"H"_s);
    label.setFont(QFont(u"Arial"_s, 16, QFont::Bold));
    label.SetColor(Qt::white);
    label.SetShadow(3);
    label.SetShadowColor(Qt::red);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label.setPalette(palette);

    const QImage image = Rendered(&label);
    const QRect text = InkBox(image, label.rect(), Qt::blue, 8);
    const QRect shade = InkBox(image, label.rect(), Qt::red, 8);
    QVERIFY(!text.isEmpty());
    // The shadow's blue-covered parts cannot be seen, so the bottom-right edges are compared.
    // Those of the red shadow must lie exactly 3 pixels past the text's.
    QCOMPARE(shade.right(), text.right() + 3);
    QCOMPARE(shade.bottom(), text.bottom() + 3);

    // Without a shadow only the text is drawn.
    label.SetShadow(0);
    // A shadow of 0 draws no red at all, not even hidden under the text.
    QVERIFY(InkBox(Rendered(&label), label.rect(), Qt::red, 8).isEmpty());
}

void TestOwnControls::labelBreaksLinesAndFitsText()
{
    TShadowLabel label;
    label.setFont(QFont(u"Arial"_s, 10));
    label.SetCaption(u"Erste|Zweite"_s);
    // A "|" in the caption becomes a line break in the shown text.
    QCOMPARE(label.ShownText(), u"Erste\nZweite"_s);
    label.resize(200, 60);
    const PlacedCaption both = label.ShownCaption();
    QCOMPARE(both.text, u"Erste\nZweite"_s);
    QCOMPARE(both.font.pointSize(), 10);

    // Too small: down to 7 points, then words give way.
    label.SetCaption(u"Bitte die Aufgabe sorgfältig durchlesen"_s);
    // At 80 by 16 the long caption cannot fit at 10 points. The font drops to 7 points, and then
    // words are cut with " ...".
    label.resize(80, 16);
    const PlacedCaption cut = label.ShownCaption();
    QCOMPARE(cut.font.pointSize(), 7);
    QVERIFY2(cut.text.endsWith(u" ..."_s), qPrintable(cut.text));
    QVERIFY(label.Caption().startsWith(cut.text.chopped(4) + u' '));

    // A label that sizes itself shows everything and grows to it.
    label.SetAutoSize(true);
    // With automatic sizing the label shows its full caption at the original 10 points and widens
    // to hold it.
    QCOMPARE(label.ShownCaption().text, label.Caption());
    QCOMPARE(label.ShownCaption().font.pointSize(), 10);
    QVERIFY(label.width() > 80);
}

// ---- TNumEditQ / TNumEditZ

void TestOwnControls::numEditQShows_data()
{
    QTest::addColumn<int>("nkst");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    // nkst is the number of decimals shown. 3.7 with 0 decimals rounds to "4", and negative zero
    // is shown without a sign.
    QTest::newRow("2 with one decimal") << 1 << 2.0 << u"2,0"_s;
    QTest::newRow("no thousands separator") << 2 << 1234.5 << u"1234,50"_s;
    QTest::newRow("rounded to the decimals") << 0 << 3.7 << u"4"_s;
    QTest::newRow("negative") << 2 << -1.25 << u"-1,25"_s;
    QTest::newRow("negative zero") << 1 << -0.0 << u"0,0"_s;
}

void TestOwnControls::numEditQShows()
{
    QFETCH(int, nkst);
    QFETCH(double, value);
    QFETCH(QString, shown);

    TNumEditQ edit;
    // A new decimal edit shows "0,0" and is 81 pixels wide, whatever nkst is set to afterwards.
    QCOMPARE(edit.text(), u"0,0"_s);
    QCOMPARE(edit.width(), 81);
    edit.SetNkst(nkst);
    edit.SetValue(value);
    QCOMPARE(edit.text(), shown);
}

void TestOwnControls::numEditQReads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    // Both comma and point are read as the decimal separator, and surrounding blanks are ignored.
    // Empty text, two separators and letters all read as 0.
    QTest::newRow("comma") << u"2,5"_s << 2.5;
    QTest::newRow("point") << u"2.5"_s << 2.5;
    QTest::newRow("negative") << u"-0,75"_s << -0.75;
    QTest::newRow("blanks around") << u" 3,5 "_s << 3.5;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("two decimal points") << u"1,2.3"_s << 0.0;
    QTest::newRow("letters") << u"abc"_s << 0.0;
}

void TestOwnControls::numEditQReads()
{
    QFETCH(QString, text);
    QFETCH(double, value);

    TNumEditQ edit;
    edit.setText(text);
    QCOMPARE(edit.GetValue(), value);
}

void TestOwnControls::numEditsRewriteOnLeaving_data()
{
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leaving");
    QTest::addColumn<QString>("shown");

    // The whole-number edit has the limits 1 .. 200.
    QTest::newRow("decimal point typed") << false << u"2.5"_s << u"focus"_s << u"2,5"_s;
    // One decimal is shown here, so 2,26 becomes "2,3" on leaving.
    QTest::newRow("decimal comma, Return") << false << u"2,26"_s << u"Return"_s << u"2,3"_s;
    QTest::newRow("not a number") << false << u"-.-"_s << u"focus"_s << u"0,0"_s;
    QTest::newRow("above the maximum") << true << u"250"_s << u"focus"_s << u"200"_s;
    QTest::newRow("above, Return") << true << u"250"_s << u"Return"_s << u"200"_s;
    // An empty whole-number edit rewrites to the minimum, 1, and any value beyond 32 bits is held
    // at the nearest limit of 1 to 200.
    QTest::newRow("empty") << true << QString() << u"focus"_s << u"1"_s;
    QTest::newRow("below the minimum") << true << u"-5"_s << u"focus"_s << u"1"_s;
    QTest::newRow("within") << true << u"150"_s << u"focus"_s << u"150"_s;
    QTest::newRow("beyond 32 bits") << true << u"99999999999"_s << u"focus"_s << u"200"_s;
    QTest::newRow("beyond 32 bits, negative") << true << u"-99999999999"_s << u"focus"_s << u"1"_s;
}

void TestOwnControls::numEditsRewriteOnLeaving()
{
    QFETCH(bool, whole);
    QFETCH(QString, typed);
    QFETCH(QString, leaving);
    QFETCH(QString, shown);

    QLineEdit* edit = nullptr;
    if (whole) {
        // Ownership of the new edit passes to the EditWindow's window in its constructor.
        auto* z = new TNumEditZ;
        z->SetMinValue(1);
        z->SetMaxValue(200);
        edit = z;
    } else {
        edit = new TNumEditQ;
    }
    EditWindow window(edit);
    QVERIFY(QTest::qWaitForWindowActive(&window.window));
    TypeAndLeave(edit, window.other, typed, leaving);
    QCOMPARE(edit->text(), shown);
}

void TestOwnControls::numEditZReads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    // Text whose value does not fit in 32 bits must read as the qint32 limit on its side, without
    // wrapping around.
    const int most = std::numeric_limits<qint32>::max();
    const int least = std::numeric_limits<qint32>::min();
    QTest::newRow("plain") << u"42"_s << 42;
    // Blanks inside the digits are removed as well, so " 1 234 " reads as 1234.
    QTest::newRow("blanks removed") << u" 1 234 "_s << 1234;
    // Decimals round half to even: 2.5 gives 2 and 3,5 gives 4.
    QTest::newRow("half to even, down") << u"2.5"_s << 2;
    QTest::newRow("half to even, up") << u"3,5"_s << 4;
    QTest::newRow("beyond 32 bits holds at the largest") << u"99999999999"_s << most;
    QTest::newRow("beyond 32 bits holds at the smallest") << u"-99999999999"_s << least;
    // Any other stray character makes the whole text read as 0, not as the leading digits.
    QTest::newRow("not a number") << u"12a"_s << 0;
    QTest::newRow("empty") << QString() << 0;
}

void TestOwnControls::numEditZReads()
{
    QFETCH(QString, text);
    QFETCH(int, value);

    TNumEditZ edit;
    QCOMPARE(edit.text(), u"0"_s);
    edit.setText(text);
    QCOMPARE(edit.GetValue(), value);
}

void TestOwnControls::numEditZSetValueClamps()
{
    TNumEditZ edit;
    // SetValue accepts values wider than int. With the default limits, 5 000 000 000 is held at
    // 2147483647 and -7 is held at the default minimum 0.
    edit.SetValue(5'000'000'000LL);
    QCOMPARE(edit.text(), u"2147483647"_s);
    edit.SetValue(-7);
    QCOMPARE(edit.text(), u"0"_s);
    // After the limits become -10 to 10, -7 is kept and 11 is held at 10.
    edit.SetMinValue(-10);
    edit.SetMaxValue(10);
    edit.SetValue(-7);
    QCOMPARE(edit.text(), u"-7"_s);
    edit.SetValue(11);
    QCOMPARE(edit.text(), u"10"_s);
}

void TestOwnControls::typingKeepsOnlyNumberCharacters()
{
    TNumEditQ decimal;
    decimal.clear();
    // Typing keeps digits, comma, point and minus in the decimal edit, whatever their order, so
    // "1,2.-3" is accepted although it is no number.
    QTest::keyClicks(&decimal, u"1a,2.-x3 e"_s);
    QCOMPARE(decimal.text(), u"1,2.-3"_s);

    TNumEditZ whole;
    whole.clear();
    // The whole-number edit keeps only digits and minus.
    QTest::keyClicks(&whole, u"1a,2.-x3 e"_s);
    QCOMPARE(whole.text(), u"12-3"_s);
    // Control keys still edit.
    QTest::keyClick(&whole, Qt::Key_Backspace);
    QCOMPARE(whole.text(), u"12-"_s);
}

// ---- TStringGrid2

void TestOwnControls::gridRefusesAlignmentBeyondTheLastColumn()
{
    RecordingMessages messages;
    // The grid reports its errors through the messages object it is given.
    TStringGrid2 table(&messages);
    TStringGrid2* grid = &table;
    grid->setRowCount(2);
    grid->setColumnCount(3);

    QVERIFY(grid->SetColumnAlignment(2, TStringGrid2::ColumnRight));
    QVERIFY(messages.entries.isEmpty());
    // A right-aligned column reads back as 2, and a column never set reads 0.
    QCOMPARE(grid->ColumnAlignment(2), 2);
    QCOMPARE(grid->ColumnAlignment(1), 0);

    // Indices 3 and -1 lie outside the three columns 0 to 2. Each refusal returns false and
    // records one error, so two errors and no other entries are expected.
    QVERIFY(!grid->SetColumnAlignment(3, TStringGrid2::ColumnCentred));
    QVERIFY(!grid->SetColumnAlignment(-1, TStringGrid2::ColumnCentred));
    QCOMPARE(messages.errors(), QStringList({u"Gitterindex außerhalb des zulässigen Bereichs"_s,
                                             u"Gitterindex außerhalb des zulässigen Bereichs"_s}));
    QCOMPARE(messages.entries.size(), 2);
    QCOMPARE(grid->ColumnAlignment(3), 0);

    // A column that is gone again counts as beyond the last.
    grid->setColumnCount(2);
    QCOMPARE(grid->ColumnAlignment(2), 0);
}

void TestOwnControls::gridCellColoursAndAlignment()
{
    RecordingMessages messages;
    TStringGrid2 table(&messages);
    TStringGrid2* grid = &table;
    grid->setRowCount(3);
    grid->setColumnCount(3);
    grid->resize(400, 200);
    grid->setFont(QFont(u"Arial"_s, 10));
    for (int column = 0; column < 3; ++column) {
        grid->setColumnWidth(column, 100);
        grid->setHorizontalHeaderItem(column, new QTableWidgetItem(u"Kopf"_s));
        for (int row = 0; row < 3; ++row)
            grid->setItem(row, column, new QTableWidgetItem(u"Wort"_s));
    }
    grid->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignRight);
    QVERIFY(grid->SetColumnAlignment(1, TStringGrid2::ColumnRight));
    QVERIFY(grid->SetColumnAlignment(2, TStringGrid2::ColumnCentred));
    // Cell (0, 0) is made current so that its selection highlight can be compared with its own
    // green.
    grid->setCurrentCell(0, 0);
    QVERIFY(grid->SetCellBackColor(0, 0, Qt::green));
    QVERIFY(grid->SetCellBackColor(1, 1, Qt::red));
    QVERIFY(grid->SetCellFontColor(1, 1, Qt::blue));
    // Both colour switches are on without colours being given. The test expects such a cell to
    // come out as black text on white.
    TStringGrid2::CellColours onOnly;
    onOnly.fontActive = true;
    onOnly.backActive = true;
    QVERIFY(grid->SetCellColors(2, 0, onOnly));
    // Rows or columns beyond the grid make the colour setters return false.
    QVERIFY(!grid->SetCellFontColor(51, 0, Qt::red));
    QVERIFY(!grid->SetCellBackColor(0, 51, Qt::red));
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid));

    const QImage cells = Rendered(grid->viewport());
    const auto cellRect = [grid](int row, int column) {
        return grid->visualRect(grid->model()->index(row, column));
    };
    // The current cell keeps the selection look over its own colour.
    const QRect current = cellRect(0, 0);
    const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
    QVERIFY(!Near(cells.pixel(current.right() - 3, current.bottom() - 3), Qt::green, 10));
    // Either the active or the inactive highlight is accepted, because the grid's window need not
    // have the focus at render time.
    QVERIFY(Near(cells.pixel(current.right() - 3, current.bottom() - 3), highlight, 10) ||
            Near(cells.pixel(current.right() - 3, current.bottom() - 3),
                 grid->palette().color(QPalette::Inactive, QPalette::Highlight), 10));
    // Other cells take their colours; switched on without a value, black on white.
    const QRect coloured = cellRect(1, 1);
    QVERIFY(Near(cells.pixel(coloured.left() + 3, coloured.bottom() - 2), Qt::red));
    const QRect text = InkBox(cells, coloured, Qt::blue, 60);
    QVERIFY(!text.isEmpty());
    // Right-aligned: the text ends two pixels before the cell's right edge; two pixels
    // below its top.
    QVERIFY2(coloured.right() - text.right() >= 2 && coloured.right() - text.right() <= 4,
             qPrintable(u"%1 / %2"_s.arg(text.right()).arg(coloured.right())));
    QVERIFY(text.top() - coloured.top() >= 2 && text.top() - coloured.top() <= 7);
    const QRect plain = cellRect(2, 0);
    QVERIFY(Near(cells.pixel(plain.right() - 3, plain.bottom() - 2), Qt::white));
    const QRect left = InkBox(cells, plain, Qt::black, 60);
    QVERIFY(left.left() - plain.left() >= 2 && left.left() - plain.left() <= 4);
    // Centred.
    const QRect centred = InkBox(cells, cellRect(1, 2), grid->palette().color(QPalette::Text), 60);
    const QRect cell = cellRect(1, 2);
    // For the centred column, the gaps on the left and right of the text may differ by at most 2
    // pixels.
    QVERIFY(qAbs((centred.left() - cell.left()) - (cell.right() - centred.right())) <= 2);

    // The fixed row stays left-aligned, even over a right-aligned column whose header
    // asks for the right.
    QHeaderView* header = grid->horizontalHeader();
    const QImage top = Rendered(header);
    const int sectionLeft = header->sectionViewportPosition(1);
    const QRect headerText =
        InkBox(top, QRect(sectionLeft, 0, header->sectionSize(1), top.height()),
               header->palette().color(QPalette::ButtonText), 60);
    QVERIFY(!headerText.isEmpty());
    // Even though the header item of column 1 asks for right alignment, its text must begin within
    // 20 pixels of the section's left edge.
    QVERIFY2(headerText.left() - sectionLeft < 20,
             qPrintable(u"%1 from %2"_s.arg(headerText.left()).arg(sectionLeft)));
}

// ---- TRadioGroup2

void TestOwnControls::radioGroupLayout_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QList<QPoint>>("places");

    // 200 wide: columns of (200 - 16 - 2) / c pixels.
    QTest::newRow("5 items in 2 columns")
        << 5 << 2 << Qt::LeftToRight
        << QList<QPoint>{{16, 20}, {16, 40}, {16, 60}, {107, 20}, {107, 40}};
    // The width is (200-16-2)/3 = 60, giving columns at 16, 76 and 136. Five items split 2, 2 and
    // 1.
    QTest::newRow("5 items in 3 columns")
        << 5 << 3 << Qt::LeftToRight
        << QList<QPoint>{{16, 20}, {16, 40}, {76, 20}, {76, 40}, {136, 20}};
    QTest::newRow("one column") << 3 << 1 << Qt::LeftToRight
                                << QList<QPoint>{{16, 20}, {16, 40}, {16, 60}};
    // Right to left mirrors the two columns: the first starts at 200 - 16 - 91 = 93 and the second
    // at 93 - 91 = 2.
    QTest::newRow("right to left") << 5 << 2 << Qt::RightToLeft
                                   << QList<QPoint>{{93, 20}, {93, 40}, {93, 60}, {2, 20}, {2, 40}};
}

void TestOwnControls::radioGroupLayout()
{
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QList<QPoint>, places);

    TRadioGroup2 group;
    group.setLayoutDirection(direction);
    group.resize(200, 120);
    QStringList items;
    for (int i = 0; i < count; ++i)
        items.append(u"Punkt %1"_s.arg(i));
    group.SetItems(items);
    group.SetColumns(columns);

    // The expected width uses integer division, matching the rows above, and every item is 20
    // pixels high.
    const int width = (200 - 16 - 2) / columns;
    for (int i = 0; i < count; ++i) {
        QCOMPARE(group.Button(i)->geometry(), QRect(places.at(i), QSize(width, 20)));
        QCOMPARE(group.Button(i)->text(), items.at(i));
    }
}

void TestOwnControls::radioGroupChoice()
{
    TRadioGroup2 group;
    group.resize(200, 120);
    group.SetItems({u"eins"_s, u"zwei"_s, u"drei"_s});
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    // Before any choice, the group reports no item as -1.
    QCOMPARE(group.ItemIndex(), -1);
    QSignalSpy chosen(&group, &TRadioGroup2::itemClicked);

    QTest::mouseClick(group.Button(2), Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(group.ItemIndex(), 2);
    QCOMPARE(chosen.count(), 1);
    // A mouse click on item 2 both selects it and emits itemClicked with the index 2.
    QCOMPARE(chosen.at(0).at(0).toInt(), 2);

    // Set from code: checked, but no click.
    group.SetItemIndex(0);
    QVERIFY(group.Button(0)->isChecked());
    QVERIFY(!group.Button(2)->isChecked());
    QCOMPARE(chosen.count(), 1);
    group.SetItemIndex(-1);
    QCOMPARE(group.ItemIndex(), -1);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!group.Button(i)->isChecked());

    // Larger items and margins move them.
    group.SetItemHeight(30);
    group.SetLeftMargin(8);
    group.SetTopMargin(25);
    // With item height 30, left margin 8 and top margin 25, item 1 sits at y = 25 + 1 × 30 = 55
    // and is 200 - 8 - 2 = 190 wide.
    QCOMPARE(group.Button(1)->geometry(), QRect(8, 55, 200 - 8 - 2, 30));
}

void TestOwnControls::radioGroupFollowsCheckedButton()
{
    TRadioGroup2 group;
    group.SetItems({u"eins"_s, u"zwei"_s, u"drei"_s});
    QSignalSpy changed(&group, &TRadioGroup2::itemIndexChanged);
    QSignalSpy clicked(&group, &TRadioGroup2::itemClicked);

    // A window that checks a button itself still reads the choice from the group.
    group.Button(1)->setChecked(true);
    QCOMPARE(group.ItemIndex(), 1);
    group.SetItemIndex(2);
    QCOMPARE(group.ItemIndex(), 2);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toInt(), 1);
    QCOMPARE(changed.at(1).at(0).toInt(), 2);
    // Neither was a click of the user.
    QCOMPARE(clicked.count(), 0);
    // No choice is no change to an item.
    group.SetItemIndex(-1);
    QCOMPARE(changed.count(), 2);
}

void TestOwnControls::radioGroupSizeHoldsItsItems_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::newRow("one column") << 3 << 1;
    QTest::newRow("5 items in 2 columns") << 5 << 2;
    // Even with more columns than items, the size hint must give every item its full width.
    QTest::newRow("more columns than items") << 2 << 3;
}

void TestOwnControls::radioGroupSizeHoldsItsItems()
{
    QFETCH(int, count);
    QFETCH(int, columns);
    TRadioGroup2 group;
    group.setTitle(u" Eine Überschrift, länger als jeder Punkt "_s);
    QStringList items;
    for (int i = 0; i < count; ++i)
        items.append(u"Punkt %1 mit etwas mehr Text"_s.arg(i));
    group.SetItems(items);
    group.SetColumns(columns);
    // Laid out at the size it asks for, every item shows whole and inside the frame.
    group.resize(group.sizeHint());
    QVERIFY(group.sizeHint().width() > group.fontMetrics().horizontalAdvance(group.title()));
    for (int i = 0; i < count; ++i) {
        const QRect place = group.ItemRect(i);
        QVERIFY2(place.width() >= group.Button(i)->sizeHint().width(), qPrintable(items.at(i)));
        QVERIFY2(group.rect().contains(place), qPrintable(items.at(i)));
    }
}

QTEST_MAIN(TestOwnControls)
#include "tst_owncontrols.moc"
