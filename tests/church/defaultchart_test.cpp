// The default chart of a congregation, checked row by row against the chart as the treasurer
// knows it, written here for the head church.
#include "ChurchTestSupport.h"
#include "church/CongregationRules.h"
#include "church/DefaultChart.h"
#include "db/Module1.h"
#include "support/TestDatabase.h"

namespace {

// The fields are named after the TBSubContas columns they are compared with.
struct GoldenClass {
    const char *subconta;
    const char *tipo;
};

// An ID of "<Null>" stands for a NULL column and is compared through shown().
struct GoldenAccount {
    const char *conta;
    const char *subconta;
    const char *tipo;
    const char *ID;
    const char *Classificacao;
    const char *dizimos;
};

// The classes are listed in Codigo order. INVESTIMENTOS E IMOBILIZADOS is the only class whose
// name carries no congregation name.
const GoldenClass SedeClasses[] = {
    {"RECEITAS DIZIMÁVEIS SEDE", "C"},
    {"RECEITAS NÃO DIZIMÁVEIS SEDE", "C"},
    {"INVESTIMENTOS E IMOBILIZADOS", "D"},
    {"FUNCIONÁRIOS E ENCARGOS SEDE", "D"},
    {"CONCESSIONÁRIAS SEDE", "D"},
    {"AÇÃO SOCIAL E DEPARTAMENTOS SEDE", "D"},
    {"MATERIAL DE CONSUMO SEDE", "D"},
    {"OUTRAS DESPESAS SEDE", "D"},
};

// There are 37 accounts. Some of their subconta values, such as IMOBILIZADO, MISSOES and ENCARGOS
// SOCIAIS SEDE, are not among the eight classes. Only the four income accounts have an ID and
// dizimos SIM.
const GoldenAccount SedeAccounts[] = {
    {"DIZIMOS SEDE", "RECEITAS DIZIMÁVEIS SEDE", "C", "D", "DIZIMOS", "SIM"},
    {"OFERTAS SEDE", "RECEITAS DIZIMÁVEIS SEDE", "C", "O", "DIZIMOS", "SIM"},
    {"OFERTAS MISSIONÁRIAS SEDE", "RECEITAS NÃO DIZIMÁVEIS SEDE", "C", "OM", "NDIZIMOS", "SIM"},
    {"OFERTAS COM FINS ESPECÍFICOS SEDE", "RECEITAS NÃO DIZIMÁVEIS SEDE", "C", "OE", "NDIZIMOS", "SIM"},
    {"AÇÃO SOCIAL SEDE", "AÇÃO SOCIAL", "D", "<Null>", "AÇÃO SOCIAL", "NÃO"},
    {"CONSTRUÇÕES SEDE", "IMOBILIZADO", "D", "<Null>", "PATRIMONIO", "NÃO"},
    {"REFORMAS TEMPLO E EDIFICAÇÕES SEDE", "IMOBILIZADO", "D", "<Null>", "PATRIMONIO", "NÃO"},
    {"REFORMAS CASA PASTORAL SEDE", "IMOBILIZADO", "D", "<Null>", "PATRIMONIO", "NÃO"},
    {"MÁQUINAS E EQUIPAMENTOS SEDE", "IMOBILIZADO", "D", "<Null>", "PATRIMONIO", "NÃO"},
    {"AQUISIÇÃO IMOBILIÁRIA SEDE", "IMOBILIZADO", "D", "<Null>", "PATRIMONIO", "NÃO"},
    {"OUTROS INVESTIMENTOS SEDE", "IMOBILIZADO", "D", "<Null>", "PATRIMONIO", "NÃO"},
    {"MÓVEIS E UTENSÍLIOS SEDE", "IMOBILIZADO", "D", "<Null>", "PATRIMONIO", "NÃO"},
    {"ZELADORIA SEDE", "FUNCIONÁRIOS E ENCARGOS SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"INSS SEDE", "ENCARGOS SOCIAIS SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"ENERGIA ELÉTRICA SEDE", "CONCESSIONÁRIAS SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"ÁGUA SEDE", "CONCESSIONÁRIAS SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"TELEFONE E INTERNET SEDE", "CONCESSIONÁRIAS SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"OUTRAS TAXAS SEDE", "CONCESSIONÁRIAS SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"JUNTA DIACONAL SEDE", "AÇÃO SOCIAL E DEPARTAMENTOS SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"ESCOLA DOMINICAL SEDE", "AÇÃO SOCIAL E DEPARTAMENTOS SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"ZOV SEDE", "AÇÃO SOCIAL E DEPARTAMENTOS SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"QIX SEDE", "AÇÃO SOCIAL E DEPARTAMENTOS SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"VUZ SEDE", "AÇÃO SOCIAL E DEPARTAMENTOS SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"ZYR SEDE", "AÇÃO SOCIAL E DEPARTAMENTOS SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"ZEB SEDE", "AÇÃO SOCIAL E DEPARTAMENTOS SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"CORAL SEDE", "AÇÃO SOCIAL E DEPARTAMENTOS SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"MINISTÉRIO DE CASAIS SEDE", "AÇÃO SOCIAL E DEPARTAMENTOS SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"MATERIAL DE LIMPEZA SEDE", "MATERIAL DE CONSUMO SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"MANUTENÇÃO DO CULTO SEDE", "MATERIAL DE CONSUMO SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"MATERIAL DE EXPEDIENTE SEDE", "MATERIAL DE CONSUMO SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"CONSERTOS E REPAROS SEDE", "MATERIAL DE CONSUMO SEDE", "D", "<Null>", "OUTRAS DESPESAS", "NÃO"},
    {"DESPESAS DE CORREIO SEDE", "MATERIAL DE CONSUMO SEDE", "D", "<Null>", "CAUSAS LOCAIS", "NÃO"},
    {"OUTRAS DESPESAS DE CONSUMO SEDE", "MATERIAL DE CONSUMO SEDE", "D", "<Null>", "OUTRAS DESPESAS", "NÃO"},
    {"VIAGENS E REPRESENTAÇÕES SEDE", "OUTRAS DESPESAS SEDE", "D", "<Null>", "OUTRAS DESPESAS", "NÃO"},
    {"CURSOS SEDE", "OUTRAS DESPESAS SEDE", "D", "<Null>", "OUTRAS DESPESAS", "NÃO"},
    {"REUNIÕES E TRABALHOS ESPECIAIS SEDE", "OUTRAS DESPESAS SEDE", "D", "<Null>", "OUTRAS DESPESAS", "NÃO"},
    {"REMESSA OFERTA MISSIONÁRIA SEDE", "MISSOES", "D", "<Null>", "MISSOES", "NÃO"},

};

QString shown(const Row &row, const QString &column)
{
    // NULL is rendered as "<Null>" so that it matches the golden tables.
    return row.value(column).isNull() ? QStringLiteral("<Null>") : row.text(column);
}

class DefaultChartTest : public DatabaseTest {
protected:
    void writeChart(const QString &name)
    {
        // The chart is written inside a Transaction and committed before the test reads it.
        Transaction t;
        cadastrocontascongregacoes(name);
        t.commit();
        FechaDB();
    }
    Rows classesOf(const QString &name)
    {
        // COLLATE BINARY matches only the rows whose vinculo equals the name byte for byte,
        // whatever collation the column declares.
        return rows("SELECT * FROM TBSubContas WHERE vinculo = ? COLLATE BINARY ORDER BY Codigo", {name});
    }
    Rows accountsOf(const QString &name)
    {
        return rows("SELECT * FROM TBContas WHERE vinculo = ? COLLATE BINARY ORDER BY Codigo", {name});
    }
};

} // namespace

