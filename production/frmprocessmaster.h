#pragma once
// frmProcessMaster: the production processes. Production entries, receipts from production,
// process sheets, daily entries and job-work documents name a process by its code; its short
// name labels it on the production chart. Beside the name master's controls: the short-name box
// txtshort and lblusername, the user who saved last.

#include "production/namemaster.h"

class frmProcessMaster : public NameMaster {
    Q_OBJECT
public:
    frmProcessMaster();

    forms::TextBox *txtshort = nullptr;      // "Short Name", up to 8 characters
    forms::Label *lblusername = nullptr;

    void cleartext() override;

protected:
    void makeOwnControls() override;
    entry::Fields ownFields() override;
    void showPicked() override;
    void afterSave() override;
    QString lookupSql() const override;
    QString keepReason(data::Connection &connection, int code) const override;
};
