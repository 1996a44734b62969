/*
 * A dialog that edits four link fields, each with a path, a hint and browse and clear buttons.
 * Fields below kLinkFieldCount also get a caption edit of at most three characters. The other
 * field shows a note on the on-screen keyboard instead. SetValues copies the given values and
 * fills the edits, and only accept writes the edits back into that copy. Cancelling therefore
 * leaves values() as it was set. Browsing goes through m_browse, which the real file dialog serves
 * unless a test replaces it.
 */
#include "common/ui/tverknuepfungenform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "platform/messages.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

// Also measured for the dialog's minimum width.
const QString kVerknuepfungenTitel = u"Frei belegbare Verknüpfungsfelder für externe Programme"_s;
// The system's own kinds of starter are added to the ones the texts name.
const QString kFilter = u"Alle Dateien (*);;Programme (*.exe);;"
                        u"Verknüpfungen (*.lnk *.desktop);;Stapelverarbeitung (*.bat *.sh)"_s;
const QString kTastaturHinweis =
    u"Bei Problemen mit Direktaufruf von osk.exe bitte Batch-Datei (z.B. osk.bat) anlegen, "
    u"diese verknüpfen und darin mittels \"start <pfad>osk.exe\" die Bildschirmtastatur "
    u"aufrufen."_s;
const QString kErklaerung =
    u"Für jedes Verknüpfungsfeld kann eine beliebige Programmdatei (.exe), Verknüpfung (.lnk) "
    u"oder Batch-Datei (.bat) angegeben \r\nwerden, die dann per Klick auf den entsprechenden "
    u"Knopf in der Werkzeugleiste unter \"Externe Programme\" ausgeführt \r\nwerden kann. "
    u"Dieses Dialogfenster ist auch über das Menü \"Optionen\" aufrufbar."_s;

QString groupTitle(int field)
{
    // Fields count from 1 on screen: field 0 reads " Verknüpfungsfeld 1 ".
    return field == kKeyboardLink ? u" Verknüpfungsfeld für Bildschirmtastatur "_s
                                  : u" Verknüpfungsfeld "_s + QString::number(field + 1) + u' ';
}

