#include "common/references.h"

#include "platform/data/locks.h"
#include "platform/runtime/error.h"

#include <QStringList>

namespace references {

namespace {

using enum Kind;
using enum OnDelete;

// The tax columns hold a tax by its ledger's partycode, and by its TaxCode on rows written before
// the tax ledgers were rebuilt: they are listed under both kinds, and a tax delete asks for both
// values.
constexpr Reference kReferences[] = {
    // Parties named by documents: orders, goods-inward notes, bills (opening bills included).
    {"POHeader", "CustCode", Party, Refuse},
    {"GINHead", "supCode", Party, Refuse},
    {"InvHead", "partycode", Party, Refuse},
    {"InvHead", "dealercode", Party, Refuse},
    {"PODetail", "custcode", Party, Refuse},
    {"PODetail", "PARTYCODE", Party, Refuse},
    {"wipHeader", "partycode", Party, Refuse},
    {"wipDetail", "partycode", Party, Refuse},
    {"PROCESSSHEETHEAD", "partycode", Party, Refuse},
    {"CRMHEAD", "partycode", Party, Refuse},
    {"ScheduleDTL", "partycode", Party, Refuse},
    {"PayRecHeader", "custcode", Party, Refuse},
    {"PayRecDtl", "LEDGERCODE", Party, Refuse},
    {"ConsignorMst", "partycode", Party, Refuse},
    {"ProductMaster", "partycode", Party, Refuse},
    // An invoice or WIP entry writes the customer's row of each item with no opening; left
    // behind after its documents went, it would keep the party for ever.
    {"opparty", "PARTYCODE", Party, Refuse, nullptr, "coalesce(OPQTY, 0) = 0 AND coalesce(opvalue, 0) = 0"},
    {"InspectionReport", "CustCode", Party, Refuse},
    {"ComplaintEntry", "custcode", Party, Refuse},
    {"FeedBackEntry", "custId", Party, Refuse},
    {"PackHead", "PartyCode", Party, Refuse},
    {"PAYROLLEmpMast", "BANKCODE", Party, Refuse}, // an employee's bank is a ledger

    // Voucher types (account heads) named by invoices, bills, notes and challans.
    {"InvHead", "acno", VoucherType, Refuse},
    {"GINHead", "acno", VoucherType, Refuse},

    // Ledgers named by postings and documents.
    {"account", "ledgercode", Ledger, Refuse},
    {"PayRecHeader", "ledgercode", Ledger, Refuse},
    {"InvHead", "ledgercode", Ledger, Refuse},
    {"InvHead", "TAXCODE", Ledger, Refuse},
    {"InvDtl", "TAXCODE", Ledger, Refuse},
    {"GINHead", "ledgercode", Ledger, Refuse},
    {"POHeader", "oano", Ledger, Refuse},
    {"PartyMaster", "tdscode", Ledger, Refuse, "partycode"},
    {"opledger", "PARTYCODE", Ledger, DeleteWith},

    // Items.
    {"InvDtl", "productcode", Item, Refuse},
    {"GINdetl", "materialcode", Item, Refuse}, // a test's code on inspection rows: refusing is safe
    {"PODetail", "productcode", Item, Refuse},
    {"GINHead", "PRODUCTCODE", Item, Refuse},
    {"wipHeader", "productcode", Item, Refuse},
    {"wipDetail", "MaterialProdCode", Item, Refuse},
    {"wipDetail", "ITEMCODE", Item, Refuse},
    {"BOMHeader", "partycode", Item, Refuse}, // a bill's parent item, whatever the name says
    {"BOMDetail", "MaterialProdCode", Item, Refuse},
    {"BOMDetail", "productcode", Item, Refuse},
    {"TESTHEAD", "partycode", Item, Refuse}, // the item of a test plan, whatever the name says
    {"PROCESSSHEETHEAD", "PRODUCTCODE", Item, Refuse},
    {"CRMHEAD", "PRODUCTCODE", Item, Refuse},
    {"ScheduleDTL", "PRODUCTCODE", Item, Refuse},
    {"OPDSAPRODUCT", "Productcode", Item, DeleteWith},
    {"DSAItemCarry", "Productcode", Item, DeleteWith},
    // Party-wise opening stock of the item: left behind, it would be the opening stock of the
    // next item, which takes the deleted highest code.
    {"opparty", "Productcode", Item, DeleteWith},
    {"PackHead", "PartCode", Item, Refuse},

    // Units.
    {"InvDtl", "UnitCode", Unit, Refuse},
    {"PODetail", "unitcode", Unit, Refuse},
    {"GINdetl", "unitcode", Unit, Refuse},
    {"PackDtl", "UnitCode", Unit, Refuse},
    // Items and headings carrying a unit hold it too: the next unit takes a deleted highest code.
    {"ProductMaster", "UnitCode", Unit, Refuse},
    {"ChptMast", "UnitCode", Unit, Refuse},

    // Taxes.
    {"InvHead", "TAXCODE", Tax, Refuse},
    {"InvDtl", "TAXCODE", Tax, Refuse},
    {"PartyMaster", "taxcode", Tax, Keep}, // the tax's own ledger stays when the tax goes

    // Processes: job-work documents, production entries (their machine is a process), process
    // sheets and daily entries.
    {"InvHead", "processcode", Process, Refuse},
    {"InvDtl", "processcode", Process, Refuse},
    {"wipHeader", "machine", Process, Refuse},
    {"PROCESSSHEETDTL", "PROCESSCODE", Process, Refuse},
    {"CRMDTL", "PROCESSCODE", Process, Refuse},

    // Machines: the steps of process sheets and daily entries.
    {"PROCESSSHEETDTL", "MACHINECode", Machine, Refuse},
    {"CRMDTL", "MACHINECode", Machine, Refuse},

    // Payroll: an employee's department, designation, branch and bank; a rate card's designation.
    {"PAYROLLEmpMast", "DeptNo", Department, Refuse},
    {"PAYROLLEmpMast", "DesignNo", Designation, Refuse},
    {"PAYROLLTAXRATE", "desigNo", Designation, Refuse},
    {"PAYROLLEmpMast", "branchcode", Branch, Refuse},
    // Employees: numbers are reused after the highest is deleted, so what names one holds it back.
    {"PAYROLLAdvanceEntry", "EmpNo", Employee, Refuse},
    {"PAYROLLTranS", "EmpNo", Employee, Refuse},

    // Quotations and enquiries name their customer and items.
    {"QuotHdr", "custid", Party, Refuse},
    {"EnqHead", "CustId", Party, Refuse},
    {"QuotDtl", "productcode", Item, Refuse},
    {"LeaveTbl", "empno", Employee, Refuse},
    {"CRMDTL", "EMPCODE", Employee, Refuse}, // the operator of a daily entry line

    // Tariff headings: bills, issue slips and challans, stock transfers, items, their opening
    // stock and the daily stock account's openings. An item moved to a reused code would be
    // charged the newcomer's duty rates.
    {"InvHead", "chptcode", TariffHeading, Refuse},
    {"InvDtl", "chptcode", TariffHeading, Refuse},
    {"wipHeader", "ChptCode", TariffHeading, Refuse},
    {"ProductMaster", "chptcode", TariffHeading, Refuse},
    {"OPDSAPRODUCT", "chptno", TariffHeading, Refuse},
    {"OPDSA", "chptno", TariffHeading, Refuse},
    {"DSAItemCarry", "chptno", TariffHeading, Refuse},

    // Consignees: the invoice keeps the chosen one.
    {"InvHead", "consinee", Consignee, Refuse},

    // Account and item groups (GroupMaster): parties, taxes and items.
    {"PartyMaster", "groupcode", Group, Refuse},
    {"TaxMaster", "groupcode", Group, Refuse},
    {"ProductMaster", "groupcode", Group, Refuse},

    // Bank-master rows named by vouchers.
    {"PayRecHeader", "bankcode", Bank, Refuse},
};

constexpr NotReference kNotReferences[] = {
    {nullptr, "clientcode", "the company of the row"},
    {nullptr, "usercode", "the user who saved the row"},

    // The masters' own keys and numbers.
    {"PartyMaster", "partycode", "the party's own key"},
    {"PartyMaster", "suptypecode", "the standard-ledger number, 1 to 25"},
    {"PartyMaster", "vcode", "the party's own reference, typed"},
    {"ProductMaster", "ProductCode", "the item's own key"},
    {"UnitMaster", "UnitCode", "the unit's own key"},
    {"TaxMaster", "TaxCode", "the tax's own key"},
    {"ChptMast", "ChptCode", "the tariff heading's own key"},
    {"TESTDTL", "MaterialProdCode", "a test: a testmaster EntryNo"},
    {"TESTDTL", "productcode", "a test method: a testmaster EntryNo"},
    {"GroupMaster", "GroupCode", "the account group's own key"},
    {"ClientMaster", "ClientCode", "the company's own key"},
    {"ProcessMaster", "ProcessCode", "the process's own key"},
    {"PackHead", "PackId", "the packing entry's own key"},
    {"PackDtl", "PackId", "the packing entry of the line"},
    {"MACHINEmaster", "MACHINECode", "the machine's own key"},
    {"ClientMaster", "Pincode", "a postal code"},
    {"ClientMaster", "locationcode", "the company's location code, typed"},
    {"ClientMaster", "IecCD", "the company's import-export code, typed"},

    // Codes of other masters.
    {"wipCOST", "MaterialProdCode", "a cost head's CostNo"},
    {"AccountHead", "acno", "the voucher type's own key"},
    {"BankMst", "acno", "the bank account's number, typed"},

    // Users, roles and screens.
    {"UserMaster", "UID", "the user's own key"},
    {"UserMaster", "RoleID", "a role"},
    {"RoleMaster", "RoleID", "the role's own key"},
    {"ModuleAccess", "userid", "a user"},
    {"UserModule", "uid", "a user"},
    {"UserModule", "ModuleID", "a screen of the rights grid"},
    {"FormMaster", "ModuleID", "a screen of the rights grid"},

    // Names that only read like codes.
    {"ProductMaster", "chptcode57", "the heat-treatment cost rate"},
    {"PODetail", "ID", "an inner diameter"},
    {"PODetail", "PCD", "a pitch-circle diameter"},
    {"InvDtl", "FID", "a line's discount amount or a challan figure"},
    {"InvDtl", "RID", "a challan figure"},
    {"Utility", "chkpoingrid", "a settings switch"},
    {"tmpcommen", "PARTYCODE", "report rows, written again at every print"},
    {"TmpPartyCloseing", "PARTYCODE", "report rows, written again at every print"},
    {"tmpItemStock", "ProductCode", "a lookup's stock figures, written again at every lookup"},
    {"tmpcommenVENDER", "Productcode", "report rows, written again at every print"},
    {"tmpcommenVENDER", "PARTYCODE", "report rows, written again at every print"},
    {"tmpcommenSUMMERY", "Productcode", "report rows, written again at every print"},
    {"tmpcommenOUTIN", "partycode", "report rows, written again at every print"},
    {"tmpcommenOUTIN", "productcode", "report rows, written again at every print"},
    {"InspectionReport", "EQPCODE", "the equipment's own code, typed"},
    {"InspectionReport", "RID", "a shell's inner diameter"},
    {"InspectionReport", "OID", "a shell's outer diameter"},
    {"InspectionReport", "BOID", "a base plate's outer diameter"},
    {"InspectionReport", "CRID", "a comp plate's inner diameter"},
    {"InspectionReport", "COID", "a comp plate's outer diameter"},
    {"InspectionReport", "BRPCD", "a base plate's pitch-circle diameter"},
    {"InspectionReport", "BOPCD", "a base plate's pitch-circle diameter"},
    {"tmpCenregOpening", "PARTYCODE", "report rows, written again at every print"},
    {"tmpCenregOpening", "Productcode", "report rows, written again at every print"},
    {"tmpCenregOpening", "unitcode", "report rows, written again at every print"},
    {"tmpcenreg", "PARTYCODE", "report rows, written again at every print"},
    {"TmpGIRN", "Productcode", "print rows of one note, written again at every fill"},
    {"TmpGIRN", "PARTYCODE", "print rows of one note, written again at every fill"},
    {"TmpDSA", "Productcode", "report rows, written again at every print"},
    {"OPDSA", "Productcode", "the heading again, or 1 on a carried closing: no item"},
    {"PRODUCTIONMONTLYFORGING", "PRODUCTCODE", "report rows, written again at every print"},
    {"PRODUCTIONMONTLYFORGING", "itemcode", "report rows, written again at every print"},
    {"PRODUCTIONMONTLYFORGING", "MACHINE", "report rows, written again at every print"},
    {"ConsignorMst", "entno", "the consignee's own key"},
    {"BankMst", "uniqno", "the bank row's own key"},
    {"PAYROLLEmpMast", "empno", "the employee's own key within its company"},
    {"PAYROLLDept", "DeptNo", "the department's own key within its company"},
    {"PAYROLLDesg", "DesgNo", "the designation's own key within its company"},
    {"tmperdetl1", "chptcode", "return rows, written again at every build"},
    {"tmperdetl2", "chptcode", "return rows, written again at every build"},

    // Payroll.
    {"PAYROLLDept", "Ccode", "the company of the row, as clientcode"},
    {"PAYROLLDesg", "CCode", "the company of the row, as clientcode"},
    {"PAYROLLptTax", "CCode", "the company of the row, as clientcode"},
    {"PAYROLLptTax", "PtCode", "the slab's own key within its company"},
    {"payrollbranchmaster", "branchcode", "the branch's own key"},
    {"PAYROLLEmpMast", "BankAcNo", "the employee's bank account number, typed"},
    {"PAYROLLTranS", "Paid", "the paid days of the pay slip"},
    {"tmpEmpSal", "EmpNo", "report rows, written again at every preview"},
};

// The names a master's code goes by across the schema. A bill of material's parent item and a test
// plan's item sit in partycode, an employee's bank in BANKCODE, a tax ledger in TAXCODE; a ledger
// is a party.
constexpr CodeName kCodeNames[] = {
    {"partycode", Party}, {"partycode", Ledger}, {"partycode", Item}, {"custcode", Party},
    {"supcode", Party}, {"custid", Party}, {"dealercode", Party}, {"ledgercode", Ledger},
    {"ledgercode", Party}, {"tdscode", Ledger},
    {"productcode", Item}, {"materialprodcode", Item}, {"materialcode", Item}, {"itemcode", Item},
    {"partcode", Item}, {"unitcode", Unit}, {"taxcode", Tax}, {"taxcode", Ledger},
    {"chptcode", TariffHeading}, {"chptno", TariffHeading}, {"consinee", Consignee},
    {"processcode", Process}, {"machine", Process}, {"machinecode", Machine},
    {"deptno", Department}, {"designno", Designation}, {"designo", Designation},
    {"branchcode", Branch}, {"empno", Employee}, {"empcode", Employee}, {"groupcode", Group},
    {"bankcode", Bank}, {"bankcode", Party},
};

// Each numbered master's own table and key.
struct Master {
    Kind kind;
    const char *table;
    const char *key;
};
constexpr Master kMasters[] = {
    {Party, "PartyMaster", "partycode"},         {Item, "ProductMaster", "ProductCode"},
    {Unit, "UnitMaster", "UnitCode"},
    {Tax, "TaxMaster", "TaxCode"},               {TariffHeading, "ChptMast", "ChptCode"},
    {Consignee, "ConsignorMst", "entno"},        {Group, "GroupMaster", "GroupCode"},
    {Bank, "BankMst", "uniqno"},                 {Process, "ProcessMaster", "ProcessCode"},
    {Machine, "MACHINEmaster", "MACHINECode"},   {Department, "PAYROLLDept", "DeptNo"},
    {Designation, "PAYROLLDesg", "DesgNo"},      {Branch, "payrollbranchmaster", "branchcode"},
    {Employee, "PAYROLLEmpMast", "EmpNo"},       {VoucherType, "AccountHead", "acno"},
};

bool heldOnDelete(Kind kind)
{
    switch (kind) {
    case Party: case Ledger: case Item: case Unit: case Tax: case TariffHeading: case Consignee: case Bank:
    case Process: case Machine: case Department: case Designation: case Branch: case Employee: case VoucherType:
        return true;
    default:
        return false;
    }
}

bool oneCode(Kind a, Kind b)
{
    const auto party = [](Kind k) { return k == Party || k == Ledger; };
    return a == b || (party(a) && party(b));
}

} // namespace

std::span<const Reference> References() { return kReferences; }

std::span<const NotReference> NotReferences() { return kNotReferences; }

std::optional<Use> FirstUse(Kind kind, const rt::Variant &code, data::Connection &connection)
{
    for (const Reference &ref : kReferences) {
        if (ref.onDelete != Refuse || !oneCode(ref.kind, kind))
            continue;
        const QString table = QString::fromLatin1(ref.table), column = QString::fromLatin1(ref.column);
        QString sql = QStringLiteral("SELECT EXISTS (SELECT 1 FROM main.%1 WHERE %2 = ?")
                          .arg(data::Connection::quoteName(table), data::Connection::quoteName(column));
        data::Params params{code};
        if (ref.ownKey) {
            sql += QStringLiteral(" AND %1 IS NOT ?").arg(data::Connection::quoteName(QString::fromLatin1(ref.ownKey)));
            params.push_back(code);
        }
        if (ref.placeholder)
            sql += QStringLiteral(" AND NOT (%1)").arg(QString::fromLatin1(ref.placeholder));
        if (connection.scalar(sql + QLatin1Char(')'), params).toLong() != 0)
            return Use{table, column};
    }
    return std::nullopt;
}

bool IsReferenced(Kind kind, const rt::Variant &code, data::Connection &connection)
{
    return FirstUse(kind, code, connection).has_value();
}

std::span<const CodeName> CodeColumnNames() { return kCodeNames; }

QString NextCodeSql(Kind kind)
{
    const auto name = [](const char *n) { return data::Connection::quoteName(QString::fromLatin1(n)); };
    QStringList parts;
    for (const Master &m : kMasters)
        if (oneCode(m.kind, kind))
            parts << QStringLiteral("SELECT MAX(%1) AS c FROM %2").arg(name(m.key), name(m.table));
    for (const Reference &ref : kReferences)
        if (ref.onDelete == Keep && oneCode(ref.kind, kind))
            parts << QStringLiteral("SELECT MAX(%1) AS c FROM %2").arg(name(ref.column), name(ref.table));
    return QStringLiteral("SELECT MAX(c) FROM (%1) AS codes").arg(parts.join(QStringLiteral(" UNION ALL ")));
}

void HoldNamedMasters(data::Connection &connection, const std::vector<SavedRows> &rows, const data::Lock &lock)
{
    if (!data::savesBesideOthers(connection))
        return;
    const auto name = [](const char *n) { return data::Connection::quoteName(QString::fromLatin1(n)); };
    // The masters a column may name: a column of two (a tax column) counts no missing code.
    const auto mastersOf = [](const Reference &ref) {
        int n = 0;
        for (const Master &m : kMasters)
            for (const Reference &other : kReferences)
                if (other.onDelete == Refuse && qstrcmp(other.table, ref.table) == 0 &&
                    qstrcmp(other.column, ref.column) == 0 && oneCode(other.kind, m.kind)) {
                    ++n;
                    break;
                }
        return n;
    };
    std::vector<data::NamedRows> held;
    for (const Master &m : kMasters) {
        // Only the masters whose delete holds its row (the others' deletes still hold the
        // whole schema, so no save is beside them).
        if (!heldOnDelete(m.kind))
            continue;
        data::NamedRows counted{QStringLiteral("main.") + name(m.table), name(m.key), {}, {}, true};
        data::NamedRows uncounted{counted.table, counted.key, {}, {}, false};
        QStringList countedParts, uncountedParts;
        for (const Reference &ref : kReferences) {
            if (ref.onDelete != Refuse || ref.ownKey || !oneCode(ref.kind, m.kind))
                continue;
            for (const SavedRows &r : rows) {
                if (r.table.compare(QLatin1String(ref.table), Qt::CaseInsensitive) != 0)
                    continue;
                const bool counts = mastersOf(ref) == 1 && qstrcmp(ref.column, "materialcode") != 0 &&
                                    !r.copied.contains(QLatin1String(ref.column), Qt::CaseInsensitive);
                data::NamedRows &into = counts ? counted : uncounted;
                (counts ? countedParts : uncountedParts)
                    << QStringLiteral("SELECT %1 FROM main.%2 WHERE %3")
                           .arg(name(ref.column), data::Connection::quoteName(r.table), r.where);
                into.params.insert(into.params.end(), r.params.begin(), r.params.end());
            }
        }
        counted.named = countedParts.join(QStringLiteral(" UNION ALL "));
        uncounted.named = uncountedParts.join(QStringLiteral(" UNION ALL "));
        if (!countedParts.isEmpty())
            held.push_back(std::move(counted));
        if (!uncountedParts.isEmpty())
            held.push_back(std::move(uncounted));
    }
    if (data::holdNamedRows(connection, held, lock) != 0)
        rt::raise(rt::err::NoCurrentRecord, QStringLiteral("A Master This Entry Names Was Deleted Meanwhile: Nothing Was Saved"));
}

void HoldForDelete(Kind kind, const rt::Variant &code, data::Connection &connection)
{
    for (const Master &m : kMasters)
        if (oneCode(m.kind, kind))
            data::holdForDelete(connection, QStringLiteral("main.") + data::Connection::quoteName(QString::fromLatin1(m.table)),
                                data::Connection::quoteName(QString::fromLatin1(m.key)), code);
}

void DeleteOwnRows(Kind kind, const rt::Variant &code, data::Connection &connection)
{
    for (const Reference &ref : kReferences) {
        if (!oneCode(ref.kind, kind) || (ref.onDelete != DeleteWith && !ref.placeholder))
            continue;
        QString sql = QStringLiteral("DELETE FROM main.%1 WHERE %2 = ?")
                          .arg(data::Connection::quoteName(QString::fromLatin1(ref.table)),
                               data::Connection::quoteName(QString::fromLatin1(ref.column)));
        if (ref.onDelete != DeleteWith)
            sql += QStringLiteral(" AND (%1)").arg(QString::fromLatin1(ref.placeholder));
        connection.execute(sql, {code});
    }
}

} // namespace references
