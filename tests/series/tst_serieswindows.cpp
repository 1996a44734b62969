// The series on screen: the composing dialog on a folder of documents (table, toggling,
// stepping, editing, dragging, writing, starting and its refusals), the summary window,
// and a two-part package played in the main window from its menu to the summary.
#include "common/ui/tbitbtn2.h"
#include "common/ui/tnumeditz.h"
#include "common/ui/tradiogroup2.h"
#include "common/ui/tstringgrid2.h"
#include "exercise/exercisewindow.h"
#include "exercise/keyfigures.h"
#include "exercise/ui/exercisestatuspanel.h"
#include "exercise/ui/tnameeingabeform.h"
#include "exercise/ui/tuebprotokollform.h"
#include "series/seriespackage.h"
#include "series/seriesrun.h"
#include "series/ui/seriescontroller.h"
#include "series/ui/tuebseriefertigform.h"
#include "series/ui/tuebungsserieform.h"
#include "seriesfixtures.h"
#include "support/tempfiles.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using Form = lw::TUebungsserieForm;

namespace {

// A folder of four documents and the dialog reading it.
struct Composer {
    // dir and messages come before form, because form takes messages by reference and members are
    // built in declaration order.
    QTemporaryDir dir;
    lwtest::RecordingMessages messages;
    Form form{messages};

    Composer()
    {
        // Mixed-case names and an upper-case extension: the table lists A-Baeume.LWD first, so the
        // folder is sorted without regard to case and the upper-case extension is still read.
        lwtest::writeFile(dir.filePath(u"b-blumen.lwd"_s),
                          lwtest::DocumentBytes(u"Blumen"_s, {u"Rose"_s}));
        lwtest::writeFile(dir.filePath(u"A-Baeume.LWD"_s),
                          lwtest::DocumentBytes(u"Bäume"_s, {u"Eiche"_s}));
        // A single-questions document and a cluster, both without labels, for the type with no
        // query mode and the one with two.
        lwtest::writeFile(dir.filePath(u"c-fragen.lwd"_s),
                          lwtest::DocumentBytes(u"Fragen"_s, {}, lw::kDokTypEinzelfragen));
        lwtest::writeFile(dir.filePath(u"d-haufen.lwd"_s),
                          lwtest::DocumentBytes(u"Haufen"_s, {}, lw::kDokTypCluster));
        // Set before show, since the dialog reads this folder on showing.
        form.currentFolder = [this] { return dir.path(); };
        form.show();
        // If the window never appears, QVERIFY leaves only the constructor; the test is still
        // marked as failed.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    lw::TStringGrid2* grid() const { return form.grid(); }
    QString cell(int row, int column) const { return grid()->item(row, column)->text(); }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 0; r < grid()->rowCount(); ++r)
            texts.append(cell(r, c));
        return texts;
    }
    // Viewport coordinates of a cell's centre, as the mouse events on the grid need them.
    QPoint centre(int row, int column) const
    {
        return grid()->visualItemRect(grid()->item(row, column)).center();
    }
    void click(int row, int column) const
    {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, centre(row, column));
    }
};

} // namespace

