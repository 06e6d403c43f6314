#pragma once
// RptBankStatment: the bank book: the vouchers of one bank and one party, by cheque date.

#include "accounts/accountregister.h"

class RptBankStatment : public AccountRegister {
    Q_OBJECT
public:
    RptBankStatment();

protected:
    void preview() override;
};
