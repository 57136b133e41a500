/*
 * Checks what the tithes window's entry area holds before a tithe is recorded or changed, and
 * whether a picked row may still be edited or deleted. checked runs the checks in a fixed order
 * and stops at the first failure. It returns a TitheRefusal carrying the notice, the box to focus
 * and the flags for the window, or else the TitheRow built from the account it found. The edit and
 * delete paths first look the picked row up by its key. Only queries run here; nothing is written.
 */
#include "tithes/TitheEntry.h"

#include "accounts/AccountRecords.h"
#include "cashbook/CashBookEntries.h"
#include "cashbook/TypedAmount.h"
#include "common/MoneyBox.h"
#include "db/Connection.h"

namespace tithes {

namespace TitheMessages {
// Fixed notices. Several reuse the cash book's texts, so both windows word the same refusal alike.
const QString NoTither = QStringLiteral("Você deve informar o nome do Dizimista!");
const QString NoAccount = QStringLiteral("Você deve informar a conta!");
const QString TypedAccount = cashbook::EntryMessages::TypedAccountOnEdit;
const QString NoAmount = QStringLiteral("Você deve informar o valor!");
const QString NoOrigin = cashbook::EntryMessages::NoOrigin;
const QString WrongCongregation =
    QStringLiteral("A Congregação do Dizimista não condiz com a conta.\r\n(Sede ou Congregação).");
const QString Gone = QStringLiteral("Este lançamento não existe mais: foi excluído em outra janela.\r\n"
                                    "A lista foi atualizada.");
const QString Changed = QStringLiteral("Alteração efetuada com sucesso.");
const QString ConfirmDelete = cashbook::EntryMessages::ConfirmDelete;
const QString EditStipend = cashbook::EntryMessages::EditStipend;
const QString DeleteStipend = cashbook::EntryMessages::DeleteStipend;

// The notices built from names are assembled here, so the window shows the name exactly as typed
// or stored.
QString unknownTither(const QString &dizimista)
{
    return QStringLiteral("O Dizimista ") + dizimista +
           QStringLiteral(" não está cadastrado.\r\nSelecione o Dizimista na lista.");
}

QString notInCongregation(const QString &dizimista, const QString &vinculo)
{
    return QStringLiteral("O Dizimista ") + dizimista + QStringLiteral(" não congrega em ") + vinculo +
           QStringLiteral(".");
}

QString recorded(const QString &conta, const QString &dizimista)
{
    return QStringLiteral("Lançamento de ") + conta + QStringLiteral(" de ") + dizimista +
           QStringLiteral(" efetuado com sucesso.\r\nLançamento já efetuado no LIVRO CAIXA.");
}

QString deleted(const QString &valor, const QString &conta)
{
    return QStringLiteral("Exclusão do lançamento no valor de ") + valor + QStringLiteral(" da Conta ") + conta +
           QStringLiteral(" efetuada com sucesso.");
}
} // namespace TitheMessages

// Ordered by key with the last row taken, so when several tithers share a name the one with the
// highest key wins.
std::optional<Tither> titherNamed(Connection &db, const QString &dizimista)
{
    const Rows found = db.query(
        QStringLiteral("SELECT Dizimista, congregacao FROM TBDizimistas WHERE Dizimista = ? ORDER BY Codigo"),
        {dizimista});
    if (found.isEmpty())
        return std::nullopt;
    return Tither{found.last()[QStringLiteral("Dizimista")], found.last()[QStringLiteral("congregacao")]};
}

namespace {
enum class Mode { New, Edit };

// The order is required: the congregation check reads the account found by the account check and
// the tither found just before it. For example, with an empty name and an empty account, only the
// name's refusal is returned.
std::variant<TitheRefusal, TitheRow> checked(Connection &db, const TitheForm &form, Mode mode)
{
    using namespace TitheMessages;
    if (form.dizimista.isEmpty())
        return TitheRefusal{NoTither, TitheField::Tither};
    if (form.conta.isEmpty())
        return TitheRefusal{NoAccount, TitheField::Account};
    const std::optional<accounts::ContaRow> account = titheAccountNamed(db, form.conta);
    // A missing name, a non-tithe account and an account without a category all get the same
    // notice and focus the account box.
    if (!account || account->Classificacao.isEmpty())
        return TitheRefusal{TypedAccount, TitheField::Account};
    // Zero is accepted here. When the text does not yield an amount, the notice is built from the
    // typed text with NoAmount passed along.
    const std::optional<Money> valor = typedAmount(form.valor, ZeroAmount::Accepted);
    if (!valor)
        return TitheRefusal{refusedAmountNotice(form.valor, NoAmount), TitheField::Amount};
    // Cash or bank is chosen by options rather than a box, so this refusal leaves the focus where
    // it is.
    if (form.origem.isEmpty())
        return TitheRefusal{NoOrigin};
    const std::optional<Tither> tither = titherNamed(db, form.dizimista);
    if (!tither)
        return TitheRefusal{unknownTither(form.dizimista), TitheField::Tither};
    // Compared with != letter for letter, so "Sede" and "SEDE" differ. The third field clears the
    // account pick, and only a new entry gets the fixed notice.
    if (tither->congregacao != account->vinculo)
        return TitheRefusal{mode == Mode::New ? WrongCongregation : notInCongregation(tither->Dizimista, account->vinculo),
                            TitheField::Account, true};
    // The date is checked last, by the cash book's own opening-date rule, so both refuse the same
    // days.
    if (const auto early = cashbook::beforeOpeningRefusal(db, form.data))
        return TitheRefusal{early->message, TitheField::Date};
    // The stored spelling of the tither's name is written rather than the typed text, so rows of
    // one tither keep one spelling.
    return titheRowFor(*account, form.data, tither->Dizimista, *valor, form.origem);
}

// The payment link of the tithe of that key; none when the row is gone.
std::optional<QString> registroOf(Connection &db, qint64 codigo)
{
    const Rows found = db.query(QStringLiteral("SELECT Registro FROM TBDizimos WHERE Codigo = ?"), {codigo});
    if (found.isEmpty())
        return std::nullopt;
    return found.first()[QStringLiteral("Registro")];
}

// A vanished row asks the window to reload its list. A non-empty payment link marks a row posted
// from a stipend and is refused with the caller's notice.
std::optional<TitheRefusal> pickedRowRefusal(Connection &db, qint64 codigo, const QString &stipendNotice)
{
    const std::optional<QString> registro = registroOf(db, codigo);
    if (!registro)
        return TitheRefusal{TitheMessages::Gone, TitheField::None, false, true};
    if (!registro->isEmpty())
        return TitheRefusal{stipendNotice};
    return std::nullopt;
}
}

std::variant<TitheRefusal, TitheRow> prepareNewTithe(Connection &db, const TitheForm &form)
{
    return checked(db, form, Mode::New);
}

std::variant<TitheRefusal, TitheRow> prepareTitheEdit(Connection &db, qint64 codigo, const TitheForm &form)
{
    // The picked row is checked before the form, so a deleted or stipend row is reported even when
    // the form is incomplete.
    if (const auto refusal = pickedRowRefusal(db, codigo, TitheMessages::EditStipend))
        return *refusal;
    return checked(db, form, Mode::Edit);
}

std::optional<TitheRefusal> titheDeleteRefusal(Connection &db, qint64 codigo)
{
    return pickedRowRefusal(db, codigo, TitheMessages::DeleteStipend);
}

} // namespace tithes