class TestSeriesWindows : public QObject {
    Q_OBJECT

private slots:
    void tableOfTheFolder()
    {
        Composer c;
        QCOMPARE(c.form.windowTitle(), u"Übungs-Serie erstellen"_s);
        // The folder of the open document, read on showing.
        QCOMPARE(QDir::fromNativeSeparators(c.form.folderEdit()->text()), c.dir.path() + u'/');
        const QStringList captions{u" Pos."_s, u"Aktiv"_s, u"Titel"_s, u"Dateiname"_s,
                                   u"Gewichtung"_s, u" Zeit (Min.)"_s, u"Abfragemodus"_s};
        // Designed widths and alignment flags per column, in caption order.
        const QList<int> widths{40, 40, 305, 305, 70, 70, 120};
        const QList<int> aligned{1, 1, 0, 0, 1, 1, 1};
        for (int col = 0; col < 7; ++col) {
            QCOMPARE(c.grid()->horizontalHeaderItem(col)->text(), captions[col]);
            // At least the designed width, and wide enough for the whole caption.
            QVERIFY(c.grid()->columnWidth(col) >= widths[col]);
            // Eight pixels beyond the caption's text width, so no caption is cut off.
            QVERIFY2(c.grid()->columnWidth(col) >=
                         c.grid()->horizontalHeader()->fontMetrics().horizontalAdvance(
                             captions[col]) + 8,
                     qPrintable(captions[col]));
            QCOMPARE(c.grid()->ColumnAlignment(col), aligned[col]);
        }
        // Rows are 19 pixels high.
        QCOMPARE(c.grid()->verticalHeader()->defaultSectionSize(), 19);
        QCOMPARE(c.column(Form::ColPos), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
        QCOMPARE(c.column(Form::ColAktiv), QStringList(4, u"ja"_s));
        QCOMPARE(c.column(Form::ColTitel),
                 (QStringList{u"Bäume"_s, u"Blumen"_s, u"Fragen"_s, u"Haufen"_s}));
        QCOMPARE(c.column(Form::ColDatei), (QStringList{u"A-Baeume.LWD"_s, u"b-blumen.lwd"_s,
                                                        u"c-fragen.lwd"_s, u"d-haufen.lwd"_s}));
        QCOMPARE(c.column(Form::ColGewichtung), QStringList(4, u"1"_s));
        QCOMPARE(c.column(Form::ColZeit), QStringList(4, u"0"_s));
        // The single-questions document shows "-" in the mode column.
        QCOMPARE(c.column(Form::ColModus), (QStringList{u"Freie Zuordnung"_s, u"Freie Zuordnung"_s,
                                                        u"-"_s, u"Freie Zuordnung"_s}));
        QCOMPARE(c.form.titleEdit()->text(), u"Titel der Übungsserie"_s);
        QCOMPARE(c.form.modeGroup()->title(), u" Übungsmodus "_s);
        QCOMPARE(c.form.modeGroup()->Items(),
                 (QStringList{u" wiederholen bis alles richtig gelöst "_s,
                              u" nur einen Versuch pro Frage bzw. pro Position (*)"_s,
                              u" nur einen Versuch und keine Richtig-/Falsch-Rückmeldung (*) "_s}));

        // New defaults are taken when the folder is read again.
        c.form.weightEdit()->SetValue(5);
        c.form.minutesEdit()->SetValue(12);
        c.form.findChild<lw::TBitBtn2*>(u"EinlesenBtn"_s)->click();
        QCOMPARE(c.column(Form::ColGewichtung), QStringList(4, u"5"_s));
        QCOMPARE(c.column(Form::ColZeit), QStringList(4, u"12"_s));

        // A folder that doesn't exist: ReadFolder fails with one error and keeps the last table.
        c.form.folderEdit()->setText(c.dir.filePath(u"fehlt"_s));
        QVERIFY(!c.form.ReadFolder());
        QCOMPARE(c.messages.errors(),
                 QStringList{u"Der angegebene Ordner für die Übungsserie ist ungültig."_s});
        QCOMPARE(c.grid()->rowCount(), 4); // the table stays as it was
    }

    void clicksToggleAndStep()
    {
        Composer c;
        // A click on Aktiv flips ja/nein, and the item's Aktiv flag with it.
        c.click(1, Form::ColAktiv);
        QCOMPARE(c.cell(1, Form::ColAktiv), u"nein"_s);
        QVERIFY(!c.form.items()[1].Aktiv);
        c.click(1, Form::ColAktiv);
        QCOMPARE(c.cell(1, Form::ColAktiv), u"ja"_s);

        // Each click steps the query mode: Freie Zuordnung, Texte/Bilder einzeln, Positionen
        // einzeln, one more, and back to Freie Zuordnung after four steps.
        c.click(0, Form::ColModus);
        QCOMPARE(c.cell(0, Form::ColModus), u"Texte/Bilder einzeln"_s);
        // A double click repeats the click on the cell.
        emit c.grid()->cellDoubleClicked(0, Form::ColModus);
        QCOMPARE(c.cell(0, Form::ColModus), u"Positionen einzeln"_s);
        c.click(0, Form::ColModus);
        c.click(0, Form::ColModus);
        QCOMPARE(c.cell(0, Form::ColModus), u"Freie Zuordnung"_s);
        // Single questions have no query mode; the cluster knows two.
        c.click(2, Form::ColModus);
        QCOMPARE(c.cell(2, Form::ColModus), u"-"_s);
        c.click(3, Form::ColModus);
        c.click(3, Form::ColModus);
        QCOMPARE(c.cell(3, Form::ColModus), u"Freie Zuordnung"_s);
        QCOMPARE(c.form.items()[3].AbfrageModus, 0);
        // Other cells do nothing on a click.
        c.click(0, Form::ColTitel);
        QCOMPARE(c.cell(0, Form::ColTitel), u"Bäume"_s);
    }

    void weightAndMinutesCells_data()
    {
        // Accepted values show as typed; a weight of 0, 1000 or no number falls back to 1, and
        // negative minutes to 0.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("weight") << int(Form::ColGewichtung) << u"7"_s << u"7"_s;
        QTest::newRow("weight too high") << int(Form::ColGewichtung) << u"1000"_s << u"1"_s;
        QTest::newRow("weight 0") << int(Form::ColGewichtung) << u"0"_s << u"1"_s;
        QTest::newRow("weight no number") << int(Form::ColGewichtung) << u"viel"_s << u"1"_s;
        QTest::newRow("minutes") << int(Form::ColZeit) << u"45"_s << u"45"_s;
        QTest::newRow("minutes 0") << int(Form::ColZeit) << u"0"_s << u"0"_s;
        QTest::newRow("minutes negative") << int(Form::ColZeit) << u"-3"_s << u"0"_s;
    }
    void weightAndMinutesCells()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Composer c;
        // What the cell's editor hands over when the teacher presses Return.
        c.grid()->item(1, column)->setText(typed);
        QCOMPARE(c.cell(1, column), shown);
        const lw::UebungsserieDokTyp& item = c.form.items()[1];
        // The item's field follows the value the cell shows.
        QCOMPARE(column == Form::ColGewichtung ? item.Gewichtung : item.Minuten, shown.toInt());
        // Only these two columns can be edited.
        QVERIFY(!(c.grid()->item(1, Form::ColTitel)->flags() & Qt::ItemIsEditable));
        QVERIFY(c.grid()->item(1, column)->flags() & Qt::ItemIsEditable);
    }

