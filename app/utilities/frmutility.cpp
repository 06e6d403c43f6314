/*
 * Edits the settings held in Utility and PurchSetting through check lists, check boxes and two
 * number fields. Form_Load fills the lists and calls showrecord, which sets the controls and keeps
 * a copy of both rows. savrecord deletes the stored rows and inserts one new row per table, built
 * from that copy with the controls' values laid over it. List entries are tied to columns by
 * position and switch boxes by column name, so the order of the lists is part of the data format.
 * The save button compares ticks with the kept copy, saves, reloads the search settings and closes
 * the form.
 */
#include "app/utilities/frmutility.h"
#include "app/utilities/utilities.h"
#include "common/inpututils.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/savelocks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

using namespace forms;

namespace {

using utilities::numberOf;

// Both numbers follow the order in which createSettingPages adds its tabs, counted from 0. They
// also index the four slots of its placed array, so a page number above 3 would run past the end.
constexpr int OtherPage = 2;
constexpr int SalesPurchasePage = 3;

// Every column of the current row, by name.
std::vector<std::pair<QString, rt::Variant>> snapshot(const data::Recordset &rs)
{
    // Pairs in field order serve both ways of finding a setting, by index and by name;
    // changedTicks uses both.
    std::vector<std::pair<QString, rt::Variant>> row;
    for (int i = 0; i < rs.fieldCount(); ++i)
        row.emplace_back(rs.fieldName(i), rs.value(i));
    return row;
}

// The counterpart of isYes: what is written here is exactly what isYes reads back as on or off.
QString yesNoText(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }

// The comparison is exact, so only a capital Y is on; "y", "Yes", null and an empty value are all
// off.
bool isYes(const rt::Variant &v) { return !v.isNull() && !v.isEmpty() && v.toString() == QLatin1String("Y"); }

bool isTrue(const rt::Variant &v)
{
    // Null and empty are off and are answered here, before the conversion is tried.
    if (v.isNull() || v.isEmpty())
        return false;
    try {
        return rt::CBool(v);
    } catch (const rt::Error &) {
        // A value that is no Boolean (type mismatch) is off.
        return false;
    }
}


} // namespace

const QStringList &frmUtility::ExciseSettingEntries()
{
    // Entry i is read from and written to column i of Utility: "Cenvat Roundup", third in the
    // list, is column 2. Inserting, removing or sorting entries would move every later setting
    // onto another column, while rewording an entry changes only what the user sees.
    static const QStringList entries{
        QStringLiteral("Assesable Value Roundup"),
        QStringLiteral("Packing & Forwarding Roundup"),
        QStringLiteral("Cenvat Roundup"),
        QStringLiteral("Ed.Cess Roundup"),
        QStringLiteral("Total Roundup"),
        QStringLiteral("VAT Roundup"),
        QStringLiteral("Grand Total Roundup"),
        QStringLiteral("Edu.Cess Payable (in words)"),
        QStringLiteral("Auto All Entry No Generation"),
        QStringLiteral("Auto Invoice Date Generation"),
        QStringLiteral("Computerised Invoice No. Preview"),
        QStringLiteral("Preview Partno/Description"),
        QStringLiteral("Time [AM/PM] Required"),
        QStringLiteral("Seperate Invoice No For Labour Charges"),
        QStringLiteral("Seperate Invoice No For With Material"),
        QStringLiteral("S & He Roundup"),
        QStringLiteral("Product Amount Roundup (Quantity * Rate)"),
        QStringLiteral("Consignee Details"),
        QStringLiteral("Discount Required"),
        QStringLiteral("Discount Percentage"),
        QStringLiteral("Discount Rounup"),
        QStringLiteral("Packing Required"),
        QStringLiteral("Packing Percentage"),
        QStringLiteral("Freight Required"),
        QStringLiteral("Single Product to Multiple Customer"),
    };
    return entries;
}

const QStringList &frmUtility::PurchSettingEntries()
{
    // Tied by position to the columns of PurchSetting in the same way. The order differs from the
    // invoice list, as "Cenvat Roundup" is 3 here and 2 there, so an index from one list must not
    // be used with the other.
    static const QStringList entries{
        QStringLiteral("Packing & Forwarding Roundup"),
        QStringLiteral("Discount Rounup"),
        QStringLiteral("Assesable Value Roundup"),
        QStringLiteral("Cenvat Roundup"),
        QStringLiteral("Ed.Cess Roundup"),
        QStringLiteral("S & He Roundup"),
        QStringLiteral("Sub Total Roundup"),
        QStringLiteral("VAT Roundup"),
        QStringLiteral("Freight Required"),
        QStringLiteral("Grand Total Roundup"),
    };
    return entries;
}

