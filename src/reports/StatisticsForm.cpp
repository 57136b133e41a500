/*
 * Lays out the one-page statistics form as a single page header holding every item, each placed at
 * fixed coordinates and bound to a column of the TBRelEstatisticas row. AREstatistica places the
 * title, the logo and the two section bands. It then calls identification once per line of the
 * church's identity block, and amountLines for the two-half table of amounts. In that table each
 * item appears once for the previous year on the left half and once for the next year on the right
 * half. The page footer holds only the vendor contact line.
 */
#include "reports/StatisticsForm.h"

#include "BuildSettings.h"
#include "common/report/ReportPictures.h"

namespace reports {

using namespace report;

namespace {

const QString Tahoma = QStringLiteral("Tahoma");
const Font LabelFont{Tahoma, 9};
const Font FieldFont{Tahoma, 9, true};
const Font TitleFont{Tahoma, 12, true};
const Font BandFont{Tahoma, 10, true};
// Every label and field of the identification and amount lines is 255 tall.
const int LineHeight = 255;
// Left and Right bound the form; Middle is where the right half, the next year's column, begins
// and where the vertical divider stands.
const int Left = 142, Middle = 5811, Right = 10488;

// A null label gives an unlabelled field; labelLeft is where the label starts, and the label runs
// up to the field's left edge.
struct IdentificationField {
    const char *label;
    int labelLeft;
    const char *column;
    int left, width;
};

// One line of the identification block: labels and the fields that follow them, at one top.
void identification(QList<Item> &items, int top, std::initializer_list<IdentificationField> fields)
{
    for (const IdentificationField &f : fields) {
        // The label box spans from labelLeft to the field's left; e.g. "Sínodo:" at 2693 is 1134
        // wide, ending at the field's 3827.
        if (f.label)
            items.append(Label{QString::fromUtf8(f.label), {f.labelLeft, top, f.left - f.labelLeft, LineHeight},
                               LabelFont});
        const QByteArray column(f.column);
        // Only the e-mail and home-page fields print at size 8.5; every other field uses the
        // 9-size bold field font.
        const bool address = column == "Email" || column == "hpage";
        const Font font = address ? Font{Tahoma, 8.5, true} : FieldFont;
        // The church window's masked boxes store their placeholders when left empty.
        const bool masked = column == "ddd" || column == "telefone" || column == "Celular" || column == "cep" ||
                            column == "cnpj";
        // Masked columns are printed through FieldText::MaskedNumber, every other column exactly
        // as stored.
        items.append(Field{QString::fromLatin1(f.column), {f.left, top, f.width, LineHeight}, font, Align::Left,
                           masked ? FieldText::MaskedNumber : FieldText::AsStored});
    }
}

// One row of the amount table: its label, the column printed for the previous year, the column
// printed for the next year, and the row's top.
struct AmountLine {
    const char *label;
    const char *yearColumn;
    const char *nextColumn;
    int top;
};

void amountLines(QList<Item> &items)
{
    // Rows sit about 283 apart, with wider gaps where the RECEITAS and DESPESAS headings and the
    // totals fall; the two "Grande Total:" rows and the two loan rows share labels but read
    // different columns.
    static const AmountLine lines[] = {
        {"Saldo - Ano anterior:", "saldoanoanterior", "saldoanoanteriorproximo", 5102},
        {"Dízimos", "dizimos", "dizimosproximo", 5953},
        {"Ofertas", "ofertas", "ofertasproximo", 6236},
        {"Ofertas Missionárias", "ofertasmissionarias", "ofertasmissionariasproximo", 6520},
        {"Ofertas Específicas", "ofertasespecificas", "ofertasespecificasproximo", 6803},
        {"Receitas Financeiras", "receitasfinanceiras", "receitasfinanceirasproximo", 7087},
        {"Empréstimos VESK/QUORL", "quorl", "quorlproximo", 7370},
        {"Parcerias", "parcerias", "parceriasproximo", 7654},
        {"Outras Receitas", "outrasreceitas", "outrasreceitasproximo", 7937},
        {"Total da Receita Anual:", "receitaanual", "receitaanualproximo", 8362},
        {"Grande Total:", "grandetotalCredito", "grandetotalCreditoproximo", 8646},
        {"Patrimônio:", "patrimonio", "patrimonioproximo", 9638},
        {"Causas Locais:", "causalocais", "causalocaisproximo", 9921},
        {"Evangelismo Local", "evangelismolocal", "evangelismolocalproximo", 10205},
        {"Missões", "missoes", "missoesproximo", 10488},
        {"Ação Social", "acaosocial", "acaosocialproximo", 10772},
        {"Sustento Pastoral", "sustentopastoral", "sustentopastoralproximo", 11055},
        {"Verba Presbiterial", "verbapresbiterial", "verbapresbiterialproximo", 11339},
        {"Dízimos Supremo Concilio", "dizimossupremoconcilio", "dizimossupremoconcilioproximo", 11622},
        {"Empréstimos VESK/QUORL", "emprestimosquorl", "emprestimosquorlproximo", 11906},
        {"Outras Despesas", "outrasdespesas", "outrasdespesasproximo", 12189},
        {"Total da Despesa Anual:", "despesaanual", "despesaanualproximo", 12472},
        {"Saldo - Ano seguinte:", "saldoanoseguinte", "saldoanoseguinteproximo", 12756},
        {"Grande Total:", "grandetotalDespesa", "grandetotalDespesaproximo", 13039},
    };
    // Each row places six items. On the left: the label at Left, "R$" at 3685 and the year field
    // spanning 4110..5669. On the right: the same label at Middle, "R$" at 8504 and the next-year
    // field spanning 8929..10488, ending on Right.
    for (const AmountLine &l : lines) {
        const QString label = QString::fromUtf8(l.label);
        items.append(Label{label, {Left, l.top, 3543, LineHeight}, LabelFont});
        items.append(Label{QStringLiteral("R$"), {3685, l.top, 425, LineHeight}, LabelFont});
        items.append(Field{QString::fromLatin1(l.yearColumn), {4110, l.top, 1559, LineHeight}, FieldFont, Align::Right});
        items.append(Label{label, {Middle, l.top, 2693, LineHeight}, LabelFont});
        items.append(Label{QStringLiteral("R$"), {8504, l.top, 425, LineHeight}, LabelFont});
        items.append(Field{QString::fromLatin1(l.nextColumn), {8929, l.top, 1559, LineHeight}, FieldFont, Align::Right});
    }
    // The RECEITAS and DESPESAS headings open each half at 5528 and 9213, between the amount rows.
    for (int top : {5528, 9213}) {
        const QString heading = top == 5528 ? QStringLiteral("RECEITAS:") : QStringLiteral("DESPESAS:");
        items.append(Label{heading, {Left, top, 3543, LineHeight}, FieldFont});
        items.append(Label{heading, {Middle, top, 2693, LineHeight}, FieldFont});
    }
    // Short rules over both amount columns mark the totals: at 8220, 8646 and 8929 around the
    // receipt totals, and at 12756 and 13039 above the next-year balance and the expense grand
    // total.
    for (int top : {8220, 8646, 8929, 12756, 13039}) {
        items.append(Rule{4110, top, 1559});
        items.append(Rule{8929, top, 1559});
    }
    // The vertical divider runs down Middle from the Dízimos row at 5953 to 13323, where the
    // closing rule spans the full width of the form.
    items.append(Rule{Middle, 5953, 13323 - 5953, 15, Qt::Vertical});
    items.append(Rule{Left, 13323, Right - Left});
}

} // namespace

// Every item goes in a page header 13545 tall, which ends just past the closing rule at 13323; no
// detail band is set here.
ReportLayout AREstatistica()
{
    const QString adjective = QString::fromUtf8(BuildSettings::DenominationAdjective);
    ReportLayout layout;
    layout.caption = QStringLiteral("Estatísticas Financeiras");
    layout.margins = {700, 700, 700, 500};
    QList<Item> items = {
        Label{QStringLiteral("INFORMAÇÕES CADASTRAIS E ESTATÍSTICAS"), {1843, 142, Right - 1843, 300}, TitleFont,
              Align::Centre},
        Picture{QString::fromLatin1(LogoResource), {50, 150, 1701, 1134}},
        Label{QStringLiteral("DE COMUNIDADE ") + adjective, {1843, 420, Right - 1843, 300}, TitleFont, Align::Centre},
        Label{QStringLiteral("Ano:"), {4535, 850, 567, LineHeight}, LabelFont},
        Field{QStringLiteral("ano"), {5102, 850, 851, LineHeight}, FieldFont},
        Label{QStringLiteral("SIGLAS"), {9638, 992, 850, LineHeight}, LabelFont},
        Label{QStringLiteral("I - Identificação da Igreja / Congregação Presbiterial"), {Left, 1984, 10346, 283},
              BandFont},
        Label{QString::fromUtf8(BuildSettings::DenominationInitials) +
                  QStringLiteral(" - Informações Cadastrais e Estatísticas de Comunidade ") + adjective +
                  QStringLiteral(" - 2"),
              {Left, 3969, 10346, 283}, BandFont},
        Label{QStringLiteral("MOVIMENTAÇÃO FINANCEIRA"), {Left, 4394, 5527, LineHeight}, FieldFont, Align::Centre},
        Label{QStringLiteral("PREVISÃO ORÇAMENTÁRIA "), {Middle, 4394, 4677, LineHeight}, FieldFont, Align::Centre},
        Label{QStringLiteral("DO ANO ANTERIOR"), {Left, 4677, 5527, LineHeight}, FieldFont, Align::Centre},
        Label{QStringLiteral("PARA O PRÓXIMO EXERCÍCIO"), {Middle, 4677, 4677, LineHeight}, FieldFont, Align::Centre},
    };
    // Each of the two bands is framed by one rule 30 above its top and another at its bottom, 283
    // below the top.
    for (int top : {1984, 3969}) {
        items.append(Rule{Left, top - 30, 10346});
        items.append(Rule{Left, top + 283, 10346});
    }
    // The synod and presbytery lines each carry their initials, unlabelled, in the SIGLAS column
    // at 9638, under the heading placed at 992.
    identification(items, 1276, {{"Sínodo:", 2693, "sinodo", 3827, 5811}, {nullptr, 0, "siglasinodo", 9638, 850}});
    identification(items, 1559,
                   {{"Presbitério:", 2693, "presbiterio", 3827, 5811}, {nullptr, 0, "siglapresbiterio", 9638, 850}});
    identification(items, 2409, {{"Nome (Igreja/Congregação):", Left, "igreja", 2835, 5102}});
    // Within a line, the label positions are chosen so that each label ends where its field
    // begins, e.g. "Nº." runs from 6520 to its field at 6803.
    identification(items, 2693,
                   {{"Endereço:", Left, "endereco", 1276, 5244},
                    {"Nº.", 6520, "numero", 6803, 851},
                    {"Complemento:", 7654, "complemento", 9071, 1417}});
    identification(items, 2976,
                   {{"Bairro:", Left, "bairro", 850, 2835},
                    {"Cidade:", 3685, "Cidade", 4819, 2976},
                    {"UF:", 7795, "uf", 8220, 567},
                    {"CEP:", 8787, "cep", 9354, 1134}});
    identification(items, 3260,
                   {{"DDD:", Left, "ddd", 709, 567},
                    {"Telefone Igreja:", 1134, "telefone", 2693, 1559},
                    {"Celular:", 4252, "Celular", 4961, 1842},
                    {"Email:", 6803, "Email", 7370, 3118}});
    identification(items, 3543,
                   // The date, the tax number and the order number have a known length; the room they
                   // leave goes to the home page, which prints small as the e-mail does.
                   {{"Data de organização:", Left, "dataorganizacao", 2126, 1134},
                    {"CNPJ:", 3260, "cnpj", 3827, 1984},
                    {"Nº de ordem:", Middle, "ordem", 6945, 539},
                    {" H-Page:", 7484, "hpage", 8193, Right - 8193}});
    // The amount table follows the identification block, below the second band at 3969.
    amountLines(items);
    layout.pageHeader = {13545, items};
    // The footer, 420 tall, centres the vendor contact line across the form's width.
    layout.pageFooter = {420,
                         {Label{QString::fromUtf8(BuildSettings::VendorContactLine), {Left, 60, Right - Left, 283},
                                {Tahoma, 8.25}, Align::Centre}}};
    return layout;
}

} // namespace reports
