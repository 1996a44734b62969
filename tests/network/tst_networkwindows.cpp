// The network exercise's windows: the pupil's start dialog, the teacher's control
// display and the communication settings.
#include "netfixture.h"

#include "common/ui/tbitbtn2.h"
#include "common/ui/tradiogroup2.h"
#include "common/ui/tstringgrid2.h"
#include "mainwindow/programsettings.h"
#include "network/networkinitiator.h"
#include "network/ui/tkommverzform.h"
#include "network/ui/tmasterprotform.h"
#include "network/ui/tnetzuebungtnstartform.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"
#include "support/tempfiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// initiate offers the exercise through the fixture with the object texts Dach and Tür and returns
// whether the offer succeeded.
struct Offered : netfixture::OfferedExercise {
    Offered()
        : OfferedExercise(u"K1"_s)
    {}
    bool initiate() { return offer({u"Dach"_s, u"Tür"_s}); }
};

// Reads the label's WindowText palette colour, which is the colour the status checks compare.
QColor TextColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class TstNetworkWindows : public QObject {
    Q_OBJECT

private slots:
    void theStartDialogFollowsTheOffer()
    {
        Offered ex;
        lwtest::RecordingMessages messages;
        lw::TNetzUebungTnStartForm dialog(ex.files(), messages);
        QCOMPARE(dialog.windowTitle(), u"An Netzwerk-Übung teilnehmen"_s);
        // Before any poll the dialog waits in black with joining disabled, and the poll timer's
        // interval is 500 ms.
        QCOMPARE(dialog.statusLabel()->text(), u"Bitte warten..."_s);
        QCOMPARE(TextColour(dialog.statusLabel()), QColor(Qt::black));
        QVERIFY(!dialog.joinButton()->isEnabled());
        QCOMPARE(dialog.pollTimer().interval(), 500);

        // Poll is called directly so each step does not wait for the timer. With nothing offered,
        // the status turns red and joining stays off.
        dialog.Poll();
        QCOMPARE(dialog.statusLabel()->text(), u"Netzwerk-Übung nicht initiiert. Bitte warten..."_s);
        QCOMPARE(TextColour(dialog.statusLabel()), QColor(Qt::red));
        QVERIFY(!dialog.joinButton()->isEnabled());

        QVERIFY(ex.initiate());
        // Once the exercise is offered, the status names it in green (0, 128, 0) and joining is
        // allowed.
        dialog.Poll();
        QCOMPARE(dialog.statusLabel()->text(), u"Netzwerk-Übung verfügbar: Haus"_s);
        QCOMPARE(TextColour(dialog.statusLabel()), QColor(0, 128, 0));
        QVERIFY(dialog.joinButton()->isEnabled());

        // Withdrawing the admission takes the offer back.
        QVERIFY(ex.initiator.SetAdmission(false));
        // After admission is withdrawn, the next poll disables joining again.
        dialog.Poll();
        QVERIFY(!dialog.joinButton()->isEnabled());
    }

    void joiningNeedsAName()
    {
        Offered ex;
        QVERIFY(ex.initiate());
        lwtest::RecordingMessages messages;
        lw::TNetzUebungTnStartForm dialog(ex.files(), messages);
        QString name = u"unset"_s;
        // AskName blocks in the dialog's own event loop, so the steps are queued to run inside it.
        // The first click, with an empty name, only shows a message and leaves the dialog open;
        // the second, with a padded name, closes it.
        QTimer::singleShot(0, &dialog, [&] {
            QTRY_VERIFY(dialog.joinButton()->isEnabled());
            dialog.joinButton()->click();
            QCOMPARE(messages.texts(), QStringList{u"Bitte Name oder Rechnernummer eintragen!"_s});
            QVERIFY(dialog.isVisible());
            dialog.nameEdit()->setText(u"  Ana  "_s);
            dialog.joinButton()->click();
        });
        name = dialog.AskName(QString());
        // The name comes back trimmed of surrounding spaces.
        QCOMPARE(name, u"Ana"_s);
        // Answering stops the polling.
        QVERIFY(!dialog.pollTimer().isActive());
        QCOMPARE(dialog.nameEdit()->maxLength(), 20);
    }

    void theControlDisplayShowsTheExercise()
    {
        Offered ex;
        QVERIFY(ex.initiate());
        // The display follows the initiator's state: its title ends in the status, and the
        // admission box starts ticked while the exercise is offered.
        lw::TMasterProtForm display(ex.initiator, ex.messages);
        QCOMPARE(display.windowTitle(), u"Netzwerk-Übung - Kontrollanzeige - Status: aktiv"_s);
        QVERIFY(display.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(display.admissionBox()->isChecked());

        // A join message from PC-2 adds one row across the 15 columns, with the name in column 2.
        ex.initiator.ProcessNetworkMessage(u"PC-2"_s, u"TN-INIT\r\nID1\r\nAna\r\n10:00:00\r\n"_s,
                                           u"u"_s);
        QCOMPARE(display.grid()->rowCount(), 1);
        QCOMPARE(display.grid()->columnCount(), 15);
        QCOMPARE(display.grid()->item(0, 2)->text(), u"Ana"_s);
        // The action reports one failure and state 0, so column 14 reads f ok, and the performance
        // 25.0 shows in column 11 with a percent sign.
        ex.initiator.ProcessNetworkMessage(
            u"PC-2"_s,
            u"TN-AKTION\r\nID1\r\n1\r\n0\r\n1\r\n0\r\n10:00:00\r\n1\r\n1\r\n1\r\n1\r\n00:10\r\n50.0\r\n"
            "25.0\r\n5\r\n"_s,
            u"u"_s);
        QCOMPARE(display.grid()->item(0, 14)->text(), u"f ok"_s);
        QCOMPARE(display.grid()->item(0, 11)->text(), u"25.0 %"_s);

        // Copying puts the table on the clipboard with tab-separated cells and CRLF line ends.
        display.KopierenClick();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.contains(u"\tAna\taktiv\t10:00:00\t00:10\t"_s), qPrintable(copied));
        QVERIFY(copied.endsWith(u"\tf ok\r\n"_s));

        // Clearing the box withdraws the admission file.
        display.admissionBox()->click();
        // Unticking deletes the admission file, and the box stays clear.
        QVERIFY(!QFile::exists(ex.files().admissionPath()));
        QVERIFY(!display.admissionBox()->isChecked());

        // Ending the exercise switches the title to the finished status.
        QVERIFY(ex.initiator.EndNetworkExercise(false));
        QCOMPARE(display.windowTitle(), u"Netzwerk-Übung - Kontrollanzeige - Status: beendet"_s);
        // With no exercise, ticking the box only says so.
        display.admissionBox()->click();
        QCOMPARE(ex.messages.texts().last(), u"Es ist keine Netzwerk-Übung aktiv."_s);
        QVERIFY(!display.admissionBox()->isChecked());
    }

    void theTableIsSavedAsText()
    {
        Offered ex;
        QVERIFY(ex.initiate());
        lw::TMasterProtForm display(ex.initiator, ex.messages);
        ex.initiator.ProcessNetworkMessage(u"PC-ä"_s, u"TN-INIT\r\nID1\r\nJörg\r\n10:00:00\r\n"_s,
                                           u"u"_s);
        const QString path = ex.dir.filePath(u"tabelle.txt"_s);
        QString title;
        // askTextPath supplies the save path. Here it records the title it is given and returns a
        // file in the test folder.
        display.askTextPath = [&](QWidget*, const QString& t) {
            title = t;
            return path;
        };
        display.SpeichernTabelleClick();
        QCOMPARE(title, u"Teilnehmerprotokoll in Datei speichern"_s);
        const QByteArray bytes = lwtest::readFile(path);
        QVERIFY(bytes.startsWith("Nr.\tRechner\tName\t"));
        // ä and ö appear as the single bytes E4 and F6, so the table is written in Latin-1 rather
        // than UTF-8.
        QVERIFY(bytes.contains("1\tPC-\xE4\tJ\xF6rg\taktiv\t10:00:00"));
    }

    void settingsDialogRefusesBadEntries_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("message");
        // Each row must give exactly one message: for a folder that does not exist, a channel
        // containing path characters, or an empty channel.
        QTest::newRow("missing folder") << false << u"MASTER-1"_s
                                        << u"Der angegebene Ordner ist ungültig."_s;
        QTest::newRow("channel with a path")
            << true << u"../x"_s
            << u"Der Kommunikationskanal darf nur Buchstaben, Ziffern, \"-\" und \"_\" enthalten."_s;
        QTest::newRow("empty channel")
            << true << QString()
            << u"Der Kommunikationskanal darf nur Buchstaben, Ziffern, \"-\" und \"_\" enthalten."_s;
    }

    void settingsDialogRefusesBadEntries()
    {
        QFETCH(bool, folderExists);
        QFETCH(QString, channel);
        QFETCH(QString, message);
        QTemporaryDir dir;
        lwtest::RecordingMessages messages;
        lw::TKommVerzForm dialog(messages);
        lw::ProgramSettings settings;
        settings.NetzKomOrdner = folderExists ? dir.path() : dir.filePath(u"fehlt"_s);
        settings.NetzKomKanal = channel;
        settings.NetzKomVerfahren = 0;
        // Edit runs modally, so the steps are queued into its loop. Accepting with bad entries
        // leaves the dialog open, and only rejecting ends it, which makes Edit return false.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.accept();
            QVERIFY(dialog.isVisible());
            dialog.reject();
        });
        QVERIFY(!dialog.Edit(settings));
        QCOMPARE(messages.texts(), QStringList{message});
    }

    void settingsDialogStoresWhatPassed()
    {
        QTemporaryDir dir;
        lwtest::RecordingMessages messages;
        lw::TKommVerzForm dialog(messages);
        lw::ProgramSettings settings;
        settings.NetzKomOrdner = dir.path();
        QTimer::singleShot(0, &dialog, [&] {
            // With default settings the method group shows index 1 until it is changed.
            QCOMPARE(dialog.methodGroup()->ItemIndex(), 1);
            dialog.channelEdit()->setText(u"KL_7b"_s);
            dialog.methodGroup()->SetItemIndex(0);
            // The test button says how it went; the folder can be written.
            dialog.testButton()->click();
            dialog.accept();
        });
        // Accepting valid entries makes Edit return true and copies the channel and method into
        // the settings.
        QVERIFY(dialog.Edit(settings));
        QCOMPARE(messages.texts(), QStringList{u"Test für Lese- und Schreibzugriff erfolgreich."_s});
        QCOMPARE(settings.NetzKomKanal, u"KL_7b"_s);
        QCOMPARE(settings.NetzKomVerfahren, 0);
        // The stored folder gains a trailing slash.
        QVERIFY(settings.NetzKomOrdner.endsWith(u'/'));
        // The channel field takes at most 8 characters, and KL_7b fits.
        QCOMPARE(dialog.channelEdit()->maxLength(), 8);
    }
};

QTEST_MAIN(TstNetworkWindows)
#include "tst_networkwindows.moc"
