// Every window of the program inside the screen on the small screens of classrooms (the
// test runs once per screen size), and the exercise playable there: a pupil must reach
// the cards and the "OK" that hands typed answers in.
#include "common/recordingmailhandoff.h"
#include "common/ui/screenfit.h"
#include "common/ui/thoverpanel.h"
#include "exercise/highscores.h"
#include "exercise/ui/exercisepanel.h"
#include "exercise/ui/tbestlistform.h"
#include "exercise/ui/tbestlistverzform.h"
#include "exercise/ui/tnotenskalaform.h"
#include "exercise/ui/tuebfertigform.h"
#include "exercise/ui/tueboptform.h"
#include "exercise/ui/tuebprotokollform.h"
#include "exercise/ui/widgetexercisehost.h"
#include "mainwindow/ui/tform1.h"
#include "mainwindow/ui/tthemenlisteform.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "support/recordingmessages.h"

#include <functional>
#include <memory>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;

namespace {

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString describe(const QRect& r)
{
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window with its title bar and borders lies inside the screen's available area.
bool onScreen(const QWidget* window, QString& why)
{
    why = describe(window->frameGeometry()) + u" on "_s + describe(availableArea());
    return availableArea().contains(window->frameGeometry());
}

// A main window of a fresh installation, holding a free assignment of eight labels
// (enough cards to need the whole card column).
struct Program {
    QTemporaryDir dir;
    lw::MemorySettingsStore store;
    lw::MemorySecretStore secrets;
    RecordingMessages messages;
    std::unique_ptr<lw::TForm1> form;

    Program()
        : form(std::make_unique<lw::TForm1>(
              store, secrets,
              lw::LocateProgramFolders(dir.filePath(u"prog"_s), dir.filePath(u"daten"_s),
                                       [](const QString&) { return true; })))
    {
        form->setMessages(&messages);
        lw::Document& doc = form->state().document();
        doc.NewDocument();
        QImage picture(1200, 900, QImage::Format_RGB32);
        picture.fill(Qt::white);
        doc.Basisbild = picture;
        const QStringList words{u"Ahorn"_s, u"Birke"_s, u"Eiche"_s, u"Buche"_s,
                                u"Erle"_s,  u"Linde"_s, u"Ulme"_s,  u"Esche"_s};
        for (int i = 0; i < words.size(); ++i) {
            const double x = 0.1 + 0.1 * i;
            const double y = 0.1 + 0.1 * i;
            doc.AddObject(lw::kTypAbfrageBeschriftung, 1, words[i], 12, x, y, x, y, -1);
        }
        form->state().settings().UebNameEingabe = false;
        form->exercise()->optionMemory().DialogVorJederUebung = false;
    }

    bool showAtStart()
    {
        form->ShowAtStart();
        form->UpdateModeDisplay();
        form->Redraw();
        return QTest::qWaitForWindowExposed(form.get());
    }
    lw::ExercisePanel* panel() const { return form->exercise()->panel(); }
    lw::ExerciseRun& run() const { return form->exercise()->run(); }
};

// Shows a window of the program over the main window and hands it back.
using WindowMaker = std::function<QWidget*(Program&)>;

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void fittingMovesAndShrinks_data();
    void fittingMovesAndShrinks();
    void mainWindowAtFirstStart();
    void windowsOfTheProgram_data();
    void windowsOfTheProgram();
    void cardsAndOkReachableAndTypedAnswersHandedIn();
    void toolBarButtonsKeepTheirSizeAndPlace();
    void galleryButtonsStayClearOfTheCells();
};

void TestScreenFit::fittingMovesAndShrinks_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("fitted");
    // The area is 1366 × 728: a panel of 40 px at the bottom.
    QTest::newRow("inside stays") << QRect(10, 10, 500, 400) << QSize() << QRect(10, 10, 500, 400);
    QTest::newRow("below moves up")
        << QRect(100, 600, 500, 400) << QSize() << QRect(100, 328, 500, 400);
    QTest::newRow("too tall shrinks")
        << QRect(0, 0, 1080, 816) << QSize() << QRect(0, 0, 1080, 728);
    QTest::newRow("off to the left comes back")
        << QRect(-300, 20, 500, 400) << QSize() << QRect(0, 20, 500, 400);
    // A window that cannot shrink keeps its title bar in reach.
    QTest::newRow("minimum larger than the area")
        << QRect(50, 50, 800, 900) << QSize(792, 860) << QRect(50, 0, 800, 896);
}

void TestScreenFit::fittingMovesAndShrinks()
{
    QFETCH(QRect, frame);
    QFETCH(QSize, minimum);
    QFETCH(QRect, fitted);
    QCOMPARE(lw::FitFrameInto(frame, QMargins(4, 32, 4, 4), minimum, QRect(0, 0, 1366, 728)),
             fitted);
}

