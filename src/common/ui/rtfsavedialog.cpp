/*
 * Runs a modal save dialog for rich text that adds the rtf suffix to bare names and asks before
 * overwriting an existing file; a cancel or an empty selection gives an empty string.
 */
#include "rtfsavedialog.h"

#include <QFileDialog>

namespace lw {

QString AskRtfSavePath(QWidget* parent, const QString& title, const QString& folder)
{
    QFileDialog dialog(parent, title, folder, kRtfFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("rtf"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace lw
