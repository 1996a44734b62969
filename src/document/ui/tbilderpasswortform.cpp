/*
 * Hands the picture password's check and change to the picturepassword routines, which call
 * askPassword back for each entry, showing this dialog with the prompt they pass.
 */
#include "tbilderpasswortform.h"

#include <QLabel>

namespace lw {

TBilderPasswortForm::TBilderPasswortForm(QWidget* parent)
    : PasswortDialog(QStringLiteral("TBilderPasswortForm"), kBilderPasswortInfo, parent)
{}

bool TBilderPasswortForm::CheckExport(HeaderDataTyp& header, Messages& messages)
{
    return CheckPictureExport(header, *this, messages);
}

std::optional<QString> TBilderPasswortForm::ChangePassword(HeaderDataTyp& header,
                                                           Messages& messages)
{
    return ChangePicturePassword(header, *this, messages);
}

std::optional<QString> TBilderPasswortForm::askPassword(const QString& text)
{
    infolab()->setText(text);
    std::optional<QString> entry = AskEntry();
    // Put back whether the entry was given or cancelled.
    infolab()->setText(kBilderPasswortInfo);
    return entry;
}

} // namespace lw
