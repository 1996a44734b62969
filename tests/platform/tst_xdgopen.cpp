// The desktop's "open" action: xdg-open's exit status decides, so a desktop without a
// browser is reported instead of failing silently.
#include "platform/xdgopen.h"
#include "support/standin.h"
#include "support/tempfiles.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestXdgOpen : public QObject {
    Q_OBJECT

private slots:
    void exitStatusDecides_data();
    void exitStatusDecides();
    void aHandlerThatStaysCountsAsTaken();
    void missingXdgOpenFails();
};

void TestXdgOpen::exitStatusDecides_data()
{
    QTest::addColumn<QString>("target"); // "<dir>" stands for a temporary folder
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("taken");

    QTest::newRow("web address") << u"https://example.org/a?b=1#c"_s
                                 << u"https://example.org/a?b=1#c"_s << 0 << true;
    QTest::newRow("local file in a folder with # and ?")
        << u"<dir>/C#-Kurs?/hilfe/index.html"_s << u"<dir>/C#-Kurs?/hilfe/index.html"_s << 0
        << true;
    // "no method available", a file it cannot open, a missing browser.
    QTest::newRow("no handler") << u"https://example.org/"_s << u"https://example.org/"_s << 3
                                << false;
    QTest::newRow("handler failed")
        << u"https://example.org/"_s << u"https://example.org/"_s << 4 << false;
}

void TestXdgOpen::exitStatusDecides()
{
    QFETCH(QString, target);
    QFETCH(QString, argument);
    QFETCH(int, exitCode);
    QFETCH(bool, taken);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    target.replace(u"<dir>"_s, dir.path());
    argument.replace(u"<dir>"_s, dir.path());
    const QString log = dir.filePath(u"xdg-open.log"_s);
    lwtest::StandInPrograms programs;
    QVERIFY(programs.addLogging(u"xdg-open"_s, log, exitCode));

    const QUrl url =
        target.startsWith(u'/') ? QUrl::fromLocalFile(target) : QUrl(target, QUrl::StrictMode);
    QVERIFY(url.isValid());
    QCOMPARE(lw::XdgOpen().open(url), taken);
    QCOMPARE(QString::fromLocal8Bit(lwtest::readFile(log)), argument + u'\n');
}

void TestXdgOpen::aHandlerThatStaysCountsAsTaken()
{
    // xdg-open that runs the browser in its own place keeps running; the program must not
    // wait for the browser to be closed, nor take it for a failure.
    lwtest::StandInPrograms programs;
    QVERIFY(programs.add(u"xdg-open"_s, "#!/bin/sh\nsleep 2\nexit 3\n"));
    QElapsedTimer waited;
    waited.start();
    QVERIFY(lw::XdgOpen(300).open(QUrl(u"https://example.org/"_s)));
    QVERIFY2(waited.elapsed() < 1500, qPrintable(QString::number(waited.elapsed())));
}

void TestXdgOpen::missingXdgOpenFails()
{
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", empty.path().toLocal8Bit());
    const bool opened = lw::XdgOpen().open(QUrl(u"https://example.org/"_s));
    qputenv("PATH", path);
    QVERIFY(!opened);
}

QTEST_GUILESS_MAIN(TestXdgOpen)
#include "tst_xdgopen.moc"
