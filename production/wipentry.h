#pragma once
// Production entries: one batch of a product made from its materials, a wipHeader row of type
// "WIP", "SINGLE", "MANUFACTURE SLIP" or "MANUAL" and its wipDetail lines. The explosion of a
// bill into material lines with their stock, and the one write of head, lines and stock marks.

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"
#include "production/explosion.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <vector>

namespace production {

// The entry types of the production screen, in the order of its list.
const QStringList &wipEntryTypes();
// One of them, compared without case.
bool isWipEntryType(const QString &type);
// The types whose lines come from a bill ("WIP", "SINGLE").
bool isBillEntryType(const QString &type);

// The numbers "ADD" proposes: the largest entry and batch number of the whole table plus one.
struct WipNumbers {
    std::int32_t entryNo = 1;
    std::int32_t batch = 1;
};
WipNumbers nextWipNumbers(data::Connection &connection);

// Stock on hand of items at a date by the shared query, the stored lines and product of
// `ownEntry` (an entry being changed; 0 for none) counted back.
std::map<std::int32_t, double> stockForEntry(data::Connection &connection, const std::vector<std::int32_t> &items,
                                             const rt::Date &asOf, std::int32_t ownEntry);

struct WipLine {
    int srno = 0;
    QString partNo;
    QString description;
    QString unit;
    double bomQty = 0;     // per unit of product
    double consumes = 0;
    std::int32_t material = 0;
    double stock = 0;      // stock left after the batch
    double rate = 0;       // line rate: bom quantity times the material's rate
    double amount = 0;
    double scrap = 0;
    double scrapQty = 0;
    QString partyName;
};

struct WipExplosion {
    std::vector<WipLine> lines;
    double productRate = 0;   // sum of the line rates, to two decimals
    QString childItems;       // "part,description/" per line
};

// The first level of a bill for `quantity` of its product, with rates of the month of
// run::YearEndDate (else the item's rate) and stock at `asOf`. `bill`: the bill picked in the
// lookup; 0 for every bill of `item` carrying `step`. Item conversions are never exploded.
WipExplosion explodeForEntry(data::Connection &connection, int bill, std::int32_t item, double step, double quantity,
                             const rt::Date &asOf, std::int32_t ownEntry);
// The explosion for another quantity, from one made for 0 (its stock the stock on hand): what a
// keystroke in the quantity needs, without reading stock again.
WipExplosion scaleExplosion(const WipExplosion &atZero, double quantity);
// "Product Rate" and the child-item text of lines as they stand.
void totalExplosion(WipExplosion &explosion);

struct WipEntry {
    std::int32_t entryNo = 0;   // the entry being changed; taken again for a new one
    rt::Date date;
    QString type;
    QString partNo;
    QString description;
    double quantity = 0;
    QString operatorName;
    QString process;
    QString batch;              // as typed: a whole number
    double step = 0;
    double rate = 0;
    double value = 0;
    QString childItems;
    QString shift;
    QString remark;
    QString orderNo;
    QString partyName;
    QString productionKind;
    QString challan;
    std::vector<WipLine> lines;
};

struct WipSave {
    bool saved = false;
    QString refusal;            // why nothing was written; empty when saved
    std::int32_t entryNo = 0;
};

// Head, lines, party opening-stock rows and STOCKREM in one write transaction, the number taken
// inside it. `editing`: changes entry.entryNo, which must be a production entry. With `requno`
// on, a "WIP" entry is refused when a material's stock at the batch date would go below zero,
// read inside the transaction so two desks cannot both take the last of it. Database errors
// reach the caller with nothing written.
WipSave saveWipEntry(data::Connection &connection, const WipEntry &entry, bool editing, bool requno);

// Deletes a production entry: head, lines and the usage marks of its product and materials.
// False when no production entry has that number.
bool deleteWipEntry(data::Connection &connection, std::int32_t entryNo);

// The stored entry (false when there is no production entry of that number).
bool readWipEntry(data::Connection &connection, std::int32_t entryNo, WipEntry &entry);

} // namespace production
