#pragma once

class QBoxLayout;
class QDialog;
class QDialogButtonBox;
class QString;
class QWidget;

namespace lw {

class TBitBtn2;

// A command button of the program's windows: the plain face, the caption and the name.
// It does not make itself the default button when it takes the focus, so Return keeps
// going where the window sends it.
TBitBtn2* CommandButton(const QString& caption, const QString& objectName,
                        QWidget* parent = nullptr);
// The same, put at the end of a row of buttons.
TBitBtn2* CommandButton(QBoxLayout* row, const QString& caption, const QString& objectName);

// The "OK" and "Abbrechen" row of a dialog: ok becomes a button of kind OK, the default
// button, which accepts through the dialog's own accept (that may check the entries
// first); cancel becomes one of kind Cancel, which Escape clicks and which rejects. Both
// keep the captions they were made with and are named "OKBtn" and "AbbrechenBtn".
QDialogButtonBox* OkCancelButtons(QDialog* dialog, TBitBtn2* ok, TBitBtn2* cancel);

} // namespace lw
