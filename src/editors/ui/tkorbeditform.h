#pragma once

#include "editors/ui/tableeditorform.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;

namespace lw {

// "Cluster-Übung bearbeiten": the baskets column by column, each column's background
// and the separator lines.
class TKorbEditForm : public TableEditorForm {
    Q_OBJECT
public:
    TKorbEditForm(Messages& messages, PasswordEntry& passwords, QWidget* parent = nullptr);

    // "Spaltenhintergrund..." of a column: the panel with its colour and opacity.
    void OpenColumnBackground(int column);
    void CloseColumnBackground();
    QFrame* columnPanel() const { return m_columnPanel; }
    QComboBox* deckkraft() const { return m_deckkraft; }
    ColourButton* hintergrundfarbe() const { return m_hintergrund; }
    QCheckBox* linie() const { return m_linie; }

protected:
    void loadExtras(const TableEdit& edit) override;
    void storeExtras(TableEdit& edit) const override;
    void commit(Document& doc, const TableEdit& edit) override;
    void countsChanged() override;

private:
    QWidget* buildColumnButtons();
    void buildColumnPanel();

    QCheckBox* m_linie;
    std::array<TBitBtn2*, kSpaltenHtgdAnzahl> m_columnButtons{};
    QFrame* m_columnPanel = nullptr;
    ColourButton* m_hintergrund = nullptr;
    QComboBox* m_deckkraft = nullptr;
    int m_column = -1;
    std::array<SpaltenHtgdTyp, kSpaltenHtgdAnzahl> m_backgrounds;
};

} // namespace lw
