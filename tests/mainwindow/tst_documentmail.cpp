// "Per E-Mail versenden...": the save question before, the file shown for confirmation,
// and exactly what reaches a stand-in xdg-email on PATH.
#include "document/documentreader.h"
#include "mainstatefixture.h"
#include "mainwindow/documentmail.h"
#include "mainwindow/mainstate.h"
#include "platform/settingsstore.h"
#include "platform/secretstore.h"
#include "platform/xdgmailhandoff.h"
#include "support/recordingmessages.h"
#include "support/standin.h"
#include "support/tempfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;
using Answer = lw::Messages::Answer;
using lwtest::RecordingMessages;

// Registers Answer with the meta-type system so that the QList<Answer> test column can hold it.
Q_DECLARE_METATYPE(lw::Messages::Answer)

namespace {

// This is the success notice shown after xdg-email ends with 0. Every row that sends expects it as
// the last message.
const QString kGesendet =
    u"Die Nachricht wurde dem E-Mail-Programm erfolgreich übermittelt. Falls Ihr "
    u"E-Mail-Programm Nachrichten nicht sofort versendet, sondern erst im Postausgang "
    u"zwischenspeichert, müssen Sie den Versand in Ihrem E-Mail-Programm noch selbst "
    u"auslösen."_s;
// Shown when there is no file on disk to attach, either because the document was never saved or
// because its save dialog was cancelled.
const QString kErstSpeichern =
    u"Das aktuelle Dokument muss zunächst gespeichert werden, um es per E-Mail zu versenden."_s;
// Reported when the mail program ends with a nonzero code, as in failedHandOffIsReported.
const QString kAbgebrochen =
    u"Der E-Mail-Versand wurde abgebrochen oder es ist ein Fehler aufgetreten."_s;

// Writes each argument NUL-terminated to the log, so that line breaks inside the body
// stay visible.
const QByteArray kFakeMail = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done >> "
                             "\"$MAIL_LOG\"\nexit 0\n";

// Rebuilds the body expected after --body. It carries only the file name, not the folder, uses CR
// LF line ends and ends with the web address taken from the settings.
QString expectedBody(const QString& fileName, const QString& web)
{
    return u"Lernwerk-Themendokument: "_s + fileName +
           u"\r\n\r\n- Information -\r\n"
           u"Lernwerk ist ein Autorensystem für digitale Lern- und Übungseinheiten. \r\n"
           u"Weitere Informationen im Internet unter: \r\n"_s +
           web + u"\r\n"_s;
}

// Reads only the header of the file on disk, to tell the title written at set-up ("Alt") from the
// changed one ("Neu"). An unreadable file yields a marker that matches neither.
QString titleOnDisk(const QString& path)
{
    lw::HeaderDataTyp header;
    return lw::ReadHeader(path, header) ? header.Titel : u"(unreadable)"_s;
}

} // namespace

class TestDocumentMail : public QObject {
    Q_OBJECT
private slots:
    void init();
    void theCommand_data();
    void theCommand();
    void failedHandOffIsReported();

private:
    QStringList sentArguments() const;
    // The log path includes the process id, so two test processes running at once write separate
    // logs.
    QString m_log;
};

void TestDocumentMail::init()
{
    m_log = QDir::temp().filePath(u"lw-documentmail-%1.log"_s.arg(QCoreApplication::applicationPid()));
    // The log is removed before each row, so its absence afterwards proves that xdg-email was
    // never run.
    QFile::remove(m_log);
    // Exported so that the script, which appends to "$MAIL_LOG", writes to the same file that
    // sentArguments reads.
    qputenv("MAIL_LOG", QFile::encodeName(m_log));
}

QStringList TestDocumentMail::sentArguments() const
{
    QStringList args;
    const QByteArray bytes = lwtest::readFile(m_log);
    for (const QByteArray& piece : bytes.split('\0'))
        args.append(QString::fromUtf8(piece));
    // Splitting "a\0b\0" on NUL gives "a", "b" and a trailing empty piece; dropping that piece
    // leaves exactly the arguments.
    args.removeLast(); // after the last terminator
    return args;
}

