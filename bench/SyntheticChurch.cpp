/*
 * Builds a synthetic church database for the benchmarks. A delivered database is created, then
 * accounts, congregations, tithers, staff and the opening balance are written. Each year then gets
 * 20,000 cash-book entries and 30,000 tithes on random days in date order, a budget, stipends and
 * an access log. Every entry and tithe is mirrored as integer centavos into the Bench tables that
 * floorBalances sums, and their indexes are built last. All of it is written in one transaction
 * with a generator seeded from the year count, and generateSyntheticChurch can keep a finished
 * database in a cache folder for later runs.
 */
#include "SyntheticChurch.h"

#include "accounts/AccountRecords.h"
#include "budget/BudgetRecords.h"
#include "common/Calendar.h"
#include "common/Money.h"
#include "db/Connection.h"
#include "db/DeliveredDatabase.h"
#include "tithes/TitheRow.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <random>
#include <span>
#include <vector>

namespace {
constexpr int EntriesPerYear = 20000;
constexpr int TithesPerYear = 30000;
constexpr int Tithers = 500;

// One line of the chart of accounts; the three arrays below hold 6 tithe, 8 credit and 16 debit
// accounts.
struct Account {
    const char *name;
    const char *tipo;
    const char *classificacao;
    const char *subconta;
    const char *id = ""; // the tithe accounts' kind code
};

const Account TitheAccounts[] = {
    {"DIZIMOS SEDE", "C", "DIZIMOS", "RECEITAS ECLESIÁSTICAS", "D"},
    {"OFERTAS SEDE", "C", "NDIZIMOS", "RECEITAS ECLESIÁSTICAS", "O"},
    {"OFERTAS MISSIONÁRIAS SEDE", "C", "MISSOES", "MISSOES", "OM"},
    {"OFERTAS ESPECIAIS SEDE", "C", "NDIZIMOS", "RECEITAS ECLESIÁSTICAS", "OE"},
    {"DIZIMOS CONGREGAÇÃO ÁGUA VIVA", "C", "DIZIMOS", "RECEITAS ECLESIÁSTICAS", "D"},
    {"OFERTAS CONGREGAÇÃO ÁGUA VIVA", "C", "NDIZIMOS", "RECEITAS ECLESIÁSTICAS", "O"},
};
const Account CreditAccounts[] = {
    {"RECEITAS DE ALUGUEL", "C", "OUTRAS RECEITAS", "OUTRAS RECEITAS"},
    {"DOAÇÕES", "C", "OUTRAS RECEITAS", "OUTRAS RECEITAS"},
    {"RECUPERAÇÃO DE DESPESAS", "C", "RECUPERAÇÃO DE DESPESAS", "OUTRAS RECEITAS"},
    {"RENDIMENTOS BANCÁRIOS", "C", "OUTRAS RECEITAS", "OUTRAS RECEITAS"},
    {"VENDA DE LIVROS", "C", "OUTRAS RECEITAS", "OUTRAS RECEITAS"},
    {"CAMPANHAS", "C", "OUTRAS RECEITAS", "OUTRAS RECEITAS"},
    {"EVENTOS", "C", "OUTRAS RECEITAS", "OUTRAS RECEITAS"},
    {"OUTRAS RECEITAS", "C", "OUTRAS RECEITAS", "OUTRAS RECEITAS"},
};
const Account DebitAccounts[] = {
    {"ENERGIA ELÉTRICA", "D", "CAUSAS LOCAIS", "DESPESAS ADMINISTRATIVAS"},
    {"ÁGUA E ESGOTO", "D", "CAUSAS LOCAIS", "DESPESAS ADMINISTRATIVAS"},
    {"TELEFONE", "D", "CAUSAS LOCAIS", "DESPESAS ADMINISTRATIVAS"},
    {"INTERNET", "D", "CAUSAS LOCAIS", "DESPESAS ADMINISTRATIVAS"},
    {"MATERIAL DE LIMPEZA", "D", "CAUSAS LOCAIS", "DESPESAS ADMINISTRATIVAS"},
    {"MATERIAL DE ESCRITÓRIO", "D", "CAUSAS LOCAIS", "DESPESAS ADMINISTRATIVAS"},
    {"MANUTENÇÃO DO TEMPLO", "D", "PATRIMONIO", "IMOBILIZADO"},
    {"AÇÃO SOCIAL", "D", "AÇÃO SOCIAL", "AÇÃO SOCIAL"},
    {"MISSÕES", "D", "MISSOES", "MISSOES"},
    {"EVANGELISMO", "D", "EVANGELISMO", "MISSOES"},
    {"DIZIMOS AO SUPREMO CONCÍLIO", "D", "OUTRAS DESPESAS", "CONCÍLIOS"},
    {"VERBA PRESBITERIAL", "D", "OUTRAS DESPESAS", "CONCÍLIOS"},
    {"TARIFAS BANCÁRIAS", "D", "OUTRAS DESPESAS", "DESPESAS ADMINISTRATIVAS"},
    {"COMBUSTÍVEL", "D", "CAUSAS LOCAIS", "DESPESAS ADMINISTRATIVAS"},
    {"ALIMENTAÇÃO", "D", "CAUSAS LOCAIS", "DESPESAS ADMINISTRATIVAS"},
    {"IMPOSTOS", "D", "OUTRAS DESPESAS", "DESPESAS ADMINISTRATIVAS"},
};

// Each element has an equal chance; N is taken from the array's own type.
template <typename T, size_t N>
const T &pick(const T (&items)[N], std::mt19937 &random)
{
    return items[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}

// `count` days of a year of `days` days, drawn at random and put in order.
std::vector<int> spreadDays(std::mt19937 &random, int count, int days)
{
    // Draws are independent, so one day can be drawn many times and another not at all. A 365-day
    // year gives offsets from 0 to 364.
    std::uniform_int_distribution<int> dayOfYear(0, days - 1);
    std::vector<int> offsets(static_cast<size_t>(count));
    for (int &offset : offsets)
        offset = dayOfYear(random);
    std::sort(offsets.begin(), offsets.end());
    return offsets;
}

void writeAccounts(Connection &db)
{
    auto write = [&](const Account &a, const char *dizimos) {
        db.execute(QStringLiteral("INSERT INTO TBContas (conta, tipo, subconta, vinculo, dizimos, Pastor, "
                                  "Classificacao, ID) VALUES (?, ?, ?, 'SEDE', ?, 'NÃO', ?, ?)"),
                   {QString::fromUtf8(a.name), QString::fromUtf8(a.tipo), QString::fromUtf8(a.subconta),
                    QString::fromUtf8(dizimos), QString::fromUtf8(a.classificacao), QString::fromLatin1(a.id)});
    };
    // Tithe accounts are flagged SIM in dizimos and all others NÃO; every account is tied to SEDE.
    for (const Account &a : TitheAccounts)
        write(a, "SIM");
    for (const Account &a : CreditAccounts)
        write(a, "NÃO");
    for (const Account &a : DebitAccounts)
        write(a, "NÃO");
}

// A budget line for every account of the chart in the year, and the balance the year carries.
void writeBudget(Connection &db, std::mt19937 &random, int year)
{
    // Budget amounts are drawn from 100000 to 5000000 centavos.
    std::uniform_int_distribution<qint64> centavos(100000, 5000000);
    auto line = [&](const char *conta, const char *tipo, const char *subconta, const char *classificacao,
                    const char *id, qint64 amount) {
        budget::appendBudgetLine(db, {0, QString::fromUtf8(conta), QString::number(year), QString::fromLatin1(tipo),
                                      Money::fromCentavos(amount).toText(), QDate(year - 1, 12, 1),
                                      QStringLiteral("SEDE"), QString::fromLatin1(id), QString::fromUtf8(subconta),
                                      QString::fromUtf8(classificacao)});
    };
    // Thirty account lines are written in chart order, then the carried balance. The draws always
    // take the generator's values in this order, so the same seed gives the same budget.
    for (const std::span<const Account> chart :
         std::initializer_list<std::span<const Account>>{TitheAccounts, CreditAccounts, DebitAccounts})
        for (const Account &a : chart)
            line(a.name, a.tipo, a.subconta, a.classificacao, a.id, centavos(random));
    line("SALDO ANO ANTERIOR", "C", "SALDO ANO ANTERIOR", "SALDO ANO ANTERIOR", "", centavos(random));
}

// The pastors, evangelists, employees and scholarship holders of the registers.
void writeStaff(Connection &db)
{
    // Two pastors, of whom only the synthetic one is titular; then four evangelists, four
    // employees and forty scholarship holders numbered with two digits, e.g. BOLSISTA 07.
    for (const auto &[pastor, titular] : {std::pair{SyntheticPastor, "SIM"}, {"PASTOR AUXILIAR", "NÃO"}})
        db.execute(QStringLiteral("INSERT INTO TBPastores (Pastor, Campo, Ativo, titular) VALUES (?, 'SEDE', 'SIM', ?)"),
                   {QString::fromUtf8(pastor), QString::fromUtf8(titular)});
    for (int i = 1; i <= 4; ++i) {
        const QString n = QString::number(i);
        db.execute(QStringLiteral("INSERT INTO TBEvangelistas (Evangelista, congregacao, contagem) VALUES (?, 'SEDE', '1')"),
                   {QStringLiteral("EVANGELISTA ") + n});
        db.execute(QStringLiteral("INSERT INTO TBFuncionarios (Funcionario, Local, contagem) VALUES (?, 'SEDE', '1')"),
                   {QStringLiteral("FUNCIONÁRIO ") + n});
    }
    for (int i = 1; i <= 40; ++i)
        db.execute(QStringLiteral("INSERT INTO TBBolsista (bolsista, congregacao, contagem, numero) "
                                  "VALUES (?, 'SEDE', '1', '')"),
                   {QStringLiteral("BOLSISTA %1").arg(i, 2, 10, QChar(u'0'))});
}

// The titular pastor's monthly stipend record (the support statement reads these rows alone).
void writeStipends(Connection &db, int year)
{
    // There are 21 amount columns; the hash fills seven of them and every other gets 0,00. The
    // filled values agree: 6.000,00 less 600,00 in Descontos leaves 5.400,00 in Liquido.
    static const char *const amounts[] = {"congruas", "adiantamento", "Combustivel", "AbonoPastor", "AguaLuz",
                                          "AdicionalFerias", "Moradia", "OutrasVerbas", "bruto", "total", "FAP",
                                          "Adiantamentos", "PlanoSaude", "Participacao", "IRPF", "INSS", "dizimos",
                                          "Emprestimos", "Outros", "Descontos", "Liquido"};
    static const QHash<QString, QString> values = {
        {QStringLiteral("congruas"), QStringLiteral("6.000,00")}, {QStringLiteral("bruto"), QStringLiteral("6.000,00")},
        {QStringLiteral("total"), QStringLiteral("6.000,00")},    {QStringLiteral("FAP"), QStringLiteral("480,00")},
        {QStringLiteral("dizimos"), QStringLiteral("600,00")},    {QStringLiteral("Descontos"), QStringLiteral("600,00")},
        {QStringLiteral("Liquido"), QStringLiteral("5.400,00")}};
    QStringList names{QStringLiteral("Data"), QStringLiteral("Pastor"), QStringLiteral("ano"), QStringLiteral("mes"),
                      QStringLiteral("origem")};
    // There is one placeholder per name, covering the five fixed columns and then each amount
    // column, so the statement has 26 of each.
    QStringList marks(names.size(), QStringLiteral("?"));
    for (const char *column : amounts) {
        names << QString::fromLatin1(column);
        marks << QStringLiteral("?");
    }
    for (int month = 1; month <= 12; ++month) {
        // One row per month, dated the 5th, with origem BANCO.
        const QDate day(year, month, 5);
        QVariantList row{isoDate(day), QString::fromUtf8(SyntheticPastor), QString::number(year),
                         QString::number(month), QStringLiteral("BANCO")};
        for (const char *column : amounts)
            row << values.value(QString::fromLatin1(column), QStringLiteral("0,00"));
        db.execute(QStringLiteral("INSERT INTO TBSustento (%1) VALUES (%2)").arg(names.join(u','), marks.join(u',')),
                   row);
    }
}

// Three rows of the access log a day: the sign-in and two windows opened.
void writeAccessLog(Connection &db, int year)
{
    // Three rows are written for every day of the year: 1,095 in a 365-day year and 1,098 in a
    // leap year. The loop ends when the date crosses into the next year.
    for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1))
        for (const char *form : {"USRPrincipal", "USRLivro_Caixa", "USRDizimos_Ofertas"})
            db.execute(QStringLiteral("INSERT INTO TBAcessos (Dia, Hora, \"movimentação\", Formulario, Quem) "
                                      "VALUES (?, '19:30:00', 'Entrada', ?, 'TESOUREIRO')"),
                       {isoDate(day), QString::fromLatin1(form)});
}

