/*
 * Converts between database rows and the ContaRow and SubContaRow structs, and holds the accounts
 * window's category table. Reading maps NULL or empty optional columns to none, and writing binds
 * none back as NULL. accountsNamedExactly reads through contaFromRow. categoryOption searches the
 * static table that categoryOptions builds.
 */
#include "accounts/AccountRecords.h"

#include "db/Connection.h"
#include "db/Row.h"

namespace accounts {

namespace {

// A null QVariant binds as SQL NULL, so a none value leaves the column NULL instead of storing
// empty text.
QVariant optionalText(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant();
}

// A NULL column reads as empty text, so both NULL and a stored empty string come back as none.
std::optional<QString> textOrNone(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

ContaRow contaFromRow(const Row &row)
{
    ContaRow conta;
    conta.Codigo = row.integer(QStringLiteral("Codigo"));
    conta.conta = row[QStringLiteral("conta")];
    conta.tipo = row[QStringLiteral("tipo")];
    conta.subconta = row[QStringLiteral("subconta")];
    conta.vinculo = row[QStringLiteral("vinculo")];
    // Read with value rather than operator[] so that NULL stays apart from empty text; only a real
    // NULL gives none here.
    const QVariant dizimos = row.value(QStringLiteral("dizimos"));
    conta.dizimos = dizimos.isNull() ? std::nullopt : std::optional<QString>(storedText(dizimos));
    conta.Pastor = row[QStringLiteral("Pastor")];
    conta.Classificacao = row[QStringLiteral("Classificacao")];
    conta.ID = textOrNone(row[QStringLiteral("ID")]);
    return conta;
}

SubContaRow subContaFromRow(const Row &row)
{
    SubContaRow subconta;
    subconta.Codigo = row.integer(QStringLiteral("Codigo"));
    subconta.subconta = row[QStringLiteral("subconta")];
    subconta.tipo = row[QStringLiteral("tipo")];
    subconta.vinculo = row[QStringLiteral("vinculo")];
    subconta.Pastor = textOrNone(row[QStringLiteral("Pastor")]);
    return subconta;
}

// Codigo is not bound, so the database assigns the key, and lastInsertId returns it for the caller
// to keep.
qint64 appendConta(Connection &connection, const ContaRow &row)
{
    connection.execute(QStringLiteral("INSERT INTO TBContas (conta, tipo, subconta, vinculo, dizimos, Pastor, "
                                      "Classificacao, ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {row.conta, row.tipo, row.subconta, row.vinculo, optionalText(row.dizimos), row.Pastor, row.Classificacao,
                        optionalText(row.ID)});
    return connection.lastInsertId();
}

qint64 appendSubConta(Connection &connection, const SubContaRow &row)
{
    connection.execute(QStringLiteral("INSERT INTO TBSubContas (subconta, tipo, vinculo, Pastor) VALUES (?, ?, ?, ?)"),
                       {row.subconta, row.tipo, row.vinculo, optionalText(row.Pastor)});
    return connection.lastInsertId();
}

QList<ContaRow> accountsNamedExactly(Connection &connection, const QString &conta)
{
    // The collation folds case; the name a posting stores must match letter for letter.
    QList<ContaRow> found;
    // The SQL comparison folds case and may also return, for example, "Dizimos Sede" for "DIZIMOS
    // SEDE". The C++ comparison keeps only exact matches. ORDER BY Codigo keeps the results in
    // stored order.
    for (const Row &row : connection.query(QStringLiteral("SELECT * FROM TBContas WHERE conta = ? ORDER BY Codigo"),
                                           {conta}))
        if (row[QStringLiteral("conta")] == conta)
            found.append(contaFromRow(row));
    return found;
}

const QList<CategoryOption> &categoryOptions()
{
    using namespace ClassificacaoConta;
    const auto credit = CategoryFrame::Credit;
    const auto debit = CategoryFrame::Debit;
    const auto none = std::optional<QString>();
    // A function-local static is built once on the first call, so the references returned here,
    // and the pointers from categoryOption, stay valid for the whole run. The columns of each
    // entry are the object name, frame, caption, Classificacao, ID and dizimos flag. Only the
    // tithe and offering entries carry the SIM flag.
    static const QList<CategoryOption> table = {
        {QStringLiteral("Option3"), credit, QStringLiteral("Dízimos"), Dizimos, IdConta::Dizimo, FlagSimNao::Sim},
        {QStringLiteral("Option4"), credit, QStringLiteral("Ofertas"), Dizimos, IdConta::Oferta, FlagSimNao::Sim},
        {QStringLiteral("Option5"), credit, QStringLiteral("Ofertas Missionárias"), NDizimos,
         IdConta::OfertaMissionaria, FlagSimNao::Sim},
        {QStringLiteral("Option6"), credit, QStringLiteral("Ofertas Específicas"), NDizimos,
         IdConta::OfertaEspecifica, FlagSimNao::Sim},
        {QStringLiteral("Option7"), credit, QStringLiteral("Recuperação de Despesas"), RecuperacaoDespesas, none,
         FlagSimNao::Nao},
        {QStringLiteral("Option8"), credit, QStringLiteral("Outras Receitas"), OutrasReceitas, none, FlagSimNao::Nao},
        {QStringLiteral("Option9"), debit, QStringLiteral("Patrimônio"), Patrimonio, none, FlagSimNao::Nao},
        // Salaries are filed as local causes: no category of their own.
        {QStringLiteral("Option10"), debit, QStringLiteral("Salários"), CausasLocais, none, FlagSimNao::Nao},
        {QStringLiteral("Option11"), debit, QStringLiteral("Ação social"), AcaoSocial, none, FlagSimNao::Nao},
        {QStringLiteral("Option12"), debit, QStringLiteral("Causas locais"), CausasLocais, none, FlagSimNao::Nao},
        {QStringLiteral("Option13"), debit, QStringLiteral("Outras despesas"), OutrasDespesas, none, FlagSimNao::Nao},
        {QStringLiteral("Option14"), debit, QStringLiteral("Missões"), Missoes, none, FlagSimNao::Nao},
        {PastoralSupportOption, debit, QStringLiteral("Sustento Pastoral"), SustentoPastoral,
         IdConta::SustentoPastoral, FlagSimNao::Nao},
    };
    return table;
}

// A linear scan over the 13 entries that returns the first entry whose name matches. An unknown
// name, including an empty one, gives nullptr, which the caller must check.
const CategoryOption *categoryOption(const QString &option)
{
    for (const CategoryOption &entry : categoryOptions())
        if (entry.option == option)
            return &entry;
    return nullptr;
}

} // namespace accounts
