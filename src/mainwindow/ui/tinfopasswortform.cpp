/*
 * Gives PasswortDialog its object name and the link password info text, and adds nothing else.
 */
#include "tinfopasswortform.h"

#include "mainwindow/queryfieldtexts.h"

namespace lw {

TInfoPasswortForm::TInfoPasswortForm(QWidget* parent)
    : PasswortDialog(QStringLiteral("TInfoPasswortForm"), texts::kLinkPasswortInfo, parent)
{}

} // namespace lw
