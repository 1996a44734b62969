/*
 * Serialises the options that a network exercise's initiator hands to participants. The file holds
 * a header string, a "|"-joined list of section keys, the initiator's computer, eight fixed int32
 * options, and then the optional sections in a fixed order: seven grade limits, seventeen point
 * limits, the scale and the character-count flag. The reader checks every value against its
 * allowed range, takes sections the key list omits from the participant's own options, and rejects
 * the whole file on any bad value. The header can also carry addresses after " Adressen=".
 */
#include "network/netsettingsfile.h"

#include "document/binaryio.h"
#include "exercise/keyfigures.h"
#include "network/netztexts.h"

#include <cmath>
#include <QBuffer>

namespace lw {

namespace {

const QString kHeaderStart = QStringLiteral("Lernwerk Netzwerk-Übung");
const QString kAddressTag = QStringLiteral(" Adressen=");
constexpr int kMaxHeaderAddresses = 16;
// The longest time limit the option dialogs can set: 59 minutes 59 seconds.
constexpr int kMaxTimeLimit = 59 * 60 + 59;
// Counts of limits stored per section; the reader keeps only entries 1..size of each and drops the
// others.
constexpr int kGradeLimitCount = 7;
constexpr int kPointLimitCount = 17;

// Reads an int32 that must lie in lo..hi; anything else makes the read fail.
int ReadInRange(ByteReader& in, int lo, int hi)
{
    // The value is returned even when it is out of range; callers rely on the single ok() check at
    // the end rather than on each result.
    const qint32 v = in.readInt32();
    if (v < lo || v > hi)
        in.fail();
    return v;
}

double ReadFraction(ByteReader& in)
{
    // NaN and infinities fail, just like finite values outside 0..1.
    const double v = in.readDouble();
    if (!std::isfinite(v) || v < 0.0 || v > 1.0)
        in.fail();
    return v;
}

} // namespace

// Every section is always written and all four keys are announced, and the write order here must
// match the read order in ReadNetSettings.
QByteArray WriteNetSettings(const NetzUebungSettings& s)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ByteWriter out(buffer);
    const ExerciseOptions& o = s.options;
    out.writeString(s.header);
    out.writeString(QStringList{netz::kKeyNoteMinQuote, netz::kKeyPunkteMinQuote,
                                netz::kKeyBewertSkala, netz::kKeyAnzZeichenVorgeben}
                        .join(u'|'));
    out.writeString(s.initiatorComputer);
    out.writeInt32(o.RiFaRueckmeldung);
    out.writeInt32(o.ZuordnungRichtig);
    out.writeInt32(o.ZuordnungFalsch);
    out.writeInt32(o.Zuordnungstexte);
    out.writeInt32(o.Zuordnungsziele);
    out.writeInt32(o.AbfrageModus);
    out.writeInt32(o.Zeitlimit);
    out.writeInt32(o.ZeitLimitSekunden);
    for (int i = 0; i < kGradeLimitCount; ++i)
        out.writeDouble(GradeLimit(o, i));
    for (int p = 0; p < kPointLimitCount; ++p)
        out.writeDouble(PointLimit(o, p));
    out.writeInt32(o.BewertSkala);
    out.writeInt32(o.AnzZeichenVorgeben ? 1 : 0);
    return bytes;
}

std::optional<NetzUebungSettings> ReadNetSettings(QByteArrayView bytes,
                                                  const ExerciseOptions& own)
{
    ByteReader in(bytes);
    NetzUebungSettings s;
    ExerciseOptions& o = s.options;
    // Starting from own means that option fields this file never carries, and any sections it
    // omits, keep the participant's values.
    o = own;
    s.header = in.readString();
    const QString keys = in.readString();
    s.initiatorComputer = in.readString();
    o.RiFaRueckmeldung = ReadInRange(in, 0, 1);
    o.ZuordnungRichtig = ReadInRange(in, 0, 2);
    o.ZuordnungFalsch = ReadInRange(in, 0, 2);
    o.Zuordnungstexte = ReadInRange(in, 0, 1);
    o.Zuordnungsziele = ReadInRange(in, 0, 2);
    o.AbfrageModus = ReadInRange(in, 0, 3);
    o.Zeitlimit = ReadInRange(in, 0, 2);
    o.ZeitLimitSekunden = ReadInRange(in, 0, kMaxTimeLimit);
    // Sections are detected by substring in the key string, and their read order is fixed, so a
    // file may omit a section but may not reorder them.
    if (keys.contains(netz::kKeyNoteMinQuote)) {
        // Entries 0 and 6 are fixed at 1 and 0; only 1..5 are choices.
        for (int i = 0; i < kGradeLimitCount; ++i) {
            const double v = ReadFraction(in);
            // With five NoteMinQuote entries, i = 1..5 go to indices 0..4; entries 0 and 6 are
            // still read and range-checked, then dropped.
            if (i >= 1 && i <= int(o.NoteMinQuote.size()))
                o.NoteMinQuote[size_t(i - 1)] = v;
        }
    }
    if (keys.contains(netz::kKeyPunkteMinQuote)) {
        // Entry 0 is no limit and entry 16 is fixed at 1; only 1..15 are choices.
        for (int p = 0; p < kPointLimitCount; ++p) {
            const double v = ReadFraction(in);
            // Values for p = 1..size go to index p-1, and the remaining entries are checked and
            // dropped.
            if (p >= 1 && p <= int(o.PunkteMinQuote.size()))
                o.PunkteMinQuote[size_t(p - 1)] = v;
        }
    }
    if (keys.contains(netz::kKeyBewertSkala))
        o.BewertSkala = ReadInRange(in, 0, 4);
    if (keys.contains(netz::kKeyAnzZeichenVorgeben))
        o.AnzZeichenVorgeben = ReadInRange(in, 0, 1) == 1;
    // One check covers every read, so a short file or any out-of-range value discards the whole
    // settings.
    if (!in.ok())
        return std::nullopt;
    return s;
}

QString NetSettingsHeader(const QStringList& addresses)
{
    // With no addresses the header is the bare start text, and AddressesInHeader then finds no
    // tag.
    if (addresses.isEmpty())
        return kHeaderStart;
    return kHeaderStart + kAddressTag + addresses.mid(0, kMaxHeaderAddresses).join(u',');
}

QStringList AddressesInHeader(const QString& header)
{
    const qsizetype at = header.indexOf(kAddressTag);
    if (at < 0)
        return {};
    QStringList found;
    // Takes the text after the tag up to the next space; empty parts between commas are skipped
    // and each part is trimmed.
    const QString list = header.mid(at + kAddressTag.size()).section(u' ', 0, 0);
    for (const QStringView part : QStringView(list).split(u',', Qt::SkipEmptyParts)) {
        if (found.size() >= kMaxHeaderAddresses)
            break;
        found.append(part.trimmed().toString());
    }
    return found;
}

} // namespace lw
