#pragma once
// The year selection: the periods of the user database's FinancialYear. Its OK fixes the period
// of the run, opens that year's company file and shows the main window.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

class frmYearSelection : public forms::Form {
    Q_OBJECT
public:
    frmYearSelection();

    forms::Label *lblHeading = nullptr;
    forms::ListBox *List1 = nullptr;
    forms::CommandButton *cmdOK = nullptr;
    forms::CommandButton *cmdCancel = nullptr;
    forms::CommandButton *cmdback = nullptr;
    forms::Label *Label2 = nullptr;

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdback_Click();
    void Label2_Click();

protected:
    void CreateControls() override;

private:
    void askFirstYear();
};

// A period is taken when its trimmed text has 21 characters and its first and last 10 characters
// (of the text as typed) read as dd/mm/yyyy dates.
bool PeriodIsValid(const QString &period);
// A valid period whose end date is not before its start date; a reversed period names no year's
// file and is refused wherever a period is typed or chosen.
bool PeriodIsInOrder(const QString &period);
// Asks for a financial year (`question`, `proposed` in the box) until one in order is typed, and
// makes its dates the run's year. The period, or empty when none was given.
QString AskFinancialYear(const QString &question, const QString &proposed);
// The next entryno of a FinancialYear table (largest + 1, 1 for an empty table), and a new row.
// table is "FinancialYear" or "usr.FinancialYear" (the user database seen from a company file).
int NextFinancialYearEntry(data::Connection &connection, const QString &table);
void InsertFinancialYear(data::Connection &connection, const QString &table, int entryno, const QString &period,
                         rt::Date start, rt::Date end);

// The values the year's choice derives, for the run state and for tests.
QString MakeYearCode(rt::Date start, rt::Date end);          // "13/14"
QString MakeYearCaption(rt::Date start, rt::Date end);       // ":-01/04/2013 To 31/03/2014)"
QString MakeInvoiceYearFilter(rt::Date start, rt::Date end, int companyCode);
QString MakeOrderYearFilter(rt::Date start, rt::Date end);
// The main window's caption from the company's name and the year caption.
QString MakeMainCaption(const QString &companyName, const QString &yearCaption);

// Opens the company file as the run's company connection (the data source ERP names the file);
// the run's report control reads through the new connection.
void OpenCompanyConnection(const QString &companyFile);
