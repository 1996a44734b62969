/*
 * Shows a fixed-size modal box explaining the status strip's figures, with one close button. The
 * text comes from the static explanation(), so it can be read without building the dialog.
 */
#include "tkennzinfobox.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/infowindowtexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

// The two rates, worked through: with 6 right, 2 wrong and 4 open, Q = 6 / 8 = 75 % and L = 6 / 12
// = 50 %.
QString TKennzInfoBox::explanation()
{
    return u"Richtig gelöst:\n"
           u"Anzahl der richtig gelösten Abfragen im Verhältnis zur Gesamtzahl der Abfragen "
           u"dieser Übung.\n\n"
           u"Fehlversuche:\n"
           u"Anzahl der falschen Zuordnungen bzw. falsch beantworteten Fragen.\n\n"
           u"Akt. Erfolgsquote:\n"
           u"Q = richtig / (richtig + falsch)\n"
           u"Anteil der richtigen Lösungen an allen bisherigen Lösungsversuchen.\n\n"
           u"Gesamtleistung:\n"
           u"L = richtig / (richtig + falsch + offen)\n"
           u"\"offen\" zählt die Positionen, für die noch kein Lösungsversuch unternommen "
           u"wurde, und die Fragen, die noch nicht gestellt wurden. Die Gesamtleistung ist "
           u"die Grundlage der Bewertung am Ende der Übung.\n\n"
           u"Zeit:\n"
           u"Die benötigte bzw. bei einem Zeitlimit die verbleibende Zeit in "
           u"Minuten:Sekunden."_s;
}

TKennzInfoBox::TKennzInfoBox(QWidget* parent)
    : QDialog(parent)
    , m_text(new QLabel(explanation()))
    , m_close(CommandButton(texts::kSchliessen, u"SchliessenBtn"_s))
{
    setObjectName(u"TKennzInfoBox"_s);
    setWindowTitle(u"Information zu den Kennzahlen"_s);
    setModal(true);

    m_text->setObjectName(u"KennzInfoText"_s);
    m_text->setWordWrap(true);
    // The fixed width makes the word-wrapped text break at 390 pixels, and its height follows the
    // text.
    m_text->setFixedWidth(390);
    // The text can be selected with the mouse but not edited.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_close->setDefault(true);
    auto* buttons = new QDialogButtonBox;
    // The close button's role makes the dialog reject when it is pressed.
    buttons->addButton(m_close, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ApplyDialogLook(this);
}

void TKennzInfoBox::showEvent(QShowEvent* event)
{
    ApplyDialogLook(this);
    QDialog::showEvent(event);
}

} // namespace lw
