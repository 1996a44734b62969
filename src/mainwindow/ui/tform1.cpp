#include "tform1.h"

#include "learningview.h"
#include "mainwindow/mainwindowtexts.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace lw {

namespace {

constexpr int kToolBarWidth = 118;

QString textsOnScreen(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// Lets tests swap the message boxes for a recorder after the state was built.
class TForm1::ForwardingMessages final : public Messages {
public:
    explicit ForwardingMessages(Messages* target)
        : target(target)
    {}
    void error(const QString& text) override { target->error(text); }
    void warning(const QString& text) override { target->warning(text); }
    void information(const QString& text) override { target->information(text); }
    Answer ask(const QString& text, Buttons buttons) override { return target->ask(text, buttons); }
    Messages* target;
};

TForm1::TForm1(SettingsStore& store, SecretStore& secrets, ProgramFolders folders, QWidget* parent)
    : QMainWindow(parent)
    , m_messages(std::make_unique<ForwardingMessages>(&m_boxes))
    , m_boxes(this)
    , m_state(std::make_unique<MainState>(*m_messages, store, secrets, std::move(folders)))
{
    setObjectName(QStringLiteral("Form1"));
    m_boxes.setTitle(m_state->ApplicationTitle());
    resize(1076, 780);
    m_state->askSavePath = [this] { return askSavePath(); };
    m_state->runAborted = [this] { EnterLearningView(); };
    m_state->documentShown = [this] {
        ShowTitle();
        syncViewControls();
        UpdateModeDisplay();
        Redraw();
    };
    buildMenus();
    buildPanels();
    EnterLearningView();
    ShowTitle();
}

TForm1::~TForm1() = default;

void TForm1::setMessages(Messages* messages)
{
    m_messages->target = messages ? messages : &m_boxes;
}

QAction* TForm1::action(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

void TForm1::buildMenus()
{
    auto add = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& keys,
                      void (TForm1::*slot)()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty())
            a->setShortcut(keys);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    QAction* oeffnen = add(datei, "Oeffnen1", QStringLiteral("Ö&ffnen..."),
                           QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::Oeffnen1Click);
    add(datei, "Speichern1", QStringLiteral("&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S),
        &TForm1::Speichern1Click);
    add(datei, "SpeichernUnter1", QStringLiteral("Speichern &unter..."),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TForm1::SpeichernUnter1Click);
    QAction* schliessen = add(datei, "Schliessen1", QStringLiteral("Sch&ließen"),
                              QKeySequence(Qt::CTRL | Qt::Key_F4), &TForm1::Schliessen1Click);
    datei->addSeparator();
    add(datei, "Druckereinrichtung1", QStringLiteral("D&ruckereinrichtung..."), {},
        &TForm1::Druckereinrichtung1Click);
    datei->addSeparator();
    add(datei, "Beenden1", QStringLiteral("&Beenden"), {}, &TForm1::Beenden1Click);
    m_learningViewOnly = {oeffnen, schliessen};

    QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    ansicht->setObjectName(QStringLiteral("AnsichtMenu"));
    add(ansicht, "Vollbild1", QStringLiteral("&Vollbild"), QKeySequence(Qt::CTRL | Qt::Key_L),
        &TForm1::Vollbild1Click);
    add(ansicht, "Fenster1", QStringLiteral("&Fenster"), QKeySequence(Qt::CTRL | Qt::Key_F),
        &TForm1::Fenster1Click);
    add(ansicht, "Minimieren1", QStringLiteral("&Minimieren"), QKeySequence(Qt::CTRL | Qt::Key_N),
        &TForm1::Minimieren1Click);
    ansicht->addSeparator();
    m_collapseAction =
        add(ansicht, "WerkzeugleisteKlappen1", QStringLiteral("Werkzeugleiste zu&klappen"),
            QKeySequence(Qt::ALT | Qt::Key_W), &TForm1::WerkzeugleisteKlappenClick);
    m_sideGroup = new QActionGroup(this);
    QAction* links = ansicht->addAction(QStringLiteral("&Links"));
    QAction* rechts = ansicht->addAction(QStringLiteral("&Rechts"));
    links->setObjectName(QStringLiteral("WerkzeugLinks1"));
    rechts->setObjectName(QStringLiteral("WerkzeugRechts1"));
    for (QAction* a : {links, rechts}) {
        a->setCheckable(true);
        m_sideGroup->addAction(a);
    }
    connect(links, &QAction::triggered, this, [this] { WerkzeugSeiteClick(true); });
    connect(rechts, &QAction::triggered, this, [this] { WerkzeugSeiteClick(false); });

    buildViewMenus();

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    add(hilfe, "Inhalt1", QStringLiteral("&Inhalt"), QKeySequence(Qt::Key_F1),
        &TForm1::Inhalt1Click);

    // Window-wide: puts a window that got lost off screen back in reach.
    auto* home = new QAction(this);
    home->setObjectName(QStringLiteral("FensterZuruecksetzen"));
    home->setShortcut(QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_G));
    home->setShortcutContext(Qt::WindowShortcut);
    connect(home, &QAction::triggered, this, [this] {
        move(0, 0);
        resize(1076, 780);
    });
    addAction(home);
}

void TForm1::buildPanels()
{
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_viewArea = new QWidget(central);
    auto* column = new QVBoxLayout(m_viewArea);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_titlePanel = new QWidget(m_viewArea);
    m_titlePanel->setObjectName(QStringLiteral("TitelPan"));
    auto* titleRow = new QHBoxLayout(m_titlePanel);
    titleRow->setContentsMargins(8, 4, 8, 4);
    m_titleLabel = new QLabel(m_titlePanel);
    m_titleLabel->setObjectName(QStringLiteral("TitelLab"));
    QFont titleFont = m_titleLabel->font();
    titleFont.setPointSize(titleFont.pointSize() + 3);
    titleFont.setBold(true);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setCursor(Qt::PointingHandCursor);
    m_titleLabel->installEventFilter(this);
    titleRow->addWidget(m_titleLabel);
    column->addWidget(m_titlePanel);

    m_exerciseStatusPanel = new QWidget(m_viewArea);
    m_exerciseStatusPanel->setObjectName(QStringLiteral("UebStatusPan"));
    m_exerciseStatusPanel->hide();
    column->addWidget(m_exerciseStatusPanel);

    m_learningView =
        new LearningView(m_state->document(), m_state->view(), m_state->composer(), m_viewArea);
    auto* page = m_learningView;
    page->setObjectName(QStringLiteral("Seite"));
    column->addWidget(page, 1);

    m_startPanel = new QLabel(textsOnScreen(texts::kStartPanelText), page);
    m_startPanel->setObjectName(QStringLiteral("StartPan"));
    static_cast<QLabel*>(m_startPanel)->setAlignment(Qt::AlignCenter);
    QPalette pal = m_startPanel->palette();
    pal.setColor(QPalette::WindowText, QColor(0x6F, 0x6F, 0x6A));
    pal.setColor(QPalette::Window, QColor(0xF4, 0xF6, 0xF8));
    m_startPanel->setPalette(pal);
    m_startPanel->setAutoFillBackground(true);
    QFont startFont = m_startPanel->font();
    startFont.setPointSize(startFont.pointSize() + 2);
    m_startPanel->setFont(startFont);
    page->setOverlay(m_startPanel);

    m_toolBar = new QWidget(central);
    m_toolBar->setObjectName(QStringLiteral("WerkzeugPan"));
    m_toolBar->setAutoFillBackground(true);
    auto* tools = new QVBoxLayout(m_toolBar);
    tools->setContentsMargins(4, 4, 4, 4);
    m_collapseButton = new QToolButton(central);
    m_collapseButton->setObjectName(QStringLiteral("KlappBtn"));
    m_collapseButton->setAutoRaise(true);
    m_collapseButton->setFixedWidth(16);
    m_collapseButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(m_collapseButton, &QToolButton::clicked, this, &TForm1::WerkzeugleisteKlappenClick);
    buildToolBarContents(tools);
    tools->addStretch(1);

    row->addWidget(m_viewArea, 1);
    row->addWidget(m_collapseButton);
    row->addWidget(m_toolBar);
    setCentralWidget(central);
}

void TForm1::layoutToolBar()
{
    auto* row = static_cast<QHBoxLayout*>(centralWidget()->layout());
    const bool left = toolBarLeft();
    row->removeWidget(m_viewArea);
    row->removeWidget(m_collapseButton);
    row->removeWidget(m_toolBar);
    if (left) {
        row->addWidget(m_toolBar);
        row->addWidget(m_collapseButton);
        row->addWidget(m_viewArea, 1);
    } else {
        row->addWidget(m_viewArea, 1);
        row->addWidget(m_collapseButton);
        row->addWidget(m_toolBar);
    }
    m_toolBar->setFixedWidth(m_toolBarCollapsed ? 0 : kToolBarWidth);
    m_toolBar->setVisible(!m_toolBarCollapsed);
    // The arrow points the way the bar will move.
    const bool pointsRight = left ? m_toolBarCollapsed : !m_toolBarCollapsed;
    m_collapseButton->setText(pointsRight ? QStringLiteral(">") : QStringLiteral("<"));
    m_collapseButton->setToolTip(m_toolBarCollapsed ? QStringLiteral("Werkzeugleiste aufklappen")
                                                    : QStringLiteral("Werkzeugleiste zuklappen"));
    m_collapseAction->setText(m_toolBarCollapsed ? QStringLiteral("Werkzeugleiste auf&klappen")
                                                 : QStringLiteral("Werkzeugleiste zu&klappen"));
    action(QStringLiteral("WerkzeugLinks1"))->setChecked(left);
    action(QStringLiteral("WerkzeugRechts1"))->setChecked(!left);
}

void TForm1::Activate(const QStringList& arguments)
{
    if (m_activated)
        return;
    m_activated = true;
    m_state->ReadAllSettings();
    if (const QScreen* screen = this->screen())
        m_state->settings().LogPixels = qRound(screen->logicalDotsPerInch());
    UpdateModeDisplay();
    layoutToolBar();
    m_state->ApplyCommandLine(arguments.value(0), QDir::currentPath());
    ShowTitle();
    UpdateModeDisplay();
}

void TForm1::UpdateModeDisplay()
{
    const ViewMode mode = m_state->viewMode();
    const bool learning = mode == ViewMode::Lernansicht;
    m_titlePanel->setVisible(learning);
    m_exerciseStatusPanel->setVisible(mode == ViewMode::Uebung &&
                                      m_state->settings().UebStatusInfo);
    for (QAction* a : std::as_const(m_learningViewOnly))
        a->setEnabled(learning);
    m_startPanel->setVisible(!m_state->document().IsPresent());
}

void TForm1::EnterLearningView()
{
    m_state->setViewMode(ViewMode::Lernansicht);
    m_state->view().exerciseRuns = false;
    m_exerciseStatusPanel->hide();
    layoutToolBar();
    UpdateModeDisplay();
    Redraw();
}

void TForm1::Redraw()
{
    if (m_learningView)
        m_learningView->Redraw();
}

void TForm1::buildViewMenus()
{
    QMenu* ansicht = findChild<QMenu*>(QStringLiteral("AnsichtMenu"));
    ansicht->addSeparator();
    const struct {
        const char* name;
        const char* text;
        int step;
    } zooms[] = {{"Zoom100", "&100 %", 0}, {"Zoom150", "1&50 %", 2}, {"Zoom200", "&200 % ", 4}};
    for (const auto& z : zooms) {
        QAction* a = ansicht->addAction(QString::fromUtf8(z.text));
        a->setObjectName(QString::fromLatin1(z.name));
        const int step = z.step;
        connect(a, &QAction::triggered, this, [this, step] { SetZoomStep(step); });
    }
    // Ctrl with the numeric pad's plus and minus: two steps in or out.
    auto* zoomIn = new QAction(this);
    zoomIn->setObjectName(QStringLiteral("ZoomIn"));
    zoomIn->setShortcut(
        QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)));
    connect(zoomIn, &QAction::triggered, this,
            [this] { SetZoomStep(std::min(4, m_state->view().zoomStep + 2)); });
    auto* zoomOut = new QAction(this);
    zoomOut->setObjectName(QStringLiteral("ZoomOut"));
    zoomOut->setShortcut(
        QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)));
    connect(zoomOut, &QAction::triggered, this,
            [this] { SetZoomStep(std::max(0, m_state->view().zoomStep - 2)); });
    addAction(zoomIn);
    addAction(zoomOut);

    ansicht->addSeparator();
    const struct {
        const char* name;
        const char* text;
        double dx, dy;
    } scrolls[] = {{"NachLinks", "nach &links", -0.1, 0},
                   {"NachRechts", "nach &rechts", 0.1, 0},
                   {"NachOben", "nach &oben", 0, -0.1},
                   {"NachUnten", "nach &unten", 0, 0.1}};
    for (const auto& sc : scrolls) {
        QAction* a = ansicht->addAction(QString::fromUtf8(sc.text));
        a->setObjectName(QString::fromLatin1(sc.name));
        const double dx = sc.dx, dy = sc.dy;
        connect(a, &QAction::triggered, this, [this, dx, dy] { ScrollView(dx, dy); });
    }

    ansicht->addSeparator();
    const struct {
        const char* name;
        const char* text;
        int tool;
    } tools[] = {{"Zeiger1", "&Zeiger zum Auf-/Abdecken", kWerkzeugZeiger},
                 {"Hand1", "Hand zum &Verschieben", kWerkzeugHand}};
    for (const auto& t : tools) {
        QAction* a = ansicht->addAction(QString::fromUtf8(t.text));
        a->setObjectName(QString::fromLatin1(t.name));
        a->setCheckable(true);
        const int tool = t.tool;
        connect(a, &QAction::triggered, this, [this, tool] { SetTool(tool); });
        m_toolActions.append(a);
    }

    QMenu* ebenen = menuBar()->addMenu(QStringLiteral("&Ebenen"));
    ebenen->setObjectName(QStringLiteral("EbenenMenu"));
    const char* const layerNames[] = {"&Basisbild", "&Texte und Bilder", "Info&punkte", "&Layout"};
    for (int i = 0; i < 4; ++i) {
        QAction* a = ebenen->addAction(QString::fromUtf8(layerNames[i]));
        a->setObjectName(QStringLiteral("Ebene%1").arg(i));
        a->setCheckable(true);
        a->setChecked(true);
        connect(a, &QAction::toggled, this, [this, i](bool on) { SetLayer(i, on); });
        m_layerActions[i] = a;
    }
}

