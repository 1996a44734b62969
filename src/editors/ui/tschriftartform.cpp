/*
 * Lets the user pick the Document's display font from the system font families, with a live
 * preview. The constructor connects the list's current-text signal to a slot that redraws the
 * preview label in that family at 14 pt. Edit refills the list on every call and preselects the
 * Document's current font when the list contains it. On OK it writes the chosen family into the
 * Document and sets the Document's changed flag.
 */
#include "editors/ui/tschriftartform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "document/document.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

TSchriftartForm::TSchriftartForm(Document& document, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
    , m_fonts(new QListWidget)
    , m_preview(new QLabel)
{
    setObjectName(u"SchriftartForm"_s);
    setWindowTitle(u"Schriftart"_s);
    m_fonts->setObjectName(u"FontBox"_s);
    m_preview->setObjectName(u"VorschauPanel"_s);
    m_preview->setFrameShape(QFrame::Panel);
    m_preview->setFrameShadow(QFrame::Sunken);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMinimumHeight(50);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(u" Schriftart für Dokumentendarstellung "_s);
    auto* inner = new QVBoxLayout(group);
    auto* caption = new QLabel(u"&Schriftart:"_s);
    caption->setBuddy(m_fonts);
    inner->addWidget(caption);
    inner->addWidget(m_fonts);
    inner->addWidget(m_preview);
    auto* note = new QLabel(u"Die eingestellte Schriftart wird im Dokument gespeichert (nur "
                            u"Autorensystem) und beim Öffnen des Dokuments entsprechend gesetzt."_s);
    note->setWordWrap(true);
    inner->addWidget(note);
    layout->addWidget(group);
    layout->addWidget(OkCancelButtons(this, new TBitBtn2(u"OK"_s), new TBitBtn2(u"Abbrechen"_s)));
    // The preview follows every change of the current item, including the one setCurrentItem makes
    // in Edit, so on opening it already shows the stored font.
    connect(m_fonts, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        QFont font(name);
        font.setPointSize(14);
        m_preview->setFont(font);
        m_preview->setText(name);
    });
    ApplyDialogLook(this);
    resize(340, 420);
}

bool TSchriftartForm::Edit()
{
    m_fonts->clear();
    // Refilled on each call, so the list reflects the families available at that moment. Clearing
    // also drops the previous selection.
    m_fonts->addItems(QFontDatabase::families());
    // MatchFixedString compares case-insensitively, so a stored "arial" still selects "Arial".
    // When nothing matches, no item is preselected.
    const QList<QListWidgetItem*> current = m_fonts->findItems(m_document.Schriftart, Qt::MatchFixedString);
    if (!current.isEmpty())
        m_fonts->setCurrentItem(current.first());
    // OK with no item selected counts as no change, so the Document keeps its font and its changed
    // flag.
    if (exec() != QDialog::Accepted || !m_fonts->currentItem())
        return false;
    m_document.Schriftart = m_fonts->currentItem()->text();
    m_document.Header.Geaendert = true;
    return true;
}

} // namespace lw
