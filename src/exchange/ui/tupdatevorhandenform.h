#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;

namespace lw {

// "Lernwerk-Update verfügbar": tells of a newer version; its check box is the start-up
// check flag, which takes the box's state however the dialog closes.
class TUpdateVorhandenForm : public QDialog {
    Q_OBJECT
public:
    explicit TUpdateVorhandenForm(QWidget* parent = nullptr);

    // Opens the update page, as "&Update-Informationen" does.
    std::function<void()> onMehrInfo;

    // Shows the dialog with the flag in the box; returns the box's state at closing.
    bool Zeige(bool pruefen);

private:
    QCheckBox* m_check = nullptr;
};

} // namespace lw
