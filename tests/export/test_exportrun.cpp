// The export frame of the invoice print screen driven as a user does: the lists of a kind, the
// run over a range, the order of the posts of a voucher, the package's answers against the mark
// and the message, Re-Export, the bar, and the company's and year's documents only.

#include "sales/rptinvoice.h"
#include "tests/export/exportfixture.h"

#include "platform/forms/constants.h"

namespace {

// Each test puts documents into the database, works the invoice screen through its controls, and
// then reads the requests the peer recorded, the exporttally marks and the prompts shown. A
// document marked Y is still to be exported, and an accepted voucher turns its mark to N. The
// peer's record and the dialogs pile up within a test, so a second run is checked by skipping the
// earlier entries or by clearing the dialogs first. The run helper does the typing and the click,
// and answerVoucher scripts the reply to vouchers while master messages are accepted.
class RunTest : public ExportTest {
protected:
    rptInvoice &form() { return screen<rptInvoice>(); }
    static QStringList items(const forms::ComboBox *c)
    {
        QStringList list;
        for (int i = 0; i < c->ListCount(); ++i)
            list << c->List(i);
        return list;
    }
    // A null kind leaves the option as it stands on the screen, which serves both a kind chosen
    // beforehand and no kind at all. A null port means the peer's own port. An empty but non-null
    // port is typed as it is, so the test is isNull and not isEmpty.
    void run(forms::OptionButton *kind, const QString &from, const QString &to, const QString &port = {})
    {
        rptInvoice &f = form();
        if (kind)
            kind->setValue(true);
        // The range is typed after the kind is set, so it stands whatever the change of kind does
        // to the two boxes.
        f.Combo3->setText(from);
        f.Combo4->setText(to);
        f.Txtport->setText(port.isNull() ? QString::number(peer->port()) : port);
        f.Command5->raiseClick();
    }
    void answerVoucher(const std::function<exporttest::Answer(const QString &number)> &answer)
    {
        // The script holds its own copy of the answer function, because the peer calls it after
        // this method has returned. Requests other than vouchers get the default answer, status
        // 200 with one record created, so the masters join the peer's lists.
        peer->setScript([answer](const exporttest::Request &r) {
            return r.kind == QLatin1String("VOUCHER") ? answer(r.name) : exporttest::Answer{};
        });
    }
};

TEST_F(RunTest, AVouchersPostsComeUnitsRoundOffPartyGroupsAndLedgersThenTheVoucher)
{
    invoice(1, 12);
    peer->addGroup(QStringLiteral("Sales Accounts"));
    run(form().Option1, "12", "12");
    // The peer already holds the group Sales Accounts, so the ledger Sales Account is posted with
    // no group before it. Duties & Taxes is not there yet, so its group goes out just ahead of the
    // ledger VAT 4%.
    EXPECT_EQ(peer->labels(), (QStringList{"UNIT KGS", "UNIT NOS", "LEDGER Round Off Different", "LEDGER ABC & Sons",
                                          "LEDGER Sales Account", "GROUP Duties & Taxes", "LEDGER VAT 4%", "VOUCHER 12"}));
    EXPECT_EQ(tally(1), "N");
    EXPECT_EQ(prompts(), QStringList{"Export End"});
    EXPECT_EQ(form().TXTCHLNNOO->Text(), "12");

    // The next voucher finds its ledgers in the package: units and round-off again, then the voucher.
    invoice(2, 13);
    run(form().Option1, "13", "13");
    // The first voucher made eight posts, and mid(8) skips them.
    EXPECT_EQ(peer->labels().mid(8), (QStringList{"UNIT KGS", "UNIT NOS", "LEDGER Round Off Different", "VOUCHER 13"}));
}

TEST_F(RunTest, ALedgerWithoutAPartyRowPostsNothingAndAVoucherWithoutItsPartyIsNotSent)
{
    // The fields of a line are its serial number, ledger code, debit and credit: {1, 20, 10400, 0}
    // debits ledger 20 with 10400.
    document(1, 12, "2008-04-05", "Invoice", "EI", 20, 10400, {{1, 20, 10400, 0}, {2, 99, 0, 10000}, {3, 22, 0, 400}});
    document(2, 13, "2008-04-06", "Invoice", "EI", 98, 500, {{1, 98, 500, 0}, {2, 21, 0, 500}});
    run(form().Option1, "12", "13");
    // Ledger 99 names no party: the line is left out, no master posted for it.
    EXPECT_EQ(peer->labels(), (QStringList{"UNIT KGS", "UNIT NOS", "LEDGER Round Off Different", "LEDGER ABC & Sons",
                                          "GROUP Duties & Taxes", "LEDGER VAT 4%", "VOUCHER 12", "UNIT KGS", "UNIT NOS",
                                          "LEDGER Round Off Different"}));
    EXPECT_EQ(tally(1), "N");
    // Voucher 13 gets as far as the units and the round-off ledger, then stops at its unknown
    // party, 98. No voucher is posted, so its mark stays Y, and the run still ends with Export
    // End.
    EXPECT_EQ(tally(2), "Y");
    EXPECT_EQ(prompts(), (QStringList{"Nothing was sent for Invoice no= 13: its party is not in the party master or it "
                                      "is exported already.",
                                      "Export End"}));
}

TEST_F(RunTest, AMastersLineErrorShowsItsMessageOncePerVoucherAndTheVoucherGoesOn)
{
    invoice(1, 12);
    invoice(2, 13);
    const QByteArray refused = "<RESPONSE><LINEERROR>Bad master</LINEERROR></RESPONSE>";
    peer->setScript([&](const exporttest::Request &r) {
        return r.label() == "UNIT KGS" || r.label() == "GROUP Duties & Taxes" ? exporttest::Answer{200, refused}
                                                                              : exporttest::Answer{};
    });
    run(form().Option1, "12", "13");
    const QString reply = QString::fromUtf8(refused);
    // The ledger VAT 4% reached the package with voucher 12, so 13 asks for no group.
    EXPECT_EQ(prompts(), (QStringList{reply + "Invoice no= 12  KGS ", reply + "Invoice no= 12  VAT 4% ",
                                      reply + "Invoice no= 13  KGS ", "Export End"}));
    EXPECT_EQ(tally(1), "N");
    EXPECT_EQ(tally(2), "N");
}

// An empty message marks a transport failure, for which the test looks for one critical box
// instead of an exact text. An answer that is itself empty is not such a case and has its own
// message.
struct AnswerCase {
    const char *name;
    exporttest::Answer answer;
    const char *tally;
    QString message;   // the first message of the run
    int port = 0;      // -1: a port on which nothing listens
};

TEST_F(RunTest, ThePackagesAnswerDecidesTheMarkAndTheMessage)
{
    // The 75 blanks stand between the package's answer and the invoice number for a line error and
    // for an HTTP error status. The "check the record" messages go without them.
    const QString blanks(75, QLatin1Char(' '));
    // The two texts break the phrase at different places, one before "cannot" and one after it.
    // Both must be recognised in spite of the line ends, and the message must still show the
    // answer with its line ends intact.
    const QString unknownCrLf = "<RESPONSE>Unknown Request,\r\n cannot be processed</RESPONSE>\r\n";
    const QString unknownLf = "<RESPONSE>Unknown Request, cannot\n be processed</RESPONSE>\n";
    const QString lineError = "<RESPONSE><LINEERROR>Voucher totals do not match!</LINEERROR></RESPONSE>";
    using A = exporttest::Answer;
    const AnswerCase cases[] = {
        {"success", A{}, "N", "Export End"},
        {"a line error", A{200, lineError.toUtf8()}, "Y", lineError + blanks + "Invoice no= 12  "},
        {"cannot be processed, CR LF pairs", A{200, unknownCrLf.toUtf8()}, "Y",
         "check the record" + unknownCrLf + "Invoice no= 12  "},
        {"cannot be processed, lone LFs", A{200, unknownLf.toUtf8()}, "Y",
         "check the record" + unknownLf + "Invoice no= 12  "},
        {"an empty answer", A{200, ""}, "Y", "check the record" "Invoice no= 12  "},
        {"status 500", A{500, "Internal error"}, "Y", "HTTP status 500\r\nInternal error" + blanks + "Invoice no= 12  "},
        {"the port closed", A{}, "Y", "", -1},
        {"no answer before the timeout", A{200, "", A::Hang}, "Y", ""},
        {"the connection closed mid-answer", A{200, "<RESPONSE>", A::CutShort}, "Y", ""},
    };
    int entry = 0;
    for (const AnswerCase &c : cases) {
        SCOPED_TRACE(c.name);
        ++entry;
        // Voucher number 12 is used again in each case under a new entry number, so the document
        // of the case before must go or it would fall in the same range.
        db().execute("DELETE FROM InvHead");
        db().execute("DELETE FROM account");
        invoice(entry, 12);
        answerVoucher([&](const QString &) { return c.answer; });
        dialogs->clear();
        run(form().Option1, "12", "12", c.port == -1 ? QString::number(exporttest::closedPort()) : QString());
        EXPECT_EQ(tally(entry), c.tally);
        const auto shown = messages();
        // This has to stop the test when nothing was shown, because front() and back() on an empty
        // vector are undefined.
        ASSERT_FALSE(shown.empty());
        if (c.message.isEmpty()) {
            // A transport failure ends the run through the error exit: no "Export End".
            EXPECT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown.front().icon(), forms::vbCritical);
            EXPECT_TRUE(shown.front().prompt.contains("No answer from http://127.0.0.1:")) << shown.front().prompt.toStdString();
            EXPECT_EQ(form().Combo3->Text(), "12") << "the boxes stay as they were";
        } else {
            EXPECT_EQ(shown.front().prompt, c.message);
            EXPECT_EQ(shown.front().icon(), 0);
            EXPECT_EQ(shown.back().prompt, "Export End");
        }
    }
}

