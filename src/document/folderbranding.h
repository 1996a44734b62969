#pragma once

#include "document/documentlayout.h"

#include <QImage>
#include <QString>

namespace lw {

class Messages;
class ProgressReporter;

// The worksheet logo and footer, as the properties dialog holds them.
struct WorksheetBranding {
    QImage Logo; // none when the preview is empty
    double LogoGroesse = 0.2;
    qint32 LogoAusricht = 2;
    QString Fusszeile;
    qint32 FusszeileAusricht = 0;
};

// The question before logo and footer go into every document of folder.
QString BrandingQuestion(const QString& folder);
// "Daten werden übernommen.|Bearbeite Dokument Nr. n von count.|Bitte warten."
QString BrandingStepText(int n, int count);

// Writes logo and footer into every document file ("*.lwd", regular files only) of the
// folder, in the order the folder lists them: each is read, changed and written to the
// same path. A file that cannot be read is skipped after the reader's message; one that
// cannot be written is reported by the writer and the loop goes on. count is the figure
// the progress steps count towards. Returns how many documents were written.
int ApplyBrandingToFolder(const QString& folder, const WorksheetBranding& branding, int count,
                          Messages& messages, ProgressReporter& progress, DocumentLayout layout);

} // namespace lw
