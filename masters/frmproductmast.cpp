#include "masters/frmproductmast.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/entrytoolbar.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <functional>

using forms::MsgBox;
using forms::vbInformation;

namespace {

const QString NextItemCodeSql = QStringLiteral("select Max(ProductCode) from ProductMaster");
const QString ItemLookupSql = QStringLiteral("select description,partno,producttype1,productcode  from Productmaster ");
const std::vector<HelpColumn> ItemLookupColumns = {
    {QStringLiteral("Description"), 6000}, {QStringLiteral("PartNo"), 4000}, {QStringLiteral("Product Type"), 3000}};

QString text(const rt::Variant &v) { return v.isNull() ? QString() : v.toString(); }
QString number(const rt::Variant &v) { return v.isNull() ? QStringLiteral("0") : rt::CStr(v.toDouble()); }
// A stored number shown as it is; a missing one leaves the box empty rather than showing the
// previous item's value.
QString stored(const rt::Variant &v) { return v.isNull() ? QString() : rt::CStr(v.toDouble()); }

// The code of the first row whose text column holds the text; 0 when none.
double codeOf(const QString &table, const QString &codeColumn, const QString &nameColumn, const QString &name)
{
    return GetNumberValue(QStringLiteral("select %1 from %2 where %3=? order by rowid").arg(codeColumn, table, nameColumn),
                          codeColumn, {name});
}

const char *const Elements[] = {"C", "MN", "SI", "S", "P", "CR", "NI", "MO"};

} // namespace

frmProductmast::frmProductmast() : forms::Form(QStringLiteral("frmProductmast"))
{
    setMdiChild(true);
}

QStringList frmProductmast::maxCompositionColumns()
{
    QStringList out;
    for (const char *e : Elements)
        out << QStringLiteral("TXTM") + QString::fromLatin1(e);
    return out;
}

QStringList frmProductmast::minCompositionColumns()
{
    QStringList out;
    for (const char *e : Elements)
        out << QStringLiteral("TXTN") + QString::fromLatin1(e);
    return out;
}

forms::Label *frmProductmast::caption(const QString &captionText, double left, double top, double width,
                                      forms::Control *container)
{
    auto *label = make<forms::Label>(QStringLiteral("Label%1").arg(++m_labelCount), container);
    label->setCaption(captionText);
    label->Move(left, top, width, 285);
    return label;
}

forms::TextBox *frmProductmast::textBox(forms::TextBox *&slot, const QString &name, const QString &label, double left,
                                        double top, double width, int maxLength, forms::Control *container)
{
    if (!label.isEmpty())
        caption(label, left - 1700, top, 1640, container);
    make(slot, name, container);
    slot->Move(left, top, width, 315);
    slot->setMaxLength(maxLength);
    return slot;
}

