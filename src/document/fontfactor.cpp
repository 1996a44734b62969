/*
 * Gives a font's height factor relative to Arial, first from a fixed table of fonts and otherwise
 * by measuring the font.
 */
#include "fontfactor.h"

#include <array>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

namespace lw {

namespace {

struct FontHeightFakTyp {
    const char16_t* name;
    double factor;
};

constexpr std::array<FontHeightFakTyp, 10> kFontHeightFak = {{
    {u"Arial", 1.0},
    {u"Arial Black", 1.2632},
    {u"Arial Narrow", 1.0134},
    {u"Courier New", 1.0143},
    {u"Times New Roman", 0.991},
    {u"Tahoma", 1.0806},
    {u"Verdana", 1.0877},
    {u"Comic Sans MS", 1.248},
    {u"Wingdings", 0.9937},
    {u"Cambria Math", 4.9955},
}};

} // namespace

double FontHeightFactor(const QString& fontName)
{
    for (const auto& entry : kFontHeightFak) {
        // Names compare exactly, case included, so arial misses the Arial entry and is measured.
        if (fontName == QStringView(entry.name))
            return entry.factor;
    }
    // Measuring needs the font database, which exists only with a GUI application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 1.0;
    QFont font(fontName);
    font.setPixelSize(1000);
    // The advance of X at pixel size 1000 is divided by 1117.0; an advance of 1200 gives about
    // 1.074.
    return QFontMetricsF(font).horizontalAdvance(QStringLiteral("X")) / 1117.0;
}

} // namespace lw