void TestScreenFit::mainWindowAtFirstStart()
{
    Program p;
    QVERIFY(p.showAtStart());
    QString why;
    QVERIFY2(onScreen(p.form.get(), why), qPrintable(why));
    // What the window can be made no smaller than fits as well, so a pupil cannot lose
    // the page's lower part by resizing.
    const QSize least = p.form->minimumSizeHint().expandedTo(p.form->minimumSize());
    QVERIFY2(least.width() <= availableArea().width() && least.height() < availableArea().height(),
             qPrintable(u"%1x%2"_s.arg(least.width()).arg(least.height())));
}

void TestScreenFit::windowsOfTheProgram_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::newRow("result window")
        << WindowMaker([](Program& p) -> QWidget* { return new lw::TUebFertigForm(p.form.get()); });
    QTest::newRow("protocol window") << WindowMaker([](Program& p) -> QWidget* {
        static lwtest::RecordingMailHandOff mail;
        auto* w = new lw::TUebProtokollForm(p.messages, mail, p.dir.filePath(u"prot"_s), QString(),
                                            false, p.form.get());
        w->SetMarkup(u"<tit>Übungsprotokoll\r\n"_s.repeated(200));
        return w;
    });
    QTest::newRow("options dialog")
        << WindowMaker([](Program& p) -> QWidget* { return new lw::TUebOptForm(p.form.get()); });
    QTest::newRow("grade scale") << WindowMaker(
        [](Program& p) -> QWidget* { return new lw::TNotenskalaForm(p.messages, p.form.get()); });
    QTest::newRow("folders") << WindowMaker(
        [](Program& p) -> QWidget* { return new lw::TBestListVerzForm(p.messages, p.form.get()); });
    QTest::newRow("high-score list") << WindowMaker([](Program& p) -> QWidget* {
        QList<lw::BestListDataTyp> entries;
        for (int i = 0; i < 60; ++i)
            entries.append({u"Schüler %1"_s.arg(i), u"PC-01"_s, 45356.625, 61000, 0.5});
        return new lw::TBestListForm(false, entries, p.messages, QString(), p.form.get());
    });
    QTest::newRow("topic list") << WindowMaker([](Program& p) -> QWidget* {
        auto* w = new lw::TThemenlisteForm(p.messages, p.form.get());
        w->SetMarkup(u"Themenliste\r\n"_s.repeated(300));
        return w;
    });
}

void TestScreenFit::windowsOfTheProgram()
{
    QFETCH(WindowMaker, make);
    Program p;
    QVERIFY(p.showAtStart());
    std::unique_ptr<QWidget> window(make(p));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QString why;
    QVERIFY2(onScreen(window.get(), why), qPrintable(why));
}

void TestScreenFit::cardsAndOkReachableAndTypedAnswersHandedIn()
{
    Program p;
    QVERIFY(p.showAtStart());

    // Cards: every one inside the panel, and the panel inside the screen.
    p.form->action(u"UebungStart1"_s)->trigger();
    QVERIFY(p.run().running());
    const QRect panelOnScreen(p.panel()->mapToGlobal(QPoint()), p.panel()->size());
    QVERIFY2(availableArea().contains(panelOnScreen), qPrintable(describe(panelOnScreen)));
    for (const lw::ExerciseCard& card : p.run().cards)
        QVERIFY2(p.panel()->rect().contains(card.rect), qPrintable(describe(card.rect)));
    p.messages.answers.append(lw::Messages::Answer::Yes); // "Übung wirklich abbrechen?"
    p.form->action(u"Lernkarte1"_s)->trigger();
    QVERIFY(!p.run().running());

    // "Texteingabe": the OK button lies on screen, and clicking it hands the answers in.
    p.form->state().settings().UebOpt.AbfrageModus = 3;
    p.form->state().settings().UebErgebAnzeigen = true;
    p.form->action(u"UebungStart1"_s)->trigger();
    QVERIFY(p.run().running());
    auto* ok = p.panel()->findChild<QPushButton*>(u"UebOkBtn"_s);
    QVERIFY(ok);
    QVERIFY(ok->isVisible());
    const QRect okOnScreen(ok->mapToGlobal(QPoint()), ok->size());
    QVERIFY2(availableArea().contains(okOnScreen), qPrintable(describe(okOnScreen)));
    QVERIFY(p.form->frameGeometry().contains(okOnScreen));
    for (int entry = 0; entry < p.run().queries.size(); ++entry) {
        auto* field = p.panel()->findChild<QLineEdit*>(u"UebElemPan%1"_s.arg(entry));
        QVERIFY(field);
        field->setText(p.form->state().document().Objektliste[p.run().queries[entry].target].Text);
    }

    // The result window comes up on screen as well.
    bool resultOnScreen = false;
    QString why;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&] {
        auto* result = qobject_cast<lw::TUebFertigForm*>(QApplication::activeModalWidget());
        if (!result || !result->isVisible())
            return;
        watcher.stop();
        resultOnScreen = onScreen(result, why);
        result->reject();
    });
    watcher.start(50);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(p.run().rightCount, double(p.run().queries.size()));
    QVERIFY2(resultOnScreen, qPrintable(why));
}

