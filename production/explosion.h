#pragma once
// The walk down a bill of material: the lines of one bill and, below each material that has a
// bill of its own, that bill's lines, level under level, with the quantities multiplied down.
// The production entry takes the first level; the outline view draws every level.
//
// A material's own bill is its highest version that is not an item conversion. A material
// already on the path above a line is shown and not opened again, so a bill that contains
// itself, at any depth, ends.

#include "platform/data/connection.h"

#include <QString>
#include <vector>

namespace production {

// The bill the walk starts from: one bill by its entry number (the outline view), or every bill
// of an item carrying one version, their lines one after the other (the production entry).
struct TopBill {
    static TopBill entry(int entryNo) { return {entryNo, 0, 0}; }
    static TopBill version(int item, double version) { return {0, item, version}; }

    int entryNo = 0;
    int item = 0;
    double step = 0;
};

struct BillLine {
    int level = 1;            // 1: a line of the top bill; 2: a line of the bill below one of those; ...
    int entryNo = 0;          // the bill the line belongs to
    int srno = 0;
    int item = 0;             // the item that bill makes
    int material = 0;         // MaterialProdCode
    QString partNo;           // the material's; empty when it is no item
    QString description;
    QString unit;             // grade
    double perUnit = 0;       // weight: the material per one of the item
    double scrapPerUnit = 0;  // SCRAP
    double quantity = 0;      // what the top quantity takes of the material: the product of the way down
    double scrap = 0;         // scrapPerUnit times the quantity of the item above
    int bill = 0;             // the material's own bill, whose lines follow this one (0: none)
    bool onPath = false;      // the material is already on the path above: not opened
};

struct Explosion {
    bool found = false;       // the top bill exists (an item and version: at least one line)
    int item = 0;             // the item of the top bill
    QString partNo;           // its part number ("" when it is no item)
    QString description;
    std::vector<BillLine> lines;   // depth first: every line followed by the lines of its own bill
};

// levels: how deep to walk, 1 for the top bill's own lines; 0 for every level. Errors reach the
// caller.
Explosion explode(data::Connection &connection, const TopBill &top, double quantity, int levels = 0);

} // namespace production
