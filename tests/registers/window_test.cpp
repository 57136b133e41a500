// The register windows as the treasurer uses them: modes, clearing, picks and deletion by the key picked.
#include "RegistersFixture.h"
#include "registers/HolderRules.h"
#include "registers/PersonRules.h"
#include "registers/USRCadastro_de_Bolsistas.h"
#include "registers/USRCadastro_de_Dizimistas.h"

#include <QHeaderView>
#include <QRadioButton>

using namespace registerstest;

namespace {
using TitherWindow = RegisterWindowTest<USRCadastro_de_Dizimistas>;
using HolderWindow = RegisterWindowTest<USRCadastro_de_Bolsistas>;
} // namespace

TEST_F(TitherWindow, RegisteringKeepsTheCongregationAndStateForTheNext)
{
    open();
    // Opening the window already fills the congregation number and the congregation list, before
    // anything is typed.
    EXPECT_EQ(text("NumeroCong"), "2");
    EXPECT_EQ(combo("CBLocal")->itemText(0), "SEDE");
    fill("CBUF", "sp");
    // registerTyped also fills the address, telephone and e-mail boxes, as the stored row shows,
    // while the cell phone box is left alone; the name and congregation are typed in lower case
    // and come back stored upper-cased.
    registerTyped(QStringLiteral("ana d'ávila"), "sede");

    EXPECT_EQ(scripted.boxTexts(), QStringList{QStringLiteral("Cadastro do Dizimista ANA D'ÁVILA efetuado com sucesso.")});
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Exclamation);
    const Rows stored = rows("SELECT * FROM TBDizimistas");
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0]["Dizimista"], QStringLiteral("ANA D'ÁVILA"));
    EXPECT_EQ(stored[0]["endereco"], QStringLiteral("RUA SÃO BENTO, 12"));
    EXPECT_EQ(stored[0]["telefone"], "(19)3232-4545");
    // The untouched cell phone box is stored as its bare mask rather than as an empty string.
    EXPECT_EQ(stored[0]["Celular"], "(__)_____-____");
    EXPECT_EQ(stored[0]["Email"], "ana@igreja.org");
    EXPECT_EQ(stored[0]["uf"], "SP");
    EXPECT_EQ(stored[0]["congregacao"], "SEDE");
    // contagem starts at 1. numero is stored as an empty string and not as Null, and the check on
    // the next line is what tells those two apart.
    EXPECT_EQ(stored[0]["contagem"], "1");
    EXPECT_EQ(stored[0]["numero"], "");
    EXPECT_FALSE(stored[0].value("numero").isNull());
    EXPECT_EQ(stored[0]["Ativo"], "SIM");

    // Only the boxes that belong to one person are cleared. The congregation and the state stay
    // filled, so the next tither of the same place needs neither retyped.
    EXPECT_EQ(text("CBNome"), "");
    EXPECT_EQ(text("txtemail"), "");
    EXPECT_EQ(text("CBLocal"), "SEDE");
    EXPECT_EQ(text("CBUF"), "SP");
    // Focus goes back to the name box, and the new name joins both the name combo and the list
    // without the window being reopened.
    EXPECT_EQ(churchtest::focusName(), "CBNome");
    EXPECT_EQ(combo("CBNome")->findText(QStringLiteral("ANA D'ÁVILA")), 0);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("ANA D'ÁVILA")});

    // The next one, the telephone boxes untouched since the save: their masks are stored.
    fill("CBNome", "beto");
    click("Cadastra");
    EXPECT_EQ(column("SELECT telefone || Celular FROM TBDizimistas WHERE Dizimista = 'BETO'"),
              QStringList{"(__)____-____(__)_____-____"});
}

