// The class and the thirteen accounts a pastor, an evangelist and an employee receive, against the
// chart as the stipend and salary postings expect it, blanks included.
#include "StaffFixture.h"

#include "cashbook/CashBookLookups.h"
#include "db/FaultInjection.h"
#include "registers/StaffAccounts.h"

using namespace registers;

namespace {

// "|" separates conta, subconta, tipo, vinculo, Pastor, Classificacao, dizimos, ID; N is the name
// "JOÃO D'ÁVILA " and C the congregation "VILA NOVA".
const QStringList PastorGolden = {
    "EMPRÉSTIMOS PARA JOÃO D'ÁVILA |OUTRAS DESPESAS VILA NOVA|D|VILA NOVA|JOÃO D'ÁVILA |OUTRAS DESPESAS|NÃO|<Null>",
    "DEVOLUÇÃO EMPRÉSTIMOS JOÃO D'ÁVILA |OUTRAS RECEITAS|C|VILA NOVA|JOÃO D'ÁVILA |RECUPERAÇÃO DE DESPESAS|NÃO|<Null>",
    "PLANO DE SAÚDE JOÃO D'ÁVILA |ENCARGOS SOCIAIS SEDE |D|SEDE|NÃO|SUSTENTO PASTORAL|NÃO|<Null>",
    "CÔNGRUAS PASTORAIS JOÃO D'ÁVILA |SUSTENTO PASTORAL VILA NOVA|D|VILA NOVA|JOÃO D'ÁVILA |SUSTENTO PASTORAL|NÃO|<Null>",
    "ADIANTAMENTO DE CÔNGRUAS JOÃO D'ÁVILA |SUSTENTO PASTORAL VILA NOVA|D|VILA NOVA|JOÃO D'ÁVILA |SUSTENTO PASTORAL|NÃO|<Null>",
    "AUXÍLIO COMBUSTÍVEL JOÃO D'ÁVILA |SUSTENTO PASTORAL VILA NOVA|D|VILA NOVA|JOÃO D'ÁVILA |SUSTENTO PASTORAL|NÃO|<Null>",
    "ABÔNO DIA PASTOR JOÃO D'ÁVILA |SUSTENTO PASTORAL VILA NOVA|D|VILA NOVA|JOÃO D'ÁVILA |SUSTENTO PASTORAL|NÃO|<Null>",
    "ADICIONAL FÉRIAS JOÃO D'ÁVILA |SUSTENTO PASTORAL VILA NOVA|D|VILA NOVA|JOÃO D'ÁVILA |SUSTENTO PASTORAL|NÃO|<Null>",
    "ÁGUA/LUZ/TELEFONE JOÃO D'ÁVILA |SUSTENTO PASTORAL VILA NOVA|D|VILA NOVA|JOÃO D'ÁVILA |SUSTENTO PASTORAL|NÃO|<Null>",
    "AUXÍLIO MORADIA JOÃO D'ÁVILA |SUSTENTO PASTORAL VILA NOVA|D|VILA NOVA|JOÃO D'ÁVILA |SUSTENTO PASTORAL|NÃO|<Null>",
    "OUTRAS VERBAS JOÃO D'ÁVILA |SUSTENTO PASTORAL VILA NOVA|D|VILA NOVA|JOÃO D'ÁVILA |SUSTENTO PASTORAL|NÃO|<Null>",
    "INSS PARTE PASTOR JOÃO D'ÁVILA |SUSTENTO PASTORAL VILA NOVA|D|VILA NOVA|JOÃO D'ÁVILA |SUSTENTO PASTORAL|NÃO|<Null>",
    "FAP - LIBERAÇÃO DEPÓSITOS DE  JOÃO D'ÁVILA |OUTRAS DESPESAS SEDE|D|VILA NOVA|JOÃO D'ÁVILA |SUSTENTO PASTORAL|NÃO|<Null>",
};

// K is the category and I the INSS prefix of the member.
QStringList salariedGolden(const QString &K, const QString &I)
{
    // Template for the eleven rows that differ only in prefix, class, owner and category. %1 sits
    // right before the name, so each prefix carries its own trailing space; "SALÁRIOS " gives
    // "SALÁRIOS JOÃO D'ÁVILA ".
    const QString row = QStringLiteral("%1JOÃO D'ÁVILA |%2|D|VILA NOVA|%3|%4|NÃO|<Null>");
    // The trailing space of the name is kept in the owner column, so that column compares letter
    // for letter.
    const QString owner = QStringLiteral("JOÃO D'ÁVILA ");
    const QString salaries = QStringLiteral("SALÁRIOS VILA NOVA");
    // Two literal rows plus eleven built ones make thirteen. AUXÍLIO COMBUSTÍVEL is the only one
    // whose owner column is NÃO rather than the name.
    return {
        "EMPRÉSTIMOS PARA JOÃO D'ÁVILA |OUTRAS DESPESAS VILA NOVA|D|VILA NOVA|JOÃO D'ÁVILA |OUTRAS DESPESAS|NÃO|<Null>",
        "DEVOLUÇÃO EMPRÉSTIMOS JOÃO D'ÁVILA |OUTRAS RECEITAS|C|VILA NOVA|JOÃO D'ÁVILA |RECUPERAÇÃO DE DESPESAS|NÃO|<Null>",
        row.arg("PLANO DE SAÚDE ", "ENCARGOS SOCIAIS VILA NOVA", owner, K),
        row.arg("SALÁRIOS ", salaries, owner, K),
        row.arg("ADIANTAMENTO SALARIAL ", salaries, owner, K),
        row.arg("AUXÍLIO COMBUSTÍVEL ", salaries, "NÃO", K),
        row.arg("13º SALÁRIO  ", salaries, owner, K),
        row.arg("ADICIONAL FÉRIAS ", salaries, owner, K),
        row.arg("ÁGUA/LUZ/TELEFONE ", salaries, owner, K),
        row.arg("AUXÍLIO MORADIA ", salaries, owner, K),
        row.arg("OUTRAS VERBAS ", salaries, owner, K),
        row.arg(I, salaries, owner, K),
        row.arg("FGTS - LIBERAÇÃO DEPÓSITOS DE  ", "OUTRAS DESPESAS VILA NOVA", owner, K),
    };
}

// One kind's expected accounts and its class row, written as subconta|tipo|vinculo|Pastor.
struct KindCase {
    StaffKind kind;
    QStringList accounts;
    QString classRow;
};

} // namespace

