// Registering, changing and deleting a pastor, an evangelist or an employee: the checks, the
// pastors' titular rules, the rename carried into the entries, and the delete with a shared class.
#include "StaffFixture.h"

#include "db/FaultInjection.h"
#include "registers/PastorTitular.h"
#include "registers/StaffAccounts.h"
#include "registers/StaffRename.h"

using namespace registers;

// Each case starts from a clean ANA row, stored as titular of SEDE only when titularExists is set,
// and asks titularRule to judge the choice. The result gives three things that are checked
// together: the refusal text, whether focus goes to the auxiliar option, and the choice to store.
// For example, with a titular stored, None becomes Auxiliar; with none stored, None at SEDE is
// refused on a register and kept on a change.
TEST_F(StaffTest, TheTitularRulesDecideWhatIsStoredOrRefused)
{
    // This is the second-titular refusal. It names ANA because every case with titularExists
    // stores her as the SEDE titular before the rule runs.
    const char *second = "Já existe o Pastor ANA cadastrado como titular.\r\nPara alterar o titular use o comando alterar!";
    // Each row of the rule table holds the stored state, the user's input and the expected
    // decision. choice is the option picked, None when neither option is checked.
    struct Case {
        bool titularExists;
        const char *campo;
        TitularChoice choice;
        bool editing;
        const char *refusal; // empty: accepted
        TitularChoice stored;
    } const cases[] = {
        {true, "SEDE", TitularChoice::Titular, false, second, TitularChoice::Titular},
        {true, "VILA NOVA", TitularChoice::Titular, false, second, TitularChoice::Titular},
        {true, "SEDE", TitularChoice::Titular, true, "", TitularChoice::Titular}, // a change passes the titular on
        {true, "SEDE", TitularChoice::Auxiliar, false, "", TitularChoice::Auxiliar},
        {true, "SEDE", TitularChoice::None, false, "", TitularChoice::Auxiliar},
        {false, "SEDE", TitularChoice::None, false, "Você deve informar se o Pastor da Sede é TITULAR ou AUXILIAR!",
         TitularChoice::None},
        {false, "SEDE", TitularChoice::None, true, "", TitularChoice::None}, // a change keeps the stored flag
        {false, "VILA NOVA", TitularChoice::Titular, false, "", TitularChoice::Titular},
        {false, "SEDE", TitularChoice::Auxiliar, false, "", TitularChoice::Auxiliar},
        {false, "VILA NOVA", TitularChoice::None, false, "", TitularChoice::None},
    };
    // BETO is a stored auxiliary of SEDE, so the editing cases have a real record to name. His key
    // stays the same across every case, while only ANA's row changes.
    const qint64 beto = add(StaffKind::Pastor, QStringLiteral("BETO"), QStringLiteral("SEDE"), QStringLiteral("NÃO"));
    for (const Case &c : cases) {
        // Deleting ANA first keeps one case's titular from leaking into the next.
        exec(QStringLiteral("DELETE FROM TBPastores WHERE Pastor = 'ANA'"));
        if (c.titularExists)
            exec(QStringLiteral("INSERT INTO TBPastores (Pastor, Campo, titular) VALUES ('ANA', 'SEDE', 'SIM')"));
        // A change passes the key of the edited record. A new register passes nullopt, and that is
        // what separates the refused and accepted rows that are otherwise alike.
        const TitularDecision decision = titularRule(db(), c.choice, QString::fromUtf8(c.campo),
                                                     c.editing ? std::optional<qint64>(beto) : std::nullopt);
        // choice is printed as its integer, so a failing case can be identified in the output.
        const std::string label =
            std::string(c.campo) + " " + std::to_string(int(c.choice)) + " " + std::to_string(c.editing);
        EXPECT_EQ(decision.refusal, QString::fromUtf8(c.refusal)) << label;
        // Focus on the auxiliar option is expected only for the second-titular refusal. The
        // missing-option refusal at SEDE with no titular leaves it false, as in the sixth case.
        EXPECT_EQ(decision.focusAuxiliar, *c.refusal && c.titularExists) << label;
        EXPECT_EQ(decision.choice, c.stored) << label;
    }
    // Of two titulars the last stored is named.
    exec(QStringLiteral("UPDATE TBPastores SET titular = 'SIM' WHERE Pastor = 'BETO'"));
    EXPECT_EQ(titularPastor(db()), QStringLiteral("BETO"));
    // titularValue gives the column text for each choice. None yields a value that tests false, so
    // no text is written for it.
    EXPECT_EQ(titularValue(TitularChoice::Titular), QStringLiteral("SIM"));
    EXPECT_EQ(titularValue(TitularChoice::Auxiliar), QStringLiteral("NÃO"));
    EXPECT_FALSE(titularValue(TitularChoice::None));
}

