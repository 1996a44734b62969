#include "exercise/ui/tprotkomform.h"

#include "common/ui/dialoglook.h"
#include "exercise/protocoltexts.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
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
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = new QPushButton(texts::kProtOk, this);
    ok->setObjectName(u"OKBtn"_s);
    auto* cancel = new QPushButton(texts::kProtAbbrechen, this);
    cancel->setObjectName(u"AbbrechenBtn"_s);
    // Return makes new lines in the memo, so no button is the default.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ApplyDialogLook(this);
    m_memo->setFocus();
}

QString TProtKomForm::comment() const
{
    return m_memo->toPlainText().replace(u'\n', u"\r\n"_s);
}

} // namespace lw