namespace {

// Every control of the tool bar at its full height, none lying over another, and each
// one inside the bar or brought there by scrolling the bar.
void checkToolBar(lw::TForm1& form)
{
    QWidget* bar = form.toolBar();
    QList<QWidget*> controls;
    for (QWidget* w : bar->findChildren<QWidget*>()) {
        const bool control = qobject_cast<lw::THoverPanel*>(w) || qobject_cast<QCheckBox*>(w)
                             || qobject_cast<QLabel*>(w);
        if (control && w->isVisible() && w->width() > 0)
            controls.append(w);
    }
    QVERIFY(controls.size() > 20);
    const auto onBar = [bar](QWidget* w) { return QRect(w->mapTo(bar, QPoint()), w->size()); };
    for (QWidget* w : std::as_const(controls)) {
        const QString name = w->objectName() + u' ' + w->property("text").toString();
        QVERIFY2(w->height() >= w->minimumSizeHint().height() && w->height() >= w->minimumHeight(),
                 qPrintable(name + u" squeezed to "_s + QString::number(w->height())));
        // A caption is shown whole, not shortened to fit.
        if (auto* panel = qobject_cast<lw::THoverPanel*>(w))
            QVERIFY2(panel->ShownCaption().text == panel->Caption(),
                     qPrintable(name + u" shows "_s + panel->ShownCaption().text));
        for (QWidget* other : std::as_const(controls))
            if (other != w && !w->isAncestorOf(other) && !other->isAncestorOf(w))
                QVERIFY2(!onBar(w).intersects(onBar(other)),
                         qPrintable(name + u" over "_s + other->objectName() + u' '
                                    + describe(onBar(w)) + u" / "_s + describe(onBar(other))));
        for (QWidget* up = w->parentWidget(); up && up != bar; up = up->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
                scroll->ensureWidgetVisible(w, 0, 0);
                break;
            }
        QVERIFY2(bar->rect().contains(onBar(w)),
                 qPrintable(name + u" out of reach at "_s + describe(onBar(w))));
    }
}

} // namespace

// On a small screen the tool bar does not squeeze its buttons over each other: without a
// document, with one, and while an exercise runs.
void TestScreenFit::toolBarButtonsKeepTheirSizeAndPlace()
{
    {
        Program empty;
        empty.form->state().CloseDocument();
        QVERIFY(empty.showAtStart());
        checkToolBar(*empty.form);
    }
    Program p;
    QVERIFY(p.showAtStart());
    checkToolBar(*p.form);
    p.form->action(u"UebungStart1"_s)->trigger();
    QVERIFY(p.run().running());
    QCoreApplication::processEvents();
    checkToolBar(*p.form);
}

// The picture gallery on a low screen: the window fits, and its cells scroll behind
// the buttons below them instead of lying under them.
void TestScreenFit::galleryButtonsStayClearOfTheCells()
{
    Program p;
    QVERIFY(p.showAtStart());
    p.form->action(u"Bildergalerie1"_s)->trigger();
    QDialog* gallery = nullptr;
    const auto find = [&gallery] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"BilderGalerieForm"_s && w->isVisible())
                gallery = qobject_cast<QDialog*>(w);
        return gallery != nullptr;
    };
    QTRY_VERIFY(find());
    QVERIFY(QTest::qWaitForWindowExposed(gallery));
    QString why;
    QVERIFY2(onScreen(gallery, why), qPrintable(why));
    const auto onWindow = [gallery](QWidget* w) {
        return QRect(w->mapTo(gallery, QPoint()), w->size());
    };
    QWidget* cells = gallery->findChild<QWidget*>(u"VorschauFlaeche"_s);
    QVERIFY(cells);
    // What shows of the cells: their area cut to the part of the window they are seen in.
    QRect shown = onWindow(cells);
    for (QWidget* up = cells->parentWidget(); up && up != gallery; up = up->parentWidget())
        shown &= onWindow(up);
    QVERIFY(!shown.isEmpty());
    for (const QString& name : {u"ZurueckBtn"_s, u"VorBtn"_s, u"InfoLab"_s, u"OKBtn"_s}) {
        QWidget* button = gallery->findChild<QWidget*>(name);
        QVERIFY2(button, qPrintable(name));
        QVERIFY2(!onWindow(button).intersects(shown),
                 qPrintable(name + u" over the cells: "_s + describe(onWindow(button)) + u" / "_s
                            + describe(shown)));
        QVERIFY2(gallery->rect().contains(onWindow(button)), qPrintable(name));
    }
    gallery->close();
}

// The main window installs the fitting for every window, as in the program itself.
QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
