// The two settings stores: names without regard to case, one spelling per name in the
// file, and a settings file edited by hand.
#include "mainwindow/programsettings.h"
#include "platform/qsettingsstore.h"
#include "platform/settingsstore.h"
#include "settingsfixture.h"
#include "support/tempfiles.h"

#include <functional>
#include <memory>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using StoreFactory = std::function<std::unique_ptr<lw::SettingsStore>(const QString& path)>;
// Registers the factory type with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before they can carry it as a data column.
Q_DECLARE_METATYPE(StoreFactory)

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void namesIgnoreCase_data();
    void namesIgnoreCase();
    void fileKeepsTheFirstSpelling();
    void handEditedFile_isRead();
};

// Both rows run the same checks, once against the in-memory store and once against the file-backed
// store; the memory row ignores the path it is handed.
void TestSettingsStore::namesIgnoreCase_data()
{
    QTest::addColumn<StoreFactory>("make");
    QTest::newRow("memory") << StoreFactory(
        [](const QString&) { return std::make_unique<lw::MemorySettingsStore>(); });
    QTest::newRow("file") << StoreFactory(
        [](const QString& path) { return std::make_unique<lw::QSettingsStore>(path); });
}

void TestSettingsStore::namesIgnoreCase()
{
    QFETCH(StoreFactory, make);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Lernwerk.ini"_s);

    auto store = make(path);
    // A fresh store holds nothing, so value() returns an empty optional.
    QVERIFY(!store->value(u"Opt-Sound"_s));
    store->setValue(u"opt-sound"_s, false);
    // The entry is written in lower case and read under three spellings; if any spelling missed
    // it, readBool would return the default true and the comparison would fail.
    for (const QString& spelling : {u"Opt-Sound"_s, u"OPT-SOUND"_s, u"opt-sound"_s})
        QCOMPARE(lw::readBool(*store, spelling, true), false);

    // Writing under a fourth spelling has to replace the same entry, so the lower-case read now
    // sees true rather than the earlier false.
    store->setValue(u"OPT-Sound"_s, true);
    QCOMPARE(lw::readBool(*store, u"opt-sound"_s, false), true);

    // Removing under yet another spelling clears the entry for every spelling.
    store->remove(u"Opt-SOUND"_s);
    QVERIFY(!store->value(u"opt-sound"_s));
    QVERIFY(!store->value(u"Opt-Sound"_s));

    // The per-user settings read through either store alike.
    store->setValue(u"opt-werkzeugpos"_s, 1);
    store->setValue(u"OPT-NOTEMINQUOTE3"_s, 0.5);
    // sync has to succeed before ReadSettings runs.
    QVERIFY(store->sync());
    lw::ProgramSettings s = lwtest::fixedDefaults();
    lw::ReadSettings(*store, s);
    QCOMPARE(s.WerkzeugPos, 1);
    // The name ending in 3 fills index 2, so NoteMinQuote counts from zero.
    QCOMPARE(s.NoteMinQuote[2], 0.5);
}

void TestSettingsStore::fileKeepsTheFirstSpelling()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The names are spelled unlike the table's spellings, and the access code sits in the plain
    // file.
    const QString path =
        lwtest::writeFile(dir.filePath(u"Lernwerk.ini"_s), "[General]\n"
                                                           "opt-sound=false\n"
                                                           "OPT-WERKZEUGPOS=1\n"
                                                           "Tb-Zugangscode=ABC-123\n");
    QVERIFY(!path.isEmpty());
    {
        lw::QSettingsStore store(path);
        lw::ProgramSettings s = lwtest::fixedDefaults();
        lw::ReadSettings(store, s);
        QVERIFY(!s.Sound);
        QCOMPARE(s.WerkzeugPos, 1);
        QCOMPARE(s.TBZugangscode, u"ABC-123"_s);
        s.Sound = true;
        s.WerkzeugPos = 0;
        // WriteSettings has to reuse the spellings it found in the file rather than add second
        // entries under the table's spellings.
        QVERIFY(lw::WriteSettings(store, s));
    }
    const QByteArray file = lwtest::readFile(path);
    QVERIFY2(file.contains("\nopt-sound=true\n"), file.constData());
    QVERIFY2(file.contains("\nOPT-WERKZEUGPOS=0\n"), file.constData());
    QVERIFY(!file.contains("Opt-Sound="));
    QVERIFY(!file.contains("Opt-WerkzeugPos="));
    // After the write, the access code read from the plain file no longer appears in it.
    QVERIFY(!file.contains("ABC-123"));
    // Names never seen before get the spelling of the table.
    QVERIFY(file.contains("\nOpt-UebNameEingabe=true\n"));

    // Read again, the values are the ones written.
    lw::QSettingsStore again(path);
    lw::ProgramSettings s = lwtest::fixedDefaults();
    // These are set to the opposite of what was written, so the checks below show that the read
    // replaced them.
    s.Sound = false;
    s.WerkzeugPos = 5;
    lw::ReadSettings(again, s);
    QVERIFY(s.Sound);
    QCOMPARE(s.WerkzeugPos, 0);
    QVERIFY(!s.PlainSecretsFound);
}

void TestSettingsStore::handEditedFile_isRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // In QSettings' INI format an unquoted comma turns a value into a list, yet the name has to
    // come back as a single string.
    const QString path = lwtest::writeFile(dir.filePath(u"Lernwerk.ini"_s),
                                           "[General]\n"
                                           "TB-Name=M\xC3\xBCller, Hans\n" // unquoted comma
                                           "Opt-NoteMinQuote1=0.8\n"
                                           "Opt-ArbeitsblattSkalFak=87.5\n"
                                           "Opt-AutoProtSpeichern=1\n"
                                           "Opt-Sound=0\n"
                                           "Dok-SeitRatioBreite= 16 \n");
    QVERIFY(!path.isEmpty());
    lw::QSettingsStore store(path);
    lw::ProgramSettings s = lwtest::fixedDefaults();
    lw::ReadSettings(store, s);
    QCOMPARE(s.TBName, u"Müller, Hans"_s);
    // A number with a decimal point is read as a double.
    QCOMPARE(s.NoteMinQuote[0], 0.8);
    QCOMPARE(s.ArbeitsblattSkalFak, 87.5);
    // The digits 1 and 0 count as booleans as well as the words true and false.
    QVERIFY(s.AutoProtSpeichern);
    QVERIFY(!s.Sound);
    // The spaces around the number are tolerated.
    QCOMPARE(s.DokSeitRatioBreite, 16);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
