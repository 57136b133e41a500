// A new name carried into the tithes, the cash book and the chart, each in the change's transaction.
#include "RegistersFixture.h"
#include "db/FaultInjection.h"
#include "registers/HolderRules.h"
#include "registers/PersonRules.h"
#include "registers/TitherRules.h"
#include "registers/USRCadastro_de_Bolsistas.h"

using namespace registerstest;
using registers::PersonRecord;

namespace {

// Builds a record with only the name and the congregation set; the two phone fields hold mask text
// of underscores rather than digits.
PersonRecord person(const QString &nome, const QString &congregacao)
{
    PersonRecord r;
    r.nome = nome;
    r.congregacao = congregacao;
    r.telefone = QStringLiteral("(__)____-____");
    r.Celular = QStringLiteral("(__)_____-____");
    return r;
}

// Adds two readers that flatten rows to '|'-joined strings in stored order, so one comparison
// checks every row, its text and its place.
class RenameTest : public RegistersTest {
protected:
    QStringList tithes()
    {
        // Ordered by rowid, so the list follows the insertTithe calls; the first tithe inserted in
        // the next test reads "JOSE|SEDE|10,00".
        return column(QStringLiteral("SELECT Dizimista || '|' || congregacao || '|' || valor FROM TBDizimos ORDER BY rowid"));
    }
    QStringList entries()
    {
        // conta and Historico of each cash-book row, in the order the rows were inserted.
        return column(QStringLiteral("SELECT conta || '|' || Historico FROM TBCaixa ORDER BY rowid"));
    }
};

using HolderWindowRename = RegisterWindowTest<USRCadastro_de_Bolsistas>;

} // namespace

// A tither's rename with the cascade asked for renames only tithes that match his name letter for
// letter and, when a namesake exists, his congregation too.
TEST_F(RenameTest, ATithersNewNameReachesHisTithesOnly)
{
    // Two tithers named JOSE in different congregations, so the rename of the SEDE one must also
    // match on congregation; PEDRO has no namesake.
    const qint64 jose = insertTither(QStringLiteral("JOSE"), QStringLiteral("SEDE"));
    insertTither(QStringLiteral("JOSE"), QStringLiteral("VILA NOVA")); // a namesake elsewhere
    const qint64 pedro = insertTither(QStringLiteral("PEDRO"), QStringLiteral("SEDE"));
    insertTithe(QStringLiteral("JOSE"), QStringLiteral("SEDE"), QStringLiteral("10,00"));
    insertTithe(QStringLiteral("JOSE"), QStringLiteral("VILA NOVA"), QStringLiteral("20,00"));
    insertTithe(QStringLiteral("PEDRO"), QStringLiteral("SEDE"), QStringLiteral("30,00"));
    insertTithe(QStringLiteral("PEDRO"), QStringLiteral("VILA NOVA"), QStringLiteral("40,00"));
    // "Pedro" differs from "PEDRO" only in case, so this tithe must not follow the rename.
    insertTithe(QStringLiteral("Pedro"), QStringLiteral("SEDE"), QStringLiteral("50,00"));
    // A cash-book row whose Historico names PEDRO; a tither's rename must leave the cash book as
    // it was.
    insertEntry(QStringLiteral("DIZIMOS SEDE"), QStringLiteral("PEDRO"));

    // The last argument asks for the cascade. The new name adds accented letters and an
    // apostrophe, which must be stored as given.
    ASSERT_TRUE(registers::changePerson(registers::titherRegister(), jose, person(QStringLiteral("JOSÉ D'ÁVILA"),
                                                                                   QStringLiteral("SEDE")),
                                        true));
    ASSERT_TRUE(registers::changePerson(registers::titherRegister(), pedro,
                                        person(QStringLiteral("PEDRO LIMA"), QStringLiteral("SEDE")), true));

    // The namesake keeps his tithes; with no namesake left every tithe of the name follows, letter for letter.
    EXPECT_EQ(tithes(), (QStringList{QStringLiteral("JOSÉ D'ÁVILA|SEDE|10,00"), "JOSE|VILA NOVA|20,00",
                                     "PEDRO LIMA|SEDE|30,00", "PEDRO LIMA|VILA NOVA|40,00", "Pedro|SEDE|50,00"}));
    // The cash-book row still reads PEDRO after the tither rename.
    EXPECT_EQ(entries(), QStringList{"DIZIMOS SEDE|PEDRO"});
    // In Codigo order, the VILA NOVA namesake JOSE sits untouched between the two renamed tithers.
    EXPECT_EQ(column("SELECT Dizimista FROM TBDizimistas ORDER BY Codigo"),
              (QStringList{QStringLiteral("JOSÉ D'ÁVILA"), "JOSE", "PEDRO LIMA"}));
    // An unchanged name touches no tithe.
    ASSERT_TRUE(registers::changePerson(registers::titherRegister(), pedro,
                                        person(QStringLiteral("PEDRO LIMA"), QStringLiteral("VILA NOVA")), true));
    // Row 3 is PEDRO's VILA NOVA tithe. A move to VILA NOVA that keeps the name leaves it as the
    // earlier rename wrote it.
    EXPECT_EQ(tithes().value(3), "PEDRO LIMA|VILA NOVA|40,00");
}

