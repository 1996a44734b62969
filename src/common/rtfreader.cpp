/*
 * Reads RTF bytes into RtfContent: paragraphs of formatted runs, the font names and the default
 * font. Reader makes a single pass over the bytes and keeps a stack of GroupState. A '{' pushes a
 * copy of the state and a '}' pops it, so formatting and destination end with their group. Control
 * words go through applyWord, which changes the top state, fills the font or colour table, or adds
 * characters. Text reaches addText only while the destination is Text. Limits on depth, characters
 * and pieces set truncated instead of letting the output grow without bound.
 */
#include "rtfreader.h"

#include "platform/cp1252.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <vector>

namespace lw {
namespace {

// Destinations whose text is never part of the note.
constexpr std::array kSkippedDestinations = {
    "pict",        "object",      "stylesheet", "info",        "header",     "headerl",
    "headerr",     "headerf",     "footer",     "footerl",     "footerr",    "footerf",
    "footnote",    "fldinst",     "listtable",  "listoverridetable",         "rsidtbl",
    "themedata",   "colorschememapping",        "latentstyles", "datastore", "xmlnstbl",
    "generator",   "pgdsctbl",    "filetbl",    "revtbl",      "bkmkstart",  "bkmkend",
    "nonshppict",  "shppict",     "shpinst",    "template",    "xe",         "tc",
    "annotation",  "atnid",       "atnauthor",  "mmathPr",     "userprops",  "operator",
    "author",      "title",       "subject",    "comment",     "keywords",   "doccomm"};

// A linear search that compares the word against each listed name.
bool isSkippedDestination(QByteArrayView word)
{
    for (const char* name : kSkippedDestinations)
        if (word == QByteArrayView(name))
            return true;
    return false;
}

// Text collects note text, Skip discards everything, and FontTable and ColourTable gather their
// entries from plain bytes and control words.
enum class Destination { Text, Skip, FontTable, ColourTable };

struct GroupState {
    Destination destination = Destination::Text;
    RtfFormat format;
    int unicodeSkip = 1; // \ucN: characters that stand in for one \u
    int font = -1;       // \fN inside the font table: the entry being named
};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// -1 marks a byte that is not a hex digit; the \'hh escape is then dropped.
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class Reader {
public:
    explicit Reader(QByteArrayView bytes)
        : m_in(bytes)
    {
        m_stack.reserve(16);
        // This bottom state is never popped, so state() always has an element, even after stray
        // '}' bytes.
        m_stack.push_back({});
    }

    RtfContent run();

private:
    GroupState& state() { return m_stack.back(); }
    // Groups counted past the depth limit hide text, even if the top state is Text.
    bool inText() const { return m_skipDepth == 0 && m_stack.back().destination == Destination::Text; }

    void openGroup();
    void closeGroup();
    void controlWord();
    void controlSymbol(char c);
    void applyWord(QByteArrayView word, bool hasParam, int param);
    void plainByte(char c);
    void addText(QStringView text);
    void addCharacter(char16_t unit);
    void endParagraph();
    void fontTableText(char c);
    void colourTableText(char c);
    void skipFallback(int count);

    QByteArrayView m_in;
    qsizetype m_pos = 0;
    std::vector<GroupState> m_stack;
    int m_skipDepth = 0;      // groups opened beyond kMaxRtfDepth, read but not kept
    bool m_groupStart = false;       // nothing but "\*" read since the last '{'
    qsizetype m_characters = 0;
    qsizetype m_pieces = 0; // runs and paragraphs made so far
    // Stays -1 until \deff is read; run matches it against the font numbers at the end.
    int m_deff = -1;
    QString m_fontName;
    // \red, \green and \blue collect here until the ';' that ends a colour entry.
    std::array<int, 3> m_rgb{0, 0, 0};
    bool m_rgbSet = false;
    QList<QColor> m_colours;
    QList<std::pair<int, QString>> m_fontEntries;
    RtfContent m_out;
    RtfParagraph m_paragraph;
};

RtfContent Reader::run()
{
    // Reading stops as soon as a limit is hit, and the rest of the input is ignored.
    while (m_pos < m_in.size() && !m_out.truncated) {
        const char c = m_in[m_pos++];
        switch (c) {
        case '{':
            openGroup();
            break;
        case '}':
            closeGroup();
            break;
        case '\\':
            controlWord();
            break;
        case '\r':
        case '\n':
            break; // line breaks in the file are not text
        default:
            m_groupStart = false;
            plainByte(c);
        }
    }
    // Text after the last \par is kept only when it has runs, so a trailing empty paragraph is not
    // added.
    if (!m_paragraph.runs.isEmpty())
        m_out.paragraphs.append(m_paragraph);

    // The font table's names by their numbers; the numbers need not be dense.
    for (const auto& [number, name] : m_fontEntries) {
        // If several entries share the \deff number, the last one becomes the default; fonts keeps
        // every entry in file order.
        if (number == m_deff)
            m_out.defaultFont = name;
        m_out.fonts.append(name);
    }
    return m_out;
}

void Reader::openGroup()
{
    m_groupStart = true;
    // Past the depth limit, groups are only counted; the matching '}' then decrements the count
    // without popping a state.
    if (m_skipDepth > 0 || static_cast<int>(m_stack.size()) >= kMaxRtfDepth) {
        ++m_skipDepth;
        return;
    }
    GroupState inner = m_stack.back();
    // The copy inherits formatting and destination, but an entry number must not carry into a
    // nested group.
    inner.font = -1;
    m_stack.push_back(inner);
}

void Reader::closeGroup()
{
    m_groupStart = false;
    if (m_skipDepth > 0) {
        --m_skipDepth;
        return;
    }
    const GroupState closing = m_stack.back();
    // A font entry closed by '}' without a ';' is still kept.
    if (closing.destination == Destination::FontTable && closing.font >= 0 &&
        !m_fontName.trimmed().isEmpty()) {
        m_fontEntries.append({closing.font, m_fontName.trimmed()});
        m_fontName.clear();
    }
    if (m_stack.size() > 1) // a stray '}' at the top closes nothing
        m_stack.pop_back();
}

void Reader::controlWord()
{
    if (m_pos >= m_in.size())
        return;
    const char first = m_in[m_pos];
    if (!isLetter(first)) {
        ++m_pos;
        controlSymbol(first);
        return;
    }
    const qsizetype start = m_pos;
    // At most 32 letters make up the word.
    while (m_pos < m_in.size() && isLetter(m_in[m_pos]) && m_pos - start < 32)
        ++m_pos;
    const QByteArrayView word = m_in.sliced(start, m_pos - start);
    bool negative = false;
    if (m_pos < m_in.size() && m_in[m_pos] == '-') {
        negative = true;
        ++m_pos;
    }
    bool hasParam = false;
    qint64 value = 0;
    const qsizetype digits = m_pos;
    while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
        // Ten digits at most; longer numbers are damage and stay clamped.
        if (m_pos - digits < 10)
            value = value * 10 + (m_in[m_pos] - '0');
        hasParam = true;
        ++m_pos;
    }
    if (m_pos < m_in.size() && m_in[m_pos] == ' ')
        ++m_pos; // the delimiter blank belongs to the word
    // The bounds are symmetric, so negating the value never leaves the int range.
    value = std::clamp<qint64>(negative ? -value : value, -2147483647, 2147483647);
    applyWord(word, hasParam, static_cast<int>(value));
}

void Reader::controlSymbol(char c)
{
    switch (c) {
    case '*':
        // "\*" at the start of a group: a destination this reader need not know.
        if (m_groupStart && m_skipDepth == 0)
            state().destination = Destination::Skip;
        return;
    case '\'': {
        // The escape needs two more bytes; if they are missing, reading ends.
        if (m_pos + 2 > m_in.size()) {
            m_pos = m_in.size(); // a cut escape at the end is no text
            return;
        }
        const int high = hexValue(m_in[m_pos]);
        const int low = hexValue(m_in[m_pos + 1]);
        m_pos += 2;
        if (high < 0 || low < 0)
            return;
        // For example \'e9 gives byte 0xE9, which is then decoded as Windows-1252.
        const char byte = static_cast<char>(high * 16 + low);
        m_groupStart = false;
        // Control bytes are no text: breaks and tabs have their own words.
        if (static_cast<unsigned char>(byte) < 0x20 && byte != '\t')
            return;
        // Escaped bytes can also form font names.
        if (state().destination == Destination::FontTable && m_skipDepth == 0) {
            m_fontName += fromCp1252(QByteArrayView(&byte, 1));
            return;
        }
        if (inText())
            addText(fromCp1252(QByteArrayView(&byte, 1)));
        return;
    }
    case '\\':
    case '{':
    case '}':
        m_groupStart = false;
        plainByte(c);
        return;
    case '~':
        if (inText())
            addCharacter(0x00A0);
        return;
    case '_':
        if (inText())
            addCharacter(0x2011);
        return;
    case '\r':
    case '\n':
        // A backslash before a line break is a paragraph mark in old writers.
        if (inText())
            endParagraph();
        return;
    default:
        return; // "\-" optional hyphens, "\:" index marks and the like
    }
}

void Reader::applyWord(QByteArrayView word, bool hasParam, int param)
{
    // Saved before the flag is cleared, because fonttbl, colortbl and the skipped destinations
    // count only as the first word of a group.
    const bool groupStart = m_groupStart;
    m_groupStart = false;
    // \bin is handled before the skip checks: its data has to be stepped over even in ignored
    // groups, or binary bytes would be read as braces.
    if (word == "bin") {
        // Binary data of the given length follows, wherever it stands; never text.
        const qsizetype length = hasParam && param > 0 ? param : 0;
        // A length that reaches past the end stops at the end of the input.
        m_pos = std::min(m_in.size(), m_pos + length);
        return;
    }
    if (m_skipDepth > 0)
        return;
    GroupState& s = state();
    if (s.destination == Destination::Skip)
        return;

    if (groupStart) {
        if (word == "fonttbl") {
            s.destination = Destination::FontTable;
            return;
        }
        if (word == "colortbl") {
            s.destination = Destination::ColourTable;
            return;
        }
        if (isSkippedDestination(word)) {
            s.destination = Destination::Skip;
            return;
        }
    }

    if (s.destination == Destination::FontTable) {
        if (word == "f" && hasParam)
            s.font = param;
        return;
    }
    if (s.destination == Destination::ColourTable) {
        // A colour word without a number gives 0.
        const int v = std::clamp(param, 0, 255);
        if (word == "red")
            m_rgb[0] = v;
        else if (word == "green")
            m_rgb[1] = v;
        else if (word == "blue")
            m_rgb[2] = v;
        else
            return;
        m_rgbSet = true;
        return;
    }

    RtfFormat& f = s.format;
    // "\b" and "\b1" switch bold on, and "\b0" switches it off.
    const bool on = !hasParam || param != 0;
    if (word == "par") {
        endParagraph();
    } else if (word == "line") {
        addCharacter(0x2028);
    } else if (word == "tab") {
        addCharacter(u'\t');
    } else if (word == "b") {
        f.bold = on;
    } else if (word == "i") {
        f.italic = on;
    } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash") {
        f.underline = on;
    } else if (word == "ulnone") {
        f.underline = false;
    } else if (word == "fs") {
        // Half points; a size outside what a note can show is taken as the default.
        f.pointSize = (hasParam && param >= 2 && param <= 3276) ? (param + 1) / 2 : 0;
    } else if (word == "cf") {
        // An index outside the table, or an entry without values, gives an invalid colour, so no
        // colour is set.
        f.colour = (hasParam && param >= 0 && param < m_colours.size()) ? m_colours[param]
                                                                           : QColor();
    } else if (word == "plain") {
        f = RtfFormat{};
    } else if (word == "uc") {
        s.unicodeSkip = hasParam ? std::clamp(param, 0, 16) : 1;
    } else if (word == "u" && hasParam) {
        const int unit = param < 0 ? param + 65536 : param;
        if (unit >= 0 && unit <= 0xFFFF)
            addCharacter(static_cast<char16_t>(unit));
        // The fallback is skipped even when the character itself is dropped.
        skipFallback(s.unicodeSkip);
    } else if (word == "deff" && hasParam) {
        m_deff = param;
    } else if (word == "emdash") {
        addCharacter(0x2014);
    } else if (word == "endash") {
        addCharacter(0x2013);
    } else if (word == "bullet") {
        addCharacter(0x2022);
    } else if (word == "lquote") {
        addCharacter(0x2018);
    } else if (word == "rquote") {
        addCharacter(0x2019);
    } else if (word == "ldblquote") {
        addCharacter(0x201C);
    } else if (word == "rdblquote") {
        addCharacter(0x201D);
    }
}

