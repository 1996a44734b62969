#pragma once

#include <QString>
#include <QStringList>

namespace lwdtool {

enum class Command {
    Help,
    Info,
    Header,
    Dump,
    Resave,
    Render,
    BatchPassword,
    SeriesInfo,
    SeriesPack
};

struct CommandLine {
    Command command = Command::Help;
    bool raw = false;  // dump: objects as stored, no type layout
    qint64 offset = 0; // dump: where the embedded document begins
    QStringList files;
    // render: the view the page is shown in, and what it shows
    QString out;
    int width = 1280;
    int height = 800;
    bool uncover = false;
    int mode = 0; // render: the view mode; series-pack: the series mode
    // series-pack: the title for the protocol, the dialog's default when not given
    QString title = QStringLiteral("Titel der Übungsserie");
};

struct ParseResult {
    bool ok = false;
    CommandLine commandLine;
    QString problem; // why the arguments were refused
};

// args without the program name. Options come before the files; "--" ends them.
ParseResult ParseCommandLine(const QStringList& args);

// Without a closing newline.
QString UsageText();

} // namespace lwdtool
