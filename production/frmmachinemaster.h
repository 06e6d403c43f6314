#pragma once
// frmMACHINEmaster: the machines that the steps of process sheets and daily entries name by code.

#include "production/namemaster.h"

class frmMACHINEmaster : public NameMaster {
    Q_OBJECT
public:
    frmMACHINEmaster();

protected:
    QString lookupSql() const override;
    QString keepReason(data::Connection &connection, int code) const override;
};
