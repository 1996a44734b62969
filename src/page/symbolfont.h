#pragma once

#include <QFont>
#include <QString>

namespace lw {

class RenderCache;

// The marks of the exercise were Wingdings characters; here they are the Unicode
// symbols of the same look, in a font that carries them.
inline constexpr unsigned char kWingdingsHaken = 0xFC; // check mark
inline constexpr unsigned char kWingdingsKreuz = 0xFB; // cross

// The symbol for a Wingdings character code; empty below 0x20 and for 0x7F.
QString WingdingsSymbol(unsigned char code);
// The font family that draws every Wingdings symbol (stamps written "in Wingdings").
QString WingdingsFamily();

// The font the symbols are drawn in, at a size in points as the marks give it
// (a screen of 96 dots per inch turns points into the character height).
QFont SymbolFont(int points, RenderCache* cache = nullptr);

} // namespace lw
