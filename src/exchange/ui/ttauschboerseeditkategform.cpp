/*
 * A dialog that renames, moves or deletes one category of the session's tree. Zeige(node) copies
 * the node's name, parent and id into the fields, checks the rename option and runs the dialog.
 * The three radio buttons share one group box and so exclude each other; editing the name or
 * choosing a parent checks the matching option, and each option relabels the OK button. accept()
 * sends the checked action to umbenennen, verschieben or loeschen, each of which checks its input
 * and calls the client. Only a successful action reloads the categories and closes the dialog; a
 * refusal keeps it open.
 */
#include "ttauschboerseeditkategform.h"

#include "categorywidgets.h"
#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "exchangesession.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lw {

// Builds the option grid, two hint labels and the OK/cancel row. The signal wiring is what ties
// fields, radio buttons and the OK text together.
TTauschboerseEditKategForm::TTauschboerseEditKategForm(ExchangeSession& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("TauschboerseEditKategForm"));
    setWindowTitle(QStringLiteral("Kategorie bearbeiten"));
    auto* column = new QVBoxLayout(this);
    m_group = new QGroupBox(this);
    auto* grid = new QGridLayout(m_group);
    m_umbenennen = new QRadioButton(QStringLiteral(" ... &umbenennen in:"), m_group);
    m_umbenennen->setObjectName(QStringLiteral("UmbenennenRadio"));
    m_name = new QLineEdit(m_group);
    m_name->setObjectName(QStringLiteral("NameEdit"));
    // Rename input is capped at 255 characters.
    m_name->setMaxLength(255);
    m_verschieben = new QRadioButton(QStringLiteral(" ... &verschieben nach:"), m_group);
    m_verschieben->setObjectName(QStringLiteral("VerschiebenRadio"));
    m_ober = new QComboBox(m_group);
    m_ober->setObjectName(QStringLiteral("OberkategComboBox"));
    m_ober->setMinimumWidth(320);
    m_loeschen = new QRadioButton(QStringLiteral(" ... &löschen"), m_group);
    m_loeschen->setObjectName(QStringLiteral("LoeschenRadio"));
    auto* leer = new QLabel(QStringLiteral("Kategorie muss leer sein."), m_group);
    grid->addWidget(m_umbenennen, 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(m_verschieben, 1, 0);
    grid->addWidget(m_ober, 1, 1);
    grid->addWidget(m_loeschen, 2, 0);
    grid->addWidget(leer, 2, 1);
    column->addWidget(m_group);
    auto* hinweis = new QLabel(
        QStringLiteral("Sie können eine Kategorie nur dann bearbeiten, wenn Sie diese selbst "
                       "erstellt haben und darin keine fremden Dokumente enthalten sind."),
        this);
    hinweis->setWordWrap(true);
    column->addWidget(hinweis);
    auto* zuordnung = new QLabel(QStringLiteral("Zum Ändern der Kategoriezuordnung eines Dokuments "
                                                "wählen Sie \"Angaben zum Dokument ändern\"."),
                                 this);
    zuordnung->setWordWrap(true);
    column->addWidget(zuordnung);
    m_ok = new TBitBtn2(QStringLiteral("Kategorie umbenennen"), this);
    column->addWidget(OkCancelButtons(this, m_ok, new TBitBtn2(QStringLiteral("Abbrechen"), this)));

    // Only the button that turns on relabels OK; the button turning off reports false and changes
    // nothing.
    connect(m_umbenennen, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_ok->setText(QStringLiteral("Kategorie umbenennen"));
    });
    connect(m_verschieben, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_ok->setText(QStringLiteral("Kategorie verschieben"));
    });
    connect(m_loeschen, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_ok->setText(QStringLiteral("Kategorie löschen"));
    });
    // textEdited fires on user input only, so the setText in Zeige does not switch to rename.
    connect(m_name, &QLineEdit::textEdited, this, [this] { setAktion(Aktion::Umbenennen); });
    connect(m_ober, &QComboBox::activated, this, [this] { setAktion(Aktion::Verschieben); });
    ApplyDialogLook(this);
}

