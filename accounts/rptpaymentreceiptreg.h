#pragma once
// rptPaymentReceiptReg: the receipt register (VoucherRegisterType "R") or the payment register
// ("I") over a period, optionally of one party, in three layouts: "Datewise", "Detail" and
// "Summary".

#include "accounts/accountregister.h"

class rptPaymentReceiptReg : public AccountRegister {
    Q_OBJECT
public:
    rptPaymentReceiptReg();

    forms::Frame *Frame1 = nullptr;
    forms::OptionButton *OptAll = nullptr, *Option1 = nullptr, *Option2 = nullptr;

    void Form_Load() override;

protected:
    void addControls(double top) override;
    void preview() override;
};
