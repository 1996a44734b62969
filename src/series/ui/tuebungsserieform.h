#pragma once

#include "series/seriespackage.h"

#include <functional>
#include <QDialog>

class QLineEdit;


namespace lw {

class Messages;
class TBitBtn2;
class TNumEditZ;
class TRadioGroup2;
class TStringGrid2;

// "Übungs-Serie erstellen": the documents of a folder in a table, each with its weight,
// time and query mode, started at once or written into a package. The window keeps its
// folder and entries from one showing to the next.
class TUebungsserieForm : public QDialog {
    Q_OBJECT
public:
    enum Column { ColPos, ColAktiv, ColTitel, ColDatei, ColGewichtung, ColZeit, ColModus };

    explicit TUebungsserieForm(Messages& messages, QWidget* parent = nullptr);

    // The folder of the open document: taken on showing when the field names no folder.
    std::function<QString()> currentFolder;
    // The dialogs; tests script them. An empty answer means cancelled.
    std::function<QString()> askFolder;
    std::function<QString()> askPackagePath;

    // Reads the folder of the field; false after its message when it is no folder.
    bool ReadFolder();
    // The series as entered: settings and every item in table order; after "Übungs-Serie
    // direkt starten" only the active ones.
    SeriesPackage composition() const;
    const QList<UebungsserieDokTyp>& items() const { return m_items; }

    // The table's click, double-click and drag of a position number.
    void ClickCell(int row, int column);
    void MoveItem(int from, int to);
    // "Übungs-Serie direkt starten" and "Übungs-Serien-Paket erstellen...".
    void StartClick();
    bool PackageClick();

    QLineEdit* folderEdit() const { return m_folder; }
    TNumEditZ* weightEdit() const { return m_weight; }
    TNumEditZ* minutesEdit() const { return m_minutes; }
    TRadioGroup2* modeGroup() const { return m_mode; }
    QLineEdit* titleEdit() const { return m_title; }
    QLineEdit* informationEdit() const { return m_information; }
    TStringGrid2* grid() const { return m_grid; }
    TBitBtn2* startButton() const { return m_start; }
    TBitBtn2* packageButton() const { return m_package; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BrowseClick();
    void FillGrid();
    void FillRow(int row);
    void CellEdited(int row, int column);
    bool CheckActive();

    Messages& m_messages;
    QList<UebungsserieDokTyp> m_items;
    QLineEdit* m_folder;
    TNumEditZ* m_weight;
    TNumEditZ* m_minutes;
    TRadioGroup2* m_mode;
    QLineEdit* m_title;
    QLineEdit* m_information;
    TStringGrid2* m_grid;
    TBitBtn2* m_start;
    TBitBtn2* m_package;
    int m_dragRow = -1;
    bool m_filling = false;
};

} // namespace lw
