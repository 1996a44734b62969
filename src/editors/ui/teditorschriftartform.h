#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;

namespace lw {

class EditorFont;

// "Editor-Schriftart": the font of the editors' text fields. OK changes the one record,
// and every field that follows it takes the font at once.
class TEditorSchriftartForm : public QDialog {
    Q_OBJECT
public:
    TEditorSchriftartForm(EditorFont& font, QWidget* parent = nullptr);
    // Shows the current font; true on OK.
    bool Edit();

private:
    EditorFont& m_font;
    QComboBox* m_name;
    QComboBox* m_size;
    QCheckBox* m_fett;
};

} // namespace lw
