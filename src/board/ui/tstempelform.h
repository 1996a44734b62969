#pragma once

#include "board/stamps.h"

#include <array>
#include <QDialog>

class QComboBox;

namespace lw {

// "Stempelsymbole konfigurieren": a font and a character for each of the ten stamps.
class TStempelForm : public QDialog {
    Q_OBJECT
public:
    explicit TStempelForm(QWidget* parent = nullptr);
    // Shows the table; on OK every row's font, and its character when one is chosen, go
    // into the table. False on cancel.
    bool Execute(StampTable& table);

    std::array<QComboBox*, kStempelAnzahl> FontBox{};
    std::array<QComboBox*, kStempelAnzahl> SymbolBox{};

private:
    void fillSymbols(int row);
};

} // namespace lw
