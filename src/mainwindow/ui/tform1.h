#pragma once

#include "mainwindow/mainstate.h"
#include "platform/ui/desktopshell.h"
#include "platform/ui/qtmessages.h"

#include <memory>
#include <QMainWindow>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QToolButton;
class QWidget;

namespace lw {

class SettingsStore;
class SecretStore;

// The main window. It holds the one MainState and turns menu commands, keys and the
// close button into calls on it; all decisions live there.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(SettingsStore& store, SecretStore& secrets, ProgramFolders folders,
           QWidget* parent = nullptr);
    ~TForm1() override;

    MainState& state() { return *m_state; }
    // The first activation: settings, command line, menus. Runs once.
    void Activate(const QStringList& arguments);

    void UpdateModeDisplay();
    void EnterLearningView();
    void ShowTitle();

    // Tests put their own message adapter in place of the message boxes, and their own
    // shell in place of the desktop's.
    void setMessages(Messages* messages);
    void setShell(Shell* shell) { m_activeShell = shell ? shell : &m_shell; }

    // Menu commands, public so that tests can drive them as the menu does.
    void Oeffnen1Click();
    void Speichern1Click();
    void SpeichernUnter1Click();
    void Schliessen1Click();
    void Beenden1Click();
    void Inhalt1Click();
    void Druckereinrichtung1Click();
    void Vollbild1Click();
    void Fenster1Click();
    void Minimieren1Click();
    void WerkzeugleisteKlappenClick();
    void WerkzeugSeiteClick(bool links);

    bool toolBarCollapsed() const { return m_toolBarCollapsed; }
    bool toolBarLeft() const { return m_state->settings().WerkzeugPos != 0; }
    QWidget* startPanel() const { return m_startPanel; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QAction* action(const QString& objectName) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildPanels();
    void layoutToolBar();
    QString askSavePath();

    class ForwardingMessages;
    std::unique_ptr<ForwardingMessages> m_messages;
    QtMessages m_boxes;
    DesktopShell m_shell;
    Shell* m_activeShell = &m_shell;
    std::unique_ptr<MainState> m_state;
    bool m_activated = false;
    bool m_toolBarCollapsed = false;

    QWidget* m_viewArea = nullptr;
    QWidget* m_toolBar = nullptr;
    QToolButton* m_collapseButton = nullptr;
    QWidget* m_startPanel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QWidget* m_titlePanel = nullptr;
    QWidget* m_exerciseStatusPanel = nullptr;
    QAction* m_collapseAction = nullptr;
    QActionGroup* m_sideGroup = nullptr;
    QList<QAction*> m_learningViewOnly;
};

} // namespace lw
