#pragma once

#include <QDialog>

class QLabel;
class QListWidget;

namespace lw {

class Document;

// "Schriftart": the Document's font for the learning view and the exercises.
class TSchriftartForm : public QDialog {
    Q_OBJECT
public:
    TSchriftartForm(Document& document, QWidget* parent = nullptr);
    // True when OK gave the Document a font (and marked it changed).
    bool Edit();

private:
    Document& m_document;
    QListWidget* m_fonts;
    QLabel* m_preview;
};

} // namespace lw
