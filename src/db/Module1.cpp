#include "db/Module1.h"
#include "db/AppPaths.h"
#include "db/BooksWatch.h"
#include "db/ClosedFile.h"
#include "db/DamageMark.h"
#include "db/DatabaseFiles.h"
#include "db/OpeningCheck.h"
#include "common/AppError.h"
#include "common/ErrorReport.h"
#include "common/Platform.h"

#include "BuildSettings.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString CrLf = QStringLiteral("\r\n");

// The file this run has checked at its first opening; a file located anew is checked again.
BooksWatch booksWatch;

// The books as the file they are: a link is followed to the file it points to, beside which SQLite
// keeps the journal of a write, so that the check, the settling of a half-written file and the
// record of the close all look there.
QString booksFile()
{
    QString path = AppPaths::databasePath();
    for (int links = 0; links < 40 && QFileInfo(path).isSymLink(); ++links)
        path = QFileInfo(path).symLinkTarget();
    return path;
}

void connectionFailed()
{
    GlobalConnection().close();
    showMessage(QStringLiteral("Ocorreu um erro ao acessar o banco de dados") + CrLf
                    + QStringLiteral("Para maiores informações consulte o nosso suporte:") + CrLf
                    + QString::fromUtf8(BuildSettings::VendorSupportEmail),
                MsgIcon::Exclamation);
}

// The file is left as it was and the program ends, having said why and what to do.
void endWithoutWriting(const QString &message)
{
    GlobalConnection().close();
    showMessage(message, MsgIcon::Critical);
    platform().exitProgram(1);
}

QString supportLines()
{
    return CrLf + QStringLiteral("Para maiores informações contate o nosso suporte:") + CrLf
        + QString::fromUtf8(BuildSettings::VendorSupportEmail);
}

// The program ends without writing to the file, so that what is left of the books can still be saved.
void refuseDamagedFile(const QString &path)
{
    endWithoutWriting(QStringLiteral("O banco de dados está danificado e não foi alterado:") + CrLf
                      + QDir::toNativeSeparators(path) + CrLf
                      + QStringLiteral("O sistema será encerrado. Substitua-o por uma cópia de segurança; a pasta de cópias é:")
                      + CrLf + QDir::toNativeSeparators(AppPaths::backupFolder()) + supportLines());
}

// A mark that cannot be read may say the books are damaged: they are refused as if it did.
void refuseUnreadableDamageMark(const QString &path)
{
    endWithoutWriting(
        QStringLiteral("Não foi possível ler a marca de dano ao lado do banco de dados:") + CrLf
        + QDir::toNativeSeparators(damageMarkPath(path)) + CrLf
        + QStringLiteral("Essa marca é deixada quando o sistema encontra o banco de dados danificado; por isso o banco "
                         "de dados não foi aberto nem alterado.")
        + CrLf
        + QStringLiteral("O sistema será encerrado. Dê a este usuário permissão de leitura da marca (ela pode ter sido "
                         "criada por outro usuário do computador) e abra o sistema novamente; se o banco de dados já "
                         "foi substituído por uma cópia de segurança, apague a marca.")
        + supportLines());
}

// The indexes on names cannot be rebuilt in the running order while two user names are one in it;
// the file stays as it was, and the treasurer is told which names and what to do.
void refuseSameUserNames(const QString &path, const QStringList &names)
{
    endWithoutWriting(QStringLiteral("Os usuários \"%1\" e \"%2\" passaram a ter o mesmo nome com a atualização do "
                                     "sistema (a comparação de textos mudou), e o banco de dados não pôde ser preparado "
                                     "para ela.")
                          .arg(names.value(0), names.value(1))
                      + CrLf + QStringLiteral("O banco de dados não foi alterado:") + CrLf
                      + QDir::toNativeSeparators(path) + CrLf
                      + QStringLiteral("O sistema será encerrado. Para continuar, um dos dois usuários precisa receber "
                                       "outro nome; contate o nosso suporte:")
                      + CrLf + QString::fromUtf8(BuildSettings::VendorSupportEmail));
}

