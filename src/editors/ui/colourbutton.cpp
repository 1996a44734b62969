/*
 * A button showing its Colour as a 16 x 16 swatch glyph; a click opens a QColorDialog seeded with
 * that colour, and accepting stores the chosen colour and then calls chosen.
 */
#include "editors/ui/colourbutton.h"

#include "page/objectpainter.h"

#include <QColorDialog>
#include <QLabel>

namespace lw {

namespace {

constexpr int kMuster = 16;
constexpr int kKnopfBreite = 44;
constexpr int kKnopfHoehe = 24;

Colour WinColour(const QColor& c)
{
    // Red goes in the low byte, green in the next and blue in the third; RGB 255, 128, 0 gives
    // 0x0080FF.
    return Colour(c.red() | (c.green() << 8) | (c.blue() << 16));
}

} // namespace

ColourButton::ColourButton(const QString& objectName, QWidget* parent)
    : TBitBtn2(parent)
{
    setObjectName(objectName);
    setFixedSize(kKnopfBreite, kKnopfHoehe);
    // The glyph is set from the start, before any colour is loaded.
    setColour(0);
    connect(this, &QAbstractButton::clicked, this, &ColourButton::choose);
}

QLabel* ColourButton::label(const QString& caption)
{
    auto* label = new QLabel(caption);
    label->setBuddy(this);
    return label;
}

void ColourButton::setColour(Colour colour)
{
    m_colour = colour;
    QImage swatch(kMuster, kMuster, QImage::Format_RGB32);
    swatch.fill(ToQColor(colour));
    SetGlyph(swatch);
}

void ColourButton::choose()
{
    QColorDialog dialog(ToQColor(m_colour), this);
    // The dialog's name follows the button's, for example "TextColDialog".
    dialog.setObjectName(objectName() + QStringLiteral("Dialog"));
    // Cancelling keeps the old colour and does not call chosen.
    if (dialog.exec() != QDialog::Accepted)
        return;
    setColour(WinColour(dialog.selectedColor()));
    if (chosen)
        chosen();
}

} // namespace lw
