#include "dialogbuttons.h"

#include "common/ui/tbitbtn2.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>

namespace lw {
namespace {

void GiveKind(TBitBtn2* button, BitBtnKind kind, const QString& objectName)
{
    const QString caption = button->text();
    button->SetKind(kind);
    if (!caption.isEmpty())
        button->setText(caption);
    button->setObjectName(objectName);
}

} // namespace

TBitBtn2* CommandButton(const QString& caption, const QString& objectName, QWidget* parent)
{
    auto* button = new TBitBtn2(caption, parent);
    button->setObjectName(objectName);
    button->SetGlyph(StandardFace(BitBtnKind::Custom));
    button->SetNumGlyphs(kStandardFaceCount);
    button->setAutoDefault(false);
    return button;
}

TBitBtn2* CommandButton(QBoxLayout* row, const QString& caption, const QString& objectName)
{
    TBitBtn2* button = CommandButton(caption, objectName);
    row->addWidget(button);
    return button;
}

QDialogButtonBox* OkCancelButtons(QDialog* dialog, TBitBtn2* ok, TBitBtn2* cancel)
{
    GiveKind(ok, BitBtnKind::OK, QStringLiteral("OKBtn"));
    GiveKind(cancel, BitBtnKind::Cancel, QStringLiteral("AbbrechenBtn"));
    auto* buttons = new QDialogButtonBox(dialog);
    // The kinds close the dialog themselves; the box only places the buttons, so its own
    // accepted and rejected stay unconnected and a click never accepts twice.
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    return buttons;
}

} // namespace lw
