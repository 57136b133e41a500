#pragma once
#include <QStringList>

// The fifteen module rights of TBSenha, in the order of its columns. Only the exact text "SIM" grants one.
inline const QStringList &rightColumns()
{
    static const QStringList columns = {
        QStringLiteral("igreja"),   QStringLiteral("Congregacoes"), QStringLiteral("dizimistas"),
        QStringLiteral("pastores"), QStringLiteral("Evangelistas"), QStringLiteral("Bolsistas"),
        QStringLiteral("funcionarios"), QStringLiteral("Contas"),   QStringLiteral("SubContas"),
        QStringLiteral("Orcamento"), QStringLiteral("caixa"),       QStringLiteral("dizimos"),
        QStringLiteral("Senhas"),   QStringLiteral("Acessos"),      QStringLiteral("Relatorios")};
    return columns;
}

inline bool grants(const QString &flag)
{
    return flag == QStringLiteral("SIM");
}
