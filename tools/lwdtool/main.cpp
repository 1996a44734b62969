#include "commands.h"
#include "console.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    // The core measures fonts, which needs a GUI application but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Qt only sees the program name, so that no file name is taken for a Qt option.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lwdtool"));

    const lwdtool::ParseResult parsed = lwdtool::ParseCommandLine(args);
    if (!parsed.ok) {
        lwdtool::WriteStderr(parsed.problem + u'\n' + lwdtool::UsageText());
        return lwdtool::kExitUsage;
    }
    return lwdtool::RunCommand(parsed.commandLine);
}
