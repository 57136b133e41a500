/*
 * Checks and builds the rows behind the accounts window: queries over TBContas, TBSubContas and
 * TBPastores become row lists and pick lists, checks run before a new account is appended or an
 * account renamed, and rows are updated or deleted by key. prepareNewAccount runs its checks in a
 * fixed order and stops at the first failure. It then returns a Refusal carrying the message, icon
 * and focus the window acts on, and only when every check passes does it return the filled
 * ContaRow. Every function takes an already open Connection and neither opens nor closes it.
 */
#include "accounts/AccountRules.h"

#include "common/AppError.h"
#include "db/Connection.h"
#include "db/Row.h"

namespace accounts {

namespace {

// Whitespace alone counts as blank, so a name of spaces is refused like an empty one.
bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// Every refusal built here has the critical icon and duplicateName false; checkName sets the flag
// afterwards for its duplicate case.
Refusal refusal(const QString &message, FocusField focus = FocusField::None)
{
    return Refusal{message, MsgIcon::Critical, focus, false};
}

// The category of the new account: the option ticked in the frame of the chosen type. An option
// left ticked in the other, disabled frame plays no part.
const CategoryOption *chosenCategory(const AccountForm &form)
{
    // Any tipo other than Debito reads the credit option; prepareNewAccount refuses a tipo that is
    // neither before it calls this.
    return categoryOption(form.tipo == TipoDC::Debito ? form.debitOption : form.creditOption);
}

// ownKey is the key whose own row is not a duplicate. prepareNewAccount passes 0 and checkRename
// the account's key, so renaming an account to its current name passes. The first same-named row
// with another key ends the scan.
std::optional<Refusal> checkName(Connection &connection, const QString &name, qint64 ownKey)
{
    if (isBlank(name))
        return refusal(AccountMessages::NoName, FocusField::Name);
    for (const ContaRow &other : accountsNamedExactly(connection, name))
        if (other.Codigo != ownKey) {
            Refusal duplicate = refusal(AccountMessages::Duplicate, FocusField::Name);
            // The flag makes the window list the same-named accounts beside the message.
            duplicate.duplicateName = true;
            return duplicate;
        }
    return std::nullopt;
}

std::optional<SubContaRow> classByKey(Connection &connection, qint64 key)
{
    // When more than one row comes back, only the first is used.
    const Rows found = connection.query(QStringLiteral("SELECT * FROM TBSubContas WHERE Codigo = ?"), {key});
    if (found.isEmpty())
        return std::nullopt;
    return subContaFromRow(found.first());
}

QList<ContaRow> contas(const Rows &rows)
{
    QList<ContaRow> list;
    list.reserve(rows.size());
    for (const Row &row : rows)
        list.append(contaFromRow(row));
    return list;
}

// Serves both the class and the pastor pick lists: column names the shown text, and Codigo is
// always the key.
QList<NamedKey> namedKeys(const Rows &rows, const QString &column)
{
    QList<NamedKey> list;
    list.reserve(rows.size());
    for (const Row &row : rows)
        list.append({row.integer(QStringLiteral("Codigo")), row[column]});
    return list;
}

// True when the class named in the form (picked, or typed) is a class of the other type only.
bool classOnlyOfOtherType(Connection &connection, const AccountForm &form)
{
    // A picked class decides alone; the typed text is then not looked at.
    const QString other = form.tipo == TipoDC::Debito ? TipoDC::Credito : TipoDC::Debito;
    if (form.pickedClass) {
        const std::optional<SubContaRow> picked = classByKey(connection, *form.pickedClass);
        return picked && picked->tipo == other;
    }
    // Over the rows of the typed name, one row of the ticked type returns false at once; otherwise
    // any row of the other type makes it true. With D ticked, rows of C only give true, rows of C
    // and D give false, and no rows give false, which leads to the unknown-class message.
    bool ofOther = false;
    for (const Row &row :
         connection.query(QStringLiteral("SELECT tipo FROM TBSubContas WHERE subconta = ?"), {form.classText})) {
        if (row[QStringLiteral("tipo")] == form.tipo)
            return false;
        ofOther = ofOther || row[QStringLiteral("tipo")] == other;
    }
    return ofOther;
}

// Any count but exactly one throws, so zero changed rows and several rows sharing the key are both
// reported as not found.
void requireOneRow(int changed, qint64 key)
{
    if (changed != 1)
        throw AppError(ErrorNumber::NoRowChanged,
                       QStringLiteral("A conta de código %1 não foi encontrada no cadastro.").arg(key));
}

} // namespace

// A picked class must also be of the asked type, or nothing is returned even when a class of that
// name and type exists.
std::optional<SubContaRow> resolveClass(Connection &connection, const QString &classText,
                                        std::optional<qint64> pickedClass, const QString &tipo)
{
    if (pickedClass) {
        std::optional<SubContaRow> picked = classByKey(connection, *pickedClass);
        if (picked && picked->tipo == tipo)
            return picked;
        return std::nullopt;
    }
    std::optional<SubContaRow> chosen;
    // Rows come in key order, so among same-named classes sharing one binding the lowest key is
    // kept. Two D classes named X, both bound to A, give the one with the smaller Codigo; bound to
    // A and B, they give none.
    for (const Row &row : connection.query(
             QStringLiteral("SELECT * FROM TBSubContas WHERE subconta = ? AND tipo = ? ORDER BY Codigo"),
             {classText, tipo})) {
        SubContaRow candidate = subContaFromRow(row);
        // Same-named classes of different congregations: only a pick from the list tells them apart.
        if (chosen && chosen->vinculo != candidate.vinculo)
            return std::nullopt;
        if (!chosen)
            chosen = std::move(candidate);
    }
    return chosen;
}

// Checks run in this order: blank name, blank class, type, category in the chosen type's frame,
// pastor, duplicate name, then class lookup. Only the last two query the database.
std::variant<Refusal, ContaRow> prepareNewAccount(Connection &connection, const AccountForm &form)
{
    if (isBlank(form.conta))
        return refusal(AccountMessages::NoName, FocusField::Name);
    if (isBlank(form.classText))
        return refusal(AccountMessages::NoClass, FocusField::Class);
    if (form.tipo != TipoDC::Debito && form.tipo != TipoDC::Credito)
        return refusal(AccountMessages::NoType);
    const CategoryOption *category = chosenCategory(form);
    if (!category)
        return refusal(form.tipo == TipoDC::Debito ? AccountMessages::NoDebitCategory
                                                   : AccountMessages::NoCreditCategory);
    // Sustento Pastoral takes its own path: the row is always debit, filed under the pastor's
    // class and congregation from the form, and the class box and pickedClass are never resolved.
    const bool pastoralSupport = category->option == PastoralSupportOption;
    if (pastoralSupport && form.pastor.isEmpty())
        return refusal(AccountMessages::NoPastor);
    if (std::optional<Refusal> nameRefused = checkName(connection, form.conta, 0))
        return *nameRefused;

    // Classificacao, ID and dizimos come from the chosen category option on both paths.
    ContaRow row;
    row.conta = form.conta;
    row.Classificacao = category->Classificacao;
    row.ID = category->ID;
    row.dizimos = category->dizimos;
    if (pastoralSupport) {
        row.tipo = TipoDC::Debito;
        row.subconta = form.pastorClass;
        row.vinculo = form.pastorCongregation;
        row.Pastor = form.pastor;
        return row;
    }
    const std::optional<SubContaRow> subconta = resolveClass(connection, form.classText, form.pickedClass, form.tipo);
    // classOnlyOfOtherType is asked only here, to choose between the other-type message and the
    // unknown-class one.
    if (!subconta)
        return refusal(classOnlyOfOtherType(connection, form) ? AccountMessages::classOfOtherType(form.tipo)
                                                              : AccountMessages::UnknownClass,
                       FocusField::Class);
    row.tipo = subconta->tipo;
    row.subconta = subconta->subconta;
    row.vinculo = subconta->vinculo;
    row.Pastor = FlagSimNao::Nao;
    return row;
}

std::optional<Refusal> checkRename(Connection &connection, qint64 key, const QString &newName)
{
    return checkName(connection, newName, key);
}

void renameAccount(Connection &connection, qint64 key, const QString &newName)
{
    requireOneRow(connection.execute(QStringLiteral("UPDATE TBContas SET conta = ? WHERE Codigo = ?"), {newName, key}),
                  key);
}

QString deleteAccount(Connection &connection, qint64 key)
{
    // The name is read before the delete so it can be returned once the row is gone. The delete's
    // count, not this read, decides whether an error is raised.
    const QVariant name = connection.scalar(QStringLiteral("SELECT conta FROM TBContas WHERE Codigo = ?"), {key});
    requireOneRow(connection.execute(QStringLiteral("DELETE FROM TBContas WHERE Codigo = ?"), {key}), key);
    return storedText(name);
}

QList<ContaRow> allAccounts(Connection &connection)
{
    // Name ties are broken by key, so the order repeats from one load to the next.
    return contas(connection.query(QStringLiteral("SELECT * FROM TBContas ORDER BY conta, Codigo")));
}

QList<ContaRow> accountsMatching(Connection &connection, const QString &conta)
{
    return contas(connection.query(QStringLiteral("SELECT * FROM TBContas WHERE conta = ? ORDER BY Codigo"), {conta}));
}

QStringList accountNames(Connection &connection)
{
    QStringList names;
    for (const Row &row : connection.query(QStringLiteral("SELECT conta FROM TBContas ORDER BY Codigo")))
        names << row[QStringLiteral("conta")];
    return names;
}

QList<NamedKey> classChoices(Connection &connection, const QString &tipo)
{
    if (tipo.isEmpty())
        return namedKeys(connection.query(QStringLiteral("SELECT Codigo, subconta FROM TBSubContas "
                                                         "ORDER BY subconta, Codigo")),
                         QStringLiteral("subconta"));
    return namedKeys(connection.query(QStringLiteral("SELECT Codigo, subconta FROM TBSubContas WHERE tipo = ? "
                                                     "ORDER BY subconta, Codigo"),
                                      {tipo}),
                     QStringLiteral("subconta"));
}

QList<NamedKey> pastorChoices(Connection &connection)
{
    return namedKeys(connection.query(QStringLiteral("SELECT Codigo, Pastor FROM TBPastores ORDER BY Pastor, Codigo")),
                     QStringLiteral("Pastor"));
}

QString pastorCongregation(Connection &connection, qint64 pastorKey)
{
    return storedText(connection.scalar(QStringLiteral("SELECT Campo FROM TBPastores WHERE Codigo = ?"), {pastorKey}));
}

QString AccountMessages::classOfOtherType(const QString &accountTipo)
{
    // Any tipo other than Debito is worded as credit. For Debito the message says the class is of
    // CRÉDITO while the account was marked DÉBITO, and asks for a DÉBITO class or for CRÉDITO to
    // be ticked.
    const bool debit = accountTipo == TipoDC::Debito;
    const QString account = debit ? QStringLiteral("DÉBITO") : QStringLiteral("CRÉDITO");
    const QString other = debit ? QStringLiteral("CRÉDITO") : QStringLiteral("DÉBITO");
    return QStringLiteral("Este Enquadramento é de %1, e a conta foi marcada como de %2.\n"
                          "Escolha um enquadramento de %2 ou marque %1.")
        .arg(other, account);
}

QStringList optionsForPick(const QString &id, const QString &classificacao)
{
    struct Line {
        bool byKind; // tests the kind code, else the category
        QString value;
        QString option;
    };
    using namespace ClassificacaoConta;
    // "Salários" is stored as local causes, so its accounts tick "Causas locais".
    static const QList<Line> lines = {
        {true, IdConta::Dizimo, QStringLiteral("Option3")},
        {true, IdConta::Oferta, QStringLiteral("Option4")},
        {true, IdConta::OfertaMissionaria, QStringLiteral("Option5")},
        {true, IdConta::OfertaEspecifica, QStringLiteral("Option6")},
        {false, RecuperacaoDespesas, QStringLiteral("Option7")},
        {false, OutrasReceitas, QStringLiteral("Option8")},
        {false, Patrimonio, QStringLiteral("Option9")},
        {false, AcaoSocial, QStringLiteral("Option11")},
        {false, CausasLocais, QStringLiteral("Option12")},
        {false, OutrasDespesas, QStringLiteral("Option13")},
        {false, Missoes, QStringLiteral("Option14")},
        {false, SustentoPastoral, PastoralSupportOption},
    };
    QStringList ticked;
    // Every line is tested, so one pick can tick a kind option and a category option, in table
    // order. For example, id Dizimo with category CausasLocais gives Option3 then Option12; a pick
    // matching no line gives an empty list.
    for (const Line &line : lines)
        if ((line.byKind ? id : classificacao) == line.value)
            ticked << line.option;
    return ticked;
}

} // namespace accounts
