/*
 * Builds the modal dialog that asks for a thumbnail height and a scope, and turns its answers into
 * a ThumbnailChoice. The constructor lays out a number field limited to kLowest..kHighest, a
 * three-item radio group and the OK and Abbrechen buttons. After exec, thumbnailHeight and scope
 * read the controls back, and AskThumbnails runs that whole sequence, giving nothing on cancel.
 */
#include "thumbnaildialog.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tradiogroup2.h"

#include <algorithm>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lw {

namespace {

// These limits bound the height field, and thumbnailHeight applies them again when it reads the
// value.
constexpr int kLowest = 1;
constexpr int kHighest = 4000;

} // namespace

ThumbnailDialog::ThumbnailDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vorschaubilder generieren"));
    auto* layout = new QVBoxLayout(this);

    auto* form = new QFormLayout;
    m_height = new TNumEditZ(this);
    m_height->setObjectName(QStringLiteral("HoeheEdit"));
    m_height->SetMinValue(kLowest);
    m_height->SetMaxValue(kHighest);
    m_height->SetValue(kThumbnailDefaultHeight);
    auto* heightRow = new QHBoxLayout;
    heightRow->addWidget(m_height);
    heightRow->addWidget(new QLabel(QStringLiteral("Pixel"), this));
    heightRow->addStretch(1);
    form->addRow(QStringLiteral("&Höhe:"), heightRow);
    // The form makes its own caption label for the row; giving it the edit as buddy lets the &H
    // mnemonic focus the height field. If the caption is not a QLabel the cast gives null and no
    // buddy is set.
    if (auto* caption = qobject_cast<QLabel*>(form->labelForField(heightRow)))
        caption->setBuddy(m_height);
    layout->addLayout(form);

    m_scopes = new TRadioGroup2(this);
    m_scopes->SetItems(
        {QStringLiteral("nur von aktuellem Dokument"),
         QStringLiteral("von allen Dokumenten des aktuellen Ordners"),
         QStringLiteral("von allen Dokumenten des aktuellen Ordners und allen Unterordnern")});
    // The first item, the current document only, is the preselected scope.
    m_scopes->SetItemIndex(0);
    // Without a title the first item needs no room above it for one.
    m_scopes->SetTopMargin(8);
    layout->addWidget(m_scopes);

    auto* note = new QLabel(
        QStringLiteral("Die erzeugten Bilddateien werden im Unterordner \"vorschaubilder\" des "
                       "jeweiligen Ordners abgelegt; dieser wird ggf. neu erstellt."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);

    layout->addWidget(OkCancelButtons(this, new TBitBtn2(QStringLiteral("OK"), this),
                                      new TBitBtn2(QStringLiteral("Abbrechen"), this)));
    ApplyDialogLook(this);
}

int ThumbnailDialog::thumbnailHeight() const
{
    // A typed height counts within the limits even before leaving the field put it there.
    return std::clamp(m_height->GetValue(), kLowest, kHighest);
}

ThumbnailScope ThumbnailDialog::scope() const
{
    // Radio index 2 and 1 map to the wider scopes; any other index, including -1 when no button is
    // checked, falls back to Document.
    switch (m_scopes->ItemIndex()) {
    case 2:
        return ThumbnailScope::FolderAndSubfolders;
    case 1:
        return ThumbnailScope::Folder;
    default:
        return ThumbnailScope::Document;
    }
}

QRadioButton* ThumbnailDialog::scopeButton(ThumbnailScope scope) const
{
    // The enum value is used as the radio index directly. The button matches only while Document,
    // Folder and FolderAndSubfolders are 0, 1 and 2, the order scope() reads back.
    return m_scopes->Button(int(scope));
}

std::optional<ThumbnailChoice> AskThumbnails(QWidget* parent)
{
    ThumbnailDialog dialog(parent);
    // Any result other than Accepted, closing the window included, counts as cancel. The values
    // are read before the stack dialog is destroyed on return.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ThumbnailChoice{dialog.thumbnailHeight(), dialog.scope()};
}

} // namespace lw
