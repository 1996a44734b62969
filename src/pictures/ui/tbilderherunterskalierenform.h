#pragma once

#include <optional>
#include <QDialog>

class QRadioButton;

namespace lw {

// "Bilder in Dokumenten herunterskalieren": whether the pictures of the open document
// or of every document of the current folder are to be scaled. The dialog keeps the
// last choice while the program runs.
class TBilderHerunterskalierenForm : public QDialog {
    Q_OBJECT
public:
    enum class Umfang { AktuellesDokument, AlleDokumente };

    explicit TBilderHerunterskalierenForm(QWidget* parent = nullptr);

    Umfang umfang() const;
    // Shows the dialog; none after "Abbrechen".
    std::optional<Umfang> Ask();

private:
    QRadioButton* m_aktDok;
    QRadioButton* m_alleDok;
};

} // namespace lw
