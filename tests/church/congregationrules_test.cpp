// What registering, renaming and deleting a congregation does to the tables that name it.
#include "ChurchTestSupport.h"
#include "church/CongregationRules.h"
#include "common/AppError.h"
#include "support/TestDatabase.h"

namespace {

// Builds a record in which only the name and the city vary between tests. The field order follows
// CongregationRecord's aggregate initialisation, and the last field is the cellphone text, which
// registering stores exactly as given.
CongregationRecord congregation(const QString &name, const QString &city = QStringLiteral("CAMPINAS"))
{
    return {name, "RUA DAS FLORES, 10", "CENTRO", "(19)3232-4545", "vila@igreja.org", city, "SP", "(__)_____-____"};
}

// The head church and one congregation with what the other registers add to it over time: an
// account entered by hand, a pastor's own account, a member and a tithe.
class CongregationCascadeTest : public DatabaseTest {
protected:
    // Registers SEDE first, so it holds the lower Codigo, and then VILA NOVA. It then adds the
    // rows that registering never writes itself, all bound to VILA NOVA: two accounts, a member
    // and a tithe whose conta is the default tithe account of VILA NOVA.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        registerCongregation(congregation("SEDE"));
        registerCongregation(congregation("VILA NOVA"));
        // The second account has a name in Pastor instead of 'NÃO'. The rename test shows that
        // this account and the hand-made one both move to the new name instead of being removed
        // with the old chart.
        exec("INSERT INTO TBContas (conta, subconta, tipo, vinculo, dizimos, Pastor, Classificacao) VALUES "
             "('CANTINA VILA NOVA', 'OUTRAS DESPESAS VILA NOVA', 'D', 'VILA NOVA', 'NÃO', 'NÃO', 'OUTRAS DESPESAS'), "
             "('CÔNGRUAS PASTORAIS JOÃO DA SILVA', 'SUSTENTO PASTORAL VILA NOVA', 'D', 'VILA NOVA', 'NÃO', "
             "'JOÃO DA SILVA', 'SUSTENTO PASTORAL')");
        exec("INSERT INTO TBDizimistas (Dizimista, congregacao, Ativo) VALUES ('MARIA DAS DORES', 'VILA NOVA', 'SIM')");
        // The tithe's congregacao is read back after the rename and delete tests, which show that
        // TBDizimos is never updated by either action.
        exec("INSERT INTO TBDizimos (Dizimista, congregacao, conta, valor) VALUES "
             "('MARIA DAS DORES', 'VILA NOVA', 'DIZIMOS VILA NOVA', '100,00')");
        // Kept so that edit and delete calls can name VILA NOVA by code, because those calls take
        // the Codigo together with the stored name.
        vilaNova = scalar("SELECT Codigo FROM \"TBCongregação\" WHERE congregacao = 'VILA NOVA'").toLongLong();
    }

    // Reads the first column of the first row as an integer, which suits the COUNT(*) queries used
    // here.
    qint64 count(const QString &sql, const QVariantList &params = {}) { return scalar(sql, params).toLongLong(); }
    // Counts the chart rows bound by vinculo to an exact name: accounts in TBContas here, and
    // classes in TBSubContas in the next helper.
    qint64 accountsOf(const QString &name) { return count("SELECT COUNT(*) FROM TBContas WHERE vinculo = ?", {name}); }
    qint64 classesOf(const QString &name) { return count("SELECT COUNT(*) FROM TBSubContas WHERE vinculo = ?", {name}); }
    QStringList names()
    {
        QStringList list;
        // Ordering by Codigo follows insertion order, so a row that an edit stores anew moves to
        // the end of the list.
        for (const Row &r : rows("SELECT congregacao FROM \"TBCongregação\" ORDER BY Codigo"))
            list << r["congregacao"];
        return list;
    }
    QStringList tithersOf(const QString &name)
    {
        QStringList list;
        // Ordering by Codigo puts the anonymous tither written at registration before the member
        // inserted in SetUp. After a rename, the new anonymous tither comes after that member.
        for (const Row &r : rows("SELECT Dizimista FROM TBDizimistas WHERE congregacao = ? ORDER BY Codigo", {name}))
            list << r["Dizimista"];
        return list;
    }
    // Every row of the tables a congregation's actions write, to show what an action left alone.
    QStringList snapshot(const QStringList &tables = {"\"TBCongregação\"", "TBDizimistas", "TBSubContas", "TBContas"})
    {
        QStringList all;
        for (const QString &table : tables)
            for (const Row &r : rows(QStringLiteral("SELECT * FROM %1 ORDER BY Codigo").arg(table))) {
                QStringList values{table};
                for (const QString &c : r.columns())
                    values << (r.value(c).isNull() ? QStringLiteral("<Null>") : r[c]);
                all << values.join('|');
            }
        return all;
    }
    // Makes the 30th row of any congregation's chart (its 22nd account) fail.
    void failThirtiethChartRow()
    {
        // The WHEN clause tests equality, so the trigger fires only when exactly 21 rows already
        // share the new row's vinculo. The congregations from SetUp are already past that count
        // and can still take rows. RAISE(ABORT) fails the statement with the text 'falha
        // simulada', which the failure tests expect as the AppError description.
        exec("CREATE TRIGGER falha_trigesima BEFORE INSERT ON TBContas "
             "WHEN (SELECT COUNT(*) FROM TBContas WHERE vinculo = NEW.vinculo) = 21 "
             "BEGIN SELECT RAISE(ABORT, 'falha simulada'); END");
    }

