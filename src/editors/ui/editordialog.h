#pragma once

#include "document/document.h"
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

// Runs a modal editor on doc: fills it, shows it and on OK stores what it holds.
// `current` names doc while the editor is open, for the buttons that need it.
template <typename Load, typename Commit>
bool RunEditor(QDialog& dialog, Document*& current, Document& doc, Load&& load, Commit&& commit)
{
    current = &doc;
    load(doc);
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok)
        commit(doc);
    current = nullptr;
    return ok;
}

} // namespace lw