// Checking one button unchecks the other two and fires its toggled handler, which sets the OK
// text.
void TTauschboerseEditKategForm::setAktion(Aktion aktion)
{
    QRadioButton* button = aktion == Aktion::Umbenennen    ? m_umbenennen
                           : aktion == Aktion::Verschieben ? m_verschieben
                                                           : m_loeschen;
    button->setChecked(true);
}

// Returns Rejected without showing anything when node is outside the tree.
int TTauschboerseEditKategForm::Zeige(int node)
{
    const CategoryTree& tree = m_session.tree();
    // Because of this range check, accept and loeschen can use m_node as an index.
    if (node < 0 || node >= int(tree.nodes().size()))
        return Rejected;
    const TBKategorie& k = tree.nodes()[std::size_t(node)];
    m_node = node;
    m_id = k.id;
    m_caption = k.caption;
    m_group->setTitle(QStringLiteral(" Ausgewählte Kategorie \"") + k.caption
                      + QStringLiteral("\" ... "));
    m_name->setText(k.name);
    FillParentList(m_ober, tree);
    // A root node has parent below 0 and so looks for the data value -1.
    const int parentId = k.parent >= 0 ? tree.nodes()[std::size_t(k.parent)].id : -1;
    // findData returns -1 when no entry carries parentId; max then falls back to the first entry.
    m_ober->setCurrentIndex(std::max(0, m_ober->findData(parentId)));
    // Rename is the default action every time the dialog is shown.
    setAktion(Aktion::Umbenennen);
    return exec();
}

// Renames m_id to the trimmed name; a name that is empty after trimming is refused with a message.
bool TTauschboerseEditKategForm::umbenennen()
{
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        m_session.messages().information(QStringLiteral("Neuer Name der Kategorie fehlt."));
        return false;
    }
    return m_session.client().kategorieUmbenennen(m_id, name);
}

// Moves the category under the parent id chosen in m_ober.
bool TTauschboerseEditKategForm::verschieben()
{
    const int ziel = m_ober->currentData().toInt();
    // The tree's inSubtree test on the node and the target id is what refuses moves into itself or
    // below itself.
    if (m_session.tree().inSubtree(m_node, ziel)) {
        m_session.messages().information(
            QStringLiteral("Die Kategorie kann nicht in sich selbst oder in eine ihrer eigenen "
                           "Unterkategorien verschoben werden."));
        return false;
    }
    return m_session.client().kategorieVerschieben(m_id, ziel);
}

// Deletion is refused when the node has child categories or its gesamt count is above 0. It then
// still needs a yes answer.
bool TTauschboerseEditKategForm::loeschen()
{
    const TBKategorie& k = m_session.tree().nodes()[std::size_t(m_node)];
    if (!k.kinder.isEmpty() || k.gesamt > 0) {
        m_session.messages().information(
            QStringLiteral("Die Kategorie ist nicht leer und kann deshalb nicht gelöscht werden.\r\n"
                           "Eine Kategorie kann nur gelöscht werden, wenn Sie weder Dokumente "
                           "noch Unterkategorien enthält."));
        return false;
    }
    if (m_session.messages().ask(QStringLiteral("Möchten Sie die Kategorie \"") + m_caption
                                     + QStringLiteral("\" wirklich löschen?"),
                                 Messages::Buttons::YesNo)
        != Messages::Answer::Yes)
        return false;
    return m_session.client().kategorieLoeschen(m_id);
}

// Runs for the OK button. The range check also covers m_node being -1 when accept is reached
// before any successful Zeige.
void TTauschboerseEditKategForm::accept()
{
    if (m_node < 0 || m_node >= int(m_session.tree().nodes().size()))
        return;
    // A checked rename or move option picks its handler; anything else falls through to delete.
    const bool done = m_umbenennen->isChecked()    ? umbenennen()
                      : m_verschieben->isChecked() ? verschieben()
                                                   : loeschen();
    if (!done)
        return;
    // The categories are reloaded before closing, so the tree the caller sees already shows the
    // change.
    m_session.LadeKategorien();
    QDialog::accept();
}

} // namespace lw
