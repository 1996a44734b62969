// The per-user settings: the built-in defaults, every value under its own name, the
// exchange secrets that must not stay in the clear, and a lossless round trip through
// the settings file.
#include "mainwindow/centralsettings.h"
#include "mainwindow/programfolders.h"
#include "mainwindow/programsettings.h"
#include "platform/qsettingsstore.h"
#include "platform/settingsstore.h"
#include "settingsfixture.h"
#include "support/tempfiles.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using lw::MemorySettingsStore;
using lw::ProgramSettings;

namespace {

// Writes every map entry into the store under its key, in the map's key order.
void storeAll(lw::SettingsStore& store, const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store.setValue(it.key(), it.value());
}

// Reads the fixture's changed values over the fixed defaults. This gives a record whose table
// settings differ from the defaults, which the round-trip test checks entry by entry.
ProgramSettings changedSettings()
{
    MemorySettingsStore store;
    storeAll(store, lwtest::changedValues());
    ProgramSettings s = lwtest::fixedDefaults();
    lw::ReadSettings(store, s);
    return s;
}

} // namespace

// Covers ReadSettings, ReadCentralSettings and WriteSettings against the in-memory store and the
// file-backed QSettingsStore.
class TestProgramSettings : public QObject {
    Q_OBJECT

private slots:
    void defaults_withEmptyStoreAndNoCentralFile();
    void eachValue_isReadAndWrittenUnderItsName_data();
    void eachValue_isReadAndWrittenUnderItsName();
    void write_storesExactlyTheSettingsOfTheTable();
    void textValue_isParsedOrKeepsTheCurrentOne_data();
    void textValue_isParsedOrKeepsTheCurrentOne();
    void plainSecrets_areTakenAndFlagged_data();
    void plainSecrets_areTakenAndFlagged();
    void write_removesPlainSecretsAndNeverWritesThem();
    void roundTrip_throughSettingsFile_keepsEveryValue();
    void roundTrip_throughSettingsFile_keepsTheDefaults();
    void write_reportsAFileThatCannotBeWritten();
};