// The new name gets its own account and the old one stays in the chart (it was once renamed in
// place, and the salary entries followed it); the salary entries keep the old account, which is still
// there, while the expense-allowance entries and the tither follow the name.
TEST_F(RenameTest, AHoldersRenameCarriesHisAllowanceEntriesAndTitherAndLeavesTheSalaryEntriesOnTheOldAccount)
{
    // Registering a holder makes the account "SALARIO ANA". Its Codigo is kept so the test can
    // check later that the same row is still in place, neither renamed nor made again.
    const qint64 ana = registers::registerPerson(registers::holderRegister(), person("ANA", "SEDE"));
    const qint64 account = scalar("SELECT Codigo FROM TBContas WHERE conta = 'SALARIO ANA'").toLongLong();
    insertEntry(QStringLiteral("SALARIO ANA"), QStringLiteral("SALARIO ANA NOVEMBRO"));
    insertEntry(QStringLiteral("AJUDA DE CUSTO ANA"), QStringLiteral("VIAGEM"));
    // "SALARIO Ana" differs only in case and "SALARIO ANAIR" only extends the name, so neither row
    // may be carried by ANA's rename.
    insertEntry(QStringLiteral("SALARIO Ana"), QStringLiteral("OUTRA"));
    insertEntry(QStringLiteral("SALARIO ANAIR"), QStringLiteral("OUTRA"));
    // The tither is in VILA NOVA and the holder in SEDE, yet both the tither and the tithe end up
    // renamed. The holder cascade therefore matches the tither by name alone.
    insertTither(QStringLiteral("ANA"), QStringLiteral("VILA NOVA"));
    insertTithe(QStringLiteral("ANA"), QStringLiteral("VILA NOVA"), QStringLiteral("10,00"));

    ASSERT_TRUE(registers::changePerson(registers::holderRegister(), ana, person("ANA LUZ", "SEDE"), true));

    // Codigo order shows the new account added after the old one, which remains.
    EXPECT_EQ(column("SELECT conta FROM TBContas WHERE conta LIKE 'SALARIO %' ORDER BY Codigo"),
              (QStringList{"SALARIO ANA", "SALARIO ANA LUZ"}));
    EXPECT_EQ(scalar("SELECT Codigo FROM TBContas WHERE conta = 'SALARIO ANA'").toLongLong(), account);
    EXPECT_EQ(entries(), (QStringList{"SALARIO ANA|SALARIO ANA NOVEMBRO", "AJUDA DE CUSTO ANA LUZ|VIAGEM",
                                      "SALARIO Ana|OUTRA", "SALARIO ANAIR|OUTRA"}));
    EXPECT_EQ(column("SELECT Dizimista FROM TBDizimistas"), QStringList{"ANA LUZ"});
    EXPECT_EQ(tithes(), QStringList{"ANA LUZ|VILA NOVA|10,00"});
}

