/*
 * Supplies reference data for settings tests: a fixed installation, its defaults, a flattening of
 * a settings record into a name-to-value map, a readable diff of two such maps, and a set of
 * non-default values. snapshot runs WriteSettings into a fresh in-memory store, copies every
 * stored name, then adds by hand the fields not written there. The maps from snapshot, overlaid
 * and changedValues share one key space. differences can therefore compare any two of them name by
 * name, reporting type and value mismatches.
 */
#include "settingsfixture.h"

#include "platform/settingsstore.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace lwtest {

lw::ProgramFolders fixedFolders()
{
    // The predicate answers true for every folder it is asked about, so the located folders come
    // from these two fixed strings alone and no real folder is checked by it.
    return lw::LocateProgramFolders(u"/opt/lernwerk"_s, u"/home/lehrer/.local/share/Lernwerk"_s,
                                    [](const QString&) { return true; });
}

lw::ProgramSettings fixedDefaults()
{
    return lw::DefaultSettings(fixedFolders());
}

QVariantMap snapshot(const lw::ProgramSettings& s)
{
    // A new store holds only what WriteSettings put there, so names() below lists exactly the
    // stored keys of s.
    lw::MemorySettingsStore store;
    lw::WriteSettings(store, s);
    QVariantMap result;
    const QStringList names = store.names();
    // The value is dereferenced unchecked; each name comes from names() of this same store.
    for (const QString& name : names)
        result.insert(name, *store.value(name));
    // These fields are added by hand under their own names; if a store name matched one of them,
    // this insert would overwrite the stored value.
    result.insert(u"TB-Zugangscode"_s, s.TBZugangscode);
    result.insert(u"TB-Kennwort"_s, s.TBKennwort);
    result.insert(u"ProxyServer"_s, s.ProxyServer);
    result.insert(u"ProxyPort"_s, s.ProxyPort);
    result.insert(u"ProxyBenutzer"_s, s.ProxyBenutzer);
    result.insert(u"ProxyPasswort"_s, s.ProxyPasswort);
    result.insert(u"Themenordner"_s, s.Themenordner);
    result.insert(u"AGBAkzeptiert"_s, s.AGBAkzeptiert);
    return result;
}

namespace {

bool same(const QVariant& a, const QVariant& b)
{
    // The types must match first, so int 1 against double 1.0, or the string "1" against int 1,
    // counts as a difference.
    if (a.typeId() != b.typeId())
        return false;
    // Doubles are compared with plain ==, with no tolerance: 0.1 + 0.2 differs from 0.3.
    if (a.typeId() == QMetaType::Double)
        return a.toDouble() == b.toDouble();
    return a == b;
}

QString describe(const QVariant& v)
{
    // QVariantMap::value returns an invalid QVariant for a missing name, so a name present on one
    // side only shows as (none).
    if (!v.isValid())
        return u"(none)"_s;
    // Seventeen significant digits keep distinct doubles apart in the text; for example, 0.1 + 0.2
    // prints as 0.30000000000000004. Other values are quoted so blanks at either end stay visible.
    const QString text = v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 17)
                                                         : QString(u'"' + v.toString() + u'"');
    // The type name comes first, so int 3 reads as: int "3".
    return QString::fromLatin1(v.typeName()) + u' ' + text;
}

} // namespace

QString differences(const QVariantMap& expected, const QVariantMap& actual)
{
    QStringList lines;
    // Names from both maps are merged and deduplicated, so a key that only one side has is
    // reported as well. Lines follow expected's sorted keys, then actual's extra keys.
    QStringList names = expected.keys() + actual.keys();
    names.removeDuplicates();
    for (const QString& name : std::as_const(names)) {
        const QVariant e = expected.value(name);
        const QVariant a = actual.value(name);
        if (!same(e, a))
            lines.append(name + u": expected " + describe(e) + u", got " + describe(a));
    }
    // No differing name leaves the list empty, and joining it gives the empty string that means
    // equal.
    return lines.join(u'\n');
}

