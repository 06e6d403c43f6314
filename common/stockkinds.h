#pragma once
// The stock-moving document kinds, one descriptor each, in the order the item movement ledger
// reads them. The movement ledger lists their rows; the stock-on-hand query sums the same rows,
// so a statement's closing and the stock a document checks never disagree.

#include "platform/data/connection.h"

#include <QString>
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
    QString d, k, j, issueSlips;
    bool on(Switch s) const;
};
KindSettings kindSettings(data::Connection &connection);

// The SELECT of one kind's rows of an item over a period: ?1 the item, ?2 and ?3 the dates.
// Columns: date, quantity, value, party's name, type, entry number, the three text columns.
QString kindRowsStatement(const MovementKind &kind);
} // namespace stock
