/*
 * Records stipend payments. Each payment is one TBSustento row plus the book rows from
 * PayrollRows, all tied by the same registro number. prepareStipend checks the form without
 * writing. postStipend, repostStipend and deleteStipend each run inside inTransaction, so the
 * TBSustento row and its book rows are written or removed together. Numbers come from
 * nextStipendNumber, which reads the counter and never goes below one past the highest number
 * already used in the three tables; postStipend then advances the counter. The remaining functions
 * read names and stored payments back for the window.
 */
#include "payroll/StipendPayments.h"

#include "accounts/AccountRecords.h"
#include "cashbook/CashBookEntries.h"
#include "common/AppError.h"
#include "common/Calendar.h"
#include "common/WindowWidgets.h"
#include "db/Connection.h"

#include <algorithm>

namespace payroll {

namespace StipendMessages {
const QString NoPastor = QStringLiteral("Você deve definir o nome do Pastor.");
const QString NoOrigin = QStringLiteral("Você deve definir se o pagamento foi em dinheiro ou pelo banco.");
const QString NothingToPay = QStringLiteral("Não há valores a lançar: preencha as vantagens ou os descontos do "
                                            "pagamento.");
const QString NoCounter = QStringLiteral("O contador dos pagamentos de Côngruas está vazio.\r\n"
                                         "O pagamento não foi lançado.");
const QString Gone = QStringLiteral("Este pagamento não foi encontrado: ele foi excluído.\r\n"
                                    "Escolha o Pastor novamente para ver os pagamentos.");
const QString Posted = QStringLiteral("Lançamento efetuado com sucesso.");
const QString Changed = QStringLiteral("Alteração efetuada com sucesso.");
const QString Deleted = QStringLiteral("Lançamento excluído com sucesso.");
const QString ConfirmDelete = QStringLiteral("Confirma exclusão?");
const QString NoPastorToList = QStringLiteral("Você deve definir o Pastor");

QString unknownPastor(const QString &pastor)
{
    return QStringLiteral("O Pastor \"%1\" não está cadastrado.\r\nSelecione o Pastor na lista.").arg(pastor);
}
} // namespace StipendMessages

// The names are in Box order. appendStipendRow pairs entry i with Box(i), so this order must match
// the enum.
const PerBox<QString> &stipendColumns()
{
    static const PerBox<QString> columns = {
        QStringLiteral("congruas"),      QStringLiteral("adiantamento"), QStringLiteral("Combustivel"),
        QStringLiteral("AbonoPastor"),   QStringLiteral("AguaLuz"),      QStringLiteral("AdicionalFerias"),
        QStringLiteral("Moradia"),       QStringLiteral("OutrasVerbas"), QStringLiteral("Adiantamentos"),
        QStringLiteral("PlanoSaude"),    QStringLiteral("Participacao"), QStringLiteral("IRPF"),
        QStringLiteral("INSS"),          QStringLiteral("dizimos"),      QStringLiteral("Emprestimos"),
        QStringLiteral("Outros"),        QStringLiteral("FAP"),
    };
    return columns;
}

namespace {
// Runs the body in one transaction: on any failure nothing of it stays.
template <typename Body> auto inTransaction(Connection &db, Body body)
{
    // Begins, runs the body and commits, returning the body's result. Any exception rolls back and
    // is rethrown, so the caller still sees the failure.
    db.begin();
    try {
        auto result = body();
        db.commit();
        return result;
    } catch (...) {
        db.rollback();
        throw;
    }
}

void appendStipendRow(Connection &db, qint64 registro, const StipendPayment &payment)
{
    // Column names and values are built side by side, so position i of each list always belongs
    // together.
    QStringList names{QStringLiteral("Data"), QStringLiteral("Pastor")};
    QVariantList values{isoDate(payment.data), payment.pastor};
    for (int i = 0; i < BoxCount; ++i) {
        names << stipendColumns()[i];
        values << payment.amounts.text(Box(i));
    }
    // bruto and total both receive the gross. The year and month are stored as plain numbers in
    // text.
    const QString gross = payment.amounts.gross().toText();
    names << QStringLiteral("bruto") << QStringLiteral("total") << QStringLiteral("Descontos")
          << QStringLiteral("Liquido") << QStringLiteral("ano") << QStringLiteral("mes") << QStringLiteral("origem")
          << QStringLiteral("registro");
    values << gross << gross << payment.amounts.deductions().toText() << payment.amounts.net().toText()
           << QString::number(payment.data.year()) << QString::number(payment.data.month()) << payment.origem
           << registro;
    // One placeholder per column keeps the count of marks equal to the count of values.
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    db.execute(QStringLiteral("INSERT INTO TBSustento (%1) VALUES (%2)").arg(names.join(u','), marks.join(u',')),
               values);
}

void recordPayment(Connection &db, qint64 registro, const StipendPayment &payment)
{
    // The stipend row is written before the book rows. The link is registro as decimal text, the
    // same text deleteRecorded later matches.
    appendStipendRow(db, registro, payment);
    appendPaymentRows(db, stipendScheme(), payment.amounts,
                      {payment.data, payment.origem, payment.pastor, payment.congregacao, QString::number(registro)});
}

bool stipendExists(Connection &db, qint64 registro)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM TBSustento WHERE registro = ?"), {registro}).toLongLong() > 0;
}

void deleteRecorded(Connection &db, qint64 registro)
{
    db.execute(QStringLiteral("DELETE FROM TBSustento WHERE registro = ?"), {registro});
    // QString::number never gives an empty text, so deletePaymentRows' empty-link refusal is not
    // reached from here.
    deletePaymentRows(db, QString::number(registro));
}
} // namespace

