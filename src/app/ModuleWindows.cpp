/*
 * Maps each module button name to a factory that builds that module's dialog. createModuleWindow
 * looks the button up and builds a new window each time, parented to the caller's widget. The
 * caller takes ownership: openModule and USRPrincipal hold the result in a unique_ptr. An unknown
 * button gives nullptr, which both callers treat as "nothing to show".
 */
#include "app/ModuleWindows.h"
#include "church/USRCadastro_de_Congregacoes.h"
#include "church/USRCadastro_de_Igreja.h"
#include "accounts/USRCadastro_de_Contas.h"
#include "accounts/USRCadastro_de_SubConta.h"
#include "budget/USROrcamento_Anual.h"
#include "cashbook/USRLivro_Caixa.h"
#include "users/USRCadastro_de_Senhas.h"
#include "reports/USRRelatorios_Impressao.h"
#include "users/UsrRelAcessos.h"

#include <QDialog>
#include <QHash>
#include <functional>

namespace {
using Factory = std::function<QDialog *(QWidget *)>;

// Each module window is added here, under its button, when it is built.
const QHash<QString, Factory> &factories()
{
    // A function-local static, so the table is built once, on first use.
    static const QHash<QString, Factory> table = {
        {QStringLiteral("igreja"), [](QWidget *parent) { return new USRCadastro_de_Igreja(parent); }},
        {QStringLiteral("congregação"), [](QWidget *parent) { return new USRCadastro_de_Congregacoes(parent); }},
        {QStringLiteral("conta"), [](QWidget *parent) { return new USRCadastro_de_Contas(parent); }},
        {QStringLiteral("subconta"), [](QWidget *parent) { return new USRCadastro_de_SubConta(parent); }},
        {QStringLiteral("orçamento"), [](QWidget *parent) { return new USROrcamento_Anual(parent); }},
        {QStringLiteral("caixa"), [](QWidget *parent) { return new USRLivro_Caixa(parent); }},
        {QStringLiteral("senha"), [](QWidget *parent) { return new USRCadastro_de_Senhas(parent); }},
        {QStringLiteral("RelAcessos"), [](QWidget *parent) { return new UsrRelAcessos(parent); }},
        {QStringLiteral("relatórios"), [](QWidget *parent) { return new USRRelatorios_Impressao(parent); }},
    };
    return table;
}
}

QDialog *createModuleWindow(const QString &button, QWidget *parent)
{
    const auto it = factories().constFind(button);
    // Lookup is by exact, case-sensitive text: "RelAcessos" must match the button's name exactly.
    return it == factories().cend() ? nullptr : (*it)(parent);
}
