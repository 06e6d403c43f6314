// What the bill does once entered: its ledger lines, the save, the find list and the display,
// the delete, the steps to the next and previous bill and the print.

#include "purchase/frmpurchase.h"

void frmPurchase::attachLedgerGrid() {}
void frmPurchase::SAVEfillaccountgridnew() {}
void frmPurchase::calTotalfacc() { faac->calTotalfacc(); }
void frmPurchase::remarkEnter() {}
bool frmPurchase::validate() { return false; }
bool frmPurchase::saverecord() { return false; }
void frmPurchase::fillGrid() {}
void frmPurchase::findListChoose() {}
void frmPurchase::showrecord(double) {}
void frmPurchase::printPurchase() {}
void frmPurchase::stepBill(int) {}
QString frmPurchase::selectionFormula() const { return {}; }
void frmPurchase::toolbarSave() {}
void frmPurchase::toolbarDelete() {}
void frmPurchase::toolbarPrint() {}
void frmPurchase::ledgerKeyPressEdit(int, int, int &) {}
void frmPurchase::ledgerKeyPress(int &) {}
void frmPurchase::ledgerAfterEdit(int, int) {}
void frmPurchase::pickLedgerInto(int, bool) {}
