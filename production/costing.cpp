#include "production/costing.h"
#include "common/savelocks.h"

#include "common/inpututils.h"
#include "common/stockonhand.h"
#include "production/materiallines.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

namespace costing {

const QString SheetType = QStringLiteral("Cost");

namespace {

double number(const rt::Variant &v) { return v.isNull() ? 0 : v.toDouble(); }
rt::Variant day(const rt::Date &d) { return rt::Variant(d.datePart()); }
rt::Variant dayAfter(const rt::Date &d) { return rt::Variant(rt::Date(d.datePart().serial() + 1)); }

// The production entries' types: costing sheets, transfers and receipts are not production.
const QString ProductionTypes =
    QStringLiteral("h.type COLLATE NOCASE IN ('WIP', 'SINGLE', 'MANUFACTURE SLIP', 'MANUAL')");

// The part number, a line break and the description of the item joined as `alias` (only the
// break for no item).
QString itemText(const QString &alias)
{
    return QStringLiteral("ltrim(rtrim(coalesce(%1.PartNo, ''))) || char(13, 10) || ltrim(rtrim(coalesce(%1.Description, '')))")
        .arg(alias);
}

} // namespace

QString totalText(double value) { return rt::Format(rt::Variant(money::halfEven(value, 2)), QStringLiteral("00.00")); }

// ---- The costing sheet ------------------------------------------------------------------------------

std::vector<SheetLine> linesFromEntries(data::Connection &connection, int company, std::int32_t product,
                                        const rt::Date &from, const rt::Date &to)
{
    data::Recordset rs(
        connection,
        QStringLiteral("SELECT d.srno, p.PartNo, p.Description, d.grade, d.weight, d.productqty, d.MaterialProdCode, "
                       "(SELECT i.rate FROM InvDtl i WHERE i.purchasetype = 'Cenvat' COLLATE NOCASE "
                       "AND i.productcode = d.MaterialProdCode ORDER BY i.entryno, i.rowid LIMIT 1) "
                       "FROM wipHeader h JOIN wipDetail d ON d.entryno = h.EntryNO "
                       "LEFT JOIN ProductMaster p ON p.ProductCode = d.MaterialProdCode "
                       "WHERE h.productcode = ? AND h.type = 'WIP' COLLATE NOCASE AND h.clientcode = ? "
                       "AND h.EntryDate >= ? AND h.EntryDate < ? ORDER BY h.EntryDate, h.EntryNO, d.srno, d.rowid"),
        {product, company, day(from), dayAfter(to)});
    std::vector<SheetLine> lines;
    for (; !rs.EOF(); rs.MoveNext()) {
        SheetLine l;
        production::readMaterialColumns(rs, l);
        l.rate = number(rs.value(7));
        l.amount = l.rate * l.consumes;
        lines.push_back(l);
    }
    return lines;
}

double producedQuantity(data::Connection &connection, int company, std::int32_t product, const rt::Date &from,
                        const rt::Date &to)
{
    return number(connection.scalar(QStringLiteral("SELECT sum(productqty) FROM wipHeader WHERE productcode = ? "
                                                   "AND type = 'WIP' COLLATE NOCASE AND clientcode = ? "
                                                   "AND EntryDate >= ? AND EntryDate < ?"),
                                    {product, company, day(from), dayAfter(to)}));
}

BillLines linesFromBills(data::Connection &connection, std::int32_t material, double quantity, const rt::Date &asOf)
{
    BillLines out;
    data::Recordset item(connection, QStringLiteral("SELECT PartNo, Description FROM ProductMaster WHERE ProductCode = ?"),
                         {material});
    QString description;
    if (!item.EOF()) {
        out.partNo = rt::Trim(item.value(0).toStringOr());
        description = rt::Trim(item.value(1).toStringOr());
    }
    const double rate = number(connection.scalar(
        QStringLiteral("SELECT d.rate FROM InvHead h JOIN InvDtl d ON d.entryno = h.entryno WHERE h.exciseflag = 1 "
                       "AND h.purchasetype = 'Cenvat' COLLATE NOCASE AND d.productcode = ? "
                       "ORDER BY h.entryno, d.rowid LIMIT 1"),
        {material}));
    const double available = stock::onHand(connection, material, asOf);
    data::Recordset rs(connection,
                       QStringLiteral("SELECT srno, grade, weight FROM BOMDetail WHERE MaterialProdCode = ? ORDER BY rowid"),
                       {material});
    for (; !rs.EOF(); rs.MoveNext()) {
        const double weight = number(rs.value(2));
        const double required = quantity * weight;
        if (required > available) {
            ++out.shortLines;
            continue;
        }
        SheetLine l;
        l.srno = int(number(rs.value(0)));
        l.partNo = out.partNo;
        l.description = description;
        l.unit = rs.value(1).toStringOr();
        l.bomQty = weight;
        l.consumes = required;
        l.material = material;
        l.stock = available;
        l.rate = rate;
        out.lines.push_back(l);
    }
    return out;
}

std::int32_t nextSheetNumber(data::Connection &connection)
{
    LockNumbering(connection, QStringLiteral("wipHeader"));
    return std::int32_t(number(connection.scalar(QStringLiteral("SELECT max(EntryNO) FROM wipHeader")))) + 1;
}

SheetSave saveSheet(data::Connection &connection, int company, const Sheet &sheet, bool editing)
{
    data::Transaction transaction(connection);
    SheetSave out;
    if (editing) {
        data::lockFor(connection, QStringLiteral("document:wipheader:%1").arg(sheet.entryNo));
        const rt::Variant type =
            connection.scalar(QStringLiteral("SELECT type FROM wipHeader WHERE EntryNO = ? LIMIT 1"), {sheet.entryNo});
        if (type.isNull() || rt::Trim(type.toString()).compare(SheetType, Qt::CaseInsensitive) != 0) {
            out.refusal = QStringLiteral("Entry No. %1 Is Not A Costing Sheet. It Cannot Be Saved Over.").arg(sheet.entryNo);
            return out;
        }
        out.entryNo = sheet.entryNo;
    } else {
        out.entryNo = nextSheetNumber(connection);
    }
    const data::Params head{rt::Variant(sheet.date.datePart()),
                            sheet.product,
                            company,
                            sheet.quantity,
                            sheet.operatorName,
                            sheet.process,
                            SheetType,
                            sheet.partNo,
                            money::halfEven(NumericValue(sheet.materialTotal), 2),
                            money::halfEven(NumericValue(sheet.quantityTotal), 2),
                            out.entryNo};
    const QString values = QStringLiteral(
        "?, ?, ?, ?, ?, coalesce((SELECT ProcessCode FROM ProcessMaster WHERE ProcessName = ? LIMIT 1), 0), ?, "
        "coalesce((SELECT chptcode FROM ProductMaster WHERE PartNo = ? LIMIT 1), 0), ?, ?");
    const QString columns =
        QStringLiteral("EntryDate, productcode, clientcode, productqty, oprator, machine, type, ChptCode, TXTAMT, TotalQty");
    if (editing)
        connection.execute(QStringLiteral("UPDATE wipHeader SET (%1) = (%2) WHERE EntryNO = ?").arg(columns, values), head);
    else
        connection.execute(QStringLiteral("INSERT INTO wipHeader (%1, EntryNO) VALUES (%2, ?)").arg(columns, values), head);

    connection.execute(QStringLiteral("DELETE FROM wipDetail WHERE entryno = ?"), {out.entryNo});
    int srno = 0;
    for (const SheetLine &l : sheet.lines)
        connection.execute(QStringLiteral("INSERT INTO wipDetail (srno, entryno, MaterialProdCode, grade, weight, "
                                          "productqty, stock, rate, amount, clientcode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           {++srno, out.entryNo, l.material, l.unit, l.bomQty, l.consumes, l.stock, l.rate,
                            l.amount ? rt::Variant(*l.amount) : rt::Variant(0.0), company});
    connection.execute(QStringLiteral("DELETE FROM wipCOST WHERE entryno = ?"), {out.entryNo});
    srno = 0;
    for (const CostLine &c : sheet.costs)
        connection.execute(QStringLiteral("INSERT INTO wipCOST (srno, entryno, MaterialProdCode, amount, clientcode) "
                                          "VALUES (?, ?, coalesce((SELECT CostNo FROM CostheadTbl WHERE CostHead = ? "
                                          "ORDER BY rowid LIMIT 1), 0), ?, ?)"),
                           {++srno, double(out.entryNo), c.head, c.amount, company});
    transaction.commit();
    return out;
}

bool deleteSheet(data::Connection &connection, std::int32_t entryNo)
{
    data::Transaction transaction(connection);
    data::lockFor(connection, QStringLiteral("document:wipheader:%1").arg(entryNo));
    if (connection.execute(QStringLiteral("DELETE FROM wipHeader WHERE EntryNO = ? AND type = ? COLLATE NOCASE"),
                           {entryNo, SheetType}) == 0)
        return false;
    connection.execute(QStringLiteral("DELETE FROM wipDetail WHERE entryno = ?"), {entryNo});
    connection.execute(QStringLiteral("DELETE FROM wipCOST WHERE entryno = ?"), {entryNo});
    transaction.commit();
    return true;
}

bool readSheet(data::Connection &connection, std::int32_t entryNo, Sheet &sheet)
{
    data::Recordset head(connection,
                         QStringLiteral("SELECT h.EntryDate, h.productcode, p.PartNo, h.productqty, h.oprator, "
                                        "(SELECT ProcessName FROM ProcessMaster WHERE ProcessCode = h.machine LIMIT 1), "
                                        "h.TXTAMT, h.TotalQty FROM wipHeader h "
                                        "LEFT JOIN ProductMaster p ON p.ProductCode = h.productcode "
                                        "WHERE h.EntryNO = ? AND h.type = ? COLLATE NOCASE LIMIT 1"),
                         {entryNo, SheetType});
    if (head.EOF())
        return false;
    sheet = Sheet{};
    sheet.entryNo = entryNo;
    if (!head.value(0).isNull())
        sheet.date = head.value(0).toDate();
    sheet.product = std::int32_t(number(head.value(1)));
    sheet.partNo = rt::Trim(head.value(2).toStringOr());
    sheet.quantity = number(head.value(3));
    sheet.operatorName = rt::Trim(head.value(4).toStringOr());
    sheet.process = rt::Trim(head.value(5).toStringOr());
    sheet.materialTotal = totalText(number(head.value(6)));
    sheet.quantityTotal = totalText(number(head.value(7)));

    data::Recordset lines(connection,
                          QStringLiteral("SELECT d.srno, p.PartNo, p.Description, d.grade, d.weight, d.productqty, "
                                         "d.MaterialProdCode, d.stock, d.rate, d.amount FROM wipDetail d "
                                         "LEFT JOIN ProductMaster p ON p.ProductCode = d.MaterialProdCode "
                                         "WHERE d.entryno = ? ORDER BY d.srno"),
                          {entryNo});
    for (; !lines.EOF(); lines.MoveNext()) {
        SheetLine l;
        production::readMaterialColumns(lines, l);
        l.stock = number(lines.value(7));
        l.rate = number(lines.value(8));
        l.amount = number(lines.value(9));
        sheet.lines.push_back(l);
    }
    data::Recordset costs(connection,
                          QStringLiteral("SELECT (SELECT CostHead FROM CostheadTbl WHERE CostNo = c.MaterialProdCode LIMIT 1), "
                                         "c.amount FROM wipCOST c WHERE c.entryno = ? ORDER BY c.srno"),
                          {entryNo});
    for (; !costs.EOF(); costs.MoveNext())
        sheet.costs.push_back({costs.value(0).toStringOr(), number(costs.value(1))});
    return true;
}

// ---- The period cost summary ----------------------------------------------------------------------------

QString summaryFiguresSql()
{
    // Batch numbers are whole numbers, so an entry is classed by its bill instead: semi-finished
    // when a bill of its product and version is of that kind, finished goods otherwise (no bill,
    // no version, or any other kind). Each line counts once, in one figure.
    return QStringLiteral(
        "SELECT (SELECT coalesce(sum(assamt), 0) FROM InvHead WHERE invtype = 'EI' COLLATE NOCASE "
        "AND entrytype = 'Invoice' COLLATE NOCASE AND clientcode = ?1 AND chlndt >= ?2 AND chlndt < ?3), "
        "coalesce(sum(CASE WHEN x.semi THEN 0 ELSE x.amount END), 0), "
        "coalesce(sum(CASE WHEN x.semi THEN x.amount ELSE 0 END), 0), "
        "(SELECT coalesce(sum(assamt), 0) + coalesce(sum(freight), 0) FROM InvHead WHERE invtype = 'SupPurchase' "
        "COLLATE NOCASE AND entrytype = 'Purchase' COLLATE NOCASE AND clientcode = ?1 AND chlndt >= ?2 AND chlndt < ?3) "
        "FROM (SELECT d.amount AS amount, EXISTS (SELECT 1 FROM BOMHeader b WHERE b.partycode = h.productcode "
        "AND b.txtstep = h.txtstep AND b.type = 'SEMI FINISH GOODS' COLLATE NOCASE) AS semi "
        "FROM wipHeader h JOIN wipDetail d ON d.entryno = h.EntryNO WHERE h.type = 'WIP' COLLATE NOCASE "
        "AND h.clientcode = ?1 AND h.EntryDate >= ?2 AND h.EntryDate < ?3) x");
}

CostSummary costSummary(data::Connection &connection, int company, const rt::Date &from, const rt::Date &to)
{
    CostSummary out;
    const data::Params period{company, day(from), dayAfter(to)};
    data::Recordset figures(connection, summaryFiguresSql(), period);
    out.sales = number(figures.value(0));
    out.finished = number(figures.value(1));
    out.semiFinished = number(figures.value(2));
    out.purchase = number(figures.value(3));

    // Vouchers marked as direct expenses, or booked to a ledger of that group or a group under it.
    data::Recordset rs(
        connection,
        QStringLiteral("WITH RECURSIVE direct(code) AS (SELECT GroupCode FROM GroupMaster WHERE GroupName = "
                       "'Direct Expenses' COLLATE NOCASE UNION SELECT g.GroupCode FROM GroupMaster g JOIN direct ON "
                       "g.under = direct.code) "
                       "SELECT (SELECT partyname FROM PartyMaster WHERE partycode = v.custcode LIMIT 1), v.Narration, "
                       "v.totalamt FROM PayRecHeader v WHERE v.clientcode = ?1 AND v.entrydate >= ?2 AND v.entrydate < ?3 "
                       "AND (v.PAYTYPE1 = 'DIRECT EXPENSES' COLLATE NOCASE OR v.custcode IN (SELECT partycode FROM "
                       "PartyMaster WHERE groupcode IN (SELECT code FROM direct))) ORDER BY v.rowid"),
        period);
    for (; !rs.EOF(); rs.MoveNext())
        out.expenses.push_back({rt::Trim(rs.value(0).toStringOr()), rs.value(1).toStringOr(), number(rs.value(2))});
    return out;
}

// ---- The production report -------------------------------------------------------------------------------

std::int32_t processCode(data::Connection &connection, const QString &name)
{
    return std::int32_t(number(connection.scalar(
        QStringLiteral("SELECT ProcessCode FROM ProcessMaster WHERE ProcessName = ? ORDER BY rowid LIMIT 1"), {name})));
}

long long buildProductionReport(data::Connection &connection, int company, const rt::Date &from, const rt::Date &to,
                                std::optional<std::int32_t> process)
{
    // Beside other desks' saves, one build of the stored report at a time: two would each empty
    // the period and then both write their rows.
    data::Transaction transaction(connection);
    data::lockFor(connection, QStringLiteral("report:productionmonthlyforging"));
    data::Params params{company, day(from), dayAfter(to)};
    if (process)
        params.push_back(*process);
    // Either build replaces every row of the period, so the print shows this build alone: a
    // machine-wise build its process, with its own running totals.
    // A table holding this period's rows alone (the period built again) is emptied whole
    // (Connection::emptyTable), where the ranged DELETE takes out each of a year's rows and its
    // index entry, one at a time. A row of another company or period is one of six ranges of the
    // date index, each looked at for one row: a test of every row read the whole table.
    const bool othersKept =
        connection
            .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM PRODUCTIONMONTLYFORGING WHERE clientcode < ?1) "
                                   "OR EXISTS (SELECT 1 FROM PRODUCTIONMONTLYFORGING WHERE clientcode > ?1) "
                                   "OR EXISTS (SELECT 1 FROM PRODUCTIONMONTLYFORGING WHERE clientcode IS NULL) "
                                   "OR EXISTS (SELECT 1 FROM PRODUCTIONMONTLYFORGING WHERE clientcode = ?1 AND EntryDate < ?2) "
                                   "OR EXISTS (SELECT 1 FROM PRODUCTIONMONTLYFORGING WHERE clientcode = ?1 AND EntryDate >= ?3) "
                                   "OR EXISTS (SELECT 1 FROM PRODUCTIONMONTLYFORGING WHERE clientcode = ?1 AND EntryDate IS NULL)"),
                    {company, day(from), dayAfter(to)})
            .toBool();
    if (othersKept)
        connection.execute(QStringLiteral("DELETE FROM PRODUCTIONMONTLYFORGING WHERE clientcode = ?1 AND EntryDate >= ?2 "
                                          "AND EntryDate < ?3"),
                           {company, day(from), dayAfter(to)});
    else
        connection.emptyTable(QStringLiteral("PRODUCTIONMONTLYFORGING"));
    // The latest rate of each item on an invoice or bill of a kind: the document entered last, its
    // first line of the item. Taken once for every item, not looked up again for each line (a
    // server without statistics walked the documents backwards for each of a year's lines), and
    // set beside the item's master row (`pp`), which the lines join by code: a file indexes the
    // item list once, a server hashes it; a subquery of each line into a rate list was a search of
    // the whole list for each line there, and a file scanned a rate list joined straight.
    const QString latest = QStringLiteral(
        "%1 AS MATERIALIZED (SELECT r.item, r.rate FROM (SELECT i.productcode AS item, i.rate AS rate, "
        "row_number() OVER (PARTITION BY i.productcode ORDER BY v.entryno DESC, i.rowid) AS n "
        "FROM InvDtl i JOIN InvHead v ON v.entryno = i.entryno AND v.CHLNNO = i.chlnno "
        "WHERE v.entrytype = '%2' COLLATE NOCASE AND v.invtype = '%3' COLLATE NOCASE) r WHERE r.n = 1)");
    // The entry's sales value, tonnage and heat treatment stand on its first material line, so a
    // running total counts them once. Amounts to two decimals (tonnage three) as Format rounds a
    // printed figure: on the decimal digits, a half away from zero. An item never sold or bought
    // goes to its master rate at once (its document amount would round to nothing): each figure
    // rounded costs a server a text made and read back.
    // A stored date orders by its bytes on both engines: a server otherwise compares each pair of
    // dates through the database's locale. The total runs over the company's rows (?1, one group).
    const QString order = QStringLiteral("day COLLATE BINARY, entryno, hrow, srno, drow");
    const data::Connection::RunningTotal total =
        connection.runningTotal(QStringLiteral("sales - rm - ht"), QStringLiteral("?1"), order);
    const QString sql =
        QStringLiteral(
            "INSERT INTO PRODUCTIONMONTLYFORGING (PRODUCTCODE, ENTRYTYPE, EntryDate, MACHINE, SHIFT, NETWT, GRWT, PRODQTY, "
            "TONNAGE, RATEPERPC, RMCOST, HTCOST, NETCONVERSION, CUMMUNATIVE, itemcode, ENTRYNO, clientcode) "
            "WITH %3, %4, %5, "
            "pp AS MATERIALIZED (SELECT p.ProductCode AS code, p.weight, p.txtcut, p.rate, p.DSAPageNo, p.chptcode57, "
            "(SELECT ei.rate FROM ei WHERE ei.item = p.ProductCode) AS eirate, "
            "(SELECT li.rate FROM li WHERE li.item = p.ProductCode) AS lirate, "
            "(SELECT sp.rate FROM sp WHERE sp.item = p.ProductCode) AS sprate FROM ProductMaster p), "
            // Each entry of the period and its first material line, where its sales value stands: one
            // search of the entry's lines, where numbering every line by a window copied each row
            // of the year through the window's buffer (a fifth of the statement's work on a file).
            // It carries the entry's own columns the lines need: read again by rowid, a server scanned
            // and hashed the year's entries a second time.
            "firsts AS MATERIALIZED (SELECT h.rowid AS hrow, h.EntryNO AS EntryNO, h.productcode AS productcode, "
            "h.productionincharge AS productionincharge, h.EntryDate AS EntryDate, h.machine AS machine, h.shift AS shift, "
            "h.productqty AS productqty, (SELECT x.rowid FROM wipDetail x WHERE x.entryno = h.EntryNO "
            "ORDER BY x.srno, x.rowid LIMIT 1) AS drow FROM wipHeader h "
            "WHERE h.clientcode = ?1 AND h.EntryDate >= ?2 AND h.EntryDate < ?3 AND %1%2), "
            "src AS (SELECT h.productcode AS product, h.productionincharge AS kind, h.EntryDate AS day, "
            "h.machine AS machine, h.shift AS shift, coalesce(p.weight, 0) AS netwt, coalesce(p.txtcut, 0) AS grwt, "
            "coalesce(h.productqty, 0) AS qty, d.MaterialProdCode AS material, h.EntryNO AS entryno, "
            "(d.rowid = h.drow) AS firstline, d.srno AS srno, d.rowid AS drow, h.hrow AS hrow, "
            "coalesce(p.rate, 0) AS itemrate, coalesce(p.DSAPageNo, 0) AS licost, coalesce(p.chptcode57, 0) AS htrate, "
            "coalesce(m.rate, 0) AS materialrate, p.code AS pcode, m.code AS mcode, p.eirate AS peirate, "
            "p.lirate AS plirate, m.sprate AS msprate "
            "FROM firsts h JOIN wipDetail d ON d.entryno = h.EntryNO "
            "LEFT JOIN pp p ON p.code = h.productcode "
            "LEFT JOIN pp m ON m.code = d.MaterialProdCode), "
            // An item missing from the master still takes its rate from the documents.
            "path AS (SELECT s.*, "
            "CASE WHEN s.pcode IS NULL THEN (SELECT ei.rate FROM ei WHERE ei.item = s.product) ELSE s.peirate END AS eirate, "
            "CASE WHEN s.pcode IS NULL THEN (SELECT li.rate FROM li WHERE li.item = s.product) ELSE s.plirate END AS lirate, "
            "CASE WHEN s.mcode IS NULL THEN (SELECT sp.rate FROM sp WHERE sp.item = s.material) ELSE s.msprate END AS sprate, "
            "(s.kind IS NOT NULL AND s.kind <> 'Labour Charge' COLLATE BINARY) AS material_path "
            "FROM src s), "
            // Only the columns written or sorted on are kept: each priced row is sorted and held
            // for the running total, and the rates and codes beside it were copied each time. The
            // priced rows are a query of their own (Connection::runningTotal's source), each figure
            // worked once: stored first (MATERIALIZED), each row was written and read again before
            // it was sorted, and a file kept a window's buffer of them for the running total.
            "priced AS (SELECT x.product, x.kind, x.day, x.machine, x.shift, x.netwt, x.grwt, x.qty, "
            "x.material, x.entryno, x.hrow, x.srno, x.drow, "
            "CASE WHEN NOT x.firstline THEN 0 "
            "WHEN x.material_path AND x.eirate IS NULL THEN CAST(format((x.itemrate * x.qty), '0.00') AS REAL) "
            "WHEN x.material_path THEN coalesce(nullif(CAST(format((x.eirate * x.qty), '0.00') AS REAL), 0), "
            "CAST(format((x.itemrate * x.qty), '0.00') AS REAL)) "
            "WHEN x.lirate IS NULL THEN CAST(format((x.licost * x.qty), '0.00') AS REAL) "
            "ELSE coalesce(nullif(CAST(format((x.lirate * x.qty), '0.00') AS REAL), 0), "
            "CAST(format((x.licost * x.qty), '0.00') AS REAL)) END AS sales, "
            "CASE WHEN x.material_path AND x.sprate IS NULL THEN CAST(format((x.materialrate * x.grwt * x.qty), '0.00') AS REAL) "
            "WHEN x.material_path THEN coalesce(nullif(CAST(format((x.sprate * x.grwt * x.qty), '0.00') AS REAL), 0), "
            "CAST(format((x.materialrate * x.grwt * x.qty), '0.00') AS REAL)) ELSE 0 END AS rm, "
            "CASE WHEN NOT x.firstline THEN 0 ELSE CAST(format((x.htrate * x.netwt * x.qty), '0.00') AS REAL) END AS ht, "
            "CASE WHEN NOT x.firstline THEN 0 ELSE CAST(format((x.netwt * x.qty / 1000), '0.000') AS REAL) END AS tonnage FROM path x%6) "
            "SELECT product, kind, day, machine, shift, netwt, grwt, qty, tonnage, sales, rm, ht, sales - rm - ht, %7, "
            "material, entryno, ?1 FROM priced%8")
            .arg(ProductionTypes, process ? QStringLiteral(" AND h.machine = ?4") : QString(),
                 QString(latest).arg(QStringLiteral("ei"), QStringLiteral("Invoice"), QStringLiteral("EI")),
                 QString(latest).arg(QStringLiteral("li"), QStringLiteral("Invoice"), QStringLiteral("LI")),
                 QString(latest).arg(QStringLiteral("sp"), QStringLiteral("Purchase"), QStringLiteral("SupPurchase")),
                 total.source, total.sum, total.tail);
    // Every value written is a column of a checked table of the same type and size (wipHeader's,
    // wipDetail's), the company's code, or a figure the statement casts or sums: the table's checks
    // cannot refuse one, and on a file they were a third of the build (13 typeof tests and a date
    // pattern for each of a year's rows). The file leaves them out for this statement alone.
    // Into the table emptied whole, a server builds its indexes once after the rows are in.
    const long long rows = othersKept ? connection.executeUnchecked(sql, params)
                                      : connection.fillEmptied(QStringLiteral("PRODUCTIONMONTLYFORGING"), sql, params);
    transaction.commit();
    return rows;
}

