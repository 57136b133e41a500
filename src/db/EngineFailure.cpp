/*
 * Turns a failure SQLite reported, as an extended result code and the engine's own message, into
 * the text the error report shows. `told` picks a Portuguese explanation by the primary code and
 * hands generic errors to `missingName`, which recognises the engine's messages about a missing
 * table or column. `describeEngineFailure` joins that explanation to the engine's text, or returns
 * the engine's text alone when nothing matched.
 */
#include "db/EngineFailure.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace {
// The shared ending of each missing-name explanation, telling the treasurer to reopen the program
// and then seek support.
const QString OldOrIncomplete = QStringLiteral(
    "o banco de dados pode ser de uma versão antiga do programa ou estar incompleto. Feche o programa e abra-o de "
    "novo para que ele atualize o banco; se o erro continuar, procure o suporte.");

// A table or column the statement names and the file lacks; empty when the text tells of none.
QString missingName(const QString &engineText)
{
    // Each pattern must match the whole engine message, and the captured names are put into the
    // explanation as the engine wrote them.
    static const QRegularExpression noTable(QStringLiteral("^no such table: (.+)$"));
    static const QRegularExpression noColumn(QStringLiteral("^no such column: (.+)$"));
    static const QRegularExpression noColumnNamed(QStringLiteral("^table (.+) has no column named (.+)$"));
    if (const auto m = noTable.match(engineText); m.hasMatch())
        return QStringLiteral("A tabela \"%1\" não existe: ").arg(m.captured(1)) + OldOrIncomplete;
    if (const auto m = noColumn.match(engineText); m.hasMatch())
        return QStringLiteral("O campo \"%1\" não existe: ").arg(m.captured(1)) + OldOrIncomplete;
    if (const auto m = noColumnNamed.match(engineText); m.hasMatch())
        return QStringLiteral("A tabela \"%1\" não tem o campo \"%2\": ").arg(m.captured(1), m.captured(2))
            + OldOrIncomplete;
    return {};
}

QString told(int code, const QString &engineText)
{
    // The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 10 + 256 = 266,
    // and 266 & 0xFF gives 10, which is SQLITE_IOERR, so every I/O variant shares one text.
    switch (code & 0xFF) {
    case SQLITE_FULL:
        return QStringLiteral("O disco está cheio: não há espaço para gravar no banco de dados. Libere espaço no "
                              "disco e repita a operação.");
    case SQLITE_READONLY:
        // Only this test looks at the full extended code; any other read-only variant gets the
        // permissions text below.
        if (code == SQLITE_READONLY_DBMOVED)
            return QStringLiteral("O arquivo do banco de dados foi movido ou apagado enquanto o programa o usava. "
                                  "Feche o programa e abra-o de novo.");
        return QStringLiteral("O banco de dados não pode ser gravado: o arquivo, ou a pasta onde ele está, permite "
                              "apenas leitura. Libere a gravação no arquivo e na pasta e repita a operação.");
    case SQLITE_PERM:
        return QStringLiteral("O acesso ao banco de dados foi negado: verifique as permissões do arquivo e da pasta "
                              "onde ele está e repita a operação.");
    case SQLITE_CANTOPEN:
        return QStringLiteral("O arquivo do banco de dados não pôde ser aberto: ele pode ter sido movido, ou a pasta "
                              "onde ele está não permite gravar. Verifique o arquivo e a pasta e repita a operação.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("O banco de dados está bloqueado por outro programa (ou por outra tarefa deste). Feche "
                              "o outro programa, ou aguarde um instante, e repita a operação.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("O arquivo do banco de dados está danificado ou não é um banco de dados do programa. "
                              "Não faça novos lançamentos e procure o suporte, levando a cópia da pasta BKP_Dados.");
    case SQLITE_IOERR:
        return QStringLiteral("Erro de leitura ou gravação no disco ao acessar o banco de dados. Verifique o disco "
                              "(ou o pen drive, ou a rede, onde está o arquivo) e repita a operação.");
    case SQLITE_NOMEM:
        return QStringLiteral("Falta memória para acessar o banco de dados. Feche outros programas e repita a "
                              "operação.");
    // Plain errors cover many failures; only the missing-name messages get an explanation, and
    // anything else returns empty.
    case SQLITE_ERROR: return missingName(engineText);
    default: return {};
    }
}
}

QString describeEngineFailure(int code, const QString &engineText)
{
    const QString text = told(code, engineText);
    // Empty means no explanation applies, so the engine's message is passed on unchanged.
    if (text.isEmpty())
        return engineText;
    // With no engine message there is nothing to add in parentheses.
    return engineText.isEmpty() ? text : text + QStringLiteral(" (") + engineText + QLatin1Char(')');
}
