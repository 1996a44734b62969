#pragma once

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
    return isOneOf(typ, {0, 3, 6, 10, 24, 32, 34, 41, 43, 51, 53, 60});
}

// Query fields whose covers wait for the second pass, so covers lie above all else.
constexpr bool isCoveredLast(int typ)
{
    return isOneOf(typ, {0, 3, 6, 10, 24, 32, 34, 60});
}

// What an exercise keeps as its background.
constexpr bool isStatic(int typ)
{
    return isOneOf(typ, {1, 2, 4, 5, 7, 8, 28, 29, 31, 33, 40, 42, 50, 52});
}

// Cards and targets, drawn once more on top while the object editor is closed.
constexpr bool isCardOrTarget(int typ)
{
    return isOneOf(typ, {0, 3, 6, 32, 34, 41, 43, 51, 53, 60});
}

// Drawn as their picture when they have one.
constexpr bool isPicture(int typ)
{
    return isOneOf(typ, {6, 7, 8, 23, 24, 27, 31, 32, 33, 42, 43, 52, 53});
}

// Round points with a caption, including the multiple-choice info and link points.
constexpr bool isPointLike(int typ)
{
    return isOneOf(typ, {2, 4, 5, 28, 29});
}

constexpr bool isQuestionButton(int typ)
{
    return typ >= 12 && typ <= 16;
}

// The multiple-choice questions are data for their layout and never drawn themselves.
constexpr bool isNeverDrawn(int typ)
{
    return typ == 20 || typ == 21;
}

// An empty text of these kinds still gets a box one blank wide.
constexpr bool measuresEmptyAsBlank(int typ)
{
    return isOneOf(typ, {0, 3, 34, 41, 51, 60});
}

// Worksheets: an empty box with a double outline, and the answer on solution sheets.
constexpr bool hasWorksheetBox(int typ)
{
    return isOneOf(typ, {0, 3, 6, 10, 32, 34, 60});
}
constexpr bool hasAnswer(int typ)
{
    return isOneOf(typ, {0, 3, 6, 10, 24, 32, 34, 60});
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
    return isOneOf(typ, {2, 4, 5, 8, 33});
}

} // namespace kinds
} // namespace lw
