/*
 * A modal dialog that asks whether pictures are scaled down in the current document only or in
 * every document of the current folder. The constructor puts two radio buttons, a bold warning and
 * a wrapped explanation into one group box, and adds OK and Abbrechen below it. Ask runs the
 * dialog modally; after OK it returns the choice read by umfang(), and after Abbrechen it returns
 * an empty optional.
 */
#include "pictures/ui/tbilderherunterskalierenform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

TBilderHerunterskalierenForm::TBilderHerunterskalierenForm(QWidget* parent)
    : QDialog(parent)
    , m_aktDok(new QRadioButton(u"nur von aktuellem Dokument (muss danach noch gespeichert werden)"_s))
    , m_alleDok(new QRadioButton(
          u"von allen Dokumenten des aktuellen Ordners (automatisches Speichern)"_s))
{
    setObjectName(u"TBilderHerunterskalierenForm"_s);
    setWindowTitle(u"Bilder in Dokumenten herunterskalieren"_s);
    m_aktDok->setObjectName(u"AktDokRadio"_s);
    m_alleDok->setObjectName(u"AlleDokRadio"_s);
    // The current-document button is checked from the start, so umfang() has an answer even when
    // OK is pressed at once. Both buttons sit in the same group box, so checking one unchecks the
    // other.
    m_aktDok->setChecked(true);

    auto* group = new QGroupBox(u" Bilder herunterskalieren "_s);
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(m_aktDok);
    inner->addWidget(m_alleDok);
    auto* hinweis = new QLabel(u"Es wird empfohlen, zuvor Sicherungskopien der Dokumente zu \n"
                               u"erstellen. Diese Funktion kann nicht rückgängig gemacht werden!"_s);
    hinweis->setObjectName(u"HinweisLabel"_s);
    QFont bold = hinweis->font();
    bold.setBold(true);
    hinweis->setFont(bold);
    inner->addWidget(hinweis);
    auto* erklaerung = new QLabel(
        u"Diese Funktion dient zum Herunterskalieren der im Dokument enthaltenen Bilder, um die "
        u"Dateigröße des Dokuments zu verringern. Dabei wird die jeweilige Größeneinstellung der "
        u"Bilder berücksichtigt, um den sichtbaren Qualitätsverlust möglichst gering zu halten."_s);
    erklaerung->setObjectName(u"ErklaerungLabel"_s);
    erklaerung->setWordWrap(true);
    inner->addWidget(erklaerung);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(
        OkCancelButtons(this, new TBitBtn2(u"OK"_s), new TBitBtn2(u"Abbrechen"_s)));
    ApplyDialogLook(this);
    // The width is fixed to the natural width, taken after the layout and the look are applied, so
    // the long explanation wraps instead of widening the dialog.
    setFixedWidth(sizeHint().width());
}

TBilderHerunterskalierenForm::Umfang TBilderHerunterskalierenForm::umfang() const
{
    // Every state except a checked all-documents button counts as the current document.
    return m_alleDok->isChecked() ? Umfang::AlleDokumente : Umfang::AktuellesDokument;
}

std::optional<TBilderHerunterskalierenForm::Umfang> TBilderHerunterskalierenForm::Ask()
{
    // The radio buttons keep their state between showings: the last choice comes again.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return umfang();
}

} // namespace lw
