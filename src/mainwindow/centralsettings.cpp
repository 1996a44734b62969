/*
 * Reads a central INI file and lets it override program settings one section at a time. The file
 * is decoded as UTF-8, or as Windows-1252 when it is not valid UTF-8, and IniFile parses it into
 * sections whose names and keys are case-folded. A CentralSection wraps one section and copies its
 * values into settings fields through typed take overloads. The kSections table pairs each section
 * with a switch key and a reader function, and ReadCentralSettings runs a reader only when its
 * switch is on. The Themenordner key of the Start section is read in every case.
 */
#include "centralsettings.h"

#include "platform/cp1252.h"
#include "platform/settingsstore.h"
#include "programfolders.h"
#include "programsettings.h"

#include <optional>
#include <QFile>
#include <QHash>
#include <QStringDecoder>

namespace lw {

namespace {

// Decodes with strict UTF-8 first. Any invalid sequence, such as a lone 0xE4 byte, makes the whole
// file fall back to Windows-1252, and a leading byte order mark is dropped only on the UTF-8 path.
QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return fromCp1252(bytes);
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return text;
}

// Removes exactly one pair of matching outer quotes: `"abc"` gives abc, while `"abc'` and a single
// `"` stay unchanged.
QString unquoted(const QString& value)
{
    if (value.size() >= 2 && ((value.startsWith(u'"') && value.endsWith(u'"')) ||
                              (value.startsWith(u'\'') && value.endsWith(u'\''))))
        return value.mid(1, value.size() - 2);
    return value;
}

class IniFile {
public:
    using Section = QHash<QString, QString>; // case-folded key -> value

    // Returns nothing only when the file cannot be opened; an empty file gives an IniFile with no
    // sections.
    static std::optional<IniFile> read(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        IniFile ini;
        ini.parse(decodeText(file.readAll()));
        return ini;
    }

    // Empty when the file has no such section.
    Section section(const QString& name) const { return m_sections.value(name.toCaseFolded()); }

private:
    // Lines before the first section header are skipped, because there is no current section yet.
    // A header without ']' takes the rest of the line as its name, and a repeated header continues
    // the same section.
    void parse(const QString& text)
    {
        Section* current = nullptr;
        const auto lines = QStringView(text).split(u'\n');
        for (QStringView line : lines) {
            line = line.trimmed(); // also drops the '\r' of CR LF lines
            if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
                continue;
            if (line.startsWith(u'[')) {
                const qsizetype end = line.indexOf(u']');
                const QStringView name = end < 0 ? line.mid(1) : line.mid(1, end - 1);
                current = &m_sections[name.trimmed().toString().toCaseFolded()];
                continue;
            }
            const qsizetype equals = line.indexOf(u'=');
            // Skips lines with no '=' and lines with an empty key. In "a=b=c" the key is a and the
            // value is "b=c".
            if (!current || equals <= 0)
                continue;
            const QString key = line.left(equals).trimmed().toString().toCaseFolded();
            // The first occurrence of a key wins, and later duplicates in the same section are
            // ignored.
            if (!current->contains(key))
                current->insert(key, unquoted(line.mid(equals + 1).trimmed().toString()));
        }
    }

    QHash<QString, Section> m_sections;
};

// One section of the file, with the ways a value replaces a setting.
class CentralSection {
public:
    // A section that is missing from the file gives an empty map, so every key lookup reports
    // missing.
    CentralSection(const IniFile& ini, const QString& name)
        : m_values(ini.section(name))
    {}

    std::optional<QString> value(const QString& key) const
    {
        const auto it = m_values.constFind(key.toCaseFolded());
        if (it == m_values.cend())
            return std::nullopt;
        return *it;
    }

    // A switch counts as on when it reads as a non-zero number or a yes word.
    bool switchedOn(const QString& key) const
    {
        // A missing switch, or one that cannot be read as a boolean, counts as off.
        const auto text = value(key);
        return text && parseBool(*text).value_or(false);
    }

