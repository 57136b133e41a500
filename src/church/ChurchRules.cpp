/*
 * Validates and stores the church's single record in TBIgreja. firstChurchRefusal walks the Checks
 * table in order and returns the first required box found empty, so the window can focus that box
 * and show its message. The writes are separate calls. Each opens the global connection with
 * ConnectDB, runs one statement and closes it with FechaDB. The organisation date goes through
 * storedDate, so an empty date is written as a null value.
 */
#include "church/ChurchRules.h"

#include "common/AppError.h"
#include "db/Module1.h"

#include "BuildSettings.h"

namespace {

// One required box: its object name, the record field read through a member pointer, and the
// refusal message. The Checks table is read top to bottom, so its order is the order in which
// refusals are reported.
struct ChurchCheck {
    const char *box;
    QString ChurchRecord::*field;
    const char *placeholder; // also counts as empty; nullptr for none
    const char *message;
};

const ChurchCheck Checks[] = {
    {"CBNome", &ChurchRecord::igreja, nullptr, "Você deve informar o nome da Igreja!"},
    {"txtcidade", &ChurchRecord::Cidade, nullptr, "Você deve informar o nome da Cidade!"},
    {"CBUF", &ChurchRecord::uf, nullptr, "Você deve informar o Estado (UF)!"},
    {"txtddd", &ChurchRecord::ddd, DddPlaceholder, "Você deve informar o Código de Área!"},
    {"txtcelular", &ChurchRecord::Celular, ChurchMobilePlaceholder, "Você deve informar o Celular!"},
    {"txtemail", &ChurchRecord::Email, nullptr, "Você deve informar o E-mail!"},
    {"CBTesoureiro", &ChurchRecord::tesoureiro, nullptr, "Você deve informar o nome do Tesoureiro!"},
    {"txtsinodo", &ChurchRecord::sinodo, nullptr, "Você deve informar o nome do Sinodo!"},
    {"txtpresbiterio", &ChurchRecord::presbiterio, nullptr, "Você deve informar o nome do Presbitério!"},
};

// A text is empty when it trims to nothing or, if the check has a placeholder, when it equals that
// placeholder exactly. For example, the area code "(  )" still reads "(  )" after trimming, so
// only the placeholder comparison makes it empty.
bool isEmpty(const QString &text, const char *placeholder)
{
    return text.trimmed().isEmpty() || (placeholder && text == QString::fromUtf8(placeholder));
}

// An invalid date becomes a null QVariant, so the Data column is written with no value rather than
// with an invalid date.
QVariant storedDate(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

} // namespace

// Only the typed layout with no digits is swapped for CnpjPlaceholder. Any other stored text,
// whether digits or blank, is returned unchanged.
QString shownCompanyNumber(const QString &stored)
{
    return stored == QStringLiteral("__.___.___/____-__") ? QString::fromUtf8(CnpjPlaceholder) : stored;
}

std::optional<ChurchRefusal> firstChurchRefusal(const ChurchRecord &record)
{
    // Returns at the first failing check. A record missing both the city and the e-mail is refused
    // for the city, because txtcidade comes earlier in Checks.
    for (const ChurchCheck &check : Checks)
        if (isEmpty(record.*check.field, check.placeholder))
            return ChurchRefusal{QString::fromLatin1(check.box), QString::fromUtf8(check.message)};
    return std::nullopt;
}

Rows churchRows()
{
    ConnectDB();
    // The connection is opened before and closed after the single query, so callers do not need to
    // hold it open.
    const Rows rows = GlobalConnection().query(QStringLiteral("SELECT * FROM TBIgreja ORDER BY Codigo"));
    FechaDB();
    return rows;
}

void insertChurch(const ChurchRecord &r)
{
    ConnectDB();
    // The values follow the column list one for one; vesk is the only one not taken from the
    // record.
    GlobalConnection().execute(
        QStringLiteral("INSERT INTO TBIgreja (igreja, vesk, sinodo, presbiterio, endereco, numero, bairro, Cidade, uf, "
                       "tesoureiro, telefone, Email, cep, ddd, Celular, complemento, cnpj, Data, ordem, hpage, "
                       "siglasinodo, siglapresbiterio) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?)"),
        {r.igreja, QString::fromUtf8(BuildSettings::DenominationName), r.sinodo, r.presbiterio, r.endereco, r.numero,
         r.bairro, r.Cidade, r.uf, r.tesoureiro, r.telefone, r.Email, r.cep, r.ddd, r.Celular, r.complemento, r.cnpj,
         storedDate(r.Data), r.ordem, r.hpage, r.siglasinodo, r.siglapresbiterio});
    FechaDB();
}

void updateChurch(qint64 codigo, const ChurchRecord &r)
{
    ConnectDB();
    // Sin and presb receive the same abbreviations as siglasinodo and siglapresbiterio, which is
    // why those two fields appear twice among the values.
    const int changed = GlobalConnection().execute(
        QStringLiteral("UPDATE TBIgreja SET igreja = ?, sinodo = ?, presbiterio = ?, endereco = ?, numero = ?, "
                       "bairro = ?, Cidade = ?, uf = ?, tesoureiro = ?, telefone = ?, Email = ?, cep = ?, ddd = ?, "
                       "Celular = ?, complemento = ?, cnpj = ?, Sin = ?, presb = ?, Data = ?, ordem = ?, hpage = ?, "
                       "siglasinodo = ?, siglapresbiterio = ? WHERE Codigo = ?"),
        {r.igreja, r.sinodo, r.presbiterio, r.endereco, r.numero, r.bairro, r.Cidade, r.uf, r.tesoureiro, r.telefone,
         r.Email, r.cep, r.ddd, r.Celular, r.complemento, r.cnpj, r.siglasinodo, r.siglapresbiterio,
         storedDate(r.Data), r.ordem, r.hpage, r.siglasinodo, r.siglapresbiterio, codigo});
    FechaDB();
    // The connection is closed before the count is tested. A Codigo that matches no row changes
    // zero rows and is refused with NoRowChanged.
    if (changed != 1)
        throw AppError(ErrorNumber::NoRowChanged, QStringLiteral("A Igreja escolhida não foi encontrada."));
}
