#pragma once

#include "worksheet/print/printplacement.h"

#include <QObject>

#include <functional>

class QAction;
class QImage;
class QWidget;

namespace lw {

class TForm1;

// The learning view's output commands in the main window: the tool-bar buttons
// DruckBtn "Ansicht drucken", ExportBtn "Ansicht in Bilddatei speichern" and ClipbordBtn
// "Ansicht in Zwischenablage kopieren", and the menu command "In &Zwischenablage
// kopieren" (Ctrl+C). Each acts on the area selection, or the whole view picture with
// its drawings. While the note box's text has the focus, Ctrl+C belongs to the note.
// The print placement is kept from one print to the next while the program runs.
class ViewCommands : public QObject {
    Q_OBJECT
public:
    explicit ViewCommands(TForm1& form);

    void DruckBtnClick();
    void ExportBtnClick();
    void ClipbordBtnClick();

    // The picture the commands act on now.
    QImage CurrentPicture() const;
    const PrintPlacement& placement() const { return m_placement; }
    QAction* copyAction() const { return m_copy; }

    // Tests answer the save dialog: the chosen path, empty for "Abbrechen".
    void setSaveNameAsk(std::function<QString(QWidget*)> ask) { m_askSaveName = std::move(ask); }

private:
    void buildButtons();
    void focusChanged(QWidget* now);

    TForm1& m_form;
    PrintPlacement m_placement = ViewPrintDefaults();
    QAction* m_copy = nullptr;
    std::function<QString(QWidget*)> m_askSaveName;
};

} // namespace lw
