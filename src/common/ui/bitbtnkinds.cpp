#include "bitbtnkinds.h"

#include <array>
#include <QDialog>
#include <QDialogButtonBox>

using namespace Qt::StringLiterals;

// Resources of a static library are only linked in when something asks for them, and
// the macro must stand outside any namespace.
static void InitButtonFaces()
{
    Q_INIT_RESOURCE(buttonfaces);
}

namespace lw {
namespace {

struct KindEntry {
    BitBtnKindInfo info;
    QString face;
};

const std::array<KindEntry, 11>& Kinds()
{
    static const std::array<KindEntry, 11> kinds{{
        {{QString(), false, false, kNoModalResult}, u"face"_s},
        {{u"OK"_s, true, false, QDialog::Accepted}, u"ok"_s},
        {{u"Abbrechen"_s, false, true, QDialog::Rejected}, u"cancel"_s},
        {{u"&Hilfe"_s, false, false, kNoModalResult}, u"help"_s},
        {{u"&Ja"_s, true, false, QDialogButtonBox::Yes}, u"yes"_s},
        {{u"&Nein"_s, false, true, QDialogButtonBox::No}, u"no"_s},
        {{u"&Schließen"_s, false, false, kNoModalResult}, u"close"_s},
        {{u"Abbrechen"_s, false, true, QDialogButtonBox::Abort}, u"abort"_s},
        {{u"&Wiederholen"_s, false, false, QDialogButtonBox::Retry}, u"retry"_s},
        {{u"&Ignorieren"_s, false, false, QDialogButtonBox::Ignore}, u"ignore"_s},
        {{u"&Alle"_s, false, false, QDialogButtonBox::YesToAll}, u"all"_s},
    }};
    return kinds;
}

const KindEntry& EntryOf(BitBtnKind kind)
{
    return Kinds().at(static_cast<size_t>(kind));
}

} // namespace

const BitBtnKindInfo& KindInfo(BitBtnKind kind)
{
    return EntryOf(kind).info;
}

QImage StandardFace(BitBtnKind kind)
{
    // Every button of every window asks for its face; each picture is decoded once and
    // then shared.
    static const std::array<QImage, kBitBtnKindCount> faces = [] {
        InitButtonFaces();
        std::array<QImage, kBitBtnKindCount> decoded;
        for (int k = 0; k < kBitBtnKindCount; ++k)
            decoded[static_cast<std::size_t>(k)] = QImage(
                u":/buttonfaces/"_s + EntryOf(static_cast<BitBtnKind>(k)).face + u".png"_s);
        return decoded;
    }();
    return faces[static_cast<std::size_t>(kind)];
}

} // namespace lw