    // A row moves by dragging its position number; the table is numbered anew, and the
    // package is written in table order with the active items only.
    void dragAndWrite()
    {
        Composer c;
        // Press on the last row's position, release on the first's: Haufen moves to the top, the
        // others shift down one row, and the positions run 1 to 4 again.
        QTest::mousePress(c.grid()->viewport(), Qt::LeftButton, {}, c.centre(3, Form::ColPos));
        QTest::mouseRelease(c.grid()->viewport(), Qt::LeftButton, {}, c.centre(0, Form::ColPos));
        QCOMPARE(c.column(Form::ColTitel),
                 (QStringList{u"Haufen"_s, u"Bäume"_s, u"Blumen"_s, u"Fragen"_s}));
        QCOMPARE(c.column(Form::ColPos), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
        // A press on another column drags nothing.
        QTest::mousePress(c.grid()->viewport(), Qt::LeftButton, {}, c.centre(3, Form::ColDatei));
        QTest::mouseRelease(c.grid()->viewport(), Qt::LeftButton, {}, c.centre(0, Form::ColDatei));
        QCOMPARE(c.cell(0, Form::ColTitel), u"Haufen"_s);

        c.click(2, Form::ColAktiv); // Blumen out
        // Typed into Haufen's row, which is now the first.
        c.grid()->item(0, Form::ColGewichtung)->setText(u"3"_s);
        // Mode index 2 comes back as the package's Modus 2.
        c.form.modeGroup()->SetItemIndex(2);
        c.form.titleEdit()->setText(u"Probe"_s);
        c.form.informationEdit()->setText(u"Klasse<tab>7b"_s);
        const QString path = c.dir.filePath(u"serie.lwusp"_s);
        // Returns the path the package is written to, in place of asking.
        c.form.askPackagePath = [&path] { return path; };
        c.form.packageButton()->click();
        // Writing shows no message at all.
        QCOMPARE(c.messages.texts(), QStringList());

        lw::SeriesPackage package;
        QVERIFY(lw::ReadSeriesPackage(path, package, c.messages));
        QCOMPARE(package.Modus, 2);
        QCOMPARE(package.Titel, u"Probe"_s);
        QCOMPARE(package.Information, u"Klasse<tab>7b"_s);
        QStringList titles;
        for (const auto& item : package.Items)
            titles.append(item.Titel);
        // Blumen was switched off, so the package holds the three active items in table order;
        // Fragen keeps AbfrageModus -1, the "-" of the table.
        QCOMPARE(titles, (QStringList{u"Haufen"_s, u"Bäume"_s, u"Fragen"_s}));
        QCOMPARE(package.Items[0].Gewichtung, 3);
        QCOMPARE(package.Items[2].AbfrageModus, -1);
        QVERIFY(c.form.isVisible()); // writing leaves the dialog open
    }

    void startTakesTheActiveItems()
    {
        Composer c;
        // Every row switched off.
        for (int r = 0; r < 4; ++r)
            c.click(r, Form::ColAktiv);
        bool asked = false;
        c.form.askPackagePath = [&asked] {
            asked = true;
            return QString();
        };
        // Both buttons refuse with the same message while nothing is active, and the package path
        // is never asked.
        c.form.packageButton()->click();
        c.form.startButton()->click();
        const QString none =
            u"Es wurden noch keine Lernwerk-Dokumente für die Übungs-Serie ausgewählt."_s;
        QCOMPARE(c.messages.texts(), (QStringList{none, none}));
        QVERIFY(!asked);
        QVERIFY(c.form.isVisible());

        // Blumen and Haufen on again: start accepts and hides the dialog, and the composition
        // lists them in table order.
        c.click(1, Form::ColAktiv);
        c.click(3, Form::ColAktiv);
        c.form.startButton()->click();
        QVERIFY(!c.form.isVisible());
        QCOMPARE(c.form.result(), int(QDialog::Accepted));
        QStringList titles;
        for (const auto& item : c.form.composition().Items)
            titles.append(item.Titel);
        QCOMPARE(titles, (QStringList{u"Blumen"_s, u"Haufen"_s}));
    }

    void summaryWindow()
    {
        lw::ExerciseOptions options;
        lw::TUebSerieFertigForm window;
        // The same 62.5 % as in the weighted series run gives befriedigend and grade 3 under
        // default options.
        window.fill(lw::SummaryOf(0.625, options), options);
        QCOMPARE(window.windowTitle(), u"Übungsserie beendet"_s);
        QCOMPARE(window.findChild<QGroupBox*>()->title(), u" Zusammenfassung der Übungsserie "_s);
        QCOMPARE(window.performanceLabel()->text(), u"62.5 %"_s);
        QCOMPARE(window.verbalLabel()->text(), u"befriedigend"_s);
        QCOMPARE(window.scaleLabel()->text(), u"Note:"_s);
        QCOMPARE(window.gradeLabel()->text(), u"3"_s);
        QVERIFY(!window.scaleImage()->pixmap().isNull());
        QCOMPARE(window.protocolButton()->text(), u"Übungsprotokoll..."_s);
        QCOMPARE(window.closeButton()->text(), u"Schließen"_s);
        // Scale 2 changes the scale label to Punkte:.
        options.BewertSkala = 2;
        window.fill(lw::SummaryOf(0.625, options), options);
        QCOMPARE(window.scaleLabel()->text(), u"Punkte:"_s);
    }

    // A two-part package played in the main window: the name asked, "Teilübung: 1 von 2",
    // the first part answered by dragging its cards home, the second ended by its time
    // limit, the summary and the overall protocol in the protocol window.
    void packageInTheMainWindow()
    {
        lwtest::ExerciseWindow w;
        // The fake clock lets the time limit be reached without waiting.
        w.useFakeClock();
        w.form->state().settings().Sound = false;
        const QString path = lwtest::writeFile(
            w.dir.filePath(u"serie.lwusp"_s),
            lwtest::PackageBytes("01.01", 0, u"Probe"_s, QString(),
                                 {{u"a.lwd"_s, u"A"_s, u"a.lwd"_s, 1, 1, 0},
                                  {u"b.lwd"_s, u"B"_s, u"b.lwd"_s, 3, 1, 0}},
                                 {lwtest::DocumentBytes(u"Bäume"_s, {u"Eiche"_s, u"Buche"_s}),
                                  lwtest::DocumentBytes(u"Blumen"_s, {u"Rose"_s})}));
        // The menu actions exist under their object names; Ctrl+Ü is the shortcut of
        // Uebungsserie2.
        QVERIFY(w.form->findChild<QAction*>(u"UebungsSerienPaketausfuehren1"_s));
        QVERIFY(w.form->findChild<QAction*>(u"Uebungsserie1"_s));
        QCOMPARE(w.form->findChild<QAction*>(u"Uebungsserie2"_s)->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_Udiaeresis));

        // Yes confirms the start; the name dialog is answered once it opens modally.
        w.messages.answers = {lw::Messages::Answer::Yes};
        // Fills in the name dialog and accepts it; seen counts how often it opened.
        lwtest::WhenModal<lw::TNameEingabeForm> name([](lw::TNameEingabeForm& dialog) {
            dialog.nameEdit()->setText(u"Anna"_s);
            dialog.accept();
        });
        QVERIFY(w.form->series()->RunPackage(path));
        QCOMPARE(name.seen, 1);
        auto* status = w.form->exercise()->statusPanel();
        // The series panel is visible and shows part 1 of 2.
        QVERIFY(status->findChild<QWidget*>(u"UebserieStatusPan"_s)->isVisibleTo(status));
        QCOMPARE(status->findChild<QLabel*>(u"TeiluebungLab"_s)->text(), u"1"_s);
        QCOMPARE(status->findChild<QLabel*>(u"TeiluebungVonLab"_s)->text(), u"von  2"_s);
        QCOMPARE(w.form->state().document().Header.Titel, u"Bäume"_s);

        // The pupil drags both cards of the first part home with the mouse.
        QCOMPARE(w.run().cards.size(), 2);
        lwtest::DragEveryCardHome(w);
        // The first part ends by its answers, not by its limit: no time-limit message is shown.
        QVERIFY(!w.messages.texts().contains(
            u"Das Zeitlimit ist erreicht, die Übung wird beendet."_s));
        QCOMPARE(w.messages.texts().constLast(),
                 u"Teilübung Nr. 1 von 2 ist beendet.\r\n"
                 u"Mit Klick auf OK startet die nächste Teilübung."_s);
        QCOMPARE(status->findChild<QLabel*>(u"TeiluebungLab"_s)->text(), u"2"_s);
        QCOMPARE(w.form->state().document().Header.Titel, u"Blumen"_s);

        // The second part has a minute; the pupil lets it run out.
        const auto timeRunsOut = [&w] {
            // 61,000 ms takes the clock past the second part's minute, and the tick lets the
            // control take in that time.
            w.clock.advance(61'000);
            w.form->exercise()->control().TickClock();
        };
        QString shown;
        // The summary opens modally; the handler reads performance and grade, then closes it.
        lwtest::WhenModal<lw::TUebSerieFertigForm> summary([&shown](lw::TUebSerieFertigForm& s) {
            shown = s.performanceLabel()->text() + u' ' + s.gradeLabel()->text();
            s.closeButton()->click();
        });
        timeRunsOut();
        // QTRY_COMPARE keeps the event loop running until the summary has been seen.
        QTRY_COMPARE(summary.seen, 1);
        // Weights 1 and 3: 100 % and 0 % make 25 %.
        QCOMPARE(shown, u"25.0 % "_s
                            + QString::number(w.form->state().series().Gesamtnote));
        // (1 × 1.0 + 3 × 0) / 4 = 0.25; the grade is checked against GradeOf with the run's
        // options rather than against a fixed number.
        QCOMPARE(w.form->state().series().Gesamtnote, lw::GradeOf(0.25, w.run().options));
        QVERIFY(!w.form->series()->runner().running());
        QVERIFY(!w.run().exerciseView);
        // The package's document is closed; the protocol window holds the overall protocol.
        QVERIFY(!w.form->state().document().IsPresent());
        const QString protocol = w.form->exercise()->protocolWindow()->markup();
        // The protocol window holds exactly the overall protocol stored in the series state.
        QCOMPARE(protocol, w.form->state().series().Gesamtprotokoll);
        QVERIFY2(protocol.startsWith(u"<tit>Gesamtprotokoll der Übungsserie\r\n\r\n<tit>Probe\r\n"_s),
                 qPrintable(protocol));
        QVERIFY(protocol.contains(u"Teilnehmername:\tAnna\r\n"_s));
        QVERIFY(protocol.contains(u"<tit>Übungsprotokoll zu Teilübung Nr. 2\r\n"_s));
        QVERIFY(protocol.contains(u"Gewichtung:\t3\r\n"_s));
        // The text box shows the markup's plain text, without the <tit> tags.
        QVERIFY(w.form->exercise()->protocolWindow()->textBox()->toPlainText().startsWith(
            u"Gesamtprotokoll der Übungsserie"_s));
    }

    // A part of a package open in the learning view: "Speichern" must not write the one
    // document over the whole package.
    void savingAPartAsksForAName()
    {
        lwtest::ExerciseWindow w;
        const QByteArray package = lwtest::PackageBytes(
            "01.01", 0, u"T"_s, QString(), {{u"a.lwd"_s, u"A"_s, u"a.lwd"_s, 1, 0, 0}},
            {lwtest::DocumentBytes(u"Bäume"_s, {u"Eiche"_s})});
        const QString path = lwtest::writeFile(w.dir.filePath(u"serie.lwusp"_s), package);
        // The document's file name is made the package's path, as when a part of a package is
        // open.
        w.form->state().document().Header.Dateiname = path;
        QString asked;
        const QString other = w.dir.filePath(u"teil.lwd"_s);
        w.form->state().askSavePath = [&asked, &other] {
            asked = u"asked"_s;
            return other;
        };
        // Save asks for a new path: the package's bytes stay unchanged and the part goes to
        // teil.lwd.
        QVERIFY(w.form->state().Save());
        QCOMPARE(asked, u"asked"_s);
        QCOMPARE(lwtest::readFile(path), package);
        QVERIFY(QFile::exists(other));
    }

    // Composing is refused while an exercise runs.
    void refusedWhileAnExerciseRuns()
    {
        lwtest::ExerciseWindow w;
        // An individual exercise runs; both series menu entries are then refused with the same
        // message.
        QVERIFY(w.form->exercise()->StartIndividual());
        w.form->series()->Uebungsserie1Click();
        w.form->series()->UebungsSerienPaketausfuehren1Click();
        const QString refusal = u"Die aktuelle Übung ist noch nicht beendet.\r\nWählen Sie "
                                u"\"Übung abbrechen\", um die aktuelle Übung vorzeitig "
                                u"abzubrechen."_s;
        QCOMPARE(w.messages.texts(), (QStringList{refusal, refusal}));
    }
};

// Widgets are shown, so a full GUI application is needed.
QTEST_MAIN(TestSeriesWindows)
#include "tst_serieswindows.moc"