    // When the key is missing the field keeps its current value. A key with an empty value is
    // present and sets the field to empty.
    void take(const QString& key, QString& field) const
    {
        if (const auto text = value(key))
            field = *text;
    }
    // Unlike the form without a fallback, a missing key sets the fallback, so a switched-on
    // section resets the setting even where it leaves the key out.
    void take(const QString& key, QString& field, const QString& fallback) const
    {
        field = value(key).value_or(fallback);
    }
    // A present value is stored after passing through WithTrailingSeparator; a missing key leaves
    // the folder unchanged.
    void takeFolder(const QString& key, QString& field) const
    {
        if (const auto text = value(key))
            field = WithTrailingSeparator(*text);
    }
    // A value that cannot be read as the type counts as missing.
    void take(const QString& key, bool& field) const
    {
        field = parsed(key, parseBool).value_or(field);
    }
    void take(const QString& key, bool& field, bool fallback) const
    {
        field = parsed(key, parseBool).value_or(fallback);
    }
    void take(const QString& key, int& field) const
    {
        field = parsed(key, parseInt).value_or(field);
    }
    void take(const QString& key, int& field, int fallback) const
    {
        field = parsed(key, parseInt).value_or(fallback);
    }
    void take(const QString& key, double& field, double fallback) const
    {
        field = parsed(key, parseDouble).value_or(fallback);
    }
    // Given in percent. Keeping the share itself when the key is missing is the same as
    // writing back the share × 100, without the rounding of the round trip.
    void takePercent(const QString& key, double& share) const
    {
        // For example, "Note1=85" stores 0.85. A missing or non-numeric value leaves the share as
        // it was.
        if (const auto percent = parsed(key, parseDouble))
            share = *percent / 100.0;
    }

private:
    // The return type is whatever parse returns, which the callers use as an optional; a missing
    // key gives an empty one without calling parse.
    template <class Parse>
    auto parsed(const QString& key, Parse parse) const -> decltype(parse(QVariant()))
    {
        const auto text = value(key);
        if (!text)
            return std::nullopt;
        return parse(QVariant(*text));
    }

