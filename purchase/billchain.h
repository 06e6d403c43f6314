#pragma once
// The amounts of a supplier's bill: discount, packing, assessable value, duty with its two cesses,
// sub-total, VAT, TDS and net amount, and the line arithmetic of its item grid. One computation,
// in decimal, from the boxes' texts and the masters' figures the screen reads; each amount with
// its own rounding and the text form its box shows.
//
// A box the user types into stands as typed until a box it depends on changes: the computation
// takes the box that changed and works out the boxes that follow from it, in one pass, leaving
// the others as they are.

#include "platform/runtime/money.h"

#include <QString>
#include <optional>

namespace purchase {


// The rounding switches of the settings rows, all off without a row.
struct BillSettings {
    bool cenvat = false, edcess = false, hedcess = false;              // Utility: duty and cesses to rupees
    bool discount = false, packing = false, assessable = false;        // PurchSetting
    bool serviceEdCess = false, serviceHEdCess = false;
    bool subTotal = false, netAmount = false;
};

// The boxes of the amount block, by their texts.
struct BillBoxes {
    QString total, discPer, disc, packPer, packing, assessable;
    QString cenPer, cenvat, edcPer, edcess, hedPer, hedcess;
    QString cvd, freight, subTotal, vat75, taxAmt, extra, tcsRate, tcsAmount, grandTotal;
};

// A tariff heading's three rates.
struct TariffRates {
    double cenvat = 0, edcess = 0, hedcess = 0;
};

// What the masters say, read afresh by the screen before each computation.
struct BillMasters {
    bool exciseApplicable = false;          // the supplier's exapp
    QString supplierType;                   // "Manufacturer", "I or IInd Dealer", ...
    std::optional<TariffRates> tariff;      // the heading in txttariffhead; none when not in ChptMast
    double taxRate = 0;                     // TAXRATE of the ledger in cmbTax (0 for none)
    bool serviceTax = false;                // cmbEntrytype reads "Service Tax"
    bool dealerTick = false;                // CheckBox1
};

// The box (or input) that changed.
enum class BillInput {
    Total, DiscPer, Disc, PackPer, Packing, Assessable, CenPer, Cenvat, EdcPer, Edcess, HedPer, Hedcess,
    Cvd, Freight, SubTotal, TaxLedger, TaxAmt, Extra, TcsRate, DealerTick,
};

// The boxes after `changed`, worked out from `boxes` as they stand.
BillBoxes computeBill(const BillBoxes &boxes, BillInput changed, const BillMasters &masters,
                      const BillSettings &settings);

// One line of the item grid as the computation reads and writes it.
struct LineCells {
    QString quantity, rate, amount, taxName, taxAmt, total, discPer, discAmt;
};
enum class LineInput { Quantity, Amount };
// The line's discount, amount, tax and total: the discount amount to paise, the amount to whole
// rupees (a half to even), the tax at the ledger's rate (none without a ledger), the total the
// amount plus its tax. A typed amount (LineInput::Amount) stays and the tax and total follow it.
LineCells computeLine(const LineCells &cells, LineInput changed, std::optional<double> ledgerRate);

} // namespace purchase