QString browse(QWidget* parent, const QString& title, const QString& start)
{
    QFileDialog dialog(parent, title, start, kFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Preselects the current path so the dialog opens on it.
    if (!start.isEmpty())
        dialog.selectFile(start);
    // Cancel and an empty selection both give an empty string, which DurchsuchenClick reads as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

TVerknuepfungenForm::TVerknuepfungenForm(Messages& messages, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_browse(browse)
{
    setObjectName(u"VerknuepfungenForm"_s);
    setWindowTitle(kVerknuepfungenTitel);
    // Wide enough for the whole title in the window's frame.
    setMinimumWidth(fontMetrics().horizontalAdvance(kVerknuepfungenTitel) + 160);
    auto* layout = new QVBoxLayout(this);
    // Four fields: the numbered link fields and the keyboard link.
    for (int field = 0; field < 4; ++field) {
        auto* group = new QGroupBox(groupTitle(field), this);
        group->setObjectName(u"GroupBox%1"_s.arg(field + 1));
        auto* grid = new QGridLayout(group);
        auto* path = new QLineEdit(group);
        path->setObjectName(u"PfadEdit%1"_s.arg(field + 1));
        m_paths[field] = path;
        // The path spans columns 0 to 3, with the two buttons in columns 4 and 5, so each group
        // uses six columns.
        grid->addWidget(path, 0, 0, 1, 4);
        TBitBtn2* browseButton =
            CommandButton(u"Durchsuchen..."_s, u"DurchsuchenBtn%1"_s.arg(field + 1), group);
        TBitBtn2* clearButton =
            CommandButton(u"Löschen"_s, u"LoeschenBtn%1"_s.arg(field + 1), group);
        grid->addWidget(browseButton, 0, 4);
        grid->addWidget(clearButton, 0, 5);
        // field is captured by value, so each button keeps its own field index after the loop
        // ends.
        connect(browseButton, &TBitBtn2::clicked, this, [this, field] { DurchsuchenClick(field); });
        connect(clearButton, &TBitBtn2::clicked, this, [this, field] { LoeschenClick(field); });

        auto* hint = new QLineEdit(group);
        hint->setObjectName(u"HinweisEdit%1"_s.arg(field + 1));
        m_hints[field] = hint;
        auto* hintLabel = new QLabel(u"Hinweis:"_s, group);
        hintLabel->setBuddy(hint);
        // Only these fields get a caption edit; m_captions has no slot for the others, so every
        // caption access below checks the same condition.
        if (field < kLinkFieldCount) {
            auto* caption = new QLineEdit(group);
            caption->setObjectName(u"BeschriftungEdit%1"_s.arg(field + 1));
            caption->setMaxLength(3);
            caption->setFixedWidth(50);
            m_captions[field] = caption;
            auto* captionLabel = new QLabel(u"Beschriftung:"_s, group);
            captionLabel->setBuddy(caption);
            grid->addWidget(captionLabel, 1, 0);
            grid->addWidget(caption, 1, 1);
            grid->addWidget(hintLabel, 1, 2);
            // The hint fills columns 3 to 5, up to the buttons' right edge.
            grid->addWidget(hint, 1, 3, 1, 3);
        } else {
            grid->addWidget(hintLabel, 1, 0);
            // Without a caption, the hint spans all columns after its label.
            grid->addWidget(hint, 1, 1, 1, 5);
            auto* note = new QLabel(kTastaturHinweis, group);
            note->setObjectName(u"TastaturHinweisLabel"_s);
            note->setWordWrap(true);
            // A wrapped label gets the height of its unwrapped line unless it asks for
            // more: the note takes four lines at the dialog's width.
            note->setMinimumHeight(note->fontMetrics().lineSpacing() * 4);
            grid->addWidget(note, 2, 0, 1, 6);
        }
        // Column 3 takes the spare width, so the path and hint edits grow with the dialog.
        grid->setColumnStretch(3, 1);
        layout->addWidget(group);
    }
    auto* explanation = new QPlainTextEdit(kErklaerung, this);
    explanation->setObjectName(u"Memo1"_s);
    explanation->setReadOnly(true);
    explanation->setFixedHeight(explanation->fontMetrics().lineSpacing() * 4 + 12);
    layout->addWidget(explanation);
    layout->addWidget(OkCancelButtons(this, new TBitBtn2(u"OK"_s, this),
                                      new TBitBtn2(u"Abbrechen"_s, this)));
    ApplyDialogLook(this);
}

void TVerknuepfungenForm::SetValues(const LinkFieldValues& values)
{
    // The whole struct is copied, so anything in it the dialog does not show passes through to
    // values() unchanged.
    m_values = values;
    for (int field = 0; field < 4; ++field) {
        m_paths[field]->setText(values.targets[field]);
        m_hints[field]->setText(values.hints[field]);
        if (field < kLinkFieldCount)
            m_captions[field]->setText(values.captions[field]);
    }
}

void TVerknuepfungenForm::DurchsuchenClick(int field)
{
    // The browser starts from the trimmed current path, with a title chosen per field.
    const QString chosen = m_browse(this, LinkBrowseTitle(field), m_paths[field]->text().trimmed());
    // A cancelled browse keeps the typed path.
    if (!chosen.isEmpty())
        m_paths[field]->setText(chosen);
}

void TVerknuepfungenForm::LoeschenClick(int field)
{
    // Clearing empties the path but restores the default hint and caption rather than blanking
    // them.
    m_paths[field]->clear();
    m_hints[field]->setText(DefaultLinkHint(field));
    if (field < kLinkFieldCount)
        m_captions[field]->setText(DefaultLinkCaption(field));
}

void TVerknuepfungenForm::accept()
{
    // The untrimmed texts are checked; trimming happens only when they are stored.
    std::array<QString, 4> paths;
    for (int field = 0; field < 4; ++field)
        paths[field] = m_paths[field]->text();
    // Gives the first field whose path fails, or a negative value; on failure the dialog stays
    // open with focus on that path.
    const int invalid = FirstInvalidLinkPath(paths);
    if (invalid >= 0) {
        m_messages.error(InvalidLinkMessage(invalid));
        m_paths[invalid]->setFocus();
        return;
    }
    for (int field = 0; field < 4; ++field) {
        // Reached only when every path passed, so a rejected OK leaves m_values untouched.
        m_values.targets[field] = paths[field].trimmed();
        m_values.hints[field] = m_hints[field]->text();
        if (field < kLinkFieldCount)
            m_values.captions[field] = m_captions[field]->text();
    }
    QDialog::accept();
}

} // namespace lw
