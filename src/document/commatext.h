#pragma once

#include <QString>
#include <QStringList>

namespace lw {

// The comma text form in which object texts (and multiple-choice questions) keep
// their lines: items separated by ",", an item that is empty or holds a character
// of code 32 or below, a comma or a double quote is quoted, inner quotes doubled.
QString toCommaText(const QStringList& lines);
QStringList fromCommaText(const QString& commaText);

// An object text is its lines joined by CR LF.
QString encodeObjectText(const QString& text);
QString decodeObjectText(const QString& commaText);

} // namespace lw
