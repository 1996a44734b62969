#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace lw {

class TRadioGroup2;

// The range and punctuation fields both gap generators show.
struct GeneratorFields {
    TRadioGroup2* textbereich = nullptr; // " gesamter Text ", " nur markierter Text "
    TRadioGroup2* satzzeichen = nullptr;
    QLineEdit* satzzeichenEdit = nullptr;

    bool nurMarkiert() const;
    // The punctuation to strip: the field's characters, or none when punctuation is to
    // be part of the word and the gap.
    QString punctuation() const;
};

GeneratorFields BuildGeneratorFields(QWidget* parent);

// A drop-down list of the given items named name, the item text chosen.
QComboBox* ChoiceList(const QStringList& items, const QString& chosen, const QString& name);

} // namespace lw
