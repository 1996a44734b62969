/*
 * Builds the range and punctuation controls shared by the gap generators and reads them back. The
 * item index of each radio group decides whether only the selection is used, and whether the edit
 * field's characters count as punctuation to strip. BuildGeneratorFields only creates and parents
 * the controls; placing them in a layout is left to the caller.
 */
#include "editors/ui/generatorfields.h"

#include "common/ui/tradiogroup2.h"
#include "editors/clozegenerators.h"
#include "platform/ui/cp1252fields.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// Item index of " nur markierter Text " in the range group.
constexpr int kNurMarkiert = 1;
// Item index of " Bestandteil des Wortes bzw. der Lücke" in the punctuation group.
constexpr int kBestandteil = 1;

} // namespace

bool GeneratorFields::nurMarkiert() const
{
    return textbereich->ItemIndex() == kNurMarkiert;
}

QString GeneratorFields::punctuation() const
{
    // With punctuation part of the word, the empty string means nothing is stripped; otherwise the
    // field's current text is returned as typed.
    return satzzeichen->ItemIndex() == kBestandteil ? QString() : satzzeichenEdit->text();
}

GeneratorFields BuildGeneratorFields(QWidget* parent)
{
    GeneratorFields f;
    f.textbereich = new TRadioGroup2(parent);
    f.textbereich->setObjectName(u"TextbereichRadio"_s);
    f.textbereich->setTitle(u" Textbereich "_s);
    f.textbereich->SetItems({u" gesamter Text "_s, u" nur markierter Text "_s});
    f.textbereich->SetItemIndex(0);

    f.satzzeichen = new TRadioGroup2(parent);
    f.satzzeichen->setObjectName(u"SatzzeichenRadio"_s);
    f.satzzeichen->setTitle(u" Satzzeichen "_s);
    f.satzzeichen->SetItems({u" nicht Bestandteil des Wortes bzw. der Lücke:"_s,
                             u" Bestandteil des Wortes bzw. der Lücke"_s});
    f.satzzeichen->SetItemIndex(0);

    f.satzzeichenEdit = new QLineEdit(kStandardSatzzeichen, parent);
    f.satzzeichenEdit->setObjectName(u"SatzzeichenEdit"_s);
    KeepCp1252(f.satzzeichenEdit);
    return f;
}

QComboBox* ChoiceList(const QStringList& items, const QString& chosen, const QString& name)
{
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->addItems(items);
    // If chosen is not among the items, the list keeps its first item, because a non-editable
    // QComboBox only selects matching text.
    list->setCurrentText(chosen);
    return list;
}

} // namespace lw
