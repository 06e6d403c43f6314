#pragma once
// OrderScreen: what the two order screens (customers' orders frmPO, supplier orders frmPOIssue)
// share: the controls both name alike, the bands enabled together, the terms and find frames,
// CANCEL and the find frame's SEARCH and CLOSE, the settings read as text, and the keys of the
// line grid and its floating size box.

#include "common/entryscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

namespace data {
class Recordset;
}

class OrderScreen : public EntryScreen {
    Q_OBJECT
public:
    using EntryScreen::EntryScreen;

    forms::Label *lblHeading = nullptr;
    forms::Frame *frmMain = nullptr;

    // The head band.
    forms::Frame *frmHeader = nullptr;
    forms::CommandButton *cmdcustname = nullptr;
    forms::TextBox *txtPO = nullptr;
    forms::DTPicker *DTPCust = nullptr;
    forms::TextBox *txtdrawcharg = nullptr;
    forms::TextBox *txtKindAttn = nullptr;
    forms::TextBox *txtbuyername = nullptr;
    forms::TextBox *txtProjNo = nullptr;
    forms::TextBox *txtprojname = nullptr;
    forms::CommandButton *cmdNewunit = nullptr;
    forms::CommandButton *cmdnewgrade = nullptr;
    forms::CommandButton *cmdtermCondition = nullptr;

    // The release frame.
    forms::Frame *Framelogine = nullptr;
    forms::ComboBox *cmbUserName = nullptr;
    forms::TextBox *txtPassword = nullptr;
    forms::CommandButton *Command5 = nullptr;

    // The detail band: the lines, the floating size box, the total and the terms frame.
    forms::Frame *frmDetail = nullptr;
    grid::FlexGrid *fa = nullptr;
    forms::TextBox *txtAdd = nullptr;
    forms::TextBox *txttotalAmt = nullptr;
    forms::Frame *FRMTERM = nullptr;
    forms::TextBox *txtpayment = nullptr;
    forms::TextBox *txtexed = nullptr;
    forms::TextBox *txtvat = nullptr;
    forms::TextBox *txtfreight = nullptr;
    forms::TextBox *txtoctroi = nullptr;
    forms::TextBox *txtother = nullptr;
    forms::TextBox *txtpandf = nullptr;
    forms::TextBox *txtdelsch = nullptr;
    forms::CommandButton *Command2 = nullptr;   // "&OK"
    forms::OptionButton *Option1 = nullptr;     // "VAT"
    forms::OptionButton *Option2 = nullptr;     // "CST"

    // The find frame.
    forms::Frame *Frame1 = nullptr;
    forms::ComboBox *Combo3 = nullptr;
    forms::ComboBox *cmbcname = nullptr;
    grid::FindGrid *MSFlexGrid2 = nullptr;

    // Read when the screen loads: the party lookups list every party.
    bool AllParties = false;

    void Form_Resize() override;
    void Form_KeyDown(int &KeyCode, int Shift) override;

    void enabletext(bool on);
    // The total box from the lines (and what follows the total).
    virtual void calTotal() = 0;
    // The find list refilled from the find frame's filters.
    virtual void fillList() = 0;

protected:
    // The one settings row's column, as text ("" for Null).
    QString setting(const char *column) const;
    void showTerms(bool focusPayment);
    void showFindFrame(bool shown);

    // CANCEL: the entry emptied, both modes off, the bands disabled, the frames hidden, browsing.
    void toolbarCancel() override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    // CANCEL's own steps: browsing with the `disabled` buttons, the find band off, the entry
    // emptied, both modes off; errors to the common exit.
    void cancelEntry(std::initializer_list<int> disabled);
    // 6 "SEARCH" fills the list, 7 "CLOSE" hides the find frame.
    void toolbarOther(int Index) override;

    // The grid's keys: no typing into the item's two columns (from `itemColumn`), Ctrl+S saves,
    // Enter moves on by the setting, Delete asks and removes a line; the size box shows and
    // takes back the `sizeColumn` text and can be dragged. An `itemColumn` below 0 leaves every
    // column open to typing; a screen without a size box has none of its keys.
    void attachLineKeys(int itemColumn, int sizeColumn);
    virtual void gridAfterEdit(int row, int col) = 0;
    // The size box over the line, when the setting shows it.
    void showSizeBox(int row);

    // One line of the terms frame: its caption (none when empty) and its box.
    struct TermRow {
        forms::TextBox **box;
        const char *name;
        const char *caption;
        int maxLength;
    };
    // FRMTERM, hidden, over the detail band at (left, top); its rows from the top, 460 twips apart.
    // Answers where the line below the last row stands.
    double buildTermsFrame(double left, double top, double width, double height, const std::vector<TermRow> &rows);
    // A supplier's order window: its caption and size, the document toolbar with "Terms and
    // Condition" on its strip, the heading and the borderless entry frame `frameName`.
    void designOrderWindow(const QString &caption, double width, double height, const QString &heading,
                           const QString &frameName);
    // The find frame Frame1 over the entry at `top`, `width` wide, hidden until VIEW.
    void makeFindFrame(double top, double width);
    // The found list MSFlexGrid2 of the find frame, below its criteria.
    void makeFindList(double width);
    // The find list's mouse and keys: a click lets its columns be resized, a double click or Enter
    // runs `choose`, and "a" or "d" sort its rows up or down.
    void attachFindList(const std::function<void()> &choose);
    // The find frame's two filters, each only while it holds an entry of its list: the party of
    // cmbcname (its code by `partyCode`) on `partyColumn`, the number of Combo3 on `numberColumn`.
    void addFindFilters(QString &sql, data::Params &params, const QString &partyColumn, const QString &numberColumn,
                        const std::function<double(const QString &name)> &partyCode) const;

    // Down or Right: 1, Up or Left: -1, another key 0.
    static int arrowStep(int KeyCode);
    // A key in a pick box: kept as the lookup's first search character (Ctrl+S is none), dropped
    // from the box; the lookup, then the focus to `next`, and Ctrl+S saves afterwards when `saves`.
    void pickBoxKey(int &KeyAscii, const std::function<void()> &lookup, forms::Control *next, bool saves);
    // The head's keys both orders share: a key in the party box runs its lookup and goes on to
    // `afterParty`; a key in the tax box runs the tax lookup and goes on to the freight (Ctrl+S
    // saves after it); Enter in `lastHead` goes to the grid's first line at `column`. False
    // leaves the screen's own chain an Enter, already taken from the box.
    struct HeadKeys {
        forms::Control *party;
        std::function<void()> partyLookup;
        forms::Control *afterParty;
        forms::Control *tax;
        std::function<void()> taxLookup;
        forms::Control *lastHead;
        int column;
    };
    bool headKey(forms::Control *field, int &KeyAscii, const HeadKeys &keys);

    // The grid emptied to its heading, one line per row of the query (each cell its column's
    // text, trimmed; Null empty), and one empty line when none came.
    void fillLines(data::Recordset &lines, int columns);
    // The find list emptied to its heading, one row per row of the query, the `dateColumn` as
    // dd/mm/yyyy; `columns` cells each, those beyond the query's empty.
    void fillFindList(data::Recordset &rows, int queried, int columns, int dateColumn);

private:
    int m_sizeColumn = 0;
};