void TestDocumentMail::theCommand_data()
{
    QTest::addColumn<QString>("fileName"); // empty: a document never saved
    QTest::addColumn<bool>("changed");
    // These are the answers prepared for the questions the command asks, in the order they are
    // asked.
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QString>("savePath"); // what the save dialog gives
    QTest::addColumn<bool>("confirmed");   // the mail dialog's answer
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("sent");
    // The title expected in the header of the attached file afterwards; an empty value skips this
    // check.
    QTest::addColumn<QString>("titleOnDisk");

    // The save question for a document that already has a path.
    const QString frage = u"Änderungen im aktuellen Dokument unter \"<file>\" speichern?"_s;
    QTest::newRow("saved document goes out")
        << u"thema.lwd"_s << false << QList<Answer>{} << QString() << true
        << QStringList{kGesendet} << true << u"Alt"_s;
    QTest::newRow("blanks and commas in the path")
        << u"Mein Thema, Teil 2.lwd"_s << false << QList<Answer>{} << QString() << true
        << QStringList{kGesendet} << true << u"Alt"_s;
    QTest::newRow("cancel sends nothing")
        << u"thema.lwd"_s << true << QList<Answer>{Answer::Cancel} << QString() << true
        << QStringList{frage} << false << u"Alt"_s;
    // Yes writes the changed title before attaching, so the file on disk then reads "Neu".
    QTest::newRow("yes saves, then sends")
        << u"thema.lwd"_s << true << QList<Answer>{Answer::Yes} << QString() << true
        << QStringList{frage, kGesendet} << true << u"Neu"_s;
    // No attaches the file as it was opened, so it still reads "Alt" although the document in
    // memory was changed.
    QTest::newRow("no sends the file as it is")
        << u"thema.lwd"_s << true << QList<Answer>{Answer::No} << QString() << true
        << QStringList{frage, kGesendet} << true << u"Alt"_s;
    // Declining the confirmation ends quietly: no message, no call to the mail program and a
    // result of -1.
    QTest::newRow("mail dialog cancelled")
        << u"thema.lwd"_s << false << QList<Answer>{} << QString() << false << QStringList{}
        << false << u"Alt"_s;
    // With no file and no change, no question is asked; only the notice that the document must be
    // saved first appears.
    QTest::newRow("never saved") << QString() << false << QList<Answer>{} << QString() << true
                                 << QStringList{kErstSpeichern} << false << QString();
    // A document without a path gets a different question. Yes followed by an empty path from the
    // save dialog still leaves nothing to attach.
    QTest::newRow("new document, save dialog cancelled")
        << QString() << true << QList<Answer>{Answer::Yes} << QString() << true
        << QStringList{u"Aktuelles Dokument speichern?"_s, kErstSpeichern} << false << QString();
    // Here the save dialog returns a name with a blank, and that new path becomes the attachment.
    QTest::newRow("new document saved on the way")
        << QString() << true << QList<Answer>{Answer::Yes} << u"neu gespeichert.lwd"_s << true
        << QStringList{u"Aktuelles Dokument speichern?"_s, kGesendet} << true << u"Neu"_s;
}

