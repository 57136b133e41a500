/*
 * Checks the account rules without any window. prepareNewAccount turns a filled AccountForm into
 * either a Refusal, carrying a message, a focus field, an icon and a duplicate flag, or a ContaRow
 * ready for appendConta. checkRename, renameAccount, deleteAccount and the two name lookups act on
 * stored accounts by key or name. Each test starts from one congregation, one credit class, one
 * debit class and one debit account, all seeded through the fixture, and then opens the global
 * connection that every rule call receives.
 */
#include "AccountsFixture.h"

#include "accounts/AccountRecords.h"
#include "accounts/AccountRules.h"
#include "common/AppError.h"
#include "db/Module1.h"

using namespace accounts;

namespace {

class AccountRulesTest : public AccountsTest {
protected:
    // Rows are seeded through the base fixture's own statements before ConnectDB opens the global
    // connection, so the rule calls see the seeded chart. TearDown closes that connection before
    // the base fixture's own teardown runs.
    void SetUp() override
    {
        AccountsTest::SetUp();
        addCongregation(Sede);
        creditClass = addClass(QStringLiteral("RECEITAS DIZIMÁVEIS SEDE"), TipoDC::Credito, Sede);
        debitClass = addClass(QStringLiteral("CONCESSIONÁRIAS SEDE"), TipoDC::Debito, Sede);
        addAccount(QStringLiteral("ÁGUA SEDE"), TipoDC::Debito, QStringLiteral("CONCESSIONÁRIAS SEDE"),
                   ClassificacaoConta::CausasLocais);
        ConnectDB();
    }
    void TearDown() override
    {
        FechaDB();
        AccountsTest::TearDown();
    }
    // A form that passes every check: a debit account on a debit class.
    static AccountForm validDebit()
    {
        AccountForm form;
        form.conta = QStringLiteral("ENERGIA ELÉTRICA SEDE");
        form.classText = QStringLiteral("CONCESSIONÁRIAS SEDE");
        form.tipo = TipoDC::Debito;
        form.debitOption = QStringLiteral("Option12");
        return form;
    }
    // Reduces a result to one string so refusals and acceptances compare alike: a Refusal gives
    // its message, and a ContaRow gives the marker "<aceito>", which no refusal message in these
    // tests equals.
    static QString messageOf(const std::variant<Refusal, ContaRow> &result)
    {
        const Refusal *refused = std::get_if<Refusal>(&result);
        return refused ? refused->message : QStringLiteral("<aceito>");
    }

