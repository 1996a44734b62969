#pragma once

#include <QObject>

namespace lw {

class AuthoringCommands;
class PasswordEntry;
class TableEditorForm;
class TForm1;
class TKorbEditForm;
class TKreuzEditForm;
class TKreuzverbindungEditForm;

// The commands of cluster exercises, cross-assignments and crosswords: their
// new-document entries and their editors behind "&Dokument bearbeiten...".
class TableTypeCommands : public QObject {
    Q_OBJECT
public:
    TableTypeCommands(TForm1& form, PasswordEntry& passwords);

    void AddCommands(AuthoringCommands& authoring);

    // The editors of the open document; true after OK.
    bool KoerbeBearbeiten1Click();
    bool KreuzverbindungBearbeiten1Click();
    bool Kreuzwortraetselbearbeiten1Click();

    TKorbEditForm& clusterEditor() const { return *m_cluster; }
    TKreuzverbindungEditForm& crossEditor() const { return *m_cross; }
    TKreuzEditForm& crosswordEditor() const { return *m_crossword; }

private:
    bool edited(bool ok);
    bool editTable(TableEditorForm& editor, qint32 dokTyp);

    TForm1& m_form;
    TKorbEditForm* m_cluster;
    TKreuzverbindungEditForm* m_cross;
    TKreuzEditForm* m_crossword;
};

} // namespace lw