TEST_F(RunTest, NumbersCompareAsNumbersAndARefusedVoucherLeavesTheRestMarked)
{
    invoice(1, 9, "2008-04-02");
    invoice(2, 10, "2008-04-03");
    invoice(3, 11, "2008-04-04");
    invoice(4, 12, "2008-04-05", "LI");   // another kind
    answerVoucher([](const QString &number) {
        return number == "10" ? exporttest::Answer{200, "<LINEERROR>No</LINEERROR>"} : exporttest::Answer{};
    });
    rptInvoice &f = form();
    f.Option1->setValue(true);
    // Sorted as text, the list would read 10, 11, 9.
    EXPECT_EQ(items(f.Combo3), (QStringList{"9", "10", "11"}));
    EXPECT_TRUE(f.Frame5->Visible());
    run(nullptr, "9", "11");
    EXPECT_EQ(voucherNumbers(), (QStringList{"9", "10", "11"}));
    EXPECT_EQ(tally(1), "N");
    EXPECT_EQ(tally(2), "Y");
    EXPECT_EQ(tally(3), "N");
    EXPECT_EQ(tally(4), "Y");
    EXPECT_EQ(prompts().back(), "Export End");
    // The run clears the kind and the lists; the refused one is listed again.
    for (auto *o : {f.Option1, f.Option2, f.Option3, f.Option4})
        EXPECT_FALSE(o->Value());
    EXPECT_EQ(f.Combo3->ListCount(), 0);
    EXPECT_EQ(f.Combo3->Text(), "");
    f.Option1->setValue(true);
    EXPECT_EQ(items(f.Combo4), QStringList{"10"});

    // From 9 To 10: both pass the check (9 < 10 as numbers).
    dialogs->clear();
    // This marks the documents of the first run as pending again, so 9 can be sent a second time
    // without Re-Export.
    db().execute("UPDATE InvHead SET exporttally='Y'");
    answerVoucher([](const QString &) { return exporttest::Answer{}; });
    run(f.Option1, "9", "10");
    // The peer still holds the three vouchers of the first run. With these two the total is five,
    // and the refused range below must leave it at five.
    EXPECT_EQ(voucherNumbers().mid(3), (QStringList{"9", "10"}));
    EXPECT_EQ(prompts(), QStringList{"Export End"});

    // From above To is refused, nothing sent.
    dialogs->clear();
    run(f.Option1, "11", "9");
    EXPECT_EQ(prompts(), QStringList{"Please Select From Invoice No. Less Than To Invoice No."});
    EXPECT_EQ(voucherNumbers().size(), 5);
}

