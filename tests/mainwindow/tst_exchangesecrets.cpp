/*
 * Checks ExchangeSecrets, which holds the access code and password for the exchange. load reads
 * both from a secret store, and any non-empty plain value passed in overrides the stored one and
 * marks a migration as pending. save writes changed values to the store, removes empty ones and
 * clears the pending flag once everything is stored. MemorySecretStore can be made unreachable or
 * made to refuse writes, and RecordingMessages records every notice, so that several saves within
 * one run show what is written and what the user is told.
 */
#include "mainwindow/exchangesecrets.h"
#include "platform/secretstore.h"
#include "support/recordingmessages.h"

#include <optional>
#include <QtTest>

using namespace Qt::StringLiterals;
using lw::ExchangeSecrets;
using Kind = lwtest::RecordingMessages::Entry::Kind;

namespace {

using Plain = std::optional<QString>;

// Umlauts, ß and € in the values check that non-ASCII text survives a round trip through the
// store.
const QString kCode = u"Z-4711-äöü"_s;
const QString kPassword = u"Kennwört ß €"_s;

// A keyring that already holds both secrets.
lw::MemorySecretStore storeHoldingBoth()
{
    lw::MemorySecretStore store;
    store.write(ExchangeSecrets::zugangscodeName(), kCode);
    store.write(ExchangeSecrets::kennwortName(), kPassword);
    return store;
}

// The store contents expected when both secrets are present, keyed by their fixed names.
QMap<QString, QString> both(const QString& code, const QString& password)
{
    return {{ExchangeSecrets::zugangscodeName(), code},
            {ExchangeSecrets::kennwortName(), password}};
}

// Counts only Information entries, so a notice shown twice counts as 2.
int informationCount(const lwtest::RecordingMessages& messages)
{
    int count = 0;
    for (const auto& entry : messages.entries)
        count += entry.kind == Kind::Information ? 1 : 0;
    return count;
}

} // namespace

class TestExchangeSecrets : public QObject {
    Q_OBJECT

private slots:
    void names();
    void load_data();
    void load();
    void plainValues_migrateAtSave();
    void emptyValue_removesStoredSecret();
    void noKeyring_keepsValuesForTheRun_data();
    void noKeyring_keepsValuesForTheRun();
    void noKeyring_nothingToKeep_saysNothing();
    void unchangedValues_notWrittenAgain();
};

// The stored secrets are found across runs only under these exact names.
void TestExchangeSecrets::names()
{
    QCOMPARE(ExchangeSecrets::zugangscodeName(), u"TB-Zugangscode"_s);
    QCOMPARE(ExchangeSecrets::kennwortName(), u"TB-Kennwort"_s);
}

// For each value separately, a non-empty plain value wins over the stored one and sets pending.
// For example, in "plain wins over protected" the code comes from the plain value, the password
// from the store, and pending is true.
void TestExchangeSecrets::load_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<Plain>("plainCode");
    QTest::addColumn<Plain>("plainPassword");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("pending");

    const Plain none;
    QTest::newRow("nothing anywhere") << false << none << none << QString() << QString() << false;
    QTest::newRow("protected only") << true << none << none << kCode << kPassword << false;
    QTest::newRow("plain only") << false << Plain(u"alt-code"_s) << Plain(u"alt-kennwort"_s)
                                << u"alt-code"_s << u"alt-kennwort"_s << true;
    QTest::newRow("plain wins over protected")
        << true << Plain(u"alt-code"_s) << none << u"alt-code"_s << kPassword << true;
    QTest::newRow("plain password only wins for the password")
        << true << none << Plain(u"alt-kennwort"_s) << kCode << u"alt-kennwort"_s << true;
    // An empty plain string counts as no plain value, so the stored values stay and nothing is
    // pending.
    QTest::newRow("empty plain keeps protected")
        << true << Plain(QString()) << Plain(QString()) << kCode << kPassword << false;
}

void TestExchangeSecrets::load()
{
    QFETCH(bool, stored);
    QFETCH(Plain, plainCode);
    QFETCH(Plain, plainPassword);
    // Depending on stored, this is a store already holding kCode and kPassword, or an empty one.
    lw::MemorySecretStore store = stored ? storeHoldingBoth() : lw::MemorySecretStore();

    ExchangeSecrets secrets;
    secrets.load(store, plainCode, plainPassword);
    // QTEST compares the value with the current row's column of that name.
    QTEST(secrets.zugangscode(), "code");
    QTEST(secrets.kennwort(), "password");
    QTEST(secrets.migrationPending(), "pending");
}

