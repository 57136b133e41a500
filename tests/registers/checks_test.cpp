// The ordered checks of both registers, on a registration and on a change alike.
#include "RegistersFixture.h"
#include "registers/HolderRules.h"
#include "registers/PersonRules.h"
#include "registers/TitherRules.h"
#include "registers/USRCadastro_de_Bolsistas.h"
#include "registers/USRCadastro_de_Dizimistas.h"

using namespace registerstest;

namespace {

// The outcome of one case: the first four each name the single check that the case must fail, and
// Accepted means no check refuses it.
enum class Expect { NameMissing, CongregationMissing, CongregationUnknown, NameTaken, Accepted };

struct CheckCase {
    // nome and congregacao hold UTF-8 and go through fromUtf8 before filling, so accented names
    // reach the form intact.
    const char *nome;
    const char *congregacao;
    Expect expect;
};

// Each refused case fails exactly one check. The name may be blank or all spaces, the congregation
// may be blank or all spaces, or the congregation may not match SEDE or VILA NOVA, where "VILA
// NOV" is only a prefix. The last kind is a name already stored by runCases.
const CheckCase Cases[] = {
    {"", "SEDE", Expect::NameMissing},
    {"   ", "SEDE", Expect::NameMissing},
    {"ANA", "", Expect::CongregationMissing},
    {"ANA", "   ", Expect::CongregationMissing},
    {"ANA", "VILA VELHA", Expect::CongregationUnknown},
    {"ANA", "VILA NOV", Expect::CongregationUnknown},
    {"MARIA D'ÁVILA", "VILA NOVA", Expect::NameTaken},
    // Only the exact name is taken: a trailing blank or another accent makes another name.
    {"MARIA D'ÁVILA ", "VILA NOVA", Expect::Accepted},
    {"MARIA D'AVILA", "VILA NOVA", Expect::Accepted},
};

// The per-register texts; the unknown-congregation text is shared and comes from
// registers::congregationUnknown.
struct Texts {
    QString nameMissing;
    QString congregationMissing;
    QString nameTaken;
};

// Runs the same cases against either register window; members of the dependent base are reached
// through Base:: because unqualified lookup does not search it.
template <typename Window>
class ChecksTest : public RegisterWindowTest<Window> {
protected:
    using Base = RegisterWindowTest<Window>;