// A write fault in the last table of the cascade must undo every change of the rename, while the
// window keeps the typed name.
TEST_F(HolderWindowRename, AFailureInTheCascadeLeavesEverythingAsItWas)
{
    registers::registerPerson(registers::holderRegister(), person("ANA", "SEDE"));
    insertEntry(QStringLiteral("SALARIO ANA"), QStringLiteral("NOVEMBRO"));
    insertTither(QStringLiteral("ANA"), QStringLiteral("SEDE"));
    insertTithe(QStringLiteral("ANA"), QStringLiteral("SEDE"), QStringLiteral("10,00"));
    open();
    // Reads each table the rename can touch: holder, salary accounts, cash book, tithers and
    // tithes. Each is joined into one string, so a single comparison covers all of them.
    const auto snapshot = [this] {
        return QStringList{column("SELECT bolsista FROM TBBolsista").join(','),
                           column("SELECT conta FROM TBContas WHERE conta LIKE 'SALARIO%'").join(','),
                           column("SELECT conta FROM TBCaixa").join(','),
                           column("SELECT Dizimista FROM TBDizimistas").join(','),
                           column("SELECT Dizimista FROM TBDizimos").join(',')};
    };
    const QStringList before = snapshot();

    pick("ANA");
    // Typed in lower case; the window stores and shows it upper-cased, as the last check reads
    // "ANA LUZ".
    fill("CBNome", "ana luz");
    // Makes writes to TBDizimos fail. Whatever the cascade had already written to the other tables
    // must be rolled back together with it.
    FaultInjection::failWritesTo("TBDizimos");
    // One answer for the one question asked: Yes, so the cascade runs and reaches the failing
    // table.
    scripted.answers.enqueue(MsgAnswer::Yes);
    click("Altera");
    // Reset straight after the click, so the fault cannot reach the snapshot reads below.
    FaultInjection::reset();

    // Two boxes: the cascade question, then an error box that names the Altera_Click handler.
    ASSERT_EQ(scripted.boxes.size(), 2);
    EXPECT_EQ(scripted.boxes[0].request.text,
              QStringLiteral("Deseja alterar o nome nos lançamentos efetuados no caixa para este bolsista?"));
    EXPECT_EQ(scripted.boxes[1].title(), "DUNVARRICK SISTEMAS!");
    EXPECT_TRUE(scripted.boxes[1].request.text.contains("Altera_Click"));
    EXPECT_EQ(snapshot(), before);
    // The window keeps what was typed, for another try.
    EXPECT_EQ(text("CBNome"), "ANA LUZ");
}

