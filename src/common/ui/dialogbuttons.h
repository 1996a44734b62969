#pragma once

class QDialog;
class QDialogButtonBox;
class QPushButton;

namespace lw {

// The "OK" and "Abbrechen" row of a dialog: OK is the default button and accepts
// (through the dialog's own accept, which may check the entries first), Abbrechen
// rejects. The buttons are named "OKBtn" and "AbbrechenBtn".
QDialogButtonBox* OkCancelButtons(QDialog* dialog, QPushButton* ok, QPushButton* cancel);

} // namespace lw
