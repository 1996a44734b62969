// Each cloze variant in the real main window: begun from the menu, written in the
// editor, saved, opened again with its gaps covered on the page, and asked in an
// individual exercise.
#include "authoringwindow.h"
#include "../exercise/exercisewindow.h"
#include "../common/modalscript.h"
#include "../mainwindow/mainstatefixture.h"
#include "document/document.h"
#include "editors/ui/cellgrideditor.h"
#include "editors/ui/tautoctestform.h"
#include "editors/ui/tlueckeditform.h"
#include "editors/ui/tlueckfalschwoerterform.h"
#include "exercise/ui/tuebfertigform.h"
#include "exercise/ui/typedanswerfields.h"
#include "exercise/exercisecontrol.h"
#include "exercise/exercisehost.h"
#include "mainwindow/mainstate.h"
#include "mainwindow/ui/tform1.h"
#include "platform/random.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "platform/ui/cp1252fields.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The colour of a covered field on the page.
const QColor kDeckFarbe(0xCA, 0xE4, 0xFF);

using Window = lwtest::AuthoringWindow;

// Counts the objects of one Typ in the object list; an empty list gives 0.
int Count(const lw::Document& doc, qint32 typ)
{
    int n = 0;
    for (const lw::ObjDataTyp& o : doc.Objektliste)
        n += o.Typ == typ;
    return n;
}

} // namespace