// A pick in a combo only fills boxes and filters the list. Only a pick in the list switches the
// buttons to change mode, and a change also renames the tither's rows in the tithes table.
TEST_F(TitherWindow, PicksChangeAndReturnToNewEntry)
{
    insertTither(QStringLiteral(" ANÔNIMOS SEDE"), QStringLiteral("SEDE"));
    const qint64 bia = insertTither(QStringLiteral("BIA"), QStringLiteral("VILA NOVA"));
    // The e-mail stored with capitals must come back lower-cased in its box, and the telephone
    // stored as its bare mask must show as that mask.
    exec("UPDATE TBDizimistas SET Email = 'Bia@Mail.com', telefone = '(__)____-____' WHERE Codigo = ?", {bia});
    insertTither(QStringLiteral("ABEL"), QStringLiteral("SEDE"));
    // One tithe under BIA, so that the rename further down can be checked in TBDizimos.
    insertTithe(QStringLiteral("BIA"), QStringLiteral("VILA NOVA"), QStringLiteral("15,00"));
    open();
    // Sorted by name: the anonymous tither's leading blank puts him first.
    EXPECT_EQ(listed(), (QStringList{QStringLiteral(" ANÔNIMOS SEDE"), "ABEL", "BIA"}));

    // A pick from the name box fills the boxes but leaves the buttons as they were.
    combo("CBNome")->activated(combo("CBNome")->findText("BIA"));
    EXPECT_EQ(text("CBLocal"), "VILA NOVA");
    EXPECT_EQ(text("txtemail"), "bia@mail.com");
    EXPECT_EQ(listed(), QStringList{"BIA"});
    EXPECT_TRUE(button("Cadastra")->isEnabled());
    EXPECT_FALSE(button("Altera")->isEnabled());

    // A pick from the congregation box lists that congregation.
    combo("CBLocal")->activated(combo("CBLocal")->findText("SEDE"));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral(" ANÔNIMOS SEDE"), "ABEL"}));

    // Clicking the name header re-sorts the list. This clicked order is still in force after the
    // change below, as the last listing shows.
    list()->header()->sectionClicked(registers::ColNome);
    EXPECT_EQ(listed(), (QStringList{"ABEL", QStringLiteral(" ANÔNIMOS SEDE")}));
    // Limpa undoes the congregation filter. The name pick then narrows the list to BIA, so that
    // pick() finds a single row to select.
    click("Limpa");
    combo("CBNome")->activated(combo("CBNome")->findText("BIA"));
    pick("BIA");
    EXPECT_FALSE(button("Cadastra")->isEnabled());
    EXPECT_TRUE(button("Altera")->isEnabled());
    EXPECT_EQ(masked("txttelefone")->text(), "(__)____-____");
    fill("CBNome", "bia souza");
    // Altera upper-cases the typed name, carries it to the tithe rows, and returns to new-entry
    // mode with the congregation box still filled.
    click("Altera");
    EXPECT_EQ(scripted.boxTexts(), QStringList{QStringLiteral("Alteração cadastral de BIA SOUZA efetuada com sucesso")});
    EXPECT_EQ(column("SELECT Dizimista FROM TBDizimos"), QStringList{"BIA SOUZA"});
    EXPECT_TRUE(inNewEntryMode());
    EXPECT_EQ(text("CBNome"), "");
    EXPECT_EQ(text("CBLocal"), "VILA NOVA");
    // Every tither again, in the order clicked.
    EXPECT_EQ(listed(), (QStringList{"BIA SOUZA", "ABEL", QStringLiteral(" ANÔNIMOS SEDE")}));
    EXPECT_NE(combo("CBNome")->findText("BIA SOUZA"), -1);
}

