#include "commands.h"
#include "console.h"

#include <QGuiApplication>
#include <QLoggingCategory>

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const lwdtool::ParseResult parsed = lwdtool::ParseCommandLine(args);
    if (!parsed.ok) {
        lwdtool::WriteStderr(parsed.problem + u'\n' + lwdtool::UsageText());
        return lwdtool::kExitUsage;
    }

    // The core measures fonts, which needs a GUI application but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the document's messages for scripts to read; Qt's own
    // notes about the environment would only get in their way. QT_LOGGING_RULES
    // still turns them back on.
    QLoggingCategory::setFilterRules(
        QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    // Qt sees only the program name: the arguments are ours, and a file name must
    // never be taken for a Qt option.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lwdtool"));

    return lwdtool::RunCommand(parsed.commandLine);
}
