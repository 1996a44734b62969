// The user name protocols and high-score lists record: the account's login name, whatever
// the environment of the session says.
#include "platform/machinenames.h"

#include <pwd.h>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace Qt::StringLiterals;

class TestMachineNames : public QObject {
    Q_OBJECT

private slots:
    void loginNameComesFromTheAccount_data();
    void loginNameComesFromTheAccount();
};

void TestMachineNames::loginNameComesFromTheAccount_data()
{
    QTest::addColumn<QByteArray>("user"); // empty: not set
    QTest::newRow("USER not set") << QByteArray();
    QTest::newRow("USER of another session") << QByteArray("jemand-anders");
}

void TestMachineNames::loginNameComesFromTheAccount()
{
    QFETCH(QByteArray, user);
    const passwd* account = getpwuid(getuid());
    QVERIFY(account != nullptr);
    const QString expected = QString::fromLocal8Bit(account->pw_name);

    // A home folder named otherwise, so that its name cannot pass for the user's.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray saved[] = {qgetenv("USER"), qgetenv("LOGNAME"), qgetenv("USERNAME"),
                                qgetenv("HOME")};
    const auto restore = qScopeGuard([&saved] {
        qputenv("USER", saved[0]);
        qputenv("LOGNAME", saved[1]);
        qputenv("USERNAME", saved[2]);
        qputenv("HOME", saved[3]);
    });
    qunsetenv("LOGNAME");
    qunsetenv("USERNAME");
    if (user.isEmpty())
        qunsetenv("USER");
    else
        qputenv("USER", user);
    qputenv("HOME", home.path().toLocal8Bit());

    QCOMPARE(lw::LoginName(), expected);
}

QTEST_GUILESS_MAIN(TestMachineNames)
#include "tst_machinenames.moc"