    QHash<QString, QString> m_values;
};

// Keys count from 1 while indices count from 0: ("Note", 0) gives "Note1", and ("Verknuepfung", 2,
// "Datei") gives "Verknuepfung3Datei".
QString numberedKey(const QString& prefix, std::size_t index, const QString& suffix = {})
{
    return prefix + QString::number(index + 1) + suffix;
}

void readProxy(const CentralSection& sec, ProgramSettings& s)
{
    sec.take(QStringLiteral("ProxyServer"), s.ProxyServer, QString());
    sec.take(QStringLiteral("ProxyPort"), s.ProxyPort, 0);
    sec.take(QStringLiteral("ProxyBenutzer"), s.ProxyBenutzer, QString());
    sec.take(QStringLiteral("ProxyPasswort"), s.ProxyPasswort, QString());
}

void readOrdner(const CentralSection& sec, ProgramSettings& s)
{
    sec.takeFolder(QStringLiteral("OrdnerChronik"), s.ChronikOrdner);
    sec.takeFolder(QStringLiteral("OrdnerProtokoll"), s.ProtOrdner);
    sec.takeFolder(QStringLiteral("OrdnerBestenliste"), s.BestListOrdner);
    sec.takeFolder(QStringLiteral("OrdnerTauschboerse"), s.TauschboerseOrdner);
    sec.takeFolder(QStringLiteral("OrdnerBilderGalerie"), s.BilderGalerieOrdner);
}

void readVerknuepfungen(const CentralSection& sec, ProgramSettings& s)
{
    // A default-constructed ProgramSettings supplies the fallback label and hint of each entry,
    // while a missing file key keeps the current link.
    const ProgramSettings defaults;
    const QString prefix = QStringLiteral("Verknuepfung");
    // The number of numbered keys read follows the size of the settings array, so extra keys in
    // the file are ignored.
    for (std::size_t i = 0; i < s.Verknuepfung.size(); ++i) {
        sec.take(numberedKey(prefix, i, QStringLiteral("Datei")), s.Verknuepfung[i]);
        sec.take(numberedKey(prefix, i, QStringLiteral("Beschriftung")), s.VerknuepfungName[i],
                 defaults.VerknuepfungName[i]);
        sec.take(numberedKey(prefix, i, QStringLiteral("Hinweis")), s.VerknuepfungHint[i],
                 defaults.VerknuepfungHint[i]);
    }
    sec.take(QStringLiteral("VerknuepfungBildschirmtastatur"), s.VerknuepfungT,
             DefaultOnScreenKeyboard());
    sec.take(QStringLiteral("VerknuepfungBildschirmtastaturHinweis"), s.VerknuepfungHintT,
             defaults.VerknuepfungHintT);
}

void readNetzKom(const CentralSection& sec, ProgramSettings& s)
{
    sec.takeFolder(QStringLiteral("NetzKomOrdner"), s.NetzKomOrdner);
    sec.take(QStringLiteral("NetzKomKanal"), s.NetzKomKanal);
    sec.take(QStringLiteral("NetzKomVerfahren"), s.NetzKomVerfahren);
}

void readNotenskala(const CentralSection& sec, ProgramSettings& s)
{
    // Grade and point thresholds are both given in percent and stored as shares.
    for (std::size_t i = 0; i < s.NoteMinQuote.size(); ++i)
        sec.takePercent(numberedKey(QStringLiteral("Note"), i), s.NoteMinQuote[i]);
    for (std::size_t i = 0; i < s.PunkteMinQuote.size(); ++i)
        sec.takePercent(numberedKey(QStringLiteral("Punkte"), i), s.PunkteMinQuote[i]);
    sec.take(QStringLiteral("BewertSkala"), s.BewertSkala);
}

void readOptionen(const CentralSection& sec, ProgramSettings& s)
{
    sec.take(QStringLiteral("Tonausgabe"), s.Sound);
    sec.take(QStringLiteral("Namenseingabe"), s.UebNameEingabe);
    sec.take(QStringLiteral("Statusinfo"), s.UebStatusInfo);
    sec.take(QStringLiteral("ProtokollAutospeichern"), s.AutoProtSpeichern);
    sec.take(QStringLiteral("BestenlisteAutoeintrag"), s.ErgebBestListEintragen);
    sec.take(QStringLiteral("UebungsergebnisAnzeigen"), s.UebErgebAnzeigen);
    sec.take(QStringLiteral("Schriftart"), s.Schriftart);
    sec.take(QStringLiteral("WerkzeugPos"), s.WerkzeugPos);
    // The fallback is the value of a fresh ProgramSettings, so a missing key restores the default
    // scale factor.
    sec.take(QStringLiteral("ArbeitsblattSkalFak"), s.ArbeitsblattSkalFak,
             ProgramSettings().ArbeitsblattSkalFak);
}

void readUebungsrueckmeldung(const CentralSection& sec, ProgramSettings& s)
{
    sec.take(QStringLiteral("RichtigTonDatei"), s.UebungsrueckmeldungRichtigTonDatei);
    sec.take(QStringLiteral("FalschTonDatei"), s.UebungsrueckmeldungFalschTonDatei);
    sec.take(QStringLiteral("RichtigText"), s.UebungsrueckmeldungRichtigText);
    sec.take(QStringLiteral("FalschText"), s.UebungsrueckmeldungFalschText);
    sec.take(QStringLiteral("MCRichtigText"), s.UebungsrueckmeldungMCRichtigText);
    sec.take(QStringLiteral("MCFalschText"), s.UebungsrueckmeldungMCFalschText);
    sec.take(QStringLiteral("MCFehlendText"), s.UebungsrueckmeldungMCFehlendText);
}

void readTauschboerse(const CentralSection& sec, ProgramSettings& s)
{
    sec.take(QStringLiteral("Name"), s.TBName);
    sec.take(QStringLiteral("Email"), s.TBEmail);
    sec.take(QStringLiteral("Zugangscode"), s.TBZugangscode);
    sec.take(QStringLiteral("Kennwort"), s.TBKennwort);
    sec.take(QStringLiteral("ServerAdresse"), s.TBServerAdresse);
    sec.take(QStringLiteral("AGBAdresse"), s.TBAGBAdresse);
    // A missing or unreadable acceptance counts as not accepted.
    sec.take(QStringLiteral("AGB_akzeptiert"), s.AGBAkzeptiert, false);
    // Without accepted terms of use the exchange must not be reachable.
    if (!s.AGBAkzeptiert)
        s.TBZugangscode.clear();
}

// The switch key is looked up inside the same section it controls; for example, ProxyDefZentral=1
// under [Proxy].
struct SectionReader {
    const char16_t* section;
    const char16_t* switchKey;
    void (*read)(const CentralSection&, ProgramSettings&);
};

// Readers run in table order, and each one touches only the settings of its own section.
constexpr SectionReader kSections[] = {
    {u"Proxy", u"ProxyDefZentral", readProxy},
    {u"Ordner", u"OrdnerDefZentral", readOrdner},
    {u"Verknuepfungsfelder", u"VerknuepfungDefZentral", readVerknuepfungen},
    {u"NetzKom", u"NetzKomDefZentral", readNetzKom},
    {u"Notenskala", u"NotenskalaDefZentral", readNotenskala},
    {u"UpdateCheck", u"UpdateCheckDefZentral",
     [](const CentralSection& sec, ProgramSettings& s) {
         sec.take(QStringLiteral("UpdateCheck"), s.StartUpdatePruefen);
         sec.take(QStringLiteral("UpdateAdresse"), s.UpdateAdresse);
         sec.take(QStringLiteral("UpdateInfoAdresse"), s.UpdateInfoAdresse);
     }},
    {u"Optionen", u"OptionenDefZentral", readOptionen},
    {u"Uebungsrueckmeldung", u"UebungsrueckmeldungDefZentral", readUebungsrueckmeldung},
    {u"Tauschboerse", u"TauschboerseDefZentral", readTauschboerse},
};

} // namespace

// When the file cannot be opened, the settings stay exactly as they were.
void ReadCentralSettings(const QString& iniPath, ProgramSettings& s)
{
    const auto ini = IniFile::read(iniPath);
    if (!ini)
        return;
    for (const SectionReader& reader : kSections) {
        const CentralSection sec(*ini, QString::fromUtf16(reader.section));
        if (sec.switchedOn(QString::fromUtf16(reader.switchKey)))
            reader.read(sec, s);
    }
    // Start has no switch, and Themenordner changes only when the key is present.
    CentralSection(*ini, QStringLiteral("Start"))
        .take(QStringLiteral("Themenordner"), s.Themenordner);
}

} // namespace lw