void TForm1::buildToolBarContents(QVBoxLayout* tools)
{
    auto* zoomRow = new QHBoxLayout;
    zoomRow->setSpacing(2);
    const struct {
        const char* text;
        int step;
    } zooms[] = {{"100%", 0}, {"150%", 2}, {"200%", 4}};
    for (const auto& z : zooms) {
        auto* b = new QPushButton(QString::fromLatin1(z.text), m_toolBar);
        b->setObjectName(QStringLiteral("ZoomBtn") + QString::fromLatin1(z.text).chopped(1));
        b->setFixedWidth(34);
        b->setFocusPolicy(Qt::NoFocus);
        const int step = z.step;
        connect(b, &QPushButton::clicked, this, [this, step] { SetZoomStep(step); });
        zoomRow->addWidget(b);
    }
    tools->addLayout(zoomRow);

    auto* scrollGrid = new QGridLayout;
    scrollGrid->setSpacing(2);
    const struct {
        const char16_t* text;
        const char* hint;
        int row, col;
        double dx, dy;
    } scrolls[] = {{u"\u25B2", "nach oben", 0, 1, 0, -0.1},
                   {u"\u25C0", "nach links", 1, 0, -0.1, 0},
                   {u"\u25B6", "nach rechts", 1, 2, 0.1, 0},
                   {u"\u25BC", "nach unten", 2, 1, 0, 0.1}};
    for (const auto& sc : scrolls) {
        auto* b = new QToolButton(m_toolBar);
        b->setText(QStringView(sc.text).toString());
        b->setToolTip(QString::fromUtf8(sc.hint));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        const double dx = sc.dx, dy = sc.dy;
        connect(b, &QToolButton::clicked, this, [this, dx, dy] { ScrollView(dx, dy); });
        scrollGrid->addWidget(b, sc.row, sc.col);
    }
    tools->addLayout(scrollGrid);

    auto* toolRow = new QHBoxLayout;
    const struct {
        const char16_t* text;
        const char* hint;
        int tool;
    } toolButtons[] = {
        {u"Zeiger", "Zeiger zum Auf- und Abdecken von Abfragefeldern", kWerkzeugZeiger},
        {u"Hand", "Bildausschnitt verschieben", kWerkzeugHand}};
    for (const auto& t : toolButtons) {
        auto* b = new QToolButton(m_toolBar);
        b->setText(QStringView(t.text).toString());
        b->setToolTip(QString::fromUtf8(t.hint));
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        const int tool = t.tool;
        connect(b, &QToolButton::clicked, this, [this, tool] { SetTool(tool); });
        toolRow->addWidget(b);
        m_toolButtons.append(b);
    }
    tools->addLayout(toolRow);

    const char* const layerTexts[] = {" Basisbild ", " Texte && Bilder ", " Infopunkte ",
                                      " Layout  "};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(layerTexts[i]), m_toolBar);
        box->setObjectName(QStringLiteral("EbeneBox%1").arg(i));
        box->setChecked(true);
        box->setFocusPolicy(Qt::NoFocus);
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) { SetLayer(i, on); });
        tools->addWidget(box);
        m_layerBoxes[i] = box;
    }
}

