#pragma once
// AnnexureScreen: the shape of the annexure windows (Annexure D of labour-charge work, Annexure
// IV of 57F4 job work): two date pickers, three option buttons and a party list that select
// nothing, and "&Preview", which builds the annexure of the period into its work table and prints
// it. Each annexure says its caption, how it is built and which report prints it.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/runtime/variant.h"

#include <QString>

class AnnexureScreen : public forms::Form {
    Q_OBJECT
public:
    explicit AnnexureScreen(const QString &className);

    forms::Frame *Frame1 = nullptr, *Frame2 = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::OptionButton *OptDt = nullptr, *OptCust = nullptr, *Option1 = nullptr;
    forms::Label *Label1 = nullptr;
    forms::ComboBox *Combo1 = nullptr;
    forms::CommandButton *cmdOk = nullptr, *cmdCancel = nullptr, *cmdExit = nullptr;

    void Form_Load() override;
    void cleartext();
    // Builds the annexure; false (the error said) when the build failed.
    bool filltable();

protected:
    // How the annexure prints: its report file under Reports, the window's title; with
    // `ownConnection` the engine reads the company file the run has open, with `periodFormula`
    // formula 0 reads "x='From <from> To <to>'".
    struct Report {
        QString file, title;
        bool ownConnection = false, periodFormula = false;
    };

    // The window `caption`, 7200 by `height`; its frames start `top` twips below the window's top.
    void designAnnexure(const QString &caption, double height, double top);
    // The annexure of the period into its work table.
    virtual void build(const rt::Date &from, const rt::Date &to) = 0;
    virtual Report report() const = 0;

private:
    void preview();
};
