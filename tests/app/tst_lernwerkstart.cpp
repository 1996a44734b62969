// Starts the built program as a user would, on a screen of its own and with a throw-away
// home, so the user's own settings and keyring stay untouched; it has to come up to an
// idle window and stay up.
#include "mainwindow/mainstatefixture.h"
#include "series/seriesfixtures.h"
#include "programenvironment.h"
#include "support/tempfiles.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

class TestLernwerkStart : public QObject {
    Q_OBJECT

private slots:
    void startsAndStaysUp_data();
    void startsAndStaysUp();
};

void TestLernwerkStart::startsAndStaysUp_data()
{
    QTest::addColumn<QString>("argument"); // "<home>" stands for the throw-away home
    QTest::addColumn<bool>("idle");
    QTest::addColumn<bool>("pipe"); // a named pipe "b.lwd" beside the document
    QTest::addColumn<QString>("question"); // what the start waits for, if anything

    QTest::newRow("document") << u"<home>/themen/a.lwd"_s << true << false << QString();
    QTest::newRow("folder") << u"<home>/themen"_s << true << false << QString();
    QTest::newRow("nothing") << QString() << true << false << QString();
    // The error about the file waits for the user before the window is ready, which shows
    // that reaching "idle" means the start went through.
    QTest::newRow("missing document")
        << u"<home>/themen/fehlt.lwd"_s << false << false
        << u"Die Datei \"<home>/themen/fehlt.lwd\" existiert nicht."_s;
    // Reading the pipe as a document would wait for a writer before the window is ready.
    QTest::newRow("folder with a pipe") << u"<home>/themen"_s << true << true << QString();
    // A series package asks before it starts.
    QTest::newRow("series package")
        << u"<home>/themen/serie.lwusp"_s << false << false
        << u"Die Übungs-Serie wird jetzt gestartet. Fortfahren?\n\nProbe\n\nKlasse 7b"_s;
}

void TestLernwerkStart::startsAndStaysUp()
{
    QFETCH(QString, argument);
    QFETCH(bool, idle);
    QFETCH(bool, pipe);
    QFETCH(QString, question);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(!lwtest::writeDocument(home.filePath(u"themen/a.lwd"_s), u"Erste Seite"_s).isEmpty());
    QVERIFY(!lwtest::writeFile(home.filePath(u"themen/serie.lwusp"_s),
                               lwtest::PackageBytes("01.01", 0, u"Probe"_s, u"Klasse<tab>7b"_s,
                                                    {{u"a.lwd"_s, u"A"_s, u"a.lwd"_s, 1, 0, 0}},
                                                    {lwtest::DocumentBytes(u"A"_s, {u"x"_s})}))
                 .isEmpty());
    if (pipe)
        QCOMPARE(mkfifo(QFile::encodeName(home.filePath(u"themen/b.lwd"_s)).constData(), 0600), 0);
    const QProcessEnvironment env = lwtest::ProgramEnvironment(home);
    QVERIFY(!env.isEmpty());

    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home.path());
    QStringList arguments;
    if (!argument.isEmpty())
        arguments.append(QString(argument).replace(u"<home>"_s, home.path()));
    program.start(QString::fromUtf8(LERNWERK_PATH), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    const auto stop = qScopeGuard([&program] {
        program.terminate();
        if (!program.waitForFinished(5000))
            program.kill();
        program.waitForFinished(5000);
    });

    QByteArray log;
    const auto logged = [&](const char* step) {
        log += program.readAllStandardError();
        return log.contains(step);
    };
    QTRY_VERIFY_WITH_TIMEOUT(logged("window shown"), 15000);
    if (idle) {
        QTRY_VERIFY_WITH_TIMEOUT(logged("idle"), 15000);
        const QRegularExpressionMatch m =
            QRegularExpression(u"([0-9.]+) ms  idle"_s).match(QString::fromUtf8(log));
        QVERIFY(m.hasMatch());
        qInfo("start-up to the idle window: %s ms", qPrintable(m.captured(1)));
    }

    if (!question.isEmpty()) {
        const QString expected =
            u"waiting for: "_s + QString(question).replace(u"<home>"_s, home.path());
        QTRY_VERIFY_WITH_TIMEOUT(
            QString::fromUtf8(log += program.readAllStandardError()).remove(u'\r').contains(expected),
            15000);
    }
    QTest::qWait(1000);
    QCOMPARE(program.state(), QProcess::Running);
    QCOMPARE(logged("idle"), idle);
    QVERIFY2(!log.contains("QPainter") && !log.contains("ASSERT"), log.constData());
}

QTEST_GUILESS_MAIN(TestLernwerkStart)
#include "tst_lernwerkstart.moc"
