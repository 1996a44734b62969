/*
 * Builds the dialog that gives each of the kStempelAnzahl stamps a font and a character, and
 * copies the choice to and from a StampTable. Each row pairs a font box with a symbol box.
 * Changing a row's font refills its symbol box through fillSymbols, whose items carry their
 * character code as data. Execute must run before the dialog is shown, because it is what first
 * fills the symbol boxes, selects the stored entries and, on OK, reads them back.
 */
#include "board/ui/tstempelform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace lw {

namespace {

const QString kWingdings = QStringLiteral("Wingdings");

// Every screen font, with "Wingdings" among them: its symbols are drawn by a font that
// has them, so it can be chosen here as anywhere.
QStringList fontNames()
{
    QStringList names = QFontDatabase::families();
    // The check ignores case, so a family already present under another spelling is not added
    // twice.
    if (!names.contains(kWingdings, Qt::CaseInsensitive))
        names.append(kWingdings);
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

TStempelForm::TStempelForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("StempelForm"));
    setWindowTitle(QStringLiteral("Stempelsymbole konfigurieren"));
    auto* column = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral(" Zeichen für Stempelsymbole "), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Schriftart"), group), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Zeichen"), group), 0, 2);
    const QStringList names = fontNames();
    for (int row = 0; row < kStempelAnzahl; ++row) {
        grid->addWidget(new QLabel(QString::number(row + 1), group), row + 1, 0);
        QComboBox* font = new QComboBox(group);
        font->setObjectName(QStringLiteral("FontBox%1").arg(row + 1));
        font->addItems(names);
        font->setMinimumWidth(200);
        QComboBox* symbol = new QComboBox(group);
        symbol->setObjectName(QStringLiteral("SymbolBox%1").arg(row + 1));
        symbol->setMinimumWidth(80);
        symbol->setMaxVisibleItems(16);
        FontBox[std::size_t(row)] = font;
        SymbolBox[std::size_t(row)] = symbol;
        grid->addWidget(font, row + 1, 1);
        grid->addWidget(symbol, row + 1, 2);
        connect(font, &QComboBox::currentIndexChanged, this, [this, row] { fillSymbols(row); });
    }
    column->addWidget(group);
    column->addWidget(OkCancelButtons(this, new TBitBtn2(QStringLiteral("OK"), this),
                                      new TBitBtn2(QStringLiteral("Abbrechen"), this)));
    ApplyDialogLook(this);
}

void TStempelForm::fillSymbols(int row)
{
    QComboBox* symbols = SymbolBox[std::size_t(row)];
    const QString fontName = FontBox[std::size_t(row)]->currentText();
    // The selected index survives the refill, so after a font change the same code stays selected;
    // the blocker stops clear and addItem from emitting index changes meanwhile.
    const int chosen = symbols->currentIndex();
    const QSignalBlocker block(symbols);
    symbols->clear();
    // Characters 1 .. 255, each shown as the stamp would draw it in this font.
    for (int code = 1; code <= 255; ++code) {
        const Glyph glyph = GlyphFor(static_cast<unsigned char>(code), fontName);
        // Item index is code - 1, so code 65 sits at index 64; Execute relies on this when it
        // selects Zeichen - 1.
        symbols->addItem(glyph.text, code);
        symbols->setItemData(code - 1, QVariant::fromValue(GlyphFont(glyph, 20)), Qt::FontRole);
    }
    symbols->setFont(GlyphFont(GlyphFor(0x41, fontName), 16));
    symbols->setCurrentIndex(chosen);
}

bool TStempelForm::Execute(StampTable& table)
{
    for (int row = 0; row < kStempelAnzahl; ++row) {
        const std::size_t i = std::size_t(row);
        QComboBox* font = FontBox[i];
        // MatchFixedString compares without case; a stored name missing from the list is appended
        // so it can still be shown and saved back.
        int index = font->findText(table.Fontname[i], Qt::MatchFixedString);
        if (index < 0) {
            font->addItem(table.Fontname[i]);
            index = font->count() - 1;
        }
        font->setCurrentIndex(index);
        // Called even when setCurrentIndex caused no change, since the box may still be empty from
        // construction.
        fillSymbols(row);
        // A stored character 0 gives index -1 and leaves the row with no selection.
        SymbolBox[i]->setCurrentIndex(int(table.Zeichen[i]) - 1);
    }
    if (exec() != QDialog::Accepted)
        return false;
    for (int row = 0; row < kStempelAnzahl; ++row) {
        const std::size_t i = std::size_t(row);
        table.Fontname[i] = FontBox[i]->currentText();
        if (SymbolBox[i]->currentIndex() >= 0)
            table.Zeichen[i] = static_cast<unsigned char>(SymbolBox[i]->currentData().toInt());
    }
    return true;
}

} // namespace lw
