/*
 * Dialog for editing the network communication settings: the shared folder, the method (folder
 * only or combined) and the channel. Edit loads the values from the program settings, runs the
 * dialog modally and writes them back only when accept let it close. accept checks that the folder
 * exists and the channel is valid, then runs the access test quietly; the test button runs the
 * same test and reports its result. The folder is stored with forward separators and a trailing
 * slash and shown with native separators.
 */
#include "tkommverzform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tradiogroup2.h"
#include "mainwindow/programsettings.h"
#include "network/netfolder.h"
#include "network/netzkomsettings.h"
#include "network/netztexts.h"
#include "platform/messages.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lw {

TKommVerzForm::TKommVerzForm(Messages& messages, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_folder(new QLineEdit)
    , m_channel(new QLineEdit)
    , m_method(new TRadioGroup2)
    , m_test(CommandButton(netz::kZugriffstest, QStringLiteral("ZugriffstestBtn")))
{
    setObjectName(QStringLiteral("KommVerzForm"));
    setWindowTitle(netz::kKommVerzTitel);
    auto* layout = new QVBoxLayout(this);

    auto* folderGroup = new QGroupBox(netz::kOrdnerGruppe);
    auto* folderRow = new QHBoxLayout(folderGroup);
    m_folder->setObjectName(QStringLiteral("OrdnerEdit"));
    m_folder->setMinimumWidth(360);
    folderRow->addWidget(m_folder, 1);
    TBitBtn2* browse = CommandButton(folderRow, netz::kDurchsuchen, QStringLiteral("DurchsuchenBtn"));
    layout->addWidget(folderGroup);

    m_method->setObjectName(QStringLiteral("VerfahrenGroup"));
    m_method->setTitle(netz::kVerfahrenGruppe);
    m_method->SetItems({netz::kVerfahrenOrdner, netz::kVerfahrenKombiniert});
    layout->addWidget(m_method);

    auto* channelGroup = new QGroupBox(netz::kKanalGruppe);
    auto* channelRow = new QHBoxLayout(channelGroup);
    m_channel->setObjectName(QStringLiteral("KanalEdit"));
    // The channel is limited to 8 characters.
    m_channel->setMaxLength(8);
    channelRow->addWidget(m_channel);
    channelRow->addStretch(1);
    layout->addWidget(channelGroup);

    auto* row = new QHBoxLayout;
    row->addWidget(m_test);
    row->addStretch(1);
    row->addWidget(OkCancelButtons(this, new TBitBtn2(QStringLiteral("OK")),
                                   new TBitBtn2(QStringLiteral("Abbrechen"))));
    layout->addLayout(row);

    connect(browse, &TBitBtn2::clicked, this, &TKommVerzForm::browse);
    connect(m_test, &TBitBtn2::clicked, this, [this] { AccessTest(true); });
    ApplyDialogLook(this);
}

QString TKommVerzForm::folder() const
{
    // The folder as it will be stored: trimmed, with native separators turned into forward slashes
    // and a trailing slash added.
    return WithTrailingSlash(QDir::fromNativeSeparators(m_folder->text().trimmed()));
}

void TKommVerzForm::browse()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, netz::kOrdnerDialogTitel,
                                                             m_folder->text());
    // A cancelled folder dialog returns an empty string, and the field then keeps its text.
    if (!chosen.isEmpty())
        m_folder->setText(QDir::toNativeSeparators(WithTrailingSlash(chosen)));
}

bool TKommVerzForm::AccessTest(bool verbose)
{
    // With the combined method the folder is not tested and the test counts as passed.
    if (m_method->ItemIndex() == NetzKomSettings::Combined) {
        if (verbose)
            m_messages.information(netz::kAccessSkipped);
        return true;
    }
    // A failed test always warns, even when not verbose, so the quiet call from accept still tells
    // the user why the dialog stays open.
    if (!FolderAccessTest(folder())) {
        m_messages.warning(AccessFailedText(folder(), false));
        return false;
    }
    if (verbose)
        m_messages.information(netz::kAccessOk);
    return true;
}

bool TKommVerzForm::Edit(ProgramSettings& settings)
{
    m_folder->setText(QDir::toNativeSeparators(settings.NetzKomOrdner));
    m_channel->setText(settings.NetzKomKanal);
    // Any nonzero stored method is shown as the second option and is saved back as 1.
    m_method->SetItemIndex(settings.NetzKomVerfahren == 0 ? 0 : 1);
    if (exec() != QDialog::Accepted)
        return false;
    settings.NetzKomOrdner = folder();
    settings.NetzKomKanal = m_channel->text().trimmed();
    settings.NetzKomVerfahren = m_method->ItemIndex() == 0 ? 0 : 1;
    return true;
}

void TKommVerzForm::accept()
{
    // The normalised folder is put back into the field, so the user sees the path that will be
    // stored.
    m_folder->setText(QDir::toNativeSeparators(folder()));
    // Checks run in order: folder, channel, access test. Each failure returns without
    // QDialog::accept, so the dialog stays open.
    if (folder().isEmpty() || !QDir(folder()).exists()) {
        m_messages.error(netz::kFolderInvalid);
        return;
    }
    // The channel names files in the shared folder.
    if (!ValidChannel(m_channel->text().trimmed())) {
        m_messages.error(netz::kChannelCharacters);
        return;
    }
    if (!AccessTest(false))
        return;
    QDialog::accept();
}

} // namespace lw