const std::vector<frmUtility::SwitchBox> &frmUtility::SwitchBoxes()
{
    // In the column order of Utility.
    static const std::vector<SwitchBox> boxes{
        {"Multiitems", &frmUtility::chkmultiitems, "chkmultiitems", "Duplicate Items in Same Grid", OtherPage},
        {"ginnotsame", &frmUtility::checkGirn, "checkGirn", "Item-party reletion", SalesPurchasePage},
        {"PurchaseEntryNot", &frmUtility::PurchaseEntryNot, "PurchaseEntryNot", "Voucher Type active", OtherPage},
        {"nochlninv", &frmUtility::chkNotTrackChallannoinInward, "chkNotTrackChallannoinInward",
         "Not Track Challan no in Inward", OtherPage},
        {"stopscreen", &frmUtility::chkstopscreen, "chkstopscreen", "Desciption all Module in grid", OtherPage},
        {"chkOrlavi", &frmUtility::chkOrlavi, "chkOrlavi", "Invoice-PURCHASE vat in grid ", SalesPurchasePage},
        {"ckhTirvelErp", &frmUtility::ckhTirvelErp, "ckhTirvelErp", "LI Invoice monthly open DC", OtherPage},
        {"chkallitem", &frmUtility::chkallitem, "chkallitem", "All product", OtherPage},
        {"chkallparty", &frmUtility::chkallparty, "chkallparty", "All Parties", OtherPage},
        {"chkdbselection", &frmUtility::chkdbselection, "chkdbselection", "issuslip add to stock", OtherPage},
        {"chktarriffno", &frmUtility::chktarriffno, "chktarriffno", "eXTRA", OtherPage},
        {"chkpackandcontain", &frmUtility::chkpackandcontain, "chkpackandcontain", "No.disk pack ", SalesPurchasePage},
        {"clientcode", &frmUtility::clientcode, "clientcode", "extral", OtherPage},
        {"chkchallannoitemwise", &frmUtility::chkchallannoitemwise, "chkchallannoitemwise",
         "Rate diff.Supplementory Invoice", SalesPurchasePage},
        {"chkduplicateposave", &frmUtility::chkduplicateposave, "chkduplicateposave", "Duplicate PO Save",
         SalesPurchasePage},
        {"chkquotentry", &frmUtility::chkquotentry, "chkquotentry", "Quotation Entry", OtherPage},
        {"chkwithoutpolabourcharge", &frmUtility::chkwithoutpolabourcharge, "chkwithoutpolabourcharge",
         "LI po  or MR track", SalesPurchasePage},
        {"chkliwithoutmr", &frmUtility::chkliwithoutmr, "chkliwithoutmr", "Discount in sales.active", SalesPurchasePage},
        {"chkmrwithoutpo", &frmUtility::chkmrwithoutpo, "chkmrwithoutpo", "Without PO MR", SalesPurchasePage},
        {"chkpoingrid", &frmUtility::chkpoingrid, "chkpoingrid", "Invoice po in grid", SalesPurchasePage},
        {"CHKTALLY", &frmUtility::CHKTALLY, "CHKTALLY", "PO TRAC 57F4 ENTRY", OtherPage},
        {"A", &frmUtility::A, "A", "PO ACTIVE OR NOT GET SUPP GRIN ", OtherPage},
        {"B", &frmUtility::B, "B", "MULTY PRINT IN INVOICE ", SalesPurchasePage},
        {"C", &frmUtility::C, "C", "Duplicate Challan No. Enter", SalesPurchasePage},
        {"D", &frmUtility::D, "D", "INVENTRY EFFECT PURCHASE OR GIN ", OtherPage},
        {"E", &frmUtility::E, "E", "All Forms Large or Small", OtherPage},
        {"F", &frmUtility::F, "F", "VENDER STOCK MONTHLY or YEARLY", OtherPage},
        {"G", &frmUtility::G, "G", "CLOSE ENTRY COL. ", OtherPage},
        {"H", &frmUtility::H, "H", "Invoice Connect Bom", SalesPurchasePage},
        {"I", &frmUtility::I1, "I1", "extra", OtherPage},
        {"J", &frmUtility::J, "J", "DC ref.L.inward stock ", OtherPage},
        {"K", &frmUtility::K, "K", "LI Not effected stock", OtherPage},
        {"L", &frmUtility::L, "L", "Bill Passing Gin multiple", SalesPurchasePage},
        {"M", &frmUtility::M, "M", "Purchase GRN or Not track", SalesPurchasePage},
        {"N", &frmUtility::N1, "N1", "windows 7 settings", OtherPage},
        {"O", &frmUtility::O, "O", "All Ledger Open sales/Purchase", SalesPurchasePage},
        {"chkwithoutpo", &frmUtility::chkwithoutpo, "chkwithoutpo", "Without PO GIRN", SalesPurchasePage},
        {"ckhwithoutpoinvoice", &frmUtility::ckhwithoutpoinvoice, "ckhwithoutpoinvoice", "Without PO Invoice",
         SalesPurchasePage},
    };
    // One table serves building, loading, saving and comparing the boxes, so a further switch
    // needs an entry here, its member and its column. The column text is what ties a box to its
    // data; it may differ from the member's name, as column "I" does from I1.
    return boxes;
}

