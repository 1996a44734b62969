#pragma once

#include <array>
#include <QString>

namespace lw {

class Messages;
class Shell;

// The three link fields of the tool bar and the on-screen keyboard link, as the dialog
// edits them: the file each starts, and the caption and hint of its button. Index 3 is
// the keyboard, which has a hint but no caption.
inline constexpr int kLinkFieldCount = 3;
inline constexpr int kKeyboardLink = 3;

struct LinkFieldValues {
    std::array<QString, 4> targets;
    std::array<QString, 3> captions;
    std::array<QString, 4> hints;

    bool operator==(const LinkFieldValues&) const = default;
};

// What each field shows after "Löschen": "V1" and "Programmverknüpfung 1" and so on,
// "Bildschirmtastatur" for the keyboard.
QString DefaultLinkCaption(int field);
QString DefaultLinkHint(int field);

// The name of a field in the dialog's texts: "V1".."V3", "für Bildschirmtastatur".
QString LinkFieldName(int field);
// "Die für Verknüpfungsfeld V1 angegebene Datei ist ungültig." and the like.
QString InvalidLinkMessage(int field);
// "Datei für Verknüpfungsfeld V1 auswählen" and the like.
QString LinkBrowseTitle(int field);

// The OK check: each path trimmed of blanks, in the order 1, 2, 3, keyboard; the first
// that is not empty and names no existing file, or -1 when all are fine.
int FirstInvalidLinkPath(const std::array<QString, 4>& paths);

// How a target is started on this system.
enum class LinkLaunch {
    Program,      // an executable file: started directly, no shell, no arguments
    DesktopEntry, // a ".desktop" file: started through "gio launch"
    Document      // anything else: opened with the desktop's default program
};
LinkLaunch LaunchKindOf(const QString& path);

// Starts a link field's target; on failure the error "Die Datei \"" + path + "\" kann
// nicht geöffnet werden." is shown. False when nothing was started.
bool RunLinkField(const QString& path, Shell& shell, Messages& messages);

} // namespace lw
