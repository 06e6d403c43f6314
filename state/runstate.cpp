/*
 * Holds the login and company connections, the end-of-run flag and its handler, and puts the
 * shared state back to its starting values. Each connection sits in a slot made on first use, and
 * callers get a reference to the object inside. Do not keep a CompanyConnection() reference across
 * setCompanyConnection or resetRunState, because both destroy the object it refers to.
 */
#include "state/runstate.h"

#include "platform/reports/reportcontrol.h"

#include <QCoreApplication>

namespace run {

namespace {
// Reports read whatever connection the run holds now, also after a year selection replaced it.
void installReportConnection()
{
    reports::ReportControl::setConnectionSource([] { return &CompanyConnection(); });
}

std::unique_ptr<data::Connection> &loginSlot()
{
    static std::unique_ptr<data::Connection> c = std::make_unique<data::Connection>();
    return c;
}
std::unique_ptr<data::Connection> &companySlot()
{
    // The comma expression installs the report source once, the first time the slot is used. As it
    // does not run a second time, resetRunState calls installReportConnection itself.
    static const bool hooked = (installReportConnection(), true);
    (void)hooked;
    static std::unique_ptr<data::Connection> c = std::make_unique<data::Connection>();
    return c;
}

std::function<void()> g_endHandler;
bool g_ended = false;
} // namespace

data::Connection &LoginConnection() { return *loginSlot(); }
data::Connection &CompanyConnection() { return *companySlot(); }

void setCompanyConnection(std::unique_ptr<data::Connection> connection)
{
    // A null argument becomes a new, unopened connection, so CompanyConnection() has an object to
    // dereference at all times.
    companySlot() = connection ? std::move(connection) : std::make_unique<data::Connection>();
}

void EndRun()
{
    // The flag is raised before the handler runs, so a handler that asks RunEnded() already gets
    // true.
    g_ended = true;
    if (g_endHandler)
        g_endHandler();
    else
        QCoreApplication::exit(0);
}

bool RunEnded() { return g_ended; }
void setEndRunHandler(std::function<void()> handler) { g_endHandler = std::move(handler); }
void resetEndRun() { g_ended = false; }

void resetRunState()
{
    // Recordsets first: they may refer to the connections.
    SharedRecordset.reset();
    UtilityRecordset.reset();
    NumberingRecordset.reset();
    WorkRecordset8.reset();
    WorkRecordset12.reset();
    SearchEnabled = false;

    // The company connection first: it may have the user database attached.
    companySlot() = std::make_unique<data::Connection>();
    loginSlot() = std::make_unique<data::Connection>();

    CurrentUserName.clear();
    CurrentUserId = CurrentRoleId = LoginUserId = 0;
    CompanyCode = 0;
    CurrentCompanyName.clear();
    SelectionDate = YearStartDate = YearEndDate = MonthStartDate = MonthEndDate = rt::Date();
    YearCode.clear();
    YearCaption.clear();
    InvoiceYearFilter.clear();
    OrderYearFilter.clear();
    CurrentModuleName.clear();
    CompanyDatabasePath.clear();
    DsnName.clear();
    DsnCreated = false;
    ProgramPath.clear();
    BasePath.clear();

    HelpResult.clear();
    HelpSearchText.clear();
    ReportFinderQuery.clear();
    LastKeyChar.clear();
    DrillDownType.clear();
    DrillDownNumber = 0;
    RegisterType.clear();
    VoucherRegisterType.clear();
    WorkLookupPartyCode = 0;
    OrderKindText.clear();
    LedgerPick.clear();
    LedgerPickKind.clear();
    WorkText.clear();
    ReportPassword.clear();
    WorkItemCode = WorkPartyCode = 0;
    PeriodFromDate = PeriodToDate = rt::Date();
    RegisterDocumentType.clear();
    SelectedDate = rt::Date();
    ItemDetailMode = false;
    PickedItemCode = PickedEmployeeNo = 0;
    ItemMonthRate = 0;

    MainReportControl = nullptr;
    installReportConnection();
    FormLayout = FormLayoutRecord();
    g_ended = false;
    // The handler goes too: a test must set its own after the reset, or EndRun leaves the real
    // event loop.
    g_endHandler = nullptr;

    PfRate = EsiRate = FpfRate = EpfRate = 0;
    BasicPercent = HraPercent = ConveyancePercent = MedicalPercent = 0;
}

} // namespace run