frmUtility::frmUtility() : Form(QStringLiteral("frmUtility")) {}

void frmUtility::CreateControls()
{
    setCaption(QStringLiteral("Utility"));
    setDesignSize(11400, 8100);

    make(Toolbar1, QStringLiteral("Toolbar1"));
    Toolbar1->Move(0, 0, 11400, 540);
    // The number is the index passed to the click handler, not the place on the bar;
    // Command1_Click acts on 0 and 5.
    const struct { int index; const char *caption; } buttons[] = {{0, "ADD"}, {4, "PRINT"}, {5, "EXIT"}};
    int left = 60;
    for (const auto &b : buttons) {
        CommandButton *button = make(Command1, b.index, QStringLiteral("Command1"), Toolbar1);
        button->Move(left, 60, 1100, 420);
        button->setCaption(QString::fromLatin1(b.caption));
        // Copied so that the lambda holds its own number after the local table is gone.
        const int index = b.index;
        button->Click = [this, index] { Command1_Click(index); };
        left += 1160;
    }
    // Index 4 has no action in the handler, so the button is shown but cannot be pressed.
    Command1[4]->setEnabled(false);

    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(60, 600, 11280, 7440);
    Frame1->setBorderStyle(0);
    make(SSTab1, QStringLiteral("SSTab1"), Frame1);
    SSTab1->Move(0, 0, 11280, 7440);
    createSettingPages();
}

