// The payroll, production, CRM, marketing, sales, labour-charge, excise, 57F4, stores, quality
// and purchase launchers.
#include "app/launchers/tablebuild.h"

namespace launchers {

using namespace build;

namespace {

// The entries are taken by value and moved into the result, so the vector built at the call is not
// copied a second time. The last initialiser is empty: in these tables a menu only groups its
// entries, and the entries carry the actions. gateScreensByModule looks at the menu's own action
// as well as at those of its entries.
MenuDef menu(const char *name, const char *caption, std::vector<MenuEntryDef> entries)
{
    // QStringLiteral accepts only a string literal, and the texts arrive here as const char *, so
    // they are converted at run time. fromLatin1 turns each byte into one character, so captions
    // must stay within Latin-1.
    return {QString::fromLatin1(name), QString::fromLatin1(caption), std::move(entries), {}};
}

// The last menu of the launchers that have separate transaction and report menus. Its entry
// carries the same closeLauncher() action as their Exit buttons, so both ways out behave alike.
// The payroll launcher has a menu but does not use this one.
MenuDef exitMenu() { return menu("mnuEXIT", "EXIT", {entry("EXIT", "EXIT", closeLauncher())}); }

// The common shape of the small launchers: the window's key handlers focus the first button,
// "Exit" is the default and the cancel button.
LauncherTable smallLauncher(const char *className, const char *caption, const char *first, int rows)
{
    // The result has no buttons or menus yet; the caller adds them. Two button names are settled
    // before any button exists: the one passed as first, and "Command1". Both must turn up in the
    // caller's button list, and since they are plain text the compiler does not notice a
    // misspelling.
    LauncherTable s;
    s.className = QString::fromLatin1(className);
    s.caption = QString::fromLatin1(caption);
    s.keyFocus = QString::fromLatin1(first);
    s.windowKeyDown = s.windowKeyPress = s.windowKeyUp = true;
    s.defaultButton = s.cancelButton = QStringLiteral("Command1");
    // Two columns are part of the shape, while the row count must be one more than the highest row
    // used in either column. The store launcher passes 4 because its Command2 sits in column 0,
    // row 3, although column 1 ends at row 2.
    s.columns = 2;
    s.rows = rows;
    return s;
}

// One register screen serves several launchers, and the preset for the control CMBTYPE1 tells them
// apart: the 57F4 launcher passes "SubContractor", the purchase launcher "Supplier". The control
// is addressed by name, so renaming it on the screen needs the same change here.
EntryAction grnRegister(const char *type)
{
    return openWithPresets("rptgrnreg", {text("CMBTYPE1", type)});
}

} // namespace

// The launcher functions of this file share one pattern. The lambda fills the table on the first
// call, and the function-local static keeps it until the program ends. Later calls return the same
// object, so a caller may keep the reference or its address, as gateScreensByModule does while it
// walks the tables. The table is const once built, so any change belongs inside the lambda.
const LauncherTable &payrollLauncherTable()
{
    static const LauncherTable table = [] {
        LauncherTable s;
        // This name ties the table to its module: gateScreensByModule compares it with the
        // launcher name in frmmain1::modules(), and the comparison is case-sensitive. If the two
        // differ, the screens offered below no longer receive that module's column.
        s.className = QStringLiteral("FRMmodulePAYROLLMODULE");
        s.caption = QStringLiteral("PAYROLL MODULE");
        // The table is filled field by field because smallLauncher would also set keyFocus and the
        // three window key flags, which stay at their defaults here.
        s.defaultButton = s.cancelButton = QStringLiteral("Command1");
        s.columns = 2;
        s.rows = 7;
        // The first number is the position in the list; the next two are column and row, counted
        // from 0 and so kept below the columns and rows set above. List order and place on the
        // grid are independent: Exit is number 9 but stands in column 1, row 5, beneath numbers
        // 10, 11 and 12 in rows 2 to 4.
        s.buttons = {
            button(0, 0, 0, "Command2", "&DESIGNATION/GRADE MASTER", open("frmDesgMst")),
            button(1, 0, 1, "CMDINVENTRY", "&BRANCH MASTER", open("frmbranch")),
            button(2, 0, 2, "CMDPOVSDISPATCH", "BANK MASTER", open("frmpartyMaster")),
            button(3, 0, 3, "CMDTAXSUMMERY", "&CHANGE RATE/TAX ", open("frmtaxMst")),
            button(4, 0, 4, "CMDSALESREGISTER", "&PROFESSIONAL TAX SLAB", open("frmPtTaxMst")),
            button(5, 0, 5, "CMDPOREGISTER", "PAY SLIP ENTRY", open("frmPaySlipEntry")),
            button(6, 0, 6, "LABOURCHAGRE", "COMPANY MASTER", open("frmClientMaster")),
            button(7, 1, 0, "CMDGRINFORLABOURCHARGES", "DEPARTMENT MASTER", open("frmDeptMst")),
            button(8, 1, 1, "CMDCUSTMOERPOENTRY", "&EMPLOYEE MASTER", open("frmEmpMst")),
            button(9, 1, 5, "Command1", "Exit", closeLauncher()),
            button(10, 1, 2, "Command3", "PAY SHEET REPORT", open("frmPaySheetReg")),
            button(11, 1, 3, "Command4", "PAY SLIP REPORT", open("frmPaySlipRpt")),
            // The second "BANK MASTER" has no action.
            button(12, 1, 4, "Command5", "BANK MASTER", nothing()),
        };
        // Nothing else opens the advance entry, the leave application, the bank statement or the
        // salary report.
        s.menus = {menu("mnutran", "tran",
                        {entry("EmployeeMaster", "Employee Master", open("frmEmpMst")),
                         entry("AdvanceEntry", "Advance Entry", open("frmAdvance")),
                         entry("LeaveApplication", "Leave Application", open("frmLeaveAppln")),
                         entry("BankSalaryStatement", "Bank Salary Statement", open("frmBankSalaryRpt")),
                         entry("EmployeeSalaryReport", "Employee Salary Report", open("frmEmpSalRpt"))})};
        return s;
    }();
    return table;
}

const LauncherTable &productionLauncherTable()
{
    static const LauncherTable table = [] {
        LauncherTable s;
        s.className = QStringLiteral("FRMmodulePRODUCTIONMODULE");
        s.caption = QStringLiteral("PRODUCTION MODULE");
        s.keyFocus = QStringLiteral("cmdproductionentrywip");
        // Only key-press and key-up are switched on. smallLauncher would switch on key-down as
        // well, so it does not fit this table.
        s.windowKeyPress = s.windowKeyUp = true;
        // Key-up has a button name of its own here, apart from the one in keyFocus. Both must
        // match names in the list below.
        s.keyUpFocusButton = QStringLiteral("CMDINVENTRY");
        s.defaultButton = s.cancelButton = QStringLiteral("cmdProductionreport");
        s.columns = 2;
        s.rows = 3;
        // Number 5 is last in the list yet fills column 0, row 2, which gives three buttons in
        // each column. FRMWIP is opened with the extra argument true both here and in the menu;
        // change the two together, or the button and its entry will open the screen differently.
        s.buttons = {
            button(0, 0, 0, "cmdproductionentrywip", "production entry wip", open("FRMWIP", true)),
            button(1, 0, 1, "CMDTRANSFERENTRY", "TRANSFER STOCK", open("frmtransferstock")),
            button(2, 1, 0, "CMDPRODUCTIONCOST", "PRODUCTION COST", open("frmproductioncosting")),
            button(3, 1, 1, "CMDINVENTRY", "INVENTRY", open("frminventryitem")),
            button(4, 1, 2, "CMDEXIT", "Exit", closeLauncher()),
            button(5, 0, 2, "cmdProductionreport", "Production Report", open("frmproductionreport")),
        };
        // Two costing screens are in play: PRODUCTION COSTING opens FRMcosting, while PRODUCTION
        // COST and the button open frmproductioncosting. FRMcosting and frmbomreport have no
        // button, so their entries are this launcher's only way to them, and also the only thing
        // that gives them the production module's column in gateScreensByModule.
        s.menus = {
            menu("mnuTRANSACTIONENTRY", "TRANSACTION ENTRY",
                 {entry("PRODUCTIONENTRY", "PRODUCTION ENTRY/WIP", open("FRMWIP", true)),
                  entry("TRANSFERSTOCK", "TRANSFER STOCK", open("frmtransferstock")),
                  entry("PRODUCTIONCOSTING", "PRODUCTION COSTING", open("FRMcosting"))}),
            menu("mnuREPORTS", "REPORTS",
                 {entry("frmproductioncosting1", "PRODUCTION COST", open("frmproductioncosting")),
                  entry("INVENTRY", "INVENTRY", open("frminventryitem")),
                  entry("BOMREPORT", "BOM REPORT", open("frmbomreport"))}),
            exitMenu(),
        };
        return s;
    }();
    return table;
}

const LauncherTable &crmLauncherTable()
{
    static const LauncherTable table = [] {
        LauncherTable s;
        s.className = QStringLiteral("FRMMODULECRM");
        s.caption = QStringLiteral("FRMMODULECRM");
        // Only this table and the excise table choose a background; the others keep the default of
        // LauncherTable.
        s.background = LauncherTable::CrmPicture;
        s.columns = 1;
        s.rows = 4;
        // With no menus, these four targets are all that the table adds for its module. Button
        // names are no guide to what they open: F7F4OUTWARD opens FRMCRMENTRY here, while the
        // button of that name in the 57F4 table opens rptChallanReg.
        s.buttons = {
            button(0, 0, 0, "F7F4OUTWARD", "&DAILY ENTRY", open("FRMCRMENTRY")),
            button(1, 0, 1, "CMDF7F4INWARD", "&SCHEDULE ENTRY", open("frmSchedule")),
            button(2, 0, 2, "CMD57F4OUTWARD", "&PROCESS SHEET", open("FRMPROCESSSHEETMASTER")),
            button(3, 0, 3, "Command1", "&CHART REPORT", open("rptchartreport")),
        };
        return s;
    }();
    return table;
}

const LauncherTable &marketingLauncherTable()
{
    static const LauncherTable table = [] {
        // Since its one button has no action, this table offers no further screen to gate. The
        // launcher itself is still gated, because gateScreensByModule adds the launcher name
        // before it looks at any button.
        LauncherTable s;
        s.className = QStringLiteral("FRMmoduleMARKETING");
        s.caption = QStringLiteral("MARKETING  MODULE");
        s.resizeControls = true;
        s.columns = 1;
        s.rows = 1;
        // The system has no quotation entry: the button has no action.
        s.buttons = {button(0, 0, 0, "Command1", "&Qoutation", nothing())};
        return s;
    }();
    return table;
}

const LauncherTable &salesLauncherTable()
{
    static const LauncherTable table = [] {
        // The name passed here must stay that of button 0 below, as it becomes keyFocus. The 6
        // matches column 1, which runs from row 0 to row 5.
        LauncherTable s = smallLauncher("FRMmoduleSALES", "SALES MODULE", "CMDSALESORDERCUSTOMERPO", 6);
        // rptSalesReg is shared between launchers, and the register name passed along is what
        // differs: "Excise" here, "Labour Charges" in the labour-charge launcher. Copying a line
        // from one table to the other without changing that name would open the wrong register.
        s.buttons = {
            button(0, 0, 0, "CMDSALESORDERCUSTOMERPO", "&SALES ORDER CUSTOMER PO", open("frmPO")),
            button(1, 0, 1, "CMDSALESINOICE", "&SALES INVOICE", open("frmInvoice", true)),
            button(2, 0, 2, "CMDINVOICEPRIN", "&INVOICE PRINT", open("rptInvoice")),
            button(3, 1, 0, "CMDPOREISTER", "&PO REGISTER", open("rptPOReg")),
            button(4, 1, 1, "CMDSALESREGISTER", "&SALES REGISTER", openWithRegister("rptSalesReg", "Excise")),
            button(5, 1, 2, "CMDTAXSUMMERY", "&TAX SUMMERY", open("rptTaxSummary")),
            button(6, 1, 3, "CMDPOREGISTER", "&PO VS DESPTCH", open("frmPoVsDispatchReport")),
            button(7, 1, 4, "CMDINVENTRY", "&INVENTRY", open("frminventryitem")),
            button(8, 1, 5, "Command1", "Exit", closeLauncher()),
        };
        // Each button's screen is repeated here with the same arguments, so that both routes open
        // it alike. frmClosePO and rptQuotationDetail have no button; dropping their entries would
        // also drop them from the screens that the sales module is allowed.
        s.menus = {
            menu("mnuTRANSACTIONENTRY", "TRANSACTION ENTRY",
                 {entry("SALESORDERCUSTOMERPO", "SALES ORDER/CUSTOMER PO", open("frmPO")),
                  entry("SALESINVOICE", "SALES INVOICE", open("frmInvoice", true)),
                  entry("INVOICEPRINT", "INVOICE PRINT", open("rptInvoice")),
                  entry("CLOSEPO", "Close PO", open("frmClosePO"))}),
            menu("mnuREPORTS", "REPORTS",
                 {entry("POREGISTER", "PO REGISTER", open("rptPOReg")),
                  entry("SALESREGISTER", "SALES REGISTER", openWithRegister("rptSalesReg", "Excise")),
                  entry("TAXSUMMERY", "TAX SUMMERY", open("rptTaxSummary")),
                  entry("POVSDESPTCH", "PO VS DESPTCH", open("frmPoVsDispatchReport")),
                  entry("QUOTATIONREGISTER", "QUOTATION REGISTER", open("rptQuotationDetail")),
                  entry("INVENTRY", "INVENTRY", open("frminventryitem"))}),
            exitMenu(),
        };
        return s;
    }();
    return table;
}

const LauncherTable &labourChargeLauncherTable()
{
    static const LauncherTable table = [] {
        LauncherTable s = smallLauncher("FRMmoduleLI", "LABOUR CHARGES", "CMDCUSTMOERPOENTRY", 6);
        // Kept in one place because the button and the menu entry need the same action: frmPO with
        // cmbpotype set to "Labour Charges". The sales launcher opens the same frmPO with no
        // preset, so this text is the whole difference between the two ways in.
        const EntryAction labourOrder = openWithPresets("frmPO", {text("cmbpotype", "Labour Charges")});
        // rptPOReg, rptTaxSummary and frmPoVsDispatchReport are also offered by the sales
        // launcher. Each screen therefore collects a column from both modules, and a user allowed
        // either one may open it. Removing a line here takes away only the labour-charge side.
        s.buttons = {
            button(0, 0, 0, "CMDCUSTMOERPOENTRY", "&CUSTOMER PO ENTRY", labourOrder),
            button(1, 0, 1, "CMDGRINFORLABOURCHARGES", "&GRIN FOR LABOUR  CHARGES", open("frmMaterialReceipt", true)),
            button(2, 0, 2, "LABOURCHAGRE", "&LABOUR CHARGE INVOICE", open("frmInvoice", true)),
            button(3, 1, 0, "CMDPOREGISTER", "&PO REGISTER", open("rptPOReg")),
            button(4, 1, 1, "CMDSALESREGISTER", "&SALES REGISTER", openWithRegister("rptSalesReg", "Labour Charges")),
            button(5, 1, 2, "CMDTAXSUMMERY", "&TAX SUMMERY", open("rptTaxSummary")),
            button(6, 1, 3, "CMDPOVSDISPATCH", "&PO VS DISPATCH", open("frmPoVsDispatchReport")),
            button(7, 1, 4, "CMDINVENTRY", "&INVENTRY", open("frminventryitem")),
            button(8, 1, 5, "Command1", "Exit", closeLauncher()),
            button(9, 0, 3, "Command2", "&INWARD-OUTWARD  REGISTER", open("rptINOUTREGISTER")),
        };
        // rptINOUTREGISTER has a button but no entry here, so the menus are not the full list of
        // what this launcher opens. gateScreensByModule reads buttons and menus for that reason.
        s.menus = {
            menu("mnuTRANSACTIONENTRY", "TRANSACTION ENTRY",
                 {entry("CUSTOMERPOENTRY", "CUSTOMER PO ENTRY(FOR LABOUR)", labourOrder),
                  entry("GRINFORLABOURCHARGES", "GRIN FOR LABOUR CHARGES", open("frmMaterialReceipt", true)),
                  // No action; its button twin opens the invoice.
                  entry("LABOURCHARGESINVOICE", "LABOUR CHARGES INVOICE", nothing())}),
            menu("mnuREPORTS", "REPORTS",
                 {entry("POREGISTER", "PO REGISTER", open("rptPOReg")),
                  entry("SALESREGISTER", "SALES REGISTER", openWithRegister("rptSalesReg", "Labour Charges")),
                  entry("TAXSUMMERY", "TAX SUMMERY", open("rptTaxSummary")),
                  entry("POVSDISPATCH", "PO VS DISPATCH", open("frmPoVsDispatchReport")),
                  entry("INVENTRY", "INVENTRY", open("frminventryitem"))}),
            exitMenu(),
        };
        return s;
    }();
    return table;
}

const LauncherTable &exciseLauncherTable()
{
    static const LauncherTable table = [] {
        LauncherTable s;
        s.className = QStringLiteral("FRMmoduleEXCISE");
        s.caption = QStringLiteral("EXCISE MODULE");
        s.background = LauncherTable::PlainColour;
        // No other table in this file sets ownWindows, while resizeControls is shared with the
        // marketing launcher.
        s.ownWindows = true;
        s.resizeControls = true;
        s.keyFocus = QStringLiteral("CMDCOMBINEACDEBITMONTLY");
        // The three key flags are the same as in smallLauncher, but the rest of that shape does
        // not fit: it fixes two columns and makes Command1 both the default and the cancel button.
        // This table has three columns and names no default button.
        s.windowKeyDown = s.windowKeyPress = s.windowKeyUp = true;
        s.cancelButton = QStringLiteral("CMDRG23PART1PART2");
        s.columns = 3;
        s.rows = 6;
        // Columns 0 and 1 are full with six buttons each, and column 2 holds three, which makes
        // 15. In column 2 the list order is not the order on screen: number 13, the exit button,
        // stands in row 2, below number 14 in row 1.
        s.buttons = {
            button(0, 0, 0, "CMDCOMBINEACDEBITMONTLY", "&COMBINE AC DEBIT MONTLY", open("CombinedAccountDebit")),
            button(1, 0, 1, "CMDPLACREDITENTRY", "PLA CREDIT ENTRY", open("frmPLACredit")),
            button(2, 0, 2, "CMDSERVICETAXCREDIT", "&SERVICE TAX CREDIT", open("frmSerTaxCredit")),
            button(3, 0, 3, "cmddailystock", "&DAILY STOCK AC D.S,A.RG1", open("FrmRptDSA")),
            button(4, 0, 4, "CMDER1", "&ER1", open("RPTER1")),
            button(5, 0, 5, "CMDRG23PART1PART2", "&RG23 PARI-PART2", open("frmCombinedAccoutCreditRegister")),
            button(6, 1, 0, "CMDPALREGISTER", "PLA REGISTER", open("frmTr6Rep")),
            button(7, 1, 1, "CCMDSERVICETAX", "&SERVICE TAX REGISTER", open("frmservicetaxreg")),
            button(8, 1, 2, "CMDCAPITALGOODSREGISTER", "&CAPITAL GOODS REGISTER", open("frmCapitalGoodRegister")),
            button(9, 1, 3, "CMDARE1AND", "&A,R,E,1AND.A.R.DA", open("RptARE11")),
            button(10, 1, 4, "CMDANNEXAREIV", "&ANNEXARE  FOR 57F4", open("rptannexure")),
            button(11, 1, 5, "CMDANNEXARE", "&ANNEXARE FOR  LABOUR CHARAE", open("frmAnnexureD")),
            button(12, 2, 0, "CMDCENVATMONTHLYMONTHLY", "&CENVAT MONTHLY EXTRACT", open("frmCenvatMonthlyExtact")),
            button(13, 2, 2, "Command1", "&EXIT", closeLauncher()),
            button(14, 2, 1, "Command2", "&ER6", open("frmer6")),
        };
        // The PLA credit, PLA debit and Cenvat debit registers all open rptPlaCreditReg, and the
        // text preset into lblName is the only difference between the three actions, so those
        // texts must stay distinct. Several reports, such as rptPlaRegister, rptPLAReg and
        // frmPLAmonthlyExtact, are reached from this menu alone. The reverse holds for frmer6,
        // which has a button but no entry.
        s.menus = {
            menu("mnuTRANSACTIONENTRY", "TRANSACTION ENTRY",
                 {entry("COMBINE", "COMBINE A/C  DEBIT MONTLY", open("CombinedAccountDebit")),
                  entry("PLACREDITENTRY", "PLA CREDIT ENTRY", open("frmPLACredit")),
                  entry("SERVICETAXCREDIT", "SERVICE TAX CREDIT", open("frmSerTaxCredit"))}),
            menu("mnuREPORTS", "REPORTS",
                 {entry("DAILYSTOCKA", "DAILY STOCK A/C (D.S.A. RG1)", open("FrmRptDSA")),
                  entry("ER1", "ER1", open("RPTER1")),
                  entry("RG23", "RG23 PART1-PART2", open("frmCombinedAccoutCreditRegister")),
                  entry("PLAREGISTER", "PLA REGISTER", open("frmTr6Rep")),
                  entry("PLAREGISTERBALANCE", "PLA REGISTER WITH BALANCE", open("rptPlaRegister")),
                  entry("SERVICETAXREGISTER", "SERVICE TAX REGISTER", open("frmservicetaxreg")),
                  entry("CAPITALGOODSREGISTER", "CAPITAL GOODS REGISTER", open("frmCapitalGoodRegister")),
                  entry("ARE", "A.R.E.1 AND A.R.3A", open("RptARE11")),
                  entry("ANNEXUREIV", "ANNEXURE IV(FOR LABOUR CHARGE)", open("rptannexure")),
                  entry("ANNEXURED", "ANNEXURE D (FOR 57F4)", open("frmAnnexureD")),
                  entry("CENVATMONTHLYEXTRACT", "CENVAT MONTHLY EXTRACT", open("frmCenvatMonthlyExtact")),
                  entry("CENVATREGISTER", "CENVAT REGISTER", open("rptCenvatRegister")),
                  entry("CENVATCREDITREGISTER", "CENVAT CREDIT REGISTER", open("rptCenvatCreditRegister")),
                  entry("PLAREGISTERBYDATE", "PLA REGISTER BY DATE", open("rptPLAReg")),
                  entry("PLAMONTHLYEXTRACT", "PLA MONTHLY EXTRACT", open("frmPLAmonthlyExtact")),
                  entry("PLACREDITREGISTER", "PLA CREDIT REGISTER",
                        openWithPresets("rptPlaCreditReg", {text("lblName", "PLA Credit Register")})),
                  entry("PLADEBITREGISTER", "PLA DEBIT REGISTER",
                        openWithPresets("rptPlaCreditReg", {text("lblName", "PLA Debit Register")})),
                  entry("CENVATDEBITREGISTER", "CENVAT DEBIT REGISTER",
                        openWithPresets("rptPlaCreditReg", {text("lblName", "Cenvat Debit Register")}))}),
            exitMenu(),
        };
        return s;
    }();
    return table;
}

const LauncherTable &f57F4LauncherTable()
{
    static const LauncherTable table = [] {
        // Five rows are needed because column 1 runs from row 0 to row 4, while column 0 uses just
        // two.
        LauncherTable s = smallLauncher("FRMmodule57F4", "57F4 MODULE", "CMD57F4OUTWARD", 5);
        // The entry screens stand in column 0, the reports and Exit in column 1. The two registers
        // work differently: the outward one has its own screen, rptChallanReg, while the inward
        // one goes through grnRegister and so opens the shared rptgrnreg with its type preset.
        s.buttons = {
            button(0, 0, 0, "CMD57F4OUTWARD", "&57F4 OUTWARD ENTRY", open("frm57A4", true)),
            button(1, 0, 1, "CMDF7F4INWARD", "&57F4INWARD ENTRY", open("frmInwMain", true)),
            button(2, 1, 3, "CMDINVENTRYREPORT", "&INVENTRY REPORT", open("frminventryitem")),
            button(3, 1, 0, "F7F4OUTWARD", "&F7F4 OUTWARD REGISTER", open("rptChallanReg")),
            button(4, 1, 1, "F7F4INWARD", "&F7F4 INWARD REGISTER", grnRegister("SubContractor")),
            button(5, 1, 2, "F7F4OUTWARDINWARD", "&F7F4 OUTWARD- INWARD REGISTER", open("rptOutwardInward")),
            button(6, 1, 4, "Command1", "Exit", closeLauncher()),
        };
        // The inward register entry calls grnRegister with the same type as its button; a change
        // to one needs the other. FrmOutwardPacking has no button and is offered only here.
        s.menus = {
            menu("mnuTRANSACTIONENTRY", "TRANSACTION ENTRY",
                 {entry("F57F4MODULE", "57F4 OUTWARD ENTRY", open("frm57A4", true)),
                  entry("INWARDMODULE", "57F4 INWARD ENTRY", open("frmInwMain", true)),
                  entry("OUTWARDPACKING", "OUTWARD PACKING ENTRY", open("FrmOutwardPacking"))}),
            menu("mnuREPORTS", "REPORTS",
                 {entry("INVENTRYREPORT", "INVENTRY REPORT", open("frminventryitem")),
                  entry("F7F4OUTWARDREGISTER", "F7F4 OUTWARD REGISTER", open("rptChallanReg")),
                  entry("INWARDREGISTER", "F7F4 INWARD REGISTER", grnRegister("SubContractor")),
                  entry("OUTWARDINWARDREGISTER", "F7F4 OUTWARD-INWARD REGISTER", open("rptOutwardInward"))}),
            exitMenu(),
        };
        return s;
    }();
    return table;
}

const LauncherTable &storeLauncherTable()
{
    static const LauncherTable table = [] {
        LauncherTable s = smallLauncher("FRMmoduleSTOREMODULE", "STORE MODULE", "CMDISSUESLIPENTRY", 4);
        // Number 6 was given column 0, row 3, so it appears under the other entry screens although
        // it follows Exit in the list. frmGINEntry is also offered by the purchase launcher with
        // the same arguments, so either module opens it.
        s.buttons = {
            button(0, 0, 0, "CMDISSUESLIPENTRY", "&ISSUE TO PRODUCTION", open("FrmIssueSlip", true)),
            button(1, 0, 1, "CMDGRINENTRY", "&GRIN ENTRY", open("frmGINEntry", true)),
            button(2, 0, 2, "CMDDELIVERYCHALLAN", "&DELIVERY CHALLAN", open("FRMDELIVERYCHALLAN", true)),
            // The register's type combo is left as it is.
            button(3, 1, 0, "CMDGRINREGISTER", "&GRIN REGISTER", open("rptgrnreg")),
            button(4, 1, 1, "CMDINVENTRY", "&INVENTRY", open("frminventryitem")),
            button(5, 1, 2, "Command1", "Exit", closeLauncher()),
            button(6, 0, 3, "Command2", "&REC.FROM PRODUCTION", open("FRMRECFROMPRODUCTION")),
        };
        // FRMRECFROMPRODUCTION is missing from these menus, which leaves its button as the one
        // place where the store launcher offers it.
        s.menus = {
            menu("mnuTRANSACTIONENTRY", "TRANSACTION ENTRY",
                 {entry("ISSUESLIP", "ISSUE SLIP ENTRY", open("FrmIssueSlip", true)),
                  entry("GRINENTRY", "GRIN ENTRY", open("frmGINEntry", true)),
                  entry("DELIVERYCHALLAN", "DELIVERY CHALLAN", open("FRMDELIVERYCHALLAN", true))}),
            menu("mnuREPORTS", "REPORTS",
                 {// No action; its button twin opens the register.
                  entry("GRINREGISTER", "GRIN REGISTER", nothing()),
                  entry("INVENTRY", "INVENTRY", open("frminventryitem"))}),
            exitMenu(),
        };
        return s;
    }();
    return table;
}

const LauncherTable &qualityLauncherTable()
{
    static const LauncherTable table = [] {
        LauncherTable s = smallLauncher("FRMmoduleQUALITYMODULE", "QUALIULE", "CMDTESTMASTER", 6);
        // The button captioned REJECTION opens frmInvoice with the same arguments as the sales and
        // labour-charge launchers use for their invoices. That screen therefore collects the
        // quality module's column too.
        s.buttons = {
            button(0, 0, 0, "CMDTESTMASTER", "&TEST MASTER", open("frmtest")),
            button(1, 0, 1, "CMDTESTITEMQUALITYMASTER", "&TEST ITEM QUALITY MASTER", open("frmTESTITEMQUALITY")),
            button(2, 0, 2, "CMDINWARDGOODSINSPECTIONRM", "&INWARD GOODS INSPECTION RM",
                   open("FRMINWARDGOODSINSPECTION")),
            button(3, 0, 3, "CMDFINISHGOODS", "&FINISH GOODS  INSPECTION", open("FRMFINISHEDGOODSINSPECTION")),
            button(4, 0, 4, "CMDINSPECTION", "&INSPECTION ENTRY", open("FrmInspectionReport")),
            button(5, 0, 5, "CMDREJETION", "&REJECTION", open("frmInvoice", true)),
            button(6, 1, 0, "CMDINSPECTIONREPORT", "&INSPECTION REPORT", open("rptInspectionreport")),
            // RegisterType keeps its value.
            button(7, 1, 1, "CMDREJECTION", "&REJECTION REPORT", open("rptSalesReg")),
            button(8, 1, 2, "Command1", "Exit", closeLauncher()),
        };
        // The two inspection reports are different screens: the button opens rptInspectionreport,
        // this menu opens frminspectionrpt. The complaint and feedback entries and the complaint
        // report have no buttons, so they depend on these entries.
        s.menus = {
            menu("mnuTRANSACTIONENTRY", "TRANSACTION ENTRY",
                 {entry("TESTMASTER", "TEST MASTER", open("frmtest")),
                  entry("TESTITEMQUALITYMASTER", "TEST ITEM -QUALITY MASTER", open("frmTESTITEMQUALITY")),
                  entry("INWARDGOODSINSPECTION", "INWARD  GOODS INSPECTION (RM)", open("FRMINWARDGOODSINSPECTION")),
                  entry("FINISHGOODSINSPECTION", "FINISH GOODS INSPECTION ", open("FRMFINISHEDGOODSINSPECTION")),
                  entry("INSPECTIONENTRY", "INSPECTION ENTRY", open("FrmInspectionReport")),
                  entry("PARTYREJECTION", "REJECTION", open("frmInvoice", true)),
                  entry("CUSTOMERCOMPLAINT", "CUSTOMER COMPLAINT", open("frmcomplententry")),
                  entry("CUSTOMERFEEDBACK", "CUSTOMER FEEDBACK", open("FrmFeddBkEntry"))}),
            menu("mnuREPORTS", "REPORTS",
                 {entry("INSPECTIOREPORT", "INSPECTION REPORT", open("frminspectionrpt")),
                  entry("COMPLAINTREPORT", "COMPLAINT REPORT", open("rptComplaintReport")),
                  // No action; its button twin opens the sales register.
                  entry("PARTYREJECTIONRPT", " REJECTION REPORT", nothing())}),
            exitMenu(),
        };
        return s;
    }();
    return table;
}

const LauncherTable &purchaseLauncherTable()
{
    static const LauncherTable table = [] {
        LauncherTable s = smallLauncher("FRMmodulePURCHASEMODULE", "PURCHASE MODULE", "CMDSUPPLIERPOENTRY", 6);
        // smallLauncher leaves this flag alone, so it is set on the returned table. No other
        // launcher in this file sets it.
        s.keyPreview = true;
        // The numbers in the button names follow neither the list nor the grid: Command5 is number
        // 1 and Command2 is number 4. Code that looks for a button should go by its exact name.
        s.buttons = {
            button(0, 0, 0, "CMDSUPPLIERPOENTRY", " SUPPLIER PO ENTRY", open("frmPOIssue")),
            button(1, 0, 1, "Command5", "GIRN ENTERY", open("frmGINEntry", true)),
            button(2, 0, 2, "Command4", "BILL PASSING", open("frmPurchase", true)),
            button(3, 1, 0, "Command3", "PO REGISTER", open("rptPORegSupplier")),
            button(4, 1, 1, "Command2", "GIRN REGISTER", grnRegister("Supplier")),
            button(5, 1, 2, "Command7", "PURCHASE REGISTER", openWithRegister("rptRawMartialPurchasereg", "Purchase")),
            button(6, 1, 3, "Command8", "PENDING PURCHASE", open("rptGINpendinReg")),
            button(7, 1, 4, "Command9", "INVENTRY", open("frminventryitem")),
            button(8, 1, 5, "Command1", "Exit", closeLauncher()),
        };
        // PENDING PURCHASE does nothing here, so the button alone gives rptGINpendinReg its place
        // among the purchase module's screens. FrmSubContractPo is the opposite case, offered by
        // an entry without a button.
        s.menus = {
            menu("mnuTRANSACTIONENTRIES", "TRANSACTION ENTRIES",
                 {entry("SUPPLIERPO", "SUPPLIER PO ENTRY", open("frmPOIssue")),
                  entry("GIRNSUPPLIER", "GIRN ENTRY", open("frmGINEntry", true)),
                  entry("BILLPASSING", "BILL PASSING", open("frmPurchase", true)),
                  entry("SUBCONTRACTORWO", "SUB CONTRACTOR WORK ORDER", open("FrmSubContractPo"))}),
            menu("mnuREPORTS", "REPORTS",
                 {entry("POREGISTER", "PO REGISTER", open("rptPORegSupplier")),
                  // No action; the button twins open their registers.
                  entry("GIRNREGISTER", "GIRN REGISTER", nothing()),
                  entry("PURCHASEREGISTER", "PURCHASE REGISTER",
                        openWithRegister("rptRawMartialPurchasereg", "Purchase")),
                  entry("PENDINGPURCHASE", "PENDING PURCHASE", nothing()),
                  entry("INVENTRY", "INVENTRY", open("frminventryitem"))}),
            exitMenu(),
        };
        return s;
    }();
    return table;
}

} // namespace launchers
