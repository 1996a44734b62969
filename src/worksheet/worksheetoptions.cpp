/*
 * Reads and writes the options string a document keeps, builds the box-size list, and maps the
 * sheet kind to a print mode. ApplyOptionsString splits the text on "|" and keeps at most ten
 * pieces. It reads each field by position through helpers that fall back to 0, then clamps the
 * picture fields. OptionsString writes the same ten fields back, each followed by "|", with the
 * picture numbers given to one decimal.
 */
#include "worksheet/worksheetoptions.h"

#include "page/viewstate.h"

#include <algorithm>
#include <cmath>

namespace lw {

namespace {

// Pieces past the tenth are dropped before reading, including the empty piece that follows the
// closing "|" a stored string ends with.
constexpr int kOptionFields = 10;

int intField(const QStringList& fields, int index)
{
    // A missing field reads as 0, which turns a flag off and leaves the font adjustment at 0.
    if (index >= fields.size())
        return 0;
    bool ok = false;
    const int value = fields.at(index).trimmed().toInt(&ok);
    // Blanks around the number are allowed, but text such as "1x" fails toInt and gives 0.
    return ok ? value : 0;
}

// Decimal numbers with "." as the point; blanks anywhere are ignored.
double decimalField(const QStringList& fields, int index)
{
    if (index >= fields.size())
        return 0.0;
    QString text = fields.at(index);
    // Only the space character is removed, so "1 2.5" reads as 12.5.
    text.remove(u' ');
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A non-finite result counts as unreadable and becomes 0, just like text that does not parse.
    return ok && std::isfinite(value) ? value : 0.0;
}

QString decimalText(double value)
{
    // One decimal place, so a value of 12.34 is stored as "12.3" and reads back as 12.3.
    return QString::number(value, 'f', 1);
}

} // namespace

QStringList BoxSizeItems()
{
    QStringList items;
    // This gives sixteen items from 50 to 200. The index of an item is the stored box size, so
    // index 6 is "110 %".
    for (int percent = 50; percent <= 200; percent += 10)
        items << QStringLiteral("%1 %").arg(percent);
    return items;
}

int WorksheetOptions::printMode() const
{
    switch (kind) {
    case SheetKind::Loesungsblatt:
        // Only the solution sheet and the overlay get their own modes. The worksheet and the
        // cut-out sheet both fall through to the worksheet mode.
        return kDruckLoesung;
    case SheetKind::Auflegefolie:
        return kDruckFolie;
    default:
        return kDruckArbeitsblatt;
    }
}

void ClampPictureFields(WorksheetOptions& options)
{
    // Only X has both bounds. Y has no upper bound and the size has no lower one, so a size of -5
    // stays as it is.
    options.pictureX = std::clamp(options.pictureX, -20.0, 20.0);
    options.pictureY = std::max(options.pictureY, -20.0);
    options.pictureSize = std::min(options.pictureSize, 300.0);
}

void ApplyOptionsString(const QString& text, WorksheetOptions& options)
{
    QStringList fields = text.split(u'|');
    if (fields.size() > kOptionFields)
        fields.resize(kOptionFields);
    // The first field must match an item exactly, spaces included. "110 %" gives 6, while "110%"
    // gives -1, which keeps the box size already in options.
    const int box = fields.isEmpty() ? -1 : BoxSizeItems().indexOf(fields.first());
    if (box >= 0)
        options.boxSize = box;
    options.margins = intField(fields, 1) != 0;
    // Stored values outside -10..10 are pulled to the nearest end, so 25 becomes 10.
    options.fontAdjust = std::clamp(intField(fields, 2), -10, 10);
    options.basePicture = intField(fields, 3) != 0;
    options.moreObjects = intField(fields, 4) != 0;
    options.pictureX = decimalField(fields, 5);
    options.pictureY = decimalField(fields, 6);
    options.pictureSize = decimalField(fields, 7);
    options.fullWidth = intField(fields, 8) != 0;
    // Only exactly 1 means landscape, so a stored 2 reads as portrait. The other flags take any
    // non-zero value as true.
    options.landscape = intField(fields, 9) == 1;
    // The clamp runs after all three picture fields are read, so a stored X of 35.0 ends up as
    // 20.0.
    ClampPictureFields(options);
}

QString OptionsString(const WorksheetOptions& options)
{
    const QStringList items = BoxSizeItems();
    // A box size outside the list writes an empty first field. On reading back, that field matches
    // no item and so leaves the box size unchanged.
    const QString box = options.boxSize >= 0 && options.boxSize < items.size()
                            ? items.at(options.boxSize)
                            : QString();
    const QStringList fields{box,
                             QString::number(options.margins ? 1 : 0),
                             QString::number(options.fontAdjust),
                             QString::number(options.basePicture ? 1 : 0),
                             QString::number(options.moreObjects ? 1 : 0),
                             decimalText(options.pictureX),
                             decimalText(options.pictureY),
                             decimalText(options.pictureSize),
                             QString::number(options.fullWidth ? 1 : 0),
                             QString::number(options.landscape ? 1 : 0)};
    // The trailing "|" ends the tenth field. With the default options the result is "110
    // %|1|0|1|1|0.0|0.0|100.0|0|0|".
    return fields.join(u'|') + u'|';
}

} // namespace lw