void frmUtility::createSettingPages()
{
    const QString note = QStringLiteral("Note : Click or Press Space On Check Box To Toggle");
    TabPage *invoice = SSTab1->addTab(QStringLiteral("Invoice Setting"));
    TabPage *purchase = SSTab1->addTab(QStringLiteral("Purchase Setting"));
    TabPage *other = SSTab1->addTab(QStringLiteral("OTHER SETTING"));
    TabPage *salesPurchase = SSTab1->addTab(QStringLiteral("SALES-PURCHASE SETTING"));
    TabPage *convert = SSTab1->addTab(QStringLiteral("convert ITEM-PARTY"));

    make(lstExciseSetting, QStringLiteral("lstExciseSetting"), invoice);
    lstExciseSetting->setStyle(vbListBoxCheckbox);
    lstExciseSetting->Move(240, 240, 6000, 6000);
    make(Label1, QStringLiteral("Label1"), invoice);
    Label1->Move(240, 6360, 6000, 300);
    Label1->setCaption(note);

    make(LstPurchSetting, QStringLiteral("LstPurchSetting"), purchase);
    LstPurchSetting->setStyle(vbListBoxCheckbox);
    LstPurchSetting->Move(240, 240, 6000, 3000);
    make(Label2, QStringLiteral("Label2"), purchase);
    Label2->Move(240, 3360, 6000, 300);
    Label2->setCaption(note);

    // Two columns of check boxes on each switch page, in column order.
    int placed[4] = {0, 0, 0, 0};
    // Places boxes in the order they are made, with one counter per page, so the order of the
    // makeBox calls decides the layout.
    auto place = [&](CheckBox *box, int page) {
        // On the sales-purchase page the first row of both columns holds the two text fields.
        const int first = page == SalesPurchasePage ? 1 : 0;
        // A column holds 12 rows, or 11 on the sales-purchase page, where the first row is taken.
        const int rows = 12 - first;
        const int n = placed[page]++;
        // The quotient picks the column and the remainder the row. On the sales-purchase page the
        // 13th box has n = 12: 12 / 11 is column 1 and 12 % 11 is row 1, pushed down one, which
        // gives x 5640 and y 1200. On the other page a 25th box would open a third column at x
        // 11040, almost at the edge of the 11280 wide strip.
        box->Move(240 + (n / rows) * 5400, 240 + (first + n % rows) * 480, 5200, 360);
    };
    auto makeBox = [&](CheckBox *&slot, const char *name, const char *caption, TabPage *page, int pageIndex) {
        // The slot is a reference to the member pointer, so the box must be made before its
        // caption and place are set through it.
        make(slot, QString::fromLatin1(name), page);
        slot->setCaption(QString::fromLatin1(caption));
        place(slot, pageIndex);
    };
    // These two are made by hand and take the first places on their page. They stay out of
    // SwitchBoxes because their columns hold Booleans, while that table is read and written as Y
    // or N.
    makeBox(chkrequno, "chkrequno", "stock effect for all items at Entry time", other, OtherPage);
    makeBox(chkPograde, "chkPograde", "Grade Field Required", other, OtherPage);

    make(Label3, QStringLiteral("Label3"), salesPurchase);
    Label3->setCaption(QStringLiteral("Diff. of Issue Time && Remove Time"));
    make(txtdiff, QStringLiteral("txtdiff"), salesPurchase);
    make(Label4, QStringLiteral("Label4"), salesPurchase);
    Label4->setCaption(QStringLiteral("min"));
    make(Label5, QStringLiteral("Label5"), salesPurchase);
    Label5->setCaption(QStringLiteral("Material Extra Acceptance"));
    make(txtMtrlExtraAcc, QStringLiteral("txtMtrlExtraAcc"), salesPurchase);
    Label3->Move(240, 240, 3000, 360);
    txtdiff->Move(3300, 240, 1200, 360);
    Label4->Move(4560, 240, 600, 360);
    Label5->Move(5640, 240, 2600, 360);
    txtMtrlExtraAcc->Move(8300, 240, 1200, 360);

    for (const SwitchBox &s : SwitchBoxes()) {
        // Any page number other than OtherPage lands on the sales-purchase page.
        TabPage *page = s.page == OtherPage ? other : salesPurchase;
        makeBox(this->*(s.box), s.control, s.caption, page, s.page);
    }
    createConvertPage(convert);
}

void frmUtility::Form_Load()
{
    // The lists are filled before showrecord runs, because it ticks entries by index and needs
    // them there. Clearing first keeps a second load from doubling the entries.
    lstExciseSetting->Clear();
    for (const QString &entry : ExciseSettingEntries())
        lstExciseSetting->AddItem(entry);
    LstPurchSetting->Clear();
    for (const QString &entry : PurchSettingEntries())
        LstPurchSetting->AddItem(entry);
    showrecord(QStringLiteral("select * from Utility"));
    // Role 1 sees every page but changes nothing; the toolbar stays usable.
    Frame1->setEnabled(run::CurrentRoleId != 1);
}

