/*
 * Edits the five program folders in a modal dialog: one group per folder, each with a line edit
 * and a browse button. Edit loads the fields from the settings, runs the dialog and stores them
 * only on OK. accept adds a trailing separator to every field and keeps the dialog open until each
 * folder is an existing directory, checking them in kCheckOrder. kTexts and kSettings are indexed
 * by Folder, so their order must follow the enum.
 */
#include "tbestlistverzform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "mainwindow/programfolders.h"
#include "mainwindow/programsettings.h"
#include "platform/messages.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

using Form = TBestListVerzForm;

// caption titles the group, dialogTitle titles the folder chooser, invalid is the error shown by
// OK, and name is the prefix of the edit's and button's object names.
struct FolderText {
    QString caption;
    QString dialogTitle;
    QString invalid;
    QString name;
};

// In the order the groups are shown.
const std::array<FolderText, Form::FolderCount> kTexts{{
    {u" Ordner für Bestenlisten "_s, u"Ordner für Bestenlisten festlegen"_s,
     u"Der angegebene Ordner für die Bestenlisten ist ungültig."_s, u"BestList"_s},
    {u" Ordner für Protokolle "_s, u"Ordner für Protokolle festlegen"_s,
     u"Der angegebene Ordner für die Protokolle ist ungültig."_s, u"Prot"_s},
    {u" Ordner für Chronik-Screenshots "_s, u"Ordner für Chronik-Screenshots festlegen"_s,
     u"Der angegebene Ordner für die Chronik-Screenshots ist ungültig."_s, u"Chronik"_s},
    {u" Ordner für Tauschbörse (nur im Autorensystem) "_s, u"Ordner für Tauschbörse festlegen"_s,
     u"Der angegebene Ordner für die Tauschbörse ist ungültig."_s, u"Tauschboerse"_s},
    {u" Ordner für Bildergalerie  (nur im Autorensystem) "_s,
     u"Ordner für Bildergalerie festlegen"_s,
     u"Der angegebene Ordner für die Bildergalerie ist ungültig."_s, u"BilderGalerie"_s},
}};

// The order in which OK checks the folders.
constexpr std::array<Form::Folder, Form::FolderCount> kCheckOrder{
    Form::Chronik, Form::Protokolle, Form::Bestenlisten, Form::Tauschboerse, Form::Bildergalerie};

// Where each folder is kept in the settings.
constexpr std::array<QString ProgramSettings::*, Form::FolderCount> kSettings{
    &ProgramSettings::BestListOrdner, &ProgramSettings::ProtOrdner, &ProgramSettings::ChronikOrdner,
    &ProgramSettings::TauschboerseOrdner, &ProgramSettings::BilderGalerieOrdner};

// Returns an empty string when the user cancels the system dialog.
QString systemFolderDialog(QWidget* parent, const QString& title, const QString& start)
{
    return QFileDialog::getExistingDirectory(parent, title, start);
}

} // namespace

// The default chooser opens the system dialog parented to this form; setFolderChooser can replace
// it.
TBestListVerzForm::TBestListVerzForm(Messages& messages, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_chooser([this](const QString& title, const QString& start) {
        return systemFolderDialog(this, title, start);
    })
    , m_ok(new TBitBtn2(u"OK"_s))
    , m_cancel(new TBitBtn2(u"Abbrechen"_s))
{
    setObjectName(u"TBestListVerzForm"_s);
    setWindowTitle(u"Dateiordner"_s);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    for (int f = 0; f < FolderCount; ++f) {
        const FolderText& text = kTexts[f];
        m_groups[f] = new QGroupBox(text.caption);
        m_edits[f] = new QLineEdit;
        m_edits[f]->setObjectName(text.name + u"Edit"_s);
        m_browse[f] = CommandButton(u"Durchsuchen..."_s, text.name + u"Btn"_s);
        auto* row = new QHBoxLayout(m_groups[f]);
        row->addWidget(m_edits[f], 1);
        row->addWidget(m_browse[f]);
        layout->addWidget(m_groups[f]);
        // The folder is captured by value, so each button browses for its own row.
        const auto folder = static_cast<Folder>(f);
        connect(m_browse[f], &TBitBtn2::clicked, this, [this, folder] { browse(folder); });
    }

    QDialogButtonBox* buttons = OkCancelButtons(this, m_ok, m_cancel);
    layout->addWidget(buttons);
    setMinimumWidth(480);
    ApplyDialogLook(this);
}

// Each edit gets the settings member at the same index; no separator is added here.
void TBestListVerzForm::load(const ProgramSettings& settings)
{
    for (int f = 0; f < FolderCount; ++f)
        m_edits[f]->setText(settings.*kSettings[f]);
}

void TBestListVerzForm::store(ProgramSettings& settings) const
{
    // The same folder with or without a trailing separator is stored the same way.
    for (int f = 0; f < FolderCount; ++f)
        settings.*kSettings[f] = WithTrailingSeparator(m_edits[f]->text());
}

// The fields are loaded before exec, and a cancel leaves settings untouched.
bool TBestListVerzForm::Edit(ProgramSettings& settings)
{
    load(settings);
    if (exec() != QDialog::Accepted)
        return false;
    store(settings);
    return true;
}

void TBestListVerzForm::accept()
{
    // Every field is normalised first, also when a later check fails, so the user sees the added
    // separators.
    for (QLineEdit* edit : m_edits)
        edit->setText(WithTrailingSeparator(edit->text()));
    // Only the first folder that fails is reported: the chronicle folder is checked first, and the
    // bottom two last. Focus moves to that field and the dialog stays open.
    for (Folder f : kCheckOrder) {
        if (!QFileInfo(m_edits[f]->text()).isDir()) {
            m_messages.error(kTexts[f].invalid);
            m_edits[f]->setFocus();
            return;
        }
    }
    QDialog::accept();
}

void TBestListVerzForm::showEvent(QShowEvent* event)
{
    ApplyDialogLook(this);
    QDialog::showEvent(event);
}

void TBestListVerzForm::browse(Folder folder)
{
    // The chooser starts at the folder currently typed in the field.
    const QString chosen = m_chooser(kTexts[folder].dialogTitle, m_edits[folder]->text());
    // A cancelled choice leaves the field unchanged.
    if (!chosen.isEmpty())
        m_edits[folder]->setText(WithTrailingSeparator(chosen));
}

} // namespace lw