// RUI is a VILA NOVA pastor with entries spread over the cash book, the tithers, the tithes, the
// sustento and a hand-made account. This lets one rename be checked in every table it may touch.
class StaffRenameTest : public StaffTest {
protected:
    void SetUp() override
    {
        StaffTest::SetUp();
        // The Codigo is kept so the rename can update the pastor row by key rather than by name.
        rui = add(StaffKind::Pastor, QStringLiteral("RUI"), QStringLiteral("VILA NOVA"), QStringLiteral("SIM"));
        // Entries on the pastor's accounts, one the payroll writes and no register creates, one made by hand.
        for (const char *conta : {"CÔNGRUAS PASTORAIS RUI", "EMPRÉSTIMOS PARA RUI", "RECUPERAÇÃO DE DESPESAS RUI",
                                  "SUSTENTO PASTORAL RUI", "CÔNGRUAS PASTORAIS RUIVO", "OFERTAS SEDE"})
            exec(QStringLiteral("INSERT INTO TBCaixa (Data, conta, Historico, valor) VALUES ('2026-03-05', ?, ?, "
                                "'10,00')"),
                 {QString::fromUtf8(conta), QString::fromUtf8(conta)});
        // RUI is also a tither with a tithe entry. Both Dizimista columns must change only when
        // the rename is carried.
        exec(QStringLiteral("INSERT INTO TBDizimistas (Dizimista, congregacao) VALUES ('RUI', 'VILA NOVA')"));
        exec(QStringLiteral("INSERT INTO TBDizimos (Data, Dizimista, conta, valor) VALUES ('2026-03-05', 'RUI', "
                            "'DIZIMOS VILA NOVA', '50,00')"));
        // The sustento row names the pastor directly and is one more table the carry rewrites.
        exec(QStringLiteral("INSERT INTO TBSustento (Data, Pastor) VALUES ('2026-03-05', 'RUI')"));
        // An account made by hand for the pastor in the accounts window.
        exec(QStringLiteral("INSERT INTO TBContas (conta, subconta, tipo, vinculo, dizimos, Pastor, Classificacao, ID) "
                            "VALUES ('GRATIFICAÇÃO NATAL', 'SUSTENTO PASTORAL VILA NOVA', 'D', 'VILA NOVA', 'NÃO', "
                            "'RUI', 'SUSTENTO PASTORAL', 'CX')"));
    }
    // Each cash row comes back as "conta / Historico" in Codigo order. This shows both which
    // accounts were renamed and that the history text stayed as written.
    QStringList cashAccounts()
    {
        QStringList texts;
        for (const Row &r : rows(QStringLiteral("SELECT conta, Historico FROM TBCaixa ORDER BY Codigo")))
            texts << r[QStringLiteral("conta")] + QStringLiteral(" / ") + r[QStringLiteral("Historico")];
        return texts;
    }
    // Used only on tables holding a single row, so the first value is the whole answer.
    QString single(const QString &sql) { return scalar(sql).toString(); }
    // What the edit does within its transaction once the name changed.
    void rename(const QString &from, const QString &to, bool carry)
    {
        // The pastor update, the account rename and the optional carry share one transaction. A
        // throw from any of them therefore undoes all three.
        db().begin();
        try {
            // The pastor row changes first, so the rollback test shows that even this earliest
            // write is undone.
            exec(QStringLiteral("UPDATE TBPastores SET Pastor = ? WHERE Codigo = ?"), {to, rui});
            renameStaffAccounts(db(), StaffKind::Pastor, {from, QStringLiteral("VILA NOVA")},
                                {to, QStringLiteral("VILA NOVA")});
            // carry reflects the user's answer to the carry question. With false only the pastor
            // row and his accounts change.
            if (carry)
                carryStaffRename(db(), StaffKind::Pastor, {from, QStringLiteral("VILA NOVA")}, to);
            db().commit();
        } catch (...) {
            // The transaction is rolled back, then the exception is rethrown so EXPECT_ANY_THROW
            // in the caller still sees the failure.
            db().rollback();
            throw;
        }
    }
    // Set by SetUp before any test body runs.
    qint64 rui = 0;
};

