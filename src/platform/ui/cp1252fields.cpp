#include "cp1252fields.h"

#include "platform/cp1252.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QValidator>

namespace lw {
namespace {

// A validator may change what is typed before the field takes it: typing and pasting
// both pass through it, while the program's own setText does not.
class Cp1252Validator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        const QString kept = Cp1252Only(input);
        if (kept != input) {
            // Only a character outside the basic plane shrinks, so the cursor moves by
            // what shrank before it.
            pos = int(Cp1252Only(input.left(pos)).size());
            input = kept;
        }
        return Acceptable;
    }
    void fixup(QString& input) const override { input = Cp1252Only(input); }
};

} // namespace

QString Cp1252Only(const QString& text)
{
    return fromCp1252(toCp1252(text));
}

void KeepCp1252(QLineEdit* edit)
{
    edit->setValidator(new Cp1252Validator(edit));
}

void Cp1252Memo::keyPressEvent(QKeyEvent* event)
{
    const QString kept = Cp1252Only(event->text());
    if (kept == event->text()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                      ushort(event->count()));
    QPlainTextEdit::keyPressEvent(&changed);
    event->setAccepted(changed.isAccepted());
}

void Cp1252Memo::inputMethodEvent(QInputMethodEvent* event)
{
    const QString kept = Cp1252Only(event->commitString());
    if (kept == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&changed);
    event->setAccepted(changed.isAccepted());
}

void Cp1252Memo::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Plain text only: a memo takes nothing else from the clipboard anyway.
    QMimeData kept;
    kept.setText(Cp1252Only(source->text()));
    QPlainTextEdit::insertFromMimeData(&kept);
}

} // namespace lw
