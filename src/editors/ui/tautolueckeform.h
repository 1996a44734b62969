#pragma once

#include "editors/clozegenerators.h"
#include "editors/ui/generatorfields.h"

#include <QDialog>

class QComboBox;
class QRadioButton;

namespace lw {

// "Lücken automatisch setzen": which words of a text become gaps. Made once; its
// choices stay while the program runs, but for the start word, "1." at each showing.
class TAutoLueckeForm : public QDialog {
    Q_OBJECT
public:
    explicit TAutoLueckeForm(QWidget* parent = nullptr);

    AutoLueckeOptions options() const;
    const GeneratorFields& fields() const { return m_fields; }
    QComboBox* abWort() const { return m_abWort; }
    QComboBox* periode() const { return m_periode; }
    QComboBox* ersteBuchst() const { return m_ersteBuchst; }
    QComboBox* letzteBuchst() const { return m_letzteBuchst; }
    QRadioButton* wortteil(int index) const { return m_wortteil[index]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    GeneratorFields m_fields;
    QComboBox* m_abWort;
    QComboBox* m_periode;
    QComboBox* m_ersteBuchst;
    QComboBox* m_letzteBuchst;
    QRadioButton* m_wortteil[3];
};

} // namespace lw
