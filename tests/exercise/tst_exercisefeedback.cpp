// The feedback of an answer on screen: the big text beside the card column and the
// multiple-choice counters, painted before the pause that lets the pupil read them,
// with no input evaluated while the pause lasts.
#include "exercise/ui/typedanswerfields.h"
#include "exercisewindow.h"

#include <optional>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;
using Window = lwtest::ExerciseWindow;

namespace {

// What the window showed in the first feedback pause of an evaluation: drawn anew from
// its widgets, and as it was painted on the screen before the pause began.
struct PauseShot {
    QImage window;
    QImage screen;
    QRect feedback; // the shown feedback box on the window; null when none is shown
    QString text;
    QList<QRect> cards; // the shown cards on the window
};

// Glide steps pause for a millisecond or two; a feedback pause is longer.
constexpr int kFeedbackPause = 100;

// Takes a shot in the first feedback pause; the feedback box is the label `name`.
void ShootFirstPause(Window& w, std::optional<PauseShot>& shot, const QString& name)
{
    w.clock.duringPause = [&w, &shot, name](int ms) {
        if (ms < kFeedbackPause || shot)
            return;
        QWidget* window = w.form.get();
        PauseShot s;
        s.window = window->grab().toImage();
        s.screen = window->screen()->grabWindow(window->winId()).toImage();
        if (auto* label = window->findChild<QLabel*>(name); label && label->isVisible()) {
            s.feedback = QRect(label->mapTo(window, QPoint()), label->size());
            s.text = label->text();
        }
        const QPoint panel = w.panel()->mapTo(window, QPoint());
        for (const lw::ExerciseCard& card : std::as_const(w.run().cards))
            if (card.visible)
                s.cards.append(card.rect.translated(panel));
        shot = s;
    };
}

int CountInk(const QImage& image, const QRect& area, const QColor& ink)
{
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += image.pixelColor(x, y) == ink ? 1 : 0;
    return count;
}

// Enough pixels of exactly this colour for a word in large bold letters.
constexpr int kInkOfAWord = 40;

} // namespace