void TestExchangeSecrets::plainValues_migrateAtSave()
{
    lw::MemorySecretStore store = storeHoldingBoth();
    lwtest::RecordingMessages messages;
    ExchangeSecrets secrets;
    secrets.load(store, u"alt-code"_s, u"alt-kennwort"_s);
    QCOMPARE(store.secrets(), both(kCode, kPassword)); // loading alone writes nothing
    // save writes the plain values over the two stored ones.
    secrets.save(store, messages);

    // Both stored values are replaced, pending is cleared, and the user sees no message.
    QCOMPARE(store.secrets(), both(u"alt-code"_s, u"alt-kennwort"_s));
    QVERIFY(!secrets.migrationPending());
    QVERIFY(messages.entries.isEmpty());

    // The next run finds no plain values any more and reads the protected ones.
    ExchangeSecrets nextRun;
    nextRun.load(store, std::nullopt, std::nullopt);
    QCOMPARE(nextRun.zugangscode(), u"alt-code"_s);
    QCOMPARE(nextRun.kennwort(), u"alt-kennwort"_s);
    QVERIFY(!nextRun.migrationPending());
}

void TestExchangeSecrets::emptyValue_removesStoredSecret()
{
    lw::MemorySecretStore store = storeHoldingBoth();
    lwtest::RecordingMessages messages;
    ExchangeSecrets secrets;
    secrets.load(store, std::nullopt, std::nullopt);
    // An empty code makes save remove its entry rather than store an empty string.
    secrets.setZugangscode(QString());
    secrets.setKennwort(u"neu"_s);
    secrets.save(store, messages);

    const QMap<QString, QString> expected{{ExchangeSecrets::kennwortName(), u"neu"_s}};
    // Only the password entry remains, holding its new value.
    QCOMPARE(store.secrets(), expected);
    QVERIFY(messages.entries.isEmpty());
}

void TestExchangeSecrets::noKeyring_keepsValuesForTheRun_data()
{
    QTest::addColumn<bool>("reachable");
    // No keyring at all, or one that answers but refuses to store.
    QTest::newRow("no keyring") << false;
    QTest::newRow("keyring refuses writes") << true;
}

void TestExchangeSecrets::noKeyring_keepsValuesForTheRun()
{
    QFETCH(bool, reachable);
    lw::MemorySecretStore store;
    // setRefusesWrites holds in both rows, so the rows differ only in whether the store answers at
    // all.
    store.setAvailable(reachable);
    store.setRefusesWrites(true);
    lwtest::RecordingMessages messages;
    ExchangeSecrets secrets;
    secrets.load(store, u"alt-code"_s, u"alt-kennwort"_s);

    // Three saves, the second after a change, yield a single notice about values that could not be
    // stored.
    secrets.save(store, messages);
    secrets.setKennwort(u"geändert"_s);
    secrets.save(store, messages);
    secrets.save(store, messages);

    // Nothing reached the store, yet the values in memory, including the later change, are kept
    // for the run, and the migration stays pending.
    QVERIFY(store.secrets().isEmpty());
    QCOMPARE(secrets.zugangscode(), u"alt-code"_s);
    QCOMPARE(secrets.kennwort(), u"geändert"_s);
    QVERIFY(secrets.migrationPending());
    QCOMPARE(messages.texts(), QStringList{ExchangeSecrets::notStoredText()});
    QCOMPARE(informationCount(messages), 1);
}

void TestExchangeSecrets::noKeyring_nothingToKeep_saysNothing()
{
    // A user who never signed up for the exchange is not bothered about a missing keyring.
    lw::MemorySecretStore store;
    store.setAvailable(false);
    lwtest::RecordingMessages messages;
    ExchangeSecrets secrets;
    // Plain(QString()) counts as no password, so nothing would be lost and the missing keyring
    // goes unmentioned.
    secrets.load(store, std::nullopt, Plain(QString()));
    secrets.save(store, messages);
    QVERIFY(messages.entries.isEmpty());

    // The first value that would be lost is reported.
    secrets.setZugangscode(u"neu"_s);
    secrets.save(store, messages);
    // Exactly one notice appears, now that there is a code that cannot be stored.
    QCOMPARE(informationCount(messages), 1);
}

void TestExchangeSecrets::unchangedValues_notWrittenAgain()
{
    // Saving what the keyring already holds must not touch it: each write could ask the
    // user to unlock the keyring. A keyring gone by then shows whether save tried.
    lw::MemorySecretStore store = storeHoldingBoth();
    lwtest::RecordingMessages messages;
    ExchangeSecrets secrets;
    secrets.load(store, u"alt-code"_s, std::nullopt);
    // The first save writes alt-code and clears pending, so the store then matches the values in
    // memory.
    secrets.save(store, messages);
    store.setAvailable(false);
    secrets.save(store, messages);

    // No notice appears: the second save found nothing changed and never reached the unreachable
    // store.
    QVERIFY(messages.entries.isEmpty());
    QVERIFY(!secrets.migrationPending());
}

QTEST_GUILESS_MAIN(TestExchangeSecrets)
#include "tst_exchangesecrets.moc"
