/*
 * Reads and writes the per-user program settings through a SettingsStore, and builds their
 * installation defaults. A single template walks every stored field together with its key.
 * ReadSettings uses it to pick the typed reader for each field, and WriteSettings uses it to store
 * each field as a variant, so both directions share one order and spelling. Reading then gives
 * every folder a trailing separator and takes the two exchange secrets only when they are present,
 * flagging that they were found. Writing removes those secret entries before syncing. Reading
 * overlays the values already in the struct, so DefaultSettings' result should be in place first.
 */
#include "programsettings.h"

#include "platform/settingsstore.h"
#include "programfolders.h"

#include <QStandardPaths>
#include <type_traits>

namespace lw {

namespace {

// The two exchange secrets stay out of the walked list: they are read only when present and are
// removed on every write.
const QString kZugangscode = QStringLiteral("TB-Zugangscode");
const QString kKennwort = QStringLiteral("TB-Kennwort");

// Stored names count from one. Index 0 of "Opt-NoteMinQuote" becomes "Opt-NoteMinQuote1", and
// index 4 becomes "Opt-NoteMinQuote5".
QString numbered(const QString& name, std::size_t index)
{
    return name + QString::number(index + 1);
}

// The one list of stored values: ReadSettings and WriteSettings both walk it, so a
// name cannot be read under one spelling and written under another. S is
// ProgramSettings or const ProgramSettings; visit(name, field) is called per value.
template <class S, class Visit> void forEachStoredValue(S& s, Visit&& visit)
{
    // Fields not visited here are neither read nor written through this list. These include the
    // proxy values, Themenordner, AGBAkzeptiert, LogPixels, the two secrets and the found flags.
    visit(QStringLiteral("Opt-Sound"), s.Sound);
    visit(QStringLiteral("Opt-UebNameEingabe"), s.UebNameEingabe);
    visit(QStringLiteral("Opt-UebStatusInfo"), s.UebStatusInfo);
    visit(QStringLiteral("Opt-AutoProtSpeichern"), s.AutoProtSpeichern);
    visit(QStringLiteral("Opt-ErgebBestListEintragen"), s.ErgebBestListEintragen);
    visit(QStringLiteral("Opt-UebErgebAnzeigen"), s.UebErgebAnzeigen);

    visit(QStringLiteral("NetzKomOrdner"), s.NetzKomOrdner);
    visit(QStringLiteral("NetzKomKanal"), s.NetzKomKanal);
    visit(QStringLiteral("NetzKomVerfahren"), s.NetzKomVerfahren);

    visit(QStringLiteral("Opt-ChronikOrdner"), s.ChronikOrdner);
    visit(QStringLiteral("Opt-TauschboerseOrdner"), s.TauschboerseOrdner);
    visit(QStringLiteral("Opt-ProtOrdner"), s.ProtOrdner);
    visit(QStringLiteral("Opt-BestListOrdner"), s.BestListOrdner);
    visit(QStringLiteral("Opt-BilderGalerieOrdner"), s.BilderGalerieOrdner);

    // All three link arrays are walked with the length of Verknuepfung, so they must keep the same
    // size. Each index gives three keys; index 2 gives "Opt-Verknuepfung3",
    // "Opt-VerknuepfungName3" and "Opt-VerknuepfungHint3".
    for (std::size_t i = 0; i < s.Verknuepfung.size(); ++i) {
        visit(numbered(QStringLiteral("Opt-Verknuepfung"), i), s.Verknuepfung[i]);
        visit(numbered(QStringLiteral("Opt-VerknuepfungName"), i), s.VerknuepfungName[i]);
        visit(numbered(QStringLiteral("Opt-VerknuepfungHint"), i), s.VerknuepfungHint[i]);
    }
    visit(QStringLiteral("Opt-VerknuepfungT"), s.VerknuepfungT);
    visit(QStringLiteral("Opt-VerknuepfungHintT"), s.VerknuepfungHintT);

    visit(QStringLiteral("Opt-Webadresse"), s.Webadresse);
    visit(QStringLiteral("Opt-WerkzeugPos"), s.WerkzeugPos);
    visit(QStringLiteral("StartUpdatePruefen"), s.StartUpdatePruefen);

    // This gives five grade keys and fifteen point keys, numbered from one.
    for (std::size_t i = 0; i < s.NoteMinQuote.size(); ++i)
        visit(numbered(QStringLiteral("Opt-NoteMinQuote"), i), s.NoteMinQuote[i]);
    for (std::size_t i = 0; i < s.PunkteMinQuote.size(); ++i)
        visit(numbered(QStringLiteral("Opt-PunkteMinQuote"), i), s.PunkteMinQuote[i]);
    visit(QStringLiteral("Opt-BewertSkala"), s.BewertSkala);
    visit(QStringLiteral("Opt-Schriftart"), s.Schriftart);

    visit(QStringLiteral("Opt-Uebungsrueckmeldung-RichtigTonDatei"),
          s.UebungsrueckmeldungRichtigTonDatei);
    visit(QStringLiteral("Opt-Uebungsrueckmeldung-FalschTonDatei"),
          s.UebungsrueckmeldungFalschTonDatei);
    visit(QStringLiteral("Opt-Uebungsrueckmeldung-RichtigText"), s.UebungsrueckmeldungRichtigText);
    visit(QStringLiteral("Opt-Uebungsrueckmeldung-FalschText"), s.UebungsrueckmeldungFalschText);
    visit(QStringLiteral("Opt-Uebungsrueckmeldung-MCRichtigText"),
          s.UebungsrueckmeldungMCRichtigText);
    visit(QStringLiteral("Opt-Uebungsrueckmeldung-MCFalschText"),
          s.UebungsrueckmeldungMCFalschText);
    visit(QStringLiteral("Opt-Uebungsrueckmeldung-MCFehlendText"),
          s.UebungsrueckmeldungMCFehlendText);

    visit(QStringLiteral("Opt-ArbeitsblattSkalFak"), s.ArbeitsblattSkalFak);

    visit(QStringLiteral("UebOpt-AbfrageModus"), s.UebOpt.AbfrageModus);
    visit(QStringLiteral("UebOpt-ZeitLimit"), s.UebOpt.ZeitLimit);
    visit(QStringLiteral("UebOpt-ZLimitMin"), s.UebOpt.ZLimitMin);
    visit(QStringLiteral("UebOpt-ZLimitSek"), s.UebOpt.ZLimitSek);
    visit(QStringLiteral("UebOpt-ZuordnungRichtig"), s.UebOpt.ZuordnungRichtig);
    visit(QStringLiteral("UebOpt-ZuordnungFalsch"), s.UebOpt.ZuordnungFalsch);
    visit(QStringLiteral("UebOpt-Zuordnungstexte"), s.UebOpt.Zuordnungstexte);
    visit(QStringLiteral("UebOpt-Zuordnungsziele"), s.UebOpt.Zuordnungsziele);
    visit(QStringLiteral("UebOpt-AnzZeichenVorgeben"), s.UebOpt.AnzZeichenVorgeben);

    visit(QStringLiteral("UebOptFragen-ZuordnungFalsch"), s.UebOptFragen.ZuordnungFalsch);
    visit(QStringLiteral("UebOptFragen-Zuordnungstexte"), s.UebOptFragen.Zuordnungstexte);
    visit(QStringLiteral("UebOptFragen-Zeitlimit"), s.UebOptFragen.Zeitlimit);
    visit(QStringLiteral("UebOptFragen-ZLimitMin"), s.UebOptFragen.ZLimitMin);
    visit(QStringLiteral("UebOptFragen-ZLimitSek"), s.UebOptFragen.ZLimitSek);
    visit(QStringLiteral("UebOptFragen-Zuordnungsziele"), s.UebOptFragen.Zuordnungsziele);

    visit(QStringLiteral("UebOptKorb-AbfrageModus"), s.UebOptKorb.AbfrageModus);
    visit(QStringLiteral("UebOptKorb-Zeitlimit"), s.UebOptKorb.Zeitlimit);
    visit(QStringLiteral("UebOptKorb-ZLimitMin"), s.UebOptKorb.ZLimitMin);
    visit(QStringLiteral("UebOptKorb-ZLimitSek"), s.UebOptKorb.ZLimitSek);

    visit(QStringLiteral("TB-Benutzer"), s.TBBenutzer);
    visit(QStringLiteral("TB-Name"), s.TBName);
    visit(QStringLiteral("TB-Email"), s.TBEmail);
    visit(QStringLiteral("TB-ServerAdresse"), s.TBServerAdresse);
    visit(QStringLiteral("TB-AGBAdresse"), s.TBAGBAdresse);
    visit(QStringLiteral("UpdateAdresse"), s.UpdateAdresse);
    visit(QStringLiteral("UpdateInfoAdresse"), s.UpdateInfoAdresse);

    // These fields come from the DokSeitRatioEinstellungen base of ProgramSettings.
    visit(QStringLiteral("Dok-SeitRatioArt"), s.DokSeitRatioArt);
    visit(QStringLiteral("Dok-SeitRatioBreite"), s.DokSeitRatioBreite);
    visit(QStringLiteral("Dok-SeitRatioHoehe"), s.DokSeitRatioHoehe);
    visit(QStringLiteral("Dok-SeitRatioNeuesBlattVollflaeche"),
          s.DokSeitRatioNeuesBlattVollflaeche);

    visit(QStringLiteral("EditorSchriftart-FontName"), s.EditorSchriftartFontName);
    visit(QStringLiteral("EditorSchriftart-FontSize"), s.EditorSchriftartFontSize);
    visit(QStringLiteral("EditorSchriftart-FontFett"), s.EditorSchriftartFontFett);

    visit(QStringLiteral("Symbolstempel-Zeichen"), s.SymbolstempelZeichen);
    // Ten font keys, one per stamp, numbered from one.
    for (std::size_t i = 0; i < s.SymbolstempelFontname.size(); ++i)
        visit(numbered(QStringLiteral("Symbolstempel-Fontname"), i), s.SymbolstempelFontname[i]);
}

} // namespace

QString DefaultOnScreenKeyboard()
{
#ifdef Q_OS_WIN
    // The path is built from the SystemRoot environment variable; nothing checks that the file
    // exists.
    return qEnvironmentVariable("SystemRoot") + QStringLiteral("\\system32\\osk.exe");
#else
    // The programs are tried in this order, so onboard wins when both are on the search path.
    for (const QString& program : {QStringLiteral("onboard"), QStringLiteral("florence")}) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty())
            return path;
    }
    return {};
