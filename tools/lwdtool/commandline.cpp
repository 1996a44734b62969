#include "commandline.h"

namespace lwdtool {

namespace {

struct KnownCommand {
    QStringView name;
    Command command;
    int fileCount;
    bool dumpOptions;
};

constexpr KnownCommand kCommands[] = {
    {u"info", Command::Info, 1, false},
    {u"header", Command::Header, 1, false},
    {u"dump", Command::Dump, 1, true},
    {u"resave", Command::Resave, 2, false},
};

ParseResult refuse(const QString& problem)
{
    return ParseResult{false, {}, problem};
}

// Digits only: no sign, no blanks, nothing the number conversion would quietly accept.
bool parseOffset(const QString& text, qint64& offset)
{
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

} // namespace

QString UsageText()
{
    return QStringLiteral(
        "Aufruf:\n"
        "  lwdtool info DATEI                          kurze Übersicht über ein Dokument\n"
        "  lwdtool header DATEI                        Kopfdaten (Titel, Autor, Typ, ...) als "
        "JSON\n"
        "  lwdtool dump [--raw] [--offset N] DATEI     ganzes Dokument als JSON\n"
        "  lwdtool resave EINGABE AUSGABE              Dokument im aktuellen Format neu speichern\n"
        "  lwdtool --help                              diese Hilfe\n"
        "\n"
        "  --raw         Objekte so, wie sie in der Datei stehen (ohne Layout des Dokumenttyps)\n"
        "  --offset N    das Dokument beginnt bei Byte N der Datei (z. B. in einer Serie)\n"
        "\n"
        "Rückgabewerte: 0 Erfolg, 1 Datei nicht lesbar oder nicht schreibbar, 2 falscher Aufruf");
}

ParseResult ParseCommandLine(const QStringList& args)
{
    if (args.isEmpty())
        return refuse(QStringLiteral("Kein Befehl angegeben."));
    const QString& name = args.first();
    if (name == u"--help" || name == u"-h" || name == u"help")
        return ParseResult{true, {}, {}};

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
        const bool looksLikeOption = arg.size() > 1 && arg.startsWith(u'-');
        if (optionsEnded || !looksLikeOption || !line.files.isEmpty()) {
            line.files.append(arg);
            continue;
        }
        if (arg == u"--") {
            optionsEnded = true;
        } else if (known->dumpOptions && arg == u"--raw") {
            line.raw = true;
        } else if (known->dumpOptions && (arg == u"--offset" || arg.startsWith(u"--offset="))) {
            QString value;
            if (arg == u"--offset") {
                if (i + 1 >= args.size())
                    return refuse(QStringLiteral("--offset braucht eine Zahl."));
                value = args.at(++i);
            } else {
                value = arg.mid(qsizetype(sizeof "--offset=") - 1);
            }
            if (!parseOffset(value, line.offset))
                return refuse(QStringLiteral("Ungültiger Offset \"%1\".").arg(value));
        } else {
            return refuse(QStringLiteral("Unbekannte Option \"%1\".").arg(arg));
        }
    }
    if (line.files.size() != known->fileCount) {
        return refuse(known->fileCount == 1
                          ? QStringLiteral("\"%1\" erwartet genau eine Datei.").arg(name)
                          : QStringLiteral("\"%1\" erwartet zwei Dateien.").arg(name));
    }
    return ParseResult{true, line, {}};
}

} // namespace lwdtool
