#pragma once
// Production costing: the costing sheet's lines, write and read (a wipHeader row of type "Cost",
// its wipDetail material lines and wipCOST cost-head lines), the period cost summary, and the two
// production-side report builds (PRODUCTIONMONTLYFORGING and tmpcommen).

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace costing {

// The sheets' type as stored; found again without case.
extern const QString SheetType;

// A sum shown under a sheet's grid: two decimals, a half to the even digit, at least two digits
// before the point ("05.00").
QString totalText(double value);

// ---- The costing sheet ----------------------------------------------------------------------------

struct SheetLine {
    int srno = 0;
    QString partNo;
    QString description;
    QString unit;
    double bomQty = 0;
    double consumes = 0;
    std::int32_t material = 0;
    double stock = 0;
    double rate = 0;
    std::optional<double> amount;   // none: not yet priced
};

// The material lines of the product's production entries ("WIP") of the company in the period,
// each priced at its material's first Cenvat purchase rate.
std::vector<SheetLine> linesFromEntries(data::Connection &connection, int company, std::int32_t product,
                                        const rt::Date &from, const rt::Date &to);
// "Product Qty": the quantity of those same entries.
double producedQuantity(data::Connection &connection, int company, std::int32_t product, const rt::Date &from,
                        const rt::Date &to);

// One line per bill line that uses the material, for `quantity` of the bill's product, with the
// material's stock on hand at `asOf` (the shared stock query). A bill line whose need the stock
// does not cover is listed in `short` instead.
struct BillLines {
    std::vector<SheetLine> lines;
    int shortLines = 0;
    QString partNo;   // the material's
};
BillLines linesFromBills(data::Connection &connection, std::int32_t material, double quantity, const rt::Date &asOf);

struct CostLine {
    QString head;
    double amount = 0;
};

struct Sheet {
    std::int32_t entryNo = 0;   // the sheet changed by an edit; a new sheet's is taken at save
    rt::Date date;
    std::int32_t product = 0;
    QString partNo;             // "Product No", for the tariff heading
    double quantity = 0;
    QString operatorName;
    QString process;            // the "Machine" process by name
    QString materialTotal;      // as shown
    QString quantityTotal;
    std::vector<SheetLine> lines;
    std::vector<CostLine> costs;
};

struct SheetSave {
    QString refusal;            // empty when saved
    std::int32_t entryNo = 0;
};

// Head, material lines and cost lines in one write transaction. A new sheet takes the next
// number over every wipHeader row inside it; an edit is refused when its number is not a sheet.
SheetSave saveSheet(data::Connection &connection, int company, const Sheet &sheet, bool editing);
// False when no sheet has that number (nothing deleted).
bool deleteSheet(data::Connection &connection, std::int32_t entryNo);
// The stored sheet; false when the number is not a sheet.
bool readSheet(data::Connection &connection, std::int32_t entryNo, Sheet &sheet);
// The next number ADD proposes: the largest over every wipHeader row, plus one.
std::int32_t nextSheetNumber(data::Connection &connection);

// ---- The period cost summary --------------------------------------------------------------------------

struct Expense {
    QString name;
    QString narration;
    double amount = 0;
};

struct CostSummary {
    double sales = 0;           // "Basic Sale"
    double finished = 0;        // "FG / WIP"
    double semiFinished = 0;    // "RM Consumtion "
    double purchase = 0;        // assessable value plus freight
    std::vector<Expense> expenses;
};

CostSummary costSummary(data::Connection &connection, int company, const rt::Date &from, const rt::Date &to);
// The statement of the four figures (one row, four columns): ?1 company, ?2 from, ?3 the day after to.
QString summaryFiguresSql();

// ---- The production report ---------------------------------------------------------------------------

// Replaces the company's rows of the period (of the process alone, when given) in
// PRODUCTIONMONTLYFORGING with one row per material line of its production entries, in one
// write transaction. The number of rows written.
long long buildProductionReport(data::Connection &connection, int company, const rt::Date &from, const rt::Date &to,
                                std::optional<std::int32_t> process);
// The process code of a name as typed; 0 for none.
std::int32_t processCode(data::Connection &connection, const QString &name);

// ---- The BOM consumption report -------------------------------------------------------------------------

// Empties this connection's tmpcommen and writes the company's entries of the period (of the
// item alone, when given) with their material lines; over all items a closing row ends them.
// The number of rows written.
long long buildBomReport(data::Connection &connection, int company, const rt::Date &from, const rt::Date &to,
                         std::optional<std::int32_t> item);

} // namespace costing
