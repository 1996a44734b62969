#pragma once

#include "board/sheets.h"
#include "common/ui/lazywindow.h"

#include <QObject>
#include <QPoint>

class QAction;
class QLineEdit;
class QMenu;
class QVBoxLayout;

namespace lw {

class BoardSession;
class MainState;
class TBlattAnzahlForm;
class TBlattTabelleForm;
class TForm1;
class TStempelForm;
class THoverPanel;

// The blackboard in the main window: its tool-bar buttons and menus, the text field,
// the sheets, the chronicle and the on-screen keyboard. The main window makes one and
// forgets it; it lives as the window's child.
class BoardCommands : public QObject {
    Q_OBJECT
public:
    explicit BoardCommands(TForm1& form);

    // The tools; the drawing tools refuse while the object editor is open.
    void SelectTool(int tool);
    void ChoosePen(int pen);
    void ChooseSize(int size);
    void ChooseColour(int colour);
    void ChooseStamp(int stamp);
    void RueckgaengigBtnClick();
    void MarkEntfBtnClick();
    void BereichBtnClick();

    // Board sheets: the save question, then the sheet in the size of the picture area.
    void NewSheet(const SheetRequest& request);
    // "frei...": the count dialog, then the sheet.
    void FreeSheet(const QString& title, SheetRuling ruling);
    void TableSheet();
    bool OpenPictureFile(const QString& path);
    void AusClipboardBtnClick();

    // The chronicle.
    bool ZuChronikBtnClick();
    void CallBack(int number);
    void BlattVerlassenClick();
    bool SaveBoardAs(const QString& path);

    // A press on the keyboard button: starts the keyboard program; a right press, or
    // none set, opens the link-field dialog (with a hint first when none is set).
    void TastaturBtnClick(Qt::MouseButton button = Qt::LeftButton);
    // "Konfig." in the stamp menu: the stamp dialog, then the new stamp pictures.
    void StempelKonfig1Click();

    QMenu* blattMenu() const { return m_blattMenu; }
    QMenu* chronikMenu() const { return m_chronikMenu; }
    QLineEdit* textField() const { return m_text; }
    TBlattAnzahlForm* countDialog() const { return &m_countDialog.get(); }
    TBlattTabelleForm* tableDialog() const { return &m_tableDialog.get(); }
    TStempelForm* stampDialog() const { return &m_stampDialog.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildButtons(QVBoxLayout* tools);
    void buildSheetMenu();
    void buildTextField();
    void placeTextField(QPoint at);
    void fitTextField();
    void commitText();
    void syncButtons();
    bool editorRefuses();
    void showSheet(const QImage& picture, const QString& title);
    void rebuildStampPictures();

    TForm1& m_form;
    MainState& m_state;
    BoardSession& m_board;
    QMenu* m_stiftMenu = nullptr;
    QMenu* m_groesseMenu = nullptr;
    QMenu* m_farbeMenu = nullptr;
    QMenu* m_symbolMenu = nullptr;
    QMenu* m_blattMenu = nullptr;
    QMenu* m_chronikMenu = nullptr;
    QList<QAction*> m_penActions;
    QList<QAction*> m_sizeActions;
    QList<QAction*> m_colourActions;
    QList<QAction*> m_stampActions;
    THoverPanel* m_stiftBtn = nullptr;
    THoverPanel* m_groesseBtn = nullptr;
    THoverPanel* m_farbeBtn = nullptr;
    THoverPanel* m_radierBtn = nullptr;
    THoverPanel* m_symbolBtn = nullptr;
    THoverPanel* m_textBtn = nullptr;
    THoverPanel* m_bereichBtn = nullptr;
    THoverPanel* m_verlassenBtn = nullptr;
    QLineEdit* m_text = nullptr;
    QPoint m_textAt;
    LazyWindow<TBlattAnzahlForm> m_countDialog;
    LazyWindow<TBlattTabelleForm> m_tableDialog;
    LazyWindow<TStempelForm> m_stampDialog;
};

} // namespace lw
