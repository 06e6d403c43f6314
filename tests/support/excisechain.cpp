#include "tests/support/excisechain.h"

#include "excise/cenvatregister.h"
#include "excise/er1.h"
#include "excise/extracts.h"
#include "excise/registers.h"
#include "excise/rg1.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

#include <array>
#include <cmath>
#include <tuple>

namespace testsupport::excisechain {

namespace {

using excise::Heads;

rt::Date next(rt::Date d) { return rt::Date(std::floor(d.serial()) + 1); }
long long paiseOf(double v) { return std::llround(v * 100); }

void heads(std::map<std::string, long long> &out, const std::string &name, const Heads &h)
{
    out[name + " duty"] = paiseOf(h.basic);
    out[name + " cess"] = paiseOf(h.cess);
    out[name + " higher cess"] = paiseOf(h.highCess);
}

double number(data::Connection &cn, const QString &sql)
{
    const rt::Variant v = cn.scalar(sql);
    return v.isNull() || v.isEmpty() ? 0.0 : rt::Val(rt::CStr(v));
}

Heads threeOf(data::Connection &cn, const char *a, const char *b, const char *c)
{
    return {number(cn, QString::fromLatin1(a)), number(cn, QString::fromLatin1(b)), number(cn, QString::fromLatin1(c))};
}

} // namespace

Figures splitAt(data::Connection &cn, rt::Date from, rt::Date cut, rt::Date to, std::int32_t company, int heading, int item)
{
    Figures f;
    const rt::Date after = next(cut);
    auto &c = f.closing;
    auto &o = f.opening;
    // RG23 Part I and Part II for inputs and for capital goods.
    for (auto [which, name] : {std::pair{excise::Rg23::PartI, "RG23 Part I"}, std::pair{excise::Rg23::Inputs, "RG23 inputs"},
                               std::pair{excise::Rg23::CapitalGoods, "RG23 capital"}}) {
        const excise::RegisterOpening start = excise::rg23Opening(which, from);
        Heads closing = start.duty;
        double cvd = start.cvd;
        if (excise::buildRg23(which, from, cut)) {
            data::Recordset rs(cn, QStringLiteral("SELECT BalanceAmount, Balanceedcess, Balancehedcess, Balancecvd FROM "
                                                  "temp.tmpCenregOpening ORDER BY srno DESC LIMIT 1"));
            closing = {rs.value(0).toDoubleOr(0), rs.value(1).toDoubleOr(0), rs.value(2).toDoubleOr(0)};
            if (which != excise::Rg23::PartI && !rs.value(3).isNull())
                cvd = rs.value(3).toDoubleOr(0);
        }
        heads(c, name, closing);
        const excise::RegisterOpening opening = excise::rg23Opening(which, after);
        heads(o, name, opening.duty);
        if (which == excise::Rg23::Inputs) {
            c["RG23 inputs CVD"] = paiseOf(cvd);
            o["RG23 inputs CVD"] = paiseOf(opening.cvd);
        }
    }
    // The Cenvat register.
    heads(c, "Cenvat register", excise::buildCenvatRegister(from, cut).value_or(excise::cenvatRegisterOpening(from)));
    heads(o, "Cenvat register", excise::cenvatRegisterOpening(after));
    // The PLA registers.
    c["PLA register"] = paiseOf(excise::buildPlaRegister(from, cut));
    o["PLA register"] = paiseOf(excise::plaRegisterOpening(after));
    c["PLA register by date"] = paiseOf(excise::buildPlaRegisterByDate(from, cut) == 0
                                            ? excise::plaOpening(from).basic
                                            : number(cn, QStringLiteral("SELECT balamt FROM temp.tmpplareg ORDER BY srno DESC LIMIT 1")));
    o["PLA register by date"] = paiseOf(excise::plaOpening(after).basic);
    excise::buildPlaDepositsAndDebits(from, cut, company);
    heads(c, "PLA deposits and debits",
          threeOf(cn, "SELECT SUM(COALESCE(PLACredit, 0) - COALESCE(pladebit, 0)) FROM temp.tmpplaregister",
                  "SELECT SUM(COALESCE(EdcessCredit, 0) - COALESCE(EdcessDebit, 0)) FROM temp.tmpplaregister",
                  "SELECT SUM(COALESCE(HedcessCredit, 0) - COALESCE(HedcessDebit, 0)) FROM temp.tmpplaregister"));
    excise::buildPlaDepositsAndDebits(after, to, company);
    heads(o, "PLA deposits and debits",
          threeOf(cn, "SELECT PLACredit FROM temp.tmpplaregister WHERE srno = 0",
                  "SELECT EdcessCredit FROM temp.tmpplaregister WHERE srno = 0",
                  "SELECT HedcessCredit FROM temp.tmpplaregister WHERE srno = 0"));
    // The PLA monthly extract.
    excise::buildPlaMonthlyExtract(from, cut, company);
    heads(c, "PLA extract",
          threeOf(cn, "SELECT opplacenvat + PLACredit - pladebit FROM temp.tmpplaregister",
                  "SELECT opplacess + EdcessCredit - EdcessDebit FROM temp.tmpplaregister",
                  "SELECT opplahcess + HedcessCredit - HedcessDebit FROM temp.tmpplaregister"));
    excise::buildPlaMonthlyExtract(after, to, company);
    heads(o, "PLA extract",
          threeOf(cn, "SELECT opplacenvat FROM temp.tmpplaregister", "SELECT opplacess FROM temp.tmpplaregister",
                  "SELECT opplahcess FROM temp.tmpplaregister"));
    // The Cenvat monthly extract, both sides and the CVD.
    excise::buildCenvatMonthlyExtract(from, cut, company);
    heads(c, "Cenvat extract capital",
          threeOf(cn, "SELECT opplacenvat + PLACredit - pladebit FROM temp.tmpplaregister",
                  "SELECT opplacess + EdcessCredit - EdcessDebit FROM temp.tmpplaregister",
                  "SELECT opplahcess + HedcessCredit - HedcessDebit FROM temp.tmpplaregister"));
    heads(c, "Cenvat extract inputs",
          threeOf(cn, "SELECT opplacenvat1 + PLACredit1 - pladebit1 FROM temp.tmpplaregister",
                  "SELECT opplacess1 + EdcessCredit1 - EdcessDebit1 FROM temp.tmpplaregister",
                  "SELECT opplahcess1 + HedcessCredit1 - HedcessDebit1 FROM temp.tmpplaregister"));
    c["Cenvat extract CVD"] =
        paiseOf(number(cn, QStringLiteral("SELECT BalanceAmount1 + EdcessBalanceAmount1 - HedcseeBalanceAmount1 FROM temp.tmpplaregister")));
    excise::buildCenvatMonthlyExtract(after, to, company);
    heads(o, "Cenvat extract capital",
          threeOf(cn, "SELECT opplacenvat FROM temp.tmpplaregister", "SELECT opplacess FROM temp.tmpplaregister",
                  "SELECT opplahcess FROM temp.tmpplaregister"));
    heads(o, "Cenvat extract inputs",
          threeOf(cn, "SELECT opplacenvat1 FROM temp.tmpplaregister", "SELECT opplacess1 FROM temp.tmpplaregister",
                  "SELECT opplahcess1 FROM temp.tmpplaregister"));
    o["Cenvat extract CVD"] = paiseOf(number(cn, QStringLiteral("SELECT BalanceAmount1 FROM temp.tmpplaregister")));
    // The service tax register: its opening row's texts, empty for none.
    const excise::ServiceTaxTotals service = excise::buildServiceTaxRegister(from, cut, company);
    heads(c, "Service tax register", {service.closing[0], service.closing[1], service.closing[2]});
    excise::buildServiceTaxRegister(after, to, company);
    heads(o, "Service tax register",
          threeOf(cn, "SELECT COALESCE(a8, '0') FROM temp.tmpcom WHERE srno IS NULL",
                  "SELECT COALESCE(a9, '0') FROM temp.tmpcom WHERE srno IS NULL",
                  "SELECT COALESCE(a10, '0') FROM temp.tmpcom WHERE srno IS NULL"));
    // The daily stock account by heading and by item; the next period's opening row, 0 without.
    for (auto [by, code, name] : {std::tuple{excise::DsaKey::Heading, heading, "RG1 heading"},
                                  std::tuple{excise::DsaKey::Item, item, "RG1 item"}}) {
        const excise::DsaResult r = excise::fillTmpDSA(cn, {.by = by, .code = code, .from = from, .to = cut, .company = company});
        c[name] = std::llround(r.closing * 1000);
        excise::fillTmpDSA(cn, {.by = by, .code = code, .from = after, .to = to, .company = company});
        o[name] = std::llround(number(cn, QStringLiteral("SELECT MAX(manuop) FROM temp.TmpDSA")) * 1000);
    }
    return f;
}

Figures returnMonths(data::Connection &cn, rt::Date first, int months, std::int32_t company)
{
    Figures f;
    const char *const opening[] = {"opbalcenvat", "opbaledcess", "opbalhedcess", "opbalsertax", "opbalseredcess", "opbalserhedcess"};
    const char *const closing[] = {"clbalcenvat", "clbaledcess", "clbalhedcess", "clbalsertax", "clbalseredcess", "clbalserhedcess"};
    for (excise::ReturnKind kind : {excise::ReturnKind::ER1, excise::ReturnKind::ER6}) {
        rt::Date month = first;
        for (int m = 0; m < months; ++m) {
            const auto returned = excise::returnMonth(excise::returnMonthText(month), month);
            if (!returned)
                break;
            excise::buildReturn(cn, kind, *returned, company);
            for (int i = 0; i < 6; ++i) {
                const std::string name = std::string(kind == excise::ReturnKind::ER1 ? "ER-1 " : "ER-6 ") + std::to_string(m) + " " +
                                         closing[i];
                if (m + 1 < months)
                    f.closing[name] = paiseOf(number(cn, QStringLiteral("SELECT %1 FROM temp.tmperdetl4").arg(QLatin1String(closing[i]))));
                if (m > 0) {
                    const std::string before = std::string(kind == excise::ReturnKind::ER1 ? "ER-1 " : "ER-6 ") +
                                               std::to_string(m - 1) + " " + closing[i];
                    f.opening[before] = paiseOf(number(cn, QStringLiteral("SELECT %1 FROM temp.tmperdetl4").arg(QLatin1String(opening[i]))));
                }
            }
            month = excise::firstOfNextMonth(month);
        }
    }
    return f;
}

} // namespace testsupport::excisechain
