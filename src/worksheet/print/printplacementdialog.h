#pragma once

#include "worksheet/print/printplacement.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPrinter;

namespace lw {

class TNumEditQ;
class TNumEditZ;

// The print dialog that places a picture on the paper. As TDruckForm ("Ansicht
// drucken") it prints the learning view, as TArbblattDruckForm ("Arbeitsblatt drucken")
// a worksheet page and then also shows the orientation. With "Korrektes
// &Seitenverhältnis" ticked, the height follows an edited width and the width an edited
// height, by the page's aspect. "Einrichten..." opens the system's print dialog on the
// printer (a PDF file when no printer is installed) and shows the printer again.
class PrintPlacementDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { View, Worksheet };

    PrintPlacementDialog(Kind kind, QPrinter& printer, QWidget* parent = nullptr);

    // Fills the fields; aspect is the page's width / height. With the box ticked the
    // height is fitted to the width at once.
    void Prepare(const PrintPlacement& shown, double aspect, bool landscape = false);
    // What the fields hold now: margins and sizes in cm, the copies within 1..999.
    PrintPlacement Placement() const;

    void EinrichtenClick();

private:
    void widthEdited();
    void heightEdited();
    void ratioToggled(bool on);
    void showPrinter();

    QPrinter& m_printer;
    double m_aspect = 1.0;
    TNumEditQ* m_left;
    TNumEditQ* m_top;
    TNumEditQ* m_width;
    TNumEditQ* m_height;
    QCheckBox* m_ratio;
    TNumEditZ* m_copies;
    QLabel* m_printerLine;
    QLabel* m_orientation = nullptr;
};

// The text of the printer line: the name, " an " and where the printer is, or
// "- Kein Drucker -".
QString PrinterLine(const QPrinter& printer);

} // namespace lw
