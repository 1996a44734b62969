/*
 * Builds the notice that a newer program version exists, with a button for more information, a
 * start-up check box and a close button. Zeige puts the caller's flag into the box, runs the
 * dialog modally and returns the box state however the dialog was closed. The information button
 * calls onMehrInfo only when the caller has set it.
 */
#include "tupdatevorhandenform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lw {

TUpdateVorhandenForm::TUpdateVorhandenForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UpdateVorhandenForm"));
    setWindowTitle(QStringLiteral("Lernwerk-Update verfügbar"));
    auto* column = new QVBoxLayout(this);
    auto* text =
        new QLabel(QStringLiteral("Von Lernwerk ist eine aktuellere Programmversion verfügbar. "), this);
    text->setWordWrap(true);
    column->addWidget(text);
    auto* row = new QHBoxLayout;
    TBitBtn2* info = CommandButton(row, QStringLiteral("Weitere &Informationen..."),
                                   QStringLiteral("MenrInfoBtn"));
    // An unset std::function would throw when called, so the button then does nothing.
    connect(info, &QPushButton::clicked, this, [this] {
        if (onMehrInfo)
            onMehrInfo();
    });
    row->addStretch();
    column->addLayout(row);
    m_check = new QCheckBox(
        QStringLiteral("Bei Programmstart automatisch auf Updates prüfen (Internetverbindung "
                       "erforderlich)"),
        this);
    m_check->setObjectName(QStringLiteral("UpdateCheckBox1"));
    column->addWidget(m_check);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    TBitBtn2* close =
        CommandButton(buttons, QStringLiteral("Schließen"), QStringLiteral("SchliessenBtn"));
    close->SetCancel(true);
    // Closing by the button accepts, but the dialog result is ignored: Zeige reports only the box.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    column->addLayout(buttons);
    ApplyDialogLook(this);
}

bool TUpdateVorhandenForm::Zeige(bool pruefen)
{
    // The box starts from the caller's flag, so an unchanged box returns the same value.
    m_check->setChecked(pruefen);
    exec(); // closed by the button, Escape or the title bar alike
    return m_check->isChecked();
}

} // namespace lw
