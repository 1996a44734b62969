#include "exercise/ui/tprotkomform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "exercise/protocoltexts.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

TProtKomForm::TProtKomForm(QWidget* parent)
    : QDialog(parent)
    , m_memo(new QPlainTextEdit(this))
{
    setObjectName(u"ProtKomForm"_s);
    setWindowTitle(texts::kKommentarTitel);
    resize(420, 240);
    m_memo->setObjectName(u"Memo1"_s);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_memo, 1);
    // The memo keeps Return for its new lines, so the default OK never ends the dialog
    // while the comment is typed.
    layout->addWidget(OkCancelButtons(this, new TBitBtn2(texts::kProtOk, this),
                                      new TBitBtn2(texts::kProtAbbrechen, this)));
    ApplyDialogLook(this);
    m_memo->setFocus();
}

QString TProtKomForm::comment() const
{
    return m_memo->toPlainText().replace(u'\n', u"\r\n"_s);
}

} // namespace lw
