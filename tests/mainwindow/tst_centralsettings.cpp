// The central settings file of a school network: which sections take effect, what a
// missing key means, the grade scale in percent, the terms-of-use rule, precedence over
// the per-user settings, and the text forms a hand-written file comes in.
#include "mainwindow/centralsettings.h"
#include "mainwindow/programsettings.h"
#include "platform/settingsstore.h"
#include "settingsfixture.h"
#include "support/tempfiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each private slot is run by QTest as one test; the slots ending in _data fill the table of rows
// that the slot of the same name without the suffix fetches with QFETCH.
class TestCentralSettings : public QObject {
    Q_OBJECT

private slots:
    void sections_data();
    void sections();
    void missingFile_changesNothing();
};

// Each row gives values put in the per-user store, the bytes of the central file, and the exact
// fields the file may change. The test compares whole snapshots, so a field left out of "changes"
// must keep the value it had after the per-user read. A row whose "changes" is empty claims that
// the file alters nothing at all.
void TestCentralSettings::sections_data()
{
    QTest::addColumn<QVariantMap>("user");    // per-user values read before the file
    QTest::addColumn<QByteArray>("ini");      // the central file
    QTest::addColumn<QVariantMap>("changes"); // what the file changes, nothing else

    // An empty map serves both as "no per-user values" and as "the file changes nothing".
    const QVariantMap none;

    // Switches.
    QTest::newRow("section without switch")
        << none << QByteArray("[Ordner]\nOrdnerProtokoll=/srv/prot/\n") << none;
    // A section takes effect only through its own ...DefZentral switch: absent, 0, empty or not a
    // number all leave it off, so OrdnerProtokoll is ignored in these rows.
    QTest::newRow("switch 0") << none
                              << QByteArray(
                                     "[Ordner]\nOrdnerDefZentral=0\nOrdnerProtokoll=/srv/prot/\n")
                              << none;
    QTest::newRow("switch empty")
        << none << QByteArray("[Ordner]\nOrdnerDefZentral=\nOrdnerProtokoll=/srv/prot/\n") << none;
    QTest::newRow("switch not a number")
        << none << QByteArray("[Ordner]\nOrdnerDefZentral=abc\nOrdnerProtokoll=/srv/prot/\n")
        << none;
    // The switch is looked up inside its own section, so OrdnerDefZentral=1 under [Optionen] does
    // not turn on [Ordner].
    QTest::newRow("switch in another section")
        << none
        << QByteArray("[Optionen]\nOrdnerDefZentral=1\n[Ordner]\nOrdnerProtokoll=/srv/prot/\n")
        << none;
    // For [Ordner], switch 1 applies the protocol folder alone, while switch 2 applies all five
    // folders. A missing trailing separator is appended: "/srv/chronik" becomes "/srv/chronik/",
    // and the backslash share path gets a backslash, not a slash.
    QTest::newRow("switch 1, only the protocol folder")
        << none << QByteArray("[Ordner]\nOrdnerDefZentral=1\nOrdnerProtokoll=/srv/prot/\n")
        << QVariantMap{{u"Opt-ProtOrdner"_s, u"/srv/prot/"_s}};
    QTest::newRow("switch 2, all folders, separators added")
        << none
        << QByteArray("[Ordner]\nOrdnerDefZentral=2\nOrdnerChronik=/srv/chronik\n"
                      "OrdnerProtokoll=/srv/prot\nOrdnerBestenliste=/srv/best/\n"
                      "OrdnerTauschboerse=\\\\server\\tb\nOrdnerBilderGalerie=/srv/galerie\n")
        << QVariantMap{{u"Opt-ChronikOrdner"_s, u"/srv/chronik/"_s},
                       {u"Opt-ProtOrdner"_s, u"/srv/prot/"_s},
                       {u"Opt-BestListOrdner"_s, u"/srv/best/"_s},
                       {u"Opt-TauschboerseOrdner"_s, u"\\\\server\\tb\\"_s},
                       {u"Opt-BilderGalerieOrdner"_s, u"/srv/galerie/"_s}};
    // Section and key names match regardless of case, so [ORDNER] and ordnerdefzentral work like
    // [Ordner] and OrdnerDefZentral.
    QTest::newRow("names without regard to case")
        << none << QByteArray("[ORDNER]\nordnerdefzentral=1\nORDNERPROTOKOLL=/srv/prot/\n")
        << QVariantMap{{u"Opt-ProtOrdner"_s, u"/srv/prot/"_s}};

    // Precedence: defaults, then the per-user store, then an enabled section.
    const QVariantMap userOptions{{u"Opt-Sound"_s, false}, {u"Opt-Schriftart"_s, u"Verdana"_s}};
    // userOptions goes through lw::ReadSettings first, so the per-user Opt-Sound=false and Verdana
    // are in place before the central file is read; a switched-off section leaves them.
    QTest::newRow("disabled section keeps per-user values")
        << userOptions << QByteArray("[Optionen]\nOptionenDefZentral=0\nTonausgabe=1\n") << none;
    QTest::newRow("enabled section wins over per-user values")
        << userOptions
        << QByteArray("[Optionen]\nOptionenDefZentral=1\nTonausgabe=1\nSchriftart=Arial\n")
        << QVariantMap{{u"Opt-Sound"_s, true}, {u"Opt-Schriftart"_s, u"Arial"_s}};
    // In an enabled section a key that is absent leaves the per-user value: only Statusinfo is
    // given, so Opt-Sound stays false and the font stays Verdana.
    QTest::newRow("missing key keeps the per-user value")
        << userOptions << QByteArray("[Optionen]\nOptionenDefZentral=1\nStatusinfo=0\n")
        << QVariantMap{{u"Opt-UebStatusInfo"_s, false}};

    // Each file key maps to a program key under a different name, e.g. Tonausgabe to Opt-Sound,
    // and the scale factor keeps its fraction (80.5).
    QTest::newRow("Optionen, every key")
        << none
        << QByteArray("[Optionen]\nOptionenDefZentral=1\nTonausgabe=0\nNamenseingabe=0\n"
                      "Statusinfo=0\nProtokollAutospeichern=1\nBestenlisteAutoeintrag=1\n"
                      "UebungsergebnisAnzeigen=0\nSchriftart=Comic Sans MS\nWerkzeugPos=1\n"
                      "ArbeitsblattSkalFak=80.5\n")
        << QVariantMap{{u"Opt-Sound"_s, false},
                       {u"Opt-UebNameEingabe"_s, false},
                       {u"Opt-UebStatusInfo"_s, false},
                       {u"Opt-AutoProtSpeichern"_s, true},
                       {u"Opt-ErgebBestListEintragen"_s, true},
                       {u"Opt-UebErgebAnzeigen"_s, false},
                       {u"Opt-Schriftart"_s, u"Comic Sans MS"_s},
                       {u"Opt-WerkzeugPos"_s, 1},
                       {u"Opt-ArbeitsblattSkalFak"_s, 80.5}};
    // The scale factor is the exception to "missing keeps the per-user value": absent from an
    // enabled [Optionen], it is set to 100 and the per-user 75 is replaced.
    QTest::newRow("Optionen, scale factor missing falls back to 100")
        << QVariantMap{{u"Opt-ArbeitsblattSkalFak"_s, 75.0}}
        << QByteArray("[Optionen]\nOptionenDefZentral=1\n")
        << QVariantMap{{u"Opt-ArbeitsblattSkalFak"_s, 100.0}};
    // An unreadable value counts as absent, so "links" and "vielleicht" leave WerkzeugPos and
    // Opt-Sound as they were, while the unreadable scale factor falls back to 100 just as a
    // missing one does.
    QTest::newRow("Optionen, unreadable values count as missing")
        << QVariantMap{{u"Opt-WerkzeugPos"_s, 1}, {u"Opt-ArbeitsblattSkalFak"_s, 75.0}}
        << QByteArray("[Optionen]\nOptionenDefZentral=1\nWerkzeugPos=links\n"
                      "Tonausgabe=vielleicht\nArbeitsblattSkalFak=gross\n")
        << QVariantMap{{u"Opt-ArbeitsblattSkalFak"_s, 100.0}};

    // The grade scale is given in percent.
    QTest::newRow("Notenskala in percent")
        << none
        << QByteArray("[Notenskala]\nNotenskalaDefZentral=1\nNote1=90\nNote5=20\n"
                      "Punkte15=97.5\nPunkte1=22,5\nBewertSkala=1\n")
        << QVariantMap{{u"Opt-NoteMinQuote1"_s, 0.9},
                       {u"Opt-NoteMinQuote5"_s, 0.2},
                       {u"Opt-PunkteMinQuote15"_s, 0.975},
                       {u"Opt-PunkteMinQuote1"_s, 0.225},
                       {u"Opt-BewertSkala"_s, 1}};
    // The row above shows percent turned into shares: Note1=90 gives 0.9, and Punkte1=22,5,
    // written with a decimal comma, gives 0.225. 0.1 + 0.62 has no exact binary form, so if
    // untouched shares were sent through percent and back, the value could shift in its last bits
    // and this exact comparison would catch it.
    QTest::newRow("Notenskala, missing keys keep the per-user shares exactly")
        << QVariantMap{{u"Opt-NoteMinQuote2"_s, 0.1 + 0.62}, {u"Opt-PunkteMinQuote7"_s, 0.57}}
        << QByteArray("[Notenskala]\nNotenskalaDefZentral=1\nNote1=88\n")
        << QVariantMap{{u"Opt-NoteMinQuote1"_s, 0.88}};
    // [Notenskala] without its switch applies nothing, not even Note1.
    QTest::newRow("Notenskala disabled") << none << QByteArray("[Notenskala]\nNote1=90\n") << none;

    // Exchange access and the terms of use.
    const QVariantMap userCode{{u"TB-Zugangscode"_s, u"ALT-1"_s}};
    // Unless AGB_akzeptiert=1 is present, an enabled [Tauschboerse] empties the access code, even
    // the per-user ALT-1 and the NEU-2 in the file, while its other keys such as Name still apply.
    QTest::newRow("AGB missing clears the access code")
        << userCode
        << QByteArray("[Tauschboerse]\nTauschboerseDefZentral=1\nName=Schule\n"
                      "Zugangscode=NEU-2\n")
        << QVariantMap{{u"TB-Name"_s, u"Schule"_s}, {u"TB-Zugangscode"_s, u""_s}};
    QTest::newRow("AGB false clears the access code")
        << userCode
        << QByteArray("[Tauschboerse]\nTauschboerseDefZentral=1\nZugangscode=NEU-2\n"
                      "AGB_akzeptiert=0\n")
        << QVariantMap{{u"TB-Zugangscode"_s, u""_s}};
    // With the terms accepted, code, password and e-mail are taken from the file, and
    // AGBAkzeptiert becomes true.
    QTest::newRow("AGB true keeps the access code")
        << userCode
        << QByteArray("[Tauschboerse]\nTauschboerseDefZentral=1\nZugangscode=NEU-2\n"
                      "Kennwort=pw\nEmail=info@schule.example\nAGB_akzeptiert=1\n")
        << QVariantMap{{u"TB-Zugangscode"_s, u"NEU-2"_s},
                       {u"TB-Kennwort"_s, u"pw"_s},
                       {u"TB-Email"_s, u"info@schule.example"_s},
                       {u"AGBAkzeptiert"_s, true}};
    // Accepting the terms without a Zugangscode key leaves the per-user ALT-1, because a missing
    // key changes nothing.
    QTest::newRow("AGB true without code keeps the per-user code")
        << userCode << QByteArray("[Tauschboerse]\nTauschboerseDefZentral=1\nAGB_akzeptiert=1\n")
        << QVariantMap{{u"AGBAkzeptiert"_s, true}};
    // Server, terms and update addresses are taken exactly as written; unlike folders, they get no
    // trailing separator.
    QTest::newRow("a school's own exchange and update server")
        << none
        << QByteArray("[Tauschboerse]\nTauschboerseDefZentral=1\nAGB_akzeptiert=1\n"
                      "ServerAdresse=https://tb.schule.example/tb\n"
                      "AGBAdresse=https://tb.schule.example/agb.html\n"
                      "[UpdateCheck]\nUpdateCheckDefZentral=1\n"
                      "UpdateAdresse=https://tb.schule.example/tb\n")
        << QVariantMap{{u"AGBAkzeptiert"_s, true},
                       {u"TB-ServerAdresse"_s, u"https://tb.schule.example/tb"_s},
                       {u"TB-AGBAdresse"_s, u"https://tb.schule.example/agb.html"_s},
                       {u"UpdateAdresse"_s, u"https://tb.schule.example/tb"_s}};
    // A switched-off section changes nothing, not even the address or the clearing of the access
    // code by AGB_akzeptiert=0.
    QTest::newRow("server address in a disabled section changes nothing")
        << none << QByteArray("[Tauschboerse]\nServerAdresse=http://x.example/\n") << none;
    QTest::newRow("AGB in a disabled section changes nothing")
        << userCode << QByteArray("[Tauschboerse]\nZugangscode=NEU-2\nAGB_akzeptiert=0\n") << none;

    // The other sections.
    QTest::newRow("Proxy") << none
                           << QByteArray(
                                  "[Proxy]\nProxyDefZentral=1\nProxyServer=proxy.schule.local\n"
                                  "ProxyPort=3128\nProxyBenutzer=schule\nProxyPasswort=pw=1\n")
                           << QVariantMap{{u"ProxyServer"_s, u"proxy.schule.local"_s},
                                          {u"ProxyPort"_s, 3128},
                                          {u"ProxyBenutzer"_s, u"schule"_s},
                                          {u"ProxyPasswort"_s, u"pw=1"_s}};
    // In the Proxy row above, the port is read as the number 3128, and the password "pw=1" keeps
    // everything after the first equals sign.
    QTest::newRow("Proxy disabled")
        << none << QByteArray("[Proxy]\nProxyServer=proxy.schule.local\n") << none;
    // Unlike [Optionen], missing keys here reset to defaults: Name1 AB becomes V1, Hint3 becomes
    // "Programmverknüpfung 3", and the keyboard path becomes lw::DefaultOnScreenKeyboard(). The
    // per-user Verknuepfung2 is not in "changes", so it must stay /usr/bin/gimp.
    QTest::newRow("Verknuepfungsfelder, missing keys take their defaults")
        << QVariantMap{{u"Opt-Verknuepfung2"_s, u"/usr/bin/gimp"_s},
                       {u"Opt-VerknuepfungName1"_s, u"AB"_s},
                       {u"Opt-VerknuepfungHint3"_s, u"Rechner"_s},
                       {u"Opt-VerknuepfungT"_s, u"/usr/bin/florence"_s},
                       {u"Opt-VerknuepfungHintT"_s, u"Tasten"_s}}
        << QByteArray("[Verknuepfungsfelder]\nVerknuepfungDefZentral=1\n"
                      "Verknuepfung1Datei=/usr/bin/kcalc\n")
        << QVariantMap{{u"Opt-Verknuepfung1"_s, u"/usr/bin/kcalc"_s},
                       {u"Opt-VerknuepfungName1"_s, u"V1"_s},
                       {u"Opt-VerknuepfungHint3"_s, u"Programmverknüpfung 3"_s},
                       {u"Opt-VerknuepfungT"_s, lw::DefaultOnScreenKeyboard()},
                       {u"Opt-VerknuepfungHintT"_s, u"Bildschirmtastatur"_s}};
    // The file names differ from the program keys: VerknuepfungNDatei, NBeschriftung and NHinweis
    // set Opt-VerknuepfungN, VerknuepfungNameN and VerknuepfungHintN.
    QTest::newRow("Verknuepfungsfelder, every key")
        << none
        << QByteArray("[Verknuepfungsfelder]\nVerknuepfungDefZentral=1\n"
                      "Verknuepfung3Datei=/usr/bin/c\nVerknuepfung2Beschriftung=B2\n"
                      "Verknuepfung3Hinweis=Hinweis 3\n"
                      "VerknuepfungBildschirmtastatur=/usr/bin/onboard\n"
                      "VerknuepfungBildschirmtastaturHinweis=Tasten\n")
        << QVariantMap{{u"Opt-Verknuepfung3"_s, u"/usr/bin/c"_s},
                       {u"Opt-VerknuepfungName2"_s, u"B2"_s},
                       {u"Opt-VerknuepfungHint3"_s, u"Hinweis 3"_s},
                       {u"Opt-VerknuepfungT"_s, u"/usr/bin/onboard"_s},
                       {u"Opt-VerknuepfungHintT"_s, u"Tasten"_s}};
    // The NetzKom folder gets a trailing slash like the [Ordner] folders; the channel name is kept
    // as written.
    QTest::newRow("NetzKom") << none
                             << QByteArray(
                                    "[NetzKom]\nNetzKomDefZentral=1\nNetzKomOrdner=/srv/kom\n"
                                    "NetzKomKanal=KLASSE-7\nNetzKomVerfahren=2\n")
                             << QVariantMap{{u"NetzKomOrdner"_s, u"/srv/kom/"_s},
                                            {u"NetzKomKanal"_s, u"KLASSE-7"_s},
                                            {u"NetzKomVerfahren"_s, 2}};
    // UpdateCheck=1 becomes the boolean StartUpdatePruefen.
    QTest::newRow("UpdateCheck") << none
                                 << QByteArray("[UpdateCheck]\nUpdateCheckDefZentral=1\n"
                                               "UpdateCheck=1\n")
                                 << QVariantMap{{u"StartUpdatePruefen"_s, true}};
    // Sound file names and feedback texts are copied as given, with no folder or separator added.
    QTest::newRow("Uebungsrueckmeldung")
        << none
        << QByteArray("[Uebungsrueckmeldung]\nUebungsrueckmeldungDefZentral=1\n"
                      "RichtigTonDatei=ja.wav\nFalschTonDatei=nein.wav\nRichtigText=Gut!\n"
                      "FalschText=Schade!\nMCRichtigText=OK:\nMCFalschText=Nein:\n"
                      "MCFehlendText=Fehlt:\n")
        << QVariantMap{{u"Opt-Uebungsrueckmeldung-RichtigTonDatei"_s, u"ja.wav"_s},
                       {u"Opt-Uebungsrueckmeldung-FalschTonDatei"_s, u"nein.wav"_s},
                       {u"Opt-Uebungsrueckmeldung-RichtigText"_s, u"Gut!"_s},
                       {u"Opt-Uebungsrueckmeldung-FalschText"_s, u"Schade!"_s},
                       {u"Opt-Uebungsrueckmeldung-MCRichtigText"_s, u"OK:"_s},
                       {u"Opt-Uebungsrueckmeldung-MCFalschText"_s, u"Nein:"_s},
                       {u"Opt-Uebungsrueckmeldung-MCFehlendText"_s, u"Fehlt:"_s}};
    // [Start] needs no switch, and Themenordner gets no trailing slash, unlike the [Ordner]
    // folders.
    QTest::newRow("Themenordner is always read")
        << none << QByteArray("[Start]\nThemenordner=/srv/themen\n")
        << QVariantMap{{u"Themenordner"_s, u"/srv/themen"_s}};

    // Text forms of a file written by hand.
    QTest::newRow("commas, equals signs and blanks in values")
        << none
        << QByteArray("[Uebungsrueckmeldung]\r\nUebungsrueckmeldungDefZentral = 1\r\n"
                      "  RichtigText =  Gut, weiter so!  \r\nFalschText=a=b, c\r\n"
                      "MCRichtigText=\"  mit Rand  \"\r\nMCFalschText=\r\n")
        << QVariantMap{{u"Opt-Uebungsrueckmeldung-RichtigText"_s, u"Gut, weiter so!"_s},
                       {u"Opt-Uebungsrueckmeldung-FalschText"_s, u"a=b, c"_s},
                       {u"Opt-Uebungsrueckmeldung-MCRichtigText"_s, u"  mit Rand  "_s},
                       {u"Opt-Uebungsrueckmeldung-MCFalschText"_s, u""_s}};
    // The row above covers hand-written text: CRLF line ends are accepted, blanks around names and
    // values are trimmed, commas and later equals signs stay in the value, double quotes keep
    // inner blanks, and an empty value sets an empty string. Here a leading UTF-8 byte order mark
    // must not spoil the first section name.
    QTest::newRow("UTF-8 with byte order mark")
        << none
        << QByteArray("\xEF\xBB\xBF[Optionen]\nOptionenDefZentral=1\n"
                      "Schriftart=Gr\xC3\xBC\xC3\x9F"
                      "e \xE2\x82\xAC\n")
        << QVariantMap{{u"Opt-Schriftart"_s, u"Grüße €"_s}};
    // Bytes that are not valid UTF-8 are read as Windows-1252, giving the same text as the UTF-8
    // row.
    QTest::newRow("Windows-1252") << none
                                  << QByteArray(
                                         "[Optionen]\nOptionenDefZentral=1\nSchriftart=Gr\xFC\xDF"
                                         "e \x80\n")
                                  << QVariantMap{{u"Opt-Schriftart"_s, u"Grüße €"_s}};
    // Lines starting with ; or # are comments, so the commented-out switch 0 has no effect. Of two
    // equal keys the first wins (WerkzeugPos 1, not 0), and a line without "=" is skipped.
    QTest::newRow("comments and the first of two keys")
        << none
        << QByteArray("; Zentrale Einstellungen\n[Optionen]\n;OptionenDefZentral=0\n"
                      "# Kommentar\nOptionenDefZentral=1\nWerkzeugPos=1\nWerkzeugPos=0\n"
                      "Zeile ohne Gleichheitszeichen\n")
        << QVariantMap{{u"Opt-WerkzeugPos"_s, 1}};
    // A key above the first section header belongs to no section and is not read, even though
    // Themenordner needs no switch.
    QTest::newRow("key before any section is ignored")
        << none << QByteArray("Themenordner=/falsch\n[Start]\n") << none;
}

