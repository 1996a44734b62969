/*
 * Turns participant messages into the initiator's grid of participant rows. ProcessNetworkMessage
 * splits the text into lines and dispatches on the first line to init, action, finished or
 * highScore. Each handler checks the line count and, apart from init, finds the row from the
 * participant id in the second line; malformed input returns Ignored without touching the table.
 * m_ids and m_rows grow together, with list index i holding grid row i + 1, and reset decides how
 * many position columns follow the fixed 13. lastRow tells the caller which row to redraw.
 */
#include "network/participanttable.h"

#include "network/netztexts.h"

#include <cmath>

namespace lw {

namespace {

// Minimum line counts per type, the type line included; for example, action reads up to lines[14].
constexpr int kActionLines = 15;
constexpr int kInitLines = 4;
constexpr int kFinishedLines = 4;
constexpr int kHighScoreLines = 7;

// Every line ends in a line break, so the piece after the last one is no line.
QStringList LinesOf(const QString& text)
{
    // "TN-FERTIG\r\nab\r\n1\r\n0:42\r\n" splits into five pieces: the empty last one is dropped
    // and each CR is chopped, which leaves four lines. A text without a break keeps its one piece,
    // even an empty one, so first() always has an element.
    QStringList lines = text.split(u'\n');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

bool ParseInt(const QString& text, int& value)
{
    bool ok = false;
    // Surrounding blanks are allowed; text that is not a number, or that is outside the int range,
    // fails.
    value = text.trimmed().toInt(&ok);
    return ok;
}

} // namespace

QString EndStateText(int state)
{
    switch (state) {
    case 0:
        return netz::kStatusAktiv;
    case 1:
        return netz::kStatusFertig;
    case 2:
        return netz::kStatusAbgebrochen;
    case 3:
        return netz::kStatusTimeout;
    default:
        // Callers treat the empty text as an invalid state and ignore the message.
        return {};
    }
}

bool ParseNetReal(const QString& text, double& value)
{
    QString t = text.trimmed();
    // A comma is accepted as the decimal mark, so "0,75" and "0.75" both give 0.75; results that
    // are infinite or not a number are refused.
    t.replace(u',', u'.');
    bool ok = false;
    value = t.toDouble(&ok);
    return ok && std::isfinite(value);
}

void ParticipantTable::reset(const QHash<int, int>& positionColumns)
{
    m_ids.clear();
    m_rows.clear();
    m_enteredHighScore.clear();
    m_columnOf.clear();
    m_positionCount = 0;
    // Non-positive columns are skipped and the count is the largest column. {7:1, 9:2, 4:0} gives
    // two position columns, and object 4 gets none.
    for (auto it = positionColumns.cbegin(); it != positionColumns.cend(); ++it) {
        if (it.value() <= 0)
            continue;
        m_columnOf.insert(it.key(), it.value());
        m_positionCount = qMax(m_positionCount, it.value());
    }
}

ParticipantTable::Effect ParticipantTable::ProcessNetworkMessage(const QString& computer,
                                                                 const QString& text,
                                                                 const QString& /*user*/)
{
    // Cleared first, so an ignored message reports no changed row.
    m_lastRow = 0;
    const QStringList lines = LinesOf(text);
    const QString& type = lines.first();
    if (type == netz::kTnInit)
        return init(lines, computer);
    if (type == netz::kTnAktion)
        return action(lines);
    if (type == netz::kTnFertig)
        return finished(lines);
    if (type == netz::kTnBestList)
        return highScore(lines);
    return Effect::Ignored;
}

ParticipantTable::Effect ParticipantTable::init(const QStringList& lines,
                                                const QString& computer)
{
    // The row count is capped at kMaxRows. Every TN-INIT appends a row, even for a known id, while
    // later messages update the first row with that id, because rowOf finds the first match.
    if (lines.size() < kInitLines || m_ids.size() >= kMaxRows)
        return Effect::Ignored;
    m_ids.append(lines[1]);
    m_rows.append(QStringList(columnCount()));
    // The new row number is the new count (1-based), and column 0 shows it.
    const int row = participantCount();
    m_lastRow = row;
    set(row, 0, QString::number(row));
    set(row, 1, computer);
    set(row, 2, lines[2]);
    set(row, 3, netz::kStatusAktiv);
    set(row, 4, lines[3]);
    return Effect::Joined;
}

ParticipantTable::Effect ParticipantTable::action(const QStringList& lines)
{
    if (lines.size() < kActionLines)
        return Effect::Ignored;
    const int row = rowOf(lines[1]);
    int object = -1, failures = 0, endState = 0;
    // Row below 1 means an unknown id; the end state must be 0 to 3.
    if (row < 1 || !ParseInt(lines[2], object) || !ParseInt(lines[4], failures) ||
        !ParseInt(lines[5], endState) || EndStateText(endState).isEmpty())
        return Effect::Ignored;
    m_lastRow = row;
    set(row, 3, EndStateText(endState));
    set(row, 4, lines[6]);
    set(row, 5, lines[11]);
    set(row, 6, lines[7]);
    set(row, 7, lines[8]);
    set(row, 8, lines[9]);
    set(row, 9, lines[12] + QStringLiteral(" %"));
    set(row, 10, lines[10]);
    set(row, 11, lines[13] + QStringLiteral(" %"));
    set(row, 12, lines[14]);
    // A negative or unmapped object gives column 0, and then no position cell is written.
    const int column = object >= 0 ? m_columnOf.value(object, 0) : 0;
    if (column > 0) {
        const QString state = lines[3].trimmed();
        // "0" and "-2" count as solved. With 3 failures and state "0" the cell reads "fff ok";
        // with 0 failures and any other state it is empty after trimming.
        const bool solved = state == u"0" || state == u"-2";
        // Failures are clamped to 0..99, and the cell limit of kMaxFailures + 3 fits 99 marks plus
        // " ok".
        const QString marks = QString(qBound(0, failures, kMaxFailures), u'f') +
                              (solved ? QStringLiteral(" ok") : QString());
        set(row, column + 12, marks.trimmed(), kMaxFailures + 3);
    }
    return Effect::Updated;
}

ParticipantTable::Effect ParticipantTable::finished(const QStringList& lines)
{
    if (lines.size() < kFinishedLines)
        return Effect::Ignored;
    const int row = rowOf(lines[1]);
    int endState = 0;
    if (row < 1 || !ParseInt(lines[2], endState) || EndStateText(endState).isEmpty())
        return Effect::Ignored;
    // Only status (column 3) and time (column 5) change.
    m_lastRow = row;
    set(row, 3, EndStateText(endState));
    set(row, 5, lines[3]);
    return Effect::Finished;
}

ParticipantTable::Effect ParticipantTable::highScore(const QStringList& lines)
{
    // Only a participant of this exercise enters, and only once per join.
    if (lines.size() < kHighScoreLines || rowOf(lines[1]) < 1 ||
        m_enteredHighScore.contains(lines[1]))
        return Effect::Ignored;
    BestListDataTyp entry;
    // Name and computer are cut to the cell limit before the entry is passed on.
    entry.name = lines[2].left(kMaxCellText);
    entry.computer = lines[3].left(kMaxCellText);
    int duration = 0;
    // The start must parse as a real that DateTimeOfDays accepts, the duration as a non-negative
    // int, and the performance as a real from 0 to 1.
    if (!ParseNetReal(lines[4], entry.start) || !ParseInt(lines[5], duration) ||
        duration < 0 || !ParseNetReal(lines[6], entry.performance) ||
        entry.performance < 0.0 || entry.performance > 1.0 ||
        !DateTimeOfDays(entry.start).isValid())
        return Effect::Ignored;
    entry.durationMs = duration;
    // The id is marked only after every check passed, so a malformed line does not block a later
    // valid one.
    m_enteredHighScore.insert(lines[1]);
    // Without a callback the entry is dropped, but the id still counts as entered.
    if (enterHighScore)
        enterHighScore(entry);
    return Effect::HighScore;
}

int ParticipantTable::rowOf(const QString& id) const
{
    const qsizetype i = m_ids.indexOf(id);
    // Row 1 is list index 0; an unknown id gives -1.
    return i < 0 ? -1 : int(i) + 1;
}

void ParticipantTable::set(int row, int column, const QString& text, int limit)
{
    // row must be 1..participantCount. Cells are padded when a row is shorter than the current
    // column count.
    QStringList& cells = m_rows[row - 1];
    if (cells.size() < columnCount())
        cells.resize(columnCount());
    // The default limit is kMaxCellText, so no network text can fill a cell beyond it.
    cells[column] = text.left(limit);
}

QStringList ParticipantTable::titles() const
{
    QStringList t{QStringLiteral("Nr."),      QStringLiteral("Rechner"),
                  QStringLiteral("Name"),     QStringLiteral("Status"),
                  QStringLiteral("Beginn"),   QStringLiteral("Zeit"),
                  QStringLiteral("Gefragt"),  QStringLiteral("Richtig"),
                  QStringLiteral("Falsch"),   QStringLiteral("Q"),
                  QStringLiteral("Offen"),    QStringLiteral("L"),
                  QStringLiteral("Note")};
    // One "Pos. c" title for each position column from 1 to m_positionCount.
    for (int c = 1; c <= m_positionCount; ++c)
        t.append(QStringLiteral("Pos. ") + QString::number(c));
    return t;
}

QString ParticipantTable::cell(int row, int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    // The title list is rebuilt on each call for row 0.
    if (row == 0)
        return titles().at(column);
    if (row < 1 || row > participantCount())
        return {};
    // value() gives an empty text for a column the stored row does not hold.
    return m_rows[row - 1].value(column);
}

TextTable ParticipantTable::AsTextTable() const
{
    TextTable table;
    // Starts at row 0, so the copy includes the title row.
    for (int r = 0; r < rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columnCount(); ++c)
            cells.append(cell(r, c));
        table.rows.append(cells);
    }
    return table;
}

} // namespace lw
