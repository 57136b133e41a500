/*
 * Turns one church record row into the DadosIgreja texts the report window keeps, reading each
 * field from the column of the same name.
 */
#include "reports/ReportWindowState.h"
#include "common/Calendar.h"

DadosIgreja DadosIgreja::from(const Row &c)
{
    DadosIgreja d;
    d.sinodo = c[QStringLiteral("sinodo")];
    d.siglasinodo = c[QStringLiteral("siglasinodo")];
    d.presbiterio = c[QStringLiteral("presbiterio")];
    d.siglapresbiterio = c[QStringLiteral("siglapresbiterio")];
    d.endereco = c[QStringLiteral("endereco")];
    d.numero = c[QStringLiteral("numero")];
    d.complemento = c[QStringLiteral("complemento")];
    d.bairro = c[QStringLiteral("bairro")];
    d.Cidade = c[QStringLiteral("Cidade")];
    d.uf = c[QStringLiteral("uf")];
    d.cep = c[QStringLiteral("cep")];
    d.ddd = c[QStringLiteral("ddd")];
    d.telefone = c[QStringLiteral("telefone")];
    d.Celular = c[QStringLiteral("Celular")];
    d.Email = c[QStringLiteral("Email")];
    // Only the organisation date is converted, from its stored form to its displayed form; every
    // other column is copied as stored.
    d.Data = displayStoredDate(c[QStringLiteral("Data")]);
    d.cnpj = c[QStringLiteral("cnpj")];
    d.ordem = c[QStringLiteral("ordem")];
    d.hpage = c[QStringLiteral("hpage")];
    return d;
}
