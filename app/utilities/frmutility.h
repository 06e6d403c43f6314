#pragma once
// frmUtility: shows and saves the one-row settings tables Utility and PurchSetting, and on its
// fifth page replaces an item or a party code throughout the year's documents.
//
// The save replaces both rows in one transaction and writes back every loaded value of a column
// the screen does not show (Search keeps its value). A replacement runs all its updates in one
// transaction and refuses the same old and new record.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

class frmUtility : public forms::Form {
    Q_OBJECT
public:
    frmUtility();

    // The list entries of the first 25 Utility columns and of the first 10 PurchSetting columns,
    // in column order.
    static const QStringList &ExciseSettingEntries();
    static const QStringList &PurchSettingEntries();

    // A switch-text column of Utility after the 25 positional ones, with its check box.
    struct SwitchBox {
        const char *column;
        forms::CheckBox *frmUtility::*box;
        const char *control;
        const char *caption;
        int page;   // 2 "OTHER SETTING", 3 "SALES-PURCHASE SETTING"
    };
    static const std::vector<SwitchBox> &SwitchBoxes();   // from Multiitems to ckhwithoutpoinvoice

    void showrecord(const QString &sql);
    bool savrecord();
    // The ticks a save changes against the rows loaded: "Ticked: ..." and "Unticked: ..." lines,
    // empty when none changed.
    QString changedTicks() const;

    // What the last replacement changed: "table.column" and the rows changed, in statement order.
    const std::vector<std::pair<QString, long long>> &lastReplacement() const { return m_lastReplacement; }
    std::int32_t oldItemCode() const { return m_oldItemCode; }
    std::int32_t newItemCode() const { return m_newItemCode; }
    std::int32_t oldPartyCode() const { return m_oldPartyCode; }
    std::int32_t newPartyCode() const { return m_newPartyCode; }

    // Toolbar.
    forms::PictureBox *Toolbar1 = nullptr;
    forms::ControlArray<forms::CommandButton> Command1;
    forms::Frame *Frame1 = nullptr;
    forms::TabStrip *SSTab1 = nullptr;

    // "Invoice Setting" and "Purchase Setting".
    forms::ListBox *lstExciseSetting = nullptr;
    forms::ListBox *LstPurchSetting = nullptr;
    forms::Label *Label1 = nullptr;
    forms::Label *Label2 = nullptr;

    // "OTHER SETTING".
    forms::CheckBox *chkrequno = nullptr;
    forms::CheckBox *chkPograde = nullptr;
    forms::CheckBox *chkmultiitems = nullptr;
    forms::CheckBox *PurchaseEntryNot = nullptr;
    forms::CheckBox *chkNotTrackChallannoinInward = nullptr;
    forms::CheckBox *chkstopscreen = nullptr;
    forms::CheckBox *ckhTirvelErp = nullptr;
    forms::CheckBox *chkallitem = nullptr;
    forms::CheckBox *chkallparty = nullptr;
    forms::CheckBox *chkdbselection = nullptr;
    forms::CheckBox *chktarriffno = nullptr;
    forms::CheckBox *clientcode = nullptr;
    forms::CheckBox *chkquotentry = nullptr;
    forms::CheckBox *CHKTALLY = nullptr;
    forms::CheckBox *A = nullptr;
    forms::CheckBox *D = nullptr;
    forms::CheckBox *E = nullptr;
    forms::CheckBox *F = nullptr;
    forms::CheckBox *G = nullptr;
    forms::CheckBox *I1 = nullptr;
    forms::CheckBox *J = nullptr;
    forms::CheckBox *K = nullptr;
    forms::CheckBox *N1 = nullptr;

    // "SALES-PURCHASE SETTING".
    forms::Label *Label3 = nullptr;
    forms::Label *Label4 = nullptr;
    forms::Label *Label5 = nullptr;
    forms::TextBox *txtdiff = nullptr;
    forms::TextBox *txtMtrlExtraAcc = nullptr;
    forms::CheckBox *checkGirn = nullptr;
    forms::CheckBox *chkOrlavi = nullptr;
    forms::CheckBox *chkpackandcontain = nullptr;
    forms::CheckBox *chkchallannoitemwise = nullptr;
    forms::CheckBox *chkduplicateposave = nullptr;
    forms::CheckBox *chkwithoutpolabourcharge = nullptr;
    forms::CheckBox *chkliwithoutmr = nullptr;
    forms::CheckBox *chkmrwithoutpo = nullptr;
    forms::CheckBox *chkpoingrid = nullptr;
    forms::CheckBox *B = nullptr;
    forms::CheckBox *C = nullptr;
    forms::CheckBox *H = nullptr;
    forms::CheckBox *L = nullptr;
    forms::CheckBox *M = nullptr;
    forms::CheckBox *O = nullptr;
    forms::CheckBox *chkwithoutpo = nullptr;
    forms::CheckBox *ckhwithoutpoinvoice = nullptr;

    // "convert ITEM-PARTY".
    forms::CheckBox *chkQRate = nullptr;
    forms::CheckBox *chkQAmt = nullptr;
    forms::CheckBox *ChkCAmt = nullptr;
    forms::CheckBox *ChkFCost = nullptr;
    forms::Label *lblolditem = nullptr;
    forms::Label *lblolditemdesc = nullptr;
    forms::Label *lblnewitem = nullptr;
    forms::Label *lblnewitemdesc = nullptr;
    forms::Label *lbloldparty = nullptr;
    forms::Label *lblnewparty = nullptr;
    forms::TextBox *txtolditem = nullptr;
    forms::TextBox *txtolditemdesc = nullptr;
    forms::TextBox *txtnewitem = nullptr;
    forms::TextBox *txtnewitemdesc = nullptr;
    forms::TextBox *txtoldparty = nullptr;
    forms::TextBox *txtnewparty = nullptr;
    forms::CommandButton *Command2 = nullptr;
    forms::CommandButton *Command3 = nullptr;

    void Form_Load() override;

protected:
    void CreateControls() override;

private:
    void createSettingPages();
    void createConvertPage(forms::TabPage *page);
    void Command1_Click(int Index);
    void Command2_Click();
    void Command3_Click();
    // The lookups of the four boxes (which: 0 old item, 1 new item, 2 old party, 3 new party).
    void lookupKeyPress(int which, int &KeyAscii);
    // Runs the statements in one transaction; false after an error was shown.
    bool replaceCodes(const std::vector<std::pair<QString, QString>> &updates, const QString &markTable,
                      std::int32_t oldCode, std::int32_t newCode);

    std::int32_t m_oldItemCode = 0, m_newItemCode = 0, m_oldPartyCode = 0, m_newPartyCode = 0;
    std::vector<std::pair<QString, long long>> m_lastReplacement;
    // Every column of the rows as loaded, written back under what the screen shows.
    std::vector<std::pair<QString, rt::Variant>> m_loadedUtility, m_loadedPurchSetting;
};