QStringList writeTithers(Connection &db)
{
    QStringList names;
    for (int i = 1; i <= Tithers; ++i) {
        // The 500 names are zero-padded to three digits, from DIZIMISTA 001 to DIZIMISTA 500, and
        // are returned for writeTithe to draw from.
        const QString name = QStringLiteral("DIZIMISTA %1").arg(i, 3, 10, QChar(u'0'));
        db.execute(QStringLiteral("INSERT INTO TBDizimistas (Dizimista, congregacao, contagem, numero, Ativo) "
                                  "VALUES (?, 'SEDE', '1', '', 'SIM')"),
                   {name});
        names << name;
    }
    return names;
}

// The seat and the congregation the tithe accounts name.
void writeCongregations(Connection &db)
{
    for (const char *name : {"SEDE", "CONGREGAÇÃO ÁGUA VIVA"})
        db.execute(QStringLiteral("INSERT INTO \"TBCongregação\" (congregacao, Cidade, uf) VALUES (?, 'CIDADE', 'UF')"),
                   {QString::fromUtf8(name)});
}

void createFloorTables(Connection &db)
{
    // Mirror tables hold the amounts as integers; a row goes into them beside each entry, tithe
    // and opening balance.
    db.executeScript(QStringLiteral(
        "CREATE TABLE BenchCaixa (Data TEXT, tipo TEXT, origem TEXT, centavos INTEGER);"
        "CREATE TABLE BenchDizimos (Data TEXT, origem TEXT, centavos INTEGER);"
        "CREATE TABLE BenchSaldo (total INTEGER, cash INTEGER, bank INTEGER);"));
}