TEST_F(StaffTest, EachKindGetsItsClassAndThirteenAccountsAsThePayrollNamesThem)
{
    // The pastor's class names him in its Pastor column. The salary class shared by evangelists
    // and employees leaves that column null.
    const KindCase cases[] = {
        {StaffKind::Pastor, PastorGolden, "SUSTENTO PASTORAL VILA NOVA|D|VILA NOVA|JOÃO D'ÁVILA "},
        {StaffKind::Evangelista, salariedGolden("EVANGELISMO", "INSS PARTE EVANGELISTA "),
         "SALÁRIOS VILA NOVA|D|VILA NOVA|<Null>"},
        {StaffKind::Funcionario, salariedGolden("CAUSAS LOCAIS", "INSS PARTE FUNCIONARIO "),
         "SALÁRIOS VILA NOVA|D|VILA NOVA|<Null>"},
    };
    for (const KindCase &c : cases) {
        // Both classes are removed before each kind, so each registration must add exactly one
        // class, which the count of classesBefore + 1 checks.
        exec(QStringLiteral("DELETE FROM TBSubContas WHERE subconta IN ('SUSTENTO PASTORAL VILA NOVA', "
                            "'SALÁRIOS VILA NOVA')"));
        // Marks where this kind's rows begin, so accountsSince reads only the thirteen just made.
        const qint64 before = lastAccount();
        const int classesBefore = count(QStringLiteral("TBSubContas"));
        cadastrocontasStaff(db(), c.kind, QStringLiteral("JOÃO D'ÁVILA "), QStringLiteral("VILA NOVA"));
        EXPECT_EQ(accountsSince(before), c.accounts) << int(c.kind);
        EXPECT_EQ(count(QStringLiteral("TBSubContas")), classesBefore + 1);
        // Field 0 of the class row is the class name used for the lookup.
        const QString className = c.classRow.section(QLatin1Char('|'), 0, 0);
        EXPECT_EQ(classesNamed(className), QStringList{c.classRow}) << int(c.kind);
    }
}

