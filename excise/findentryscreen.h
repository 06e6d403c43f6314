#pragma once
// FindEntryScreen: an excise entry screen with its find frame Frame2 at the right, the search box
// txtSearch over the list MSFlexGrid1. A change of the search fills the list; Enter or a
// double-click on a line picks it.

#include "common/entryscreen.h"
#include "platform/forms/controls.h"
#include "platform/grid/flexgrid.h"

#include <cstdint>
#include <optional>

class FindEntryScreen : public EntryScreen {
    Q_OBJECT
public:
    using EntryScreen::EntryScreen;
    ~FindEntryScreen() override;

    forms::Frame *Frame2 = nullptr;
    forms::TextBox *txtSearch = nullptr;
    grid::FindGrid *MSFlexGrid1 = nullptr;

    virtual void fillGrid() = 0;

protected:
    // Frame2 at `left`, 120 twips down, with its search box and list.
    void makeFindFrame(double left, double width, double height);
    virtual void pickFromList() = 0;
    // The entry number in the first cell of the line picked; none on the header or an empty line.
    std::optional<std::int32_t> pickedEntry() const;
    // The list anew: one line per record, one empty line when there is none.
    void showLines(const std::vector<QStringList> &lines);

    // VIEW: the entry frame off, the find frame on with the focus in the search, only CANCEL
    // (and EDIT and DELETE once a line is picked) to press; then the list filled.
    void startFinding(forms::Control *entryFrame);
    // CANCEL: back to browsing, the find frame off and the list emptied.
    void toolbarCancel() override;
};
