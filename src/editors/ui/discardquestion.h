#pragma once

#include "platform/messages.h"

#include <QDialog>
#include <QString>

namespace lw {

// The modal editors close without OK only after this question.
inline const QString kVerwerfen =
    QStringLiteral("Alle Änderungen werden verworfen. Möchten Sie tatsächlich verwerfen?");

// Whether an editor may close with this result: OK always, anything else once the user
// agreed to discard the changes.
inline bool MayClose(int result, Messages& messages)
{
    return result == QDialog::Accepted ||
           messages.ask(kVerwerfen, Messages::Buttons::YesNo) == Messages::Answer::Yes;
}

} // namespace lw
