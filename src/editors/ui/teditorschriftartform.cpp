/*
 * Builds the dialog for the editors' font: a name list, a size list, a bold check box and two
 * notes. Edit() copies the current EditorFont record into the controls and centres the dialog on
 * the primary screen. After the modal run, OK writes the three values back through
 * EditorFont::Set. Cancel leaves the record unchanged. The choices come only from kEditorFontNames
 * and kEditorFontSizes.
 */
#include "editors/ui/teditorschriftartform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "editors/editorfont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

TEditorSchriftartForm::TEditorSchriftartForm(EditorFont& font, QWidget* parent)
    : QDialog(parent)
    , m_font(font)
    , m_name(new QComboBox)
    , m_size(new QComboBox)
    , m_fett(new QCheckBox(u"&fett"_s))
{
    setObjectName(u"EditorSchriftartForm"_s);
    setWindowTitle(u"Editor-Schriftart"_s);
    m_name->setObjectName(u"FontNameComboBox"_s);
    m_size->setObjectName(u"FontSizeComboBox"_s);
    m_fett->setObjectName(u"FontFettCheckBox"_s);
    // The lists are not editable, so only the names and sizes in these tables can be picked.
    for (const QString& name : kEditorFontNames)
        m_name->addItem(name);
    for (const int size : kEditorFontSizes)
        m_size->addItem(QString::number(size));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(u"&Schriftart:"_s, m_name);
    form->addRow(u"Schrift&größe:"_s, m_size);
    form->addRow(u"Schriftstil:"_s, m_fett);
    layout->addLayout(form);
    auto* note = new QLabel(u"Die Schriftart wird für die Editorfelder von Lückentext, "
                            u"Einzelfragen und Multiple-Choice-Fragen übernommen."_s);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* hint = new QLabel(u"Hinweis: Die Schriftart zur Darstellung in Lernansicht und Übungen "
                            u"kann unter dem Menüpunkt \"Optionen/ Schriftart\" eingestellt werden."_s);
    hint->setWordWrap(true);
    QFont bold = hint->font();
    bold.setBold(true);
    hint->setFont(bold);
    layout->addWidget(hint);
    layout->addWidget(OkCancelButtons(this, new TBitBtn2(u"OK"_s), new TBitBtn2(u"Abbrechen"_s)));
    ApplyDialogLook(this);
    setFixedWidth(320);
}

bool TEditorSchriftartForm::Edit()
{
    const EditorSchriftartDataTyp& now = m_font.data();
    // On a non-editable QComboBox, setCurrentText selects only a matching item. A stored name or
    // size that is not in the list leaves the previous selection in place.
    m_name->setCurrentText(now.FontName);
    m_size->setCurrentText(QString::number(now.FontSize));
    m_fett->setChecked(now.FontFett);
    // adjustSize first, so that rect() has the dialog's final size before it is centred. Without a
    // primary screen, Qt's default placement is used.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        adjustSize();
        move(screen->availableGeometry().center() - rect().center());
    }
    if (exec() != QDialog::Accepted)
        return false;
    // The size is read back from the item text, which is always a number from kEditorFontSizes.
    m_font.Set({m_name->currentText(), m_size->currentText().toInt(), m_fett->isChecked()});
    return true;
}

} // namespace lw