// expected is taken by value, so the caller's map is left unchanged; names in changes that
// expected lacks are added, not dropped.
QVariantMap overlaid(QVariantMap expected, const QVariantMap& changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        expected.insert(it.key(), it.value());
    return expected;
}

QVariantMap changedValues()
{
    QVariantMap v;
    v[u"Opt-Sound"_s] = false;
    v[u"Opt-UebNameEingabe"_s] = false;
    v[u"Opt-UebStatusInfo"_s] = false;
    v[u"Opt-AutoProtSpeichern"_s] = true;
    v[u"Opt-ErgebBestListEintragen"_s] = true;
    v[u"Opt-UebErgebAnzeigen"_s] = false;

    v[u"NetzKomOrdner"_s] = u"//server/kom, Klasse 7/"_s;
    v[u"NetzKomKanal"_s] = u"KLASSE-7"_s;
    v[u"NetzKomVerfahren"_s] = 2;

    v[u"Opt-ChronikOrdner"_s] = u"/home/lehrer/Chronik/"_s;
    v[u"Opt-TauschboerseOrdner"_s] = u"C:\\Daten\\Tauschbörse\\"_s;
    v[u"Opt-ProtOrdner"_s] = u"/srv/prot=1/"_s;
    v[u"Opt-BestListOrdner"_s] = u"/srv/best;list/"_s;
    v[u"Opt-BilderGalerieOrdner"_s] = u"/srv/#galerie/"_s;

    v[u"Opt-Verknuepfung1"_s] = u"/usr/bin/gimp"_s;
    v[u"Opt-Verknuepfung2"_s] = u"\"/opt/mit blank/prog\""_s;
    v[u"Opt-Verknuepfung3"_s] = u"%SystemRoot%\\notepad.exe"_s;
    v[u"Opt-VerknuepfungName1"_s] = u"GI"_s;
    v[u"Opt-VerknuepfungName2"_s] = u"ÄÖÜ"_s;
    v[u"Opt-VerknuepfungName3"_s] = u"[3]"_s;
    v[u"Opt-VerknuepfungHint1"_s] = u"Bildbearbeitung"_s;
    v[u"Opt-VerknuepfungHint2"_s] = u"  eingerückt  "_s;
    v[u"Opt-VerknuepfungHint3"_s] = u"Zeile 1\r\nZeile 2\tEnde"_s;
    v[u"Opt-VerknuepfungT"_s] = u"/usr/bin/onboard --xid"_s;
    v[u"Opt-VerknuepfungHintT"_s] = u"Tastatur"_s;

    v[u"Opt-Webadresse"_s] = u"https://schule.test/lernwerk?a=1&b=ä"_s;
    v[u"Opt-WerkzeugPos"_s] = 1;
    v[u"StartUpdatePruefen"_s] = true;

    // None of these has a short decimal form. 0.4 + 1e-15 differs from 0.4 only in its last
    // digits, so any rounding on the way through the store shows up in differences.
    const double noten[] = {0.9, 0.1 + 0.2, 1.0 / 3.0, 0.4 + 1e-15, 2.5e-5};
    for (int i = 0; i < 5; ++i)
        v[QString(u"Opt-NoteMinQuote"_s + QString::number(i + 1))] = noten[i];
    // The fifteen values run from 0.26 (i = 0) to 0.96 (i = 14), up to rounding, because they are
    // computed in double arithmetic rather than written as literals.
    for (int i = 0; i < 15; ++i)
        v[QString(u"Opt-PunkteMinQuote"_s + QString::number(i + 1))] = 0.26 + 0.05 * i;
    v[u"Opt-BewertSkala"_s] = 1;
    v[u"Opt-Schriftart"_s] = u"Times New Roman"_s;

    v[u"Opt-Uebungsrueckmeldung-RichtigTonDatei"_s] = u"richtig2.wav"_s;
    v[u"Opt-Uebungsrueckmeldung-FalschTonDatei"_s] = u"falsch2.wav"_s;
    v[u"Opt-Uebungsrueckmeldung-RichtigText"_s] = u"Super, weiter so!"_s;
    v[u"Opt-Uebungsrueckmeldung-FalschText"_s] = u"Leider falsch = 0 Punkte"_s;
    v[u"Opt-Uebungsrueckmeldung-MCRichtigText"_s] = u"Korrekt:"_s;
    v[u"Opt-Uebungsrueckmeldung-MCFalschText"_s] = u"Fehler:"_s;
    v[u"Opt-Uebungsrueckmeldung-MCFehlendText"_s] = u"Vergessen:"_s;

    // 100/7 is 14.285714…, a fraction that never ends in decimal.
    v[u"Opt-ArbeitsblattSkalFak"_s] = 100.0 / 7.0;

    v[u"UebOpt-AbfrageModus"_s] = 3;
    v[u"UebOpt-ZeitLimit"_s] = 1;
    // Minutes and seconds are held as strings, so a reader that returned them as numbers would
    // fail the type check in same().
    v[u"UebOpt-ZLimitMin"_s] = u"12"_s;
    v[u"UebOpt-ZLimitSek"_s] = u"30"_s;
    v[u"UebOpt-ZuordnungRichtig"_s] = 1;
    v[u"UebOpt-ZuordnungFalsch"_s] = 1;
    v[u"UebOpt-Zuordnungstexte"_s] = 0;
    v[u"UebOpt-Zuordnungsziele"_s] = 2;
    v[u"UebOpt-AnzZeichenVorgeben"_s] = true;

    v[u"UebOptFragen-ZuordnungFalsch"_s] = 1;
    v[u"UebOptFragen-Zuordnungstexte"_s] = 0;
    v[u"UebOptFragen-Zeitlimit"_s] = 2;
    v[u"UebOptFragen-ZLimitMin"_s] = u"5"_s;
    v[u"UebOptFragen-ZLimitSek"_s] = u"15"_s;
    v[u"UebOptFragen-Zuordnungsziele"_s] = 0;

    v[u"UebOptKorb-AbfrageModus"_s] = 1;
    v[u"UebOptKorb-Zeitlimit"_s] = 1;
    v[u"UebOptKorb-ZLimitMin"_s] = u"7"_s;
    v[u"UebOptKorb-ZLimitSek"_s] = u"45"_s;

    v[u"TB-Benutzer"_s] = u"@LW-01234567890123456789"_s;
    v[u"TB-Name"_s] = u"Müller, Hans"_s;
    v[u"TB-Email"_s] = u"h.mueller@schule.example"_s;
    v[u"TB-ServerAdresse"_s] = u"https://tb.schule.example/tauschboerse?a=1&b=2"_s;
    v[u"TB-AGBAdresse"_s] = u"https://tb.schule.example/agb.html#Punkt 3"_s;
    v[u"UpdateAdresse"_s] = u"http://[::1]:8080/update"_s;
    v[u"UpdateInfoAdresse"_s] = u"https://tb.schule.example/neu; Version=\"5,1\""_s;

    v[u"Dok-SeitRatioArt"_s] = 0;
    v[u"Dok-SeitRatioBreite"_s] = 16;
    v[u"Dok-SeitRatioHoehe"_s] = 9;
    v[u"Dok-SeitRatioNeuesBlattVollflaeche"_s] = false;

    v[u"EditorSchriftart-FontName"_s] = u"Courier New"_s;
    v[u"EditorSchriftart-FontSize"_s] = 14;
    v[u"EditorSchriftart-FontFett"_s] = true;

    v[u"Symbolstempel-Zeichen"_s] = u"€ü@\"#;=,[x"_s;
    // i < 6 covers i = 0 to 5, so names 1 to 6 get one font and names 7 to 10 the other.
    for (int i = 0; i < 10; ++i)
        v[QString(u"Symbolstempel-Fontname"_s + QString::number(i + 1))] =
            i < 6 ? u"DejaVu Sans"_s : u"Wingdings"_s;
    return v;
}

} // namespace lwtest
