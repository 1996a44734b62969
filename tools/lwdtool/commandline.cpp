/*
 * Turns the tool's argument list into a CommandLine, or into a refusal carrying a German message.
 * ParseCommandLine looks up the first argument in kCommands, whose row gives the command, the
 * exact number of files and the option set; it then walks the rest, sending arguments that look
 * like options to that set's parser and collecting everything else as files. After the walk it
 * checks the required options and then the file count. The option parsers share optionValue,
 * isOption and parseNumber, and each returns an empty string when it took the option.
 */
#include "commandline.h"

namespace lwdtool {

namespace {

// Each set picks an option parser; render and sheet share one, and the two net commands share the
// Net set.
enum class Options { None, Dump, Render, Sheet, Net, SeriesPack, Worksheet };

// One command table row: the name as typed, the command, the exact number of file arguments and
// the option set.
struct KnownCommand {
    QStringView name;
    Command command;
    int fileCount;
    Options options;
};

// Looked up by exact name. A fileCount of 0 means no file at all, as for stapelpasswort, which
// reads its line of input itself.
constexpr KnownCommand kCommands[] = {
    {u"info", Command::Info, 1, Options::None},
    {u"header", Command::Header, 1, Options::None},
    {u"dump", Command::Dump, 1, Options::Dump},
    {u"resave", Command::Resave, 2, Options::None},
    {u"scale-pictures", Command::ScalePictures, 2, Options::None},
    {u"render", Command::Render, 1, Options::Render},
    {u"stapelpasswort", Command::BatchPassword, 0, Options::None},
    {u"sheet", Command::Sheet, 1, Options::Sheet},
    {u"net-initiate", Command::NetInitiate, 1, Options::Net},
    {u"net-join", Command::NetJoin, 1, Options::Net},
    {u"series-info", Command::SeriesInfo, 1, Options::None},
    {u"series-pack", Command::SeriesPack, 1, Options::SeriesPack},
    {u"worksheet", Command::Worksheet, 1, Options::Worksheet},
};

// Views larger than this are not a screen any more, only a way to exhaust memory.
constexpr int kMaxViewSide = 16384;

// Every refusal carries false and a default CommandLine beside the message.
ParseResult refuse(const QString& problem)
{
    return ParseResult{false, {}, problem};
}

// Digits only: no sign, no blanks, nothing the number conversion would quietly accept.
bool parseOffset(const QString& text, qint64& offset)
{
    // Empty text and any character outside 0-9 fail before conversion. toLongLong still fails on
    // values beyond qint64, such as twenty nines.
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    bool ok = false;
    offset = text.toLongLong(&ok);
    return ok;
}

// Accepts only digit strings whose value lies in low to high, both included, and leaves number
// unchanged on failure.
bool parseNumber(const QString& text, int low, int high, int& number)
{
    qint64 value = 0;
    if (!parseOffset(text, value) || value < low || value > high)
        return false;
    number = int(value);
    return true;
}

// "--name value" or "--name=value"; advances i past a separate value.
bool optionValue(const QStringList& args, qsizetype& i, QStringView name, QString& value)
{
    // The separate form needs a following argument. Otherwise the value starts after the name and
    // its '=', so callers must have matched with isOption first. "--out=" yields an empty value,
    // which each caller may reject or accept.
    const QString& arg = args.at(i);
    if (arg == name) {
        if (i + 1 >= args.size())
            return false;
        value = args.at(++i);
        return true;
    }
    value = arg.mid(name.size() + 1);
    return true;
}

bool isOption(const QString& arg, QStringView name)
{
    // Requires the name alone or followed by '=', so --outfile is not taken for --out.
    return arg == name || arg.startsWith(name.toString() + u'=');
}

// The options of render; an empty result means the option was taken.
QString parseRenderOption(const QStringList& args, qsizetype& i, CommandLine& line)
{
    // Shared by render and sheet; sheet refuses --uncover and --mode with the same message as any
    // unknown option.
    const QString& arg = args.at(i);
    QString value;
    const bool viewOption = arg == u"--uncover" || isOption(arg, u"--mode");
    if (viewOption && line.command == Command::Sheet) {
        return QStringLiteral("Unbekannte Option \"%1\".").arg(arg);
    } else if (arg == u"--uncover") {
        line.uncover = true;
    } else if (isOption(arg, u"--out")) {
        if (!optionValue(args, i, u"--out", value) || value.isEmpty())
            return QStringLiteral("--out braucht einen Dateinamen.");
        line.out = value;
    } else if (isOption(arg, u"--width") || isOption(arg, u"--height")) {
        // Width and height share one branch: the value goes into line.width or line.height, each
        // from 1 to kMaxViewSide.
        const bool width = isOption(arg, u"--width");
        const QStringView name = width ? u"--width" : u"--height";
        // When optionValue fails, the message shows an empty value.
        if (!optionValue(args, i, name, value) ||
            !parseNumber(value, 1, kMaxViewSide, width ? line.width : line.height)) {
            return QStringLiteral("Ungültige Größe \"%1\" (1 bis %2 Pixel).")
                .arg(value)
                .arg(kMaxViewSide);
        }
    } else if (isOption(arg, u"--mode")) {
        if (!optionValue(args, i, u"--mode", value) || !parseNumber(value, 0, 3, line.mode))
            return QStringLiteral("Ungültiger Modus \"%1\" (0 bis 3).").arg(value);
    } else {
        return QStringLiteral("Unbekannte Option \"%1\".").arg(arg);
    }
    return {};
}

// The options of net-initiate and net-join; an empty result means the option was taken.
QString parseNetOption(const QStringList& args, qsizetype& i, CommandLine& line)
{
    const QString& arg = args.at(i);
    QString value;
    // --files takes no value, so only the bare form counts; --files=x falls through to the
    // unknown-option message.
    if (arg == u"--files") {
        line.filesOnly = true;
    } else if (isOption(arg, u"--folder")) {
        if (!optionValue(args, i, u"--folder", value) || value.isEmpty())
            return QStringLiteral("--folder braucht einen Ordner.");
        line.folder = value;
    } else if (isOption(arg, u"--channel")) {
        if (!optionValue(args, i, u"--channel", value) || value.isEmpty())
            return QStringLiteral("--channel braucht einen Kanal.");
        line.channel = value;
    } else if (isOption(arg, u"--name")) {
        if (!optionValue(args, i, u"--name", value) || value.isEmpty())
            return QStringLiteral("--name braucht einen Namen.");
        line.name = value;
    } else if (isOption(arg, u"--seed")) {
        // The seed may range from 0 to 2^30, that is, 1073741824 at most.
        if (!optionValue(args, i, u"--seed", value) || !parseNumber(value, 0, 1 << 30, line.seed))
            return QStringLiteral("Ungültiger Startwert \"%1\".").arg(value);
    } else if (isOption(arg, u"--until")) {
        if (!optionValue(args, i, u"--until", value) ||
            !parseNumber(value, 1, 1000, line.until))
            return QStringLiteral("Ungültige Teilnehmerzahl \"%1\" (1 bis 1000).").arg(value);
    } else if (isOption(arg, u"--seconds")) {
        if (!optionValue(args, i, u"--seconds", value) ||
            !parseNumber(value, 1, 86400, line.seconds))
            return QStringLiteral("Ungültige Dauer \"%1\" (1 bis 86400 s).").arg(value);
    } else {
        return QStringLiteral("Unbekannte Option \"%1\".").arg(arg);
    }
    return {};
}

// The options of series-pack; an empty result means the option was taken.
QString parseSeriesPackOption(const QStringList& args, qsizetype& i, CommandLine& line)
{
    const QString& arg = args.at(i);
    QString value;
    if (isOption(arg, u"--out")) {
        if (!optionValue(args, i, u"--out", value) || value.isEmpty())
            return QStringLiteral("--out braucht einen Dateinamen.");
        line.out = value;
    } else if (isOption(arg, u"--mode")) {
        if (!optionValue(args, i, u"--mode", value) || !parseNumber(value, 0, 2, line.mode))
            return QStringLiteral("Ungültiger Modus \"%1\" (0 bis 2).").arg(value);
    } else if (isOption(arg, u"--title")) {
        // Unlike --out, --title accepts an empty value; only a bare --title with nothing after it
        // fails.
        if (!optionValue(args, i, u"--title", value))
            return QStringLiteral("--title braucht einen Titel.");
        line.title = value;
    } else {
        return QStringLiteral("Unbekannte Option \"%1\".").arg(arg);
    }
    return {};
}

// The options of worksheet; an empty result means the option was taken.
QString parseWorksheetOption(const QStringList& args, qsizetype& i, CommandLine& line)
{
    const QString& arg = args.at(i);
    QString value;
    // --solution sets kind 1 and --kind sets the kind directly; whichever comes later on the line
    // wins.
    if (arg == u"--solution") {
        line.sheetKind = 1;
    } else if (arg == u"--landscape") {
        line.landscape = true;
    } else if (isOption(arg, u"--out")) {
        if (!optionValue(args, i, u"--out", value) || value.isEmpty())
            return QStringLiteral("--out braucht einen Dateinamen.");
        line.out = value;
    } else if (isOption(arg, u"--kind")) {
        if (!optionValue(args, i, u"--kind", value) || !parseNumber(value, 0, 3, line.sheetKind))
            return QStringLiteral("Ungültige Blattart \"%1\" (0 bis 3).").arg(value);
    } else if (isOption(arg, u"--from")) {
        if (!optionValue(args, i, u"--from", value) ||
            !parseNumber(value, 1, 99999, line.firstQuestion))
            return QStringLiteral("Ungültige Fragenummer \"%1\" (1 bis 99999).").arg(value);
    } else {
        return QStringLiteral("Unbekannte Option \"%1\".").arg(arg);
    }
    return {};
}

} // namespace

// Help text listing the commands of kCommands with their options and return values; nothing builds
// it from the table, so it has to be kept in step by hand.
QString UsageText()
{
    return QStringLiteral(
        "Aufruf:\n"
        "  lwdtool info DATEI                          kurze Übersicht über ein Dokument\n"
        "  lwdtool header DATEI                        Kopfdaten (Titel, Autor, Typ, ...) als "
        "JSON\n"
        "  lwdtool dump [--raw] [--offset N] DATEI     ganzes Dokument als JSON\n"
        "  lwdtool resave EINGABE AUSGABE              Dokument im aktuellen Format neu speichern\n"
        "  lwdtool scale-pictures EINGABE AUSGABE      Bilder des Dokuments herunterskalieren,\n"
        "                                              speichern und ihre Anzahl ausgeben\n"
        "  lwdtool render DATEI --out BILD.png [--width B] [--height H] [--uncover] [--mode 0..3]\n"
        "                                              Seite wie in der Lernansicht als PNG\n"
        "  lwdtool sheet ART --out BILD.png [--width B] [--height H]\n"
        "                                              Tafelblatt als PNG; ART z. B. linien:10,\n"
        "                                              kariert:30, noten:5, tabelle:6x3,\n"
        "                                              lineatur1:5 .. lineatur4:8, weiss, gruen\n"
        "  lwdtool stapelpasswort                      liest eine Zeile: das Passwort, das F12 den\n"
        "                                              Bildern eines Dokuments gibt (leer: keines),\n"
        "                                              und legt es im Schlüsselbund ab\n"
        "  lwdtool net-initiate DATEI --folder ORDNER [--channel K] [--files] [--until N]\n"
        "                [--seconds S]                 bietet DATEI als Netzwerk-Übung an, nennt\n"
        "                                              den Port, endet, wenn N Teilnehmer fertig\n"
        "                                              sind (höchstens S s), und gibt die\n"
        "                                              Teilnehmertabelle als TSV aus\n"
        "  lwdtool net-join ORDNER --name NAME [--channel K] [--seed S] [--files]\n"
        "                                              nimmt an der Netzwerk-Übung teil und\n"
        "                                              antwortet nach Startwert S richtig und falsch\n"
        "  lwdtool series-info PAKET                   Übungs-Serien-Paket (.lwusp) als JSON\n"
        "  lwdtool series-pack ORDNER --out PAKET.lwusp [--mode 0..2] [--title T]\n"
        "                                              alle Dokumente des Ordners als Paket\n"
        "  lwdtool worksheet DATEI --out BLATT.pdf|.png|.emf|.wmf [--solution] [--kind 0..3] [--landscape]\n"
        "                [--from N]                    Arbeitsblatt des Dokuments; --kind 0\n"
        "                                              Arbeitsblatt, 1 Lösungsblatt, 2 Auflegefolie,\n"
        "                                              3 Ausschneideblatt; --from: ab Frage Nr. N\n"
        "  lwdtool --help                              diese Hilfe\n"
        "\n"
        "  --raw         Objekte so, wie sie in der Datei stehen (ohne Layout des Dokumenttyps)\n"
        "  --offset N    das Dokument beginnt bei Byte N der Datei (z. B. in einer Serie)\n"
        "  --out BILD    render: die PNG-Datei, die geschrieben wird\n"
        "  --width B, --height H\n"
        "                render: Größe der Ansicht in Pixeln (Vorgabe 1280 x 800)\n"
        "  --uncover     render: alle Abfragefelder aufgedeckt (Vorgabe: abgedeckt)\n"
        "  --mode N      render: 0 Bildschirm, 1 Arbeitsblatt, 2 Auflegefolie, 3 Lösungsblatt;\n"
        "                series-pack: 0 wiederholen bis alles richtig, 1 ein Versuch,\n"
        "                2 ein Versuch ohne Rückmeldung\n"
        "  --title T     series-pack: Titel für das Protokoll\n"
        "\n"
        "Rückgabewerte: 0 Erfolg, 1 Datei nicht lesbar oder nicht schreibbar, 2 falscher Aufruf");
}

ParseResult ParseCommandLine(const QStringList& args)
{
    if (args.isEmpty())
        return refuse(QStringLiteral("Kein Befehl angegeben."));
    const QString& name = args.first();
    // Help counts only as the first argument, and anything after it is ignored.
    if (name == u"--help" || name == u"-h" || name == u"help")
        return ParseResult{true, {}, {}};

    // Linear search; the names in the table are distinct, so at most one row matches.
    const KnownCommand* known = nullptr;
    for (const KnownCommand& candidate : kCommands) {
        if (name == candidate.name)
            known = &candidate;
    }
    if (!known)
        return refuse(QStringLiteral("Unbekannter Befehl \"%1\".").arg(name));

    CommandLine line;
    line.command = known->command;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // A lone "-" is not an option and goes to the files, as does any argument not starting
        // with '-'.
        const bool looksLikeOption = arg.size() > 1 && arg.startsWith(u'-');
        // render takes its options on either side of the file, as its usage shows.
        const bool optionsAfterFiles =
            known->options == Options::Render || known->options == Options::Sheet ||
            known->options == Options::Net || known->options == Options::SeriesPack ||
            known->options == Options::Worksheet;
        // After "--" every argument is a file. For option sets None and Dump the first file also
        // ends option parsing, so in "dump FILE --raw" the --raw counts as a second file and the
        // count check refuses it.
        if (optionsEnded || !looksLikeOption || (!line.files.isEmpty() && !optionsAfterFiles)) {
            line.files.append(arg);
            continue;
        }
        if (arg == u"--") {
            optionsEnded = true;
        } else if (known->options == Options::Render || known->options == Options::Sheet) {
            const QString problem = parseRenderOption(args, i, line);
            if (!problem.isEmpty())
                return refuse(problem);
        } else if (known->options == Options::Net) {
            const QString problem = parseNetOption(args, i, line);
            if (!problem.isEmpty())
                return refuse(problem);
        } else if (known->options == Options::Worksheet) {
            const QString problem = parseWorksheetOption(args, i, line);
            if (!problem.isEmpty())
                return refuse(problem);
        } else if (known->options == Options::SeriesPack) {
            const QString problem = parseSeriesPackOption(args, i, line);
            if (!problem.isEmpty())
                return refuse(problem);
        } else if (known->options == Options::Dump && arg == u"--raw") {
            line.raw = true;
        } else if (known->options == Options::Dump &&
                   (arg == u"--offset" || arg.startsWith(u"--offset="))) {
            QString value;
            if (arg == u"--offset") {
                if (i + 1 >= args.size())
                    return refuse(QStringLiteral("--offset braucht eine Zahl."));
                value = args.at(++i);
            } else {
                // sizeof counts the closing NUL, so subtracting one strips exactly the 9
                // characters of "--offset=".
                value = arg.mid(qsizetype(sizeof "--offset=") - 1);
            }
            if (!parseOffset(value, line.offset))
                return refuse(QStringLiteral("Ungültiger Offset \"%1\".").arg(value));
        } else {
            // Commands of option set None reach this branch with any option, so they accept none.
            return refuse(QStringLiteral("Unbekannte Option \"%1\".").arg(arg));
        }
    }
    // The checks after the walk run in this order, so a missing --out is reported before a wrong
    // file count. For sheet, the single "file" is the sheet kind.
    if ((known->options == Options::Render || known->options == Options::Sheet) &&
        line.out.isEmpty())
        return refuse(QStringLiteral("\"%1\" braucht --out BILD.png.").arg(name));
    // The kind is parsed only when exactly one argument was given; otherwise the count check below
    // reports the problem.
    if (known->options == Options::Sheet && line.files.size() == 1 &&
        !lw::ParseSheetKind(line.files.at(0), line.sheet))
        return refuse(QStringLiteral("Unbekannte Blattart \"%1\".").arg(line.files.at(0)));
    if (line.command == Command::NetInitiate && line.folder.isEmpty())
        return refuse(QStringLiteral("\"net-initiate\" braucht --folder ORDNER."));
    if (line.command == Command::NetJoin && line.name.isEmpty())
        return refuse(QStringLiteral("\"net-join\" braucht --name NAME."));
    if (known->options == Options::Worksheet && line.out.isEmpty())
        return refuse(QStringLiteral("\"worksheet\" braucht --out BLATT.pdf."));
    if (known->options == Options::SeriesPack && line.out.isEmpty())
        return refuse(QStringLiteral("\"series-pack\" braucht --out PAKET.lwusp."));
    // The count must match exactly: info with two files, or stapelpasswort with one, is refused.
    if (line.files.size() != known->fileCount) {
        if (known->fileCount == 0)
            return refuse(QStringLiteral("\"%1\" erwartet keine Datei.").arg(name));
        return refuse(known->fileCount == 1
                          ? QStringLiteral("\"%1\" erwartet genau eine Datei.").arg(name)
                          : QStringLiteral("\"%1\" erwartet zwei Dateien.").arg(name));
    }
    return ParseResult{true, line, {}};
}

} // namespace lwdtool
