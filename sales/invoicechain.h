#pragma once
// The invoice's amounts: gross total, discount, packing and forwarding, assessable value, duty with
// its two cesses, sub total, VAT or CST, TCS and net amount. One computation in one pass from its
// inputs, in decimal, with each amount's own rounding and the text format its box shows. The
// screen's change handlers all call it, so the boxes never depend on the order things were typed.

#include "platform/runtime/money.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace sales {


// The rounding switches and the discount and packing switches of the settings row, each on when
// its column holds "Y"; all off without a settings row.
struct ChainSettings {
    bool assamt = false, packamt = false, cenvat = false, edcess = false, hedcess = false;
    bool subtotal = false, vat = false, netamt = false;
    bool discreq = false, discper = false, discrnd = false;
    bool packreq = false, packper = false;
    // chkOrlavi "N": each line carries its own VAT (grid columns 14 to 16).
    bool perLineVat = false;
};

// One line of the grid as the chain reads it.
struct ChainLine {
    QString quantity;   // column 3
    QString amount;     // column 6
    QString lineVat;    // column 15
    QString lineTotal;  // column 16
};

// What the chain computes from: the lines and the boxes the user (or a pick) fills.
struct ChainInputs {
    std::vector<ChainLine> lines;
    QString discountPercent, discount;      // txtdiscper, txtdisc (the typed amount)
    QString packingPercent, packing;        // txtpackper, txtpackamt
    bool generalKind = true;                // CMBCT reads "General"
    QString dutyRate, eduRate, heduRate;    // txtcenvatper, txteduper, txtheduper
    QString duty, eduCess, heduCess;        // typed amounts, used when the kind is not "General"
    QString vatRate;                        // txtVatPer
    QString tcsRate;                        // txtTcsRate
    QString freight;                        // txtfreight
};

// The boxes' texts as the chain writes them.
struct ChainResult {
    QString total, totalQuantity;           // txtTotal, txtpackig: "00.00"
    QString discount, packing;              // plain number ("" when emptied)
    QString assessable;                     // "00.00"
    QString duty;                           // "0000.00"
    QString eduCess, heduCess, subTotal;    // "00.00"
    QString vat, tcs, net;                  // "00.00"
    // Which of the boxes the chain owns this time; the others hold what was typed and are not
    // rewritten (the discount and packing when not computed, the duties of a kind not "General").
    bool discountComputed = false, packingComputed = false, dutyComputed = false;
    money::Dec totalValue, discountValue, packingValue, assessableValue, dutyValue, eduValue, heduValue;
    money::Dec subTotalValue, vatValue, lineVatValue, tcsValue, freightValue, netValue;
};

ChainResult computeChain(const ChainInputs &in, const ChainSettings &settings);

} // namespace sales