// Runs one row: it writes the file, reads the per-user values, takes a snapshot, reads the central
// file and compares.
void TestCentralSettings::sections()
{
    QFETCH(QVariantMap, user);
    QFETCH(QByteArray, ini);
    QFETCH(QVariantMap, changes);

    // QTemporaryDir removes the directory and config.ini when it goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = lwtest::writeFile(dir.filePath(u"config.ini"_s), ini);
    QVERIFY(!path.isEmpty());

    // The in-memory store stands in for the per-user settings; lw::ReadSettings copies its values
    // over the fixed defaults, so every row starts from the same known state.
    lw::MemorySettingsStore store;
    for (auto it = user.cbegin(); it != user.cend(); ++it)
        store.setValue(it.key(), it.value());
    lw::ProgramSettings s = lwtest::fixedDefaults();
    lw::ReadSettings(store, s);
    const QVariantMap before = lwtest::snapshot(s);
    // The per-user values really are in place, or precedence would prove nothing.
    const QString userDiff = lwtest::differences(lwtest::overlaid(before, user), before);
    QVERIFY2(userDiff.isEmpty(), qPrintable(userDiff));

    lw::ReadCentralSettings(path, s);
    // The expected state is the earlier snapshot with "changes" laid over it; differences returns
    // readable text that names every field that does not match, and is empty on agreement.
    const QString diff =
        lwtest::differences(lwtest::overlaid(before, changes), lwtest::snapshot(s));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// A path with no file, or a folder in its place, must leave every field alone, including those
// that an enabled section would reset or clear.
void TestCentralSettings::missingFile_changesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Values that an enabled section would reset or clear.
    lw::ProgramSettings before = lwtest::fixedDefaults();
    // Each value is one that a read file could alter: the AGB rule empties the code, a missing
    // scale factor gives 100, a missing name gives V1, and [Start] sets Themenordner without a
    // switch.
    before.TBZugangscode = u"ABC-123"_s;
    before.ArbeitsblattSkalFak = 75.0;
    before.VerknuepfungName[0] = u"AB"_s;
    before.Themenordner = u"/srv/themen/"_s;
    lw::ProgramSettings s = before;
    lw::ReadCentralSettings(dir.filePath(u"config.ini"_s), s);
    // The whole struct is compared, so any field touched by the failed read shows up.
    QVERIFY(s == before);
    // A folder where the file should be is no file either.
    lw::ReadCentralSettings(dir.path(), s);
    QVERIFY(s == before);
}

// No window is needed here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestCentralSettings)
#include "tst_centralsettings.moc"
