#pragma once
// FRMWIP: the production entry. One batch of a product made from the materials of one of its
// bills ("WIP", "SINGLE": the lines exploded from the bill) or from materials typed by hand
// ("MANUFACTURE SLIP", "MANUAL"), with the party, customer order and material-receipt challan it
// serves. A wipHeader row and its wipDetail lines, written by production/wipentry in one
// transaction with the stock marks.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT" (rptwip1.rpt),
// 5 "EXIT"/"CANCEL"; in the find frame 6 "SEARCH" and 7 "CLOSE".

#include "common/findframescreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/keychain.h"
#include "platform/grid/flexgrid.h"
#include "production/wipentry.h"

#include <QString>
#include <cstdint>
#include <optional>

class FRMWIP : public FindFrameScreen {
    Q_OBJECT
public:
    FRMWIP();

    enum GridColumn {
        ColSrNo = 0, ColPartNo = 1, ColDescription = 2, ColUnit = 3, ColBomQty = 4, ColConsumes = 5, ColProdCode = 6,
        ColStock = 7, ColRate = 8, ColAmount = 9, ColScrap = 10, ColScrapQty = 11, ColParty = 12, GridColumns = 15,
    };

    forms::Label *Label1 = nullptr;
    forms::Frame *frmMain = nullptr;
    forms::Frame *frmHeader = nullptr;
    forms::Frame *frmDetail = nullptr;
    forms::ComboBox *CmbbomType = nullptr;
    forms::TextBox *txtEntNo = nullptr;
    forms::DTPicker *dtpEntDt = nullptr;
    forms::TextBox *cmbcustname = nullptr;
    forms::TextBox *txtItemDesc = nullptr;
    forms::TextBox *txtstep = nullptr;
    forms::TextBox *machine = nullptr;
    forms::CommandButton *CommandButton1 = nullptr;
    forms::TextBox *txtqty = nullptr;
    forms::ComboBox *cmbshift = nullptr;
    forms::TextBox *operator_ = nullptr;   // "operator"
    forms::TextBox *txtBNo = nullptr;
    forms::ComboBox *CMBPRODUCTIONTYPE = nullptr;
    forms::TextBox *txtpartyname = nullptr;
    forms::TextBox *txtpono = nullptr;
    forms::TextBox *txtchallanno = nullptr;
    grid::FlexGrid *fa = nullptr;
    forms::TextBox *txtrate = nullptr;
    forms::TextBox *TXTAMT = nullptr;
    forms::TextBox *reason = nullptr;
    forms::TextBox *txtsize1 = nullptr;

    forms::Frame *Frame1 = nullptr;
    forms::TextBox *cmbcname = nullptr;
    forms::CommandButton *cmdfilterCustname = nullptr;
    forms::DTPicker *DTPicker2 = nullptr;
    forms::DTPicker *DTPicker3 = nullptr;
    grid::FindGrid *MSFlexGrid2 = nullptr;

    // The product in the header and the one the find list's filter names, by code.
    std::int32_t ProductCode = 0;
    std::int32_t FilterCode = 0;

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;

    bool validate() override;
    void cleartext() override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    void FillGirdCombo();
    bool saverecord() override;
    bool showrecord(std::int32_t entryNo);
    void fillGrid() override;
    void printWip();

    // The bill's lines for the quantity in the box. `readStock`: the bill and the stock on hand
    // are read again (a bill picked, a save coming); otherwise the figures read last are scaled.
    void bomdtl(bool readStock = false);

    void productLookup();
    void processLookup();
    void filterLookup();
    void partyLookup();
    void orderLookup();
    void challanLookup();
    void itemPick(int row);
    void gridAfterEdit(int row, int col);
    void findListChoose();

    // The entry as it stands on the screen, for the write.
    production::WipEntry entryOnScreen() const;

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarView() override;
    void toolbarPrint() override;

private:
    void buildHeader();
    void buildDetail();
    void buildFind();
    void attachKeys();
    void showLines(const std::vector<production::WipLine> &lines);
    void cutGridBack();
    bool billType() const;
    bool requno() const;
    QString setting(const char *column) const;
    std::int32_t partyCode() const;
    void quantityChanged();
    void rateChanged();

    std::int32_t m_shownEntry = 0;   // the entry shown or being changed; 0 for none
    int m_bill = 0;                  // the bill picked in the lookup; 0: by item and step
    double m_billStep = 0;           // its version, as the lookup gave it
    bool m_sepli = false, m_sepwi = false;
    bool m_showing = false;          // a stored entry is being put on the screen
    // The bill's lines for no quantity, their stock the stock on hand: what a keystroke scales.
    std::optional<production::WipExplosion> m_base;
    forms::KeyChain m_chain;         // Enter and the arrows along the header and the totals
};