    // Keys returned by addClass in SetUp; the tests use them as the form's pickedClass or to
    // delete the seeded debit class.
    qint64 creditClass = 0;
    qint64 debitClass = 0;
};

// Each case breaks one field of a form that otherwise passes, so that the message shows the first
// check that fails; cases whose form breaks several fields show the order of the checks.
TEST_F(AccountRulesTest, RegistrationChecksRunInOrder)
{
    struct Case {
        const char *what;
        std::function<void(AccountForm &)> change;
        QString message;
        FocusField focus;
    };
    // Read against the cases, the checks run in this order: name, class text present, type,
    // category of the account's own type, pastor for pastoral support, duplicate name, class
    // exists, class of the same type. For example, the pastor case also carries a duplicate name
    // and still gets NoPastor, so the pastor check comes first. "CONCESSIONÁRIAS" alone matches no
    // class, so a prefix of a class name is not enough.
    const QList<Case> cases = {
        {"no name, nothing else either",
         [](AccountForm &f) { f = AccountForm(); }, AccountMessages::NoName, FocusField::Name},
        {"a name of blanks", [](AccountForm &f) { f.conta = QStringLiteral("   "); }, AccountMessages::NoName,
         FocusField::Name},
        {"no class, no type", [](AccountForm &f) { f.classText.clear(); f.tipo.clear(); }, AccountMessages::NoClass,
         FocusField::Class},
        {"no type", [](AccountForm &f) { f.tipo.clear(); }, AccountMessages::NoType, FocusField::None},
        {"debit without a debit category, a credit one ticked",
         [](AccountForm &f) { f.debitOption.clear(); f.creditOption = QStringLiteral("Option3"); },
         AccountMessages::NoDebitCategory, FocusField::None},
        {"credit without a credit category, a debit one ticked",
         [](AccountForm &f) { f.tipo = TipoDC::Credito; }, AccountMessages::NoCreditCategory, FocusField::None},
        {"pastoral support without a pastor, on a duplicate name",
         [](AccountForm &f) { f.debitOption = PastoralSupportOption; f.conta = QStringLiteral("ÁGUA SEDE"); },
         AccountMessages::NoPastor, FocusField::None},
        {"a name already in the chart, on an unknown class",
         [](AccountForm &f) { f.conta = QStringLiteral("ÁGUA SEDE"); f.classText = QStringLiteral("NENHUMA"); },
         AccountMessages::Duplicate, FocusField::Name},
        {"a class that does not exist", [](AccountForm &f) { f.classText = QStringLiteral("CONCESSIONÁRIAS"); },
         AccountMessages::UnknownClass, FocusField::Class},
        {"a class of the other type", [](AccountForm &f) { f.classText = QStringLiteral("RECEITAS DIZIMÁVEIS SEDE"); },
         QStringLiteral("Este Enquadramento é de CRÉDITO, e a conta foi marcada como de DÉBITO.\n"
                        "Escolha um enquadramento de DÉBITO ou marque CRÉDITO."),
         FocusField::Class},
        {"a debit class typed for a credit account",
         [](AccountForm &f) { f.tipo = TipoDC::Credito; f.creditOption = QStringLiteral("Option3"); },
         QStringLiteral("Este Enquadramento é de DÉBITO, e a conta foi marcada como de CRÉDITO.\n"
                        "Escolha um enquadramento de CRÉDITO ou marque DÉBITO."),
         FocusField::Class},
    };
    for (const Case &c : cases) {
        // Every case starts from a fresh validDebit form, so a change made by one case never
        // carries into the next.
        AccountForm form = validDebit();
        c.change(form);
        const auto result = prepareNewAccount(GlobalConnection(), form);
        EXPECT_EQ(messageOf(result), c.message) << c.what;
        // Focus, icon and the duplicate flag are checked only on refusals; every refusal here is
        // critical, and only the Duplicate refusal sets duplicateName.
        if (const Refusal *refused = std::get_if<Refusal>(&result)) {
            EXPECT_EQ(refused->focus, c.focus) << c.what;
            EXPECT_EQ(refused->icon, MsgIcon::Critical) << c.what;
            EXPECT_EQ(refused->duplicateName, c.message == AccountMessages::Duplicate) << c.what;
        }
    }
    // The unchanged form must pass, which shows that each case above failed through its own
    // change.
    EXPECT_EQ(messageOf(prepareNewAccount(GlobalConnection(), validDebit())), QStringLiteral("<aceito>"));
}

TEST_F(AccountRulesTest, DuplicateIsTheExactNameAndAnApostropheIsJustALetter)
{
    AccountForm form = validDebit();
    // Names are compared exactly: one trailing blank or a missing accent makes another name, so
    // neither form counts as a duplicate of ÁGUA SEDE.
    form.conta = QStringLiteral("ÁGUA SEDE ");
    EXPECT_EQ(messageOf(prepareNewAccount(GlobalConnection(), form)), QStringLiteral("<aceito>"))
        << "a trailing blank makes another name";
    form.conta = QStringLiteral("AGUA SEDE");
    EXPECT_EQ(messageOf(prepareNewAccount(GlobalConnection(), form)), QStringLiteral("<aceito>"))
        << "accents make another name";

    // A name with an apostrophe is stored and found like any other: the row prepared from it is
    // appended and read back with its class, and a second try with the same form is refused as
    // Duplicate.
    form.conta = QStringLiteral("D'ÁGUA SEDE");
    const auto row = std::get<ContaRow>(prepareNewAccount(GlobalConnection(), form));
    appendConta(GlobalConnection(), row);
    EXPECT_EQ(account(QStringLiteral("D'ÁGUA SEDE"))[QStringLiteral("subconta")], QStringLiteral("CONCESSIONÁRIAS SEDE"));
    EXPECT_EQ(messageOf(prepareNewAccount(GlobalConnection(), form)), AccountMessages::Duplicate);
}

TEST_F(AccountRulesTest, NewAccountTakesItsClassTypeAndBinding)
{
    addCongregation(QStringLiteral("VILA NOVA"));
    // A second class with the same name and type as the seeded debit class, bound to another
    // congregation.
    const qint64 vilaNova = addClass(QStringLiteral("CONCESSIONÁRIAS SEDE"), TipoDC::Debito, QStringLiteral("VILA NOVA"));

    AccountForm form = validDebit();
    // pickedClass names the class by key, so the account takes that class's congregation as
    // vinculo even though classText matches both classes.
    form.pickedClass = vilaNova;
    const ContaRow picked = std::get<ContaRow>(prepareNewAccount(GlobalConnection(), form));
    EXPECT_EQ(picked.vinculo, QStringLiteral("VILA NOVA")) << "the picked class decides, not the last one read";
    EXPECT_EQ(picked.tipo, TipoDC::Debito);
    EXPECT_EQ(picked.Pastor, FlagSimNao::Nao);

    form.pickedClass = debitClass;
    EXPECT_EQ(std::get<ContaRow>(prepareNewAccount(GlobalConnection(), form)).vinculo, Sede);

    // With no pick, the typed text matches two classes that disagree on congregation, and the form
    // is refused as UnknownClass.
    form.pickedClass.reset();
    EXPECT_EQ(messageOf(prepareNewAccount(GlobalConnection(), form)), AccountMessages::UnknownClass)
        << "typed by hand, two same-named classes of different congregations cannot be told apart";

    // A picked key is also checked for type: the credit class on a debit form gets the same
    // other-type message as a typed credit class.
    form.pickedClass = creditClass;
    EXPECT_EQ(messageOf(prepareNewAccount(GlobalConnection(), form)), AccountMessages::classOfOtherType(TipoDC::Debito))
        << "a picked class of the other type";
}

TEST_F(AccountRulesTest, TypedClassMatchesIgnoringCaseAndStoresTheClassName)
{
    // The seeded debit class is deleted and two identical ones are added, so the only match for
    // the typed text is a pair that agree on name, type and congregation.
    exec(QStringLiteral("DELETE FROM TBSubContas WHERE Codigo = ?"), {debitClass});
    addClass(QStringLiteral("CONCESSIONÁRIAS SEDE"), TipoDC::Debito, Sede);
    addClass(QStringLiteral("CONCESSIONÁRIAS SEDE"), TipoDC::Debito, Sede);
    AccountForm form = validDebit();
    // Lower-case text still matches, and the stored subconta is the class's own upper-case name,
    // not the text as typed.
    form.classText = QStringLiteral("concessionárias sede");
    const ContaRow row = std::get<ContaRow>(prepareNewAccount(GlobalConnection(), form));
    EXPECT_EQ(row.subconta, QStringLiteral("CONCESSIONÁRIAS SEDE")) << "same-named classes that agree are one class";
    EXPECT_EQ(row.vinculo, Sede);
}

TEST_F(AccountRulesTest, PastoralSupportAccountIsMadeForItsPastor)
{
    AccountForm form = validDebit();
    form.conta = QStringLiteral("SUSTENTO REV. JOÃO");
    form.classText = QStringLiteral("SUSTENTO PASTORAL");
    form.debitOption = PastoralSupportOption;
    form.pastor = QStringLiteral("REV. JOÃO");
    form.pastorCongregation = Sede;
    // The class comes from pastoralSupportClass for the pastor's congregation: the expected
    // subconta is SUSTENTO PASTORAL SEDE, not the typed SUSTENTO PASTORAL.
    form.pastorClass = pastoralSupportClass(Sede);
    const ContaRow row = std::get<ContaRow>(prepareNewAccount(GlobalConnection(), form));
    ContaRow expected;
    expected.conta = QStringLiteral("SUSTENTO REV. JOÃO");
    expected.tipo = TipoDC::Debito;
    expected.subconta = QStringLiteral("SUSTENTO PASTORAL SEDE");
    expected.vinculo = Sede;
    expected.dizimos = FlagSimNao::Nao;
    // For this kind of account, the Pastor column holds the pastor's name in place of the
    // FlagSimNao::Nao that the binding test expects for an ordinary account.
    expected.Pastor = QStringLiteral("REV. JOÃO");
    expected.Classificacao = ClassificacaoConta::SustentoPastoral;
    expected.ID = IdConta::SustentoPastoral;
    EXPECT_EQ(row, expected);
}

TEST_F(AccountRulesTest, RenameAppliesTheNameChecksAndTouchesOnlyTheName)
{
    const qint64 agua = account(QStringLiteral("ÁGUA SEDE")).integer(QStringLiteral("Codigo"));
    const qint64 luz = addAccount(QStringLiteral("LUZ SEDE"), TipoDC::Debito, QStringLiteral("CONCESSIONÁRIAS SEDE"),
                                  ClassificacaoConta::CausasLocais);
    // checkRename returns a refusal only when the name fails: empty or blank gives NoName, and
    // another account's name gives Duplicate. An account keeping its own name, or taking a free
    // name, passes.
    EXPECT_EQ(checkRename(GlobalConnection(), luz, QString())->message, AccountMessages::NoName);
    EXPECT_EQ(checkRename(GlobalConnection(), luz, QStringLiteral("  "))->message, AccountMessages::NoName);
    EXPECT_EQ(checkRename(GlobalConnection(), luz, QStringLiteral("ÁGUA SEDE"))->message, AccountMessages::Duplicate);
    EXPECT_FALSE(checkRename(GlobalConnection(), agua, QStringLiteral("ÁGUA SEDE"))) << "its own name is no duplicate";
    EXPECT_FALSE(checkRename(GlobalConnection(), luz, QStringLiteral("ENERGIA SEDE")));

    const Row before = account(QStringLiteral("LUZ SEDE"));
    renameAccount(GlobalConnection(), luz, QStringLiteral("ENERGIA SEDE"));
    const Row after = account(QStringLiteral("ENERGIA SEDE"));
    // Every column but conta must be unchanged, so a rename cannot alter the class, type,
    // classification or key.
    for (const QString &column : before.columns()) {
        if (column != QStringLiteral("conta")) {
            EXPECT_EQ(after.value(column), before.value(column)) << column.toStdString();
        }
    }
}

TEST_F(AccountRulesTest, RenameOrDeleteOfAKeyThatIsGoneIsAnError)
{
    // Seeded directly, the account needs no real class or classification.
    const qint64 gone = addAccount(QStringLiteral("X"), TipoDC::Debito, QStringLiteral("Y"), QString());
    // deleteAccount returns the name of the row it removed. Afterwards the key matches nothing,
    // and both rename and delete on it throw AppError.
    EXPECT_EQ(deleteAccount(GlobalConnection(), gone), QStringLiteral("X"));
    EXPECT_THROW(renameAccount(GlobalConnection(), gone, QStringLiteral("Z")), AppError);
    EXPECT_THROW(deleteAccount(GlobalConnection(), gone), AppError);
}

TEST_F(AccountRulesTest, AccountWithoutKindStoresNoIdAndExactLookupKeepsCase)
{
    ContaRow row;
    row.conta = QStringLiteral("Café");
    row.tipo = TipoDC::Debito;
    row.subconta = QStringLiteral("CONCESSIONÁRIAS SEDE");
    row.Classificacao = ClassificacaoConta::OutrasDespesas;
    // The row sets no ID, and the stored ID column reads back as NULL.
    const qint64 key = appendConta(GlobalConnection(), row);
    EXPECT_TRUE(rows(QStringLiteral("SELECT ID FROM TBContas WHERE Codigo = ?"), {key}).first().value("ID").isNull());
    // accountsNamedExactly compares case, so CAFÉ does not find Café, while accountsMatching folds
    // case and finds it.
    EXPECT_EQ(accountsNamedExactly(GlobalConnection(), QStringLiteral("CAFÉ")).size(), 0);
    const QList<ContaRow> found = accountsNamedExactly(GlobalConnection(), QStringLiteral("Café"));
    ASSERT_EQ(found.size(), 1);
    // The read-back row carries the key appendConta returned, so that key is set on the written
    // row before the whole rows are compared.
    row.Codigo = key;
    EXPECT_EQ(found.first(), row);
    EXPECT_EQ(accountsMatching(GlobalConnection(), QStringLiteral("CAFÉ")).size(), 1) << "the list's lookup folds case";
}

} // namespace
