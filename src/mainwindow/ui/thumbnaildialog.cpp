#include "thumbnaildialog.h"

#include "common/ui/dialoglook.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lw {

ThumbnailDialog::ThumbnailDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vorschaubilder generieren"));
    auto* layout = new QVBoxLayout(this);

    auto* form = new QFormLayout;
    m_height = new QSpinBox(this);
    m_height->setObjectName(QStringLiteral("HoeheEdit"));
    m_height->setRange(1, 4000);
    m_height->setValue(kThumbnailDefaultHeight);
    m_height->setSuffix(QStringLiteral(" Pixel"));
    form->addRow(QStringLiteral("&Höhe:"), m_height);
    layout->addLayout(form);

    auto* group = new QGroupBox(this);
    auto* groupLayout = new QVBoxLayout(group);
    const QString captions[3] = {
        QStringLiteral("nur von aktuellem Dokument"),
        QStringLiteral("von allen Dokumenten des aktuellen Ordners"),
        QStringLiteral("von allen Dokumenten des aktuellen Ordners und allen Unterordnern")};
    for (int i = 0; i < 3; ++i) {
        m_scopes[i] = new QRadioButton(captions[i], group);
        groupLayout->addWidget(m_scopes[i]);
    }
    m_scopes[0]->setChecked(true);
    layout->addWidget(group);

    auto* note = new QLabel(
        QStringLiteral("Die erzeugten Bilddateien werden im Unterordner \"vorschaubilder\" des "
                       "jeweiligen Ordners abgelegt; dieser wird ggf. neu erstellt."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    ApplyDialogLook(this);
}

int ThumbnailDialog::thumbnailHeight() const
{
    return m_height->value();
}

ThumbnailScope ThumbnailDialog::scope() const
{
    if (m_scopes[2]->isChecked())
        return ThumbnailScope::FolderAndSubfolders;
    if (m_scopes[1]->isChecked())
        return ThumbnailScope::Folder;
    return ThumbnailScope::Document;
}

QRadioButton* ThumbnailDialog::scopeButton(ThumbnailScope scope) const
{
    return m_scopes[int(scope)];
}

std::optional<ThumbnailChoice> AskThumbnails(QWidget* parent)
{
    ThumbnailDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ThumbnailChoice{dialog.thumbnailHeight(), dialog.scope()};
}

} // namespace lw
