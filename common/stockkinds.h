#pragma once
// The stock-moving document kinds, one descriptor each, in the order the item movement ledger
// reads them. The movement ledger lists their rows; the stock-on-hand query sums the same rows,
// so a statement's closing and the stock a document checks never disagree.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace stock {

enum class Side { Receipt, Issue };

// A settings switch of Utility that takes a kind in, or counts it in the totals.
enum class Switch {
    Always,
    PurchaseBills,      // D = "N": receipts from the supplier bills
    GoodsInward,        // D anything but "N": receipts from the goods-inward notes
    LabourInvoices,     // K = "N"
    IssueSlips,         // chkdbselection = "N": issue slips count in the issued total
    DeliveryChallans,   // J = "Y": delivery challans count in the issued totals
    VendorChallans,     // I = "Y": delivery challans count in a party movement's issued total
};

// How the run's progress bar moves for a kind.
enum class Progress { None, PerRow, PerRowAndOnceAfter, PerHead };

struct MovementKind {
    const char *label;       // the kind's name in the reference
    Side side;
    const char *from;        // tables with their join; heads are h, lines d
    const char *item;        // the item column
    const char *date;
    const char *filter;      // type codes, compared without case
    const char *quantity;
    const char *value;       // nullptr: quantity only, the value totals do not move
    const char *party;       // nullptr: no party; the particulars come from `particulars`
    const char *type;        // the source document's kind code and entry number
    const char *entry;
    const char *order;
    // Up to three source columns the texts are made of, and the texts: {n1} the number column 1
    // begins with, {t1} column 1 trimmed, {u1} as stored, {party} the party's name.
    const char *columns[3];
    const char *reference;
    const char *particulars;
    Switch gate;             // whether the kind is read at all
    Switch counts;           // whether its rows count in the totals (and in the stock on hand)
    Progress progress;
    bool writesCompany;      // the row also carries CompanyCode
};

const std::vector<MovementKind> &movementKinds();

// The Utility switches the kinds read, from the first settings row (all empty without one).
struct KindSettings {
    QString d, k, j, issueSlips, i, f;
    bool on(Switch s) const;
};
KindSettings kindSettings(data::Connection &connection);

// A kind's source, date and filter read from its lines first where it joins heads to lines: one
// item's rows are few among a year's documents, and without the file's statistics the planner
// would walk every head of the kind or of the dates. The heads' columns are then only checked (a
// unary + keeps their indexes out).
struct ItemPass {
    QString from, date, filter;
};
ItemPass linesFirst(const MovementKind &kind);
// The SELECT of one kind's rows of an item over a period: ?1 the item, ?2 and ?3 the dates.
// Columns: date, quantity, value, party's name, type, entry number, the three text columns.
QString kindRowsStatement(const MovementKind &kind);

// A kind's reference or particulars from its pattern: {nK} the number text column K begins with
// (plain decimal, 0 when none), {tK} column K trimmed, {uK} as stored, {party} the party's name.
QString kindText(const char *pattern, const QString &party, const rt::Variant *columns, int count);

// The kinds that move an item between the company and one party, in the order the vendor-wise
// movement reads them. A receipt came from the party, an issue went to it.
struct PartyKind {
    const char *label;
    Side side;
    const char *from;        // heads h, lines d
    const char *item;
    const char *party;
    const char *date;
    const char *filter;
    const char *quantity;
    const char *value;       // nullptr: the row carries no value
    const char *type;        // nullptr: neither kind code nor entry number, so nothing to open
    const char *entry;
    const char *order;
    const char *columns[2];  // the reference's columns, as in MovementKind
    const char *reference;
    Switch listed;           // whether the movement lists the kind
    Switch summed;           // whether the party's stock summary adds it
    Switch counted;          // whether the movement's totals take it
};

const std::vector<PartyKind> &partyKinds();

// One kind's rows of an item and a party: ?1 the item, ?2 the party, ?3 and ?4 the dates.
// Columns: date, quantity, value, party's name, type, entry number, the two text columns.
QString partyKindRowsStatement(const PartyKind &kind);

// Kinds that read the same rows, read in one pass: a row's receipts and its issues are the sums of
// each kind's quantity where that kind's filter holds.
struct KindPass {
    QString from, item, date, party;
    QStringList receipts, issues, filters;
    // "select item, date, receipts, issues from ... where <bounds> and (a kind's filter)"; in the
    // bounds %d stands for the date column and %p for the party column.
    QString select(const QString &bounds) const;
};
void addToPasses(std::vector<KindPass> &passes, const char *from, const char *item, const char *date, const char *party,
                 Side side, const char *filter, const char *quantity);

// What every item of a party received from it and issued to it over the dates, by the kinds the
// settings let its stock summary add: ?1 the party, ?2 and ?3 the dates. Columns: item, received,
// issued.
QString partyFlowsStatement(const KindSettings &settings);
} // namespace stock