TEST_F(StaffRenameTest, ARenameAnsweredYesCarriesTheNameIntoEveryTableItTouches)
{
    // "1" as the where clause matches every account, so this is a full snapshot to compare against
    // after the rename.
    const QStringList accountsBefore = accountsWhere(QStringLiteral("1"));
    rename(QStringLiteral("RUI"), QStringLiteral("RUI BARBOSA"), true);
    // Only the four conta values ending in exactly " RUI" take the new name. "RUIVO" and "OFERTAS
    // SEDE" keep theirs, and every Historico keeps the old text.
    EXPECT_EQ(cashAccounts(), (QStringList{
                                  "CÔNGRUAS PASTORAIS RUI BARBOSA / CÔNGRUAS PASTORAIS RUI",
                                  "EMPRÉSTIMOS PARA RUI BARBOSA / EMPRÉSTIMOS PARA RUI",
                                  "RECUPERAÇÃO DE DESPESAS RUI BARBOSA / RECUPERAÇÃO DE DESPESAS RUI",
                                  "SUSTENTO PASTORAL RUI BARBOSA / SUSTENTO PASTORAL RUI",
                                  "CÔNGRUAS PASTORAIS RUIVO / CÔNGRUAS PASTORAIS RUIVO",
                                  "OFERTAS SEDE / OFERTAS SEDE",
                              }));
    EXPECT_EQ(single(QStringLiteral("SELECT Dizimista FROM TBDizimistas")), QStringLiteral("RUI BARBOSA"));
    EXPECT_EQ(single(QStringLiteral("SELECT Dizimista FROM TBDizimos")), QStringLiteral("RUI BARBOSA"));
    EXPECT_EQ(single(QStringLiteral("SELECT Pastor FROM TBSustento")), QStringLiteral("RUI BARBOSA"));
    EXPECT_EQ(single(QStringLiteral("SELECT Pastor FROM TBPastores")), QStringLiteral("RUI BARBOSA"));

    // The accounts were renamed in place: same keys, no account appended, the owner with them.
    QStringList expected = accountsBefore;
    // Account rows are fields joined by '|'. A conta ending " RUI|" and an owner field "|RUI|" get
    // the new name, and every other field, keys included, must match. This shows no row was added
    // or dropped.
    for (QString &row : expected)
        row.replace(QStringLiteral(" RUI|"), QStringLiteral(" RUI BARBOSA|")).replace(QStringLiteral("|RUI|"),
                                                                                       QStringLiteral("|RUI BARBOSA|"));
    EXPECT_EQ(accountsWhere(QStringLiteral("1")), expected);
    // The shared class keeps its row; only its owner field follows the rename.
    EXPECT_EQ(classesNamed(QStringLiteral("SUSTENTO PASTORAL VILA NOVA")),
              QStringList{"SUSTENTO PASTORAL VILA NOVA|D|VILA NOVA|RUI BARBOSA"});
}

