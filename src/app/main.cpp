#include "mainwindow/ui/tform1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lernwerk"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lernwerk"));
    QApplication::setApplicationVersion(QStringLiteral(LERNWERK_VERSION));

    lw::TForm1 window;
    const QStringList args = QApplication::arguments();
    window.show();
    if (args.size() > 1)
        window.OpenDocument(args.at(1));
    return app.exec();
}
