#pragma once

#include <QImage>
#include <QString>

namespace lw {

// The standard kinds of bitmap button.
enum class BitBtnKind { Custom, OK, Cancel, Help, Yes, No, Close, Abort, Retry, Ignore, All };
inline constexpr int kBitBtnKindCount = static_cast<int>(BitBtnKind::All) + 1;

// The dialog result of a button that leaves its dialog open.
inline constexpr int kNoModalResult = -1;

// What a kind brings with it when it is chosen.
struct BitBtnKindInfo {
    QString caption; // empty for a kind that keeps the caption it has
    bool isDefault;  // Enter in the window clicks it
    bool isCancel;   // Escape in the window clicks it
    int modalResult; // QDialog::Accepted/Rejected, else a QDialogButtonBox::StandardButton
};

const BitBtnKindInfo& KindInfo(BitBtnKind kind);

// The kind's standard face: up, disabled and down side by side (kStandardFaceCount of
// them). Custom gets the plain face.
QImage StandardFace(BitBtnKind kind);
inline constexpr int kStandardFaceCount = 3;

} // namespace lw
