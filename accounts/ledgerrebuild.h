#pragma once
// The ledger rebuild ("OP-CL"): every stored document of a registered family gets its ledger
// lines written again as its own save posts them, in one transaction, so a failure half-way
// leaves account as it was and another desk's save waits for it. Documents that live in account
// alone (the journal vouchers of frmJV, the profit and loss result line) and families that
// register no posting keep their lines; an opening bill (PENDINGNEXTYEAR "Pending") posts
// nothing, its amount being in the opening. Rebuilt rows carry amount (the line's DR or CR),
// and rows whose amount is 0 are removed. A second run changes nothing.

#include "accounts/ledgerposting.h"
#include "platform/data/connection.h"

namespace accounts {

// The receipts and payments of PayRecHeader and PayRecDtl, posted as the voucher screen's save
// posts them (journal-mode vouchers keep the lines their account grid held).
extern const char *const VoucherFamily;   // "vouchers"
std::vector<StoredPosting> storedVoucherPostings(data::Connection &connection);
void registerVoucherPostings();

struct RebuildResult {
    int documents = 0;        // documents written again
    long long removed = 0;    // rows of amount 0 removed
};
RebuildResult rebuildLedgerLines(data::Connection &connection);

} // namespace accounts
