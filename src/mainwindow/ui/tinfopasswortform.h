#pragma once

#include "document/ui/passwortdialog.h"

#include <optional>

namespace lw {

// Asks for the password of a guarded info point or link. It only collects the entry;
// the caller compares it with the point's password, and a right entry is not kept.
class TInfoPasswortForm : public PasswortDialog {
    Q_OBJECT
public:
    explicit TInfoPasswortForm(QWidget* parent = nullptr);

    // Shows the dialog modally: the entry after "OK", nullopt after "Abbrechen".
    std::optional<QString> Ask() { return AskEntry(); }
};

} // namespace lw