const PayrollScheme &stipendScheme()
{
    using namespace accounts;
    // The fields follow PayrollScheme's order, so each classification lines up with its class.
    static const PayrollScheme scheme{
        {StaffPrefix::CongruasPastorais, StaffPrefix::CongruasPastorais, StaffPrefix::AuxilioCombustivel,
         StaffPrefix::AbonoDiaPastor, StaffPrefix::AguaLuzTelefone, StaffPrefix::AdicionalFerias,
         StaffPrefix::AuxilioMoradia, StaffPrefix::OutrasVerbas},
        PrefixoConta::SustentoPastoral,
        ClassificacaoConta::SustentoPastoral,
        StaffPrefix::AntecipacaoCongruas,
        StaffClass::OutrasDespesasPrefix,
        ClassificacaoConta::OutrasDespesas,
        ClassificacaoConta::OutrasReceitas,
        ClassificacaoConta::RecuperacaoDespesas,
    };
    return scheme;
}

const AmountFormTexts &stipendFormTexts()
{
    static const AmountFormTexts texts = payrollFormTexts({
        {Box::Congruas, {QStringLiteral("Côngruas.............................."), QStringLiteral("Côngruas")}},
        {Box::Antecipacao,
         {QStringLiteral("Adiantamento de Côngruas....."), QStringLiteral("Adiantamento de Côngruas")}},
        {Box::DiaPastor,
         {QStringLiteral("Abono dia do Pastor.............."), QStringLiteral("Abono Dia do Pastor")}},
        {Box::Adiantamentos,
         {QStringLiteral("Adiantamentos......................."), QStringLiteral("Adiantamento de Côngruas")}},
        {Box::Fap,
         {QStringLiteral("FAP....................................."), QStringLiteral("FAP - Fundo de Amparo Pastoral")}},
    });
    return texts;
}

const BoxCaptions &stipendCaptions()
{
    static const BoxCaptions captions = captionsOf(stipendFormTexts());
    return captions;
}

std::optional<RegisteredPastor> pastorNamed(Connection &db, const QString &pastor)
{
    // When several rows share the name, the last in key order wins. Its spelling and Campo are
    // what get posted.
    const Rows found =
        db.query(QStringLiteral("SELECT Pastor, Campo FROM TBPastores WHERE Pastor = ? ORDER BY Codigo"), {pastor});
    if (found.isEmpty())
        return std::nullopt;
    return RegisteredPastor{found.last()[QStringLiteral("Pastor")], found.last()[QStringLiteral("Campo")]};
}

std::variant<StipendRefusal, StipendPayment> prepareStipend(Connection &db, const StipendForm &form)
{
    using namespace StipendMessages;
    // Same check order as the salary window, with the pastor register in place of the employee
    // register.
    const auto read = readPayment(form.texts, stipendCaptions());
    if (const auto *refused = std::get_if<AmountRefusal>(&read))
        return StipendRefusal{refused->message, StipendFocus::Box, refused->box};
    const PaymentAmounts &amounts = std::get<PaymentAmounts>(read);
    if (amounts.allZero())
        return StipendRefusal{NothingToPay, StipendFocus::Box, Box::Congruas};
    if (form.pastor.isEmpty())
        return StipendRefusal{NoPastor, StipendFocus::Pastor};
    if (form.origem.isEmpty())
        return StipendRefusal{NoOrigin};
    const std::optional<RegisteredPastor> pastor = pastorNamed(db, form.pastor);
    if (!pastor)
        return StipendRefusal{unknownPastor(form.pastor), StipendFocus::Pastor};
    if (const auto early = cashbook::beforeOpeningRefusal(db, form.data))
        return StipendRefusal{early->message, StipendFocus::Date};
    return StipendPayment{amounts, form.data, form.origem, pastor->Pastor, pastor->Campo};
}