void TestProgramSettings::defaults_withEmptyStoreAndNoCentralFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ProgramSettings s = lwtest::fixedDefaults();
    MemorySettingsStore empty;
    lw::ReadSettings(empty, s);
    // The temporary folder is empty, so this central file never exists and must leave the record
    // unchanged.
    lw::ReadCentralSettings(dir.filePath(u"config.ini"_s), s);

    QCOMPARE(s.WerkzeugPos, 0); // tool bar on the right
    QVERIFY(s.Sound);
    QVERIFY(s.UebNameEingabe);
    QVERIFY(s.UebStatusInfo);
    QVERIFY(s.UebErgebAnzeigen);
    QVERIFY(!s.AutoProtSpeichern);
    QVERIFY(!s.ErgebBestListEintragen);
    QVERIFY(!s.StartUpdatePruefen);
    // Grade thresholds run from 0.85 down to 0.25 in steps of 0.15.
    QCOMPARE(s.NoteMinQuote, (std::array<double, 5>{0.85, 0.70, 0.55, 0.40, 0.25}));
    // Fifteen point thresholds in steps of 0.05: i = 0 gives 0.25 and i = 14 gives (25 + 70) / 100
    // = 0.95.
    for (int i = 0; i < 15; ++i)
        QCOMPARE(s.PunkteMinQuote[std::size_t(i)], (25 + 5 * i) / 100.0);
    QCOMPARE(s.BewertSkala, 0);
    QCOMPARE(s.NetzKomKanal, u"MASTER-1"_s);
    QCOMPARE(s.NetzKomVerfahren, 1);
    QCOMPARE(s.Schriftart, u"Arial"_s);
    QCOMPARE(s.ArbeitsblattSkalFak, 100.0);

    // The ten stamp characters are built from UTF-16 code units and reinterpreted as QChar, which
    // has the same 16-bit layout as char16_t.
    const char16_t stampCodes[] = {0xFC, 0xFB, 0xAB, 'J', 'K', 'L', '+', '-', 'r', 'f'};
    QCOMPARE(s.SymbolstempelZeichen, QString(reinterpret_cast<const QChar*>(stampCodes), 10));
    // The first six stamps use one font and the last four use another, index for index with the
    // characters above.
    for (std::size_t i = 0; i < 10; ++i)
        QCOMPARE(s.SymbolstempelFontname[i], i < 6 ? u"Wingdings"_s : u"Arial"_s);

    QCOMPARE(s.VerknuepfungName, (std::array{u"V1"_s, u"V2"_s, u"V3"_s}));
    QCOMPARE(s.VerknuepfungHint, (std::array{u"Programmverknüpfung 1"_s, u"Programmverknüpfung 2"_s,
                                             u"Programmverknüpfung 3"_s}));
    QCOMPARE(s.VerknuepfungHintT, u"Bildschirmtastatur"_s);
    // The default address is a single space, not an empty string; the defaults round trip checks
    // that it survives the file.
    QCOMPARE(s.TBEmail, u" "_s);
    QCOMPARE(s.DokSeitRatioArt, 1);
    QCOMPARE(s.DokSeitRatioBreite, 10);
    QCOMPARE(s.DokSeitRatioHoehe, 7);
    QVERIFY(s.DokSeitRatioNeuesBlattVollflaeche);
    QCOMPARE(s.UebOpt.ZLimitMin, u"3"_s);
    QCOMPARE(s.UebOpt.Zuordnungstexte, 1);
    QCOMPARE(s.UebOptFragen.Zuordnungsziele, 1);
    QCOMPARE(s.UebOptKorb.ZLimitSek, u"0"_s);
    QCOMPARE(s.UebungsrueckmeldungRichtigTonDatei, u"richtig1.wav"_s);
    QCOMPARE(s.UebungsrueckmeldungMCFehlendText, u"Fehlend:"_s);
    QCOMPARE(s.LogPixels, 96);

    // The folders come from the installation.
    QCOMPARE(s.ProtOrdner, u"/opt/lernwerk/protokolle/"_s);
    QCOMPARE(s.BestListOrdner, u"/opt/lernwerk/bestenlisten/"_s);
    QCOMPARE(s.ChronikOrdner, u"/opt/lernwerk/chronik/"_s);
    QCOMPARE(s.TauschboerseOrdner, u"/opt/lernwerk/tauschboerse/"_s);
    QCOMPARE(s.BilderGalerieOrdner, u"/opt/lernwerk/bildergalerie/"_s);
    QCOMPARE(s.NetzKomOrdner, u"/opt/lernwerk/kom/"_s);

    // Nothing was read in the clear, so no flag is set and the access code stays empty.
    QVERIFY(!s.PlainSecretsFound);
    QVERIFY(s.TBZugangscode.isEmpty());
    QVERIFY(s.Themenordner.isEmpty());
}

void TestProgramSettings::eachValue_isReadAndWrittenUnderItsName_data()
{
    // One data row per fixture entry, named after its settings key.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    const QVariantMap values = lwtest::changedValues();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
}

void TestProgramSettings::eachValue_isReadAndWrittenUnderItsName()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);

    // Stored under another spelling: names do not depend on case.
    MemorySettingsStore store;
    // The key is stored lower-cased, so the test passes only if names are matched without regard
    // to case.
    store.setValue(name.toLower(), value);
    ProgramSettings s = lwtest::fixedDefaults();
    lw::ReadSettings(store, s);

    // Exactly this value changed, and it is written back under its name and type.
    const QVariantMap expected =
        lwtest::overlaid(lwtest::snapshot(lwtest::fixedDefaults()), {{name, value}});
    // differences returns empty text when the two snapshots agree, or else a description that
    // QVERIFY2 prints.
    const QString diff = lwtest::differences(expected, lwtest::snapshot(s));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestProgramSettings::write_storesExactlyTheSettingsOfTheTable()
{
    MemorySettingsStore store;
    QVERIFY(lw::WriteSettings(store, changedSettings()));
    QStringList expected = lwtest::changedValues().keys();
    std::sort(expected.begin(), expected.end());
    // The store must hold exactly the fixture's names. A missing setting or any extra name, such
    // as a secret, fails; the comparison assumes names() returns them sorted.
    QCOMPARE(store.names(), expected);
}