void frmProductmast::CreateControls()
{
    m_labelCount = 0;
    setCaption(QStringLiteral("Item Master"));
    setDesignSize(12300, 9300);

    make(Picture1, QStringLiteral("Picture1"));
    Picture1->Move(0, 0, 12300, 720);
    entrytoolbar::build({{0, "ADD"}, {1, "VIEW"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}}, {},
                        [this](int i) { return make(Command1, i, QStringLiteral("Command1"), Picture1); },
                        [this](int i) { Command1_Click(i); });
    Command1[2]->setEnabled(false);
    make(Command2, QStringLiteral("Command2"), Picture1);
    Command2->setCaption(QStringLiteral("MULTY ITEM"));
    Command2->Move(7200, 60, 1800, 600);
    Command2->Click = [this] { Command2_Click(); };

    make(lblHeading, QStringLiteral("lblHeading"));
    lblHeading->setCaption(QStringLiteral("ITEM MASTER"));
    lblHeading->Move(120, 780, 6000, 330);
    lblHeading->setFontBold(true);
    make(lblusername, QStringLiteral("lblusername"));
    lblusername->Move(8000, 780, 4000, 330);

    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(120, 1140, 12060, 7200);

    // Left column.
    const double lField = 1900, rField = 7900;
    double top = 240;
    auto next = [&top](double height = 315) {
        const double t = top;
        top += height + 75;
        return t;
    };
    textBox(TXTPARTNO, QStringLiteral("TXTPARTNO"), QStringLiteral("Item Size "), lField, next(), 3900, 100, Frame1);
    caption(QStringLiteral("Description"), lField - 1700, top, 1640, Frame1);
    make(TXTDESC, QStringLiteral("TXTDESC"), Frame1);
    TXTDESC->Move(lField, next(600), 3900, 600);
    TXTDESC->setMaxLength(255);
    TXTDESC->setMultiLine(true);
    textBox(txtPartNos, QStringLiteral("txtPartNos"), QStringLiteral("Drg.no/Extra Desc."), lField, next(), 3900, 250,
            Frame1);
    auto combo = [&](forms::ComboBox *&slot, const char *name, const char *label, double l, double t) {
        caption(QString::fromLatin1(label), l - 1700, t, 1640, Frame1);
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(l, t, 2600, 315);
    };
    combo(cmbUnit, "cmbUnit", "Unit", lField, next());
    combo(cmbTarrifNo, "cmbTarrifNo", "Tarrif Heading No", lField, next());
    textBox(txtrate, QStringLiteral("txtrate"), QStringLiteral("Rate"), lField, next(), 1800, 12, Frame1);
    textBox(txtOpeningStocks, QStringLiteral("txtOpeningStocks"), QStringLiteral("Opening Stock"), lField, next(), 1800,
            0, Frame1);
    textBox(txtweight, QStringLiteral("txtweight"), QStringLiteral("Net Weight"), lField, next(), 1800, 12, Frame1);
    textBox(txtcut, QStringLiteral("txtcut"), QStringLiteral("Gross wt"), lField, next(), 1800, 12, Frame1);
    textBox(txtvalue, QStringLiteral("txtvalue"), QStringLiteral("Value"), lField, next(), 1800, 12, Frame1);
    textBox(txtDSAPageNo, QStringLiteral("txtDSAPageNo"), QStringLiteral("LI COST "), lField, next(), 1800, 8, Frame1);
    textBox(txthtcost, QStringLiteral("txthtcost"), QStringLiteral("H.T.cost"), lField, next(), 1800, 5, Frame1);
    make(chkWOMaterial, QStringLiteral("chkWOMaterial"), Frame1);
    chkWOMaterial->setCaption(QStringLiteral("If Tick then Stock Effect  item for Summery"));
    chkWOMaterial->Move(200, next(), 5600, 315);

    // Right column.
    top = 240;
    combo(cmbgrade, "cmbgrade", "Grade", rField, next());
    combo(cmbGroup, "cmbGroup", "group type", rField, next());
    combo(cmbcolour, "cmbcolour", "Colour Code", rField, next());
    textBox(txtpartyname, QStringLiteral("txtpartyname"), QStringLiteral("Party name"), rField, next(), 3900, 0, Frame1);
    textBox(TXTMAXLVL, QStringLiteral("TXTMAXLVL"), QStringLiteral("MAX LEVEL"), rField, next(), 1800, 12, Frame1);
    textBox(TXTMINLVL, QStringLiteral("TXTMINLVL"), QStringLiteral("MIN LEVEL"), rField, next(), 1800, 12, Frame1);
    const double levelTop = next();
    make(CmbProductType, QStringLiteral("CmbProductType"), Frame1);
    CmbProductType->Move(rField, next(), 2600, 315);
    CmbProductType->setVisible(false);
    make(txtestimatedvalue, QStringLiteral("txtestimatedvalue"), Frame1);
    txtestimatedvalue->Move(rField, top, 1800, 315);
    txtestimatedvalue->setVisible(false);

    // The weight calculator: L x W x T x density / divisor = weight.
    make(Frame2, QStringLiteral("Frame2"), Frame1);
    Frame2->Move(6000, 3900, 5900, 1500);
    const struct { forms::TextBox **slot; const char *name; const char *label; double left; } calc[] = {
        {&txtl, "txtl", "LENGTH", 120}, {&txtw, "txtw", "WIDTH", 1060}, {&txtt, "txtt", "THK", 2000},
        {&txtd, "txtd", "", 2940},      {&txt1000000, "txt1000000", "", 3880}, {&txtlwt, "txtlwt", "=", 4820}};
    for (const auto &b : calc) {
        if (*b.label)
            caption(QString::fromLatin1(b.label), b.left, 300, 880, Frame2);
        make(*b.slot, QString::fromLatin1(b.name), Frame2);
        (*b.slot)->Move(b.left, 620, 880, 315);
        (*b.slot)->setMaxLength(12);
        (*b.slot)->Change = [this] { CalculateWeight(); };
    }
    const QStringList maxNames = maxCompositionColumns(), minNames = minCompositionColumns();
    for (std::size_t i = 0; i < 8; ++i) {
        make(maxComposition[i], maxNames[int(i)], Frame2);
        make(minComposition[i], minNames[int(i)], Frame2);
        maxComposition[i]->Move(120 + double(i) * 700, 1000, 650, 315);
        minComposition[i]->Move(120 + double(i) * 700, 1000, 650, 315);
        maxComposition[i]->setVisible(false);
        minComposition[i]->setVisible(false);
    }

    // The reorder level sits outside the frame, level with the other two.
    caption(QStringLiteral("REORDER  LEVEL"), 120 + rField - 1700, 1140 + levelTop, 1640, nullptr);
    make(TXTREOERDER, QStringLiteral("TXTREOERDER"));
    TXTREOERDER->Move(120 + rField, 1140 + levelTop, 1800, 315);
    TXTREOERDER->setMaxLength(12);

    // Tab order: toolbar button 0 first, then the chain, then the rest of the frame.
    int tab = 0;
    Command1[0]->setTabIndex(tab++);
    for (forms::Control *c : chainFields())
        c->setTabIndex(tab++);
    for (forms::Control *c : std::initializer_list<forms::Control *>{txtDSAPageNo, txthtcost, chkWOMaterial, txtl, txtw,
                                                                     txtt, txtd, txt1000000, txtlwt})
        c->setTabIndex(tab++);
    for (int i = 1; i < 6; ++i)
        Command1[i]->setTabIndex(tab++);
    Command2->setTabIndex(tab++);

    attachFieldHandlers();
}