// Answering no renames the pastor row and his accounts, but the cash book, the sustento and the
// tithers keep "RUI".
TEST_F(StaffRenameTest, ARenameAnsweredNoRenamesTheAccountsOnly)
{
    rename(QStringLiteral("RUI"), QStringLiteral("RUI B"), false);
    EXPECT_EQ(cashAccounts().first(), QStringLiteral("CÔNGRUAS PASTORAIS RUI / CÔNGRUAS PASTORAIS RUI"));
    EXPECT_EQ(single(QStringLiteral("SELECT Pastor FROM TBSustento")), QStringLiteral("RUI"));
    EXPECT_EQ(single(QStringLiteral("SELECT Dizimista FROM TBDizimistas")), QStringLiteral("RUI"));
    // Exactly one account carries both the new conta name and the new owner. None still ends in "
    // RUI", which "RUI B" does not match.
    EXPECT_EQ(accountsWhere(QStringLiteral("conta = 'CÔNGRUAS PASTORAIS RUI B' AND Pastor = 'RUI B'")).size(), 1);
    EXPECT_TRUE(accountsWhere(QStringLiteral("conta LIKE '% RUI'")).isEmpty());
}

TEST_F(StaffRenameTest, AFailureInAnyTableTheRenameTouchesUndoesAllOfIt)
{
    const QStringList accounts = accountsWhere(QStringLiteral("1"));
    const QStringList cash = cashAccounts();
    // For each table, writes are made to fail before the rename. The rename must throw, and every
    // table must read back as it was before the attempt.
    for (const char *table : {"TBSustento", "TBDizimos", "TBDizimistas", "TBCaixa", "TBContas", "TBSubContas"}) {
        FaultInjection::failWritesTo(QString::fromUtf8(table));
        EXPECT_ANY_THROW(rename(QStringLiteral("RUI"), QStringLiteral("RUI C"), true)) << table;
        // The fault is cleared before reading, so the checks and the next table's attempt run
        // without it.
        FaultInjection::reset();
        // The pastor row was written before the failing table, so "RUI" here shows the rollback
        // reached it.
        EXPECT_EQ(single(QStringLiteral("SELECT Pastor FROM TBPastores")), QStringLiteral("RUI")) << table;
        EXPECT_EQ(accountsWhere(QStringLiteral("1")), accounts) << table;
        EXPECT_EQ(cashAccounts(), cash) << table;
        EXPECT_EQ(single(QStringLiteral("SELECT Dizimista FROM TBDizimistas")), QStringLiteral("RUI")) << table;
        EXPECT_EQ(single(QStringLiteral("SELECT Pastor FROM TBSustento")), QStringLiteral("RUI")) << table;
    }
}