void TestProgramSettings::textValue_isParsedOrKeepsTheCurrentOne_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("expected");

    // What a file returns: text.
    QTest::newRow("bool from 0") << u"Opt-Sound"_s << QVariant(u"0"_s) << QVariant(false);
    QTest::newRow("bool from false") << u"Opt-Sound"_s << QVariant(u"False"_s) << QVariant(false);
    QTest::newRow("bool from nein") << u"Opt-Sound"_s << QVariant(u" nein "_s) << QVariant(false);
    QTest::newRow("bool from 1") << u"Opt-AutoProtSpeichern"_s << QVariant(u"1"_s)
                                 << QVariant(true);
    // Any nonzero number, here 2, reads as true, just as 1 does.
    QTest::newRow("bool from 2") << u"Opt-AutoProtSpeichern"_s << QVariant(u"2"_s)
                                 << QVariant(true);
    // Integers may carry a sign and surrounding spaces.
    QTest::newRow("int from text") << u"Opt-WerkzeugPos"_s << QVariant(u" -1 "_s) << QVariant(-1);
    // A comma or a point is accepted as the decimal separator.
    QTest::newRow("double with comma")
        << u"Opt-NoteMinQuote1"_s << QVariant(u"0,9"_s) << QVariant(0.9);
    // Exponent notation is accepted for doubles: "9e-1" gives 0.9.
    QTest::newRow("double with exponent")
        << u"Opt-NoteMinQuote1"_s << QVariant(u"9e-1"_s) << QVariant(0.9);

    // Nonsense keeps the value the record had.
    QTest::newRow("bool from word")
        << u"Opt-Sound"_s << QVariant(u"vielleicht"_s) << QVariant(true);
    // Each expected value below is the fixed default, showing that unparsable text changes
    // nothing; here Opt-Sound stays true.
    QTest::newRow("bool from empty") << u"Opt-Sound"_s << QVariant(u""_s) << QVariant(true);
    // A fraction is not an integer, so WerkzeugPos keeps its default of 0.
    QTest::newRow("int from fraction") << u"Opt-WerkzeugPos"_s << QVariant(u"1.5"_s) << QVariant(0);
    // Hex notation is rejected for integers, so Dok-SeitRatioArt keeps its default of 1.
    QTest::newRow("int from hex") << u"Dok-SeitRatioArt"_s << QVariant(u"0x0"_s) << QVariant(1);
    // Boolean words are not read as integers either.
    QTest::newRow("int from bool word")
        << u"Dok-SeitRatioArt"_s << QVariant(u"false"_s) << QVariant(1);
    QTest::newRow("double from word")
        << u"Opt-NoteMinQuote1"_s << QVariant(u"hoch"_s) << QVariant(0.85);
    // Infinity parses as text but is refused because it is not finite, so the default of 0.85
    // stays.
    QTest::newRow("double not finite")
        << u"Opt-NoteMinQuote1"_s << QVariant(u"inf"_s) << QVariant(0.85);
    // A value containing both a comma and a point is refused instead of being guessed.
    QTest::newRow("double with two separators")
        << u"Opt-NoteMinQuote1"_s << QVariant(u"1,000.5"_s) << QVariant(0.85);
}