// Skips the characters that stand in for a \u for readers without Unicode: a \'hh or
// a plain byte each count one; a group or a control word ends the skipping.
void Reader::skipFallback(int count)
{
    while (count > 0 && m_pos < m_in.size()) {
        const char c = m_in[m_pos];
        if (c == '{' || c == '}')
            return;
        if (c == '\\') {
            // A \'hh fallback covers four bytes and counts as one character.
            if (m_pos + 1 < m_in.size() && m_in[m_pos + 1] == '\'') {
                m_pos = std::min(m_in.size(), m_pos + 4);
                --count;
                continue;
            }
            return;
        }
        // Line breaks in the file are stepped over without being counted.
        if (c != '\r' && c != '\n')
            --count;
        ++m_pos;
    }
}

void Reader::plainByte(char c)
{
    if (m_skipDepth > 0)
        return;
    switch (state().destination) {
    case Destination::Text:
        // Raw control bytes other than tab are dropped.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
            addText(fromCp1252(QByteArrayView(&c, 1)));
        return;
    case Destination::FontTable:
        fontTableText(c);
        return;
    case Destination::ColourTable:
        colourTableText(c);
        return;
    case Destination::Skip:
        return;
    }
}

void Reader::fontTableText(char c)
{
    if (c != ';') {
        // Names are capped at 256 characters.
        if (m_fontName.size() < 256)
            m_fontName += fromCp1252(QByteArrayView(&c, 1));
        return;
    }
    // A ';' ends the entry; it needs a \f number and a non-blank name. The number is reset, so the
    // next entry needs its own \f.
    if (state().font >= 0 && !m_fontName.trimmed().isEmpty() && m_fontEntries.size() < 4096)
        m_fontEntries.append({state().font, m_fontName.trimmed()});
    m_fontName.clear();
    state().font = -1;
}

