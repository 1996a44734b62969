#pragma once

#include "common/texttable.h"
#include "exercise/highscores.h"

#include <functional>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace lw {

// The initiator's live table of a network exercise: one row per join, filled from the
// participants' messages. Row r of the grid is participant r (row 0 holds the titles);
// columns 0..12 are the fixed figures, column c + 12 the position mapped to column c.
class ParticipantTable {
public:
    // One datagram or file must never make the teacher's computer allocate without
    // bound: so many rows at most, and a failure count shown up to this.
    static constexpr int kMaxRows = 1000;
    static constexpr int kMaxFailures = 99;
    static constexpr int kFixedColumns = 13;
    // A cell never shows more of what a participant sent than this.
    static constexpr int kMaxCellText = 64;

    enum class Effect { Ignored, Joined, Updated, Finished, HighScore };

    // Empties the table and maps object indices to their columns (1, 2, ...).
    void reset(const QHash<int, int>& positionColumns);

    // Enters a high-score line of a participant; set by the owner of the list file.
    std::function<void(const BestListDataTyp&)> enterHighScore;

    // Processes one message of a participant, as the mailbox or a message file
    // delivered it.
    Effect ProcessNetworkMessage(const QString& computer, const QString& text,
                                 const QString& user);

    // The id of the participant in row (1..), empty for any other row.
    QString idOf(int row) const { return m_ids.value(row - 1); }
    // Whether the participant in row entered its high-score line.
    bool highScoreEntered(int row) const { return m_enteredHighScore.contains(idOf(row)); }
    // The row the last processed message changed; 0 when it changed none.
    int lastRow() const { return m_lastRow; }
    int participantCount() const { return int(m_ids.size()); }
    // Grid size, the title row included.
    int rowCount() const { return participantCount() + 1; }
    int columnCount() const { return kFixedColumns + m_positionCount; }
    // The text of a cell; the title row holds the column titles.
    QString cell(int row, int column) const;
    QStringList titles() const;

    // The grid with its title row, for copying, saving and printing.
    TextTable AsTextTable() const;

private:
    Effect init(const QStringList& lines, const QString& computer);
    Effect action(const QStringList& lines);
    Effect finished(const QStringList& lines);
    Effect highScore(const QStringList& lines);
    int rowOf(const QString& id) const;
    // Texts from the network are cut to limit characters.
    void set(int row, int column, const QString& text, int limit = kMaxCellText);

    QStringList m_ids;
    QList<QStringList> m_rows;
    QHash<int, int> m_columnOf;
    int m_positionCount = 0;
    int m_lastRow = 0;
    QSet<QString> m_enteredHighScore;
};

// The status text of an end state 0..3; empty for any other.
QString EndStateText(int state);

// A real as participants write it, with "." or "," before the fraction.
bool ParseNetReal(const QString& text, double& value);

} // namespace lw