TEST_F(DefaultChartTest, HeadChurchReceivesTheEightClassesAndThirtySevenAccountsInOrder)
{
    writeChart("SEDE");
    const Rows classes = classesOf("SEDE");
    ASSERT_EQ(classes.size(), 8);
    for (int i = 0; i < 8; ++i) {
        // The trace gives the 1-based position of the failing row.
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(classes[i]["subconta"], QString::fromUtf8(SedeClasses[i].subconta));
        EXPECT_EQ(classes[i]["tipo"], QString::fromUtf8(SedeClasses[i].tipo));
        // The classes leave Pastor NULL, while every account stores 'NÃO' there.
        EXPECT_EQ(shown(classes[i], "Pastor"), "<Null>");
    }
    const Rows accounts = accountsOf("SEDE");
    ASSERT_EQ(accounts.size(), 37);
    for (int i = 0; i < 37; ++i) {
        SCOPED_TRACE(i + 1);
        const GoldenAccount &g = SedeAccounts[i];
        EXPECT_EQ(accounts[i]["conta"], QString::fromUtf8(g.conta));
        EXPECT_EQ(accounts[i]["subconta"], QString::fromUtf8(g.subconta));
        EXPECT_EQ(accounts[i]["tipo"], QString::fromUtf8(g.tipo));
        EXPECT_EQ(shown(accounts[i], "ID"), QString::fromUtf8(g.ID));
        EXPECT_EQ(accounts[i]["Classificacao"], QString::fromUtf8(g.Classificacao));
        EXPECT_EQ(accounts[i]["dizimos"], QString::fromUtf8(g.dizimos));
        EXPECT_EQ(accounts[i]["Pastor"], QStringLiteral("NÃO"));
    }
}

