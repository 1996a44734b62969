#pragma once

#include "common/ui/tbitbtn2.h"
#include "document/document.h"
#include "pictures/ui/canvasdialog.h"

class QCheckBox;
class QComboBox;
class QSlider;

namespace lw {

class TNumEditZ;
class TSeitenverhaeltnisForm;

// "Basisbild - Größe, Ausrichtung, Deckkraft": the base picture's share of the page, its
// place, the page colour around it and its opacity. OK stores whole numbers, even for
// what was not touched, and works the page out anew; "Abbrechen" changes nothing.
class TBildErwForm : public CanvasDialog {
    Q_OBJECT
public:
    TBildErwForm(Document& doc, TSeitenverhaeltnisForm& ratio, QWidget* parent = nullptr);

    // "&Größe, Ausrichtung, Deckkraft...": shows the dialog filled from the Document;
    // after OK the page is worked out anew with the transform box. True after OK.
    bool Edit() { return EditAndLayout(); }

    void load() override;
    void store() override;
    bool transform() const override;
    Colour colour() const { return m_colour; }
    void setColour(Colour colour);

    TNumEditZ* groesseEdit() const { return m_groesse; }
    TNumEditZ* posXEdit() const { return m_posX; }
    TNumEditZ* posYEdit() const { return m_posY; }
    QSlider* groesseBar() const { return m_groesseBar; }
    QSlider* posXBar() const { return m_posXBar; }
    QSlider* posYBar() const { return m_posYBar; }
    TBitBtn2* colourButton() const { return m_colourButton; }
    QComboBox* deckCombo() const { return m_deck; }
    QCheckBox* transformCheck() const { return m_transform; }
    TBitBtn2* ratioButton() const { return m_ratioButton; }
    TBitBtn2* okButton() const { return m_ok; }
    TBitBtn2* cancelButton() const { return m_cancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chooseColour();

    TSeitenverhaeltnisForm& m_ratio;
    TNumEditZ* m_groesse = nullptr;
    TNumEditZ* m_posX = nullptr;
    TNumEditZ* m_posY = nullptr;
    QSlider* m_groesseBar = nullptr;
    QSlider* m_posXBar = nullptr;
    QSlider* m_posYBar = nullptr;
    TBitBtn2* m_colourButton;
    QComboBox* m_deck;
    QCheckBox* m_transform;
    TBitBtn2* m_ratioButton;
    TBitBtn2* m_ok;
    TBitBtn2* m_cancel;
    Colour m_colour = 0xFFFFFF;
};

} // namespace lw
