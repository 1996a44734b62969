#pragma once

#include "board/boardsession.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;

namespace lw {

class ColourButton;
class TNumEditZ;

// The count dialog of the "frei..." sheets: a count and the line and background colours.
class TBlattAnzahlForm : public QDialog {
    Q_OBJECT
public:
    explicit TBlattAnzahlForm(QWidget* parent = nullptr);
    // Shows the dialog for a ruling with the title of its entry; on OK the count is
    // clamped to the ruling's range and remembered with the colours. False on cancel.
    bool Execute(const QString& title, SheetRuling ruling, SheetDialogMemory& memory,
                 SheetRequest& request);

    TNumEditZ* AnzEdit = nullptr;
    ColourButton* StrichfarbeBtn = nullptr;
    ColourButton* HintergrundfarbeBtn = nullptr;
};

// The table dialog: rows, columns, colours and, when asked for, the margins.
class TBlattTabelleForm : public QDialog {
    Q_OBJECT
public:
    explicit TBlattTabelleForm(QWidget* parent = nullptr);
    bool Execute(SheetDialogMemory& memory, SheetRequest& request);

    TNumEditZ* ZeilenEdit = nullptr;
    TNumEditZ* SpaltenEdit = nullptr;
    ColourButton* StrichfarbeBtn = nullptr;
    ColourButton* HintergrundfarbeBtn = nullptr;
    QCheckBox* FreiraumCheck = nullptr;
    TNumEditZ* LinksEdit = nullptr;
    TNumEditZ* RechtsEdit = nullptr;
    TNumEditZ* ObenEdit = nullptr;
    TNumEditZ* UntenEdit = nullptr;

private:
    QGroupBox* m_margins = nullptr;
};

} // namespace lw
