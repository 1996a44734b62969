// The high-score window (its rows, the table it prints and exports, saving and copying),
// when "Bestenliste..." refuses, and the folder dialog with the order of its checks.
#include "common/texttable.h"
#include "exercise/highscores.h"
#include "exercise/ui/tbestlistform.h"
#include "exercise/ui/tbestlistverzform.h"
#include "mainwindow/programsettings.h"
#include "support/bytebuilder.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;
using lw::BestListDataTyp;
using lw::TBestListForm;
using lwtest::RecordingMessages;
using Folder = lw::TBestListVerzForm::Folder;
using Kind = RecordingMessages::Entry::Kind;

namespace {

// Every entry gets the same start value, so the date column reads the same in every row and the
// tests can expect one fixed date text. The fields are given in the order name, computer, start,
// duration in milliseconds, performance.
BestListDataTyp entry(const QString& name, double performance, qint32 durationMs,
                      const QString& computer = u"PC-01"_s)
{
    return {name, computer, 45356.625, durationMs, performance};
}

// Builds the bytes of a high-score file: a header string, then the column list, then each entry's
// five fields in the column list's order (name, computer, start, duration, performance). An empty
// list yields only the header and column list.
QByteArray fileOf(const QList<BestListDataTyp>& entries)
{
    lwtest::ByteBuilder b;
    b.str("VQN-HSC-1.00").str("|HSC-Name|HSC-Rechner|HSC-Beginn|HSC-Dauer|HSC-Leistung|");
    for (const BestListDataTyp& e : entries)
        b.text(e.name).text(e.computer).f64(e.start).i32(e.durationMs).f64(e.performance);
    return b.bytes();
}

// Reads the text of every column in one row, left to right. Every cell of that row must hold an
// item, since the item pointer is dereferenced without a check.
QStringList rowTexts(const QTableWidget* grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c)
        cells.append(grid->item(row, c)->text());
    return cells;
}

// What a high-score window showed before the test closed it.
struct Shown {
    // Set only once a visible high-score form was found, so it stays false when the window is
    // refused.
    bool shown = false;
    QString title;
    // Rows are appended, so if two visible forms were seen, their rows would end up in one list.
    QList<QStringList> rows;
};

// Watches for the modal high-score window, notes what it shows and closes it.
class WindowCloser {
public:
    // The timer fires in whatever event loop is running, so it can act while the window's own loop
    // runs inside the call under test. It starts here, so the closer must exist before that call
    // is made.
    WindowCloser()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const auto windows = QApplication::topLevelWidgets();
            for (QWidget* w : windows) {
                auto* form = qobject_cast<TBestListForm*>(w);
                // Skipping hidden forms matters: after the close click the form is no longer
                // visible, so later ticks do not record it a second time.
                if (!form || !form->isVisible())
                    continue;
                result.shown = true;
                result.title = form->windowTitle();
                for (int r = 0; r < form->grid()->rowCount(); ++r)
                    result.rows.append(rowTexts(form->grid(), r));
                form->closeButton()->click();
            }
        });
        m_timer.start();
    }

    Shown result;

private:
    // Owned by the closer, so polling stops when the closer goes out of scope at the end of a
    // test.
    QTimer m_timer;
};

// Expected refusal when the document has no file; the test data also expects it when both refusal
// reasons apply.
const QString kNoFile = u"Da das aktuelle Dokument nicht gespeichert wurde, bzw. kein Dokument "
                        u"geöffnet wurde, ist keine Bestenliste verfügbar."_s;
const QString kParticipating =
    u"Während der Netzwerk-Übung ist die Bestenliste der Individual-Übung nicht einsehbar."_s;

// Order in which the dialog's groups are visited in these tests; the dialog's own validity checks
// run in a different order.
const Folder kAllFolders[] = {Folder::Bestenlisten, Folder::Protokolle, Folder::Chronik,
                              Folder::Tauschboerse, Folder::Bildergalerie};

} // namespace

class tst_HighScoreWindows : public QObject {
    Q_OBJECT

private:
    // Every folder and file the tests create lives here and is removed when the test object is
    // destroyed.
    QTemporaryDir m_dir;

