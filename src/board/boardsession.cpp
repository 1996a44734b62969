/*
 * Keeps the sheet dialog's count for each ruling within that ruling's range. It also notes the
 * board generation at each successful chronicle store. Panning drops the undo copy and counts as a
 * change, so the board no longer matches what was stored.
 */
#include "board/boardsession.h"

#include "platform/messages.h"

#include <algorithm>

namespace lw {

int SheetDialogMemory::count(SheetRuling ruling) const
{
    const auto it = counts.find(ruling);
    // A ruling not yet remembered falls back to its range's preset.
    return it != counts.end() ? it->second : RulingCountRange(ruling).preset;
}

int SheetDialogMemory::remember(SheetRuling ruling, int count)
{
    const CountRange range = RulingCountRange(ruling);
    // For example, with a range of 1 to 10, a count of 15 is stored and returned as 10.
    return counts[ruling] = std::clamp(count, range.minimum, range.maximum);
}

const Chronicle::Entry* BoardSession::Store(const QImage& picture, const QDateTime& now,
                                            Messages& messages)
{
    const Chronicle::Entry* entry = chronicle.Store(picture, now, messages);
    // The generation is noted only when the chronicle returned an entry, so a failed store leaves
    // the board unstored.
    if (entry)
        m_stored = board.generation();
    return entry;
}

bool BoardSession::AskStoreBeforeLeaving(Messages& messages, bool startPanelShown) const
{
    if (startPanelShown || stored())
        return false;
    return messages.ask(QStringLiteral("Soll das Bild in die Chronik abgelegt werden?"),
                        Messages::Buttons::YesNo) == Messages::Answer::Yes;
}

void BoardSession::Panned()
{
    board.ForgetUndo();
    board.markChanged();
}

} // namespace lw