void Reader::colourTableText(char c)
{
    // Bytes other than ';' carry nothing in the colour table.
    if (c != ';' || m_colours.size() >= 4096)
        return;
    // An entry without values is the automatic colour (usually the first, index 0).
    m_colours.append(m_rgbSet ? QColor(m_rgb[0], m_rgb[1], m_rgb[2]) : QColor());
    m_rgb = {0, 0, 0};
    m_rgbSet = false;
}

void Reader::addCharacter(char16_t unit)
{
    // Control characters from \u are no note text; tabs and breaks have their words.
    if (!inText() || (unit < 0x20 && unit != u'\t'))
        return;
    addText(QStringView(&unit, 1));
}

void Reader::addText(QStringView text)
{
    // Text that would pass the limit is dropped whole, and setting truncated stops run.
    if (m_characters + text.size() > kMaxRtfCharacters || m_pieces >= kMaxRtfPieces) {
        m_out.truncated = true;
        return;
    }
    m_characters += text.size();
    const RtfFormat& f = state().format;
    if (!m_paragraph.runs.isEmpty()) {
        RtfRun& last = m_paragraph.runs.last();
        const RtfFormat& g = last.format;
        // Text with an equal format joins the last run: bold "a" followed by bold "b" gives one
        // run "ab" and counts as one piece.
        if (g.bold == f.bold && g.italic == f.italic && g.underline == f.underline &&
            g.pointSize == f.pointSize && g.colour == f.colour) {
            last.text += text;
            return;
        }
    }
    ++m_pieces;
    m_paragraph.runs.append(RtfRun{text.toString(), f});
}

