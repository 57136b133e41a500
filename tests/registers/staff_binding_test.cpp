// A person's accounts are the ones bound to the person's congregation: namesakes of two staff
// registers keep theirs through a rename or a delete, a move alone leaves the accounts where they
// were, a new name's accounts are bound to the congregation given, and a congregation's
// pastoral-support class passes between its pastors.
#include "StaffFixture.h"

#include "registers/HolderRules.h"
#include "registers/PersonRules.h"
#include "registers/StaffRegisters.h"

#include <algorithm>
#include <optional>

using namespace registers;
namespace StaffPrefix = accounts::StaffPrefix;

namespace {

// Label text for failure messages. Funcionario breaks out so the function also returns a value
// when the switch matches no case.
const char *kindName(StaffKind kind)
{
    switch (kind) {
    case StaffKind::Pastor:
        return "pastor";
    case StaffKind::Evangelista:
        return "evangelista";
    case StaffKind::Funcionario:
        break;
    }
    return "funcionario";
}

// Only the name and the congregation are set; every other field keeps its default.
PersonRecord person(const QString &nome, const QString &congregacao)
{
    PersonRecord r;
    r.nome = nome;
    r.congregacao = congregacao;
    return r;
}

// An account as StaffTest::accountsWhere reads it.
QString accountText(const accounts::ContaRow &row)
{
    return QStringList{row.conta,    row.subconta, row.tipo, row.vinculo, row.Pastor, row.Classificacao,
                       row.dizimos.value_or(QStringLiteral("<Null>")), row.ID.value_or(QStringLiteral("<Null>"))}
        .join(QLatin1Char('|'));
}

// Takes a copy, so the caller's list keeps its order.
QStringList sorted(QStringList texts)
{
    std::sort(texts.begin(), texts.end());
    return texts;
}

// The account no other register makes for a name: its entries always tell whose they are.
QString ownPrefix(StaffKind kind)
{
    switch (kind) {
    case StaffKind::Pastor:
        return StaffPrefix::CongruasPastorais;
    case StaffKind::Evangelista:
        return StaffPrefix::InssParteEvangelista;
    case StaffKind::Funcionario:
        break;
    }
    return StaffPrefix::InssParteFuncionario;
}

// Fixture that records a person's books, reads them back whole, and provides the three
// congregations the cases move between.
class StaffBindingTest : public StaffTest {
protected:
    void SetUp() override
    {
        StaffTest::SetUp();
        // The table name is quoted because it holds a non-ASCII letter.
        for (const char *name : {"SEDE", "CENTRO", "LAPA"})
            exec(QStringLiteral("INSERT INTO \"TBCongregação\" (congregacao) VALUES (?)"), {QString::fromUtf8(name)});
    }
    qint64 registerStaff(StaffKind kind, const QString &nome, const QString &congregacao)
    {
        return registerPerson(staffRegister(kind), person(nome, congregacao));
    }
    // The accounts whose name ends in " " + name, letter for letter, sorted.
    QStringList accountsOf(const QString &name)
    {
        // A negative start makes substr take the last length(name) + 1 characters. For "JOSÉ",
        // "EMPRÉSTIMOS PARA JOSÉ" ends in " JOSÉ" and matches, while "... JOSÉ LIMA" ends in "
        // LIMA" and does not.
        return sorted(accountsWhere(QStringLiteral("substr(conta, -length(?) - 1) COLLATE BINARY = ?"),
                                    {name, QStringLiteral(" ") + name}));
    }
    // Every entry has the same date, value and history; only the account and its class vary.
    void entry(const QString &conta, const QString &subconta)
    {
        exec(QStringLiteral("INSERT INTO TBCaixa (Data, ano, mes, conta, Historico, valor, tipo, subconta, origem) "
                            "VALUES ('2026-12-07', '2026', 'DEZEMBRO', ?, 'PAGO', '100,00', 'D', ?, 'DINHEIRO')"),
             {conta, subconta});
    }
    // What a person's payments and loans left in the books: a loan, the pay and the tithe withheld.
    void booksOf(StaffKind kind, const QString &nome, const QString &congregacao)
    {
        entry(StaffPrefix::EmprestimosPara + nome, QStringLiteral("OUTRAS DESPESAS ") + congregacao);
        // The entry on the kind's own account goes to the pastoral support class for a pastor and
        // to the SALÁRIOS class otherwise.
        entry(ownPrefix(kind) + nome, kind == StaffKind::Pastor ? accounts::pastoralSupportClass(congregacao)
                                                                : QStringLiteral("SALÁRIOS ") + congregacao);
        // Evangelists and employees also have a SALÁRIOS account; a pastor's pay account is the
        // own-prefix one.
        if (kind != StaffKind::Pastor)
            entry(StaffPrefix::Salarios + nome, QStringLiteral("SALÁRIOS ") + congregacao);
        // One withheld tithe per person, filed under that person's congregation.
        exec(QStringLiteral("INSERT INTO TBDizimos (Data, Dizimista, congregacao, conta, valor) "
                            "VALUES ('2026-12-07', ?, ?, ?, '10,00')"),
             {nome, congregacao, QStringLiteral("DIZIMOS ") + congregacao});
    }
    QStringList cashRows()
    {
        QStringList texts;
        for (const Row &r : rows(QStringLiteral("SELECT conta, subconta FROM TBCaixa ORDER BY Codigo")))
            texts << r[QStringLiteral("conta")] + u'|' + r[QStringLiteral("subconta")];
        return texts;
    }
    // Every row of the table, every column, in stored order.
    QStringList wholeRows(const QString &table)
    {
        QStringList texts;
        for (const Row &r : rows(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY rowid"))) {
            QStringList values;
            for (const QVariant &v : r.values())
                values << (v.isNull() ? QStringLiteral("<Null>") : v.toString());
            texts << values.join(u'|');
        }
        return texts;
    }
    QStringList tithes()
    {
        QStringList texts;
        for (const Row &r : rows(QStringLiteral("SELECT Dizimista, congregacao FROM TBDizimos ORDER BY Codigo")))
            texts << r[QStringLiteral("Dizimista")] + u'|' + r[QStringLiteral("congregacao")];
        return texts;
    }
};

// A rename with the cascade, a rename without it, and a delete, each run in a fresh setup.
enum class Step { RenameCarried, RenameKept, Delete };

} // namespace

TEST_F(StaffBindingTest, NamesakesOfTwoRegistersNeverTouchEachOthersAccountsOrEntries)
{
    const QString jose = QStringLiteral("JOSÉ");
    const QString lima = QStringLiteral("JOSÉ LIMA");
    struct Case {
        StaffKind mine;
        StaffKind other;
        const char *myCongregation;
        const char *otherCongregation;
    } const cases[] = {
        {StaffKind::Evangelista, StaffKind::Funcionario, "CENTRO", "LAPA"},
        {StaffKind::Funcionario, StaffKind::Evangelista, "CENTRO", "LAPA"},
        {StaffKind::Pastor, StaffKind::Funcionario, "CENTRO", "LAPA"},
        {StaffKind::Evangelista, StaffKind::Pastor, "CENTRO", "LAPA"},
        {StaffKind::Evangelista, StaffKind::Funcionario, "CENTRO", "CENTRO"},
        {StaffKind::Funcionario, StaffKind::Evangelista, "CENTRO", "CENTRO"},
        {StaffKind::Pastor, StaffKind::Evangelista, "CENTRO", "CENTRO"},
    };
    for (const Case &c : cases) {
        for (const Step step : {Step::RenameCarried, Step::RenameKept, Step::Delete}) {
            const QString mine = QString::fromUtf8(c.myCongregation);
            const QString theirs = QString::fromUtf8(c.otherCongregation);
            const bool apart = mine != theirs;
            const std::string label = std::string(kindName(c.mine)) + " of " + c.myCongregation + ", "
                                      + kindName(c.other) + " of " + c.otherCongregation + ", step "
                                      + std::to_string(int(step));
            // Each case and step starts with no staff, no books and no account bearing JOSÉ.
            for (const char *table : {"TBPastores", "TBEvangelistas", "TBFuncionarios", "TBCaixa", "TBDizimos"})
                exec(QStringLiteral("DELETE FROM ") + QString::fromUtf8(table));
            exec(QStringLiteral("DELETE FROM TBContas WHERE conta LIKE '%JOSÉ%'"));

            // The person changed is registered first, so that the namesake's accounts are the last stored.
            const qint64 codigo = registerStaff(c.mine, jose, mine);
            const QStringList myAccounts = accountsOf(jose);
            registerStaff(c.other, jose, theirs);
            // Every JOSÉ account minus the changed person's. removeOne takes out one copy per
            // account, so the 13 that remain show the namesake's register made a full set of its
            // own.
            QStringList otherAccounts = accountsOf(jose);
            for (const QString &account : myAccounts)
                otherAccounts.removeOne(account);
            ASSERT_EQ(otherAccounts.size(), 13) << label;
            // The person's books go in first, so cash rows 0 to myCash.size() - 1 are his; the
            // namesake's rows follow.
            booksOf(c.mine, jose, mine);
            const QStringList myCash = cashRows();
            const QStringList myTithes = tithes();
            booksOf(c.other, jose, theirs);
            const QStringList cashBefore = cashRows();
            const QStringList tithesBefore = tithes();

            if (step == Step::Delete) {
                ASSERT_TRUE(deletePerson(staffRegister(c.mine), codigo)) << label;
                // The namesake keeps his accounts. Of the deleted person's, only those whose owner
                // field (field 4) is not JOSÉ stay, such as a pastor's health plan or a salaried
                // person's fuel allowance, both owned by NÃO.
                QStringList left = otherAccounts;
                for (const QString &account : myAccounts)
                    if (account.section(u'|', 4, 4) != jose) // owned by nobody: stays
                        left << account;
                EXPECT_EQ(accountsOf(jose), sorted(left)) << label;
                // Deleting a person leaves every cash-book row as it was.
                EXPECT_EQ(cashRows(), cashBefore) << label;
                continue;
            }
            const bool carry = step == Step::RenameCarried;
            // Same congregation, new name. carry decides whether the entries follow the rename.
            ASSERT_TRUE(changePerson(staffRegister(c.mine), codigo, person(lima, mine), carry)) << label;

            EXPECT_EQ(accountsOf(jose), otherAccounts) << label;
            QStringList renamed;
            // Replacing "JOSÉ|" renames both the end of conta and the owner field, since each is
            // followed by '|'. The accounts take the new name whether or not the cascade runs.
            for (QString account : myAccounts)
                renamed << account.replace(jose + u'|', lima + u'|');
            EXPECT_EQ(accountsOf(lima), sorted(renamed)) << label;

            // Carried: the entries told apart as the person's, by the account no other register makes or by
            // the congregation in the class; the namesake's never.
            QStringList cash = cashBefore;
            QStringList titheRows = tithesBefore;
            if (carry) {
                // Only the first myCash.size() rows can follow. With one shared congregation, a
                // loan entry such as "EMPRÉSTIMOS PARA JOSÉ|OUTRAS DESPESAS CENTRO" is the same
                // for both namesakes, so only the own-prefix entry can be told apart.
                for (qsizetype i = 0; i < myCash.size(); ++i)
                    if (apart || myCash[i].startsWith(ownPrefix(c.mine)))
                        cash[i].replace(jose + u'|', lima + u'|');
                // Tithe 0 is the person's. It follows only when the congregations differ, because
                // with a shared one the namesake's tithe reads the same.
                if (apart)
                    titheRows[0] = lima + u'|' + mine;
            }
            EXPECT_EQ(cashRows(), cash) << label;
            EXPECT_EQ(tithes(), titheRows) << label;
            EXPECT_EQ(myTithes.size(), 1);
        }
    }
}

TEST_F(StaffBindingTest, ANameAnotherStaffRegisterBearsIsRefusedWithTheReason)
{
    registerStaff(StaffKind::Evangelista, QStringLiteral("JOSÉ"), QStringLiteral("CENTRO"));
    const qint64 ana = registerStaff(StaffKind::Funcionario, QStringLiteral("ANA"), QStringLiteral("LAPA"));
    const QString evangelistTaken = QStringLiteral("Já existe um Evangelista cadastrado com este nome.\r\n"
                                                   "As contas dos dois teriam os mesmos nomes e os lançamentos do "
                                                   "caixa não poderiam ser separados: informe outro nome.");
    struct Case {
        StaffKind kind;
        const char *nome;
        const char *congregacao;
        bool change; // a change of ANA, else a registration
        QString refusal;
    } const cases[] = {
        {StaffKind::Funcionario, "JOSÉ", "CENTRO", false, evangelistTaken},
        {StaffKind::Funcionario, "JOSÉ", "LAPA", false, evangelistTaken},
        {StaffKind::Pastor, "JOSÉ", "SEDE", false, evangelistTaken},
        {StaffKind::Funcionario, "JOSÉ", "LAPA", true, evangelistTaken},
        {StaffKind::Evangelista, "ANA", "CENTRO", false,
         QStringLiteral("Já existe um Funcionario cadastrado com este nome.\r\n"
                        "As contas dos dois teriam os mesmos nomes e os lançamentos do caixa não poderiam ser "
                        "separados: informe outro nome.")},
        {StaffKind::Funcionario, "JOSÉ SILVA", "LAPA", false, QString()},
        {StaffKind::Funcionario, "ANA", "CENTRO", true, QString()}, // her own name
    };
    for (const Case &c : cases) {
        // The third argument is 0 for a registration and ANA's Codigo for a change, so her own row
        // does not count as taking the name.
        const std::optional<EntryRefusal> refusal =
            refusalOf(staffRegister(c.kind), person(QString::fromUtf8(c.nome), QString::fromUtf8(c.congregacao)),
                      c.change ? ana : 0);
        const std::string label = std::string(kindName(c.kind)) + " " + c.nome;
        // No refusal compares as an empty message, which matches the QString() cases.
        EXPECT_EQ(refusal ? refusal->message : QString(), c.refusal) << label;
        if (refusal) {
            EXPECT_EQ(refusal->focus, RefusalFocus::Name) << label;
        }
    }
    // Namesakes stored before the rule keep their names through a change of anything else.
    registerStaff(StaffKind::Pastor, QStringLiteral("JOSÉ"), QStringLiteral("SEDE"));
    const qint64 pastor = scalar(QStringLiteral("SELECT Codigo FROM TBPastores")).toLongLong();
    // Changing only the congregation is not refused, even though the name is borne in another
    // register.
    EXPECT_FALSE(refusalOf(staffRegister(StaffKind::Pastor), person(QStringLiteral("JOSÉ"), QStringLiteral("LAPA")),
                           pastor));
}

// A move alone runs no account step, so the accounts keep the congregation they were made for; used
// to move them, and to drop the last pastor's class while cash-book rows still named it.
TEST_F(StaffBindingTest, AMoveAloneLeavesTheAccountsAndTheClassAsTheyWere)
{
    struct Case {
        const char *label;
        const PersonRegister &reg;
        std::optional<StaffKind> kind; // none: a scholarship holder
    } const cases[] = {
        {"pastor", staffRegister(StaffKind::Pastor), StaffKind::Pastor},
        {"evangelista", staffRegister(StaffKind::Evangelista), StaffKind::Evangelista},
        {"funcionario", staffRegister(StaffKind::Funcionario), StaffKind::Funcionario},
        {"bolsista", holderRegister(), std::nullopt},
    };
    for (const Case &c : cases) {
        // Every case starts with no people, no books, no RUI account and none of the four classes.
        for (const char *table : {"TBPastores", "TBEvangelistas", "TBFuncionarios", "TBBolsista", "TBCaixa", "TBDizimos"})
            exec(QStringLiteral("DELETE FROM ") + QString::fromUtf8(table));
        exec(QStringLiteral("DELETE FROM TBContas WHERE conta LIKE '%RUI%'"));
        exec(QStringLiteral("DELETE FROM TBSubContas WHERE subconta IN ('SUSTENTO PASTORAL CENTRO', "
                            "'SUSTENTO PASTORAL LAPA', 'SALÁRIOS CENTRO', 'SALÁRIOS LAPA')"));
        // The only person of CENTRO, with entries on his accounts and their classes.
        const qint64 codigo = registerPerson(c.reg, person(QStringLiteral("RUI"), QStringLiteral("CENTRO")));
        // Staff get the full books; a holder gets one entry on his salary account.
        if (c.kind)
            booksOf(*c.kind, QStringLiteral("RUI"), QStringLiteral("CENTRO"));
        else
            entry(QStringLiteral("SALARIO RUI"), QStringLiteral("SALARIOS CENTRO"));
        const QStringList accounts = wholeRows(QStringLiteral("TBContas"));
        const QStringList classes = wholeRows(QStringLiteral("TBSubContas"));
        const QStringList cash = wholeRows(QStringLiteral("TBCaixa"));

        // The cascade is asked for, yet a move without a new name changes nothing in the chart or
        // the cash book.
        ASSERT_TRUE(changePerson(c.reg, codigo, person(QStringLiteral("RUI"), QStringLiteral("LAPA")), true)) << c.label;

        // Table and congregation column come from the register, so one query checks all four
        // kinds.
        EXPECT_EQ(scalar(QStringLiteral("SELECT \"%1\" FROM \"%2\"").arg(c.reg.congregationColumn, c.reg.table)),
                  QStringLiteral("LAPA"))
            << c.label;
        EXPECT_EQ(wholeRows(QStringLiteral("TBContas")), accounts) << c.label;
        EXPECT_EQ(wholeRows(QStringLiteral("TBSubContas")), classes) << c.label;
        EXPECT_EQ(wholeRows(QStringLiteral("TBCaixa")), cash) << c.label;
        // The pastor's support class stays in CENTRO, still naming him, and no LAPA class is made.
        if (c.kind == StaffKind::Pastor) {
            EXPECT_EQ(classesNamed(QStringLiteral("SUSTENTO PASTORAL CENTRO")),
                      QStringList{"SUSTENTO PASTORAL CENTRO|D|CENTRO|RUI"});
            EXPECT_TRUE(classesNamed(QStringLiteral("SUSTENTO PASTORAL LAPA")).isEmpty());
        }
        // Deleted after the move, he takes his accounts, still bound where they were, with him.
        ASSERT_TRUE(deletePerson(c.reg, codigo)) << c.label;
        EXPECT_EQ(accountsWhere(QStringLiteral("Pastor = 'RUI'")), QStringList()) << c.label;
    }
}

// A new name makes the accounts of the new name bound to the congregation then given: the staff's
// accounts take the name and the binding, a holder gets an account of the new name beside the old one.
TEST_F(StaffBindingTest, ARenameBindsTheNewNamesAccountsToTheCongregationGiven)
{
    struct Case {
        StaffKind kind;
        const char *newName;
        bool carry;
        bool movedBefore; // moved to LAPA alone before the rename
    } const cases[] = {
        {StaffKind::Pastor, "RUI BARBOSA", true, false},  {StaffKind::Pastor, "RUI BARBOSA", false, false},
        {StaffKind::Pastor, "RUI BARBOSA", true, true},   {StaffKind::Evangelista, "RUI B", false, false},
        {StaffKind::Evangelista, "RUI B", true, true},    {StaffKind::Funcionario, "RUI B", true, false},
        {StaffKind::Funcionario, "RUI B", false, true},
    };
    for (const Case &c : cases) {
        const QString newName = QString::fromUtf8(c.newName);
        const std::string label = std::string(kindName(c.kind)) + " " + c.newName + (c.movedBefore ? " moved" : "");
        for (const char *table : {"TBPastores", "TBEvangelistas", "TBFuncionarios"})
            exec(QStringLiteral("DELETE FROM ") + QString::fromUtf8(table));
        exec(QStringLiteral("DELETE FROM TBContas WHERE conta LIKE '%RUI%'"));
        exec(QStringLiteral("DELETE FROM TBSubContas WHERE subconta IN ('SUSTENTO PASTORAL CENTRO', "
                            "'SUSTENTO PASTORAL LAPA', 'SALÁRIOS CENTRO', 'SALÁRIOS LAPA')"));
        const qint64 codigo = registerStaff(c.kind, QStringLiteral("RUI"), QStringLiteral("CENTRO"));
        // Moved alone first, so the rename below starts from accounts still bound to CENTRO.
        if (c.movedBefore) {
            ASSERT_TRUE(changePerson(staffRegister(c.kind), codigo, person(QStringLiteral("RUI"), QStringLiteral("LAPA")),
                                     true))
                << label;
        }

        // The rename gives LAPA, so the new name's accounts must be bound there whether or not the
        // entries are carried.
        ASSERT_TRUE(changePerson(staffRegister(c.kind), codigo, person(newName, QStringLiteral("LAPA")), c.carry))
            << label;

        QStringList expected;
        // Expected rows are exactly what staffAccounts builds for the new name in LAPA.
        for (const accounts::ContaRow &row : staffAccounts(c.kind, newName, QStringLiteral("LAPA")))
            expected << accountText(row);
        EXPECT_EQ(accountsOf(newName), sorted(expected)) << label;
        // For a pastor this reads "SUSTENTO PASTORAL LAPA|D|LAPA|RUI BARBOSA", and it must be the
        // only class of that name.
        const accounts::SubContaRow made = staffClass(c.kind, newName, QStringLiteral("LAPA"));
        const QString madeText = made.subconta + u'|' + made.tipo + u'|' + made.vinculo + u'|'
                                 + made.Pastor.value_or(QStringLiteral("<Null>"));
        EXPECT_EQ(classesNamed(made.subconta), QStringList{madeText}) << label;
        // No account names the old congregation's pastoral-support class any more: it went with its pastor.
        EXPECT_TRUE(classesNamed(QStringLiteral("SUSTENTO PASTORAL CENTRO")).isEmpty()) << label;
    }
}

TEST_F(StaffBindingTest, AHoldersNewNameGetsItsAccountBesideTheOldOne)
{
    struct Case {
        const char *newName;
        bool carry;
        QStringList accounts; // conta|subconta|vinculo of the "SALARIO " accounts
    } const cases[] = {
        {"RUI B",
         true,
         {"SALARIO ANA|SALARIOS SEDE|SEDE", "SALARIO RUI|SALARIOS CENTRO|CENTRO", "SALARIO RUI B|SALARIOS LAPA|LAPA"}},
        {"RUI B",
         false,
         {"SALARIO ANA|SALARIOS SEDE|SEDE", "SALARIO RUI|SALARIOS CENTRO|CENTRO", "SALARIO RUI B|SALARIOS LAPA|LAPA"}},
        // A name whose account is there already gets no second one.
        {"ANA", true, {"SALARIO ANA|SALARIOS SEDE|SEDE", "SALARIO RUI|SALARIOS CENTRO|CENTRO"}},
    };
    for (const Case &c : cases) {
        // ANA's account is added directly with no holder behind it, so the "ANA" case renames onto
        // an account that already exists.
        exec(QStringLiteral("DELETE FROM TBBolsista"));
        exec(QStringLiteral("DELETE FROM TBContas WHERE conta LIKE 'SALARIO %'"));
        accounts::appendConta(db(), salaryAccount(QStringLiteral("ANA"), QStringLiteral("SEDE")));
        const qint64 codigo = registerPerson(holderRegister(), person(QStringLiteral("RUI"), QStringLiteral("CENTRO")));
        // Kept so the test can show the old account keeps its row and Codigo after the rename.
        const qint64 old = scalar(QStringLiteral("SELECT Codigo FROM TBContas WHERE conta = 'SALARIO RUI'")).toLongLong();
        ASSERT_TRUE(changePerson(holderRegister(), codigo,
                                 person(QString::fromUtf8(c.newName), QStringLiteral("LAPA")), c.carry));
        QStringList found;
        for (const Row &r : rows(QStringLiteral("SELECT conta, subconta, vinculo FROM TBContas "
                                                "WHERE conta LIKE 'SALARIO %' ORDER BY conta")))
            found << r[QStringLiteral("conta")] + u'|' + r[QStringLiteral("subconta")] + u'|'
                         + r[QStringLiteral("vinculo")];
        // Ordered by conta, so old and new accounts appear alphabetically whatever their Codigo.
        EXPECT_EQ(found, c.accounts) << c.newName << " " << c.carry;
        EXPECT_EQ(scalar(QStringLiteral("SELECT Codigo FROM TBContas WHERE conta = 'SALARIO RUI'")).toLongLong(), old)
            << c.newName << " " << c.carry;
    }
}

TEST_F(StaffBindingTest, APastoralSupportClassPassesToARemainingPastorAndGoesWithTheLast)
{
    const QString support = QStringLiteral("SUSTENTO PASTORAL CENTRO");
    const qint64 ana = registerStaff(StaffKind::Pastor, QStringLiteral("ANA"), QStringLiteral("CENTRO"));
    const qint64 rui = registerStaff(StaffKind::Pastor, QStringLiteral("RUI"), QStringLiteral("CENTRO"));
    const qint64 eva = registerStaff(StaffKind::Pastor, QStringLiteral("EVA"), QStringLiteral("CENTRO"));
    // The first pastor registered in CENTRO owns the class; RUI and EVA share it.
    EXPECT_EQ(classesNamed(support), QStringList{"SUSTENTO PASTORAL CENTRO|D|CENTRO|ANA"});

    // The owner's deletion passes the class to RUI instead of dropping it.
    ASSERT_TRUE(deletePerson(staffRegister(StaffKind::Pastor), ana));
    EXPECT_EQ(classesNamed(support), QStringList{"SUSTENTO PASTORAL CENTRO|D|CENTRO|RUI"});
    // Moved alone, the owner keeps the class his accounts still name (this step once gave it away).
    ASSERT_TRUE(changePerson(staffRegister(StaffKind::Pastor), rui,
                             person(QStringLiteral("RUI"), QStringLiteral("LAPA")), false));
    EXPECT_EQ(classesNamed(support), QStringList{"SUSTENTO PASTORAL CENTRO|D|CENTRO|RUI"});
    EXPECT_TRUE(classesNamed(QStringLiteral("SUSTENTO PASTORAL LAPA")).isEmpty());
    // Given a new name there, his accounts go to LAPA and the class to the pastor who stays.
    ASSERT_TRUE(changePerson(staffRegister(StaffKind::Pastor), rui,
                             person(QStringLiteral("RUI B"), QStringLiteral("LAPA")), false));
    EXPECT_EQ(classesNamed(support), QStringList{"SUSTENTO PASTORAL CENTRO|D|CENTRO|EVA"});
    EXPECT_EQ(classesNamed(QStringLiteral("SUSTENTO PASTORAL LAPA")),
              QStringList{"SUSTENTO PASTORAL LAPA|D|LAPA|RUI B"});

    // EVA is the last pastor of CENTRO, so her deletion removes the class and leaves no account
    // naming it.
    ASSERT_TRUE(deletePerson(staffRegister(StaffKind::Pastor), eva));
    EXPECT_TRUE(classesNamed(support).isEmpty());
    EXPECT_TRUE(accountsWhere(QStringLiteral("subconta = ?"), {support}).isEmpty());
}