TEST_F(DefaultChartTest, NameIsCarriedUnchangedIntoEveryNameAndBinding)
{
    // An apostrophe, accents, a trailing blank and more than 60 characters.
    const QString name = QStringLiteral("CONGREGAÇÃO PRESBITERIANA DO JARDIM D'OESTE E ADJACÊNCIAS DA SERRA ");
    // This guards that the name really is longer than 60 characters, so that the test covers names
    // of that length.
    ASSERT_GT(name.size(), 60);
    writeChart(name);
    const Rows classes = classesOf(name);
    const Rows accounts = accountsOf(name);
    ASSERT_EQ(classes.size(), 8);
    ASSERT_EQ(accounts.size(), 37);
    // The name is appended after a blank, and its own trailing blank is kept.
    EXPECT_EQ(classes[0]["subconta"], QStringLiteral("RECEITAS DIZIMÁVEIS ") + name);
    EXPECT_EQ(classes[2]["subconta"], "INVESTIMENTOS E IMOBILIZADOS");
    // Index 35 is the 36th account in the golden table, and index 13 is the INSS account, whose
    // class also carries the name.
    EXPECT_EQ(accounts[35]["conta"], QStringLiteral("REUNIÕES E TRABALHOS ESPECIAIS ") + name);
    EXPECT_EQ(accounts[13]["subconta"], QStringLiteral("ENCARGOS SOCIAIS ") + name);
    // The last account's class keeps its fixed name without the congregation name.
    EXPECT_EQ(accounts[36]["subconta"], "MISSOES");
}

TEST_F(DefaultChartTest, EachCongregationAddsItsOwnInvestmentClassOfTheSameName)
{
    writeChart("SEDE");
    writeChart("VILA NOVA");
    // The two rows share the same subconta and differ only in vinculo, in registration order.
    const Rows investment = rows("SELECT vinculo FROM TBSubContas WHERE subconta = 'INVESTIMENTOS E IMOBILIZADOS' "
                                 "ORDER BY Codigo");
    ASSERT_EQ(investment.size(), 2);
    EXPECT_EQ(investment[0]["vinculo"], "SEDE");
    EXPECT_EQ(investment[1]["vinculo"], "VILA NOVA");
}

TEST_F(DefaultChartTest, WritingTheChartAgainAddsOnlyWhatIsMissing)
{
    writeChart("SEDE");
    exec("DELETE FROM TBContas WHERE conta = 'DIZIMOS SEDE'");
    // Writing the chart again adds back only the deleted account and leaves the 8 classes as they
    // are.
    writeChart("SEDE");
    EXPECT_EQ(classesOf("SEDE").size(), 8);
    const Rows accounts = accountsOf("SEDE");
    ASSERT_EQ(accounts.size(), 37);
    // The re-added account gets the highest Codigo, so it comes last.
    EXPECT_EQ(accounts.last()["conta"], "DIZIMOS SEDE");
}
