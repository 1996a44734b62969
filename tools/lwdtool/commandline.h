#pragma once

#include "board/sheets.h"

#include <QString>
#include <QStringList>

namespace lwdtool {

enum class Command {
    Help,
    Info,
    Header,
    Dump,
    Resave,
    ScalePictures,
    Render,
    BatchPassword,
    Sheet,
    NetInitiate,
    NetJoin,
    SeriesInfo,
    SeriesPack,
    Worksheet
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
    // sheet: the board sheet named by its kind ("linien:10", "tabelle:6x3", ...)
    lw::SheetRequest sheet;
    // net-initiate and net-join: the communication folder and channel, message files
    // instead of mailboxes, the participant's name and answer seed, when the initiator
    // stops (participants finished, seconds at most)
    QString folder;
    QString channel = QStringLiteral("MASTER-1");
    bool filesOnly = false;
    QString name;
    int seed = 1;
    int until = 0;
    int seconds = 60;
    // series-pack: the title for the protocol, the dialog's default when not given
    QString title = QStringLiteral("Titel der Übungsserie");
    // worksheet: the sheet kind (0 worksheet .. 3 cut-out sheet), the orientation and
    // the first question printed
    int sheetKind = 0;
    bool landscape = false;
    int firstQuestion = 1;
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
