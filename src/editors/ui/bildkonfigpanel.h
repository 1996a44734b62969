#pragma once

#include "editors/clozecommit.h"

#include <functional>
#include <QFrame>
#include <QPoint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace lw {

class CellGridEditor;
class Messages;
class PasswordEntry;
class TBitBtn2;

// "BildKonfigPan": the picture settings of one grid cell, opened beside the cell's
// picture button and kept inside the dialog. "Schließen" stores the settings into the
// editor's copy of the cell; every picture action also closes the panel.
class BildKonfigPanel : public QFrame {
    Q_OBJECT
public:
    BildKonfigPanel(CellGridEditor& grid, ClozeCells<ClozeCellConfig>& config, Messages& messages,
                    PasswordEntry& passwords, QWidget* parent);

    // The Document whose password guards copying and whose folder relative paths start
    // from; set while an editor is open.
    std::function<Document*()> document;
    // The kind whose cells link a file; the tables of cluster and cross-assignment
    // documents have none.
    std::function<bool(int kind)> isLinkKind;
    // The picture id and "Bildkärtchen anpassen"; the cross-assignment hides them.
    void setIdentityShown(bool shown);

    void Open(int row, int column);
    // Stores the shown settings and closes; nothing when closed.
    void Close();
    bool isOpen() const { return m_cell.x() >= 0; }
    QPoint cell() const { return m_cell; } // column, row

    // Picture actions, each closing the panel.
    void fromClipboard();
    void fromFile();
    void fromFilePath(const QString& path);
    void toClipboard();
    void deletePicture();
    void browse();
    void makeRelative();

    QComboBox* groesse() const { return m_groesse; }
    QLineEdit* bildKenn() const { return m_bildKenn; }
    QCheckBox* anpassen() const { return m_anpassen; }
    QLineEdit* datei() const { return m_datei; }
    QCheckBox* inUebung() const { return m_inUebung; }

private:
    void picked(const QImage& picture);

    CellGridEditor& m_grid;
    ClozeCells<ClozeCellConfig>& m_config;
    Messages& m_messages;
    PasswordEntry& m_passwords;
    QPoint m_cell{-1, -1};
    QComboBox* m_groesse;
    QLineEdit* m_bildKenn;
    QCheckBox* m_anpassen;
    QWidget* m_link;
    QLineEdit* m_datei;
    QCheckBox* m_inUebung;
    QWidget* m_identity = nullptr;
};

// Whether a file may give a cell its picture: ".bmp", ".png" or ".jpg" in any case.
bool IsCellPictureFile(const QString& path);

} // namespace lw