    // Runs the action and tells the description of the failure it raised.
    template <typename Action>
    QString failureOf(Action action)
    {
        // Only AppError is caught, so any other exception still reaches the test.
        try {
            action();
        } catch (const AppError &e) {
            return e.description();
        }
        // A fixed text is returned when nothing was thrown, so the comparison fails and names the
        // missing failure instead of passing silently.
        return QStringLiteral("<nenhuma falha>");
    }

    // After an edit the row is stored under a new, higher Codigo, so from then on this value no
    // longer names any stored row.
    qint64 vilaNova = 0;
};

} // namespace

TEST_F(CongregationCascadeTest, RegisterWritesTheRowItsAnonymousTitherAndItsChart)
{
    const Rows stored = rows("SELECT * FROM \"TBCongregação\" ORDER BY Codigo");
    ASSERT_EQ(stored.size(), 2);
    // Row index 1 is VILA NOVA, the second congregation registered in SetUp.
    const Row &row = stored[1];
    EXPECT_EQ(row["congregacao"], "VILA NOVA");
    EXPECT_EQ(row["endereco"], "RUA DAS FLORES, 10");
    EXPECT_EQ(row["bairro"], "CENTRO");
    EXPECT_EQ(row["telefone"], "(19)3232-4545");
    EXPECT_EQ(row["Email"], "vila@igreja.org");
    EXPECT_EQ(row["Cidade"], "CAMPINAS");
    EXPECT_EQ(row["uf"], "SP");
    EXPECT_EQ(row["Celular"], "(__)_____-____");

    // The anonymous tither's name starts with a blank, followed by the word and then the
    // congregation name.
    const Rows anonymous = rows("SELECT * FROM TBDizimistas WHERE Dizimista = ?", {QStringLiteral(" ANÔNIMOS VILA NOVA")});
    ASSERT_EQ(anonymous.size(), 1);
    EXPECT_EQ(anonymous[0]["congregacao"], "VILA NOVA");
    EXPECT_EQ(anonymous[0]["Ativo"], "SIM");
    // Only congregacao and Ativo are set on the anonymous tither. Every address and contact column
    // is left NULL.
    for (const char *unset : {"endereco", "bairro", "Cidade", "uf", "Email", "telefone", "Celular", "contagem", "numero"})
        EXPECT_TRUE(anonymous[0].value(unset).isNull()) << unset;

    // A congregation gets 8 classes and 37 default accounts. The 2 accounts added in SetUp bring
    // VILA NOVA to 39, while SEDE has only its 37.
    EXPECT_EQ(classesOf("VILA NOVA"), 8);
    EXPECT_EQ(accountsOf("VILA NOVA"), 37 + 2);
    EXPECT_EQ(accountsOf("SEDE"), 37);
}

