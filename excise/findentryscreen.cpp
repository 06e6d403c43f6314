/*
 * Runs the find side of an entry screen: startFinding switches the screen over and fills the list,
 * each change of the search text fills it again through the derived class's fillGrid, and a pick
 * ends in its pickFromList. Derived classes hand their records to showLines and read the choice
 * back with pickedEntry, which expects the entry number in column 0.
 */
#include "excise/findentryscreen.h"

#include "common/gridhelpers.h"
#include "platform/runtime/functions.h"

FindEntryScreen::~FindEntryScreen()
{
    // The controls outlive this part of the screen: a change of the search reaches nothing.
    if (txtSearch)
        txtSearch->Change = nullptr;
}

void FindEntryScreen::makeFindFrame(double left, double width, double height)
{
    make(Frame2, QStringLiteral("Frame2"));
    Frame2->Move(left, 120, width, height);
    auto *searchCaption = make<forms::Label>(QStringLiteral("Label20"), Frame2);
    searchCaption->setCaption(QStringLiteral("Search"));
    searchCaption->Move(240, 330, 900, 285);
    make(txtSearch, QStringLiteral("txtSearch"), Frame2);
    txtSearch->Move(1200, 300, width - 1440, 315);
    txtSearch->Change = [this] { fillGrid(); };
    make(MSFlexGrid1, QStringLiteral("MSFlexGrid1"), Frame2);
    MSFlexGrid1->Move(240, 800, width - 480, height - 1000);
    // Row 0 is the header, so a double-click there picks nothing.
    MSFlexGrid1->DblClick = [this] {
        if (MSFlexGrid1->MouseRow() == 0)
            return;
        pickFromList();
    };
    MSFlexGrid1->KeyPress = [this](int &KeyAscii) {
        if (KeyAscii == 13)
            pickFromList();
    };
}

std::optional<std::int32_t> FindEntryScreen::pickedEntry() const
{
    // A row among the fixed ones, or a blank first cell such as showLines leaves for an empty
    // result, gives no entry; the text is converted only after both tests.
    const int r = MSFlexGrid1->Row();
    const QString first = r < MSFlexGrid1->FixedRows() ? QString() : rt::Trim(MSFlexGrid1->TextMatrix(r, 0));
    if (first.isEmpty())
        return std::nullopt;
    return rt::CLng(rt::Variant(first));
}

void FindEntryScreen::showLines(const std::vector<QStringList> &lines)
{
    // Cutting the grid back to its header first drops the lines of the previous search.
    MSFlexGrid1->setRows(1);
    if (lines.empty()) {
        MSFlexGrid1->setRows(2);
        return;
    }
    for (const QStringList &line : lines) {
        const int r = MSFlexGrid1->Rows();
        MSFlexGrid1->setRows(r + 1);
        for (int c = 0; c < line.size(); ++c)
            MSFlexGrid1->setTextMatrix(r, c, line[c]);
    }
}

void FindEntryScreen::startFinding(forms::Control *entryFrame)
{
    // The screen is switched before the list is filled.
    entry::showSearching(Command1, *entryFrame, *Frame2, *txtSearch);
    fillGrid();
}

void FindEntryScreen::toolbarCancel()
{
    CANCELCLICK();
    Frame2->setEnabled(false);
    ResetFlexGrid(*MSFlexGrid1);
}
