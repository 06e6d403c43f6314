#include "common/references.h"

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
    {"opparty", "PARTYCODE", Party, Refuse},
    {"InspectionReport", "CustCode", Party, Refuse},
    {"ComplaintEntry", "custcode", Party, Refuse},
    {"FeedBackEntry", "custId", Party, Refuse},
    {"PackHead", "PartyCode", Party, Refuse},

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
    // The production report's rows outlive the items they name, as any report's rows do.
    {"PRODUCTIONMONTLYFORGING", "PRODUCTCODE", Item, Keep},
    {"PRODUCTIONMONTLYFORGING", "itemcode", Item, Keep},
    {"BOMHeader", "partycode", Item, Refuse}, // a bill's parent item, whatever the name says
    {"BOMDetail", "MaterialProdCode", Item, Refuse},
    {"BOMDetail", "productcode", Item, Refuse},
    {"TESTHEAD", "partycode", Item, Refuse}, // the item of a test plan, whatever the name says
    {"PROCESSSHEETHEAD", "PRODUCTCODE", Item, Refuse},
    {"CRMHEAD", "PRODUCTCODE", Item, Refuse},
    {"ScheduleDTL", "PRODUCTCODE", Item, Refuse},
    {"OPDSAPRODUCT", "Productcode", Item, DeleteWith},
    {"DSAItemCarry", "Productcode", Item, DeleteWith},
    {"opparty", "Productcode", Item, Keep},
    {"PackHead", "PartCode", Item, Refuse},

    // Units.
    {"InvDtl", "UnitCode", Unit, Refuse},
    {"PODetail", "unitcode", Unit, Refuse},
    {"GINdetl", "unitcode", Unit, Refuse},
    {"PackDtl", "UnitCode", Unit, Refuse},
    {"ProductMaster", "UnitCode", Unit, Keep},
    {"ChptMast", "UnitCode", Unit, Keep},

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
    {"PAYROLLEmpMast", "BANKCODE", Party, Keep}, // the bank shows empty once its party goes
    // Employees: numbers are reused after the highest is deleted, so what names one holds it back.
    {"PAYROLLAdvanceEntry", "EmpNo", Employee, Refuse},
    {"PAYROLLTranS", "EmpNo", Employee, Refuse},

    // Quotations and enquiries name their customer and items.
    {"QuotHdr", "custid", Party, Refuse},
    {"EnqHead", "CustId", Party, Refuse},
    {"QuotDtl", "productcode", Item, Refuse},
    {"LeaveTbl", "empno", Employee, Refuse},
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
    {"PartyMaster", "groupcode", "an account group"},
    {"TaxMaster", "groupcode", "an account group"},
    {"ProductMaster", "groupcode", "an item group"},
    {"ProductMaster", "chptcode", "a tariff heading"},
    {"InvHead", "chptcode", "a tariff heading"},
    {"InvDtl", "chptcode", "a tariff heading"},
    {"wipHeader", "ChptCode", "a tariff heading"},
    {"wipCOST", "MaterialProdCode", "a cost head's CostNo"},
    {"InvHead", "acno", "a voucher type"},
    {"GINHead", "acno", "a voucher type"},
    {"AccountHead", "acno", "the voucher type's own key"},
    {"BankMst", "acno", "the bank account's number, typed"},
    {"PayRecHeader", "bankcode", "a bank-master row, not a ledger"},
    {"CRMDTL", "EMPCODE", "an employee of the payroll masters"},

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
        if (connection.scalar(sql + QLatin1Char(')'), params).toLong() != 0)
            return Use{table, column};
    }
    return std::nullopt;
}

bool IsReferenced(Kind kind, const rt::Variant &code, data::Connection &connection)
{
    return FirstUse(kind, code, connection).has_value();
}

} // namespace references
