#pragma once
// Receipt and payment vouchers (PayRecHeader / PayRecDtl): the figures worked out from what is
// typed (header amounts and the ledger lines, one pass), the numbers, and the save, show and
// delete, each one transaction that also writes the balances of the bills the voucher names.

#include "accounts/ledgerposting.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace accounts {

enum class VoucherMode { Receipt, Payment, Journal };

QString entryTypeOf(VoucherMode mode);    // "R", "I", "J"
QString postingTypeOf(VoucherMode mode);  // "Receipt", "Payment", "J"
QString voucherTitle(VoucherMode mode);   // "RECEIPT VOUCHER", ...
VoucherMode modeOfEntryType(const QString &entryType);

// A line's TDS, deduction or discount: the pending amount times the rate over 100, rounded.
double lineRateAmount(double pending, double rate);

// ---- Header amounts ----

struct LineSums {
    double amount = 0, tds = 0, deduction = 0, discount = 0;   // columns 12, 9, 11, 15
};

struct HeaderInputs {
    std::optional<LineSums> lines;   // set when the bill lines changed: the subtotal and amounts follow them
    double subtotal = 0;             // the box as it stands
    double tdsRate = 0, deductionRate = 0, discountRate = 0;
    double tdsAmount = 0, deductionAmount = 0, discountAmount = 0;   // the boxes as they stand
    bool addTotalHeader = false;
};

struct HeaderAmounts {
    double subtotal = 0, tdsAmount = 0, deductionAmount = 0, discountAmount = 0;
    double net = 0;   // always the subtotal
};

HeaderAmounts headerAmounts(const HeaderInputs &in);

// ---- Ledger lines ----

struct StandardLedgers {
    QString discountOnSales;      // suptypecode 4
    QString discountOnPurchase;   // suptypecode 9
    QString tdsOnAccount;         // suptypecode 19
    QString discountOnAccount;    // suptypecode 21: the paise a whole-rupee net leaves over
    static StandardLedgers read(data::Connection &connection);
};

struct BillAmount {
    QString ledger;   // column 0, as typed
    double amount = 0;
};

struct PostingInputs {
    VoucherMode mode = VoucherMode::Receipt;
    QString account;
    double net = 0, discount = 0, tds = 0;
    std::vector<BillAmount> bills;   // every data line of the bill grid, in grid order
};

struct BuiltLine {
    QString marker;   // "TO" or "BY"
    QString ledger;
    double debit = 0;
    double credit = 0;
};

// The voucher's ledger lines: the account, each party (summed by trimmed name, names in
// ascending order without regard to case), the discount and the TDS. None in journal mode.
// Every amount is taken to paise first. The net is whole rupees while the bills keep their
// paise: when the net is the party lines' total rounded to rupees, the paise between them go to
// "Discount on Account" as a last line, on the side that balances the voucher.
std::vector<BuiltLine> voucherPostings(const PostingInputs &in, const StandardLedgers &ledgers);

// The check before saving: the net amount against the account grid's debit total, leaving out
// the rounding line when it stands on the account ledger's side (the debit of a receipt, the
// credit of a payment), where it sits beside the net and not in it. Compared in paise.
bool netMatchesDebitTotal(VoucherMode mode, double net, double debitTotal, const std::vector<LedgerLine> &lines,
                          const StandardLedgers &ledgers);

// ---- Storage ----

struct VoucherBillLine {
    int srno = 0;            // the grid row (1 for the first)
    QString ledger;          // col 0
    QString crdr;            // col 1
    QString type;            // col 2: "Ags.Ref", "On A/c", "Deposit"
    QString invType;         // col 3
    double invno = 0;        // col 4
    std::optional<rt::Date> invdate;   // col 5; the save's date when empty
    double invamt = 0, balamt = 0;     // cols 6, 7
    double tdsPer = 0, tdsAmt = 0, drPer = 0, drAmt = 0;   // cols 8 to 11
    double amount = 0;       // col 12
    double invEntryNo = 0;   // col 13; 0 for a bill not picked
    double discPer = 0, discAmt = 0;   // cols 14, 15
};

struct Voucher {
    VoucherMode mode = VoucherMode::Receipt;
    std::int32_t voucherNo = 0;   // kept when free in its series
    rt::Date entryDate;
    QString account;              // cash or bank ledger name
    QString chqno;
    rt::Date chqdate;
    double bankcode = 0;
    double net = 0, subtotal = 0;
    double tdsPer = 0, tdsAmt = 0, drPer = 0, drAmt = 0, discPer = 0, discAmt = 0;
    bool addcheck = false;
    QString narration;
    std::vector<VoucherBillLine> lines;     // only lines with a ledger and a type are stored
    std::vector<LedgerLine> ledgerLines;    // the account grid
};

// The voucher as stored: what its edit and delete act on.
struct VoucherKey {
    VoucherMode mode = VoucherMode::Receipt;
    std::int32_t entryNo = 0;
    std::int32_t voucherNo = 0;
    DocumentKey ledgerKey() const { return {postingTypeOf(mode), entryNo, voucherNo}; }
};

// Where the series of a voucher number lies: the company and the financial year.
struct Series {
    int company = 0;
    rt::Date yearStart, yearEnd;
};

// The largest voucher number of the mode's vouchers of the company dated in the year, plus one.
std::int32_t nextVoucherNumber(data::Connection &connection, VoucherMode mode, const Series &series);
// The largest EntryNo of the table plus one; overflow (6) past the 32-bit range.
std::int32_t nextVoucherEntry(data::Connection &connection);

// The open balance of the bill of that entry number: its netamt less the amounts settled on it;
// 0 when no bill has it.
double CalcBalanceAmount(data::Connection &connection, double invEntryNo);

// Raised by saveVoucher for a negative net amount or a negative amount on a stored bill line.
constexpr long NegativeAmount = -2147220500;

// Writes head, lines, bill balances and ledger lines in one transaction. Whoever calls it, it
// first refuses, writing nothing: an amount that is not finite or beyond money::LargestAmount
// (books::AmountNotHeld), a negative net or bill line amount (NegativeAmount), and an account or
// a bill line ledger that no ledger of the file bears (UnknownLedger); postLedgerLines then
// checks the account grid's lines. A new voucher (no
// `replacing`) takes the next entry number; the voucher number is its own when free in the
// series, else the next. An edit keeps the entry number and TIMEALL of `replacing` and replaces
// its ledger lines. Returns the key as written.
VoucherKey saveVoucher(data::Connection &connection, const Voucher &voucher, const std::optional<VoucherKey> &replacing,
                       const Series &series, int userId);

// Deletes head, lines and ledger lines, gives the bills their balance back and marks the
// ledgers named used, in one transaction.
void deleteVoucher(data::Connection &connection, const VoucherKey &key, const QStringList &ledgerNames);

// Asks nothing: prints the voucher of the entry number on the main report control under its
// title (formula type1).
void printVoucher(std::int32_t entryNo, VoucherMode mode);
extern const char *const VoucherReportFile;

// The statement offering a party's open bills: parameters the partycode and the company.
QString openBillsSql(VoucherMode mode);

} // namespace accounts
