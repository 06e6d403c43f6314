/*
 * Supplies the product row, the find frame and the save and delete steps for documents about one
 * product. A find starts with lookupFilter, which leaves the chosen product in FilterItemCode for
 * the derived screen's search; a row picked in the list then goes through MSFlexGrid2_DblClick to
 * that screen's showrecord. saveAndClear and deleteNamed wrap the screen's own saverecord and
 * removal with the messages and the changes of state around them.
 */
#include "production/productfindscreen.h"

#include "common/dataaccess.h"
#include "common/inpututils.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

constexpr int RelatedRecordError = -2147217900;

} // namespace

ProductFindScreen::ProductFindScreen(const QString &className) : FindFrameScreen(className) {}

void ProductFindScreen::makeProductRow(forms::Control *header, double top)
{
    caption(QStringLiteral("Product No"), header, 240, top + 20, 1150);
    make(cmbcustname, QStringLiteral("cmbcustname"), header)->Move(1450, top, 3000, 315);
    make(cmdcustname, QStringLiteral("cmdcustname"), header)->Move(4480, top, 400, 315);
    cmdcustname->setCaption(QStringLiteral("..."));
    caption(QStringLiteral("Item Description"), header, 5000, top + 20, 1540);
    make(txtItemDesc, QStringLiteral("txtItemDesc"), header)->Move(6600, top, 5000, 315);
}

// The caller gives both heights: the list starts 800 down inside the frame, so `height` should
// exceed `listHeight` by more than that.
void ProductFindScreen::makeProductFind(double height, double listHeight)
{
    makeFindFrame(Frame1, QStringLiteral("Frame1"), 15360, height, 1250);
    caption(QStringLiteral("Product No"), Frame1, 240, 300, 1050);
    make(cmbcname, QStringLiteral("cmbcname"), Frame1)->Move(1350, 280, 3000, 315);
    make(cmdfilterCustname, QStringLiteral("cmdfilterCustname"), Frame1)->Move(4380, 280, 400, 315);
    cmdfilterCustname->setCaption(QStringLiteral("..."));
    caption(QStringLiteral("From BOM Date"), Frame1, 4900, 300, 1500);
    make(DTPicker2, QStringLiteral("DTPicker2"), Frame1)->Move(6450, 280, 1600, 315);
    caption(QStringLiteral("TO BOM Date"), Frame1, 8200, 300, 1350);
    make(DTPicker3, QStringLiteral("DTPicker3"), Frame1)->Move(9600, 280, 1600, 315);
    makeFindButtons("CLOSE", 11350, 12550, 200, 1100, 450);
    make(MSFlexGrid2, QStringLiteral("MSFlexGrid2"), Frame1)->Move(120, 800, 15120, listHeight);
    MSFlexGrid2->DblClick = [this] { MSFlexGrid2_DblClick(); };
    // Enter on a row takes the same path as a double click, so the list can be used from the
    // keyboard.
    MSFlexGrid2->KeyPress = [this](int &k) {
        if (k == forms::vbKeyReturn)
            MSFlexGrid2_DblClick();
    };
    MSFlexGrid2->Click = [this] { MSFlexGrid2->setAllowUserResizing(1); };
    cmdfilterCustname->Click = [this] { lookupFilter(); };
}

void ProductFindScreen::lookupFilter()
{
    try {
        if (!pick(QStringLiteral("select PartNo, Description, productcode, UnitCode from ProductMaster"),
                  {{QStringLiteral("Part No"), 5000},
                   {QStringLiteral("Description"), 3000},
                   {QStringLiteral("Unit"), 1000}}))
            return;
        // Values are taken by their place in the select: 0 is the part number shown, 2 the
        // productcode to filter by. Leaving the lookup without a choice returns earlier and keeps
        // the previous text and code together.
        cmbcname->setText(run::HelpResult.value(0));
        FilterItemCode = rt::CLng(rt::Variant(run::HelpResult.value(2)));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void ProductFindScreen::MSFlexGrid2_DblClick()
{
    // The number is read from column 0 of the chosen row as text; "42" goes into txtEntNo as it is
    // and to showrecord as 42.
    entry::chooseFound(*MSFlexGrid2, Frame1, Command1, {.keyColumn = 0, .filled = entry::ChoiceCell::CurrentColumn},
                       [this](const QString &number) {
                           txtEntNo->setText(number);
                           showrecord(int(NumericValue(number)));
                           return true;
                       });
}

void ProductFindScreen::deleteLineOnKey(grid::FlexGrid &grid, int &KeyCode)
{
    // Other keys and the heading row are ignored before the question is asked. KeyCode is left
    // unchanged.
    if (KeyCode != forms::vbKeyDelete || grid.Row() < 1)
        return;
    if (forms::MsgBox(QStringLiteral("Delete Selected Item"), forms::vbYesNo | forms::vbQuestion) != forms::vbYes)
        return;
    grid.RemoveItem(grid.Row());
    // The last line gone, an empty one is left to type in.
    if (grid.Rows() < 2)
        grid.setRows(2);
}

bool ProductFindScreen::saveAndClear()
{
    entry::SaveTexts texts = entry::documentTexts();
    texts.question = QStringLiteral("Save Current Record .....");
    // The mode is read before the save, since the choice below must rest on what the user was
    // doing then, whatever the later steps do to EditMode.
    const bool editing = EditMode;
    if (saveEntry([this] { return saverecord(); }, texts) != entry::Saved::Yes)
        return false;
    // Reached only after a successful save; a refused or failed one returns earlier with the entry
    // still on the screen.
    cleartext();
    if (!editing)
        return true;
    CANCELCLICK();
    enabletext(false);
    // False therefore also follows a saved edit. A caller may prepare the next entry, such as a
    // new number, only on true.
    return false;
}

void ProductFindScreen::deleteNamed(const std::function<std::optional<QString>(data::Connection &)> &remove)
{
    try {
        deleteDocument(remove);
    } catch (const rt::Error &e) {
        // Only the error number tells a related record from other failures, so an error raised
        // with another number is shown with its own text.
        if (e.number() == RelatedRecordError)
            forms::MsgBox(entry::relatedRecordText(), forms::vbInformation);
        else
            ShowErrorMessage(e);
    }
}
