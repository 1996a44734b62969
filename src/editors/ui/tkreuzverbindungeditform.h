#pragma once

#include "editors/ui/tableeditorform.h"

namespace lw {

// "Über-Kreuz-Zuordnung bearbeiten": the pairings row by row in two or three columns;
// a row is a pairing or a heading as a whole.
class TKreuzverbindungEditForm : public TableEditorForm {
    Q_OBJECT
public:
    TKreuzverbindungEditForm(Messages& messages, PasswordEntry& passwords,
                             QWidget* parent = nullptr);

protected:
    void loadExtras(const TableEdit& edit) override;
    void storeExtras(TableEdit& edit) const override;
    void commit(Document& doc, const TableEdit& edit) override;

private:
    void kindChanged(int row, int column);
};

} // namespace lw
