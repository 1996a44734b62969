/*
 * Edits a cross-matching exercise through the shared table editor form. The base form's build()
 * lays out the cell grid and the row and column counts, this form adds a line colour and hides the
 * picture panel's identity fields, and a kind change in any cell makes the rest of that row
 * consistent. No extra fields are loaded or stored, and commit hands the table edit to
 * CommitCrossEdit.
 */
#include "editors/ui/tkreuzverbindungeditform.h"

#include "editors/ui/bildkonfigpanel.h"
#include "editors/ui/cellgrideditor.h"
#include "editors/ui/colourbutton.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

TKreuzverbindungEditForm::TKreuzverbindungEditForm(Messages& messages, PasswordEntry& passwords,
                                                   QWidget* parent)
    : TableEditorForm(u"TKreuzverbindungEditForm"_s, messages, passwords, parent)
{
    setWindowTitle(u"Über-Kreuz-Zuordnung bearbeiten"_s);
    auto* extras = new QHBoxLayout;
    extras->addWidget(m_linienfarbe->label(u"Linienfarbe:"_s));
    extras->addWidget(m_linienfarbe);
    build({u"Definieren Sie die Paarungen zeilenweise, indem Sie in die Felder jeweils wahlweise "
           "einen Abfrage-Text oder ein Abfrage-Bild einfügen."_s,
           u"Mittels statischer Texte und statischer Bilder können Sie den Paarungen "
           "Überschriften hinzufügen oder Beispiele vorgeben. Ggf. Zeilenumbrüche einfügen."_s},
          u"Anzahl Zuordnungs-Zeilen:"_s, kZellenZeilen, u"Anzahl Zuordnungs-Spalten:"_s, 2, 3,
          extras, nullptr);
    // Picture ids and fitted cards have no meaning for connected elements.
    m_panel->setIdentityShown(false);
    m_grid->kindChanged = [this](int row, int column) { kindChanged(row, column); };
}

void TKreuzverbindungEditForm::kindChanged(int row, int column)
{
    std::array<qint32, kZellenSpalten> kinds{};
    const int columns = m_grid->columns();
    for (int c = 0; c < columns; ++c)
        kinds[std::size_t(c)] = m_grid->kind(row, c);
    // MakeRowConsistent adjusts the other kinds of the row around the changed column.
    MakeRowConsistent(kinds, column, columns);
    for (int c = 0; c < columns; ++c)
        if (c != column && kinds[std::size_t(c)] != m_grid->kind(row, c))
            m_grid->setKind(row, c, kinds[std::size_t(c)]);
}

void TKreuzverbindungEditForm::loadExtras(const TableEdit&)
{
    // This form loads no fields of its own; it only refreshes the base form's count-dependent
    // parts.
    countsChanged();
}

void TKreuzverbindungEditForm::storeExtras(TableEdit&) const {}

void TKreuzverbindungEditForm::commit(Document& doc, const TableEdit& edit)
{
    CommitCrossEdit(doc, edit);
}

} // namespace lw
