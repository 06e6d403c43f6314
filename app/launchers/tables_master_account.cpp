// The master launcher and the account launcher.
#include "app/launchers/tablebuild.h"

namespace launchers {

using namespace build;

// The lambda runs once, on the first call, and the static result is handed out by reference from
// then on. Windows may therefore hold on to it, and it must not be changed after it is built.
const LauncherTable &masterLauncherTable()
{
    static const LauncherTable table = [] {
        LauncherTable s;
        s.className = QStringLiteral("frmmodulemaster");
        s.caption = QStringLiteral("MASTER MODULE");
        s.keyPreview = true;
        // Command1 is the Exit button, so the default and the cancel button both close the
        // launcher. It is also the target of keyFocus below, and as keyFocusPanel stays empty, the
        // window's key handlers move the focus there without any condition.
        s.defaultButton = s.cancelButton = QStringLiteral("Command1");
        s.keyFocus = QStringLiteral("Command1");
        s.windowKeyDown = s.windowKeyPress = s.windowKeyUp = true;
        // Command5 is the UNIT MASTER button. Only its own key events go to HandleShortcutKey
        // here, because windowShortcutKeys stays false.
        s.shortcutButton = QStringLiteral("Command5");
        // Three columns by six rows give exactly the 18 places the buttons need. The tab number is
        // column * 6 + row: UNIT MASTER in column 2, row 2 has tab 14. A further button needs a
        // larger grid.
        s.columns = 3;
        s.rows = 6;
        // Three columns of six, filled from the top, in tab order.
        s.buttons = {
            button(0, 0, 0, "CMDBACKUP", "&BACKUP", open("frmbackupmanual")),
            button(1, 0, 1, "CMDBILLOFMATERIL", "&BILL OF MATERIL", open("FRMBOM")),
            button(2, 0, 2, "CMDCONSIGNEEMASTER", "&CONSIGNEE MASTER", open("frmconsignorMst")),
            button(3, 0, 3, "CMDCOMPANYMASTER", "&COMPANY MASTER", open("frmClientMaster")),
            button(4, 0, 4, "CMDGROUPMASTER", "&GROUP MASTER", open("frmGROUPmaster")),
            button(5, 0, 5, "CMDITEMMASTER", "&ITEM MASTER", open("frmProductmast")),
            button(6, 1, 0, "CMDTAXMASTER", "&MACHINE MASTER", open("frmMACHINEmaster")),
            button(7, 1, 1, "CMDOPENINGMASTER", "&OPENING MASTER EXCISE", open("frmOpeningBal")),
            button(8, 1, 2, "CMDPARTYMASTERLEDGERS", "&PARTY MASTER LEDGERS", open("frmpartyMaster")),
            button(9, 1, 3, "CMDPROCESSMASTER", "&PROCESS MASTER", open("frmProcessMaster")),
            button(10, 1, 4, "CMDTARRIFHEADINGMASTEWR", "&TARRIF HEADING MASTER", open("frmTarrifHeadingMaster")),
            button(11, 1, 5, "CMDTESTMASTER", "&TEST MASTER", open("frmtest")),
            button(12, 2, 0, "CMDNEWUSER", "USER SETTING", open("frmUserMaster")),
            button(13, 2, 1, "CMDUTILITY", "&UTILITY", open("frmUtility")),
            button(14, 2, 2, "Command5", "&UNIT MASTER", open("frmUnitMaster")),
            button(15, 2, 3, "CMDVOUCHERSTYPE", "&VOUCHERS TYPE", open("FrmAccountHeade")),
            button(16, 2, 4, "CMDYEARSELECTION", "&YEAR SELECTION", open("frmYearSelection")),
            button(17, 2, 5, "Command1", "Exit", closeLauncher()),
        };
        // Repeats the buttons' screens except frmMACHINEmaster, which the button named
        // CMDTAXMASTER opens, and adds seven that have no button, such as frmTaxMaster and
        // FrmBankMast. The rows of hyphens are written as braced values because hyphens() returns
        // a QString while entry() takes literals.
        MenuDef all;
        all.name = QStringLiteral("ALLMASTER");
        all.caption = QStringLiteral("ALL MASTER");
        all.entries = {
            entry("MNUUNITMASTER", "UNIT MASTER", open("frmUnitMaster")),
            entry("GROUPMASTER", "GROUP MASTER", open("frmGROUPmaster")),
            entry("VOUCHERSTYPE", "VOUCHERS TYPE", open("FrmAccountHeade")),
            entry("TARRIFHEADINGMASTER", "TARRIF HEADING MASTER", open("frmTarrifHeadingMaster")),
            {QStringLiteral("A"), hyphens(20), nothing(), true},
            entry("ITEMMASTER", "ITEM  MASTER/PRODUCT MASTER", open("frmProductmast")),
            entry("PARTYMASTER", "PARTY MASTER / LEDGERS", open("frmpartyMaster")),
            entry("BILLOFMATERIAL", "BILL OF MATERIAL", open("FRMBOM")),
            // Nothing else opens the item conversion: it sits beside the bills it is kept with.
            entry("ITEMCONVERSION", "ITEM CONVERSION", open("FRMconversion")),
            {QStringLiteral("B"), hyphens(15), nothing(), true},
            entry("CONSIGNEEMASTER", "CONSIGNEE MASTER", open("frmconsignorMst")),
            entry("PROCESSMASTER", "PROCESS MASTER", open("frmProcessMaster")),
            entry("COMPANYMASTER", "COMPANY MASTER", open("frmClientMaster")),
            // Nothing else of the system opens the tax master: the firm reaches it here.
            entry("TAXMASTER", "TAX MASTER", open("frmTaxMaster")),
            entry("OPENINGMASTER", "OPENING MASTER(EXCISE)", open("frmOpeningBal")),
            entry("BANKMASTER", "BANK MASTER", open("FrmBankMast")),
            entry("UTILITY", "UTILITY", open("frmUtility")),
            entry("TestMaster", "TEST MASTER", open("frmtest")),
            {QStringLiteral("l"), hyphens(15), nothing(), true},
            entry("FRMMYUTILITY", "MY UTILITY", open("FRMMYUTILITY1")),
            entry("NEWUSER", "NEW USER", open("frmUserMaster")),
            entry("CHANGEPASSWARD", "CHANGE PASSWARD", open("frmChangePassword")),
            entry("USERACCESS", "USER ACCESS", open("FrmcheckUser")),
            // The form-wise rights have no other way in: they sit beside the other user screens.
            entry("FORMRIGHTS", "FORM RIGHTS", open("frmModuleRights")),
            entry("YEARSELECTION", "YEAR SELECTION", open("frmYearSelection")),
            entry("BACKUP", "BACKUP", open("frmbackupmanual")),
        };
        // With its entries left empty, this menu acts itself: choosing it closes the launcher
        // without dropping down a list.
        MenuDef exit;
        exit.name = QStringLiteral("exit");
        exit.caption = QStringLiteral("exit");
        exit.action = closeLauncher();
        s.menus = {all, exit};
        return s;
    }();
    return table;
}

namespace {

// Read as &HBBGGRR: blue C0, green DC, red E3. It is the colour that focusColours looks for, so
// changing it here alone would stop the buttons from being highlighted while focused.
constexpr std::uint32_t PanelColour = 0xC0DCE3u;
// Differs from PanelColour, so a button given this colour is left out of the focus colouring.
constexpr std::uint32_t HighlightColour = 0x8000000Du;

// Works on its own copy of the button and sets both the frame and the colour. The all-ones default
// colour from button() is overwritten, so a button that should keep it must pass 0xFFFFFFFF
// explicitly.
ButtonDef inPanel(ButtonDef b, const char *panel, std::uint32_t colour = PanelColour)
{
    b.panel = QString::fromLatin1(panel);
    b.backColor = colour;
    return b;
}

// Makes a label that can still carry an action. The tab number 0 passed to button() is only a
// filler, since labels take no place in the tab order. The colour stays at the all-ones default
// because inPanel() is not used.
ButtonDef heading(int row, const char *name, const char *caption, EntryAction action)
{
    ButtonDef b = button(0, 0, row, name, caption, std::move(action));
    b.kind = ButtonDef::Label;
    b.panel = QStringLiteral("Framemain");
    return b;
}

// The stock statement's views that the ledger entries do not use.
std::vector<Preset> hiddenStockOptions(const char *alsoHidden)
{
    // Six views are hidden for both callers; the seventh is the one the other caller selects. The
    // cash/bank book passes optparydtl and the ledger passes optledgergroup, so each leaves its
    // own view showing.
    return {hide("optitemdtl"), hide("optparty"), hide("optsummary"), hide("optgroup"),
            hide("optissutoproduction"), hide("optsummaryall"), hide(alsoHidden)};
}

// Uses the same screen as ledger(), set to the group view. The screen is shown first, then the
// presets run in list order: optledgergroup is switched on, which runs its click, optparydtl is
// switched off and hidden, and txtdata receives the group name. The method ledgerdtlgroup comes
// last, when all ten presets are in place.
EntryAction cashBankBook()
{
    EntryAction a = open("frminventryitem");
    a.showFirst = true;
    a.presets = {option("optledgergroup", true), option("optparydtl", false)};
    for (const Preset &p : hiddenStockOptions("optparydtl")) a.presets.push_back(p);
    a.presets.push_back(text("txtdata", "Bank Accounts"));
    a.method = QStringLiteral("ledgerdtlgroup");
    return a;
}

// The party view of the screen that cashBankBook() also opens. The two date presets carry names,
// not dates: the table is built only once, so the run-wide dates have to be read when the entry is
// run. After the presets comes the ledger lookup, and ledgerdtl is called last.
EntryAction ledger()
{
    EntryAction a = open("frminventryitem");
    a.showFirst = true;
    a.presets = {option("optparydtl", true)};
    for (const Preset &p : hiddenStockOptions("optledgergroup")) a.presets.push_back(p);
    a.presets.push_back(date("dtfrom", "MonthStartDate"));
    a.presets.push_back(date("dtto", "MonthEndDate"));
    a.ledgerLookup = true;
    a.method = QStringLiteral("ledgerdtl");
    return a;
}

// Without reopen, a second press would find the screen still loaded and its load would not run
// again, leaving the earlier statement in view.
EntryAction balanceSheet()
{
    EntryAction a = open("frmbalancesheet");
    a.reopen = true;   // the statement is built while it loads
    return a;
}

// Receipts and payments share one entry screen. The chosen option is switched on, which runs its
// click, and the opposite one is hidden so that the user is not offered it. DrillDownNumber is set
// to 0 first.
EntryAction voucher(const char *chosen, const char *hidden)
{
    return openWithPresets("frmRecptIssueEnt", {option(chosen, true), hide(hidden)}, true);
}

// Receipt and payment registers share one report screen and differ only in VoucherRegisterType,
// "R" or "I". RegisterType is a separate run-wide value and is not touched here.
EntryAction voucherRegister(const char *type)
{
    EntryAction a = open("rptPaymentReceiptReg");
    a.voucherRegisterType = QString::fromLatin1(type);
    return a;
}

} // namespace

// Describes three panels that take each other's place in one window. Display leads from Framemain
// to Framedisplye, and Account Books from there to Frameaccbook. The Exit buttons of the two inner
// panels go back one step; only the one in Framemain closes the launcher.
const LauncherTable &accountLauncherTable()
{
    static const LauncherTable table = [] {
        LauncherTable s;
        s.className = QStringLiteral("FRMmoduleACCOUNTMODULE");
        s.caption = QStringLiteral("ACCOUNT MODULE");
        s.keyPreview = true;
        s.prepareOnLoad = true;
        s.resizeControls = true;
        s.focusColours = true;
        // Command11 sits in Framemain, so the key handlers may move the focus to it only while
        // that panel is visible; in the other panels the focus stays where it is.
        s.keyFocus = QStringLiteral("Command11");
        s.keyFocusPanel = QStringLiteral("Framemain");
        s.windowKeyDown = s.windowKeyPress = s.windowKeyUp = true;
        // Unlike in the master launcher, every key of the window is passed on, whichever button
        // has the focus, so no shortcutButton is named.
        s.windowShortcutKeys = true;
        // The grid applies to each panel separately. Ten rows are needed by Frameaccbook, which
        // fills rows 0 to 9; the other two panels end at row 8.
        s.columns = 1;
        s.rows = 10;
        // The names are matched as text by inPanel(), heading(), showPanel() and keyFocusPanel, so
        // a changed spelling has to be changed in all of them. Exactly one panel starts visible.
        s.panels = {
            {QStringLiteral("Framemain"), QStringLiteral("Main Menu"), true, PanelColour},
            {QStringLiteral("Framedisplye"), QStringLiteral("Display "), false, PanelColour},
            {QStringLiteral("Frameaccbook"), QStringLiteral("Account Book"), false, PanelColour},
        };
        // Rows start again at 0 in each panel, while tab numbers run on through all three and jump
        // from 22 to 30 for the last two buttons. Those two also have colours of their own, so
        // they do not take part in the focus colouring. In Framemain the headings occupy rows 0, 2
        // and 4, between the buttons.
        s.buttons = {
            heading(0, "Label1", "Master", open("frmInvoice", true)),
            inPanel(button(0, 0, 1, "Command11", "&Accounts Info.", nothing()), "Framemain"),
            heading(2, "Label2", "Transaction", open("frmInvoice", true)),
            inPanel(button(1, 0, 3, "Command12", "Accounting &Vouchers", nothing()), "Framemain"),
            heading(4, "Label3", "Report", nothing()),
            inPanel(button(2, 0, 5, "Command14", "Profit and Loss ", open("frmprofitloosac")), "Framemain"),
            inPanel(button(3, 0, 6, "Command13", "Balance Sheet", balanceSheet()), "Framemain"),
            inPanel(button(4, 0, 7, "Command15", "Display", showPanel("Framedisplye")), "Framemain"),
            inPanel(button(5, 0, 8, "Command16", "Exit", closeLauncher()), "Framemain"),

            inPanel(button(6, 0, 0, "Command29", "Trial Balance", open("frmtrialbal")), "Framedisplye"),
            inPanel(button(7, 0, 1, "Command30", "Day Books", nothing()), "Framedisplye"),
            inPanel(button(8, 0, 2, "Command26", "Account Books", showPanel("Frameaccbook")), "Framedisplye"),
            inPanel(button(9, 0, 3, "Command31", "Statements of Acc.", nothing()), "Framedisplye"),
            inPanel(button(10, 0, 4, "Command20", "Statutory Info", nothing()), "Framedisplye"),
            inPanel(button(11, 0, 5, "Command21", "Statutory Report", nothing()), "Framedisplye"),
            inPanel(button(12, 0, 6, "Command19", "Cash/Fund Flow", nothing()), "Framedisplye"),
            inPanel(button(13, 0, 7, "Command32", "List Of Account", open("frmlistofaccount")), "Framedisplye"),
            inPanel(button(14, 0, 8, "Command22", "Exit", showPanel("Framemain")), "Framedisplye"),

            inPanel(button(15, 0, 0, "Command24", "&Cash/Bank Book", cashBankBook()), "Frameaccbook"),
            inPanel(button(16, 0, 1, "Command25", "Ledger", ledger()), "Frameaccbook"),
            inPanel(button(17, 0, 2, "Command23", "Group Summary", nothing()), "Frameaccbook"),
            inPanel(button(18, 0, 3, "Command27", "Group Vouchers", nothing()), "Frameaccbook"),
            inPanel(button(19, 0, 4, "Command28", "Sales Register", openWithRegister("rptSalesReg", "All")),
                    "Frameaccbook"),
            inPanel(button(20, 0, 5, "Command33", "Purchase Register",
                           openWithRegister("rptRawMartialPurchasereg", "Purchase")),
                    "Frameaccbook"),
            inPanel(button(21, 0, 6, "Command34", "Journal Register", nothing()), "Frameaccbook"),
            inPanel(button(22, 0, 7, "Command35", "Exit", showPanel("Framedisplye")), "Frameaccbook"),
            inPanel(button(30, 0, 8, "Command10", "TDS Report", open("rpttds")), "Frameaccbook", HighlightColour),
            inPanel(button(31, 0, 9, "Command9", "VAT Computation", open("rptTaxSummary")), "Frameaccbook",
                    0xFFFFFFFFu),
        };
        // The last two braces are the entries, filled in below, and the menu's own action, which
        // stays Nothing because the menu has entries.
        MenuDef entries{QStringLiteral("mnuTRANSACTIONENTRY"), QStringLiteral("TRANSACTION ENTRY"), {}, {}};
        entries.entries = {
            entry("ReceiptEntry", "Receipt  Voucher ", voucher("optreceipt", "optissue")),
            entry("VOUCHERENTRY", "Payment  Voucher ", voucher("optissue", "optreceipt")),
            entry("EXPENSESENTRY", "Journal Voucher ", open("frmJV", true)),
        };
        MenuDef reports{QStringLiteral("mnuREPORT"), QStringLiteral("REPORT"), {}, {}};
        // Built apart from the list because entry() always returns an enabled entry. It shares its
        // caption with EXPENSESREGISTER, which opens Rptexpences and stays enabled, so tell the
        // two apart by name.
        MenuEntryDef switchedOff = entry("JVREGISTER", "J.V.REGISTER", open("Rptjvreg"));
        switchedOff.enabled = false;   // switched off in the design: shown greyed
        reports.entries = {
            entry("RECEIPTREGISTER", "RECEIPT REGISTER", voucherRegister("R")),
            entry("PAYMENTREGISTER", "PAYMENT REGISTER", voucherRegister("I")),
            entry("OUTSTANDINGREGISTER", "OUTSTANDING REGISTER", open("rptoutstandingduedate")),
            entry("PARTYCLOSINGBALANCE", "PARTY CLOSING BALANCE", open("RptPartyclosingBal")),
            entry("DEBTORSCREDITORSLEDGER", "DEBTORS-CREDITORS LEDGER", open("rptOutStandingReg")),
            entry("BANKBOOK", "BANK BOOK", open("RptBankStatment")),
            entry("CASHBOOK", "CASH BOOK", open("Rptcashbook")),
            entry("EXPENSESREGISTER", "J.V.REGISTER", open("Rptexpences")),
            switchedOff,
        };
        // Here EXIT is a menu holding one entry that closes the launcher, whereas the master
        // launcher's exit acts directly.
        MenuDef exit{QStringLiteral("mnuEXIT"), QStringLiteral("EXIT"), {}, {}};
        exit.entries = {entry("EXIT", "EXIT", closeLauncher())};
        s.menus = {entries, reports, exit};
        return s;
    }();
    return table;
}

} // namespace launchers