    // Creates the folder if needed (an existing one is fine) and returns its path without a
    // trailing slash. The tests append '/' where the dialog stores one.
    QString folder(const QString& name) const
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The C locale fixes the number and date texts the tests compare, such as "90.0 %" and "5
        // Mar 2024 15:00:00", whatever the machine's locale is.
        QLocale::setDefault(QLocale::c());
    }

    void windowShowsTheEntries_data()
    {
        QTest::addColumn<bool>("network");
        QTest::addColumn<QString>("title");
        QTest::newRow("individual") << false << u"Bestenliste - Individual-Übung"_s;
        QTest::newRow("network") << true << u"Bestenliste - Netzwerk-Übung"_s;
    }

    // Durations are shown as minutes:seconds with the milliseconds dropped: 115000 ms gives 01:55,
    // and 130999 ms gives 02:10, not 02:11. A performance of 0.9 shows as "90.0 %". The very long
    // third name is there to make the Name column grow past its designed width.
    void windowShowsTheEntries()
    {
        QFETCH(bool, network);
        QFETCH(QString, title);
        RecordingMessages messages;
        TBestListForm form(
            network,
            {entry(u"Ben"_s, 0.9, 115000, u"PC-02"_s), entry(u"Anna"_s, 0.85, 130999),
             entry(u"Maximilian-Alexander Friedrich von Hohenzollern-Sigmaringen"_s, 0.5, 61000)},
            messages, QString());
        QCOMPARE(form.windowTitle(), title);
        QCOMPARE(form.note()->text(), u"Teil-Wiederholungen werden nicht berücksichtigt."_s);
        QCOMPARE(form.printButton()->text(), u"Drucken..."_s);
        QCOMPARE(form.saveButton()->text(), u"Speichern..."_s);
        QCOMPARE(form.clipboardButton()->text(), u"In Zwischenablage"_s);
        QCOMPARE(form.closeButton()->text(), u"Schließen"_s);

        const lw::TStringGrid2* grid = form.grid();
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(rowTexts(grid, 0), (QStringList{u"1"_s, u"Ben"_s, u"PC-02"_s, u"90.0 %"_s,
                                                 u"01:55"_s, u"5 Mar 2024 15:00:00"_s}));
        QCOMPARE(rowTexts(grid, 1), (QStringList{u"2"_s, u"Anna"_s, u"PC-01"_s, u"85.0 %"_s,
                                                 u"02:10"_s, u"5 Mar 2024 15:00:00"_s}));
        // The designed widths, or wider where this font needs it for a caption or value.
        const QList<int> widths{40, 200, 100, 80, 80, 140};
        const QStringList captions{u"Pos."_s,     u"Name"_s,           u"Rechner"_s,
                                   u"Leistung"_s, u"Zeit (Min:Sek)"_s, u"Datum/Uhrzeit"_s};
        const bool centred[] = {true, false, false, true, true, false};
        const QFontMetrics headerFont(grid->horizontalHeader()->font());
        const QFontMetrics cellFont(grid->font());
        for (int c = 0; c < 6; ++c) {
            QCOMPARE(grid->horizontalHeaderItem(c)->text(), captions.at(c));
            // A column may be wider than designed but never narrower.
            QVERIFY(grid->columnWidth(c) >= widths.at(c));
            // The check is strict: a column exactly as wide as its caption's advance fails.
            QVERIFY2(grid->columnWidth(c) > headerFont.horizontalAdvance(captions.at(c)),
                     qPrintable(captions.at(c)));
            for (int r = 0; r < grid->rowCount(); ++r)
                QVERIFY2(grid->columnWidth(c) >
                             cellFont.horizontalAdvance(grid->item(r, c)->text()),
                         qPrintable(grid->item(r, c)->text()));
            QCOMPARE(grid->ColumnAlignment(c),
                     centred[c] ? lw::TStringGrid2::ColumnCentred : lw::TStringGrid2::ColumnLeft);
        }
        // Rows keep a fixed height of 19 pixels.
        QCOMPARE(grid->rowHeight(0), 19);
        QCOMPARE(grid->rowHeight(1), 19);
    }

    void tableForPrintingAndText()
    {
        RecordingMessages messages;
        const TBestListForm form(false, {entry(u"Jürgen"_s, 0.5, 61000)}, messages, QString());
        const lw::TextTable t = form.table();
        // One fixed row, the caption row, heads the table.
        QCOMPARE(t.fixedRows, 1);
        // Printed as wide as shown.
        QList<int> shown;
        for (int c = 0; c < form.grid()->columnCount(); ++c)
            shown.append(form.grid()->columnWidth(c));
        QCOMPARE(t.colWidths, shown);
        // 1 marks a centred column and 0 a left one, matching the grid's alignments (Pos.,
        // Leistung and Zeit centred).
        QCOMPARE(t.alignments, (QList<int>{1, 0, 0, 1, 1, 0}));
        // Cells are separated by tabs, and every line ends with CR LF, including the last one.
        QCOMPARE(lw::GridAsText(t),
                 u"Pos.\tName\tRechner\tLeistung\tZeit (Min:Sek)\tDatum/Uhrzeit\r\n"
                 u"1\tJürgen\tPC-01\t50.0 %\t01:01\t5 Mar 2024 15:00:00\r\n"_s);
    }

    void saveAndCopyGiveTheTableText()
    {
        RecordingMessages messages;
        TBestListForm form(false, {entry(u"Jürgen"_s, 0.5, 61000)}, messages, QString());
        const QString expected = lw::GridAsText(form.table());

        const QString path = m_dir.filePath(u"liste.txt"_s);
        QVERIFY(form.saveTo(path));
        const QByteArray bytes = lwtest::readFile(path);
        // ü is stored as the single byte 0xFC, so the file uses a one-byte-per-character encoding
        // rather than UTF-8.
        QVERIFY(bytes.contains("1\tJ\xFCrgen\tPC-01\t"));
        // With one byte per character, the file's size equals the text's character count.
        QCOMPARE(bytes.size(), expected.size());
        QVERIFY(messages.entries.isEmpty());

        // Clearing first means an earlier clipboard text cannot make the comparison pass.
        QGuiApplication::clipboard()->clear();
        form.clipboardButton()->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    }

    void saveToAnUnwritablePathSaysSo()
    {
        RecordingMessages messages;
        TBestListForm form(false, {entry(u"A"_s, 0.5, 1000)}, messages, QString());
        // The folder "fehlt" is never created, so the write has to fail.
        const QString path = m_dir.filePath(u"fehlt/liste.txt"_s);
        QVERIFY(!form.saveTo(path));
        // The error names the full path and lists its causes on CR LF separated lines.
        QCOMPARE(messages.errors(),
                 QStringList{u"Die Datei \""_s + path +
                             u"\" kann nicht geschrieben werden. Mögliche Ursachen:\r\n"
                             u"- Ungültiger Ordner oder Dateiname\r\n"
                             u"- Fehlende Schreibzugriffsberechtigung im Netzwerk"_s});
    }

    void showHighScores_data()
    {
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("documentHasFile");
        QTest::addColumn<bool>("participating");
        QTest::addColumn<QString>("refusal"); // empty: the window opens

        QTest::newRow("individual") << false << true << false << QString();
        QTest::newRow("individual, unsaved document") << false << false << false << kNoFile;
        QTest::newRow("individual, during participation")
            << false << true << true << kParticipating;
        // When both reasons apply, the missing-file refusal is the one given.
        QTest::newRow("individual, both") << false << false << true << kNoFile;
        // In network mode neither an unsaved document nor participation stops the window.
        QTest::newRow("network needs neither") << true << false << true << QString();
    }

    // Shown sorted, best first.
    void showHighScores()
    {
        QFETCH(bool, network);
        QFETCH(bool, documentHasFile);
        QFETCH(bool, participating);
        QFETCH(QString, refusal);
        const QString path = lwtest::writeFile(
            m_dir.filePath(u"zeigen.hsc"_s),
            fileOf({entry(u"langsam"_s, 0.85, 130000), entry(u"schnell"_s, 0.85, 115000),
                    entry(u"gut"_s, 0.95, 200000)}));
        RecordingMessages messages;
        lwtest::FakeClock clock;
        // The closer's timer can only fire inside the call below, so a recorded window proves it
        // was shown during that call.
        WindowCloser closer;
        const bool opened = lw::ShowHighScores(nullptr, network, path, documentHasFile,
                                               participating, messages, clock);
        QCOMPARE(opened, refusal.isEmpty());
        QCOMPARE(closer.result.shown, refusal.isEmpty());
        if (!refusal.isEmpty()) {
            QCOMPARE(messages.texts(), QStringList{refusal});
            // A refusal comes as information, not as an error.
            QCOMPARE(messages.entries.at(0).kind, Kind::Information);
            return;
        }
        QVERIFY(messages.entries.isEmpty());
        QCOMPARE(closer.result.title,
                 network ? u"Bestenliste - Netzwerk-Übung"_s : u"Bestenliste - Individual-Übung"_s);
        QCOMPARE(closer.result.rows.size(), 3);
        QStringList order;
        for (const QStringList& row : closer.result.rows)
            order.append(row.at(0) + u' ' + row.at(1));
        QCOMPARE(order, (QStringList{u"1 gut"_s, u"2 schnell"_s, u"3 langsam"_s}));
    }

    void showHighScoresWithoutAFileShowsAnEmptyList()
    {
        RecordingMessages messages;
        lwtest::FakeClock clock;
        WindowCloser closer;
        // Network mode with a file that does not exist: the call still returns true.
        QVERIFY(lw::ShowHighScores(nullptr, true, m_dir.filePath(u"keine.hsc"_s), true, false,
                                   messages, clock));
        QCOMPARE(
            messages.texts(),
            QStringList{
                u"Die Bestenliste zur aktuellen Netzwerk-Übung enthält noch keine Einträge."_s});
        // The window opens even after the notice, just with no rows.
        QVERIFY(closer.result.shown);
        QVERIFY(closer.result.rows.isEmpty());
    }

    void folderDialogWords()
    {
        RecordingMessages messages;
        lw::TBestListVerzForm form(messages);
        QStringList asked;
        // Replaces the folder picker. Each browse click asks once with its own title, the second
        // argument is ignored, and the same created folder is always returned.
        form.setFolderChooser([&asked, this](const QString& title, const QString&) {
            asked.append(title);
            return folder(u"gewählt"_s);
        });
        QCOMPARE(form.windowTitle(), u"Dateiordner"_s);
        QStringList captions;
        for (Folder f : kAllFolders) {
            captions.append(form.folderGroup(f)->title());
            QCOMPARE(form.browseButton(f)->text(), u"Durchsuchen..."_s);
            form.browseButton(f)->click();
            // The chosen folder is put into the field with a trailing '/'.
            QCOMPARE(form.folderEdit(f)->text(), folder(u"gewählt"_s) + u'/');
        }
        // Captions are compared exactly, including their surrounding spaces.
        QCOMPARE(captions,
                 (QStringList{u" Ordner für Bestenlisten "_s, u" Ordner für Protokolle "_s,
                              u" Ordner für Chronik-Screenshots "_s,
                              u" Ordner für Tauschbörse (nur im Autorensystem) "_s,
                              u" Ordner für Bildergalerie  (nur im Autorensystem) "_s}));
        QCOMPARE(asked, (QStringList{u"Ordner für Bestenlisten festlegen"_s,
                                     u"Ordner für Protokolle festlegen"_s,
                                     u"Ordner für Chronik-Screenshots festlegen"_s,
                                     u"Ordner für Tauschbörse festlegen"_s,
                                     u"Ordner für Bildergalerie festlegen"_s}));
        QVERIFY(messages.entries.isEmpty());
    }

    // The first missing folder in the order chronicle, protocols, high scores, exchange,
    // gallery is named; its field takes the focus and the dialog stays.
    void folderDialogChecksInOrder_data()
    {
        // Folder values held as ints: the folders whose fields get a path that does not exist.
        QTest::addColumn<QList<int>>("missing");
        QTest::addColumn<int>("named");
        QTest::addColumn<QString>("text");

        QTest::newRow("all missing")
            << QList<int>{Folder::Bestenlisten, Folder::Protokolle, Folder::Chronik,
                          Folder::Tauschboerse, Folder::Bildergalerie}
            << int(Folder::Chronik)
            << u"Der angegebene Ordner für die Chronik-Screenshots ist ungültig."_s;
        QTest::newRow("protocols before high scores")
            << QList<int>{Folder::Bestenlisten, Folder::Protokolle, Folder::Bildergalerie}
            << int(Folder::Protokolle)
            << u"Der angegebene Ordner für die Protokolle ist ungültig."_s;
        // Protocols and the chronicle are present here, so high scores is the first missing folder
        // in the checking order.
        QTest::newRow("high scores before exchange")
            << QList<int>{Folder::Bestenlisten, Folder::Tauschboerse} << int(Folder::Bestenlisten)
            << u"Der angegebene Ordner für die Bestenlisten ist ungültig."_s;
        QTest::newRow("exchange before gallery")
            << QList<int>{Folder::Tauschboerse, Folder::Bildergalerie} << int(Folder::Tauschboerse)
            << u"Der angegebene Ordner für die Tauschbörse ist ungültig."_s;
        QTest::newRow("gallery") << QList<int>{Folder::Bildergalerie} << int(Folder::Bildergalerie)
                                 << u"Der angegebene Ordner für die Bildergalerie ist ungültig."_s;
    }

    void folderDialogChecksInOrder()
    {
        QFETCH(QList<int>, missing);
        QFETCH(int, named);
        QFETCH(QString, text);
        RecordingMessages messages;
        lw::TBestListVerzForm form(messages);
        // The dialog must be shown and exposed for the focus check below to mean anything.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (Folder f : kAllFolders)
            form.folderEdit(f)->setText(missing.contains(int(f))
                                            ? m_dir.filePath(u"fehlt%1"_s.arg(int(f)))
                                            : folder(u"da%1"_s.arg(int(f))));
        form.okButton()->click();
        QCOMPARE(messages.errors(), QStringList{text});
        QVERIFY(form.isVisible());
        // The click did not accept the dialog, so its result is still Rejected.
        QCOMPARE(form.result(), int(QDialog::Rejected));
        // Focus lands on the field of the folder that was named.
        QCOMPARE(form.focusWidget(), form.folderEdit(static_cast<Folder>(named)));

        // An empty field is no folder either.
        messages.clear();
        for (Folder f : kAllFolders)
            form.folderEdit(f)->setText(folder(u"da%1"_s.arg(int(f))));
        // Only the exchange field is empty; every other field holds an existing folder.
        form.folderEdit(Folder::Tauschboerse)->clear();
        form.okButton()->click();
        QCOMPARE(messages.errors(),
                 QStringList{u"Der angegebene Ordner für die Tauschbörse ist ungültig."_s});
        QVERIFY(form.isVisible());
    }

    void folderDialogStoresAllFive()
    {
        RecordingMessages messages;
        lw::TBestListVerzForm form(messages);
        lw::ProgramSettings settings;
        settings.BestListOrdner = folder(u"best"_s);
        settings.ProtOrdner = folder(u"prot"_s) + u'/';
        settings.ChronikOrdner = folder(u"chronik"_s);
        settings.TauschboerseOrdner = folder(u"tausch"_s);
        settings.BilderGalerieOrdner = u"/nicht/da/"_s;
        QStringList loaded;
        // Edit runs the dialog in its own loop, so this zero-delay callback fires inside it. It
        // records the loaded texts, replaces the gallery path, which does not exist and would
        // otherwise fail the check, then clicks OK.
        QTimer::singleShot(0, &form, [&] {
            for (Folder f : kAllFolders)
                loaded.append(form.folderEdit(f)->text());
            form.folderEdit(Folder::Bildergalerie)->setText(folder(u"galerie"_s));
            form.okButton()->click();
        });
        QVERIFY(form.Edit(settings));
        // Fields are loaded exactly as stored, with no slash added or removed.
        QCOMPARE(loaded, (QStringList{folder(u"best"_s), folder(u"prot"_s) + u'/',
                                      folder(u"chronik"_s), folder(u"tausch"_s), u"/nicht/da/"_s}));
        // On OK every folder is stored with one trailing '/'; the protocol path, which already
        // ended in '/', does not get a second one.
        QCOMPARE(settings.BestListOrdner, folder(u"best"_s) + u'/');
        QCOMPARE(settings.ProtOrdner, folder(u"prot"_s) + u'/');
        QCOMPARE(settings.ChronikOrdner, folder(u"chronik"_s) + u'/');
        QCOMPARE(settings.TauschboerseOrdner, folder(u"tausch"_s) + u'/');
        QCOMPARE(settings.BilderGalerieOrdner, folder(u"galerie"_s) + u'/');
        QVERIFY(messages.entries.isEmpty());
    }

    void folderDialogCancelKeepsTheSettings()
    {
        RecordingMessages messages;
        lw::TBestListVerzForm form(messages);
        lw::ProgramSettings settings;
        settings.ProtOrdner = u"/alt/"_s;
        const lw::ProgramSettings before = settings;
        // Runs inside Edit's loop: changes a field, then cancels.
        QTimer::singleShot(0, &form, [&] {
            form.folderEdit(Folder::Protokolle)->setText(folder(u"neu"_s));
            form.cancelButton()->click();
        });
        // Cancel makes Edit return false and leaves every setting as it was, despite the edited
        // field.
        QVERIFY(!form.Edit(settings));
        QVERIFY(settings == before);
    }
};

// Creates the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(tst_HighScoreWindows)
#include "tst_highscorewindows.moc"
