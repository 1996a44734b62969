#pragma once

#include "common/ui/lazywindow.h"
#include "worksheet/print/printplacement.h"

#include <QObject>

namespace lw {

class TArbeitsblattForm;
class TForm1;

// The main window's way to the worksheet dialog: the menu item "&Arbeitsblatt
// erstellen..." and the tool button "Arbeitsblatt erstellen". The dialog is made the
// first time it is asked for and kept, so its options carry over.
class WorksheetCommands : public QObject {
    Q_OBJECT
public:
    explicit WorksheetCommands(TForm1& form);

    void Arbeitsblatterstellen1Click();
    TArbeitsblattForm& dialog() { return *m_dialog; }

private:
    // A cross-assignment gets its elements rearranged in a new order, before the
    // dialog and again after it.
    void rearrangeCrossAssignment();

    // "Drucken...": the page through "Arbeitsblatt drucken" with the placement kept for
    // the whole run.
    void printPage(TArbeitsblattForm& dialog);

    TForm1& m_form;
    LazyWindow<TArbeitsblattForm> m_dialog;
    PrintPlacement m_printPlacement = WorksheetPrintDefaults();
};

} // namespace lw