TEST_F(StaffTest, APersonOfTwoRegistersKeepsEachSetOfAccountsApart)
{
    // One name, JOSÉ, in one congregation is registered under two kinds. Each registration adds
    // accounts whose conta ends in the name.
    const qint64 evangelist = add(StaffKind::Evangelista, QStringLiteral("JOSÉ"), QStringLiteral("CENTRO"));
    const qint64 employee = add(StaffKind::Funcionario, QStringLiteral("JOSÉ"), QStringLiteral("CENTRO"));
    // Codigo up to MAX - 13 leaves out the 13 highest keys, the rows added by the later employee
    // registration. The remaining JOSÉ accounts are the evangelist's, and the assert fixes them at
    // 13.
    const QStringList evangelistAccounts = accountsWhere(QStringLiteral("Codigo <= (SELECT MAX(Codigo) - 13 FROM TBContas) "
                                                                        "AND conta LIKE '%JOSÉ'"));
    ASSERT_EQ(evangelistAccounts.size(), 13);

    // Renaming the employee leaves the evangelist's accounts under the old name.
    exec(QStringLiteral("UPDATE TBFuncionarios SET Funcionario = 'JOSÉ FILHO' WHERE Codigo = ?"), {employee});
    // The rename is keyed by kind as well as by name and congregation, so only the employee's
    // accounts move to JOSÉ FILHO.
    renameStaffAccounts(db(), StaffKind::Funcionario, {QStringLiteral("JOSÉ"), QStringLiteral("CENTRO")},
                        {QStringLiteral("JOSÉ FILHO"), QStringLiteral("CENTRO")});
    EXPECT_EQ(accountsWhere(QStringLiteral("conta LIKE '%JOSÉ'")), evangelistAccounts);
    EXPECT_EQ(accountsWhere(QStringLiteral("conta LIKE '%JOSÉ FILHO'")).size(), 13);

    // Deleting the evangelist takes the twelve owned accounts and leaves the fuel allowance and the shared class.
    deleteStaffAccounts(db(), StaffKind::Evangelista, {QStringLiteral("JOSÉ"), QStringLiteral("CENTRO")});
    exec(QStringLiteral("DELETE FROM TBEvangelistas WHERE Codigo = ?"), {evangelist});
    // The one JOSÉ account left is the fuel allowance, whose last field shows no owner.
    EXPECT_EQ(accountsWhere(QStringLiteral("conta LIKE '%JOSÉ'")),
              QStringList{"AUXÍLIO COMBUSTÍVEL JOSÉ|SALÁRIOS CENTRO|D|CENTRO|NÃO|EVANGELISMO|NÃO|<Null>"});
    EXPECT_EQ(accountsWhere(QStringLiteral("conta LIKE '%JOSÉ FILHO'")).size(), 13);
    // The class the accounts name survives as a single row after the evangelist goes.
    EXPECT_EQ(classesNamed(QStringLiteral("SALÁRIOS CENTRO")).size(), 1);
    EXPECT_EQ(count(QStringLiteral("TBEvangelistas")), 0);
    EXPECT_EQ(count(QStringLiteral("TBFuncionarios")), 1);
}

TEST_F(StaffTest, APastorsClassGoesOnlyWithTheLastPastorWhoseAccountsNameIt)
{
    // ANA, the titular, and RUI both belong to VILA NOVA, so both sets of accounts name the same
    // class.
    add(StaffKind::Pastor, QStringLiteral("ANA"), QStringLiteral("VILA NOVA"), QStringLiteral("SIM"));
    add(StaffKind::Pastor, QStringLiteral("RUI"), QStringLiteral("VILA NOVA"));

    // The class's owner; RUI's accounts name it, so it passes to him.
    deleteStaffAccounts(db(), StaffKind::Pastor, {QStringLiteral("ANA"), QStringLiteral("VILA NOVA")});
    // The class row is kept and its owner becomes RUI rather than the row being removed.
    EXPECT_EQ(classesNamed(QStringLiteral("SUSTENTO PASTORAL VILA NOVA")),
              QStringList{"SUSTENTO PASTORAL VILA NOVA|D|VILA NOVA|RUI"});
    EXPECT_EQ(accountsWhere(QStringLiteral("Pastor = 'ANA'")), QStringList());
    // The health plan stays after ANA's delete because it has no owner.
    EXPECT_EQ(accountsWhere(QStringLiteral("conta = 'PLANO DE SAÚDE ANA'")).size(), 1); // owned by nobody
    EXPECT_EQ(accountsWhere(QStringLiteral("Pastor = 'RUI'")).size(), 12);

    // A class owned by the last pastor of the congregation goes with that pastor.
    deleteStaffAccounts(db(), StaffKind::Pastor, {QStringLiteral("RUI"), QStringLiteral("VILA NOVA")});
    // With RUI, the last owner, gone, the class row itself is deleted.
    EXPECT_TRUE(classesNamed(QStringLiteral("SUSTENTO PASTORAL VILA NOVA")).isEmpty());
}
