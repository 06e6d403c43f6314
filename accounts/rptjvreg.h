#pragma once
// Rptjvreg: the JV register, printed through its own report control (the launcher keeps its entry switched off).

#include "accounts/accountregister.h"
#include "platform/reports/reportcontrol.h"

class Rptjvreg : public AccountRegister {
    Q_OBJECT
public:
    Rptjvreg();

    reports::ReportControl CrystalReport1;

protected:
    void preview() override;
};
