/*
 * Emits JSON text by hand into one growing byte array. m_frames is a stack with one entry per open
 * object or array, recording whether it is laid out on one line and whether it has had a member
 * yet. Every key, scalar and container opening first calls beginValue, which writes the separating
 * comma and, in block layout, a newline indented by stack depth. key sets m_afterKey, so the value
 * that follows skips that separator. Callers must pair each begin with its end and follow every
 * key with exactly one value.
 */
#include "jsonwriter.h"

#include <charconv>
#include <cmath>
#include <QString>

namespace lwdtool {

namespace {

void appendEscaped(QByteArray& out, QStringView text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

} // namespace

// Indents by two spaces per open frame. close pops its frame before calling this, so a closing
// bracket lands at its parent's indent.
void JsonWriter::newline()
{
    m_text += '\n';
    m_text += QByteArray(m_frames.size() * 2, ' ');
}

void JsonWriter::beginValue()
{
    // A value straight after a key follows the ": " on the same line and gets no comma of its own.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // The top-level value has no enclosing container and needs no separator.
    if (m_frames.isEmpty())
        return;
    Frame& frame = m_frames.last();
    // One-line containers separate with ", "; block containers write "," and then break the line.
    if (!frame.empty)
        m_text += frame.line ? ", " : ",";
    if (!frame.line)
        newline();
    frame.empty = false;
}

JsonWriter& JsonWriter::key(QStringView name)
{
    beginValue();
    appendEscaped(m_text, name);
    m_text += ": ";
    m_afterKey = true;
    return *this;
}

void JsonWriter::open(char bracket, Layout layout)
{
    beginValue();
    // Line layout is inherited: a container opened inside a one-line container stays on that line
    // even if Block was asked for.
    const bool line = layout == Layout::Line || insideLine();
    m_text += bracket;
    m_frames.append(Frame{line, true});
}

void JsonWriter::close(char bracket)
{
    const Frame frame = m_frames.takeLast();
    // An empty container closes right after its bracket, as "{}" or "[]", in either layout.
    if (!frame.empty && !frame.line)
        newline();
    m_text += bracket;
}

JsonWriter& JsonWriter::beginObject(Layout layout)
{
    open('{', layout);
    return *this;
}

JsonWriter& JsonWriter::endObject()
{
    close('}');
    return *this;
}

JsonWriter& JsonWriter::beginArray(Layout layout)
{
    open('[', layout);
    return *this;
}

JsonWriter& JsonWriter::endArray()
{
    close(']');
    return *this;
}

JsonWriter& JsonWriter::string(QStringView text)
{
    beginValue();
    appendEscaped(m_text, text);
    return *this;
}

JsonWriter& JsonWriter::integer(qint64 value)
{
    beginValue();
    m_text += QByteArray::number(value);
    return *this;
}

JsonWriter& JsonWriter::number(double value)
{
    // NaN and the infinities become null.
    if (!std::isfinite(value))
        return null();
    beginValue();
    // std::to_chars without a precision gives the shortest form that round-trips,
    // and keeps the sign of -0.0.
    char buffer[32];
    // The assert checks that the 32-byte buffer held the shortest form.
    [[maybe_unused]] const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    Q_ASSERT(error == std::errc());
    m_text.append(buffer, end - buffer);
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value)
{
    beginValue();
    m_text += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null()
{
    beginValue();
    m_text += "null";
    return *this;
}

} // namespace lwdtool