TEST_F(HolderWindowRename, DecliningTheCascadeGivesTheNewNameItsOwnAccount)
{
    registers::registerPerson(registers::holderRegister(), person("ANA", "SEDE"));
    registers::registerPerson(registers::holderRegister(), person("BIA", "SEDE"));
    // This entry must stay on SALARIO ANA, because the cascade is declined.
    insertEntry(QStringLiteral("SALARIO ANA"), QStringLiteral("NOVEMBRO"));
    open();

    pick("ANA");
    fill("CBNome", "ANA LUZ");
    // No declines only the cascade; the rename itself is still stored, and a success message
    // follows.
    scripted.answers.enqueue(MsgAnswer::No);
    click("Altera");
    EXPECT_EQ(scripted.boxTexts(),
              (QStringList{QStringLiteral("Deseja alterar o nome nos lançamentos efetuados no caixa para este bolsista?"),
                           QStringLiteral("Alteração cadastral de ANA LUZ efetuada com sucesso.")}));
    // The new account is added after BIA's, so Codigo order puts it last.
    EXPECT_EQ(column("SELECT conta FROM TBContas WHERE conta LIKE 'SALARIO %' ORDER BY Codigo"),
              (QStringList{"SALARIO ANA", "SALARIO BIA", "SALARIO ANA LUZ"}));
    EXPECT_EQ(column("SELECT conta FROM TBCaixa"), QStringList{"SALARIO ANA"});
    // After a successful change, the window is back in the mode for a new entry.
    EXPECT_TRUE(inNewEntryMode());

    // Renamed with leave onto a name whose account exists: no second account of that name.
    scripted.boxes.clear();
    pick("ANA LUZ");
    fill("CBNome", "ANA");
    scripted.answers.enqueue(MsgAnswer::Yes);
    click("Altera");
    EXPECT_EQ(scripted.boxes.size(), 1); // the question only
    // Still three accounts: renaming onto ANA finds SALARIO ANA in place and adds no second one.
    EXPECT_EQ(column("SELECT conta FROM TBContas WHERE conta LIKE 'SALARIO %' ORDER BY Codigo"),
              (QStringList{"SALARIO ANA", "SALARIO BIA", "SALARIO ANA LUZ"}));
    EXPECT_EQ(listed(), (QStringList{"ANA", "BIA"}));
    // An unchanged name asks nothing and says nothing.
    scripted.boxes.clear();
    pick("BIA");
    // Typed in lower case and stored as CENTRO, as the check below shows.
    fill("txtbairro", "centro");
    // No answer is queued, so any question box here would fail the isEmpty check.
    click("Altera");
    EXPECT_TRUE(scripted.boxes.isEmpty());
    EXPECT_EQ(column("SELECT bairro FROM TBBolsista WHERE bolsista = 'BIA'"), QStringList{"CENTRO"});
    // Three, as before: a change that keeps the name makes no account.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBContas WHERE conta LIKE 'SALARIO %'"), 3);
}

// Checks every column of the salary account a holder's registration makes, and that it survives
// his deletion.
TEST_F(RenameTest, TheSalaryAccountIsMadeOnceWithItsFormat)
{
    const qint64 chart = count("SELECT COUNT(*) FROM TBContas");
    registers::registerPerson(registers::holderRegister(), person("ANA D'ÁVILA", "VILA NOVA"));
    // MAX(Codigo) - 1 as the bound keeps only the highest Codigo, i.e. the row just made; with a
    // maximum of 57, the filter reads Codigo > 56.
    const Rows made = rows("SELECT * FROM TBContas WHERE Codigo > (SELECT MAX(Codigo) - 1 FROM TBContas)");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBContas"), chart + 1);
    ASSERT_EQ(made.size(), 1);
    const accounts::ContaRow stored = accounts::contaFromRow(made[0]);
    accounts::ContaRow expected;
    // Only Codigo is copied from the stored row. Every other field must equal what is set below,
    // or the value a fresh ContaRow starts with.
    expected.Codigo = stored.Codigo;
    expected.conta = QStringLiteral("SALARIO ANA D'ÁVILA");
    // The class is "SALARIOS " plus the congregation, and vinculo is the congregation itself.
    expected.subconta = QStringLiteral("SALARIOS VILA NOVA");
    expected.tipo = "D";
    expected.vinculo = "VILA NOVA";
    expected.Classificacao = "CAUSAS LOCAIS";
    expected.Pastor = QStringLiteral("NÃO");
    expected.dizimos = QStringLiteral("NÃO");
    EXPECT_EQ(stored, expected);
    EXPECT_TRUE(made[0].value("ID").isNull());
    // No class row is made for the salary account's subconta.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBSubContas WHERE subconta LIKE 'SALARIOS%'"), 0);

    // A holder registered again after a deletion finds his account there.
    const qint64 codigo = scalar("SELECT Codigo FROM TBBolsista").toLongLong();
    // The delete leaves the account: the chart still counts one more than at the start.
    ASSERT_TRUE(registers::deletePerson(registers::holderRegister(), codigo));
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBContas"), chart + 1);
    // Registering the same name and congregation again finds the account and adds none.
    registers::registerPerson(registers::holderRegister(), person("ANA D'ÁVILA", "VILA NOVA"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBContas"), chart + 1);
}
