#pragma once

// The main window the exercise widget tests run in, and what they share to drive it.
#include "exercise/querylist.h"
#include "exercise/ui/tuebfertigform.h"
#include "exercise/ui/exercisepanel.h"
#include "exercise/ui/widgetexercisehost.h"
#include "mainwindow/ui/learningview.h"
#include "mainwindow/ui/tform1.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"
#include "support/whenmodal.h"

#include <functional>
#include <memory>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace lwtest {

// A main window with a free assignment of three labels ("Ahorn", "Birke", "Eiche", in
// this reading order), started without the option and name dialogs. The window goes
// last, so it is gone before the recorder and the clock it talks to.
struct ExerciseWindow {
    QTemporaryDir dir;
    lw::MemorySettingsStore store;
    lw::MemorySecretStore secrets;
    RecordingMessages messages;
    // Put in place by useFakeClock(); the desktop clock runs otherwise.
    FakeClock clock{1000};
    std::unique_ptr<lw::TForm1> form;

    ExerciseWindow()
        : form(std::make_unique<lw::TForm1>(
              store, secrets,
              lw::LocateProgramFolders(dir.filePath(QStringLiteral("prog")),
                                       dir.filePath(QStringLiteral("daten")),
                                       [](const QString&) { return true; })))
    {
        form->setMessages(&messages);
        form->resize(1000, 700);
        lw::Document& doc = form->state().document();
        doc.NewDocument();
        QImage picture(600, 400, QImage::Format_RGB32);
        picture.fill(Qt::white);
        doc.Basisbild = picture;
        for (const auto& [text, kx, ky] : {std::tuple{QStringLiteral("Ahorn"), 0.15, 0.2},
                                           std::tuple{QStringLiteral("Birke"), 0.2, 0.55},
                                           std::tuple{QStringLiteral("Eiche"), 0.3, 0.85}})
            doc.AddObject(lw::kTypAbfrageBeschriftung, 1, text, 12, kx, ky, kx, ky, -1);
        form->state().settings().UebNameEingabe = false;
        // The result window is modal; the tests that want it open it themselves.
        form->state().settings().UebErgebAnzeigen = false;
        form->exercise()->optionMemory().DialogVorJederUebung = false;
        form->show();
        form->UpdateModeDisplay();
        form->Redraw();
    }

    lw::ExercisePanel* panel() const { return form->exercise()->panel(); }
    lw::ExerciseRun& run() const { return form->exercise()->run(); }
    const lw::ObjDataTyp& object(int i) const
    {
        const auto& objects = form->state().document().Objektliste;
        Q_ASSERT(i >= 0 && i < objects.size());
        return objects.at(i);
    }

    // Pauses take no time and run clock.duringPause.
    void useFakeClock() { form->exercise()->setClock(&clock); }

    // Makes the document one multiple-choice question with an answer box per entry (its
    // first character "+" for a correct answer, the second the tick, as stored), each
    // box followed by its answer "Antwort 0", "Antwort 1", ... below the one before,
    // and "Weiter" at the bottom right. Returns the boxes.
    QList<int> makeMultipleChoice(const QStringList& boxes)
    {
        lw::Document& doc = form->state().document();
        doc.ClearObjects();
        doc.Header.DokTyp = lw::kDokTypMultipleChoice;
        // The answers stay as given, so the tests know where each one stands.
        form->state().settings().UebOptFragen.Zuordnungstexte = 0;
        const auto add = [&doc](qint32 typ, const QString& text, double kx, double ky) {
            return doc.AddObject(typ, 1, text, 12, kx, ky, kx, ky, 1);
        };
        add(lw::kTypMCFrage, QStringLiteral("Welche Bäume tragen Nadeln?"), 0.1, 0.1);
        QList<int> made;
        for (int i = 0; i < boxes.size(); ++i) {
            made.append(add(lw::kTypMCAntwortBox, boxes[i], 0.1, 0.25 + 0.12 * i));
            add(lw::kTypMCAntwortText, QStringLiteral("Antwort %1").arg(i), 0.2, 0.25 + 0.12 * i);
        }
        add(lw::kTypWeiterButton, QStringLiteral("Weiter"), 0.8, 0.9);
        return made;
    }

    bool start()
    {
        form->action(QStringLiteral("UebungStart1"))->trigger();
        return run().running() && panel()->isVisible();
    }

    // The card showing this text, -1 when there is none (cards are sorted or shuffled).
    int cardWithText(const QString& text) const
    {
        for (int c = 0; c < run().cards.size(); ++c)
            if (object(run().cards[c].object).Text == text)
                return c;
        return -1;
    }
    // The position whose label has this text. A wrong word's query has no position.
    int targetWithText(const QString& text) const
    {
        for (const lw::QueryPair& q : std::as_const(run().queries))
            if (q.target >= 0 && object(q.target).Text == text)
                return q.target;
        return -1;
    }

