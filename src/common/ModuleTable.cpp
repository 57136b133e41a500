/*
 * Holds the program's module list as one table, built on first use and kept for the whole run, and
 * looks entries up by their button's object name. moduleTable hands out the table by reference, so
 * callers see the rows in the order written here, which the header gives as the screen order.
 * moduleEntry scans that same table and either returns a reference into it or throws an AppError,
 * so a caller never receives an empty or invented entry.
 */
#include "common/ModuleTable.h"
#include "common/AppError.h"

const QList<ModuleEntry> &moduleTable()
{
    // A function-local static is initialised once, on the first call (thread-safe since C++11),
    // and lives until exit, so references into it stay valid for the rest of the run. Each brace
    // row fills the seven ModuleEntry fields in declaration order: button, caption, tooltip,
    // right, movimentacao, formulario, window. A row with fewer strings would compile and leave
    // its trailing fields empty.
    static const QList<ModuleEntry> table = {
        {QStringLiteral("igreja"), QStringLiteral("Cadastro da Igreja"), QStringLiteral("Cadastro da Igreja"),
         QStringLiteral("igreja"), QStringLiteral("Entrada no Cadastro da Igreja"), QStringLiteral("Cadastro de Igreja"),
         QStringLiteral("USRCadastro_de_Igreja")},
        {QStringLiteral("congregação"), QStringLiteral("Cadastro de Congregações"),
         QStringLiteral("Cadastro da Congregação"), QStringLiteral("Congregacoes"),
         QStringLiteral("Entrada no Cadastro de Congregações"), QStringLiteral("Cadastro de Congregações"),
         QStringLiteral("USRCadastro_de_Congregacoes")},
        {QStringLiteral("dizimistas"), QStringLiteral("Cadastro de Dizimistas"), QStringLiteral("Cadastro dos Dizimistas"),
         QStringLiteral("dizimistas"), QStringLiteral("Entrada no Cadastro de Dizimistas"),
         QStringLiteral("Cadastro de Dizimistas"), QStringLiteral("USRCadastro_de_Dizimistas")},
        {QStringLiteral("pastores"), QStringLiteral("Cadastro de Pastores"), QStringLiteral("Cadastro dos Pastores"),
         QStringLiteral("pastores"), QStringLiteral("Entrada no Cadastro de Pastores"),
         QStringLiteral("Cadastro de Pastores"), QStringLiteral("USRCadastro_de_Pastores")},
        {QStringLiteral("Evangelistas"), QStringLiteral("Cadastro de Evangelistas"),
         QStringLiteral("Cadastrodos Evangelistas"), QStringLiteral("Evangelistas"),
         QStringLiteral("Entrada no Cadastro de Evangelistas"), QStringLiteral("Cadastro de Evangelistas"),
         QStringLiteral("USRCadastro_de_Evangelistas")},
        {QStringLiteral("Bolsistas"), QStringLiteral("Cadastro de Bolsistas"), QStringLiteral("Cadastrodos de Bolsistas"),
         QStringLiteral("Bolsistas"), QStringLiteral("Entrada no Cadastro de Bolsistas"),
         QStringLiteral("Cadastro de Bolsistas"), QStringLiteral("USRCadastro_de_Bolsistas")},
        {QStringLiteral("funcionarios"), QStringLiteral("Cadastro de Funcionários"),
         QStringLiteral("Cadastrodos Funcionários"), QStringLiteral("funcionarios"),
         QStringLiteral("Entrada no Cadastro de Funcionários"), QStringLiteral("Cadastro de Funcionários"),
         QStringLiteral("USRCadastro_de_Funcionarios")},
        {QStringLiteral("conta"), QStringLiteral("Cadastro Contas do Caixa"), QStringLiteral("Cadastro de Contas"),
         QStringLiteral("Contas"), QStringLiteral("Entrada no Cadastro de Contas de Caixa"),
         QStringLiteral("Cadastro de Contas"), QStringLiteral("USRCadastro_de_Contas")},
        {QStringLiteral("subconta"), QStringLiteral("Cadastro Enquadra- mentos"),
         QStringLiteral("Cadastro de Enquadramentos"), QStringLiteral("SubContas"),
         QStringLiteral("Entrada no Cadastro de Enquadramentos"), QStringLiteral("Cadastro de Enquadramentos"),
         QStringLiteral("USRCadastro_de_SubConta")},
        {QStringLiteral("orçamento"), QStringLiteral("Orçamento Anual"), QStringLiteral("Orçamento"),
         QStringLiteral("Orcamento"), QStringLiteral("Entrada em Lançamentos de Orçamento"),
         QStringLiteral("Lançamento de Orçamentos"), QStringLiteral("USROrcamento_Anual")},
        {QStringLiteral("caixa"), QStringLiteral("Livro Caixa"), QStringLiteral("Livro Caixa"), QStringLiteral("caixa"),
         QStringLiteral("Entrada no Livro Caixa"), QStringLiteral("Entrada no Livro Caixa"),
         QStringLiteral("USRLivro_Caixa")},
        {QStringLiteral("dizimos"), QStringLiteral("Lançamento Dízimos "), QStringLiteral("Dízimos e Ofertas"),
         QStringLiteral("dizimos"), QStringLiteral("Lançamentos de Dízimos"), QStringLiteral("Lançamento de Dízimos"),
         QStringLiteral("USRDizimos_Ofertas")},
        {QStringLiteral("senha"), QStringLiteral(" Usuário e Senha"), QStringLiteral("Cadastro de Senhas"),
         QStringLiteral("Senhas"), QStringLiteral("Entrada no Cadastro de Senhas"), QStringLiteral("Cadastro de Senhas"),
         QStringLiteral("USRCadastro_de_Senhas")},
        {QStringLiteral("RelAcessos"), QStringLiteral("Relatório de Acessos"),
         QStringLiteral("Relatório de Acessos ao Sistema"), QStringLiteral("Acessos"),
         QStringLiteral("Entrada no Relatório de Acessos"), QStringLiteral("Relatório de Acessos"),
         QStringLiteral("UsrRelAcessos")},
        {QStringLiteral("relatórios"), QStringLiteral("Relatórios"), QStringLiteral("Relatórios"),
         QStringLiteral("Relatorios"), QStringLiteral("Entrada nos Relatórios"), QStringLiteral("Relatórios"),
         QStringLiteral("USRRelatorios_Impressao")},
    };
    // Returned by const reference, so each call shares the one list rather than copying it.
    return table;
}

const ModuleEntry &moduleEntry(const QString &button)
{
    // This is a linear scan in table order with an exact, case-sensitive QString comparison, so
    // "Evangelistas" and "evangelistas" would be different buttons. If two rows ever shared a
    // button, the earlier one would always be returned.
    for (const ModuleEntry &e : moduleTable())
        if (e.button == button)
            return e;
    // Reached only when no row matches; the message carries the button name, so the error report
    // shows which one was unknown.
    throw AppError(ErrorNumber::Unexpected, QStringLiteral("Módulo desconhecido: %1").arg(button));
}
