#pragma once

// Types entries into the picture password dialog, one showing after the other.
#include "common/modalscript.h"
#include "common/ui/tbitbtn2.h"
#include "document/ui/tbilderpasswortform.h"

#include <memory>
#include <QStringList>

namespace lwtest {

// The entry that cancels the dialog instead of typing.
inline const QString kPasswortAbbrechen = QStringLiteral("<Abbrechen>");

inline std::unique_ptr<ModalScript<lw::TBilderPasswortForm>>
PasswordEntries(const QStringList& entries)
{
    QList<ModalScript<lw::TBilderPasswortForm>::Step> steps;
    for (const QString& entry : entries) {
        steps.append([entry](lw::TBilderPasswortForm& dialog) {
            if (entry == kPasswortAbbrechen) {
                dialog.cancelButton()->click();
                return;
            }
            QTest::keyClicks(dialog.passwortEdit(), entry);
            dialog.okButton()->click();
        });
    }
    return std::make_unique<ModalScript<lw::TBilderPasswortForm>>(steps);
}

} // namespace lwtest