TEST_F(RunTest, ReExportListsAndSendsExportedOnesAgainAndEndsOnLabourCharge)
{
    invoice(1, 9, "2008-04-02");
    invoice(2, 10, "2008-04-03", "LI");
    db().execute("UPDATE InvHead SET exporttally='N'");
    rptInvoice &f = form();
    f.Option1->setValue(true);
    EXPECT_EQ(f.Combo3->ListCount(), 0);
    // Ticking Re-Export moves the choice to Option3, so the list shows number 10, the
    // labour-charge invoice, and not number 9.
    f.chkreexport->setValue(forms::vbChecked);
    EXPECT_TRUE(f.Option3->Value());
    EXPECT_FALSE(f.Option1->Value());
    EXPECT_EQ(items(f.Combo3), QStringList{"10"});
    run(f.Option1, "9", "9");
    EXPECT_EQ(voucherNumbers(), QStringList{"9"});
    EXPECT_EQ(tally(1), "N");
    // Cleared again: exported ones are neither listed nor sent.
    f.chkreexport->setValue(forms::vbUnchecked);
    EXPECT_TRUE(f.Option3->Value());
    EXPECT_EQ(f.Combo3->ListCount(), 0);
    run(f.Option1, "9", "9");
    EXPECT_EQ(voucherNumbers(), QStringList{"9"});
}