void indexFloorTables(Connection &db)
{
    // The indexes are built after all rows are in, so the inserts never maintain them. Each index
    // holds every column floorBalances reads from its table.
    db.executeScript(QStringLiteral("CREATE INDEX IxBenchCaixa ON BenchCaixa (tipo, origem, Data, centavos);"
                                    "CREATE INDEX IxBenchDizimos ON BenchDizimos (origem, Data, centavos);"));
}

void writeOpening(Connection &db, const QDate &day)
{
    // The amounts are consistent: 400000 cash plus 2100000 bank centavos make the 2500000 total.
    const Money total = Money::fromCentavos(2500000), cash = Money::fromCentavos(400000),
                bank = Money::fromCentavos(2100000);
    // The UPDATE has no WHERE, so it sets every row TBSaldoInicial holds; BenchSaldo gets the same
    // amounts as integers.
    db.execute(QStringLiteral("UPDATE TBSaldoInicial SET SaldoInicial = ?, SaldoDinheiro = ?, SaldoBanco = ?, "
                              "Data = ?"),
               {total.toText(), cash.toText(), bank.toText(), isoDate(day)});
    db.execute(QStringLiteral("INSERT INTO BenchSaldo VALUES (?, ?, ?)"),
               {total.centavos(), cash.centavos(), bank.centavos()});
}