TEST_F(CongregationCascadeTest, RenameCarriesTheNameAndKeepsHandMadeAndPersonalAccounts)
{
    // The new name contains an apostrophe, and it must reach every table unchanged.
    const QString renamed = QStringLiteral("JARDIM D'OESTE");
    // The old name is passed alongside the code and the new record, because the rows in the other
    // tables are bound by name.
    editCongregation(vilaNova, "VILA NOVA", congregation(renamed, "SUMARÉ"));

    EXPECT_EQ(names(), (QStringList{"SEDE", renamed}));
    EXPECT_EQ(scalar("SELECT Cidade FROM \"TBCongregação\" WHERE congregacao = ?", {renamed}).toString(), "SUMARÉ");
    // Its members follow the name; the anonymous tither is replaced.
    EXPECT_EQ(tithersOf(renamed), (QStringList{"MARIA DAS DORES", QStringLiteral(" ANÔNIMOS JARDIM D'OESTE")}));
    // No tither is left under the old name. The old anonymous tither is removed outright instead
    // of being renamed.
    EXPECT_TRUE(tithersOf("VILA NOVA").isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBDizimistas WHERE Dizimista = ?", {QStringLiteral(" ANÔNIMOS VILA NOVA")}), 0);

    // The old chart gives way to the new one; the accounts made by hand and the pastor's own follow.
    EXPECT_EQ(accountsOf("VILA NOVA"), 0);
    // The 39 accounts are the new default chart's 37 plus the two accounts from SetUp that moved
    // over.
    EXPECT_EQ(accountsOf(renamed), 37 + 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBContas WHERE conta = 'DIZIMOS VILA NOVA'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBContas WHERE conta = ? AND vinculo = ?",
                    {QStringLiteral("DIZIMOS JARDIM D'OESTE"), renamed}),
              1);
    for (const char *kept : {"CANTINA VILA NOVA", "CÔNGRUAS PASTORAIS JOÃO DA SILVA"})
        EXPECT_EQ(count("SELECT COUNT(*) FROM TBContas WHERE conta = ? AND vinculo = ?",
                        {QString::fromUtf8(kept), renamed}),
                  1)
            << kept;
    // The Pastor column keeps its value, so only vinculo changes on the moved account.
    EXPECT_EQ(scalar("SELECT Pastor FROM TBContas WHERE conta = ?", {QStringLiteral("CÔNGRUAS PASTORAIS JOÃO DA SILVA")})
                  .toString(),
              "JOÃO DA SILVA");

    // The classes of the old name stay beside the new ones; the tithes keep the old name.
    EXPECT_EQ(classesOf("VILA NOVA"), 8);
    // Together with the 8 classes left under the old name, the congregation's two names now hold
    // 16 class rows in all.
    EXPECT_EQ(classesOf(renamed), 8);
    EXPECT_EQ(scalar("SELECT congregacao FROM TBDizimos").toString(), "VILA NOVA");
    // The other congregation's chart is untouched by the rename.
    EXPECT_EQ(accountsOf("SEDE"), 37);
    EXPECT_EQ(classesOf("SEDE"), 8);
}

TEST_F(CongregationCascadeTest, EditWithoutRenameStoresTheRowAnewAndTouchesNothingElse)
{
    const QStringList others{"TBDizimistas", "TBSubContas", "TBContas"};
    const QStringList before = snapshot(others);
    // The name stays the same and only the city changes.
    editCongregation(vilaNova, "VILA NOVA", congregation("VILA NOVA", "HORTOLÂNDIA"));

    const Rows stored = rows("SELECT * FROM \"TBCongregação\" WHERE congregacao = 'VILA NOVA'");
    ASSERT_EQ(stored.size(), 1);
    // The higher Codigo shows that the row was deleted and inserted again rather than updated in
    // place.
    EXPECT_GT(stored[0].integer("Codigo"), vilaNova);
    EXPECT_EQ(stored[0]["Cidade"], QStringLiteral("HORTOLÂNDIA"));
    EXPECT_EQ(stored[0]["uf"], "SP");
    // The congregation table is left out of the snapshot because its row did change. The other
    // tables match exactly, so no tither, class or account was rewritten.
    EXPECT_EQ(snapshot(others), before);
}