void TForm1::syncViewControls()
{
    const ViewState& view = m_state->view();
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker blockBox(m_layerBoxes[i]);
        const QSignalBlocker blockAction(m_layerActions[i]);
        m_layerBoxes[i]->setChecked(view.layers[i]);
        m_layerActions[i]->setChecked(view.layers[i]);
    }
    const int tools[] = {kWerkzeugZeiger, kWerkzeugHand};
    for (int i = 0; i < 2; ++i) {
        m_toolActions[i]->setChecked(view.tool == tools[i]);
        m_toolButtons[i]->setChecked(view.tool == tools[i]);
    }
}

void TForm1::SetZoomStep(int step)
{
    m_state->view().zoomStep = std::clamp(step, 0, 4);
    // Only the learning view follows the zoom at once.
    if (m_state->viewMode() == ViewMode::Lernansicht)
        Redraw();
}

void TForm1::ScrollView(double dxPart, double dyPart)
{
    m_state->composer().ScrollBy(dxPart, dyPart);
    if (m_learningView)
        m_learningView->update();
}

void TForm1::SetTool(int tool)
{
    m_state->view().tool = tool;
    syncViewControls();
    if (m_learningView)
        m_learningView->Redraw();
}

void TForm1::SetLayer(int ebene, bool on)
{
    m_state->view().layers[ebene] = on;
    syncViewControls();
    Redraw();
}

