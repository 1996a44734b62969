/*
 * Tables and conversions behind the object editor's lists: the eight offered object kinds with
 * their list entries and button texts, the four layers, text sizes, anchor sides, text alignment
 * and opacity steps. List positions and record values are converted in both directions. A value
 * that is not listed falls back to a fixed value or to -1. AnsichtOf decides from a kind which
 * panels and controls the window shows.
 */
#include "editors/objectkindlist.h"

#include "document/objectkinds.h"
#include "page/viewstate.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lw {

// The array order is the order of the list and the buttons, and ObjektArtIndex returns positions
// in it, so reordering changes which index stands for which kind.
const std::array<ObjektArtEintrag, 8> kObjektArten{{
    {u"Abfrage-Beschriftung"_s, u"Abfrage- Beschrift."_s,
     u"Abdeckbare Beschriftung zur Abfrage in der Übung"_s, kTypAbfrageBeschriftung},
    {u"Abfrage-Bild"_s, u"  Abfrage-  Bild"_s, u"Abdeckbares Bild zur Abfrage in der Übung"_s,
     kTypAbfrageBild},
    {u"Fixe Beschriftung"_s, u"Statische Beschrift."_s, u"Feststehende Beschriftung"_s,
     kTypFixeBeschriftung},
    {u"Fixes Bild"_s, u"Statisches Bild"_s, u"Feststehendes Bild"_s, kTypFixesBild},
    {u"Infopunkt"_s, u"Info- punkt"_s, u"Infopunkt mit Informationstext"_s, kTypInfopunkt},
    {u"Link: Externe Verknüpf."_s, u"Link ext."_s, u"Externe Verknüpfung zu anderer Datei"_s,
     kTypLink},
    {u"Dok.: Interne Verknüpf."_s, u"LWD Dok."_s,
     u"Interne Verknüpfung zu anderem Lernwerk-Dokument (.lwd)"_s, kTypDokLink},
    {u"Bild-Link"_s, u"Bild- Link"_s, u"Bild mit externer Verknüpfung zu anderen Datei"_s,
     kTypBildLink},
}};

// Linear search with the first match winning. A kind not in the table yields -1, which WriteFields
// takes as a reason to leave the kind alone.
int ObjektArtIndex(qint32 typ)
{
    for (std::size_t i = 0; i < kObjektArten.size(); ++i) {
        if (kObjektArten[i].typ == typ)
            return static_cast<int>(i);
    }
    return -1;
}

const std::array<QString, 4> kEbenenEintraege{u"Basisbild"_s, u"Layout"_s, u"Texte und Bilder"_s,
                                              u"Infopunkte"_s};

namespace {
constexpr std::array<qint32, 4> kEbenenWerte{kEbeneBasisbild, kEbeneLayout, kEbeneTexteBilder,
                                             kEbeneInfopunkte};
}

qint32 EbeneOfEintrag(int index)
{
    // Any index outside 0..3, including -1, falls back to the texts-and-pictures layer.
    return index >= 0 && index < 4 ? kEbenenWerte[static_cast<std::size_t>(index)]
                                   : kEbeneTexteBilder;
}

int EintragOfEbene(qint32 ebene)
{
    const auto at = std::find(kEbenenWerte.begin(), kEbenenWerte.end(), ebene);
    // An unlisted layer value gives -1, and WriteFields then leaves the layer unchanged.
    return at == kEbenenWerte.end() ? -1 : static_cast<int>(at - kEbenenWerte.begin());
}

qint32 EbeneOfArt(qint32 typ)
{
    // Point-like kinds and picture links go to the info-point layer; every other kind goes to
    // texts and pictures.
    return kinds::isPointLike(typ) || typ == kTypBildLink ? kEbeneInfopunkte : kEbeneTexteBilder;
}

QString FsizeEintrag(int index)
{
    // Index 0 shows -8, index 8 is the standard size 0 (the controls' default), index 9 shows +1
    // and index 408 shows +400.
    const int value = index + kFsizeMin;
    if (value == 0)
        return u"0 (standard)"_s;
    return value > 0 ? u"+"_s + QString::number(value) : QString::number(value);
}

int FsizeIndex(qint32 fsize)
{
    // Sizes out of range stick to the ends: -20 gives index 0 and 500 gives 408.
    return std::clamp(fsize, kFsizeMin, kFsizeMax) - kFsizeMin;
}

qint32 FsizeOfIndex(int index)
{
    return index + kFsizeMin;
}

const std::array<QString, 6> kKAusrEintraege{u"automatisch"_s, u"rechts"_s, u"oben"_s,
                                             u"links"_s,       u"unten"_s,  u"mittig"_s};
const std::array<QString, 3> kTAusrEintraege{u"Linksbündig"_s, u"Zentriert"_s, u"Rechtsbündig"_s};

QString DeckEintrag(int index)
{
    // Index 3 reads "30 %". Indexes at or beyond either end read as transparent or opaque.
    if (index <= 0)
        return u"transparent"_s;
    if (index >= 10)
        return u"deckend"_s;
    return QString::number(index * 10) + u" %"_s;
}

ObjektArtAnsicht AnsichtOf(qint32 typ)
{
    ObjektArtAnsicht a;
    const bool label = typ == kTypAbfrageBeschriftung || typ == kTypFixeBeschriftung;
    const bool picture = typ == kTypAbfrageBild || typ == kTypFixesBild;
    const bool point = typ == kTypInfopunkt || typ == kTypLink || typ == kTypDokLink;
    a.textPanel = label || typ == kTypInfopunkt;
    a.formatButtons = typ == kTypInfopunkt;
    a.picturePanel = picture;
    a.pictureLinkPanel = typ == kTypBildLink;
    a.filePanel = typ == kTypLink || typ == kTypDokLink;
    a.textSize = label || picture || typ == kTypBildLink;
    a.textAlignment = label;
    a.colours = label || point;
    a.pictureOpacity = picture || typ == kTypBildLink;
    a.pointTitles = point;
    a.password = typ == kTypInfopunkt || typ == kTypLink || typ == kTypBildLink;
    a.adjustCard = typ == kTypAbfrageBild;
    a.inExercise = point || typ == kTypBildLink;
    // A kind that matches none of the tests, such as one not in the list, gets every flag false
    // and the point caption.
    a.positionCaption = label ? u"Textposition:"_s
                        : picture || typ == kTypBildLink ? u"Bildposition:"_s
                                                         : u"Punktposition:"_s;
    return a;
}

} // namespace lw