TEST_F(CongregationCascadeTest, DeleteRemovesTheRowAndItsAccountsOnly)
{
    deleteCongregation(vilaNova, "VILA NOVA");

    EXPECT_EQ(names(), (QStringList{"SEDE"}));
    EXPECT_EQ(accountsOf("VILA NOVA"), 0);
    // The classes and both tithers stay after a delete, so deleting removes only the congregation
    // row and its TBContas rows.
    EXPECT_EQ(classesOf("VILA NOVA"), 8);
    // Both tithers are listed in Codigo order, with the anonymous one, written at registration,
    // first.
    EXPECT_EQ(tithersOf("VILA NOVA"), (QStringList{QStringLiteral(" ANÔNIMOS VILA NOVA"), "MARIA DAS DORES"}));
    EXPECT_EQ(scalar("SELECT congregacao FROM TBDizimos").toString(), "VILA NOVA");
    EXPECT_EQ(accountsOf("SEDE"), 37);
}

TEST_F(CongregationCascadeTest, RegisteringAgainAfterADeleteDoesNotDoubleTheTitherOrTheClasses)
{
    deleteCongregation(vilaNova, "VILA NOVA");
    registerCongregation(congregation("VILA NOVA"));

    // Registering again finds the anonymous tither and the 8 classes that the delete left behind
    // and does not add them a second time. The account count is 37 because the two hand-made
    // accounts went with the delete.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBDizimistas WHERE Dizimista = ?", {QStringLiteral(" ANÔNIMOS VILA NOVA")}), 1);
    EXPECT_EQ(classesOf("VILA NOVA"), 8);
    EXPECT_EQ(accountsOf("VILA NOVA"), 37);
}

TEST_F(CongregationCascadeTest, AFailureInTheChartLeavesNothingOfTheRegister)
{
    failThirtiethChartRow();
    const QStringList before = snapshot();
    // CENTRO is a new name, so its chart starts empty and the trigger's count reaches 21 partway
    // through. The snapshot being identical afterwards shows the whole register is undone, not
    // only the chart.
    EXPECT_EQ(failureOf([] { registerCongregation(congregation("CENTRO")); }), "falha simulada");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CongregationCascadeTest, AFailureInTheNewChartLeavesTheRenameUndone)
{
    failThirtiethChartRow();
    const QStringList before = snapshot();
    // The rename to JARDIM fails while the new chart is being written. The unchanged snapshot
    // shows that the row, the tithers and the moved accounts are all restored as well.
    EXPECT_EQ(failureOf([this] { editCongregation(vilaNova, "VILA NOVA", congregation("JARDIM")); }), "falha simulada");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CongregationCascadeTest, EditOrDeleteOfARowNoLongerThereIsRefused)
{
    // After this delete the saved Codigo names no row, even though tithers and classes still carry
    // the name VILA NOVA.
    deleteCongregation(vilaNova, "VILA NOVA");
    const QStringList before = snapshot();
    // Both the edit and the delete throw AppError, and the following snapshot check shows that
    // neither call wrote anything.
    EXPECT_THROW(editCongregation(vilaNova, "VILA NOVA", congregation("VILA NOVA")), AppError);
    EXPECT_THROW(deleteCongregation(vilaNova, "VILA NOVA"), AppError);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CongregationCascadeTest, NameChecks)
{
    const QString empty = QStringLiteral("Você deve informar o nome da Congregação!");
    // The refusal text starts with a blank, and the comparison is exact.
    const QString taken = QStringLiteral(" Já existe uma Congregação cadastrada com este nome.");
    // own holds the code of the congregation being edited, or 0 for a new one.
    const qint64 sede = scalar("SELECT Codigo FROM \"TBCongregação\" WHERE congregacao = 'SEDE'").toLongLong();
    struct Case {
        const char *name;
        qint64 own;
        QString refusal;
    };
    // An empty refusal means the name is accepted. Worked through: "VILA NOVA" with own set to
    // SEDE's code is refused because that name belongs to another code. "SEDE" with own set to
    // SEDE's code is accepted as its own name. "   " is refused as empty, yet "SEDE " is accepted
    // as a new name, so blanks are trimmed only for the emptiness test and not for the duplicate
    // test.
    const Case cases[] = {
        {"", 0, empty},
        {"   ", 0, empty},
        {"SEDE", 0, taken},
        {"VILA NOVA", sede, taken},  // another congregation's name, given in an edit
        {"SEDE", sede, QString()},   // its own name
        {"SEDE ", 0, QString()},     // blanks are part of the name
        {"SÉDE", 0, QString()},      // and so are accents
        {"NOVA ESPERANÇA", 0, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(congregationNameRefusal(QString::fromUtf8(c.name), c.own), c.refusal) << c.name;
}
