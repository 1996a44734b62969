#pragma once

#include <QByteArray>
#include <QList>
#include <QStringView>

namespace lwdtool {

// Streams one JSON value as indented UTF-8 text. Written by hand rather than through
// QJsonDocument because that one folds -0.0 into 0, and every double the document
// holds must come back bit for bit.
class JsonWriter {
public:
    // Line keeps a short container (and everything inside it) on one line.
    enum class Layout { Block, Line };

    JsonWriter& beginObject(Layout layout = Layout::Block);
    JsonWriter& endObject();
    JsonWriter& beginArray(Layout layout = Layout::Block);
    JsonWriter& endArray();

    // Names the next member of the open object.
    JsonWriter& key(QStringView name);

    JsonWriter& string(QStringView text);
    JsonWriter& integer(qint64 value);
    // The shortest text that reads back as the same double; null for NaN and infinities,
    // which JSON cannot express.
    JsonWriter& number(double value);
    JsonWriter& boolean(bool value);
    JsonWriter& null();

    // The finished text with a closing newline.
    QByteArray result() const { return m_text + '\n'; }

private:
    struct Frame {
        bool line = false;
        bool empty = true;
    };

    void beginValue();
    void open(char bracket, Layout layout);
    void close(char bracket);
    void newline();
    bool insideLine() const { return !m_frames.isEmpty() && m_frames.constLast().line; }

    QByteArray m_text;
    QList<Frame> m_frames;
    bool m_afterKey = false;
};

} // namespace lwdtool
