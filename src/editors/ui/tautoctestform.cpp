/*
 * Builds the dialog that sets the automatic C-test gaps and reads its choices back out. The dialog
 * shows an explanation, a list of maximum gap counts, the shared generator fields and OK/Cancel.
 * options() takes the maximum from the chosen list item's text and the punctuation choice from the
 * shared fields.
 */
#include "editors/ui/tautoctestform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tradiogroup2.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

TAutoCTestForm::TAutoCTestForm(QWidget* parent)
    : QDialog(parent)
    , m_fields(BuildGeneratorFields(this))
{
    setObjectName(u"TAutoCTestForm"_s);
    setWindowTitle(u"Lücken für C-Test automatisch setzen"_s);
    QStringList counts;
    // The counts run 1 to 50 in steps of one, then 60 to 400 in steps of ten, so the list has 50 +
    // 35 = 85 items.
    for (int i = 1; i <= 50; ++i)
        counts << QString::number(i);
    for (int i = 60; i <= 400; i += 10)
        counts << QString::number(i);
    m_maxLuecken = ChoiceList(counts, u"20"_s, u"MaxLueckenCombo"_s);

    auto* explanation = new QLabel(
        u"Ab dem zweiten Satz wird bei jedem zweiten Wort (ab zwei Buchstaben) die hintere "
        "Worthälfte als Lücke definiert (bei ungerader Buchstabenanzahl ein Buchstabe mehr). "_s);
    explanation->setWordWrap(true);
    auto* maximum = new QHBoxLayout;
    auto* label = new QLabel(u"Maximale Lückenanzahl:"_s);
    label->setBuddy(m_maxLuecken);
    maximum->addWidget(label);
    maximum->addWidget(m_maxLuecken);
    maximum->addStretch(1);
    auto* satzzeichen = new QHBoxLayout;
    satzzeichen->addWidget(m_fields.satzzeichen, 1);
    satzzeichen->addWidget(m_fields.satzzeichenEdit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(maximum);
    layout->addWidget(m_fields.textbereich);
    layout->addLayout(satzzeichen);
    layout->addWidget(OkCancelButtons(this, new TBitBtn2(u"OK"_s), new TBitBtn2(u"Abbrechen"_s)));
    setMinimumWidth(460);
    ApplyDialogLook(this);
}

CTestOptions TAutoCTestForm::options() const
{
    CTestOptions o;
    // Each item's text is the number itself, so "70" gives 70. The item's index would not work
    // here, because the steps change after 50.
    o.maxLuecken = m_maxLuecken->currentText().toInt();
    o.satzzeichen = m_fields.punctuation();
    return o;
}

} // namespace lw