    void runCases(const registers::PersonRegister &reg, const Texts &texts)
    {
        // Both people are stored at SEDE before the window opens, so the list shows them. MARIA
        // D'ÁVILA makes the name-taken case, and JOÃO is the person each change picks.
        for (const char *name : {"MARIA D'ÁVILA", "JOÃO"}) {
            registers::PersonRecord person;
            person.nome = QString::fromUtf8(name);
            person.congregacao = QStringLiteral("SEDE");
            registers::registerPerson(reg, person);
        }
        Base::open();
        const QString table = reg.table;
        // The "name|congregation" line of every stored row, in Codigo order, used to prove that
        // refused attempts write nothing.
        const auto stored = [&] {
            return Base::column(QStringLiteral("SELECT %1 || '|' || congregacao FROM %2 ORDER BY Codigo")
                                    .arg(reg.nameColumn, table));
        };
        const QStringList before = stored();
        // The accounts are counted too, since a refused attempt must create none.
        const qint64 accounts = Base::count(QStringLiteral("SELECT COUNT(*) FROM TBContas"));

        // The changes first: a name taken leaves the list showing only its bearer.
        for (const bool change : {true, false}) {
            for (const CheckCase &c : Cases) {
                if (c.expect == Expect::Accepted)
                    continue;
                SCOPED_TRACE(std::string(change ? "Alterar " : "Cadastrar ") + c.nome + " / " + c.congregacao);
                // Boxes left from the previous attempt are dropped, so each attempt is judged on
                // the single box it raises.
                Base::scripted.boxes.clear();
                Base::click(QStringLiteral("Limpa"));
                if (change)
                    Base::pick(QStringLiteral("JOÃO"));
                Base::fill(QStringLiteral("CBNome"), QString::fromUtf8(c.nome));
                Base::fill(QStringLiteral("CBLocal"), QString::fromUtf8(c.congregacao));
                Base::click(change ? QStringLiteral("Altera") : QStringLiteral("Cadastra"));

                // This is fatal within runCases: with no box, or with several, the remaining cases
                // are skipped.
                ASSERT_EQ(Base::scripted.boxes.size(), 1);
                const auto &box = Base::scripted.boxes[0].request;
                EXPECT_EQ(box.icon, MsgIcon::Critical);
                switch (c.expect) {
                case Expect::NameMissing:
                    EXPECT_EQ(box.text, texts.nameMissing);
                    EXPECT_EQ(churchtest::focusName(), "CBNome");
                    break;
                case Expect::CongregationMissing:
                    EXPECT_EQ(box.text, texts.congregationMissing);
                    EXPECT_EQ(churchtest::focusName(), "CBLocal");
                    break;
                case Expect::CongregationUnknown:
                    // Example: "VILA VELHA" expects exactly congregationUnknown("VILA VELHA").
                    EXPECT_EQ(box.text, registers::congregationUnknown(QString::fromUtf8(c.congregacao)));
                    EXPECT_EQ(churchtest::focusName(), "CBLocal");
                    break;
                case Expect::NameTaken:
                    EXPECT_EQ(box.text, texts.nameTaken);
                    // The list shows the person who bears the name.
                    EXPECT_EQ(Base::listed(), QStringList{QString::fromUtf8(c.nome)});
                    break;
                case Expect::Accepted:
                    break;
                }
                EXPECT_EQ(stored(), before);
                EXPECT_EQ(Base::count(QStringLiteral("SELECT COUNT(*) FROM TBContas")), accounts);
                // A refused change keeps the person picked.
                EXPECT_EQ(Base::button(QStringLiteral("Altera"))->isEnabled(), change);
            }
        }

        // The accepted names register, and a change may keep the person's own name.
        for (const CheckCase &c : Cases) {
            // Accepted names register without a Limpa in between. The last refused case was a
            // Cadastrar after Limpa, so no one is picked and Cadastra adds a new person.
            if (c.expect != Expect::Accepted)
                continue;
            Base::scripted.boxes.clear();
            Base::fill(QStringLiteral("CBNome"), QString::fromUtf8(c.nome));
            Base::fill(QStringLiteral("CBLocal"), QString::fromUtf8(c.congregacao));
            Base::click(QStringLiteral("Cadastra"));
            ASSERT_EQ(Base::scripted.boxes.size(), 1) << c.nome;
            // Success comes as an Exclamation box, not a Critical one.
            EXPECT_EQ(Base::scripted.boxes[0].request.icon, MsgIcon::Exclamation) << c.nome;
        }
        // There are two accepted cases, the trailing-blank name and the unaccented name, so the
        // table holds exactly two rows more than before.
        EXPECT_EQ(Base::count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), before.size() + 2);
        Base::scripted.boxes.clear();
        // JOÃO keeps his own name and moves only to VILA NOVA, so the name check must not count
        // his own row as taken.
        Base::pick(QStringLiteral("JOÃO"));
        Base::fill(QStringLiteral("CBLocal"), QStringLiteral("VILA NOVA"));
        Base::click(QStringLiteral("Altera"));
        // The change may end with no box or with a non-critical one; either passes.
        EXPECT_TRUE(Base::scripted.boxes.isEmpty() || Base::scripted.boxes[0].request.icon != MsgIcon::Critical);
        EXPECT_EQ(Base::count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND congregacao = 'VILA NOVA'")
                                  .arg(table, reg.nameColumn),
                              {QStringLiteral("JOÃO")}),
                  1);
    }
};

using TitherChecks = ChecksTest<USRCadastro_de_Dizimistas>;
using HolderChecks = ChecksTest<USRCadastro_de_Bolsistas>;

} // namespace

TEST_F(TitherChecks, RegisterAndChangeRefuseInOrder)
{
    // The tither's texts, given in the Texts order nameMissing, congregationMissing, nameTaken.
    runCases(registers::titherRegister(),
             {QStringLiteral("Você deve informar o nome do Dizimista!"),
              QStringLiteral("Você deve informar o nome da Congregação!"),
              QStringLiteral("Já existe um dizimista cadastrado com este nome.")});
}

TEST_F(HolderChecks, RegisterAndChangeRefuseInOrder)
{
    // For the holder, the missing-congregation text speaks of the Campo where the holder will
    // work.
    runCases(registers::holderRegister(),
             {QStringLiteral("Você deve informar o nome do bolsista!"),
              QStringLiteral("Você deve informar o Campo em que o bolsista vai trabalhar!"),
              QStringLiteral("Já existe um bolsista cadastrado com este nome.")});
}
