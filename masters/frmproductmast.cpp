/*
 * Runs the item entry screen: it builds the controls, checks what was typed, and writes an item
 * together with its opening stock for the year. CreateControls has to run first, since the other
 * methods use the control pointers it fills. The toolbar methods set AddMode and EditMode,
 * validate and saverecord branch on AddMode, and CurrentItemCode names the item that an edit or
 * delete acts on. The list from fields() ties boxes to ProductMaster columns, both for showing a
 * record and for writing one. Saving and deleting take the same numbering lock, so they wait for
 * each other.
 */
#include "masters/frmproductmast.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/references.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "masters/inuse.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"


using forms::MsgBox;
using forms::vbInformation;

namespace {

const QString NextItemCodeSql = QStringLiteral("select Max(ProductCode) from ProductMaster");
// The column order matters: toolbarEdit reads the item code at index 3 of the picked row. The
// headings below name only the first three columns.
const QString ItemLookupSql = QStringLiteral("select description,partno,producttype1,productcode  from Productmaster ");
const std::vector<HelpColumn> ItemLookupColumns = {
    {QStringLiteral("Description"), 6000}, {QStringLiteral("PartNo"), 4000}, {QStringLiteral("Product Type"), 3000}};

// The code of the first row whose text column holds the text; 0 when none.
double codeOf(const QString &table, const QString &codeColumn, const QString &nameColumn, const QString &name)
{
    // Table and column names are spliced into the text, so they must be constants from the code;
    // only the name is bound. Where several rows hold the same name, the order by rowid settles on
    // the lowest rowid, so the same code comes back each time.
    return GetNumberValue(QStringLiteral("select %1 from %2 where %3=? order by rowid").arg(codeColumn, table, nameColumn),
                          codeColumn, {name});
}

// Both column name lists are built from this array, and their positions match the indexes of
// maxComposition and minComposition. The loops over those boxes count to a fixed 8, so a new
// element means changing them as well.
const char *const Elements[] = {"C", "MN", "SI", "S", "P", "CR", "NI", "MO"};

} // namespace

frmProductmast::frmProductmast() : EntryScreen(QStringLiteral("frmProductmast")) {}

// Gives the names in the order of Elements: "C" becomes TXTMC and "MN" becomes TXTMMN.
// CreateControls uses them as control names and fields() as column names, so the two cannot
// differ.
QStringList frmProductmast::maxCompositionColumns()
{
    QStringList out;
    for (const char *e : Elements)
        out << QStringLiteral("TXTM") + QString::fromLatin1(e);
    return out;
}

// The counterpart with the TXTN prefix: "C" becomes TXTNC and "MN" becomes TXTNMN.
QStringList frmProductmast::minCompositionColumns()
{
    QStringList out;
    for (const char *e : Elements)
        out << QStringLiteral("TXTN") + QString::fromLatin1(e);
    return out;
}

// Creates the box in the caller's member through the slot reference. The caption starts 1700 to
// the left and is 1640 wide, which leaves a gap of 60 before the box; an empty label makes no
// caption.
forms::TextBox *frmProductmast::textBox(forms::TextBox *&slot, const QString &name, const QString &label, double left,
                                        double top, double width, int maxLength, forms::Control *container)
{
    if (!label.isEmpty())
        caption(label, container, left - 1700, top, 1640);
    make(slot, name, container);
    slot->Move(left, top, width, 315);
    slot->setMaxLength(maxLength);
    return slot;
}