TEST_F(RunTest, SixtyVouchersStopTheBarAtFifty)
{
    // With no units, and with the party's ledger already in the package, a voucher needs fewer
    // posts.
    db().execute("DELETE FROM UnitMaster");
    for (int i = 1; i <= 60; ++i)
        document(i, i, "2008-04-10", "Invoice", "EI", 20, 100, {{1, 20, 100, 0}});
    peer->addLedger(QStringLiteral("ABC & Sons"));
    run(form().Option1, "1", "60");
    EXPECT_EQ(voucherNumbers().size(), 60);
    EXPECT_EQ(form().ProgressBar1->Value(), 50);
    EXPECT_TRUE(form().ProgressBar1->Visible());
    EXPECT_EQ(value("SELECT count(*) FROM InvHead WHERE exporttally='N'"), "60");
    // The staging file holds the last voucher's envelope only.
    QFile staging(tally::stagingFile());
    ASSERT_TRUE(staging.open(QIODevice::ReadOnly));
    EXPECT_EQ(staging.readAll(), peer->requests().back().body);
}

TEST_F(RunTest, OnlyTheCompanysDocumentsOfTheYearAndWindowAppearAndAnEmptyRangeSendsNothing)
{
    invoice(1, 5, "2008-04-05");
    invoice(2, 6, "2008-04-06", "EI", 4);     // another company
    invoice(3, 7, "2008-03-31");              // last year
    invoice(4, 8, "2008-05-02");              // after the window
    rptInvoice &f = form();
    f.Option1->setValue(true);
    EXPECT_EQ(items(f.Combo3), QStringList{"5"});
    // The range 5 to 8 takes in all four numbers, so it is the company, the year and the date
    // window that keep 6, 7 and 8 out.
    run(nullptr, "5", "8");
    EXPECT_EQ(voucherNumbers(), QStringList{"5"});
    EXPECT_EQ(value("SELECT group_concat(exporttally, '') FROM (SELECT exporttally FROM InvHead ORDER BY ENTRYNO)"), "NYYY");

    // Nothing qualifies: "Export End" at once, the package never asked.
    const auto before = peer->requests().size();
    dialogs->clear();
    run(f.Option1, "100", "100");
    EXPECT_EQ(prompts(), QStringList{"Export End"});
    EXPECT_EQ(peer->requests().size(), before);
}

TEST_F(RunTest, ARunWithoutKindOrPortOrDriverSendsNothing)
{
    invoice(1, 5);
    rptInvoice &f = form();
    run(nullptr, "5", "5");
    EXPECT_EQ(prompts(), QStringList{"Please Select The Kind To Export."});
    dialogs->clear();
    // 0 and 65536 lie just outside the allowed range on either side. The empty string is not null,
    // so run types it instead of the peer's port.
    for (const char *port : {"", "abc", "0", "65536"}) {
        run(f.Option1, "5", "5", QString::fromLatin1(port));
        EXPECT_EQ(dialogs->lastPrompt(), "Please Enter A Port Number From 1 To 65535.") << port;
    }
    EXPECT_TRUE(peer->requests().empty());

    // A missing ODBC driver ends the run at the first voucher, before any post.
    app::settings::setValue(QStringLiteral("ExportOdbcConnection"), QStringLiteral("DRIVER=No Such Driver;"));
    dialogs->clear();
    run(f.Option1, "5", "5");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages().front().icon(), forms::vbCritical);
    EXPECT_TRUE(messages().front().prompt.contains("ODBC")) << messages().front().prompt.toStdString();
    EXPECT_TRUE(peer->requests().empty());
    EXPECT_EQ(tally(1), "Y");
}

TEST_F(RunTest, ADateChangeClearsKindNumbersAndFrame)
{
    invoice(1, 5);
    rptInvoice &f = form();
    f.Option2->setValue(true);
    f.Combo3->setText("5");
    // Only the end date is changed here. That alone must clear the kind and the typed number and
    // hide the frame.
    f.dtto->setValue(rt::Variant(rt::Date::fromYmd(2008, 5, 31)));
    for (auto *o : {f.Option1, f.Option2, f.Option3, f.Option4})
        EXPECT_FALSE(o->Value());
    EXPECT_EQ(f.Combo3->Text(), "");
    EXPECT_FALSE(f.Frame5->Visible());
}

} // namespace