void TestDocumentMail::theCommand()
{
    QFETCH(QString, fileName);
    QFETCH(bool, changed);
    QFETCH(QList<Answer>, answers);
    QFETCH(QString, savePath);
    QFETCH(bool, confirmed);
    QFETCH(QStringList, messages);
    QFETCH(bool, sent);
    QFETCH(QString, titleOnDisk);

    lwtest::StandInPrograms programs;
    QVERIFY(programs.add(u"xdg-email"_s, kFakeMail));
    lwtest::Installation inst;
    lw::MemorySettingsStore store;
    lw::MemorySecretStore secrets;
    RecordingMessages box;
    lw::MainState state(box, store, secrets, inst.folders());
    state.ReadAllSettings();
    // This web address is the one expected at the end of the body.
    state.settings().Webadresse = u"https://schule.test/lernwerk"_s;
    // The folder name holds a comma and a blank, so every path handed on carries both.
    const QString folder = inst.path(u"Dokumente, alt"_s);

    QString path;
    if (!fileName.isEmpty()) {
        // The file is written with the title "Alt" and then opened, so the document starts out
        // unchanged.
        path = lwtest::writeDocument(folder + u'/' + fileName, u"Alt"_s);
        QVERIFY(!path.isEmpty());
        QVERIFY(state.OpenDocument(path));
    }
    // Setting Geaendert marks the document as changed; only those rows expect a save question.
    if (changed) {
        state.document().Header.Titel = u"Neu"_s;
        state.document().Header.Geaendert = true;
    }
    const QString chosen = savePath.isEmpty() ? QString() : folder + u'/' + savePath;
    // The save target's folder must exist when a save path is given; when chosen is empty, the
    // short-circuit skips mkpath.
    QVERIFY(chosen.isEmpty() || QDir().mkpath(folder));
    // askSavePath is replaced by a lambda that returns chosen; an empty string acts as a cancelled
    // save dialog.
    state.askSavePath = [&] { return chosen; };
    box.answers = answers;
    QString shownPath;
    // Records the path offered for confirmation and returns the row's answer.
    const auto confirm = [&](const QString& p) {
        shownPath = p;
        return confirmed;
    };

    lw::XdgMailHandOff mail;
    // The result is 0 when the mail was handed off and -1 when nothing went out;
    // failedHandOffIsReported shows the program's exit code coming back.
    const int result = lw::MailCurrentDocument(state, mail, box, confirm);

    // The attachment is the opened file, or, for a document that had no file, the path from the
    // save dialog.
    const QString target = path.isEmpty() ? chosen : path;
    for (QString& m : messages)
        m.replace(u"<file>"_s, path);
    QCOMPARE(box.texts(), messages);
    QCOMPARE(result, sent ? 0 : -1);
    if (sent) {
        QCOMPARE(shownPath, target);
        // Each argument arrives in its own slot, so a path with blanks and commas stays a single
        // argument after --attach.
        QCOMPARE(sentArguments(),
                 (QStringList{u"--subject"_s, u"Lernwerk-Dokument"_s, u"--body"_s,
                              expectedBody(QFileInfo(target).fileName(),
                                           u"https://schule.test/lernwerk"_s),
                              u"--attach"_s, target}));
    } else {
        // The log would exist if the script had run, because init deleted it before the row.
        QVERIFY2(!QFile::exists(m_log), "the mail program was called");
    }
    // This is checked even for rows that did not send; for example, Cancel must leave "Alt" on
    // disk.
    if (!titleOnDisk.isEmpty())
        QCOMPARE(::titleOnDisk(target), titleOnDisk);
}

// Here the xdg-email script exits with 2. The command passes that code back and shows kAbgebrochen
// instead of the success notice.
void TestDocumentMail::failedHandOffIsReported()
{
    lwtest::StandInPrograms programs;
    QVERIFY(programs.add(u"xdg-email"_s, "#!/bin/sh\nexit 2\n"));
    lwtest::Installation inst;
    lw::MemorySettingsStore store;
    lw::MemorySecretStore secrets;
    RecordingMessages box;
    lw::MainState state(box, store, secrets, inst.folders());
    const QString path = lwtest::writeDocument(inst.path(u"a.lwd"_s), u"A"_s);
    QVERIFY(state.OpenDocument(path));
    lw::XdgMailHandOff mail;
    // An empty confirm function still lets the hand-off run, as the exit code 2 coming back shows.
    QCOMPARE(lw::MailCurrentDocument(state, mail, box, {}), 2);
    QCOMPARE(box.texts(), QStringList{kAbgebrochen});
}

QTEST_GUILESS_MAIN(TestDocumentMail)
#include "tst_documentmail.moc"
