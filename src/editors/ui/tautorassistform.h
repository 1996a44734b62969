#pragma once

#include <QWidget>

class QMenu;

namespace lw {

class TForm1;

// "Autorenassistent": a small tool window above the main window that leads through the
// five steps of building a document. It owns nothing; each button runs the main
// window's command, so the assistant and the menu always do the same.
class TAutorAssistForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBreite = 165;
    static constexpr int kHoehe = 351;

    explicit TAutorAssistForm(TForm1& form);

    // The new-document menu that "Neues Dokument anlegen..." opens.
    QMenu* NeuPopupMenu() const { return m_neu; }
    // Shows it at its place: 4 pixels inside the main window's right edge, 250 below its
    // top, in front.
    void ShowAtPlace();
    // The hints follow the commands' shortcuts; called once the menus are complete.
    void UpdateHints();

signals:
    void visibilityChanged(bool visible);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TForm1& m_form;
    QMenu* m_neu;
};

} // namespace lw
