#pragma once

#include <array>
#include <QRgb>
#include <QString>

namespace lw {

// The blackboard's tools beside the learning view's pointer and hand.
constexpr int kWerkzeugStift = 3;
constexpr int kWerkzeugRadierer = 4;
constexpr int kWerkzeugStempel = 5;
constexpr int kWerkzeugText = 6;
constexpr int kWerkzeugBereich = 7;

// The pens of the pen menu.
constexpr int kStiftFreihand = 1;
constexpr int kStiftLinie = 2;
constexpr int kStiftPfeil = 3;
constexpr int kStiftDoppelpfeil = 4;
constexpr int kStiftRechteck = 5;
constexpr int kStiftRechteckGefuellt = 6;
constexpr int kStiftEllipse = 7;
constexpr int kStiftEllipseGefuellt = 8;
constexpr int kStiftDreieck = 9;
constexpr int kStiftDreieckGefuellt = 10;
constexpr int kStiftAnzahl = 10;

constexpr int kGroesseAnzahl = 4;
constexpr int kStempelAnzahl = 10;

// Colour numbers below this one draw like a highlighter.
constexpr int kFarbeDeckendAb = 20;

struct BoardColour {
    int number;
    QRgb rgb;
    const char16_t* caption; // the menu text; empty where the menu shows only a picture
};

// The colour menu in its order; the separator lies before the first translucent colour.
inline constexpr std::array<BoardColour, 14> kBoardColours{{
    {21, qRgb(255, 0, 0), u""},
    {28, qRgb(255, 128, 0), u""},
    {22, qRgb(255, 255, 0), u""},
    {23, qRgb(0, 255, 0), u""},
    {27, qRgb(0, 128, 0), u""},
    {30, qRgb(0, 192, 255), u""},
    {24, qRgb(0, 0, 255), u""},
    {29, qRgb(192, 0, 255), u""},
    {25, qRgb(255, 255, 255), u""},
    {26, qRgb(0, 0, 0), u""},
    {11, qRgb(255, 0, 0), u"rot - transparent"},
    {12, qRgb(255, 255, 0), u"gelb - transparent"},
    {13, qRgb(0, 255, 0), u"grün - transparent"},
    {14, qRgb(0, 0, 255), u"blau - transparent"},
}};

inline bool IsTranslucent(int colourNumber)
{
    return colourNumber < kFarbeDeckendAb;
}
// The RGB of a colour number; unknown numbers draw black.
QRgb ColourRgb(int colourNumber);

// Sizes by the size index 1..4 (clamped).
int PenWidth(int sizeIndex);
int EraserSide(int sizeIndex);
int StampPoints(int sizeIndex);
int TextPoints(int sizeIndex);
int ArrowHeadLength(int penWidth);

// What the teacher has chosen; lives for the program run.
struct BoardChoice {
    int tool = 1; // the learning view's pointer
    int pen = kStiftFreihand;
    int size = 1;
    int colour = 21;
    int stamp = 1;

    bool isDrawingTool() const
    {
        return tool == kWerkzeugStift || tool == kWerkzeugRadierer || tool == kWerkzeugStempel ||
               tool == kWerkzeugText;
    }
};

} // namespace lw
