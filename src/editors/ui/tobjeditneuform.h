#pragma once

#include "editors/objectfields.h"

#include <array>
#include <functional>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;

namespace lw {

class Cp1252Memo;
class ObjectEditor;
class PasswordEntry;
class TBitBtn2;
class TForm1;
class EditorFont;

// "Beschriftungs- und Bildobjekte bearbeiten": not modal, beside the learning view.
// Every control writes into the selected record at once; the record operations and
// their undo steps live in ObjectEditor, this window only maps controls to them.
class TObjEditneuForm : public QWidget {
    Q_OBJECT
public:
    TObjEditneuForm(TForm1& form, PasswordEntry& passwords, QWidget* parent);

    ObjectEditor& editor() { return *m_editor; }
    // "&Bearbeiten...": editing mode, all layers on, objects uncovered, placed at the
    // top right of the main window. Outside the learning view it only says why not.
    void Open();
    // Leaves editing mode: the selection goes, the covers come back.
    void Close();
    QMenu* contextMenu() const { return m_menu; }
    QAction* command(const QString& objectName) const;
    // Another Document took the place of the edited one.
    void DocumentReplaced();

    // "&Neu..." for one kind of the type list.
    void NewObject(qint32 typ);
    void Testen();
    void FontOfDocument();
    // What the window's file dialog for links asks; tests answer it.
    std::function<QString(const QString& title, bool documentLink)> askLinkFile;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void build();
    void buildCommands();
    QWidget* buildTypeRow();
    QWidget* buildPositionGroup();
    QWidget* buildTextPanel();
    QWidget* buildPicturePanel();
    QWidget* buildFilePanel();
    QWidget* buildFormatGroup();
    QWidget* buildPointGroup();
    QWidget* buildCommandRow();
    void showSelection();
    void showKind(qint32 typ);
    ObjektFelder fieldsFromControls() const;
    // A control changed: the selected record takes every control's value.
    void controlChanged(int fieldId);
    void pageChanged();
    void setPicture(const QImage& picture);
    void pictureFromClipboard();
    void pictureFromFile();
    void pictureToClipboard();
    void textFromClipboard();
    void textFromFile();
    void chooseLinkFile();
    void makeRelative();
    void chooseColour(Colour ObjektFelder::*field);
    void wrapSelection(const QString& tag);
    void stepSelection(int delta);
    void setMainCopyShortcut(bool editorActive);

    TForm1& m_form;
    PasswordEntry& m_passwords;
    ObjectEditor* m_editor;
    QMenu* m_menu = nullptr;
    bool m_loading = false;
    bool m_autoPreview = true;
    ObjektFelder m_colours; // the colours picked, which have no control of their own
    QList<std::pair<QPointer<QAction>, QList<QKeySequence>>> m_takenShortcuts;
    // The layer switches before opening, which ticks them all; closing gives them back.
    std::array<bool, 4> m_layersBefore{true, true, true, true};

    QLineEdit* m_id = nullptr;
    QComboBox* m_typ = nullptr;
    QComboBox* m_ebene = nullptr;
    QList<TBitBtn2*> m_typButtons;
    QLabel* m_positionCaption = nullptr;
    QSpinBox* m_kx = nullptr;
    QSpinBox* m_ky = nullptr;
    QCheckBox* m_sline = nullptr;
    QSpinBox* m_sx = nullptr;
    QSpinBox* m_sy = nullptr;
    QComboBox* m_kausr = nullptr;
    QComboBox* m_lsize = nullptr;
    QWidget* m_textPanel = nullptr;
    Cp1252Memo* m_memo = nullptr;
    QWidget* m_formatButtons = nullptr;
    QWidget* m_picturePanel = nullptr;
    QLabel* m_picture = nullptr;
    QLineEdit* m_bildkennung = nullptr;
    QWidget* m_bildkennungRow = nullptr;
    QWidget* m_filePanel = nullptr;
    QWidget* m_positionGroup = nullptr;
    QWidget* m_formatGroup = nullptr;
    QWidget* m_pointGroup = nullptr;
    QLineEdit* m_datei = nullptr;
    QLabel* m_dateiCaption = nullptr;
    QWidget* m_sizeRow = nullptr;
    QComboBox* m_fsize = nullptr;
    QWidget* m_alignRow = nullptr;
    QComboBox* m_tausr = nullptr;
    QCheckBox* m_fett = nullptr;
    QCheckBox* m_kursiv = nullptr;
    QCheckBox* m_unterstrichen = nullptr;
    QWidget* m_colourRow = nullptr;
    QWidget* m_deckRow = nullptr;
    QLabel* m_deckCaption = nullptr;
    QComboBox* m_deck = nullptr;
    QWidget* m_titleRows = nullptr;
    QLineEdit* m_pktCap = nullptr;
    QLineEdit* m_pktCap2 = nullptr;
    QWidget* m_passwordRow = nullptr;
    QLineEdit* m_passwort = nullptr;
    QCheckBox* m_bildkarte = nullptr;
    QCheckBox* m_inUebung = nullptr;
};

} // namespace lw