class TestExerciseFeedback : public QObject {
    Q_OBJECT

private slots:
    void feedbackTextBesideTheCardColumn_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QSize>("windowSize"); // (1, 1): the smallest the window allows
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("cardColour");
        const QColor green(0, 128, 0), red(255, 0, 0);
        const QColor lightGreen(155, 255, 143), lightRed(255, 150, 143);
        QTest::newRow("right") << u"Ahorn"_s << QSize(1000, 700) << u"Richtig!"_s << green
                               << lightGreen;
        QTest::newRow("wrong") << u"Eiche"_s << QSize(1000, 700) << u"Falsch!"_s << red << lightRed;
        QTest::newRow("wrong, large window")
            << u"Birke"_s << QSize(1600, 1000) << u"Falsch!"_s << red << lightRed;
        QTest::newRow("right, smallest window")
            << u"Ahorn"_s << QSize(1, 1) << u"Richtig!"_s << green << lightGreen;
    }
    void feedbackTextBesideTheCardColumn()
    {
        QFETCH(QString, target);
        QFETCH(QSize, windowSize);
        QFETCH(QString, text);
        QFETCH(QColor, ink);
        QFETCH(QColor, cardColour);
        Window w;
        w.form->state().settings().Sound = false;
        w.useFakeClock();
        w.form->resize(windowSize);
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        QVERIFY(w.start());
        std::optional<PauseShot> shot;
        ShootFirstPause(w, shot, u"RueckmeldungLab"_s);

        // "Ahorn" chosen with a click and put with a click on the position.
        const int card = w.cardWithText(u"Ahorn"_s);
        QTest::mouseClick(w.panel(), Qt::LeftButton, {}, w.run().cards[card].rect.center());
        QTest::mouseClick(w.panel(), Qt::LeftButton, {}, w.centreOnPanel(w.targetWithText(target)));
        QVERIFY(shot);
        QCOMPARE(shot->text, text);
        const QRect box = shot->feedback;
        QCOMPARE(box.size(), QSize(193, 49));
        QVERIFY2(w.form->rect().contains(box),
                 qPrintable(u"%1, %2 %3 x %4 in %5 x %6"_s.arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height())
                                .arg(w.form->width())
                                .arg(w.form->height())));
        QRect column;
        for (const QRect& c : std::as_const(shot->cards)) {
            QVERIFY(!box.intersects(c));
            column |= c;
        }
        QVERIFY(!column.isEmpty());
        const int panelTop = w.panel()->mapTo(w.form.get(), QPoint()).y();
        // Just left of the column, at the top.
        QVERIFY(box.right() < column.left());
        QVERIFY(column.left() - box.right() <= 16);
        QVERIFY(box.top() >= panelTop && box.top() - panelTop <= 12);
        // The text in its colour, and the card in the colour of the verdict: drawn, and
        // already on the screen while the pause holds everything.
        QVERIFY(CountInk(shot->window, box, ink) >= kInkOfAWord);
        QVERIFY(CountInk(shot->screen, box, ink) >= kInkOfAWord);
        const QRect held =
            w.run().cards[card].rect.translated(w.panel()->mapTo(w.form.get(), QPoint()));
        for (const QImage& image : {shot->window, shot->screen})
            QCOMPARE(image.pixelColor(held.topLeft() + QPoint(4, 4)), cardColour);
        // The pause over, the text is gone.
        QVERIFY(!w.form->findChild<QLabel*>(u"RueckmeldungLab"_s)->isVisible());
        QCOMPARE(w.verdicts().size(), 1);
    }

    void typedAnswersAllRight()
    {
        // This pause follows the text alone, with no clock refresh that would paint it.
        Window w;
        w.form->state().settings().Sound = false;
        w.form->state().settings().UebOpt.AbfrageModus = 3;
        w.useFakeClock();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        QVERIFY(w.start());
        std::optional<PauseShot> shot;
        ShootFirstPause(w, shot, u"RueckmeldungLab"_s);
        lw::TypedAnswerFields* fields = w.form->exercise()->typedFields();
        for (int entry = 0; entry < w.run().queries.size(); ++entry)
            fields->field(entry)->setText(w.object(w.run().queries[entry].target).Text);
        QTest::mouseClick(fields->okButton(), Qt::LeftButton);

        QVERIFY(shot);
        QCOMPARE(shot->text, u"Richtig!"_s);
        QVERIFY(w.form->rect().contains(shot->feedback));
        const QColor green(0, 128, 0);
        QVERIFY(CountInk(shot->window, shot->feedback, green) >= kInkOfAWord);
        QVERIFY(CountInk(shot->screen, shot->feedback, green) >= kInkOfAWord);
        // The fields in their verdict colour, on the screen as well.
        const QLineEdit* first = fields->field(0);
        const QPoint inside = first->mapTo(w.form.get(), QPoint(1, first->height() - 2));
        for (const QImage& image : {shot->window, shot->screen})
            QCOMPARE(image.pixelColor(inside), QColor(155, 255, 143));
        QVERIFY(!w.form->findChild<QLabel*>(u"RueckmeldungLab"_s)->isVisible());
    }

    void inputDuringAPauseIsNotEvaluated()
    {
        Window w;
        w.form->state().settings().Sound = false;
        w.useFakeClock();
        QVERIFY(w.start());
        const int ahorn = w.cardWithText(u"Ahorn"_s);
        const int birke = w.cardWithText(u"Birke"_s);
        int paused = 0;
        w.clock.duringPause = [&](int ms) {
            if (ms < kFeedbackPause || paused++)
                return;
            // Another card put by mouse, and by keyboard, while "Ahorn" is judged.
            QTest::mouseClick(w.panel(), Qt::LeftButton, {}, w.run().cards[birke].rect.center());
            QTest::mouseClick(w.panel(), Qt::LeftButton, {},
                              w.centreOnPanel(w.targetWithText(u"Birke"_s)));
            for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Return})
                QTest::keyClick(w.panel(), key);
        };
        QTest::mouseClick(w.panel(), Qt::LeftButton, {}, w.run().cards[ahorn].rect.center());
        QTest::mouseClick(w.panel(), Qt::LeftButton, {},
                          w.centreOnPanel(w.targetWithText(u"Ahorn"_s)));
        QVERIFY(paused > 0);
        QCOMPARE(w.verdicts(),
                 QStringList{u"RICHTIG - Text-/Bildkärtchen \"Ahorn\" wird der richtigen "
                             u"Position zugeordnet"_s});
        QCOMPARE(w.run().rightCount + w.run().wrongCount, 1.0);
        QVERIFY(w.run().cards[birke].visible);
        QCOMPARE(w.object(w.targetWithText(u"Birke"_s)).Zustand, lw::ExerciseState::Open);
    }

    void multipleChoiceCountersDuringThePause()
    {
        Window w;
        w.form->state().settings().Sound = false;
        w.useFakeClock();
        // Two answers apply; the first and the wrong third are ticked.
        w.makeMultipleChoice({u"+-"_s, u"+-"_s, u"--"_s});
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        QVERIFY(w.start());
        std::optional<PauseShot> shot;
        ShootFirstPause(w, shot, u"MCRueckmeldungPan"_s);
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Right, Qt::Key_Right,
                            Qt::Key_Space, Qt::Key_Right, Qt::Key_Return})
            QTest::keyClick(w.panel(), key);

        QVERIFY(shot);
        QCOMPARE(shot->text, u"Richtig: 1\nFalsch: 1\nFehlend: 1"_s);
        QVERIFY(w.form->rect().contains(shot->feedback));
        const QColor red(255, 0, 0);
        QVERIFY(CountInk(shot->window, shot->feedback, red) >= 3 * kInkOfAWord);
        QVERIFY(CountInk(shot->screen, shot->feedback, red) >= 3 * kInkOfAWord);
        // The counters stand in for the wrong text; after the pause both are gone.
        auto* text = w.form->findChild<QLabel*>(u"RueckmeldungLab"_s);
        QVERIFY(!text || !text->isVisible());
        QVERIFY(!w.form->findChild<QLabel*>(u"MCRueckmeldungPan"_s)->isVisible());
        QCOMPARE(w.clock.pauses, (QList<int>{100, 1900}));
    }
};

QTEST_MAIN(TestExerciseFeedback)
#include "tst_exercisefeedback.moc"
