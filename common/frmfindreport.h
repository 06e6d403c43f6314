#pragma once
// frmfindreport: a small list window, one frame "Month Detail" with one grid filled with the first
// five columns of a query. Nothing in the system opens it yet; an opener sets run::ReportFinderQuery
// and shows the window.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"

class frmfindreport : public forms::Form {
    Q_OBJECT
public:
    frmfindreport();

    forms::Frame *frmdtl = nullptr;
    grid::FlexGrid *fa = nullptr;

    // Cuts the grid back to its header row and lists the query's rows; errors go to
    // ShowErrorMessage and keep the rows added before them.
    void FillGrid();

    void Form_Load() override;
    void Form_Resize() override;

protected:
    void CreateControls() override;
};
