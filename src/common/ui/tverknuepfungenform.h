#pragma once

#include "common/linkfields.h"

#include <array>
#include <functional>
#include <QDialog>

class QLineEdit;

namespace lw {

class Messages;

// "Frei belegbare Verknüpfungsfelder für externe Programme": the targets, captions and
// hints of the three link fields and the on-screen keyboard link. OK checks the paths
// and hands the values back; Abbrechen changes nothing.
class TVerknuepfungenForm : public QDialog {
    Q_OBJECT
public:
    explicit TVerknuepfungenForm(Messages& messages, QWidget* parent = nullptr);

    // Fills the fields; the dialog then edits its own copy until OK.
    void SetValues(const LinkFieldValues& values);
    // The values as OK took them: paths trimmed, captions and hints as typed.
    const LinkFieldValues& values() const { return m_values; }

    QLineEdit* pathField(int field) const { return m_paths[field]; }
    QLineEdit* captionField(int field) const { return m_captions[field]; }
    QLineEdit* hintField(int field) const { return m_hints[field]; }

    // Tests answer the file dialog; an empty path means cancelled.
    using PathAsker =
        std::function<QString(QWidget* parent, const QString& title, const QString& start)>;
    void setBrowseAsker(PathAsker asker) { m_browse = std::move(asker); }

    void DurchsuchenClick(int field);
    void LoeschenClick(int field);

    void accept() override;

private:
    Messages& m_messages;
    LinkFieldValues m_values;
    std::array<QLineEdit*, 4> m_paths{};
    std::array<QLineEdit*, 3> m_captions{};
    std::array<QLineEdit*, 4> m_hints{};
    PathAsker m_browse;
};

} // namespace lw
