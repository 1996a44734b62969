/*
 * Builds the wrong-words dialog: an instruction label over a non-wrapping memo, then OK and
 * Abbrechen buttons from OkCancelButtons. The dialog stores nothing itself; callers fill and read
 * the list through memo().
 */
#include "editors/ui/tlueckfalschwoerterform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "platform/ui/cp1252fields.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

TLueckFalschwoerterForm::TLueckFalschwoerterForm(QWidget* parent)
    : QDialog(parent)
    , m_memo(new Cp1252Memo)
{
    setObjectName(u"TLueckFalschwoerterForm"_s);
    setWindowTitle(u"Falschwörter"_s);
    m_memo->setObjectName(u"FalschwoerterMemo"_s);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves focus on to the buttons instead of putting a tab character into the word list.
    m_memo->setTabChangesFocus(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Geben Sie hier zeilenweise die Falschwörter ein."_s));
    layout->addWidget(m_memo, 1);
    auto* ok = new TBitBtn2(u"OK"_s);
    layout->addWidget(OkCancelButtons(this, ok, new TBitBtn2(u"Abbrechen"_s)));
    resize(360, 320);
    ApplyDialogLook(this);
}

} // namespace lw