void frmProductmast::Form_Load()
{
    try {
        PrepareForm(*this);
        Command1[0]->setTabIndex(0);
        Frame1->setEnabled(false);
        CmbProductType->setText(QStringLiteral("Raw Materials"));
        CmbProductType->setEnabled(false);
        if (GetFlag(QStringLiteral("select * from utility"), QStringLiteral("requno")))
            Command2->setEnabled(false);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmProductmast::Form_KeyPress(int &KeyAscii)
{
    (void)KeyAscii;
    if (Command1[0])
        Command1[0]->SetFocus();
}

void frmProductmast::Form_Resize() { ResizeFormControls(*this); }

// ---- Record ---------------------------------------------------------------------------------

void frmProductmast::FillDataCombo()
{
    const QString shown = cmbTarrifNo->Text();
    FillCombo(*cmbTarrifNo, QStringLiteral("select * from ChptMast"), QStringLiteral("tarrifno"));
    cmbTarrifNo->setText(shown);
}

// The texts as the save stores them: trimmed, cleaned, and the description marked with " !"
// when it reads exactly as the part number.
namespace {
struct StoredTexts {
    QString partNo, description;
};
StoredTexts storedTexts(const QString &partTyped, const QString &descTyped)
{
    StoredTexts s;
    s.partNo = CleanText(rt::Trim(partTyped));
    s.description = CleanText(rt::Trim(descTyped));
    if (descTyped == s.partNo)
        s.description += QStringLiteral(" !");
    return s;
}
} // namespace

bool frmProductmast::validate()
{
    try {
        if (TXTPARTNO->Text().isEmpty())
            return entrytoolbar::refuseEntry(QStringLiteral("Please Enter Item Size"), TXTPARTNO);
        if (AddMode) {
            // As typed and as it would be stored, so cleaning cannot make a second item of one pair.
            const QString part = rt::Trim(TXTPARTNO->Text()), desc = rt::Trim(TXTDESC->Text());
            const StoredTexts s = storedTexts(TXTPARTNO->Text(), TXTDESC->Text());
            const rt::Variant count = run::CompanyConnection().scalar(
                QStringLiteral("select count(*) from ProductMaster where (PartNo=? or PartNo=?) and "
                               "(Description=? or Description=?)"),
                {part, s.partNo, desc, s.description});
            if (count.toDouble() > 0) {
                MsgBox(QStringLiteral("Duplicate Item Size and description! Please Enter Different Item Size or "
                                      "description"),
                       vbInformation);
                return false;
            }
        }
        if (cmbTarrifNo->Text().isEmpty())
            return entrytoolbar::refuseEntry(QStringLiteral("Please Select Tarriff Heading No. From List"), cmbTarrifNo);
        if (cmbUnit->Text().isEmpty())
            return entrytoolbar::refuseEntry(QStringLiteral("Please Select Unit From List"), cmbUnit);
        if (TXTDESC->Text().isEmpty())
            return entrytoolbar::refuseEntry(QStringLiteral("Please Select From Desc"), TXTDESC);
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return true;
    }
}

bool frmProductmast::saverecord()
{
    try {
        data::Connection &cn = run::CompanyConnection();
        data::Transaction tx(cn);
        std::int32_t code = CurrentItemCode;
        if (AddMode) {
            code = GetNextNumber(NextItemCodeSql);
        } else if (cn.scalar(QStringLiteral("select 1 from ProductMaster where ProductCode=?"), {code}).isNull()) {
            rt::raise(rt::err::NoCurrentRecord);   // deleted meanwhile on another desk
        }

        const StoredTexts s = storedTexts(TXTPARTNO->Text(), TXTDESC->Text());
        const double chapter = codeOf(QStringLiteral("chptmast"), QStringLiteral("chptcode"), QStringLiteral("tarrifno"),
                                      cmbTarrifNo->Text());
        const double party = codeOf(QStringLiteral("partymaster"), QStringLiteral("partycode"), QStringLiteral("partyname"),
                                    txtpartyname->Text());
        auto val = [](forms::TextBox *t) { return rt::Val(t->Text()); };

        const QStringList columns = {
            QStringLiteral("clientcode"), QStringLiteral("PartNo"), QStringLiteral("Description"),
            QStringLiteral("UnitCode"), QStringLiteral("rate"), QStringLiteral("chptcode"), QStringLiteral("disc1"),
            QStringLiteral("wm"), QStringLiteral("wom"), QStringLiteral("FinishGoods"), QStringLiteral("weight"),
            QStringLiteral("openingstock"), QStringLiteral("producttype"), QStringLiteral("groupcode"),
            QStringLiteral("partycode"), QStringLiteral("producttype1"), QStringLiteral("txtcut"),
            QStringLiteral("cmbgrade"), QStringLiteral("cmbcolour"), QStringLiteral("TXTMAXLVL"),
            QStringLiteral("TXTMINLVL"), QStringLiteral("TXTREOERDER"), QStringLiteral("usercode"),
            QStringLiteral("DSAPageNo"), QStringLiteral("l"), QStringLiteral("w"), QStringLiteral("t"),
            QStringLiteral("d"), QStringLiteral("t1000000"), QStringLiteral("lwt"), QStringLiteral("stockvalue"),
            QStringLiteral("chptcode57"), QStringLiteral("STOCKREM")};
        data::Params values = {
            run::CompanyCode, s.partNo, s.description,
            codeOf(QStringLiteral("UnitMaster"), QStringLiteral("UnitCode"), QStringLiteral("UnitName"), cmbUnit->Text()),
            val(txtrate), chapter, txtPartNos->Text(), 1, chkWOMaterial->Value() == forms::vbChecked ? 1 : 0, 1,
            val(txtweight), val(txtOpeningStocks), CmbProductType->Text(),
            codeOf(QStringLiteral("GroupMaster"), QStringLiteral("GroupCode"), QStringLiteral("GroupName"), cmbGroup->Text()),
            party, cmbGroup->Text(), val(txtcut), cmbgrade->Text(), cmbcolour->Text(), val(TXTMAXLVL), val(TXTMINLVL),
            val(TXTREOERDER), run::LoginUserId, val(txtDSAPageNo), val(txtl), val(txtw), val(txtt), val(txtd),
            val(txt1000000), val(txtlwt), val(txtvalue), val(txthtcost), QStringLiteral("Y")};
        QStringList quoted;
        for (const QString &c : columns)
            quoted << data::Connection::quoteName(c);
        if (AddMode) {
            values.insert(values.begin(), rt::Variant(code));
            cn.execute(QStringLiteral("insert into ProductMaster (ProductCode,%1) values (?%2)")
                           .arg(quoted.join(QLatin1Char(',')), QStringLiteral(",?").repeated(columns.size())),
                       values);
        } else {
            values.push_back(code);
            cn.execute(QStringLiteral("update ProductMaster set %1=? where ProductCode=?").arg(quoted.join(QStringLiteral("=?,"))),
                       values);
        }

        // The opening row of the year's first day: added once, then overwritten.
        const rt::Variant opening(run::YearStartDate.datePart());
        const rt::Variant row = cn.scalar(
            QStringLiteral("select rowid from OPDSAPRODUCT where Productcode=? and ENTRYdt=? order by rowid"), {code, opening});
        const data::Params openingValues = {code, opening, chapter, val(txtOpeningStocks), val(txtvalue)};
        if (row.isNull()) {
            cn.execute(QStringLiteral("insert into OPDSAPRODUCT (Productcode,ENTRYdt,chptno,QTY,opvalue) values (?,?,?,?,?)"),
                       openingValues);
        } else {
            data::Params p = openingValues;
            p.push_back(row);
            cn.execute(QStringLiteral("update OPDSAPRODUCT set Productcode=?,ENTRYdt=?,chptno=?,QTY=?,opvalue=? where rowid=?"),
                       p);
        }

        // The party-wise opening row belongs to the item's own party; an item of no party has none.
        if (party != 0)
            EnsurePartyOpeningStock(code, std::int32_t(party));
        tx.commit();
        CurrentItemCode = code;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

void frmProductmast::showrecord(const QString &query, const data::Params &params)
{
    std::vector<rt::Variant> row;
    QStringList names;
    try {
        data::Recordset rs(run::CompanyConnection(), query, params);
        if (rs.EOF())
            return;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            names << rs.fieldName(i).toLower();
            row.push_back(rs.value(i));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return;
    }
    auto col = [&](const QString &name) {
        const int i = int(names.indexOf(name.toLower()));
        if (i < 0)
            rt::raise(rt::err::ItemNotFound, name);
        return row[std::size_t(i)];
    };
    // Each field on its own: one that cannot be read is skipped, the others are still shown.
    auto set = [](const std::function<void()> &step) {
        try {
            step();
        } catch (const rt::Error &) {
        }
    };
    set([&] { CurrentItemCode = std::int32_t(col(QStringLiteral("productCode")).toDouble()); });
    set([&] { TXTPARTNO->setText(rt::Trim(text(col(QStringLiteral("PartNo"))))); });
    set([&] { TXTDESC->setText(rt::Trim(text(col(QStringLiteral("Description"))))); });
    set([&] {
        cmbUnit->setText(GetTextValue(QStringLiteral("select UnitName from UnitMaster where UnitCode=?"),
                                      QStringLiteral("UnitName"), {col(QStringLiteral("UnitCode"))}));
    });
    set([&] { txtrate->setText(stored(col(QStringLiteral("rate")))); });
    set([&] { txtDSAPageNo->setText(stored(col(QStringLiteral("dsapageno")))); });
    set([&] {
        cmbTarrifNo->setText(GetTextValue(QStringLiteral("select TarrifNo from ChptMast where ChptCode=?"),
                                          QStringLiteral("TarrifNo"), {col(QStringLiteral("ChptCode"))}));
    });
    set([&] { txtestimatedvalue->setText(stored(col(QStringLiteral("estimatedvalue")))); });
    set([&] { CmbProductType->setText(text(col(QStringLiteral("producttype")))); });
    set([&] { txtPartNos->setText(text(col(QStringLiteral("disc1")))); });
    set([&] { txtweight->setText(stored(col(QStringLiteral("weight")))); });
    set([&] { txtOpeningStocks->setText(stored(col(QStringLiteral("openingstock")))); });
    set([&] {
        cmbGroup->setText(GetTextValue(QStringLiteral("select Groupname from GroupMaster where GroupCode=?"),
                                       QStringLiteral("Groupname"), {col(QStringLiteral("groupcode"))}));
    });
    set([&] {
        txtpartyname->setText(GetTextValue(QStringLiteral("select partyname from partymaster where partycode=?"),
                                           QStringLiteral("partyname"), {col(QStringLiteral("partycode"))}));
    });
    set([&] { txtcut->setText(stored(col(QStringLiteral("txtcut")))); });
    set([&] { cmbgrade->setText(text(col(QStringLiteral("cmbgrade")))); });
    set([&] { cmbcolour->setText(text(col(QStringLiteral("cmbcolour")))); });
    const QStringList maxNames = maxCompositionColumns(), minNames = minCompositionColumns();
    for (std::size_t i = 0; i < 8; ++i) {
        set([&] { maxComposition[i]->setText(text(col(maxNames[int(i)]))); });
        set([&] { minComposition[i]->setText(text(col(minNames[int(i)]))); });
    }
    set([&] { TXTMAXLVL->setText(stored(col(QStringLiteral("TXTMAXLVL")))); });
    set([&] { TXTMINLVL->setText(stored(col(QStringLiteral("TXTMINLVL")))); });
    set([&] { TXTREOERDER->setText(stored(col(QStringLiteral("TXTREOERDER")))); });
    set([&] {
        const rt::Variant wom = col(QStringLiteral("wom"));
        chkWOMaterial->setValue(!wom.isNull() && wom.toDouble() == 1 ? forms::vbChecked : forms::vbUnchecked);
    });
    // The calculator recomputes the weight from the shown boxes as each is set.
    set([&] { txtl->setText(number(col(QStringLiteral("l")))); });
    set([&] { txtw->setText(number(col(QStringLiteral("w")))); });
    set([&] { txtt->setText(number(col(QStringLiteral("t")))); });
    set([&] { txtd->setText(number(col(QStringLiteral("d")))); });
    set([&] { txt1000000->setText(number(col(QStringLiteral("t1000000")))); });
    set([&] { txtlwt->setText(number(col(QStringLiteral("lwt")))); });
    set([&] { txtvalue->setText(number(col(QStringLiteral("stockvalue")))); });
    set([&] { txthtcost->setText(number(col(QStringLiteral("chptcode57")))); });
    set([&] {
        lblusername->setCaption(GetTextValue(QStringLiteral("select UName from UserMaster where UID=?"),
                                             QStringLiteral("UName"), {col(QStringLiteral("usercode"))}));
    });
}

// ---- Modes and toolbar ----------------------------------------------------------------------

void frmProductmast::ADDCLICK() { entrytoolbar::showEntry(Command1); }

void frmProductmast::CANCELCLICK()
{
    try {
        entrytoolbar::showBrowse(Command1, {2});
        Frame1->setEnabled(false);
        cleartext();
        AddMode = false;
        EditMode = false;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmProductmast::cleartext()
{
    for (forms::TextBox *t : {TXTPARTNO, TXTDESC, txtPartNos})
        t->setText(QString());
    cmbUnit->setText(QString());
    cmbTarrifNo->setText(QString());
    txtrate->setText(QString());
    cmbGroup->setText(QString());
    for (forms::TextBox *t : {txtDSAPageNo, txtweight, txtcut, txtOpeningStocks, TXTMAXLVL, TXTMINLVL, TXTREOERDER})
        t->setText(QString());
    txtl->setText(QStringLiteral("0"));
    txtw->setText(QStringLiteral("0"));
    txtt->setText(QStringLiteral("0"));
    txtd->setText(QStringLiteral("7.86"));
    txt1000000->setText(QStringLiteral("1000000"));
    txtlwt->setText(QStringLiteral("0"));
}

void frmProductmast::Command1_Click(int Index)
{
    // Button 3 reads "VIEW" and does nothing.
    entrytoolbar::click(*this, Command1, Index,
                        {.add = [this] { toolbarAdd(); }, .save = [this] { toolbarSave(); },
                         .edit = [this] { toolbarView(); }, .remove = [this] { toolbarDelete(); },
                         .print = [this] { toolbarPrint(); }, .cancel = [this] { CANCELCLICK(); }});
}

void frmProductmast::toolbarAdd()
{
    Frame1->setEnabled(true);
    AddMode = true;
    EditMode = false;
    FillDataCombo();
    CmbProductType->setEnabled(true);
    ADDCLICK();
    TXTPARTNO->setEnabled(true);
    TXTPARTNO->SetFocus();
    txtd->setText(QStringLiteral("7.86"));
    txt1000000->setText(QStringLiteral("1000000"));
}

void frmProductmast::toolbarSave()
{
    if (!entrytoolbar::saveEntry([this] { return validate(); }, [this] { return saverecord(); }))
        return;
    cleartext();
    CANCELCLICK();
}

void frmProductmast::toolbarView()
{
    TXTPARTNO->setEnabled(true);
    CmbProductType->setEnabled(false);
    FrmFindWindow().ShowHelp(ItemLookupSql, ItemLookupColumns);
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
        return;
    const QString code = rt::Trim(run::HelpResult.value(3));
    Frame1->setEnabled(true);
    EditMode = true;
    AddMode = false;
    ADDCLICK();
    FillDataCombo();
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
    showrecord(QStringLiteral("select * from ProductMaster where ProductCode=?"), {code});
}

void frmProductmast::toolbarDelete()
{
    const bool deleted = entrytoolbar::deleteEntry([this]() -> std::optional<QString> {
        data::Connection &cn = run::CompanyConnection();
        // The test and the deletes in one write transaction: no desk quotes the item in between.
        data::Transaction tx(cn);
        const data::Params item{CurrentItemCode};
        if (RecordExists(QStringLiteral("select productcode from InvDtl where productcode=?"), item) ||
            RecordExists(QStringLiteral("select materialcode from GinDetl where materialcode=?"), item) ||
            RecordExists(QStringLiteral("select productcode from PODetail where productcode=?"), item))
            return QStringLiteral("This Item Already use In Other PO,Delete Thate PO First check item inventry");
        cn.execute(QStringLiteral("delete from ProductMaster where ProductCode=?"), item);
        cn.execute(QStringLiteral("delete from OPDSAPRODUCT where Productcode=?"), item);
        tx.commit();
        return std::nullopt;
    });
    if (!deleted)
        return;
    cleartext();
    CANCELCLICK();
}

void frmProductmast::toolbarPrint()
{
    ClearReportFormulas();
    reports::ReportControl *report = run::MainReportControl;
    if (!report)
        rt::raise(rt::err::ObjectRequired);
    const QString setting =
        rt::Trim(GetTextValue(QStringLiteral("select * from utility"), QStringLiteral("SingleProToMultiCust")));
    report->setDiscardSavedData(true);
    report->setSelectionFormula(QStringLiteral("1=1"));
    report->setFormulas(0, QStringLiteral("x='") + rt::Replace(setting, QStringLiteral("'"), QStringLiteral("''")) +
                               QStringLiteral("'"));
    report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\RepoProductMaster.rpt"));
    report->setWindowTitle(QStringLiteral("Product Master"));
    report->setAction(1);
}

void frmProductmast::Command2_Click()
{
    try {
        if (forms::Form *screen = openScreen(QStringLiteral("frmopening")))
            ShowInMainWindow(*screen);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
