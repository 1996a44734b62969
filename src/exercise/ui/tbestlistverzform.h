#pragma once

#include "common/ui/tbitbtn2.h"

#include <array>
#include <functional>
#include <QDialog>

class QGroupBox;
class QLineEdit;

namespace lw {

class Messages;
struct ProgramSettings;

// "Dateiordner": the folders for high-score lists, protocols, chronicle screenshots,
// exchange downloads and the picture gallery. OK accepts them only when every one
// exists.
class TBestListVerzForm : public QDialog {
    Q_OBJECT
public:
    enum Folder { Bestenlisten, Protokolle, Chronik, Tauschboerse, Bildergalerie, FolderCount };

    // Asks for a folder with the given dialog title, starting at start; empty when the
    // user cancelled.
    using FolderChooser = std::function<QString(const QString& title, const QString& start)>;

    explicit TBestListVerzForm(Messages& messages, QWidget* parent = nullptr);

    void load(const ProgramSettings& settings);
    // Shows the folders of settings modally; OK stores all five, each with a trailing
    // separator, and gives true.
    bool Edit(ProgramSettings& settings);
    // Stores the fields, each with a trailing separator, into settings.
    void store(ProgramSettings& settings) const;

    // Replaces the system folder dialog, for callers that choose folders otherwise.
    void setFolderChooser(FolderChooser chooser) { m_chooser = std::move(chooser); }

    QLineEdit* folderEdit(Folder folder) const { return m_edits[folder]; }
    TBitBtn2* browseButton(Folder folder) const { return m_browse[folder]; }
    QGroupBox* folderGroup(Folder folder) const { return m_groups[folder]; }
    TBitBtn2* okButton() const { return m_ok; }
    TBitBtn2* cancelButton() const { return m_cancel; }

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void browse(Folder folder);

    Messages& m_messages;
    FolderChooser m_chooser;
    std::array<QGroupBox*, FolderCount> m_groups{};
    std::array<QLineEdit*, FolderCount> m_edits{};
    std::array<TBitBtn2*, FolderCount> m_browse{};
    TBitBtn2* m_ok;
    TBitBtn2* m_cancel;
};

} // namespace lw