// Two tithers share one name. The delete must remove the row picked by its key, whatever name is
// typed afterwards.
TEST_F(TitherWindow, DeleteGoesByTheKeyPickedAmongNamesakes)
{
    insertTither(QStringLiteral("JOSE"), QStringLiteral("SEDE"));
    const qint64 vila = insertTither(QStringLiteral("JOSE"), QStringLiteral("VILA NOVA"));
    insertTithe(QStringLiteral("JOSE"), QStringLiteral("VILA NOVA"), QStringLiteral("20,00"));
    open();

    // Picking by the congregation column is what selects the VILA NOVA namesake rather than the
    // SEDE one.
    pick("VILA NOVA", registers::ColCampo);
    // The name typed after the pick is ignored: both confirmations name JOSE, and the SEDE row
    // survives.
    fill("CBNome", "PEDRO");
    // With a No, the first confirmation is the only box of that attempt and nothing is deleted, so
    // boxes[1] below is the second confirmation.
    scripted.answers.enqueue(MsgAnswer::No);
    click("Exclui");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBDizimistas"), 2);
    scripted.answers.enqueue(MsgAnswer::Yes);
    click("Exclui");

    // Three boxes in all: the refused confirmation, the accepted one and the success message. The
    // confirmation is Critical, with No as its default answer.
    ASSERT_EQ(scripted.boxes.size(), 3);
    EXPECT_EQ(scripted.boxes[0].request.text, QStringLiteral("Confirma exclusão?\r\nJOSE"));
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
    EXPECT_EQ(scripted.boxes[0].request.defaultButton, MsgAnswer::No);
    EXPECT_EQ(scripted.boxes[2].request.text, QStringLiteral("Exclusão do Dizimista JOSE efetuada com sucesso."));
    EXPECT_EQ(scripted.boxes[2].request.icon, MsgIcon::Information);
    EXPECT_EQ(column("SELECT congregacao FROM TBDizimistas"), QStringList{"SEDE"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBDizimistas WHERE Codigo = ?", {vila}), 0);
    // The tithes keep the name they were given under.
    EXPECT_EQ(column("SELECT Dizimista FROM TBDizimos"), QStringList{"JOSE"});
    EXPECT_TRUE(inNewEntryMode());
    EXPECT_EQ(listed(registers::ColCampo), QStringList{"SEDE"});
}

// The holder row vanishes between the pick and the action. Both Altera and Exclui must show
// PersonGone, reload the list, and leave both the holders and the accounts untouched.
TEST_F(HolderWindow, ARowDeletedElsewhereIsRefusedAndTheListReloaded)
{
    registers::PersonRecord ana;
    ana.nome = "ANA";
    ana.congregacao = "SEDE";
    const qint64 codigo = registers::registerPerson(registers::holderRegister(), ana);
    ana.nome = "BIA";
    registers::registerPerson(registers::holderRegister(), ana);
    open();
    // The accounts are counted after opening, so the check shows that neither refused action adds
    // or removes one.
    const qint64 accounts = count("SELECT COUNT(*) FROM TBContas");

    for (const char *action : {"Altera", "Exclui"}) {
        SCOPED_TRACE(action);
        scripted.boxes.clear();
        pick("ANA");
        // The row is removed outside the window after the pick, so the window still holds the old
        // key.
        exec("DELETE FROM TBBolsista WHERE Codigo = ?", {codigo});
        scripted.answers.enqueue(MsgAnswer::Yes);
        click(QString::fromLatin1(action));
        // A single box, although a Yes is queued: Exclui shows PersonGone without asking for
        // confirmation first.
        ASSERT_EQ(scripted.boxes.size(), 1);
        EXPECT_EQ(scripted.boxes[0].request.text, registers::PersonGone);
        EXPECT_EQ(listed(), QStringList{"BIA"});
        EXPECT_TRUE(inNewEntryMode());
        EXPECT_EQ(column("SELECT bolsista FROM TBBolsista"), QStringList{"BIA"});
        EXPECT_EQ(count("SELECT COUNT(*) FROM TBContas"), accounts);
        // Put back for the next action.
        exec("INSERT INTO TBBolsista (Codigo, bolsista, congregacao) VALUES (?, 'ANA', 'SEDE')", {codigo});
        click("Limpa");
        window->findChild<QRadioButton *>("ATUALIZANDO")->setChecked(true);
    }
}

// Ten holders are registered through registerPerson. The list opens comparing names character by
// character, so BOLSISTA 10 comes before BOLSISTA 2.
TEST_F(HolderWindow, ClearingEmptiesTheCongregationAndTheListOpensInKeyOrder)
{
    registers::PersonRecord r;
    r.congregacao = "SEDE";
    for (int i = 1; i <= 10; ++i) {
        r.nome = QStringLiteral("BOLSISTA %1").arg(i);
        registers::registerPerson(registers::holderRegister(), r);
    }
    open();
    EXPECT_EQ(listed().mid(0, 3), (QStringList{"BOLSISTA 1", "BOLSISTA 10", "BOLSISTA 2"}));
    EXPECT_EQ(masked("txtcelular")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    pick("BOLSISTA 2");
    fill("CBUF", "mg");
    // Limpa empties both the name and the congregation here, unlike a save in the tither window.
    // The state survives, upper-cased from the typed mg.
    click("Limpa");
    EXPECT_EQ(text("CBNome"), "");
    EXPECT_EQ(text("CBLocal"), "");
    EXPECT_EQ(text("CBUF"), "MG");
    EXPECT_TRUE(inNewEntryMode());

    // Deleting names the stored holder, the default answer being Yes.
    pick("BOLSISTA 2");
    fill("CBNome", "OUTRO");
    click("Exclui");
    EXPECT_EQ(scripted.boxTexts(), (QStringList{QStringLiteral("Confirma exclusão?\r\nBOLSISTA 2"),
                                                QStringLiteral("Exclusão do(a) bolsista BOLSISTA 2 efetuada com sucesso.")}));
    // The holder confirmation has no icon, whereas the tither window's confirmation is Critical.
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::None);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBBolsista"), 9);
    // The salary account outlives its holder.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBContas WHERE conta = 'SALARIO BOLSISTA 2'"), 1);
}