    // The centre of an object's drawn box: as fractions, and as a pixel of the panel
    // found through the view image the object was drawn into.
    QPointF centreOnPage(int object) const
    {
        const lw::RandTyp& b = this->object(object).Rahmen;
        return {(b.Links + b.Rechts) / 2, (b.Oben + b.Unten) / 2};
    }
    QPoint centreOnPanel(int object) const
    {
        lw::PageComposer& composer = form->state().composer();
        lw::LearningView* view = form->learningView();
        const QPoint inView = view->imageRect().topLeft() +
                              composer.ToPixels(centreOnPage(object)) - composer.windowOffset();
        return panel()->mapFrom(view, inView);
    }
    // Drags a card with the mouse onto an object, held where the card's left edge lies
    // over the object's centre.
    void dragCard(int card, int object) const
    {
        const QRect start = run().cards[card].rect;
        const QPoint grab = start.center();
        const QPoint release = centreOnPanel(object) + (grab - QPoint(start.left(), grab.y()));
        QTest::mousePress(panel(), Qt::LeftButton, {}, grab);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(panel(), grab + (release - grab) * step / 4);
        QTest::mouseRelease(panel(), Qt::LeftButton, {}, release);
    }

    // One page pixel as a fraction, the tolerance of a position given in pixels.
    double pixel() const { return 1.0 / form->state().composer().pageSize().width(); }

    // The verdict lines of the protocol, without their time stamps.
    QStringList verdicts() const
    {
        QStringList lines;
        for (const QString& line : run().protocolDetail.split(QStringLiteral("\r\n"))) {
            const qsizetype at = line.indexOf(QStringLiteral(" - "));
            const QString text = at < 0 ? line : line.mid(at + 3);
            if (text.startsWith(QStringLiteral("RICHTIG")) ||
                text.startsWith(QStringLiteral("FALSCH")))
                lines.append(text);
        }
        return lines;
    }
};

// Starts the exercise on the window's document with the result window shown, answers it
// with `answer` and gives what the result window showed as right ("2  von  2"), empty
// when it never came. The result window goes back to the learning view.
inline QString PlayToTheResult(ExerciseWindow& w, const std::function<void()>& answer)
{
    w.form->state().settings().UebErgebAnzeigen = true;
    w.form->state().settings().Sound = false;
    w.useFakeClock();
    w.form->Redraw();
    QString shownRight;
    WhenModal<lw::TUebFertigForm> result([&](lw::TUebFertigForm& window) {
        shownRight = window.findChild<QLabel*>(QStringLiteral("RichtigLab"))->text();
        window.learningViewButton()->click();
    });
    if (!w.start())
        return {};
    answer();
    if (!QTest::qWaitFor([&] { return result.seen > 0; }))
        return {};
    return shownRight;
}

// Every card that has a place of its own text dragged there with the mouse; cards
// without one (a cloze's wrong words) stay.
inline void DragEveryCardHome(ExerciseWindow& w)
{
    // The last card home ends the run, and the document's objects with it: cards still
    // left then (a cloze's wrong words) are not looked at.
    for (int c = 0; w.run().running() && c < w.run().cards.size(); ++c) {
        const int target = w.targetWithText(w.object(w.run().cards[c].object).Text);
        if (target >= 0)
            w.dragCard(c, target);
    }
}

// Every card that has a place of its own text put there by keys, as a pupil without a
// mouse does: Tab to the card, Enter to choose it, the arrow keys to its place, Enter to
// put it. Cards without a place stay.
inline void PutEveryCardHomeByKeys(ExerciseWindow& w)
{
    lw::ExercisePanel* panel = w.panel();
    QVERIFY(QApplication::focusWidget() == panel);
    const auto homeOf = [&w](int card) {
        return card >= 0 && card < w.run().cards.size() && w.run().cards[card].visible
                   ? w.targetWithText(w.object(w.run().cards[card].object).Text)
                   : -1;
    };
    const int cards = int(w.run().cards.size());
    for (int put = 0; put < cards; ++put) {
        for (int step = 0; step <= cards && homeOf(panel->focusedCard()) < 0; ++step)
            QTest::keyClick(panel, Qt::Key_Tab);
        const int home = homeOf(panel->focusedCard());
        if (home < 0)
            return;
        QTest::keyClick(panel, Qt::Key_Return);
        for (int step = 0; step <= w.form->state().document().Objektliste.size() &&
                         panel->framedTarget() != home;
             ++step)
            QTest::keyClick(panel, Qt::Key_Right);
        QCOMPARE(panel->framedTarget(), home);
        QTest::keyClick(panel, Qt::Key_Return);
    }
}

inline void ComparePoints(QPointF actual, QPointF expected, double tolerance)
{
    QVERIFY2(std::abs(actual.x() - expected.x()) <= tolerance &&
                 std::abs(actual.y() - expected.y()) <= tolerance,
             qPrintable(QStringLiteral("(%1, %2) instead of (%3, %4)")
                            .arg(actual.x())
                            .arg(actual.y())
                            .arg(expected.x())
                            .arg(expected.y())));
}

} // namespace lwtest
