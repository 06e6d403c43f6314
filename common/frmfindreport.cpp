/*
 * Fills a list window from the query text in run::ReportFinderQuery. Form_Load lays out the grid
 * and calls FillGrid, which runs the query on the company connection, keeps the recordset in
 * run::WorkRecordset8 and adds one grid line per record. The query text must be set before the
 * window loads, because Form_Load reads it at once.
 */
#include "common/frmfindreport.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

#include <QStringList>

namespace {
// What ADO raises for a command without text.
constexpr long CommandTextNotSet = -2147217908;
} // namespace

frmfindreport::frmfindreport() : Form(QStringLiteral("frmfindreport")) {}

void frmfindreport::CreateControls()
{
    setCaption(QStringLiteral("Form1"));
    setDesignSize(11000, 6400);
    make(frmdtl, QStringLiteral("frmdtl"))->setCaption(QStringLiteral("Month Detail"));
    frmdtl->Move(120, 120, 10700, 6100);
    make(fa, QStringLiteral("fa"), frmdtl)->Move(120, 300, 10450, 5650);
}

void frmfindreport::Form_Load()
{
    PrepareForm(*this);
    fa->setCols(9);
    fa->setColWidth(1, 5000);
    FillGrid();
    // Data in every column (no heading column), whole rows picked.
    fa->setFixedCols(0);
    fa->setSelectionMode(grid::flexSelectionByRow);
}

void frmfindreport::FillGrid()
{
    try {
        fa->setRows(1);
        // The previous recordset goes first, so a blank query leaves run::WorkRecordset8 empty
        // instead of holding old rows.
        run::WorkRecordset8.reset();
        if (rt::Trim(run::ReportFinderQuery).isEmpty())
            rt::raise(CommandTextNotSet, QStringLiteral("Command text was not set for the command object."));
        run::WorkRecordset8 = std::make_unique<data::Recordset>(run::CompanyConnection(), run::ReportFinderQuery);
        data::Recordset &rs = *run::WorkRecordset8;
        for (; !rs.EOF(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < 5; ++i) {
                const rt::Variant v = rs.value(i);
                // A Null still adds an empty cell, so the values after it stay in their own
                // columns.
                cells << (v.isNull() ? QString() : rt::Trim(v.toString()));
            }
            fa->AddItem(cells.join(QLatin1Char('\t')));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmfindreport::Form_Resize() { ResizeFormControls(*this); }
