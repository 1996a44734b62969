#pragma once

#include "editors/clozegenerators.h"
#include "editors/ui/generatorfields.h"

#include <QDialog>

class QComboBox;

namespace lw {

// "Lücken für C-Test automatisch setzen". Made once; its choices stay while the
// program runs.
class TAutoCTestForm : public QDialog {
    Q_OBJECT
public:
    explicit TAutoCTestForm(QWidget* parent = nullptr);

    CTestOptions options() const;
    const GeneratorFields& fields() const { return m_fields; }
    QComboBox* maxLuecken() const { return m_maxLuecken; }

private:
    GeneratorFields m_fields;
    QComboBox* m_maxLuecken;
};

} // namespace lw
