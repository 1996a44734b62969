/*
 * Checks how XdgMailHandOff hands a mail to xdg-email, using a shell script found through PATH in
 * place of the real program. The script logs each argument NUL-terminated, so the test can compare
 * the exact argument list, and it exits with a chosen code. initTestCase saves PATH, points
 * MAIL_LOG at one log file and installs two copies of the script, one exiting 0 and one exiting 3,
 * beside an empty folder. Each test then sets PATH to one of these folders, and cleanupTestCase
 * puts the saved PATH back. The tests also show that a hand-off object looks the program up once
 * and keeps that result, whether it was found or missing.
 */
#include "platform/xdgmailhandoff.h"
#include "support/tempfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace lw;
using namespace Qt::StringLiterals;

namespace {

// Stands in for the desktop's xdg-email: writes each argument it gets, NUL-terminated,
// to the log named in the environment and ends with the exit code given there.
const QByteArray kFakeXdgEmail =
    "#!/bin/sh\n"
    "for a in \"$@\"; do printf '%s\\0' \"$a\"; done >> \"$MAIL_LOG\"\n"
    "printf '<end>\\0' >> \"$MAIL_LOG\"\n"
    "exit $1EXIT\n";

bool installFake(const QString& folder, int exitCode)
{
    QByteArray script = kFakeXdgEmail;
    // $1EXIT is a placeholder filled in before the script is written, so each copy has a fixed
    // code: installFake(folder, 3) makes the last line read exit 3.
    script.replace("$1EXIT", QByteArray::number(exitCode));
    const QString path = lwtest::writeFile(folder + u"/xdg-email"_s, script);
    // The script must carry the owner's execute bit to be run as a program at all.
    return !path.isEmpty() &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QList<QStringList> loggedCalls(const QString& log)
{
    // Starts with one empty call so the first arguments have a list to join; each <end> mark opens
    // the next one.
    QList<QStringList> calls{{}};
    const QList<QByteArray> pieces = lwtest::readFile(log).split('\0');
    for (const QByteArray& piece : pieces) {
        if (piece == "<end>")
            calls.append(QStringList());
        else
            calls.last().append(QString::fromUtf8(piece));
    }
    // A log ends with <end> and its NUL, so the split leaves one empty piece in the call opened
    // after the last mark; dropping that call leaves only completed calls, and an empty log gives
    // none.
    calls.removeLast(); // what follows the last end mark
    return calls;
}

} // namespace

class TestXdgMailHandOff : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void argumentsReachTheProgramUntouched();
    void exitCodeIsTheResult();
    void missingProgramGivesOne();
    void programIsLookedUpOnce();

private:
    void usePath(const QString& path) { qputenv("PATH", path.toLocal8Bit()); }

    QByteArray m_path;
    QTemporaryDir m_dir;
};

void TestXdgMailHandOff::initTestCase()
{
    m_path = qgetenv("PATH");
    // Set in this process's environment so the script, started as a child, inherits it.
    qputenv("MAIL_LOG", m_dir.filePath(u"log"_s).toLocal8Bit());
    QVERIFY(installFake(m_dir.filePath(u"ok"_s), 0));
    QVERIFY(installFake(m_dir.filePath(u"fails"_s), 3));
    QVERIFY(QDir().mkpath(m_dir.filePath(u"empty"_s)));
}

void TestXdgMailHandOff::cleanupTestCase()
{
    qputenv("PATH", m_path);
}

void TestXdgMailHandOff::argumentsReachTheProgramUntouched()
{
    // The script appends with >>, so the old log is removed to compare this call alone.
    QFile::remove(m_dir.filePath(u"log"_s));
    // The ok folder comes first so the fake is found before any installed xdg-email.
    usePath(m_dir.filePath(u"ok"_s) + u':' + QString::fromLocal8Bit(m_path));
    XdgMailHandOff mail;
    // Nothing here may be read by a shell: quotes, $(...), blanks, commas, line breaks.
    const QString subject = u"Lernwerk-Übungsprotokoll \"$(touch x)\""_s;
    const QString body = u"Anbei Lernwerk-Übungsprotokoll zu Themendokument: a;b.lwd\r\n"_s;
    const QStringList files{u"/home/l/Meine Protokolle, alt/email-lwdprotokoll-0.rtf"_s,
                            u"/tmp/'x'.rtf"_s};
    QCOMPARE(mail.sendMail(subject, body, files), 0);
    QCOMPARE(loggedCalls(m_dir.filePath(u"log"_s)),
             (QList<QStringList>{{u"--subject"_s, subject, u"--body"_s, body, u"--attach"_s,
                                  files[0], u"--attach"_s, files[1]}}));
    // A file named x in the working folder would mean a shell had run the $(touch x) in the
    // subject.
    QVERIFY(!QFileInfo::exists(u"x"_s));

    // An empty subject is still passed, as an empty argument.
    QCOMPARE(XdgMailHandOff::Arguments(QString(), u"b"_s, {}),
             (QStringList{u"--subject"_s, QString(), u"--body"_s, u"b"_s}));
}

void TestXdgMailHandOff::exitCodeIsTheResult()
{
    // Only the failing copy can be found, so its exit code 3 must come back unchanged as the
    // result.
    usePath(m_dir.filePath(u"fails"_s));
    XdgMailHandOff mail;
    QCOMPARE(mail.sendMail(u"s"_s, u"b"_s, {u"/f"_s}), 3);
}

void TestXdgMailHandOff::missingProgramGivesOne()
{
    usePath(m_dir.filePath(u"empty"_s));
    XdgMailHandOff mail;
    QCOMPARE(mail.sendMail(u"s"_s, u"b"_s, {}), 1);
    // Remembered as missing: installing it later in the run changes nothing.
    usePath(m_dir.filePath(u"ok"_s));
    // The first lookup found nothing, and the object keeps that answer even though PATH now holds
    // a working copy.
    QCOMPARE(mail.sendMail(u"s"_s, u"b"_s, {}), 1);
}

void TestXdgMailHandOff::programIsLookedUpOnce()
{
    usePath(m_dir.filePath(u"ok"_s));
    XdgMailHandOff mail;
    QCOMPARE(mail.sendMail(u"s"_s, u"b"_s, {}), 0);
    usePath(m_dir.filePath(u"fails"_s));
    // The same object still runs the copy it found in ok, so the result stays 0 even though PATH
    // now leads only to the copy that exits 3.
    QCOMPARE(mail.sendMail(u"s"_s, u"b"_s, {}), 0);
    // A new hand-off looks again.
    XdgMailHandOff fresh;
    // A new object searches PATH again and so finds the failing copy.
    QCOMPARE(fresh.sendMail(u"s"_s, u"b"_s, {}), 3);
}

QTEST_GUILESS_MAIN(TestXdgMailHandOff)
#include "tst_xdgmailhandoff.moc"
