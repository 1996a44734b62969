#pragma once

#include <QDialog>

namespace lw {

class Cp1252Memo;

// "Falschwörter": the wrong words of a cloze, one per line.
class TLueckFalschwoerterForm : public QDialog {
    Q_OBJECT
public:
    explicit TLueckFalschwoerterForm(QWidget* parent = nullptr);

    Cp1252Memo* memo() const { return m_memo; }

private:
    Cp1252Memo* m_memo;
};

} // namespace lw
