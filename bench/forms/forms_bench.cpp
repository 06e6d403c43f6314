// Filling the detail grid with 10,000 rows x 20 columns (target under 150 ms) and opening a
// window with 100 controls (target under 50 ms). Run headless: QT_QPA_PLATFORM=offscreen.
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Times two ways of filling a grid and the opening of a form with many controls. The benchmarks
// call app() first, because Qt needs its application object before a widget is made. Each loop
// flushes or shows its work and then runs the event loop once, so pending paints count as part of
// the time. The targets are only labels on the results; missing one does not fail the run.
QApplication *app()
{
    // Qt keeps referring to argc and argv while the application lives, so all three are static,
    // and the application is never deleted.
    static int argc = 1;
    static char name[] = "forms_bench";
    static char *argv[] = {name, nullptr};
    static QApplication *a = new QApplication(argc, argv);
    return a;
}

void BM_GridFill10000x20(benchmark::State &state)
{
    app();
    QWidget window;
    window.resize(1200, 700);
    // The window owns the grid and deletes it when the benchmark returns.
    auto *g = new grid::FlexGrid(&window);
    g->setGeometry(0, 0, 1200, 700);
    window.show();
    for (auto _ : state) {
        // Shrinks to one row so that each iteration fills a grid emptied of the last one's data.
        // Row 0 is left out of the fill, hence 10,001 rows for 10,000 filled ones.
        g->setRows(1);
        g->setCols(20);
        g->flush();
        g->setRows(10001);
        for (int r = 1; r <= 10000; ++r)
            for (int c = 0; c < 20; ++c) g->setTextMatrix(r, c, QString::number(r * 20 + c));
        g->flush();
        QCoreApplication::processEvents();   // the first paint of the filled grid
    }
    state.SetLabel("target < 150 ms");
}
BENCHMARK(BM_GridFill10000x20)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GridAddItem10000x20(benchmark::State &state)
{
    app();
    QWidget window;
    window.resize(1200, 700);
    auto *g = new grid::FlexGrid(&window);
    g->setGeometry(0, 0, 1200, 700);
    window.show();
    QStringList cells;
    for (int c = 0; c < 20; ++c) cells << QStringLiteral("cell %1").arg(c);
    // One tab-joined line stands for a whole row, against 20 single cell calls above; it is built
    // once, outside the timing.
    const QString line = cells.join('\t');
    for (auto _ : state) {
        g->setCols(20);
        g->setRows(1);
        for (int r = 0; r < 10000; ++r) g->AddItem(line);
        g->flush();
        QCoreApplication::processEvents();
    }
    state.SetLabel("target < 150 ms");
}
BENCHMARK(BM_GridAddItem10000x20)->Unit(benchmark::kMillisecond)->Iterations(5);

class frmHundred : public forms::Form {
public:
    frmHundred() : Form("frmHundred") {}
    forms::ControlArray<forms::TextBox> Text1;
    forms::ControlArray<forms::Label> Label1;
    forms::ControlArray<forms::ComboBox> Combo1;
    forms::ControlArray<forms::CommandButton> Command1;

protected:
    void CreateControls() override
    {
        setDesignSize(12000, 9000);
        for (int i = 0; i < 40; ++i) {
            // Four columns by ten rows: i = 39 lands in column 3, row 9, at 8820, 6420. Its text
            // box ends at 11450, within the design width of 12000.
            make(Label1, i, "Label1")->Move(120 + (i % 4) * 2900, 120 + (i / 4) * 700, 1000, 300);
            Label1(i)->setCaption(QStringLiteral("Field %1").arg(i));
            make(Text1, i, "Text1")->Move(1150 + (i % 4) * 2900, 120 + (i / 4) * 700, 1600, 330);
        }
        for (int i = 0; i < 10; ++i) make(Combo1, i, "Combo1")->Move(120 + i * 1150, 7300, 1100, 330);
        for (int i = 0; i < 10; ++i) make(Command1, i, "Command1")->Move(120 + i * 1150, 8000, 1100, 450);
    }
    void Form_Load() override
    {
        for (auto [i, t] : Text1) t->setText(QString::number(i));
        for (auto [i, c] : Combo1) { c->AddItem("Kg"); c->AddItem("Nos"); }
        for (auto [i, b] : Command1) b->setCaption(QStringLiteral("&Btn %1").arg(i));
    }
};

void BM_OpenWindowWith100Controls(benchmark::State &state)
{
    app();
    for (auto _ : state) {
        auto *f = forms::New<frmHundred>();
        f->Show();
        QCoreApplication::processEvents();
        // Stops the clock while the forms are torn down, so only opening is measured and the next
        // iteration starts afresh.
        state.PauseTiming();
        forms::FormRegistry::resetAll();
        state.ResumeTiming();
    }
    state.SetLabel("target < 50 ms");
}
BENCHMARK(BM_OpenWindowWith100Controls)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