// The cash book offers a person's accounts for entries by hand, all but the pastoral support ones;
// the loan and its repayment among them.
TEST_F(StaffTest, TheCashBookOffersThePersonsLoanAccounts)
{
    // Pastor gets 2: eleven of his thirteen accounts carry the SUSTENTO PASTORAL category and are
    // withheld, leaving only the loan and the repayment.
    const struct {
        StaffKind kind;
        int offered;
    } cases[] = {{StaffKind::Pastor, 2}, {StaffKind::Evangelista, 13}, {StaffKind::Funcionario, 13}};
    for (const auto &c : cases) {
        // Each kind gets a distinct name, so the filter below finds only that person's accounts.
        const QString name = QStringLiteral("ZÉ %1").arg(int(c.kind));
        add(c.kind, name, QStringLiteral("VILA NOVA"));
        // Matches " " + name anywhere in the account name, as each account ends in the name.
        const QStringList offered = entryAccounts(db()).filter(QStringLiteral(" ") + name);
        EXPECT_EQ(offered.size(), c.offered) << offered.join(u',').toStdString();
        EXPECT_TRUE(offered.contains(QStringLiteral("EMPRÉSTIMOS PARA ") + name)) << int(c.kind);
        EXPECT_TRUE(offered.contains(QStringLiteral("DEVOLUÇÃO EMPRÉSTIMOS ") + name)) << int(c.kind);
    }
}

TEST_F(StaffTest, AClassOfExactlyTheTextIsFoundAndSharedAnyOtherSpellingIsNot)
{
    add(StaffKind::Pastor, QStringLiteral("ANA"), QStringLiteral("VILA NOVA"), QStringLiteral("SIM"));
    add(StaffKind::Pastor, QStringLiteral("BETO"), QStringLiteral("VILA NOVA"), QStringLiteral("NÃO"));
    // ANA's registration makes the class, and BETO finds its exact text and shares it, so only one
    // row exists, still naming ANA.
    EXPECT_EQ(classesNamed(QStringLiteral("SUSTENTO PASTORAL VILA NOVA")),
              QStringList{"SUSTENTO PASTORAL VILA NOVA|D|VILA NOVA|ANA"});
    // Nine of the thirteen pastoral accounts take the congregation's support class. Loan,
    // repayment, health plan and the release account have other classes.
    EXPECT_EQ(accountsWhere(QStringLiteral("Pastor = 'BETO' AND subconta = 'SUSTENTO PASTORAL VILA NOVA'")).size(), 9);

    // An evangelist and an employee of one congregation share the salary class.
    add(StaffKind::Evangelista, QStringLiteral("CIDA"), QStringLiteral("CENTRO"));
    add(StaffKind::Funcionario, QStringLiteral("DITO"), QStringLiteral("CENTRO"));
    EXPECT_EQ(classesNamed(QStringLiteral("SALÁRIOS CENTRO")), QStringList{"SALÁRIOS CENTRO|D|CENTRO|<Null>"});

    // The collation folds case, the class lookup does not.
    exec(QStringLiteral("INSERT INTO TBSubContas (subconta, tipo, vinculo) VALUES ('salários lapa', 'D', 'lapa')"));
    // EVA's registration does not reuse the lower-case row. The binary count of 1 shows that a
    // class of the exact upper-case text was made beside it.
    add(StaffKind::Funcionario, QStringLiteral("EVA"), QStringLiteral("LAPA"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBSubContas WHERE subconta COLLATE BINARY = 'SALÁRIOS LAPA'"))
                  .toInt(),
              1);
}
