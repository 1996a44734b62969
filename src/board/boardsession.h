#pragma once

#include "board/blackboard.h"
#include "board/chronicle.h"
#include "board/sheets.h"

#include <map>
#include <optional>
#include <QDateTime>

namespace lw {

class Messages;

// The colours and counts the sheet dialogs remember for the program run.
struct SheetDialogMemory {
    std::map<SheetRuling, int> counts;
    QRgb lineColour = qRgb(184, 184, 184);
    QRgb background = qRgb(255, 255, 255);
    // The table dialog.
    int rows = 6;
    int columns = 3;
    bool margins = false;
    int left = 5, right = 5, top = 5, bottom = 5;
    QRgb tableLineColour = qRgb(184, 184, 184);
    QRgb tableBackground = qRgb(255, 255, 255);

    int count(SheetRuling ruling) const;
    // Clamps to the ruling's range and keeps it; returns the kept value.
    int remember(SheetRuling ruling, int count);
};

// The blackboard of the main window for the whole run: the drawing tools, the chronicle
// and what the sheet dialogs remember.
class BoardSession {
public:
    Blackboard board;
    Chronicle chronicle;
    SheetDialogMemory sheets;

    // Stores the picture in the chronicle; on success the board counts as stored
    // until it changes again.
    const Chronicle::Entry* Store(const QImage& picture, const QDateTime& now, Messages& messages);
    // Whether the board is stored as it is now.
    bool stored() const { return m_stored && *m_stored == board.generation(); }
    // "Tafelanschrieb verlassen": unless the board is stored as it is (or the start
    // panel shows), asks whether to store it first. True when it is to be stored.
    bool AskStoreBeforeLeaving(Messages& messages, bool startPanelShown) const;
    // Panning moves the drawings: the undo copy no longer fits and the stored picture
    // no longer is what the view shows.
    void Panned();

private:
    std::optional<quint64> m_stored;
};

} // namespace lw
