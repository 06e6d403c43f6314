/*
 * Owns the run's two database connections and puts the run's shared state back to its starting
 * values. Each connection sits in a slot that is filled from its first use on, so the accessors
 * can hand out a reference without testing for null; code that replaces one must keep that so.
 */
#include "app/runstate.h"

namespace app {

namespace {
std::unique_ptr<data::Connection> &loginSlot()
{
    static std::unique_ptr<data::Connection> c = std::make_unique<data::Connection>();
    return c;
}
std::unique_ptr<data::Connection> &companySlot()
{
    static std::unique_ptr<data::Connection> c = std::make_unique<data::Connection>();
    return c;
}
} // namespace

data::Connection &LoginConnection() { return *loginSlot(); }
data::Connection &CompanyConnection() { return *companySlot(); }

// Takes ownership and destroys the connection it replaces, so a reference got earlier from
// CompanyConnection() is no longer valid. A null pointer puts a new Connection in the slot.
void setCompanyConnection(std::unique_ptr<data::Connection> connection)
{
    companySlot() = connection ? std::move(connection) : std::make_unique<data::Connection>();
}

void resetRunState()
{
    // Recordsets first: they may refer to the connections.
    SharedRecordset.reset();
    UtilityRecordset.reset();
    NumberingRecordset.reset();
    WorkRecordset8.reset();
    WorkRecordset12.reset();
    SearchEnabled = false;

    // New objects rather than empty slots, since LoginConnection() and CompanyConnection()
    // dereference without a test.
    loginSlot() = std::make_unique<data::Connection>();
    companySlot() = std::make_unique<data::Connection>();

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
    LedgerPick.clear();
    LedgerPickKind.clear();
    WorkText.clear();
    WorkItemCode = WorkPartyCode = 0;

    PfRate = EsiRate = FpfRate = EpfRate = 0;
    BasicPercent = HraPercent = ConveyancePercent = MedicalPercent = 0;
}

} // namespace app
