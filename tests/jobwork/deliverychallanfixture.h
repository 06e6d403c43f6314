#pragma once
// The delivery challan screen on the material receipt's company file (company 3, year 2010-11,
// customers Acme and Bharat, items SH-1, FL-2 and BU-3, processes Turning and Plating), with a unit
// and unit weights, receipts of Acme to return against, and the pick of receipt lines on (J "Y").

#include "jobwork/frmdeliverychallan.h"
#include "platform/reports/reportcontrol.h"
#include "platform/system/system.h"
#include "tests/jobwork/materialreceiptfixture.h"

#include <QDir>
#include <QFile>
#include "tests/year/documents.h"

class DeliveryChallanTest : public MaterialReceiptTest {
protected:
    using D = FRMDELIVERYCHALLAN;

    void SetUp() override
    {
        MaterialReceiptTest::SetUp();
        db().execute("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KGS')");
        db().execute("UPDATE ProductMaster SET weight=0.5 WHERE ProductCode=100");
        setting("J", "Y");
        setting("multiitems", "Y");
        reportFor(QStringLiteral("rptdc.rpt"));
        sys::setSleepScale(0);   // the print's one-second pauses
    }
    void TearDown() override
    {
        closeScreens();
        run::MainReportControl = nullptr;
        reports::ReportControl::setConnectionSource(nullptr);
        reports::ReportControl::setPreviewHost({});
        report.reset();
        sys::setSleepScale(1);
        MaterialReceiptTest::TearDown();
    }

    // The main window's report control, with the installation's copy of the template.
    reports::ReportControl &reportFor(const QString &templateName)
    {
        QDir(folder->basePath()).mkpath(QStringLiteral("Reports"));
        QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/") + templateName,
                    folder->path(QStringLiteral("Reports/") + templateName));
        report = std::make_unique<reports::ReportControl>();
        reports::ReportControl::setConnectionSource([this] { return &db(); });
        reports::ReportControl::setPreviewHost([](QWidget *w) { w->deleteLater(); });
        run::MainReportControl = report.get();
        return *report;
    }
    // Every printed line, as its texts joined by "|".
    QString printed() const
    {
        QStringList out;
        if (!report || !report->lastDocument())
            return QString();
        for (const reports::Page &page : report->lastDocument()->pages)
            for (const QStringList &line : page.lines())
                out << line.join(QLatin1Char('|'));
        return out.join(QLatin1Char('\n'));
    }
    std::unique_ptr<reports::ReportControl> report;

    D &dc() { return dcDesk ? *dcDesk : screen<D>(); }
    D *dcDesk = nullptr;

    // A receipt of Acme as the receipt's save stores it: one line per item and quantity, all open.
    void receipt(int entry, int number, const char *date, const char *challan,
                 std::initializer_list<std::pair<int, double>> lines, int party = Acme, int company = 3)
    {
        std::vector<year::Row> rows;
        for (const auto &[item, quantity] : lines)
            rows.push_back({{"invtypei", "MR"}, {"productcode", item}, {"Quantity", quantity}, {"outwardpending", quantity},
                            {"rem", "N"}, {"billnoi", challan}, {"chlndti", date}, {"Rate", 2.5}});
        year::ConnectionRows to(db());
        year::document(to, year::Invoice,
                       {{"ENTRYNO", entry}, {"chlnno", number}, {"chlndt", date}, {"entrytype", "Material Receipt"},
                        {"invtype", "MR"}, {"partycode", party}, {"challanno", challan}, {"challandt", "2010-06-01"},
                        {"clientcode", company}, {"usercode", 1}},
                       rows);
    }
    // What each of the receipt's lines holds: item, pending, rem.
    std::vector<QStringList> pending(int entry)
    {
        return rows("select productcode, outwardpending, rem from InvDtl where ENTRYNO=? order by srno", {entry});
    }

    // ADD and the party through its lookup.
    void start(const QString &party = QStringLiteral("Acme"))
    {
        D &f = dc();
        f.Command1[0]->raiseClick();
        pickInLookup(party);
        f.cmbname->SetFocus();
        press(f.cmbname, Qt::Key_Return);
        reactivate(f);
        f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2010, 7, 5)));
    }
    // The cell button's pick on a row, searched by the first column (the part number).
    void pick(int row, const QString &search)
    {
        D &f = dc();
        f.fa->Select(row, D::ColPartNo);
        pickInLookup(search);
        f.fa->cellButton()->click();
        reactivate(f);
    }
    void setCell(int row, int col, const QString &text)
    {
        editCell(dc().fa, row, col, text);
    }
    // A receipt line picked, its quantity typed and its process chosen.
    void line(int row, const QString &search, const QString &quantity)
    {
        pick(row, search);
        setCell(row, D::ColQty, quantity);
        dc().fa->setTextMatrix(row, D::ColProcess, QStringLiteral("Turning"));
    }
    // SAVE: its message, then "Take Preview?" answered No.
    void saveChallan()
    {
        ScreenTest::save(dc().Command1[0], {forms::vbOK, forms::vbNo});
    }
    void openChallan(int entry)
    {
        D &f = dc();
        f.txtentryno->setText(QString::number(entry));
        f.showrecord(QStringLiteral("select * from InvHead where ENTRYNO=?"), {entry});
        f.Command1[1]->setEnabled(true);
        f.Command1[2]->setEnabled(true);
    }
};