void Reader::endParagraph()
{
    if (!inText())
        return;
    // Each paragraph break counts as one character and one piece.
    if (++m_characters > kMaxRtfCharacters || ++m_pieces > kMaxRtfPieces) {
        m_out.truncated = true;
        return;
    }
    // The paragraph takes the font size in force at its \par.
    m_paragraph.pointSize = state().format.pointSize;
    m_out.paragraphs.append(m_paragraph);
    m_paragraph = RtfParagraph{};
}

} // namespace

bool LooksLikeRtf(QByteArrayView bytes)
{
    qsizetype i = 0;
    // Up to 64 leading blanks and line breaks are allowed before the mark.
    while (i < bytes.size() && i < 64 && (bytes[i] == ' ' || bytes[i] == '\t' ||
                                          bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    // The test is case sensitive and needs the opening brace.
    return bytes.sliced(i).startsWith("{\\rtf");
}

RtfContent ReadRtf(QByteArrayView bytes)
{
    return Reader(bytes).run();
}

QString DecodePlainText(QByteArrayView bytes)
{
    QString text;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QByteArrayView body = bytes;
    // A UTF-8 byte order mark is removed before decoding.
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    text = utf8.decode(body);
    // If the bytes are not valid UTF-8, the whole original input is decoded as Windows-1252
    // instead.
    if (utf8.hasError())
        text = fromCp1252(bytes);
    // "\r\n" is replaced first so that it becomes one '\n'; any lone '\r' left over is replaced
    // after that.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace lw
