#pragma once

#include <QString>

class QWidget;

namespace lw {

// The program's one save dialog for rich text; each window that saves sets its own
// title. Returns the chosen path, or an empty string when the user cancelled.
QString AskRtfSavePath(QWidget* parent, const QString& title, const QString& folder = {});

// Its filter, in the dialog's own notation.
inline const QString kRtfFilter = QStringLiteral("Rich Text Dokument (*.rtf);;Alle Dateien (*)");

} // namespace lw
