#pragma once
// frmOpeningBal: a month's openings of the excise accounts. Picking a date shows its month;
// "ADD" replaces the month by the amounts shown, dated as picked; "EXIT" closes.

#include "common/entryscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

#include <array>

class frmOpeningBal : public EntryScreen {
    Q_OBJECT
public:
    frmOpeningBal();

    forms::Frame *Frame1 = nullptr;
    forms::Label *Label2 = nullptr;
    forms::TextBox *txtcenvat = nullptr, *txtcenedcess = nullptr, *txtcenhedcess = nullptr, *txtimport = nullptr;
    forms::TextBox *txtpla = nullptr, *txtplaedcess = nullptr, *txtplahedcess = nullptr;
    forms::TextBox *txtcapgoods = nullptr, *txtcapedcess = nullptr, *txtcaphedcess = nullptr;
    forms::TextBox *txtsertax = nullptr, *txtseredcess = nullptr, *txtserhedcess = nullptr;
    forms::DTPicker *DTPicker1 = nullptr;

    void Form_Load() override;
    bool saverecord();

protected:
    void CreateControls() override;
    void toolbarAdd() override;

private:
    // The boxes in the order of excise::OpeningColumns.
    std::array<forms::TextBox *, 13> boxes() const;
    void showMonth();
    bool m_loading = false;
};
