#pragma once

#include <QPlainTextEdit>
#include <QString>

class QLineEdit;

namespace lw {

// Text fields hold only what a document file can: a character without a Windows-1252
// byte becomes "?" the moment it is typed or pasted, so the author sees what will be
// saved rather than learning it after reading the file again. A character outside the
// basic plane becomes one "?", as the file would hold it.

// For a one-line field. What the program itself puts in is left as it is.
void KeepCp1252(QLineEdit* edit);

// A field of several lines that keeps to the same characters. Typed, pasted and dropped
// text is changed before it goes in, so undo takes back exactly what was inserted.
class Cp1252Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

// The text as a document file would give it back.
QString Cp1252Only(const QString& text);

} // namespace lw