void TestProgramSettings::textValue_isParsedOrKeepsTheCurrentOne()
{
    QFETCH(QString, name);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, expected);

    MemorySettingsStore store;
    store.setValue(name, stored);
    ProgramSettings s = lwtest::fixedDefaults();
    lw::ReadSettings(store, s);
    // The value read is taken back out of the snapshot by the same name and compared as a
    // one-entry map.
    const QVariant actual = lwtest::snapshot(s).value(name);
    const QString diff = lwtest::differences({{name, expected}}, {{name, actual}});
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestProgramSettings::plainSecrets_areTakenAndFlagged_data()
{
    QTest::addColumn<QVariant>("code");     // invalid: not stored
    QTest::addColumn<QVariant>("password"); // invalid: not stored
    QTest::addColumn<QString>("expectedCode");
    QTest::addColumn<QString>("expectedPassword");

    // No secrets stored: the preset values survive and no flag is raised.
    QTest::newRow("none") << QVariant() << QVariant() << u"vorher-code"_s << u"vorher-kennwort"_s;
    QTest::newRow("code only") << QVariant(u"ABC-123"_s) << QVariant() << u"ABC-123"_s
                               << u"vorher-kennwort"_s;
    QTest::newRow("password only")
        << QVariant() << QVariant(u"geheim, sehr"_s) << u"vorher-code"_s << u"geheim, sehr"_s;
    QTest::newRow("both") << QVariant(u"ABC-123"_s) << QVariant(u"geheim"_s) << u"ABC-123"_s
                          << u"geheim"_s;
    // An empty value is still a value found in the clear.
    QTest::newRow("empty code") << QVariant(u""_s) << QVariant() << u""_s << u"vorher-kennwort"_s;
}

void TestProgramSettings::plainSecrets_areTakenAndFlagged()
{
    QFETCH(QVariant, code);
    QFETCH(QVariant, password);
    QFETCH(QString, expectedCode);
    QFETCH(QString, expectedPassword);

    MemorySettingsStore store;
    // The stored names use other casings, which ReadSettings still has to find.
    if (code.isValid())
        store.setValue(u"tb-zugangscode"_s, code);
    if (password.isValid())
        store.setValue(u"TB-KENNWORT"_s, password);
    ProgramSettings s = lwtest::fixedDefaults();
    // Preset values show whether a secret that is absent from the store leaves the record alone.
    s.TBZugangscode = u"vorher-code"_s;
    s.TBKennwort = u"vorher-kennwort"_s;
    lw::ReadSettings(store, s);

    QCOMPARE(s.TBZugangscode, expectedCode);
    QCOMPARE(s.TBKennwort, expectedPassword);
    // Each flag follows its own secret, and PlainSecretsFound is set when either one was found.
    QCOMPARE(s.PlainZugangscodeFound, code.isValid());
    QCOMPARE(s.PlainKennwortFound, password.isValid());
    QCOMPARE(s.PlainSecretsFound, code.isValid() || password.isValid());
}

void TestProgramSettings::write_removesPlainSecretsAndNeverWritesThem()
{
    MemorySettingsStore store;
    store.setValue(u"tb-zugangscode"_s, u"ABC-123"_s);
    store.setValue(u"Tb-Kennwort"_s, u"geheim"_s);
    ProgramSettings s = lwtest::fixedDefaults();
    lw::ReadSettings(store, s);
    QVERIFY(s.PlainSecretsFound);

    // Writing goes to the same store the plain secrets were read from, so WriteSettings has to
    // remove them.
    QVERIFY(lw::WriteSettings(store, s));
    // Both names are checked in a third casing; neither may remain after the write.
    QVERIFY(!store.value(u"TB-Zugangscode"_s));
    QVERIFY(!store.value(u"TB-Kennwort"_s));
    // The record still holds them for the protected store.
    QCOMPARE(s.TBZugangscode, u"ABC-123"_s);
    QCOMPARE(s.TBKennwort, u"geheim"_s);

    // And through the file: no trace of either secret.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"lernwerk.ini"_s);
    {
        // A secret is first put into a real file, so the later check proves it gets removed, not
        // merely that it was never added.
        lw::QSettingsStore file(path);
        file.setValue(u"TB-Zugangscode"_s, u"ABC-123"_s);
        QVERIFY(file.sync());
    }
    // Confirms the secret really reached the disk before the second write.
    QVERIFY(lwtest::readFile(path).contains("ABC-123"));
    {
        lw::QSettingsStore file(path);
        // A fresh store over the same file is written with the record that still holds both
        // secrets.
        QVERIFY(lw::WriteSettings(file, s));
    }
    const QByteArray written = lwtest::readFile(path);
    // Another exchange setting is present, so the file was written and the missing secrets are not
    // an empty file.
    QVERIFY(written.contains("TB-Name"));
    QVERIFY(!written.contains("ABC-123"));
    QVERIFY(!written.contains("geheim"));
    // Lower-casing catches either key name in any spelling.
    QVERIFY(!written.toLower().contains("zugangscode"));
    QVERIFY(!written.toLower().contains("kennwort"));
}

