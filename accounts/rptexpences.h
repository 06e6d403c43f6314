#pragma once
// Rptexpences: the J.V. register: the vouchers of the period, of one party's cash vouchers when a party is named.

#include "accounts/accountregister.h"

class Rptexpences : public AccountRegister {
    Q_OBJECT
public:
    Rptexpences();

protected:
    void preview() override;
};