std::optional<qint64> nextStipendNumber(Connection &db)
{
    // An empty counter table gives none, which postStipend turns into the NoCounter error.
    // Otherwise the last row by key is used.
    const Rows counter = db.query(QStringLiteral("SELECT registro FROM TBSustentoRegisto ORDER BY Codigo"));
    if (counter.isEmpty())
        return std::nullopt;
    // Text links are cast to integers to compare them. An empty result reads as 0. For example, a
    // counter of 40 with a highest used number of 57 gives 58, and a counter of 60 gives 60.
    const qint64 highest =
        db.scalar(QStringLiteral("SELECT MAX(n) FROM (SELECT MAX(registro) AS n FROM TBSustento "
                                 "UNION ALL SELECT MAX(CAST(registro AS INTEGER)) FROM TBCaixa "
                                 "UNION ALL SELECT MAX(CAST(Registro AS INTEGER)) FROM TBDizimos)"))
            .toLongLong();
    return std::max(counter.last().integer(QStringLiteral("registro")), highest + 1);
}

qint64 postStipend(Connection &db, const StipendPayment &payment)
{
    // The number, the rows and the counter move together; a failure leaves the counter where it
    // was.
    return inTransaction(db, [&] {
        const std::optional<qint64> registro = nextStipendNumber(db);
        if (!registro)
            throw AppError(ErrorNumber::NoCurrentRow, StipendMessages::NoCounter);
        recordPayment(db, *registro, payment);
        // There is no WHERE clause, so every counter row gets the next number.
        db.execute(QStringLiteral("UPDATE TBSustentoRegisto SET registro = ?"), {*registro + 1});
        return *registro;
    });
}

bool repostStipend(Connection &db, qint64 registro, const StipendPayment &payment)
{
    return inTransaction(db, [&] {
        // A missing payment gives false with nothing written. Otherwise the payment keeps its
        // number: its old rows are removed and new ones written under the same registro.
        if (!stipendExists(db, registro))
            return false;
        deleteRecorded(db, registro);
        recordPayment(db, registro, payment);
        return true;
    });
}

bool deleteStipend(Connection &db, qint64 registro)
{
    // Gives false when no TBSustento row bears the number.
    return inTransaction(db, [&] {
        if (!stipendExists(db, registro))
            return false;
        deleteRecorded(db, registro);
        return true;
    });
}

QStringList stipendPastorNames(Connection &db)
{
    // MIN picks the spelling of the name's first payment when it was stored in other letters too.
    return columnTexts(db.query(QStringLiteral(
                           "SELECT Pastor, Codigo FROM TBPastores "
                           "UNION ALL SELECT s.Pastor, MIN(s.Codigo) FROM TBSustento s WHERE s.Pastor <> '' "
                           "AND NOT EXISTS (SELECT 1 FROM TBPastores p WHERE p.Pastor = s.Pastor) GROUP BY s.Pastor "
                           "ORDER BY 1, 2")),
                       QStringLiteral("Pastor"));
}

QList<StoredStipend> stipendsOf(Connection &db, const QString &pastor, const QString &ano)
{
    // An empty year lists every year. Otherwise ano must equal the text appendStipendRow stored.
    if (ano.isEmpty())
        return db.query(QStringLiteral("SELECT * FROM TBSustento WHERE Pastor = ? ORDER BY Codigo"), {pastor});
    return db.query(QStringLiteral("SELECT * FROM TBSustento WHERE Pastor = ? AND ano = ? ORDER BY Codigo"),
                    {pastor, ano});
}

std::optional<StoredStipend> stipendNumbered(Connection &db, qint64 registro)
{
    // When several rows share the number, the last in key order is returned.
    const Rows found = db.query(QStringLiteral("SELECT * FROM TBSustento WHERE registro = ? ORDER BY Codigo"), {registro});
    if (found.isEmpty())
        return std::nullopt;
    return found.last();
}

} // namespace payroll
