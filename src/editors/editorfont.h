#pragma once

#include <array>
#include <functional>
#include <QFont>
#include <QObject>
#include <QString>

namespace lw {

struct ProgramSettings;

// The font of the editors' text fields, held once for the whole program.
struct EditorSchriftartDataTyp {
    QString FontName = QStringLiteral("Arial");
    int FontSize = 10;
    bool FontFett = false;
    friend bool operator==(const EditorSchriftartDataTyp&, const EditorSchriftartDataTyp&) = default;
};

// What the editor font dialog offers.
extern const std::array<QString, 4> kEditorFontNames;
extern const std::array<int, 5> kEditorFontSizes;

// The one editor-font record with a signal that every open text field of the editors
// follows.
class EditorFont : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const EditorSchriftartDataTyp& data() const { return m_data; }
    // A name or size the dialog cannot show falls back to "Arial" or 10, so what is held
    // is always something the dialog can show and give back.
    void Set(const EditorSchriftartDataTyp& data);
    // Stored settings take effect at start; shutdown stores the record back.
    void LoadFrom(const ProgramSettings& settings);
    void StoreTo(ProgramSettings& settings) const;

    QFont font() const;
    // Sets the font on a field now and whenever the record changes, for as long as the
    // field lives.
    void Follow(QObject* field, const std::function<void(const QFont&)>& apply);

signals:
    void changed(const QFont& font);

private:
    EditorSchriftartDataTyp m_data;
};

// The four names of the dialog resolve to fonts installed here ("Arial" to a metric
// twin); called once before the first editor font is used.
void RegisterEditorFontSubstitutes();

} // namespace lw