void frmProductmast::CreateControls()
{
    setCaption(QStringLiteral("Item Master"));
    setDesignSize(12300, 9300);

    makeToolbar(12300, {{0, "ADD"}, {1, "VIEW"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}});
    // There is nothing to delete until an item has been picked; toolbarEdit turns this button on.
    Command1[2]->setEnabled(false);
    make(Command2, QStringLiteral("Command2"), Picture1);
    Command2->setCaption(QStringLiteral("MULTY ITEM"));
    Command2->Move(7200, 60, 1800, 600);
    Command2->Click = [this] { Command2_Click(); };

    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("ITEM MASTER"), 120, 780, 6000);
    make(lblusername, QStringLiteral("lblusername"));
    lblusername->Move(8000, 780, 4000, 330);

    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 12060, 7200);

    // Left column.
    const double lField = 1900, rField = 7900;
    double top = 240;
    // Hands out the top of the current row and then moves down by the row's height plus 75. The
    // first call returns 240 and leaves top at 630; the description's next(600) returns 630 and
    // leaves 1305. Code that reads top directly, as the description's caption does, must therefore
    // run before the call to next() for that row.
    auto next = [&top](double height = 315) {
        const double t = top;
        top += height + 75;
        return t;
    };
    textBox(TXTPARTNO, QStringLiteral("TXTPARTNO"), QStringLiteral("Item Size "), lField, next(), 3900, 100, Frame1);
    caption(QStringLiteral("Description"), Frame1, lField - 1700, top, 1640);
    make(TXTDESC, QStringLiteral("TXTDESC"), Frame1);
    TXTDESC->Move(lField, next(600), 3900, 600);
    TXTDESC->setMaxLength(255);
    TXTDESC->setMultiLine(true);
    textBox(txtPartNos, QStringLiteral("txtPartNos"), QStringLiteral("Drg.no/Extra Desc."), lField, next(), 3900, 250,
            Frame1);
    auto combo = [&](forms::ComboBox *&slot, const char *name, const char *label, double l, double t) {
        caption(QString::fromLatin1(label), Frame1, l - 1700, t, 1640);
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
    // Keeps a row free in this column for the reorder box, which is made further down on the form
    // itself. The six rows above put this one at 2580, so that box lands at 1140 + 2580 = 3720.
    const double levelTop = next();
    make(CmbProductType, QStringLiteral("CmbProductType"), Frame1);
    CmbProductType->Move(rField, next(), 2600, 315);
    // Hidden, but still needed: fields() lists this list and the estimated value box below, so
    // both must exist before a record is shown or saved.
    CmbProductType->setVisible(false);
    make(txtestimatedvalue, QStringLiteral("txtestimatedvalue"), Frame1);
    txtestimatedvalue->Move(rField, top, 1800, 315);
    txtestimatedvalue->setVisible(false);

    // The weight calculator: L x W x T x density / divisor = weight.
    make(Frame2, QStringLiteral("Frame2"), Frame1);
    Frame2->Move(6000, 3900, 5900, 1500);
    // Each entry holds the address of a member pointer, so the loop can create the six boxes
    // straight into their members. They stand 940 apart, and an entry with an empty label gets no
    // caption.
    const struct { forms::TextBox **slot; const char *name; const char *label; double left; } calc[] = {
        {&txtl, "txtl", "LENGTH", 120}, {&txtw, "txtw", "WIDTH", 1060}, {&txtt, "txtt", "THK", 2000},
        {&txtd, "txtd", "", 2940},      {&txt1000000, "txt1000000", "", 3880}, {&txtlwt, "txtlwt", "=", 4820}};
    for (const auto &b : calc) {
        if (*b.label)
            caption(QString::fromLatin1(b.label), Frame2, b.left, 300, 880);
        make(*b.slot, QString::fromLatin1(b.name), Frame2);
        (*b.slot)->Move(b.left, 620, 880, 315);
        (*b.slot)->setMaxLength(12);
        (*b.slot)->Change = [this] { CalculateWeight(); };
    }
    // The sixteen composition boxes are never seen: each maximum lies on the same spot as its
    // minimum, and both are hidden. They exist so that fields() has somewhere to put the
    // composition columns.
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
    caption(QStringLiteral("REORDER  LEVEL"), nullptr, 120 + rField - 1700, 1140 + levelTop, 1640);
    make(TXTREOERDER, QStringLiteral("TXTREOERDER"));
    TXTREOERDER->Move(120 + rField, 1140 + levelTop, 1800, 315);
    TXTREOERDER->setMaxLength(12);

    // Tab order: toolbar button 0 first, then the chain, then the rest of the frame.
    int tab = 0;
    // One counter runs through all these loops, so their order is the tab order. The controls must
    // already exist here, because the loops call straight through the pointers.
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

// Leaves the screen ready for browsing: the entry frame stays disabled until toolbarAdd or
// toolbarEdit enables it. The requno flag in the utility table decides whether the MULTY ITEM
// button can be used.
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

// A key that reaches the form moves the focus to toolbar button 0, whichever key it was. The key
// itself is left unchanged.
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
    // The text is kept and put back around the refill, so refreshing the tariff list does not cost
    // the user the entry already chosen.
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
// Shared by validate and saverecord, so the duplicate check looks for the same texts that the save
// writes. If cleaning leaves M10 alone, a part M10 with the description M10 is stored as "M10" and
// "M10 !".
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

// Checks run in a fixed order and stop at the first refusal, so the user gets one message at a
// time. The duplicate check applies only to adding; during an edit the item's own row would match
// and block its save.
bool frmProductmast::validate()
{
    try {
        if (TXTPARTNO->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter Item Size"), TXTPARTNO);
        if (AddMode) {
            // As typed and as it would be stored, so cleaning cannot make a second item of one pair.
            const QString part = rt::Trim(TXTPARTNO->Text()), desc = rt::Trim(TXTDESC->Text());
            const StoredTexts s = storedTexts(TXTPARTNO->Text(), TXTDESC->Text());
            // Counts rows where the part matches in either form and the description matches in
            // either form. With M10 stored as "M10" and "M10 !", typing M10 twice again misses on
            // the typed description but hits on the marked one, so the pair is refused.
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
            return entry::refuseEntry(QStringLiteral("Please Select Tarriff Heading No. From List"), cmbTarrifNo);
        if (cmbUnit->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Select Unit From List"), cmbUnit);
        if (TXTDESC->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Select From Desc"), TXTDESC);
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;   // a check that could not run lets nothing be saved
    }
}

// The one place where boxes meet ProductMaster columns. showrecord fills the boxes from this list,
// and saverecord starts its row from it. Part number and description are shown only, because the
// save adds them in their cleaned form. The lookups turn a stored code into a name for display;
// saverecord goes the other way with codeOf.
entry::Fields frmProductmast::fields() const
{
    using entry::As;
    const auto name = [](const char *sql, const char *field) {
        return entry::lookup(QString::fromLatin1(sql), QString::fromLatin1(field));
    };
    entry::Fields out = {
        entry::Field::shownOnly("PartNo", TXTPARTNO, As::Trimmed),
        entry::Field::shownOnly("Description", TXTDESC, As::Trimmed),
        {"UnitCode", cmbUnit, name("select UnitName from UnitMaster where UnitCode=?", "UnitName")},
        {"rate", txtrate, As::Number},
        {"DSAPageNo", txtDSAPageNo, As::Number},
        {"ChptCode", cmbTarrifNo, name("select TarrifNo from ChptMast where ChptCode=?", "TarrifNo")},
        entry::Field::shownOnly("estimatedvalue", txtestimatedvalue, As::Number),
        {"producttype", CmbProductType},
        {"disc1", txtPartNos},
        {"weight", txtweight, As::Number},
        {"openingstock", txtOpeningStocks, As::Number},
        {"groupcode", cmbGroup, name("select Groupname from GroupMaster where GroupCode=?", "Groupname")},
        {"partycode", txtpartyname, name("select partyname from partymaster where partycode=?", "partyname")},
        {"txtcut", txtcut, As::Number},
        {"cmbgrade", cmbgrade},
        {"cmbcolour", cmbcolour},
    };
    // The composition is shown, never written by this screen.
    const QStringList maxNames = maxCompositionColumns(), minNames = minCompositionColumns();
    // Relies on the name lists and the box arrays sharing the order of Elements; a mismatch would
    // show one element's figure in another's box.
    for (std::size_t i = 0; i < 8; ++i) {
        out.push_back(entry::Field::shownOnly(qPrintable(maxNames[int(i)]), maxComposition[i]));
        out.push_back(entry::Field::shownOnly(qPrintable(minNames[int(i)]), minComposition[i]));
    }
    // The calculator recomputes the weight from the shown boxes as each is set.
    out.insert(out.end(), {
        {"TXTMAXLVL", TXTMAXLVL, As::Number},
        {"TXTMINLVL", TXTMINLVL, As::Number},
        {"TXTREOERDER", TXTREOERDER, As::Number},
        {"wom", chkWOMaterial, As::TickIfOne},
        {"l", txtl, As::NumberOrZero},
        {"w", txtw, As::NumberOrZero},
        {"t", txtt, As::NumberOrZero},
        {"d", txtd, As::NumberOrZero},
        {"t1000000", txt1000000, As::NumberOrZero},
        {"lwt", txtlwt, As::NumberOrZero},
        {"stockvalue", txtvalue, As::NumberOrZero},
        {"chptcode57", txthtcost, As::NumberOrZero},
        {"usercode", lblusername, name("select UName from UserMaster where UID=?", "UName")},
    });
    return out;
}

bool frmProductmast::saverecord()
{
    // The code is worked out in a local, and CurrentItemCode changes only once the write has
    // succeeded. A failed add therefore does not leave the screen pointing at an item that was
    // never stored.
    std::int32_t code = CurrentItemCode;
    const bool saved = writeRecord([&](data::Connection &cn) {
        // One desk at a time adds or changes an item: the duplicate check counts the other's.
        LockNumbering(cn, QStringLiteral("ProductMaster"));
        // The number must be taken after the lock above: two desks reading the same highest code
        // side by side would both try to use it. An edit keeps the code it was opened with.
        if (AddMode)
            code = GetNextNumber(NextItemCodeSql);
        const StoredTexts s = storedTexts(TXTPARTNO->Text(), TXTDESC->Text());
        // Looked up once and used twice, for the item and for its opening row, so both carry the
        // same chapter. It is 0 when the tariff text is not in the list table.
        const double chapter = codeOf(QStringLiteral("chptmast"), QStringLiteral("chptcode"), QStringLiteral("tarrifno"),
                                      cmbTarrifNo->Text());
        const double party = codeOf(QStringLiteral("partymaster"), QStringLiteral("partycode"), QStringLiteral("partyname"),
                                    txtpartyname->Text());
        // The boxes supply most of the row; what is added here is what they do not hold in stored
        // form: codes found from names, cleaned texts, the company and user, and fixed values.
        entry::Fields row = fields();
        row.insert(row.end(),
                   {{"clientcode", run::CompanyCode},
                    {"PartNo", s.partNo},
                    {"Description", s.description},
                    {"UnitCode", codeOf(QStringLiteral("UnitMaster"), QStringLiteral("UnitCode"), QStringLiteral("UnitName"),
                                        cmbUnit->Text())},
                    {"chptcode", chapter},
                    {"wm", 1},
                    {"FinishGoods", 1},
                    {"groupcode", codeOf(QStringLiteral("GroupMaster"), QStringLiteral("GroupCode"),
                                         QStringLiteral("GroupName"), cmbGroup->Text())},
                    {"partycode", party},
                    {"producttype1", cmbGroup->Text()},
                    {"usercode", run::LoginUserId},
                    {"STOCKREM", QStringLiteral("Y")}});
        // An edit of an item deleted meanwhile on another desk fails.
        entry::writeRow(cn, QStringLiteral("ProductMaster"), {QStringLiteral("ProductCode"), code}, row, AddMode);

        // The opening row of the year's first day: added once, then overwritten.
        const rt::Variant opening(run::YearStartDate.datePart());
        // The lowest rowid wins if the item has more than one row for that day, and the update
        // then goes by rowid, so it touches just that one.
        const rt::Variant openingRow = cn.scalar(
            QStringLiteral("select rowid from OPDSAPRODUCT where Productcode=? and ENTRYdt=? order by rowid"), {code, opening});
        // The quantity comes from the same box that fields() saves as the item's openingstock, and
        // the value from the box saved as stockvalue, so both tables are written from one entry.
        const entry::Fields openingValues = {{"Productcode", code},
                                             {"ENTRYdt", opening},
                                             {"chptno", chapter},
                                             {"QTY", txtOpeningStocks, entry::As::Number},
                                             {"opvalue", txtvalue, entry::As::Number}};
        if (openingRow.isNull())
            entry::insertRow(cn, QStringLiteral("OPDSAPRODUCT"), {}, openingValues);
        else
            entry::updateRow(cn, QStringLiteral("OPDSAPRODUCT"), {QStringLiteral("rowid"), openingRow}, openingValues);

        // The party-wise opening row belongs to the item's own party; an item of no party has none.
        if (party != 0)
            EnsurePartyOpeningStock(code, std::int32_t(party));
        return rt::Variant(code);
    });
    if (saved)
        CurrentItemCode = code;
    return saved;
}

void frmProductmast::showrecord(const QString &query, const data::Params &params)
{
    try {
        readRecord(query, params, [this](const entry::Record &r) {
            // Set along with the boxes because later saves and deletes go by this code, not by
            // what is shown. If the column is null, the previous code stays.
            CurrentItemCode = std::int32_t(r[QStringLiteral("productCode")].toDoubleOr(CurrentItemCode));
            entry::showRecord(r, fields());
        });
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Modes and toolbar ----------------------------------------------------------------------

void frmProductmast::CANCELCLICK()
{
    browse({2}, Frame1);
    // saverecord looks at AddMode alone to choose between insert and update, so a flag left on
    // would turn the next edit into a new item.
    AddMode = false;
    EditMode = false;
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
    // Presets for the calculator. With the sizes at 0 the weight is 0; a length of 1000, width of
    // 100 and thickness of 10 would give 1000 x 100 x 10 x 7.86 / 1000000 = 7.86.
    txtl->setText(QStringLiteral("0"));
    txtw->setText(QStringLiteral("0"));
    txtt->setText(QStringLiteral("0"));
    txtd->setText(QStringLiteral("7.86"));
    txt1000000->setText(QStringLiteral("1000000"));
    txtlwt->setText(QStringLiteral("0"));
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
    // Set again after ADDCLICK, so a new item starts with these two factors whatever the boxes
    // held before.
    txtd->setText(QStringLiteral("7.86"));
    txt1000000->setText(QStringLiteral("1000000"));
}

// The save's result is passed on, so the caller can tell a failed save from a finished one.
void frmProductmast::toolbarSave() { saveThenBrowse([this] { return saverecord(); }); }

void frmProductmast::toolbarEdit()
{
    TXTPARTNO->setEnabled(true);
    CmbProductType->setEnabled(false);
    FrmFindWindow().ShowHelp(ItemLookupSql, ItemLookupColumns);
    // Leaving the lookup without a choice returns before the mode, the frame or the current item
    // is touched.
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
        return;
    // The code sits fourth in ItemLookupSql. value(3) gives empty text where at(3) would be out of
    // range, should the picked row be shorter.
    const QString code = rt::Trim(run::HelpResult.value(3));
    Frame1->setEnabled(true);
    EditMode = true;
    AddMode = false;
    ADDCLICK();
    FillDataCombo();
    // These two buttons are enabled after ADDCLICK, so this is the state that stands. The record
    // is shown last, once the tariff list is filled and the mode is set.
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
    showrecord(QStringLiteral("select * from ProductMaster where ProductCode=?"), {code});
}

void frmProductmast::toolbarDelete()
{
    // Beside other desks' saves: one desk at a time changes this master (its table's lock); a
    // delete holds the row first, so the saves naming it end before its checks, and later ones find
    // it gone.
    deleteEntry([this](data::Connection &cn) -> std::optional<QString> {
        // The same lock that saverecord takes, so an item cannot be deleted halfway through
        // another desk's save of this table.
        LockNumbering(cn, QStringLiteral("ProductMaster"));
        references::HoldForDelete(references::Kind::Item, CurrentItemCode, cn);
        const data::Params item{CurrentItemCode};
        // The check comes after the hold and before the delete, so its answer still applies when
        // the row goes. Returning a text refuses the delete; returning nullopt reports that it was
        // done.
        if (masters::ItemInUse(cn, CurrentItemCode))
            return QStringLiteral("This Item Already use In Other PO,Delete Thate PO First check item inventry");
        cn.execute(QStringLiteral("delete from ProductMaster where ProductCode=?"), item);
        // Its opening rows, party-wise ones too: the next item may take the code.
        references::DeleteOwnRows(references::Kind::Item, CurrentItemCode, cn);
        return std::nullopt;
    });
}

void frmProductmast::toolbarPrint()
{
    const QString setting =
        rt::Trim(GetTextValue(QStringLiteral("select * from utility"), QStringLiteral("SingleProToMultiCust")));
    // The condition 1=1 is true for any row, so it narrows nothing. Quotes in the setting are
    // doubled to keep the literal closed: a setting of A'B is passed as x='A''B'.
    entry::printReport(QStringLiteral("RepoProductMaster.rpt"), QStringLiteral("Product Master"), QStringLiteral("1=1"),
                       QStringLiteral("x='") + rt::Replace(setting, QStringLiteral("'"), QStringLiteral("''")) +
                           QStringLiteral("'"));
}

void frmProductmast::Command2_Click() { openInMainWindow(QStringLiteral("frmopening")); }