// Asks the user for a copy of the missing database until a good one is picked or none is.
// Returns false when none was chosen.
bool locateMissingDatabase(const QString &target)
{
    showMessage(QStringLiteral("O banco de dados não foi encontrado, por favor localize-o em BKP_Dados e clique."));
    for (;;) {
        const QString chosen = platform().openFileDialog(QStringLiteral("Procurar Arquivos .mdb"), AppPaths::backupFolder(),
                                                         QStringLiteral("Arqs. MDB(*.mdb) (*.mdb);;Todos Arqs. (.) (*)"));
        if (chosen.isEmpty())
            return false;
        if (!isProgramDatabase(chosen)) {
            showMessage(QStringLiteral("O arquivo escolhido não é um banco de dados do sistema.") + CrLf
                            + QStringLiteral("Escolha outro arquivo."),
                        MsgIcon::Critical);
            continue;
        }
        if (!copyWithoutReplacing(chosen, target))
            throw AppError(ErrorNumber::Unexpected, QStringLiteral("Não foi possível copiar o banco de dados."));
        booksWatch.forget();
        return true;
    }
}
}

Connection &GlobalConnection()
{
    static Connection connection;
    return connection;
}

Recordset &GlobalRecordset()
{
    static Recordset recordset;
    return recordset;
}

void ConnectDB()
{
    Connection &connection = GlobalConnection();
    // A user action in the middle of its transaction keeps its connection.
    if (connection.inTransaction())
        return;
    GlobalRecordset().close();
    try {
        const QFileInfo file(AppPaths::databasePath());
        if (!file.isFile() || file.isHidden()) {
            if (!locateMissingDatabase(file.filePath())) {
                showMessage(QStringLiteral("O banco de dados não foi localizado!") + CrLf
                                + QStringLiteral("Para maiores informações contate o nosso suporte:") + CrLf
                                + QString::fromUtf8(BuildSettings::VendorSupportEmail),
                            MsgIcon::Exclamation);
                connection.close();
                platform().exitProgram(0);
                return;
            }
        }
        const QString path = booksFile();
        if (booksWatch.path() != path) {
            const CheckedFile checked = checkAtOpening(path);
            switch (checked.state) {
            case FileState::NotBooks: return connectionFailed();
            case FileState::Damaged: return refuseDamagedFile(path);
            case FileState::SameUserNames: return refuseSameUserNames(path, checked.sameUserNames);
            case FileState::UnreadableDamageMark: return refuseUnreadableDamageMark(path);
            case FileState::Sound: break;
            }
            booksWatch.watch(path);
        }
        // The copy just made is the program's database from now on, so this opening uses it too.
        connection.setWatch(&booksWatch);
        connection.open(path);
    } catch (const std::exception &) {
        connectionFailed();
    }
}

void FechaDB()
{
    try {
        GlobalRecordset().close();
        // Inside a user action's transaction the connection stays until the commit or the rollback.
        if (!GlobalConnection().inTransaction())
            GlobalConnection().close();
    } catch (const std::exception &e) {
        showMessage(QString::fromUtf8(e.what()));
    }
}

void AbortAndCloseDB()
{
    GlobalConnection().rollback();
    FechaDB();
}

void LoadIgreja()
{
    trapErrors(QStringLiteral("Módulo Module1"), QStringLiteral("LoadIgreja"), [](int &line) {
        line = 10;
        ConnectDB();
        line = 20;
        Recordset &rs = GlobalRecordset();
        rs.openQuery(GlobalConnection(), QStringLiteral("Select * from TBIgreja "));
        line = 30;
        while (!rs.eof())
            rs.moveNext();
        line = 40;
        FechaDB();
    });
}

Transaction::Transaction()
{
    if (!GlobalConnection().isOpen())
        ConnectDB();
    GlobalConnection().begin();
}

Transaction::~Transaction()
{
    if (!done_)
        GlobalConnection().rollback();
}

void Transaction::commit()
{
    GlobalConnection().commit();
    done_ = true;
}

void closeBooksAtEnd()
{
    // Books in the middle of a write of the program are not as it closes them.
    if (GlobalConnection().inTransaction())
        return;
    GlobalRecordset().close();
    GlobalConnection().close();
    // Only books this run checked and left as it found them, but for its own writes, are recorded: a
    // file refused at its opening, changed by another program or met damaged is read whole again.
    const QString &path = booksWatch.path();
    if (!path.isEmpty() && path == booksFile()) {
        if (booksWatch.leftAsFound())
            recordClosedFile(path);
        else
            discardClosedRecord(path);
    }
    booksWatch.forget();
}
