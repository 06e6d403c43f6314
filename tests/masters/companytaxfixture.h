#pragma once
// The party fixture (company 3, user 1, messages answered by a script) with what the company,
// tariff heading, tax and consignee masters need beside it: a screen opened as the desktop shows
// it, the rows a lookup window offered, and prints read back from the main report control.

#include "common/screens.h"
#include "platform/reports/pagemodel.h"
#include "platform/reports/reportcontrol.h"
#include "tests/masters/partyfixture.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <vector>

class CompanyTaxTest : public PartyTest {
protected:
    void TearDown() override
    {
        run::MainReportControl = nullptr;
        reports::ReportControl::setConnectionSource(nullptr);
        report.reset();
        PartyTest::TearDown();
    }


    // The next lookup window: its rows (all columns, trimmed) go to *seen; then, with `typed`
    // non-null, that search text and Enter pick the first row; a null text closes it with Esc.
    void readLookup(std::vector<QStringList> *seen, const QString &typed = QString())
    {
        dialogs->onModal([seen, typed](forms::Form &form) {
            auto &find = static_cast<FrmFind &>(form);
            QCoreApplication::processEvents();
            find.Form_Activate();
            if (!find.isLoaded())
                return;
            if (!typed.isEmpty())
                find.TxtFind->setText(typed);
            if (seen) {
                seen->clear();
                for (int i = 1; i <= find.lstHELP->ItemCount(); ++i) {
                    QStringList row{find.lstHELP->itemText(i)};
                    for (int s = 1; s < find.lstHELP->ColumnCount(); ++s)
                        row << find.lstHELP->subItem(i, s);
                    seen->push_back(row);
                }
            }
            QTest::keyClick(find.TxtFind->inner(), typed.isNull() ? Qt::Key_Escape : Qt::Key_Return);
        });
    }

    // The main window's report control, with the installation's copy of the template.
    reports::ReportControl &reportFor(const QString &templateName)
    {
        QDir(folder->basePath()).mkpath(QStringLiteral("Reports"));
        QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/") + templateName,
                    folder->path(QStringLiteral("Reports/") + templateName));
        report = std::make_unique<reports::ReportControl>();
        reports::ReportControl::setConnectionSource([this] { return &db(); });
        run::MainReportControl = report.get();
        return *report;
    }

    // Every printed line, as its texts joined by "|".
    QStringList printedLines() const
    {
        QStringList out;
        if (!report || !report->lastDocument())
            return out;
        for (const reports::Page &page : report->lastDocument()->pages)
            for (const QStringList &line : page.lines())
                out << line.join(QLatin1Char('|'));
        return out;
    }

    std::unique_ptr<reports::ReportControl> report;
};
