/*
 * A modal dialog for where a picture goes on the paper. It has four centimetre fields, the aspect
 * checkbox, copies from 1 to 999, an orientation line for worksheets only, and the printer line
 * with a set-up button that opens the system's print dialog on the shared printer. Prepare loads
 * the values and the aspect before exec, and Placement reads them back afterwards. While the
 * aspect is kept, editing the width sets the height to width / aspect, and editing the height sets
 * the width to height * aspect.
 */
#include "worksheet/print/printplacementdialog.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tnumeditq.h"
#include "common/ui/tnumeditz.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

constexpr int kMaxCopies = 999;
constexpr int kFieldLength = 6;
// wide enough for the whole caption in the title bar
constexpr int kMinimumWidth = 320;

} // namespace

// A printer without a name shows a placeholder; otherwise the line shows the name, " an " and the
// location from QPrinterInfo.
QString PrinterLine(const QPrinter& printer)
{
    const QString name = printer.printerName();
    if (name.isEmpty())
        return u"- Kein Drucker -"_s;
    return name + u" an "_s + QPrinterInfo::printerInfo(name).location();
}

PrintPlacementDialog::PrintPlacementDialog(Kind kind, QPrinter& printer, QWidget* parent)
    : QDialog(parent)
    , m_printer(printer)
{
    const bool worksheet = kind == Kind::Worksheet;
    setObjectName(worksheet ? u"TArbblattDruckForm"_s : u"TDruckForm"_s);
    setWindowTitle(worksheet ? u"Arbeitsblatt drucken"_s : u"Ansicht drucken"_s);

    auto* box = new QGroupBox(u" Position und Größe "_s);
    auto* grid = new QGridLayout(box);
    int row = 0;
    // Each call fills one grid row with a label, an edit and "cm", and advances row. The label is
    // the edit's buddy, so the caption's & mnemonic focuses the edit.
    const auto field = [&](const QString& caption, const QString& name) {
        auto* edit = new TNumEditQ;
        edit->setObjectName(name);
        edit->SetNkst(1);
        edit->setMaxLength(kFieldLength);
        auto* label = new QLabel(caption);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(u"cm"_s), row, 2);
        ++row;
        return edit;
    };
    m_left = field(u"&Linker Rand:"_s, u"LiRandEdit"_s);
    m_top = field(u"&Oberer Rand:"_s, u"ObRandEdit"_s);
    m_width = field(u"&Breite:"_s, u"BreiteEdit"_s);
    m_height = field(u"&Höhe:"_s, u"HoeheEdit"_s);
    m_ratio = new QCheckBox(u"Korrektes &Seitenverhältnis"_s);
    m_ratio->setObjectName(u"SeitRatio"_s);
    grid->addWidget(m_ratio, row++, 0, 1, 3);

    m_copies = new TNumEditZ;
    m_copies->setObjectName(u"KopienEdit"_s);
    m_copies->SetMinValue(1);
    m_copies->SetMaxValue(kMaxCopies);
    // Three characters are enough for the maximum of 999.
    m_copies->setMaxLength(3);
    auto* copiesLabel = new QLabel(u"&Kopien:"_s);
    copiesLabel->setBuddy(m_copies);
    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(copiesLabel);
    copiesRow->addWidget(m_copies);
    copiesRow->addStretch();

    m_printerLine = new QLabel;
    m_printerLine->setObjectName(u"DruckerInfo"_s);
    auto* setup = CommandButton(u"Einrichten..."_s, u"EinrichtenBtn"_s);
    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(m_printerLine, 1);
    printerRow->addWidget(setup);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(copiesRow);
    if (worksheet) {
        m_orientation = new QLabel;
        m_orientation->setObjectName(u"OrientLab"_s);
        layout->addWidget(m_orientation);
    }
    layout->addLayout(printerRow);
    auto* print = new TBitBtn2(u"Drucken"_s);
    layout->addWidget(OkCancelButtons(this, print, new TBitBtn2(u"Abbrechen"_s)));
    print->setObjectName(u"DruckenBtn"_s);

    connect(m_width, &TNumEditQ::textEdited, this, &PrintPlacementDialog::widthEdited);
    connect(m_height, &TNumEditQ::textEdited, this, &PrintPlacementDialog::heightEdited);
    connect(m_ratio, &QCheckBox::toggled, this, &PrintPlacementDialog::ratioToggled);
    connect(setup, &TBitBtn2::clicked, this, &PrintPlacementDialog::EinrichtenClick);
    setMinimumWidth(kMinimumWidth);
    ApplyDialogLook(this);
}

void PrintPlacementDialog::Prepare(const PrintPlacement& shown, double aspect, bool landscape)
{
    // A zero, negative, infinite or NaN aspect is replaced by 1.0, which keeps the divisions in
    // widthEdited and heightEdited finite.
    m_aspect = aspect > 0.0 && std::isfinite(aspect) ? aspect : 1.0;
    m_left->SetValue(shown.left);
    m_top->SetValue(shown.top);
    m_width->SetValue(shown.width);
    m_height->SetValue(shown.height);
    m_copies->SetValue(shown.copies);
    {
        // The blocker keeps setChecked from running ratioToggled, so the height is recomputed
        // once, below.
        const QSignalBlocker quiet(m_ratio);
        m_ratio->setChecked(shown.keepAspect);
    }
    // For example, with aspect 0.707 and width 16.5, the height becomes about 23.34.
    if (shown.keepAspect)
        widthEdited();
    // Only the worksheet kind created the orientation label.
    if (m_orientation)
        m_orientation->setText(landscape ? u"Ausdruck erfolgt im Querformat"_s
                                         : u"Ausdruck erfolgt im Hochformat"_s);
    showPrinter();
    m_left->setFocus();
}

PrintPlacement PrintPlacementDialog::Placement() const
{
    PrintPlacement placement;
    placement.left = m_left->GetValue();
    placement.top = m_top->GetValue();
    placement.width = m_width->GetValue();
    placement.height = m_height->GetValue();
    placement.keepAspect = m_ratio->isChecked();
    // Copies are clamped to 1..999, whatever the field holds.
    placement.copies = qBound(1, m_copies->GetValue(), kMaxCopies);
    return placement;
}

void PrintPlacementDialog::widthEdited()
{
    if (m_ratio->isChecked())
        m_height->SetValue(m_width->GetValue() / m_aspect);
}

void PrintPlacementDialog::heightEdited()
{
    // For example, a height of 20 with aspect 0.75 gives a width of 15.
    if (m_ratio->isChecked())
        m_width->SetValue(m_height->GetValue() * m_aspect);
}

void PrintPlacementDialog::ratioToggled(bool on)
{
    // Turning the ratio on recomputes the height from the width; turning it off leaves both
    // values.
    if (on)
        widthEdited();
}

void PrintPlacementDialog::EinrichtenClick()
{
    // The dialog's result is ignored. Any set-up it made stays on the shared printer, and the
    // printer line is refreshed either way.
    QPrintDialog dialog(&m_printer, this);
    dialog.exec();
    showPrinter();
}

void PrintPlacementDialog::showPrinter()
{
    m_printerLine->setText(PrinterLine(m_printer));
}

} // namespace lw
