#pragma once

#include "document/documenttypes.h"

#include <QByteArray>
#include <QByteArrayView>

namespace lw {

// Names of the optional fields of a document file. A reader tests each name as a
// case-sensitive substring of the file's key list, so "HD-LueckenTabelleBildLink"
// also announces "HD-LueckenTabelleBild".
namespace keys {
inline constexpr char CodePage[] = "HD-CodePage";
inline constexpr char Lueckentext[] = "HD-lueckentext";
inline constexpr char Fragentext[] = "HD-fragentext";
inline constexpr char AnzFrageNummern[] = "HD-AnzFrageNummern";
inline constexpr char DokTyp[] = "HD-DokTyp";
inline constexpr char RandErw[] = "HD-RandErw";
inline constexpr char NumArt[] = "HD-NumArt";
inline constexpr char GeordnetArt[] = "HD-GeordnetArt";
inline constexpr char EinrueckRand[] = "HD-EinrueckRand";
inline constexpr char EinrueckRandAlt[] = "HD-Einr\xFC"
                                          "ckRand";
inline constexpr char HtgdCol[] = "HD-HtgdCol";
inline constexpr char BasisbildDeck[] = "HD-BasisbildDeck";
inline constexpr char MinLuecke[] = "HD-MinLuecke";
inline constexpr char DokUnterTyp[] = "HD-DokUnterTyp";
inline constexpr char TabelleZeilen[] = "HD-LueckenTabelleZeilen";
inline constexpr char TabelleSpalten[] = "HD-LueckenTabelleSpalten";
inline constexpr char TabelleBild[] = "HD-LueckenTabelleBild";
inline constexpr char TabelleBildLink[] = "HD-LueckenTabelleBildLink";
inline constexpr char TabelleLinie[] = "HD-LueckenTabelleLinie";
inline constexpr char TabelleLinieCol[] = "HD-LueckenTabelleLinieCol";
inline constexpr char SpaltenHtgd[] = "HD-LueckentabelleSpaltenHtgd";
inline constexpr char BilderPasswort[] = "HD-BilderPasswort";
inline constexpr char Schriftart[] = "HD-Schriftart";
inline constexpr char Arbeitsblatt[] = "HD-Arbeitsblatt";
inline constexpr char ABAufgabe[] = "HD-ABAufgabe";
inline constexpr char TextCol[] = "HD-TextCol";
inline constexpr char FragBtnHtgdCol[] = "HD-FragBtnHtgdCol";
inline constexpr char FragBtnTextCol[] = "HD-FragBtnTextCol";
inline constexpr char LueckentextCol[] = "HD-LueckentextCol";
inline constexpr char ABLogo[] = "HD-ABLogo";
inline constexpr char Zielpunktgroesse[] = "HD-Zielpunktgroesse";
inline constexpr char FrageNummer[] = "OB-FrageNummer";
inline constexpr char Stil[] = "OB-Stil";
inline constexpr char Farbe[] = "OB-Farbe";
inline constexpr char LinieFarbe[] = "OB-LinieFarbe";
inline constexpr char LinieDicke[] = "OB-LinieDicke";
inline constexpr char Untertyp[] = "OB-Untertyp";
inline constexpr char AntwortAnz[] = "OB-AntwortAnz";
inline constexpr char ZIndex[] = "OB-ZIndex";
inline constexpr char HFarbe[] = "OB-HFarbe";
inline constexpr char HDeck[] = "OB-HDeck";
inline constexpr char PktHtgdDeck[] = "OB-PktHtgdDeck";
inline constexpr char PktCap[] = "OB-PktCap";
inline constexpr char PktCap2[] = "OB-PktCap2";
inline constexpr char BildKenn[] = "OB-BildKenn";
inline constexpr char BildDeck[] = "OB-BildDeck";
inline constexpr char BildkarteAnpassen[] = "OB-BildkarteAnpassen";
inline constexpr char PunktInUebung[] = "OB-PunktInUebung";
inline constexpr char BildAntw[] = "OB-BildAntw";
inline constexpr char MCInfoLinkData[] = "OB-MCInfoLinkData";
} // namespace keys

// Format versions at which the layout changed (compared as text).
inline constexpr char kVersionAktuell[] = "2.21";
inline constexpr char kVersionBildgroessen[] = "2.17";

// BilderPasswort is kept in the file with every byte combined with this key. It is
// part of the file format: documents only read back with the key they were written with.
inline constexpr char kPasswortSchluessel = char(0xA7);

inline QByteArray scramblePassword(QByteArray bytes)
{
    for (char& c : bytes)
        c = static_cast<char>(c ^ kPasswortSchluessel);
    return bytes;
}

// The smallest number of bytes an object record occupies (its fixed fields).
inline constexpr qsizetype kMinObjektBytes = 4 * 8 + 4 + 7 * 4;

// Object kinds that carry a picture, and the multiple-choice question kinds.
inline bool CarriesPicture(qint32 typ)
{
    return typ == kTypAbfrageBild || typ == kTypFixesBild || typ == kTypBildLink ||
           typ == kTypMCFrageMitBild;
}
inline bool IsMCQuestion(qint32 typ)
{
    return typ == kTypMCFrage || typ == kTypMCFrageMitBild;
}
// Whether a cell of this kind holds a picture in a document of this type.
inline bool IsPictureCell(qint32 dokTyp, qint32 art)
{
    if (dokTyp == kDokTypLueckentext)
        return art >= kZelleFixesBild && art <= kZelleBildLink;
    return (dokTyp == kDokTypCluster || dokTyp == kDokTypUeberKreuz) &&
           (art == kZelleStatBild || art == kZelleFrageBild);
}

} // namespace lw
