#pragma once

#include "document/documenttypes.h"

#include <initializer_list>

namespace lw {

// The groups of object kinds (ObjDataTyp::Typ) that composing and drawing a page
// tell apart.
namespace kinds {

constexpr bool isOneOf(int typ, std::initializer_list<int> list)
{
    for (const int t : list) {
        if (t == typ)
            return true;
    }
    return false;
}

// Fields a click covers and uncovers; drawn as a cover while Zustand is -1.
constexpr bool isQueryField(int typ)
{
    return isOneOf(typ,
                   {kTypAbfrageBeschriftung, kTypLueckenfeld, kTypAbfrageBild, kTypFrageAntwort,
                    kTypMCAntwortBox, kTypZelleAbfrageBild, kTypZelleAbfrageText, kTypKorbText,
                    kTypKorbBild, kTypKreuzText, kTypKreuzBild, kTypKreuzwortFeld});
}

// Query fields whose covers wait for the second pass, so covers lie above all else.
constexpr bool isCoveredLast(int typ)
{
    return isOneOf(typ, {kTypAbfrageBeschriftung, kTypLueckenfeld, kTypAbfrageBild,
                         kTypFrageAntwort, kTypMCAntwortBox, kTypZelleAbfrageBild,
                         kTypZelleAbfrageText, kTypKreuzwortFeld});
}

// What an exercise keeps as its background.
constexpr bool isStatic(int typ)
{
    return isOneOf(typ, {kTypFixeBeschriftung, kTypInfopunkt, kTypLink, kTypDokLink, kTypFixesBild,
                         kTypBildLink, kTypMCInfopunkt, kTypMCLink, kTypZelleFixesBild,
                         kTypZelleBildLink, kTypKorbStatText, kTypKorbStatBild, kTypKreuzStatText,
                         kTypKreuzStatBild});
}

// Cards and targets, drawn once more on top while the object editor is closed.
constexpr bool isCardOrTarget(int typ)
{
    return isOneOf(typ, {kTypAbfrageBeschriftung, kTypLueckenfeld, kTypAbfrageBild,
                         kTypZelleAbfrageBild, kTypZelleAbfrageText, kTypKorbText, kTypKorbBild,
                         kTypKreuzText, kTypKreuzBild, kTypKreuzwortFeld});
}

// Drawn as their picture when they have one.
constexpr bool isPicture(int typ)
{
    return isOneOf(typ,
                   {kTypAbfrageBild, kTypFixesBild, kTypBildLink, kTypMCFrageBild, kTypMCAntwortBox,
                    kTypMCAntwortBild, kTypZelleFixesBild, kTypZelleAbfrageBild, kTypZelleBildLink,
                    kTypKorbStatBild, kTypKorbBild, kTypKreuzStatBild, kTypKreuzBild});
}

// Round points with a caption, including the multiple-choice info and link points.
constexpr bool isPointLike(int typ)
{
    return isOneOf(typ, {kTypInfopunkt, kTypLink, kTypDokLink, kTypMCInfopunkt, kTypMCLink});
}

// An element of a cross-assignment that is asked (text or picture), not a fixed one.
constexpr bool isCrossQueryElement(int typ)
{
    return typ == kTypKreuzText || typ == kTypKreuzBild;
}

constexpr bool isQuestionButton(int typ)
{
    return typ >= kTypFrageZurueck && typ <= kTypFrageZufall;
}

// The multiple-choice questions are data for their layout and never drawn themselves.
constexpr bool isNeverDrawn(int typ)
{
    return typ == kTypMCFrage || typ == kTypMCFrageMitBild;
}

// An empty text of these kinds still gets a box one blank wide.
constexpr bool measuresEmptyAsBlank(int typ)
{
    return isOneOf(typ, {kTypAbfrageBeschriftung, kTypLueckenfeld, kTypZelleAbfrageText,
                         kTypKorbText, kTypKreuzText, kTypKreuzwortFeld});
}

// Worksheets: an empty box with a double outline, and the answer on solution sheets.
constexpr bool hasWorksheetBox(int typ)
{
    return isOneOf(typ,
                   {kTypAbfrageBeschriftung, kTypLueckenfeld, kTypAbfrageBild, kTypFrageAntwort,
                    kTypZelleAbfrageBild, kTypZelleAbfrageText, kTypKreuzwortFeld});
}
constexpr bool hasAnswer(int typ)
{
    return isOneOf(typ, {kTypAbfrageBeschriftung, kTypLueckenfeld, kTypAbfrageBild,
                         kTypFrageAntwort, kTypMCAntwortBox, kTypZelleAbfrageBild,
                         kTypZelleAbfrageText, kTypKreuzwortFeld});
}

// Left out of every print mode, with the whole Infopunkte layer.
constexpr bool isPrintedNever(int typ)
{
    return isPointLike(typ);
}

// Points and picture links of the Infopunkte layer show in an exercise only when
// their PunktInUebung is set.
constexpr bool needsPunktInUebung(int typ)
{
    return isOneOf(typ, {kTypInfopunkt, kTypLink, kTypDokLink, kTypBildLink, kTypZelleBildLink});
}

} // namespace kinds
} // namespace lw
