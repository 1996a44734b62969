#pragma once

#include "common/texttable.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tstringgrid2.h"
#include "exercise/highscores.h"

#include <QDialog>

class QLabel;

namespace lw {

class Clock;
class Messages;

// The high-score window: the sorted list as a table, which can be printed, saved as text
// or copied to the clipboard.
class TBestListForm : public QDialog {
    Q_OBJECT
public:
    // entries in the order to show them; saveFolder is where "Speichern..." starts.
    TBestListForm(bool network, const QList<BestListDataTyp>& entries, Messages& messages,
                  QString saveFolder, QWidget* parent = nullptr);

    // The table as shown, its header row included, for printing and text export.
    TextTable table() const;
    // Writes the table as text to path; false (after the error) when it cannot.
    bool saveTo(const QString& path);
    void copyToClipboard() const;

    TStringGrid2* grid() const { return m_grid; }
    QLabel* note() const { return m_note; }
    TBitBtn2* printButton() const { return m_print; }
    TBitBtn2* saveButton() const { return m_save; }
    TBitBtn2* clipboardButton() const { return m_clipboard; }
    TBitBtn2* closeButton() const { return m_close; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void print();
    void askAndSave();

    Messages& m_messages;
    QString m_saveFolder;
    QLabel* m_note;
    TStringGrid2* m_grid;
    TBitBtn2* m_print;
    TBitBtn2* m_save;
    TBitBtn2* m_clipboard;
    TBitBtn2* m_close;
};

// "Bestenliste...": refuses the individual list without a saved document and during a
// network participation; otherwise loads and sorts the list at path and shows it
// modally, also when it is empty or could not be read (after saying why). False when
// it refused.
bool ShowHighScores(QWidget* parent, bool network, const QString& path, bool documentHasFile,
                    bool networkParticipationRunning, Messages& messages, Clock& clock,
                    const QString& saveFolder = {});

} // namespace lw
