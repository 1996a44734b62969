/*
 * Builds a modal dialog that asks for a linear transform x' = fx·x + ox and y' = fy·y + oy,
 * measured against a base picture whose corners a small drawn sketch labels (0 | 0) and (10000 |
 * 10000). The constructor creates the four edits through two helpers and lays each axis out as one
 * grid row that reads like a formula. Ask runs the dialog and, only on OK, packs the current field
 * values into an ObjTransform. Ask never resets the edits, so each run starts from the values the
 * previous run left.
 */
#include "editors/ui/tobjtransform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tnumeditq.h"
#include "common/ui/tnumeditz.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// The base picture with its corner coordinates, as the formulas measure it.
class BasisbildSkizze : public QWidget {
public:
    BasisbildSkizze()
    {
        setObjectName(u"BasisbildSkizze"_s);
        // The fixed 200×120 size leaves room around the 140×80 box for the corner labels above and
        // below it.
        setFixedSize(200, 120);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The box spans x 30..170 and y 20..100. The top label sits in y 0..18 at the left, and
        // the bottom label sits in y 102..120, right-aligned to x 200, so each label lies next to
        // its corner.
        const QRect box(30, 20, 140, 80);
        p.fillRect(box, QColor(0xE8, 0xF0, 0xFF));
        p.setPen(Qt::black);
        p.drawRect(box);
        p.drawText(box, Qt::AlignCenter, u"Basisbild"_s);
        p.drawText(QRect(0, 0, 120, 18), Qt::AlignLeft | Qt::AlignVCenter, u"(0 | 0)"_s);
        p.drawText(QRect(80, 102, 120, 18), Qt::AlignRight | Qt::AlignVCenter,
                   u"(10000 | 10000)"_s);
    }
};

// A scale factor edit that starts at 1.0, the factor that leaves its axis unchanged.
TNumEditQ* Factor(const char* name)
{
    auto* edit = new TNumEditQ;
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetNkst(3);
    edit->SetValue(1.0);
    return edit;
}

// An offset edit that starts at 0, the neutral shift. It accepts ±100000, ten times the 10000 span
// of the base picture, in either direction.
TNumEditZ* Offset(const char* name)
{
    auto* edit = new TNumEditZ;
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetMinValue(-100000);
    edit->SetMaxValue(100000);
    edit->SetValue(0);
    return edit;
}

} // namespace

// The edits are built in the initializer list so the body can place them. They have no parent
// until the grid holding them is attached to the group's layout.
TObjtransForm::TObjtransForm(QWidget* parent)
    : QDialog(parent)
    , m_fakX(Factor("FakXEdit"))
    , m_fakY(Factor("FakYEdit"))
    , m_offsetX(Offset("OffsetXEdit"))
    , m_offsetY(Offset("OffsetYEdit"))
{
    setObjectName(u"ObjtransForm"_s);
    setWindowTitle(u"Beschriftungen/Infopunkte transformieren"_s);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(u" Transformation"_s);
    auto* inner = new QVBoxLayout(group);
    auto* text = new QLabel(u"Hiermit können alle Beschriftungen und Infopunkte als ganzes bzgl. "
                            u"des Basisbildes skaliert und verschoben werden."_s);
    text->setWordWrap(true);
    inner->addWidget(text);
    inner->addWidget(new BasisbildSkizze, 0, Qt::AlignHCenter);
    auto* formulas = new QGridLayout;
    // Each call fills one grid row as label, factor, operator label, offset, so row 0 reads "x' :=
    // [factor] · x + [offset]".
    const auto line = [formulas](int row, const QString& left, QWidget* factor,
                                 const QString& middle, QWidget* offset) {
        formulas->addWidget(new QLabel(left), row, 0);
        formulas->addWidget(factor, row, 1);
        formulas->addWidget(new QLabel(middle), row, 2);
        formulas->addWidget(offset, row, 3);
    };
    line(0, u"x' :="_s, m_fakX, u"· x +"_s, m_offsetX);
    line(1, u"y' :="_s, m_fakY, u"· y +"_s, m_offsetY);
    inner->addLayout(formulas);
    auto* note = new QLabel(u"Hinweis: Inhalte eines anderen Dokumententyps (Lückentexte, "
                            u"Einzelfragen, Multiple-Choice-Fragen) werden nach Aufruf des "
                            u"entsprechenden Menüpunkts automatisch ausgerichtet. "_s);
    note->setWordWrap(true);
    inner->addWidget(note);
    layout->addWidget(group);
    layout->addWidget(OkCancelButtons(this, new TBitBtn2(u"OK"_s), new TBitBtn2(u"Abbrechen"_s)));
    ApplyDialogLook(this);
    setFixedWidth(360);
}

std::optional<ObjTransform> TObjtransForm::Ask()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // ObjTransform is filled by position, so the order fakX, fakY, offsetX, offsetY must match its
    // member order.
    return ObjTransform{m_fakX->GetValue(), m_fakY->GetValue(), m_offsetX->GetValue(),
                        m_offsetY->GetValue()};
}

} // namespace lw
