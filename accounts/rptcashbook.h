#pragma once
// Rptcashbook: the cash book: the vouchers marked as cash (paytype "CHASH"), by cheque date.

#include "accounts/accountregister.h"

class Rptcashbook : public AccountRegister {
    Q_OBJECT
public:
    Rptcashbook();

protected:
    void preview() override;
};