class TestClozeEndToEnd : public QObject {
    Q_OBJECT

private slots:
    // Without this, closing the last window, such as a scripted dialog or a window leaving its
    // scope, could end the application in the middle of the run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Each row names the QAction that starts a variant, its subtype, the gaps it should produce
    // and the wrong words expected. Two wrong words come from the two lines "Norden" and "Süden".
    // The C-test rows expect 3 gaps because the generator leaves the first sentence alone and gaps
    // "Abend", "sie" and "Westen" in the second.
    void authoredSavedOpenedAndAsked_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<qint32>("subtype");
        QTest::addColumn<int>("gaps");
        QTest::addColumn<int>("wrongWords");
        QTest::newRow("Lückentext") << u"NeuLueckentext1"_s << lw::kUnterTypLueckentext << 2 << 0;
        QTest::newRow("tabellarisch")
            << u"TabellarischeTextzuordnung1"_s << lw::kUnterTypTabellarisch << 2 << 0;
        QTest::newRow("C-Test") << u"CTest1"_s << lw::kUnterTypCTest << 3 << 0;
        QTest::newRow("mit Falschwörtern") << u"ErweiterterLueckentextmitFalschwoertern1"_s
                                           << lw::kUnterTypLueckentextFalschwoerter << 2 << 2;
        QTest::newRow("C-Test mit Falschwörtern") << u"ErweiterterCTestmitFalschwoertern1"_s
                                                  << lw::kUnterTypCTestFalschwoerter << 3 << 2;
    }
    void authoredSavedOpenedAndAsked()
    {
        QFETCH(QString, command);
        QFETCH(qint32, subtype);
        QFETCH(int, gaps);
        QFETCH(int, wrongWords);
        // The ModalScripts are set up before the action is triggered, so each dialog the action
        // opens is answered by its script; the wrong-word script only plays when the editor's
        // Falschwoerter is called.
        Window w;
        lwtest::ModalScript<lw::TLueckFalschwoerterForm> words(
            {[](lw::TLueckFalschwoerterForm& f) {
                f.memo()->setPlainText(u"Norden\nSüden"_s);
                f.accept();
            }});
        lwtest::ModalScript<lw::TLueckEditForm> editor({[&](lw::TLueckEditForm& f) {
            QCOMPARE(f.subtype(), subtype);
            // The grid variant gets two cells with one gap each, giving the 2 gaps of its row.
            if (subtype == lw::kUnterTypTabellarisch) {
                f.grid().setText(0, 0, u"Der <<Hund>>"_s);
                f.grid().setText(1, 1, u"Die <<Katze>>"_s);
            } else if (subtype == lw::kUnterTypCTest ||
                       subtype == lw::kUnterTypCTestFalschwoerter) {
                f.memo1()->setPlainText(u"Die Sonne scheint. Am Abend geht sie im Westen unter."_s);
                f.AutoCTest();
            } else {
                f.memo1()->setPlainText(u"Die Sonne geht im <<Osten>> auf und im <<Westen>> unter."_s);
            }
            if (wrongWords > 0)
                f.Falschwoerter();
            f.accept();
        }});
        // The menu action is found by its object name on the main form; a renamed action fails
        // here, not later in the test.
        QAction* action = w.form->findChild<QAction*>(command);
        QVERIFY(action);
        // The C-test generator's dialog is confirmed as it stands.
        lwtest::ModalScript<lw::TAutoCTestForm> generator(
            {[](lw::TAutoCTestForm& f) { f.accept(); }});
        action->trigger();
        // The editor dialog must have been answered exactly once, or the document checks below
        // would test an unchanged document.
        QCOMPARE(editor.played, 1);
        QCOMPARE(w.doc().Header.DokTyp, lw::kDokTypLueckentext);
        QCOMPARE(w.doc().Header.DokUnterTyp, subtype);
        QCOMPARE(Count(w.doc(), lw::kTypLueckenfeld), gaps);

        // Gives the page a white background before saving, so the cover colour read from the page
        // below stands apart from the background.
        QImage base(870, 609, QImage::Format_RGB32);
        base.fill(Qt::white);
        w.doc().SetBasisbild(base);
        const QString path = w.inst.path(u"lueckentext.lwd"_s);
        QVERIFY(w.form->state().SaveAs(path));
        // Saving and then opening the same path checks that subtype, gaps and wrong words survive
        // the file round trip.
        QVERIFY(w.form->state().OpenDocument(path));
        QCOMPARE(w.doc().Header.DokUnterTyp, subtype);
        QCOMPARE(Count(w.doc(), lw::kTypLueckenfeld), gaps);
        QCOMPARE(Count(w.doc(), lw::kTypFalschesWort), wrongWords);
        w.form->Redraw();
        const QImage page = w.form->state().composer().pageImage();
        for (const lw::ObjDataTyp& o : w.doc().Objektliste) {
            if (o.Typ != lw::kTypLueckenfeld)
                continue;
            QCOMPARE(o.Zustand, lw::kZustandVerdeckt);
            // The cover lies just above the gap's bottom centre.
            const QPoint at(int(o.Sx * page.width()), int(o.Sy * page.height()) - 12);
            QCOMPARE(page.pixelColor(at).name(), kDeckFarbe.name());
        }

        // A seeded random source and a fake clock make the exercise start repeatable; an
        // individual run is expected to ask each gap once, so askedCount equals the gap count.
        lw::ExerciseRun run;
        lw::ExerciseHost exerciseHost;
        lw::SeededRandom random(16);
        lwtest::FakeClock clock;
        lw::ExerciseControl control(w.doc(), run, exerciseHost, w.messages, random, clock);
        QVERIFY(control.StartExercise(false, 0, lw::RunKind::Individual));
        QCOMPARE(run.askedCount, gaps);
    }

    // Each variant written in the editor and saved, opened in another window and played
    // there to the result window: cards dragged into the gaps (wrong words among them),
    // or the words typed into the gaps.
    void playedToTheResult_data()
    {
        // Each variant below is added twice, once in mode 0 (cards dragged) and once in mode 3
        // (words typed), which gives ten rows.
        QTest::addColumn<QString>("command");
        QTest::addColumn<qint32>("subtype");
        QTest::addColumn<int>("gaps");
        QTest::addColumn<int>("mode");
        const struct {
            const char* name;
            const char* command;
            qint32 subtype;
            int gaps;
        } variants[] = {
            {"Lückentext", "NeuLueckentext1", lw::kUnterTypLueckentext, 2},
            {"tabellarisch", "TabellarischeTextzuordnung1", lw::kUnterTypTabellarisch, 2},
            {"C-Test", "CTest1", lw::kUnterTypCTest, 3},
            {"mit Falschwörtern", "ErweiterterLueckentextmitFalschwoertern1",
             lw::kUnterTypLueckentextFalschwoerter, 2},
            {"C-Test mit Falschwörtern", "ErweiterterCTestmitFalschwoertern1",
             lw::kUnterTypCTestFalschwoerter, 3},
        };
        for (const auto& v : variants) {
            for (const auto& [way, mode] : {std::pair{"Karten gezogen", 0}, {"Texteingabe", 3}})
                QTest::addRow("%s, %s", v.name, way)
                    << QString::fromLatin1(v.command) << v.subtype << v.gaps << mode;
        }
    }
    // Writes the variant in an authoring window and saves it, then opens the file in a separate
    // exercise window, sets the query mode and plays to the result.
    void playedToTheResult()
    {
        QFETCH(QString, command);
        QFETCH(qint32, subtype);
        QFETCH(int, gaps);
        QFETCH(int, mode);
        // The two C-test subtypes share the generated text, and the two subtypes with wrong words
        // share the wrong-word dialog.
        const bool cTest = subtype == lw::kUnterTypCTest || subtype == lw::kUnterTypCTestFalschwoerter;
        const bool wrongWords = subtype == lw::kUnterTypLueckentextFalschwoerter ||
                                subtype == lw::kUnterTypCTestFalschwoerter;
        // The temporary folder is declared outside the authoring block, so the saved file is still
        // there when the exercise window opens it.
        QTemporaryDir kept;
        const QString path = kept.filePath(u"sonne.lwd"_s);
        {
            // The authoring window and its dialog scripts live only inside this block, so they are
            // gone before the exercise window opens the file.
            Window author;
            lwtest::ModalScript<lw::TLueckFalschwoerterForm> words(
                {[](lw::TLueckFalschwoerterForm& f) {
                    f.memo()->setPlainText(u"Norden\nSüden"_s);
                    f.accept();
                }});
            lwtest::ModalScript<lw::TAutoCTestForm> generator(
                {[](lw::TAutoCTestForm& f) { f.accept(); }});
            lwtest::ModalScript<lw::TLueckEditForm> editor({[&](lw::TLueckEditForm& f) {
                if (subtype == lw::kUnterTypTabellarisch) {
                    f.grid().setText(0, 0, u"Die Sonne geht im <<Osten>> auf"_s);
                    f.grid().setText(1, 1, u"und im <<Westen>> unter."_s);
                } else if (cTest) {
                    f.memo1()->setPlainText(
                        u"Die Sonne scheint. Am Abend geht sie im Westen unter."_s);
                    f.AutoCTest();
                } else {
                    f.memo1()->setPlainText(
                        u"Die Sonne geht im <<Osten>> auf\nund im <<Westen>> unter."_s);
                }
                if (wrongWords)
                    f.Falschwoerter();
                f.accept();
            }});
            author.trigger(command);
            QCOMPARE(editor.played, 1);
            QImage base(870, 609, QImage::Format_RGB32);
            base.fill(Qt::white);
            author.doc().SetBasisbild(base);
            QVERIFY(author.state().SaveAs(path));
        }

        lwtest::ExerciseWindow w;
        QVERIFY(w.form->state().OpenDocument(path));
        QCOMPARE(Count(w.form->state().document(), lw::kTypLueckenfeld), gaps);
        // The query mode is set after the document has been opened and before the play starts, so
        // the play uses it.
        w.form->state().settings().UebOpt.AbfrageModus = mode;
        const QString shownRight = lwtest::PlayToTheResult(w, [&] {
            // Dragged cards include the wrong words, as cards without a place.
            const int wrongCards = mode == 0 && wrongWords ? 2 : 0;
            // In mode 0 the two wrong-word cards are added to the gap queries, so a C-test with
            // wrong words expects 3 + 2 = 5.
            QCOMPARE(w.run().queries.size(), gaps + wrongCards);
            if (mode == 0) {
                // A card reading "Norden" is found only in the variants with wrong words.
                QCOMPARE(w.cardWithText(u"Norden"_s) >= 0, wrongWords);
                QCOMPARE(w.run().cards.size(), gaps + wrongCards);
                lwtest::DragEveryCardHome(w);
                return;
            }
            // Types into each field the Text of the object its query targets, which is the right
            // answer, so every gap should be judged right.
            for (int entry = 0; entry < w.run().queries.size(); ++entry) {
                QLineEdit* field = w.form->exercise()->typedFields()->field(entry);
                QVERIFY(field);
                field->setFocus();
                QTest::keyClicks(field, w.object(w.run().queries[entry].target).Text);
            }
            QTest::mouseClick(w.form->exercise()->typedFields()->okButton(), Qt::LeftButton);
        });
        // The result line shows the right count and the total with two blanks on each side of
        // "von", so 3 gaps give "3  von  3".
        QCOMPARE(shownRight, u"%1  von  %1"_s.arg(gaps));
        QCOMPARE(w.verdicts().size(), gaps);
        // Only the gaps get a verdict, never a wrong-word card, and each verdict must begin with
        // "RICHTIG - ".
        QCOMPARE(w.verdicts().filter(u"RICHTIG - "_s).size(), gaps);
        // When the result has been shown, the window is back in the learning view.
        QCOMPARE(w.form->state().viewMode(), lw::ViewMode::Lernansicht);
    }
};

QTEST_MAIN(TestClozeEndToEnd)
#include "tst_clozeendtoend.moc"