#endif
}

ProgramSettings DefaultSettings(const ProgramFolders& folders)
{
    ProgramSettings s;
    // Only the six write folders and the keyboard differ from the struct defaults. The network
    // communication folder takes the Kom folder.
    s.NetzKomOrdner = folders.Kom;
    s.ChronikOrdner = folders.Chronik;
    s.TauschboerseOrdner = folders.Tauschboerse;
    s.ProtOrdner = folders.Protokolle;
    s.BestListOrdner = folders.Bestenlisten;
    s.BilderGalerieOrdner = folders.BilderGalerie;
    s.VerknuepfungT = DefaultOnScreenKeyboard();
    return s;
}

void ReadSettings(const SettingsStore& store, ProgramSettings& s)
{
    // Each reader gets the field's current value as its fallback, which is why the defaults must
    // already be in s. Any field type other than bool, int or double is read with readString.
    forEachStoredValue(s, [&store](const QString& name, auto& field) {
        using T = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<T, bool>)
            field = readBool(store, name, field);
        else if constexpr (std::is_same_v<T, int>)
            field = readInt(store, name, field);
        else if constexpr (std::is_same_v<T, double>)
            field = readDouble(store, name, field);
        else
            field = readString(store, name, field);
    });

    // Folders are held with a trailing separator, also when one was typed without.
    for (QString* folder : {&s.NetzKomOrdner, &s.ChronikOrdner, &s.TauschboerseOrdner,
                            &s.ProtOrdner, &s.BestListOrdner, &s.BilderGalerieOrdner})
        *folder = WithTrailingSeparator(*folder);

    // The presence of the entry decides, not its content. The found flag is set only when the
    // entry exists.
    if (store.value(kZugangscode)) {
        s.TBZugangscode = readString(store, kZugangscode, s.TBZugangscode);
        s.PlainZugangscodeFound = true;
    }
    if (store.value(kKennwort)) {
        s.TBKennwort = readString(store, kKennwort, s.TBKennwort);
        s.PlainKennwortFound = true;
    }
    // Recomputed from the two flags on every read, so it always matches them afterwards.
    s.PlainSecretsFound = s.PlainZugangscodeFound || s.PlainKennwortFound;
}

bool WriteSettings(SettingsStore& store, const ProgramSettings& s)
{
    forEachStoredValue(s, [&store](const QString& name, const auto& field) {
        // Every visited field is written, including those still at their defaults.
        store.setValue(name, QVariant::fromValue(field));
    });
    // The removal comes after the values are written and before sync, so the secret entries vanish
    // in the same sync that stores the rest.
    store.remove(kZugangscode);
    store.remove(kKennwort);
    // The caller learns only the outcome of the sync.
    return store.sync();
}

} // namespace lw
