#include "document/pictureprefetch.h"
#include "mainwindow/displaycheck.h"
#include "mainwindow/programfolders.h"
#include "mainwindow/ui/tform1.h"
#include "platform/keychainsecretstore.h"
#include "platform/qsettingsstore.h"
#include "platform/ui/germantexts.h"
#include "platform/ui/qtmessages.h"

#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace {

// LERNWERK_STARTUP_LOG=1 prints the program's folders and how long each start-up step took.
class StartupLog {
public:
    StartupLog()
        : m_on(qEnvironmentVariableIntValue("LERNWERK_STARTUP_LOG") != 0)
    {
        m_timer.start();
    }
    bool on() const { return m_on; }
    void mark(const char* step) const
    {
        if (m_on)
            std::fprintf(stderr, "lernwerk start: %7.1f ms  %s\n", m_timer.nsecsElapsed() / 1e6,
                         step);
    }

private:
    bool m_on;
    QElapsedTimer m_timer;
};

} // namespace

int main(int argc, char* argv[])
{
    StartupLog log;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lernwerk"));
    QApplication::setOrganizationName(QStringLiteral("Lernwerk"));
    QApplication::setApplicationVersion(QStringLiteral(LERNWERK_VERSION));
    // The pictures of a document named on the command line are decoded on a second
    // thread while the window is made.
    if (const QString first = QApplication::arguments().value(1); !first.isEmpty())
        lw::PrefetchPictures(first);
    lw::UseGermanTexts(app);
    log.mark("application");

    // The folders first, so the log names them even when the display check stops here.
    const lw::ProgramFolders folders = lw::LocateProgramFolders();
    if (log.on())
        std::fprintf(stderr, "%s", qUtf8Printable(lw::DescribeFolders(folders)));

    lw::QtMessages boxes;
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QSize size = screen->size();
        if (!lw::CheckDisplay(size.width(), size.height(), screen->depth(), boxes))
            return 0;
    }

    log.mark("display checked");

    lw::QSettingsStore store;
    lw::KeychainSecretStore secrets;
    lw::CreateWrittenFolders(folders);
    log.mark("stores opened");
    lw::TForm1 window(store, secrets, folders);
    log.mark("window created");
    window.ShowAtStart();
    log.mark("window shown");
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    // A question asked during activation (a series package on the command line, a
    // missing file) holds the start up; the log says which.
    if (log.on()) {
        QTimer::singleShot(500, &window, [&log] {
            if (const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                log.mark(QByteArray("waiting for: " + box->text().toUtf8()).constData());
        });
    }
    window.Activate(arguments);
    log.mark("activated");
    QTimer::singleShot(0, &window, [&log] { log.mark("idle"); });
    return app.exec();
}
