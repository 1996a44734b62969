// Where the cards of a run lie: the card column with its stacks, fitted picture cards,
// the exercise panel and the answer slots of single questions.
#include "document/document.h"
#include "exercise/cardlayout.h"

#include <QtTest>

class TestCardLayout : public QObject {
    Q_OBJECT

private slots:
    void panelKeepsItsMargins()
    {
        QCOMPARE(lw::ExercisePanelRect(QSize(800, 600)), QRect(9, 8, 783, 584));
    }

    void columnPutsTheFirstCardOnTopAndTheLastAtTheBottom()
    {
        const lw::CardColumn c = lw::LayoutCardColumn(QSize(783, 584), {46, 46, 60});
        QCOMPARE(c.rects.size(), 3);
        QCOMPARE(c.rects[2], QRect(603, 584 - 60, 180, 60));
        QCOMPARE(c.rects[1], QRect(603, 584 - 60 - 2 - 46, 180, 46));
        QCOMPARE(c.rects[0].bottom() + 1, c.rects[1].top() - 2);
        QCOMPARE(c.pictureWidth, 598);
    }

    void fullColumnContinuesAsAStackFurtherLeft()
    {
        // 300 px hold four cards above the 100 px line; the fifth starts a new stack
        // 12 px to the left whose bottom is 7 px higher.
        const lw::CardColumn c = lw::LayoutCardColumn(QSize(400, 300), QList<int>(6, 46));
        QCOMPARE(c.rects[5].bottomRight(), QPoint(399, 299));
        QCOMPARE(c.rects[2].left(), 220);
        QCOMPARE(c.rects[1], QRect(208, 293 - 46, 180, 46));
        QCOMPARE(c.rects[0].left(), 208);
        QCOMPARE(c.pictureWidth, 203);
    }

    void cardHeight_data()
    {
        QTest::addColumn<qint32>("typ");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("height");
        QTest::newRow("text card") << 0 << true << QSize(100, 300) << 46;
        QTest::newRow("tall picture fitted") << 6 << true << QSize(136, 200) << 204;
        QTest::newRow("tall picture not fitted") << 6 << false << QSize(136, 200) << 46;
        QTest::newRow("flat picture stays") << 32 << true << QSize(400, 42) << 46;
        QTest::newRow("cluster picture, rounded") << 43 << true << QSize(300, 100) << 49;
        QTest::newRow("wide one never below 46") << 6 << true << QSize(2000, 50) << 46;
    }
    void cardHeight()
    {
        QFETCH(qint32, typ);
        QFETCH(bool, fit);
        QFETCH(QSize, picture);
        QFETCH(int, height);
        lw::ObjDataTyp obj;
        obj.Typ = typ;
        obj.BildkarteAnpassen = fit ? 1 : 0;
        obj.Bild = QImage(picture, QImage::Format_RGB32);
        QCOMPARE(lw::CardHeight(obj), height);
    }

    void feedbackGoesBesideTheCardColumn_data()
    {
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<int>("pictureWidth");
        QTest::addColumn<QSize>("cardArea");
        QTest::addColumn<QRect>("place");
        // The column starts 5 px right of the picture area, behind a 3 px separator.
        QTest::newRow("8 px left of the separator, 8 px below the top")
            << QRect(9, 8, 783, 584) << 598 << QSize(800, 600) << QRect(406, 16, 193, 49);
        QTest::newRow("no column: the top right corner of the panel")
            << QRect(9, 8, 783, 584) << 783 << QSize(800, 600) << QRect(591, 16, 193, 49);
        QTest::newRow("picture area too narrow: over the free top of the column")
            << QRect(9, 8, 383, 284) << 150 << QSize(400, 300) << QRect(199, 16, 193, 49);
        QTest::newRow("card area narrower than the text: from its left edge")
            << QRect(9, 8, 150, 30) << 100 << QSize(167, 46) << QRect(0, 0, 193, 49);
    }
    void feedbackGoesBesideTheCardColumn()
    {
        QFETCH(QRect, panel);
        QFETCH(int, pictureWidth);
        QFETCH(QSize, cardArea);
        QFETCH(QRect, place);
        QCOMPARE(lw::FeedbackPlace(panel, pictureWidth, cardArea, lw::kFeedbackTextSize), place);
    }

    void questionSlotsFollowThePageMargins()
    {
        const lw::RandTyp margins{0.1, 0.05, 0.1, 0.05};
        const QList<QRect> s = lw::QuestionSlots(QSize(1000, 700), margins);
        QCOMPARE(s.size(), 6);
        // usable 800 x 630: width min(150, 256), height min(46, 63), gap min(20, 16)
        const int top = qRound((0.05 + 0.9 * 0.415 / 0.64) * 700);
        QCOMPARE(s[0], QRect(104, top, 150, 46));
        QCOMPARE(s[2], QRect(104 + 2 * 166, top, 150, 46));
        QCOMPARE(s[3], QRect(104, top + 62, 150, 46));
        // A small picture shrinks the cards and the gap with it.
        const QList<QRect> small = lw::QuestionSlots(QSize(300, 200), lw::RandTyp{});
        QCOMPARE(small[4], QRect(4 + 96 + 6, qRound(200 * 0.415 / 0.64) + 20 + 6, 96, 20));
    }
};

QTEST_GUILESS_MAIN(TestCardLayout)
#include "tst_cardlayout.moc"