// ---- The BOM consumption report ----------------------------------------------------------------------------

long long buildBomReport(data::Connection &connection, int company, const rt::Date &from, const rt::Date &to,
                         std::optional<std::int32_t> item)
{
    data::Transaction transaction(connection, data::Transaction::WorkTablesOnly{});
    connection.execute(QStringLiteral("DELETE FROM tmpcommen"));
    data::Params params{company, day(from), dayAfter(to), rt::Variant(from.datePart()), rt::Variant(to.datePart())};
    QString ofItem;
    if (item) {
        params.push_back(*item);
        ofItem = QStringLiteral(" AND h.productcode = ?6");
    }
    // An entry row's srno: one more than the material rows written before it.
    const QString sql =
        QStringLiteral(
            "INSERT INTO tmpcommen (srno, Date1, a4, a101, a5, a111, a121, CMPNAME, Address, a2, a3, EntryDate, EntryDate1) "
            "WITH e AS MATERIALIZED (SELECT h.EntryNO, h.EntryDate, h.productcode, h.productqty, "
            "row_number() OVER (ORDER BY h.productcode, h.EntryDate, h.EntryNO, h.rowid) AS k FROM wipHeader h "
            "WHERE h.clientcode = ?1 AND h.EntryDate >= ?2 AND h.EntryDate < ?3 "
            "AND coalesce(h.type, '') <> 'Cost' COLLATE NOCASE%1), "
            "rows AS (SELECT e.k, 0 AS sub, e.EntryDate AS date1, %2 AS a4, coalesce(e.productqty, 0) AS a101, "
            "NULL AS a5, NULL AS a111, NULL AS a121 FROM e LEFT JOIN ProductMaster p ON p.ProductCode = e.productcode "
            "UNION ALL SELECT e.k, d.rowid, NULL, NULL, NULL, %3, coalesce(d.productqty, 0), coalesce(d.weight, 0) "
            "FROM e JOIN wipDetail d ON d.entryno = e.EntryNO LEFT JOIN ProductMaster m ON m.ProductCode = d.MaterialProdCode) "
            "SELECT CASE WHEN r.sub = 0 THEN 1 + sum(CASE WHEN r.sub > 0 THEN 1 ELSE 0 END) OVER (ORDER BY r.k, r.sub ROWS UNBOUNDED PRECEDING) END, "
            "r.date1, r.a4, r.a101, r.a5, r.a111, r.a121, co.Name, co.Address, "
            "CASE WHEN co.rowid IS NULL THEN NULL ELSE %4 END, CASE WHEN co.rowid IS NULL THEN NULL ELSE %5 END, "
            "CASE WHEN co.rowid IS NULL THEN NULL ELSE ?4 END, CASE WHEN co.rowid IS NULL THEN NULL ELSE ?5 END "
            "FROM rows r LEFT JOIN (SELECT rowid, Name, Address FROM ClientMaster ORDER BY rowid LIMIT 1) co ON 1 = 1 "
            "ORDER BY r.k, r.sub")
            .arg(ofItem, itemText(QStringLiteral("p")), itemText(QStringLiteral("m")),
                 item ? QStringLiteral("(SELECT ltrim(rtrim(coalesce(PartNo, ''))) FROM ProductMaster WHERE ProductCode = ?6 LIMIT 1)")
                      : QStringLiteral("NULL"),
                 item ? QStringLiteral("(SELECT ltrim(rtrim(coalesce(Description, ''))) FROM ProductMaster WHERE ProductCode = ?6 "
                                       "LIMIT 1)")
                      : QStringLiteral("NULL"));
    long long rows = connection.execute(sql, params);
    if (!item)
        rows += connection.execute(QStringLiteral("INSERT INTO tmpcommen (CMPNAME, Address, EntryDate, EntryDate1) "
                                                  "SELECT Name, Address, ?1, ?2 FROM ClientMaster ORDER BY rowid LIMIT 1"),
                                   {rt::Variant(from.datePart()), rt::Variant(to.datePart())});
    transaction.commit();
    return rows;
}

} // namespace costing
