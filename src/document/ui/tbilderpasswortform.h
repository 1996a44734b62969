#pragma once

#include "document/picturepassword.h"
#include "document/ui/passwortdialog.h"

namespace lw {

struct HeaderDataTyp;
class Messages;

// The password that guards the export of the Document's pictures. In check mode it is
// asked until it is given or the user cancels; in set mode the entry becomes the new,
// pending password. The dialog collects the entries; comparing and remembering that
// the password was given are the core's.
class TBilderPasswortForm : public PasswortDialog, public PasswordEntry {
    Q_OBJECT
public:
    explicit TBilderPasswortForm(QWidget* parent = nullptr);

    // Check mode: whether the Document's pictures may leave it now (CheckPictureExport).
    bool CheckExport(HeaderDataTyp& header, Messages& messages);
    // Set mode, after the old password when there is one ("&Passwortschutz ändern...").
    // The new password, or nothing when the change ended without one.
    std::optional<QString> ChangePassword(HeaderDataTyp& header, Messages& messages);

    // Shows text for this one entry; the default text comes back afterwards.
    std::optional<QString> askPassword(const QString& text) override;
};

} // namespace lw