void frmUtility::showrecord(const QString &sql)
{
    // What a save writes back comes from this load alone.
    m_loadedUtility.clear();
    m_loadedPurchSetting.clear();
    try {
        data::Recordset rs(run::CompanyConnection(), sql);
        if (rs.EOF())
            return;
        // Should the table hold several rows, the last one read decides both the controls and the
        // copy kept for the save.
        for (; !rs.EOF(); rs.MoveNext()) {
            m_loadedUtility = snapshot(rs);
            // The smaller of the two counts bounds the loop, so a table with fewer columns than
            // the list has entries is not read past its last field.
            const int n = std::min<int>(int(ExciseSettingEntries().size()), rs.fieldCount());
            for (int i = 0; i < n; ++i)
                lstExciseSetting->setSelected(i, isYes(rs.value(i)));
            // From here on columns are found by name. These six hold Booleans and go through
            // isTrue, whereas the switch boxes further down hold Y or N and go through isYes.
            chkrequno->setValue(isTrue(rs.value(QStringLiteral("requno"))) ? vbChecked : vbUnchecked);
            chkPograde->setValue(isTrue(rs.value(QStringLiteral("POgradeReq"))) ? vbChecked : vbUnchecked);
            chkQRate->setValue(isTrue(rs.value(QStringLiteral("QuotRate"))) ? vbChecked : vbUnchecked);
            chkQAmt->setValue(isTrue(rs.value(QStringLiteral("QuotAmt"))) ? vbChecked : vbUnchecked);
            ChkCAmt->setValue(isTrue(rs.value(QStringLiteral("CostHeadAmt"))) ? vbChecked : vbUnchecked);
            ChkFCost->setValue(isTrue(rs.value(QStringLiteral("FinalCost"))) ? vbChecked : vbUnchecked);
            txtMtrlExtraAcc->setText(rt::CStr(numberOf(rs.value(QStringLiteral("MtrlExtraAccpt")))));
            txtdiff->setText(rt::CStr(numberOf(rs.value(QStringLiteral("diffir")))));
            for (const SwitchBox &s : SwitchBoxes())
                (this->*(s.box))->setValue(isYes(rs.value(QString::fromLatin1(s.column))) ? vbChecked : vbUnchecked);
        }
        rs.close();

        data::Recordset purch(run::CompanyConnection(), QStringLiteral("Select * From purchsetting"));
        for (; !purch.EOF(); purch.MoveNext()) {
            m_loadedPurchSetting = snapshot(purch);
            // Purchase settings are numbers: any value other than 0 ticks the entry, so a stored 2
            // is on as well as a 1.
            const int n = std::min<int>(int(PurchSettingEntries().size()), purch.fieldCount());
            for (int i = 0; i < n; ++i)
                LstPurchSetting->setSelected(i, numberOf(purch.value(i)) != 0);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool frmUtility::savrecord()
{
    data::Connection &db = run::CompanyConnection();
    try {
        // One transaction: a reader sees the old rows or the new ones, never an empty table.
        data::Transaction transaction(db);
        LockNumbering(db, QStringLiteral("Utility")); // one desk at a time rewrites the settings
        db.execute(QStringLiteral("delete from Utility"));
        // Opened after the delete, so the recordset is empty and AddNew makes the only row of the
        // table.
        data::Recordset rs(db, QStringLiteral("select * from Utility"), {}, data::CursorType::Dynamic);
        rs.AddNew();
        // The loaded values go in first and the controls' values over them. Columns without a
        // control on this form thus survive the delete; in the opposite order the old values would
        // undo what the user changed.
        for (const auto &[name, value] : m_loadedUtility)
            rs.setValue(name, value);
        // Written by field index, the same tie between entry and column that showrecord reads by.
        for (int i = 0; i < int(ExciseSettingEntries().size()); ++i)
            rs.setValue(i, yesNoText(lstExciseSetting->Selected(i)));
        rs.setValue(QStringLiteral("diffir"), NumericValue(txtdiff->Text()));
        rs.setValue(QStringLiteral("requno"), chkrequno->Value() == vbChecked);
        rs.setValue(QStringLiteral("POgradeReq"), chkPograde->Value() == vbChecked);
        rs.setValue(QStringLiteral("MtrlExtraAccpt"), NumericValue(txtMtrlExtraAcc->Text()));
        rs.setValue(QStringLiteral("QuotRate"), chkQRate->Value() == vbChecked);
        rs.setValue(QStringLiteral("QuotAmt"), chkQAmt->Value() == vbChecked);
        rs.setValue(QStringLiteral("CostHeadAmt"), ChkCAmt->Value() == vbChecked);
        rs.setValue(QStringLiteral("FinalCost"), ChkFCost->Value() == vbChecked);
        // Each switch is written by column name as Y or N, so the place of its column in the table
        // does not matter.
        for (const SwitchBox &s : SwitchBoxes())
            rs.setValue(QString::fromLatin1(s.column), yesNoText((this->*(s.box))->Value() == vbChecked));
        rs.Update();
        rs.close();

        // Still in the same transaction: if anything fails from here on, the Utility row deleted
        // above comes back too.
        db.execute(QStringLiteral("delete from PurchSetting"));
        data::Recordset purch(db, QStringLiteral("select * from purchSetting"), {}, data::CursorType::Dynamic);
        purch.AddNew();
        // As above, the loaded row first and then the ticks over it.
        for (const auto &[name, value] : m_loadedPurchSetting)
            purch.setValue(name, value);
        // Stored as 1 or 0, which showrecord reads back by testing for a value other than 0.
        for (int i = 0; i < int(PurchSettingEntries().size()); ++i)
            purch.setValue(i, LstPurchSetting->Selected(i) ? 1 : 0);
        purch.setValue(QStringLiteral("clientcode"), clientcode->Value());
        purch.Update();
        purch.close();
        // Nothing is kept until this line; an error before it leaves both tables as they were and
        // gives the caller false.
        transaction.commit();
        return true;
    } catch (const rt::Error &e) {
        // The transaction has rolled back by now: the message box opens outside it.
        ShowErrorMessage(e);
        return false;
    }
}

QString frmUtility::changedTicks() const
{
    QStringList ticked, unticked;
    // Tells whether a setting was on when loaded. A position beyond the kept row, or a column not
    // found in it, counts as off, so after a load that found no rows each ticked entry is reported
    // as newly ticked.
    const auto loaded = [](const std::vector<std::pair<QString, rt::Variant>> &row, const QString &column, int at,
                           bool (*on)(const rt::Variant &)) {
        if (column.isEmpty())   // by position
            return at < int(row.size()) && on(row[size_t(at)].second);
        for (const auto &[name, value] : row)
            if (name.compare(column, Qt::CaseInsensitive) == 0)
                return on(value);
        return false;
    };
    // Only a difference is noted, under the new state: off when loaded and on now goes to the
    // ticked list. The caption is trimmed because some of them end in a space, which would show
    // before the comma.
    const auto note = [&](bool was, bool now, const QString &caption) {
        if (was != now)
            (now ? ticked : unticked) << rt::Trim(caption);
    };
    const auto nonZero = [](const rt::Variant &v) { return numberOf(v) != 0; };
    // Loaded values pass through the same tests that set the controls, isYes here and nonZero for
    // the purchase list, so an entry nobody touched shows no difference.
    for (int i = 0; i < int(ExciseSettingEntries().size()); ++i)
        note(loaded(m_loadedUtility, {}, i, isYes), lstExciseSetting->Selected(i), ExciseSettingEntries()[i]);
    // The position is unused when a column name is given, hence the -1.
    for (const SwitchBox &s : SwitchBoxes())
        note(loaded(m_loadedUtility, QString::fromLatin1(s.column), -1, isYes), (this->*(s.box))->Value() == vbChecked,
             QString::fromLatin1(s.caption));
    for (int i = 0; i < int(PurchSettingEntries().size()); ++i)
        note(loaded(m_loadedPurchSetting, {}, i, nonZero), LstPurchSetting->Selected(i), PurchSettingEntries()[i]);
    // A list without entries adds no line. With no differences the result is an empty string,
    // which Command1_Click takes as the sign that nothing changed.
    QStringList lines;
    if (!ticked.isEmpty())
        lines << QStringLiteral("Ticked: ") + ticked.join(QStringLiteral(", "));
    if (!unticked.isEmpty())
        lines << QStringLiteral("Unticked: ") + unticked.join(QStringLiteral(", "));
    return lines.join(QLatin1Char('\n'));
}

void frmUtility::Command1_Click(int Index)
{
    if (Index == 0) {
        // Saved whole and the window closed: what changed is said, since nothing can be ticked after.
        const QString changed = changedTicks();
        if (savrecord()) {
            MsgBox(QStringLiteral("Record Saved Successfully") +
                       (changed.isEmpty() ? QStringLiteral("\n\nNo setting was changed.") : QStringLiteral("\n\n") + changed),
                   vbInformation + vbOKOnly);
            // The settings are already committed here, so a failure to reload the search settings
            // is shown but undoes nothing, and the form still closes.
            try {
                LoadSearchSetting();
            } catch (const rt::Error &e) {
                ShowErrorMessage(e);
            }
            Unload();
        } else {
            // savrecord has already shown the error itself. The form stays open with the user's
            // ticks in place, so the save can be tried again.
            MsgBox(QStringLiteral("Unable To Save Record"), vbInformation);
        }
    } else if (Index == 5) {
        // Closes without saving; ticks changed since the load are dropped.
        Unload();
    }
}