void TForm1::ShowTitle()
{
    setWindowTitle(m_state->WindowCaption());
    m_titleLabel->setText(m_state->TitleLabel());
    m_titleLabel->setToolTip(m_state->titleVisible ? QStringLiteral("Titel verbergen")
                                                   : QStringLiteral("Titel anzeigen"));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_titleLabel && event->type() == QEvent::MouseButtonRelease) {
        m_state->titleVisible = !m_state->titleVisible;
        ShowTitle();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

QString TForm1::askSavePath()
{
    QFileDialog dialog(this, texts::kDialogSpeichernUnter, m_state->SaveDialogFolder(),
                       texts::kDokumentFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("lwd"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void TForm1::Oeffnen1Click()
{
    if (m_state->viewMode() != ViewMode::Lernansicht || !m_state->ConfirmLeaveDocument())
        return;
    QFileDialog dialog(this, texts::kDialogOeffnen, m_state->OpenDialogFolder(),
                       texts::kDokumentFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("lwd"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    m_state->OpenDocument(dialog.selectedFiles().constFirst());
}

void TForm1::Speichern1Click()
{
    m_state->Save();
    ShowTitle();
}

void TForm1::SpeichernUnter1Click()
{
    const QString path = askSavePath();
    if (!path.isEmpty())
        m_state->SaveAs(path);
    ShowTitle();
}

void TForm1::Schliessen1Click()
{
    if (m_state->viewMode() != ViewMode::Lernansicht || !m_state->ConfirmLeaveDocument())
        return;
    m_state->CloseDocument();
}

void TForm1::Beenden1Click()
{
    close();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (m_state->RequestClose())
        event->accept();
    else
        event->ignore();
}

void TForm1::Inhalt1Click()
{
    const QString target =
        QStringLiteral("file://") + m_state->folders().Hilfe + QStringLiteral("index.html");
    if (!m_activeShell->open(target))
        m_messages->error(texts::BrowserFehlt(target));
}

void TForm1::Druckereinrichtung1Click()
{
    static QPrinter printer;
    QPageSetupDialog dialog(&printer, this);
    dialog.exec();
}

void TForm1::Vollbild1Click()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    showMaximized();
    layoutToolBar();
}

void TForm1::Fenster1Click()
{
    setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
    showMaximized();
    layoutToolBar();
}

void TForm1::Minimieren1Click()
{
    showMinimized();
}

void TForm1::WerkzeugleisteKlappenClick()
{
    m_toolBarCollapsed = !m_toolBarCollapsed;
    layoutToolBar();
}

void TForm1::WerkzeugSeiteClick(bool links)
{
    m_state->settings().WerkzeugPos = links ? 1 : 0;
    layoutToolBar();
}

} // namespace lw
