/*
 * Board sheets on MainState: choosing a tool, replacing the open document with a picture-only
 * sheet, going back to the document shown before, and writing the board out as a document.
 * ShowBoardSheet stores the file name and question it left in m_boardLeftDocument and
 * m_boardLeftQuestion, and LeaveBoard reads them to return there. LeaveBoard depends on the
 * navigator's previously shown document, which ShowBoardSheet records through
 * rememberPreviousDocument. SaveBoardAs changes object states only for the length of the write and
 * then puts them back.
 */
#include "board/boardtools.h"
#include "document/documenttypes.h"
#include "document/documentwriter.h"
#include "mainwindow/mainstate.h"

#include <algorithm>
#include <QFileInfo>

namespace lw {

void MainState::SelectTool(int tool)
{
    // Keeps the view's tool and the board's tool choice the same, and drops any stroke in progress
    // so it is not continued with the new tool.
    m_view.tool = tool;
    m_board.board.choice.tool = tool;
    m_board.board.ResetStroke();
}

void MainState::ShowBoardSheet(const QImage& picture, const QString& title)
{
    // One sheet after another still leads back to the document shown before them.
    if (!m_document.Header.Dateiname.isEmpty()) {
        rememberPreviousDocument(m_document.Header.Dateiname);
        const qint32 typ = m_document.Header.DokTyp;
        // Only single-question and multiple-choice documents keep a question; any other type
        // stores -1, which fails the `>= 1` test in LeaveBoard.
        const bool questions = typ == kDokTypEinzelfragen || typ == kDokTypMultipleChoice;
        m_boardLeftDocument = m_document.Header.Dateiname;
        m_boardLeftQuestion = questions ? m_view.currentQuestion : -1;
    }
    // The sheet is a new, empty, unchanged document whose base picture is the given image, and it
    // uses the program's font.
    m_document.NewDocument(seitRatioVorgabe());
    m_document.ClearObjects();
    m_document.Basisbild = picture.convertToFormat(QImage::Format_ARGB32);
    m_document.Schriftart = m_settings.Schriftart;
    m_document.Header.RandErw = {};
    m_document.Header.Titel = title;
    m_document.Header.Geaendert = false;
    m_begun = false;
    clearTopicMark();
    // A sheet opened with the pointer or hand tool switches to the pen tool with the freehand pen.
    if (m_view.tool == kWerkzeugZeiger || m_view.tool == kWerkzeugHand) {
        m_board.board.choice.pen = kStiftFreihand;
        SelectTool(kWerkzeugStift);
    }
    m_board.board.ResetStroke();
    m_board.board.ForgetUndo();
    m_board.board.markChanged();
    m_composer.ResetWindow();
    notifyShown();
}

void MainState::LeaveBoard()
{
    // An empty name means there is nothing to return to, so the board is closed and no document is
    // shown.
    const QString back = m_navigator.previouslyShownDocument();
    CloseDocument();
    if (back.isEmpty())
        return;
    rememberPreviousDocument(back);
    m_navigator.PreviouslyShownDocument();
    // A question document comes back at the question it showed, as far as it still
    // has that many.
    const qint32 typ = m_document.Header.DokTyp;
    const int count = m_document.Header.AnzFrageNummern;
    // The question is restored only when the same file came back. Example: the board was left at
    // question 7 and the document now has 5 questions, so clamp gives question 5.
    if ((typ == kDokTypEinzelfragen || typ == kDokTypMultipleChoice) && count >= 1 &&
        m_boardLeftQuestion >= 1 && m_document.Header.Dateiname == m_boardLeftDocument) {
        m_view.currentQuestion = std::clamp(m_boardLeftQuestion, 1, count);
        notifyShown();
    }
}

bool MainState::SaveBoardAs(const QString& path, const QImage& picture)
{
    // Covered fields are written uncovered, as every document is, and covered again
    // afterwards; the reader covers them when the board is opened again.
    QList<int> covered;
    // Every object's ZustandGesichert is cleared first, so only the fields covered right now carry
    // kZustandVerdeckt into the file.
    for (int i = 0; i < m_document.Objektliste.size(); ++i) {
        ObjDataTyp& obj = m_document.Objektliste[i];
        obj.ZustandGesichert = 0;
        if (obj.Zustand == kZustandVerdeckt) {
            obj.ZustandGesichert = kZustandVerdeckt;
            obj.Zustand = kZustandAufgedeckt;
            covered.append(i);
        }
    }
    // The title is the file name up to its last dot. For example, "Klasse 5a.tafel" gives "Klasse
    // 5a".
    m_document.Header.Titel = QFileInfo(path).completeBaseName();
    m_document.Basisbild = picture.convertToFormat(QImage::Format_ARGB32);
    m_document.Header.RandErw = {};
    const bool ok = WriteDocument(m_document, path, m_messages);
    // The folder is taken and the topic list rebuilt only after a successful write; the
    // folderChanged callback runs only when it is set.
    if (ok) {
        takeFolder(path);
        m_navigator.Build();
        if (folderChanged)
            folderChanged(m_currentFolder);
    }
    // Covered fields are covered again whether or not the write succeeded.
    for (const int i : covered)
        m_document.Objektliste[i].Zustand = kZustandVerdeckt;
    notifyShown();
    return ok;
}

} // namespace lw