void TestProgramSettings::roundTrip_throughSettingsFile_keepsEveryValue()
{
    // The decimal separator of the user's language must not leak into the file.
    const QLocale previous;
    // The German locale writes a comma as its decimal separator, which the file must not take on.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Puts the previous default locale back even when a QVERIFY returns early.
    auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });

    const ProgramSettings changed = changedSettings();
    // The fixture is only useful when every value really differs from its default.
    const QVariantMap defaults = lwtest::snapshot(lwtest::fixedDefaults());
    const QVariantMap values = lwtest::changedValues();
    // A fixture value equal to its default would let a dropped value pass the round trip
    // unnoticed, so each entry must differ.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QVERIFY2(
            lwtest::differences({{it.key(), defaults.value(it.key())}}, {{it.key(), it.value()}})
                    .size() > 0,
            qPrintable(it.key()));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Lernwerk.ini"_s);
    {
        lw::QSettingsStore store(path);
        QVERIFY(lw::WriteSettings(store, changed));
    }
    const QByteArray file = lwtest::readFile(path);
    // Doubles are written with a point and enough digits to read back to the same double; shorter
    // text would lose the last bits.
    QVERIFY(file.contains("Opt-NoteMinQuote2=0.30000000000000004"));
    QVERIFY(file.contains("Opt-ArbeitsblattSkalFak=14.285714285714286"));

    lw::QSettingsStore store(path);
    ProgramSettings read = lwtest::fixedDefaults();
    lw::ReadSettings(store, read);
    const QString diff = lwtest::differences(lwtest::snapshot(changed), lwtest::snapshot(read));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // A value of 0 must come back as 0 and not be taken as missing.
    QCOMPARE(read.DokSeitRatioArt, 0);
    // The record's own operator== must agree with the snapshot comparison.
    QVERIFY(read == changed);
}

void TestProgramSettings::roundTrip_throughSettingsFile_keepsTheDefaults()
{
    // Read into a record where everything differs, so a value that is lost on the way
    // (the blank e-mail address, a 0, an empty text) cannot pass unnoticed.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Lernwerk.ini"_s);
    const ProgramSettings defaults = lwtest::fixedDefaults();
    {
        lw::QSettingsStore store(path);
        QVERIFY(lw::WriteSettings(store, defaults));
    }
    lw::QSettingsStore store(path);
    // Every value of the record starts different from the defaults, so each one has to be
    // overwritten from the file.
    ProgramSettings read = changedSettings();
    lw::ReadSettings(store, read);
    const QString diff = lwtest::differences(lwtest::snapshot(defaults), lwtest::snapshot(read));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // The single-space address must come back as it is, neither trimmed nor dropped.
    QCOMPARE(read.TBEmail, u" "_s);
}

void TestProgramSettings::write_reportsAFileThatCannotBeWritten()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A regular file where the folder of the settings file would have to be.
    const QString blocker = lwtest::writeFile(dir.filePath(u"kein-ordner"_s), "x");
    QVERIFY(!blocker.isEmpty());
    // The settings file would have to lie under a regular file, so saving it can only fail.
    lw::QSettingsStore store(blocker + u"/Lernwerk.ini"_s);
    QVERIFY(!lw::WriteSettings(store, lwtest::fixedDefaults()));

    MemorySettingsStore memory;
    // Simulates a failed flush, which WriteSettings must report by returning false.
    memory.syncSucceeds = false;
    QVERIFY(!lw::WriteSettings(memory, lwtest::fixedDefaults()));
}

QTEST_GUILESS_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
