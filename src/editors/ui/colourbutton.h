#pragma once

#include "common/ui/tbitbtn2.h"
#include "document/document.h"

#include <functional>

class QLabel;

namespace lw {

// A small button that shows a colour and lets the user choose another in the colour
// dialog; its caption stands in a label before it, whose buddy it is.
class ColourButton : public TBitBtn2 {
    Q_OBJECT
public:
    ColourButton(const QString& objectName, QWidget* parent = nullptr);
    // The caption's label, made once, for the layout.
    QLabel* label(const QString& caption);

    Colour colour() const { return m_colour; }
    void setColour(Colour colour);
    // Called after the user took a colour in the dialog.
    std::function<void()> chosen;

private:
    void choose();

    Colour m_colour = 0;
};

} // namespace lw
