/*
 * Converts between an object record and the values of the editor's controls: ReadFields fills the
 * controls from a record, and WriteFields writes every control back into it. Reading squeezes
 * values into the ranges the controls offer, so a record read and written back can change. A text
 * size of 500 reads as index 408 and is written back as 400.
 */
#include "editors/objectfields.h"

#include "editors/objectkindlist.h"
#include "editors/objectrecords.h"

#include <algorithm>
#include <cmath>

namespace lw {

namespace {

constexpr int kFett = 1;
constexpr int kKursiv = 2;
constexpr int kUnterstrichen = 4;

// Multiplies a page fraction by kEinheit and rounds to the nearest whole unit.
int Units(double fraction)
{
    return static_cast<int>(std::nearbyint(fraction * kEinheit));
}

// These kinds keep their opacity in BildDeck, all others in HDeck.
bool ShowsPictureOpacity(qint32 typ)
{
    return typ == kTypAbfrageBild || typ == kTypFixesBild || typ == kTypBildLink;
}

} // namespace

ObjektFelder ReadFields(const ObjDataTyp& o)
{
    ObjektFelder f;
    f.typIndex = ObjektArtIndex(o.Typ);
    f.ebeneIndex = EintragOfEbene(o.Ebene);
    f.sx = Units(o.Sx);
    f.sy = Units(o.Sy);
    f.kx = Units(o.Kx);
    f.ky = Units(o.Ky);
    f.sline = o.Sline == 1;
    // A side outside 0..5 is squeezed into range, so 7 reads as 5; WriteFields then sees a
    // difference and calls SetKAusr.
    f.kausr = std::clamp(o.KAusr, 0, 5);
    f.tausr = std::clamp(o.TAusr, 0, 2);
    f.fsizeIndex = FsizeIndex(o.Fsize);
    f.fett = o.Stil & kFett;
    f.kursiv = o.Stil & kKursiv;
    f.unterstrichen = o.Stil & kUnterstrichen;
    f.farbe = o.Farbe;
    f.linieFarbe = o.LinieFarbe;
    f.hFarbe = o.HFarbe;
    f.linieDicke = std::clamp(o.LinieDicke, 1, 5);
    // One control serves both opacities. The integer division keeps only the tens, so 45 reads as
    // 4 and is written back as 40 into both fields.
    f.deckIndex = std::clamp((ShowsPictureOpacity(o.Typ) ? o.BildDeck : o.HDeck) / 10, 0, 10);
    f.text = o.Text;
    f.pktCap = o.PktCap;
    f.pktCap2 = o.PktCap2;
    f.kennung = o.BildKenn;
    f.bildkarteAnpassen = o.BildkarteAnpassen != 0;
    f.punktInUebung = o.PunktInUebung != 0;
    return f;
}

void WriteFields(ObjDataTyp& o, const ObjektFelder& f)
{
    if (ObjektArtIndex(o.Typ) >= 0 && f.typIndex >= 0 &&
        f.typIndex < static_cast<int>(kObjektArten.size()))
        o.Typ = kObjektArten[static_cast<std::size_t>(f.typIndex)].typ;
    if (f.ebeneIndex >= 0)
        o.Ebene = EbeneOfEintrag(f.ebeneIndex);
    o.Sx = f.sx / kEinheit;
    o.Sy = f.sy / kEinheit;
    o.Kx = f.kx / kEinheit;
    o.Ky = f.ky / kEinheit;
    o.Sline = f.sline ? 1 : 0;
    // Only a side chosen anew touches the remembered one.
    if (f.kausr != o.KAusr)
        SetKAusr(o, f.kausr);
    o.TAusr = f.tausr;
    o.Fsize = FsizeOfIndex(f.fsizeIndex);
    // The style is a bit set of bold 1, italic 2 and underline 4, so bold with underline gives 5.
    o.Stil = (f.fett ? kFett : 0) | (f.kursiv ? kKursiv : 0) | (f.unterstrichen ? kUnterstrichen : 0);
    o.Farbe = f.farbe;
    o.LinieFarbe = f.linieFarbe;
    o.HFarbe = f.hFarbe;
    o.LinieDicke = f.linieDicke;
    o.HDeck = f.deckIndex * 10;
    o.BildDeck = f.deckIndex * 10;
    o.Text = f.text;
    o.PktCap = f.pktCap;
    o.PktCap2 = f.pktCap2;
    o.BildKenn = f.kennung;
    o.BildkarteAnpassen = f.bildkarteAnpassen ? 1 : 0;
    o.PunktInUebung = f.punktInUebung ? 1 : 0;
    // The box is measured anew at the next drawing.
    o.Rahmen = {-1.0, -1.0, -1.0, -1.0};
}

} // namespace lw