void writeEntry(Connection &db, std::mt19937 &random, const QDate &day)
{
    // All three draws are taken whatever the kind, so each entry uses the generator the same
    // number of times. Kind 0-24 is a credit, 25-89 a debit, 90-94 a deposit and 95-99 a
    // withdrawal.
    const int kind = std::uniform_int_distribution<int>(0, 99)(random);
    const bool cashSide = std::uniform_int_distribution<int>(0, 1)(random) == 0;
    const qint64 centavos = std::uniform_int_distribution<qint64>(100, 500000)(random);
    QString conta, historico, tipo, subconta, classificacao, origem;
    if (kind < 90) {
        const Account &a = kind < 25 ? pick(CreditAccounts, random) : pick(DebitAccounts, random);
        conta = QString::fromUtf8(a.name);
        historico = QStringLiteral("LANÇAMENTO DE ") + conta;
        tipo = QString::fromUtf8(a.tipo);
        subconta = QString::fromUtf8(a.subconta);
        classificacao = QString::fromUtf8(a.classificacao);
        // Only account entries take the random side. Deposits are always DINHEIRO and withdrawals
        // always BANCO, the only sides floorBalances counts for them.
        origem = cashSide ? QStringLiteral("DINHEIRO") : QStringLiteral("BANCO");
    } else if (kind < 95) {
        conta = QStringLiteral("DEPÓSITOS");
        historico = QStringLiteral("DEPOSITADO NO BANCO");
        tipo = QStringLiteral("DEP");
        origem = QStringLiteral("DINHEIRO");
    } else {
        conta = QStringLiteral("SAQUES DO BANCO");
        historico = QStringLiteral("VALOR SACADO NO BANCO");
        tipo = QStringLiteral("SAQ");
        origem = QStringLiteral("BANCO");
    }
    // Amounts of 100 to 500000 centavos are stored as Money text in TBCaixa and as the same
    // integer in BenchCaixa. Deposits and withdrawals leave subconta and Classificacao empty.
    db.execute(QStringLiteral("INSERT INTO TBCaixa (Data, ano, mes, conta, Historico, valor, tipo, subconta, "
                              "Classificacao, origem, registro) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
               {isoDate(day), QString::number(day.year()), NomeMes(day.month()), conta, historico,
                Money::fromCentavos(centavos).toText(), tipo, subconta, classificacao, origem});
    db.execute(QStringLiteral("INSERT INTO BenchCaixa VALUES (?, ?, ?, ?)"), {isoDate(day), tipo, origem, centavos});
}

void writeTithe(Connection &db, std::mt19937 &random, const QDate &day, const QStringList &tithers)
{
    const Account &a = pick(TitheAccounts, random);
    // Any of the 500 tithers can be drawn. One tithe in five is BANCO and the rest DINHEIRO, with
    // amounts of 500 to 200000 centavos.
    const QString &tither = tithers[std::uniform_int_distribution<qsizetype>(0, tithers.size() - 1)(random)];
    const QString origem =
        std::uniform_int_distribution<int>(0, 4)(random) == 0 ? QStringLiteral("BANCO") : QStringLiteral("DINHEIRO");
    const qint64 centavos = std::uniform_int_distribution<qint64>(500, 200000)(random);
    // Written as the tithes window writes them.
    accounts::ContaRow account;
    account.conta = QString::fromUtf8(a.name);
    account.subconta = QString::fromUtf8(a.subconta);
    account.vinculo = QStringLiteral("SEDE");
    account.ID = QString::fromLatin1(a.id);
    tithes::appendTithe(db, tithes::titheRowFor(account, day, tither, Money::fromCentavos(centavos), origem));
    // The same tithe is mirrored with its day, origem and integer centavos.
    db.execute(QStringLiteral("INSERT INTO BenchDizimos VALUES (?, ?, ?)"), {isoDate(day), origem, centavos});
}

// What a church of these years holds; the writing below follows it.
SyntheticChurch shapeOf(int years, int lastYear)
{
    // The shape is derived from the counts alone, with no file read. E.g. 3 years and last year Y
    // give first year Y−2, an opening day on December 31 of Y−3, 60,000 entries and 90,000 tithes.
    SyntheticChurch church;
    church.years = years;
    church.firstYear = lastYear - years + 1;
    church.openingDate = QDate(church.firstYear, 1, 1).addDays(-1);
    church.lastDay = QDate(lastYear, 12, 31);
    church.entries = qint64(EntriesPerYear) * years;
    church.tithes = qint64(TithesPerYear) * years;
    return church;
}

SyntheticChurch writeChurch(const QString &path, int years, int lastYear)
{
    // Any old file is removed so the delivered database is created afresh.
    QFile::remove(path);
    createDeliveredDatabase(path, QStringLiteral("ADMIN"), QStringLiteral("bench"));
    const SyntheticChurch church = shapeOf(years, lastYear);

    Connection db;
    db.open(path);
    // One transaction wraps everything, so all the inserts are committed once.
    db.begin();
    createFloorTables(db);
    writeAccounts(db);
    writeCongregations(db);
    const QStringList tithers = writeTithers(db);
    writeStaff(db);
    writeOpening(db, church.openingDate);
    // The seed depends on the year count alone, so a given count always draws the same sequence.
    // The draw order below (entries, tithes, then budget, each year) must stay as it is to
    // reproduce the same rows.
    std::mt19937 random(20240601u + unsigned(years));
    for (int year = church.firstYear; year <= lastYear; ++year) {
        // This is 365 or 366.
        const int days = QDate(year, 1, 1).daysTo(QDate(year, 12, 31)) + 1;
        // Written day by day, as a treasurer keeps the book.
        for (const int offset : spreadDays(random, EntriesPerYear, days))
            writeEntry(db, random, QDate(year, 1, 1).addDays(offset));
        for (const int offset : spreadDays(random, TithesPerYear, days))
            writeTithe(db, random, QDate(year, 1, 1).addDays(offset), tithers);
        writeBudget(db, random, year);
        writeStipends(db, year);
        writeAccessLog(db, year);
    }
    indexFloorTables(db);
    db.commit();
    db.close();
    return church;
}
} // namespace

SyntheticChurch generateSyntheticChurch(const QString &path, int years, int lastYear, const QString &cacheFolder)
{
    // Without a cache folder the database is written straight to `path`.
    if (cacheFolder.isEmpty())
        return writeChurch(path, years, lastYear);
    // The cache name is keyed on both the year count and the last year, e.g. 3 years gives a name
    // starting church-3-.
    const QString cached = QDir(cacheFolder).filePath(QStringLiteral("church-%1-%2.db").arg(years).arg(lastYear));
    if (!QFile::exists(cached)) {
        QDir().mkpath(cacheFolder);
        // The database is written under a .part name and renamed once complete, so an interrupted
        // write never leaves a file under the name that later runs accept.
        writeChurch(cached + QStringLiteral(".part"), years, lastYear);
        QFile::rename(cached + QStringLiteral(".part"), cached);
    }
    // QFile::copy does not overwrite, hence the remove first. The copy is then given owner read
    // and write so the benchmark can write to it.
    QFile::remove(path);
    QFile::copy(cached, path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // The counts follow from the arguments, so the cached file is never opened here.
    return shapeOf(years, lastYear);
}
