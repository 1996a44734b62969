#pragma once

#include "common/ui/lazywindow.h"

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

    // Made when first asked for.
    TKorbEditForm& clusterEditor() const { return *m_cluster; }
    TKreuzverbindungEditForm& crossEditor() const { return *m_cross; }
    TKreuzEditForm& crosswordEditor() const { return *m_crossword; }

private:
    bool edited(bool ok);
    bool editTable(TableEditorForm& editor, qint32 dokTyp);

    // "Schriftart..." of every editor: the document font; the cell memos follow the
    // editor font.
    template <typename Editor> Editor* connectFonts(Editor* editor);

    TForm1& m_form;
    AuthoringCommands* m_authoring = nullptr;
    LazyWindow<TKorbEditForm> m_cluster;
    LazyWindow<TKreuzverbindungEditForm> m_cross;
    LazyWindow<TKreuzEditForm> m_crossword;
};

} // namespace lw
