#pragma once
// The run-wide state: set at login, company and year selection, read by every screen. One place,
// below the shared procedures and the screens, reset as a whole between tests.

#include "platform/data/connection.h"
#include "platform/data/recordset.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace reports {
class ReportControl;
} // namespace reports

namespace run {

// The user database, open for the whole run.
data::Connection &LoginConnection();
// The company database of the chosen year. The object always exists; before a year is chosen it is
// closed, so a lookup fails with the closed-connection error.
data::Connection &CompanyConnection();
// A year selection replaces the company connection with a new one.
void setCompanyConnection(std::unique_ptr<data::Connection> connection);

// Signed-in user. The administrator check replaces CurrentUserId/CurrentRoleId; LoginUserId never
// changes after the login (the usercode of every written row).
inline QString CurrentUserName;
inline int CurrentUserId = 0;
inline int CurrentRoleId = 0;
inline int LoginUserId = 0;

// Company and year.
inline int CompanyCode = 0;           // the clientcode written into and filtered on
inline QString CurrentCompanyName;
inline rt::Date SelectionDate;
inline rt::Date YearStartDate;
inline rt::Date YearEndDate;
inline QString YearCode;             // "13/14" for the year 2013-14
inline QString YearCaption;
inline rt::Date MonthStartDate;
inline rt::Date MonthEndDate;
inline QString InvoiceYearFilter;
inline QString OrderYearFilter;
inline QString CurrentModuleName;
inline QString CompanyDatabasePath;   // the chosen year's company file
inline QString DsnName;               // the data source name that resolves to it
inline bool DsnCreated = false;

// The program folder (read once at start) and its parent, BasePath.
inline QString ProgramPath;
inline QString BasePath;

// Values handed from one screen to another.
inline QStringList HelpResult;        // the lookup window's chosen row; element 0 empty = none
inline QString HelpSearchText;        // the lookup window's search text after its last change
inline QString ReportFinderQuery;     // the query the report finder lists, set by its opener
inline QString LastKeyChar;
inline QString DrillDownType;
inline double DrillDownNumber = 0;
inline QString RegisterType;
inline QString VoucherRegisterType;   // "R" or "I"
inline int WorkLookupPartyCode = 0;
inline QString OrderKindText;        // the kind box of the sales order screen, as last read
inline QString LedgerPick;
inline QString LedgerPickKind;
inline QString WorkText;
// The report database password the goods inward print hands its report; empty unless set.
inline QString ReportPassword;
inline int WorkItemCode = 0;
inline int WorkPartyCode = 0;
// The period a ledger, register or final-account screen last used; the stock statement's load
// takes it while WorkLookupPartyCode is not 0.
inline rt::Date PeriodFromDate;
inline rt::Date PeriodToDate;
inline QString RegisterDocumentType;  // the bill kind a register's month row hands to the ledger view
inline rt::Date SelectedDate;          // the date of the register row drilled into
inline bool ItemDetailMode = false;   // the stock statement views offer their print while on
// The stock statement's second pick: the item of a vendor-wise view, and the employee of the
// purchase-versus-issue view (kept apart, so an employee's number is never read as an item).
inline int PickedItemCode = 0;
inline int PickedEmployeeNo = 0;
inline double ItemMonthRate = 0;      // the item's rate for the month of the period's end

// Recordsets kept by the shared procedures.
inline std::unique_ptr<data::Recordset> SharedRecordset;
inline std::unique_ptr<data::Recordset> UtilityRecordset;
inline std::unique_ptr<data::Recordset> NumberingRecordset;
inline std::unique_ptr<data::Recordset> WorkRecordset8;
inline std::unique_ptr<data::Recordset> WorkRecordset12;
inline bool SearchEnabled = false;

// Payroll rates, 0 until LoadPayrollRates first succeeds.
inline double PfRate = 0;
inline double EsiRate = 0;
inline double FpfRate = 0;
inline double EpfRate = 0;
inline double BasicPercent = 0;
inline double HraPercent = 0;
inline double ConveyancePercent = 0;
inline double MedicalPercent = 0;

// The end of the run: EndRun sets the flag and calls the handler (the program leaves its event
// loop; tests put their own handler in place). Nothing is closed or saved first.
void EndRun();
bool RunEnded();
void setEndRunHandler(std::function<void()> handler);
void resetEndRun();

// The main window's report control, which the screens print through while the main window is open.
inline reports::ReportControl *MainReportControl = nullptr;

// The layout record of the screen frame: the window prepared or resized last owns it.
struct FormLayoutRecord {
    bool ResizeEnabled = false;
    double LayoutHeight = 0, LayoutWidth = 0;          // twips, when recorded
    int ControlCount = 0;
    // Entries 1..ControlCount (index 0 unused), in the window's control order; empty (Null-like)
    // entries stay at their default for a control that has no such position.
    std::vector<double> LayoutTops, LayoutLefts, LayoutBottoms, LayoutRights;
    int LayoutIndex = 1;
    double ResizedHeight = 0, ResizedWidth = 0, HeightRatio = 0, WidthRatio = 0;
};
inline FormLayoutRecord FormLayout;

// Back to the state of a fresh run: connections closed, every value cleared (tests).
void resetRunState();

} // namespace run
