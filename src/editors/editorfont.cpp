/*
 * Holds the program-wide editor font record and hands the resulting QFont to text fields. Set
 * checks the name and size against the dialog's lists, stores the record and emits changed. Follow
 * applies the font once and then connects the field to changed. LoadFrom and StoreTo copy the
 * record to and from ProgramSettings.
 */
#include "editors/editorfont.h"

#include "mainwindow/programsettings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lw {

const std::array<QString, 4> kEditorFontNames{u"Courier New"_s, u"Arial"_s, u"MS Sans Serif"_s,
                                              u"Verdana"_s};
const std::array<int, 5> kEditorFontSizes{8, 9, 10, 11, 12};

void EditorFont::Set(const EditorSchriftartDataTyp& data)
{
    EditorSchriftartDataTyp checked = data;
    // The match is exact and case-sensitive, so "arial" also falls back to "Arial".
    if (std::find(kEditorFontNames.begin(), kEditorFontNames.end(), checked.FontName) ==
        kEditorFontNames.end())
        checked.FontName = u"Arial"_s;
    if (std::find(kEditorFontSizes.begin(), kEditorFontSizes.end(), checked.FontSize) ==
        kEditorFontSizes.end())
        checked.FontSize = 10;
    m_data = checked;
    // changed is emitted on every Set, even when the record stays the same.
    emit changed(font());
}

void EditorFont::LoadFrom(const ProgramSettings& s)
{
    Set({s.EditorSchriftartFontName, s.EditorSchriftartFontSize, s.EditorSchriftartFontFett});
}

void EditorFont::StoreTo(ProgramSettings& s) const
{
    s.EditorSchriftartFontName = m_data.FontName;
    s.EditorSchriftartFontSize = m_data.FontSize;
    s.EditorSchriftartFontFett = m_data.FontFett;
}

QFont EditorFont::font() const
{
    QFont f(m_data.FontName);
    f.setPointSize(m_data.FontSize);
    f.setBold(m_data.FontFett);
    return f;
}

void EditorFont::Follow(QObject* field, const std::function<void(const QFont&)>& apply)
{
    apply(font());
    // The field is the connection's context, so Qt drops the connection when the field is
    // destroyed.
    connect(this, &EditorFont::changed, field, apply);
}

void RegisterEditorFontSubstitutes()
{
    QFont::insertSubstitutions(u"Arial"_s, {u"Liberation Sans"_s, u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Courier New"_s, {u"Liberation Mono"_s, u"DejaVu Sans Mono"_s});
    QFont::insertSubstitutions(u"MS Sans Serif"_s, {u"DejaVu Sans"_s, u"Liberation Sans"_s});
    QFont::insertSubstitutions(u"Verdana"_s, {u"DejaVu Sans"_s, u"Liberation Sans"_s});
}

} // namespace lw
