/*
 * Turns the texts of the payroll windows' amount boxes into money, totals and notices.
 * payrollAmount is the one reading rule: it refuses a third decimal itself, leaves the digits and
 * thousands dots to Money::parse, then refuses negatives and amounts past the largest. readPayment
 * walks the boxes in Box order, leaves empty ones at their initial value and stops at the first
 * box payrollAmount refuses, naming it by its caption. PaymentAmounts sums by position in Box:
 * isEarning and isDeduction split the enumerators, and Fap falls in neither total.
 */
#include "payroll/PayrollAmounts.h"

#include "common/MoneyBox.h"

namespace payroll {

namespace {
constexpr qint64 EightPercentBasisPoints = 800;
constexpr qint64 SmallestPosted = 2;
}

const QString NotAnAmount = QStringLiteral("O valor de \"%1\" não é válido.\r\n"
                                           "Digite um valor positivo com até dois decimais, como 1.234,56.");

QString boxName(Box box)
{
    // Indexed by int(box), so the names must follow the order of Box exactly; a new Box needs its
    // name at the same place here.
    static const PerBox<QString> names = {
        QStringLiteral("txtCongruas"),      QStringLiteral("txtantecipacao"), QStringLiteral("txtcombustivel"),
        QStringLiteral("txtdiapastor"),     QStringLiteral("txtagua"),        QStringLiteral("txtadicional"),
        QStringLiteral("txtmoradia"),       QStringLiteral("txtoutrasreceitas"),
        QStringLiteral("txtadiantamentos"), QStringLiteral("txtsaude"),       QStringLiteral("txtparticipacao"),
        QStringLiteral("txtimposto"),       QStringLiteral("txtinss"),        QStringLiteral("txtDizimos"),
        QStringLiteral("txtemprestimos"),   QStringLiteral("txtoutros"),      QStringLiteral("txtfap"),
    };
    return names[int(box)];
}

bool isEarning(Box box)
{
    // Relies on the earnings being the first EarningCount enumerators: OutrasReceitas (7) is an
    // earning, Adiantamentos (8) is not.
    return int(box) < EarningCount;
}

bool isDeduction(Box box)
{
    // Every box after the earnings except Fap, which keeps the 8% figure out of both totals.
    return !isEarning(box) && box != Box::Fap;
}

AmountFormTexts payrollFormTexts(std::initializer_list<std::pair<Box, AmountBoxText>> own)
{
    // The boxes left {} here (Congruas, Antecipacao, DiaPastor, Fap) get a label and tip only from
    // own.
    AmountFormTexts texts{
        QStringLiteral("VANTAGENS                             R$"),
        QStringLiteral("DESCONTOS                          R$"),
        {{
            {},
            {},
            {QStringLiteral("Auxílio combustível..............."), QStringLiteral("Auxílio Combustível")},
            {},
            {QStringLiteral("Auxílio água/luz/telefone......."), QStringLiteral("AuxílioÁgua/Luz/Telefone")},
            {QStringLiteral("Adicional de férias................"), QStringLiteral("Adicional de Férias")},
            {QStringLiteral("Auxílio moradia....................."), QStringLiteral("Auxílio Moradia")},
            {QStringLiteral("Outras Verbas......................."), QStringLiteral("Outras Verbas")},
            {QStringLiteral("Adiantamentos......................."), QStringLiteral("Adiantamentos")},
            {QStringLiteral("Plano de Saúde....................."), QStringLiteral("Plano de Saúde")},
            {QStringLiteral("Co-participação Plano Saúde.."),
             QStringLiteral("Participação em Consultas e Exames do Plano de Saúde")},
            {QStringLiteral("Imposto de Renda na Fonte....."), QStringLiteral("Imposto de Renda na Fonte")},
            {QStringLiteral("INSS...................................."), QStringLiteral("INSS")},
            {QStringLiteral("Dízimos................................"), QStringLiteral("Dízimos")},
            {QStringLiteral("Desconto de empréstimos......."), QStringLiteral("Desconto de empréstimos")},
            {QStringLiteral("Outros Descontos.................."), QStringLiteral("Outros Descontos")},
            {},
        }},
        {QStringLiteral("Valor Bruto........................"), QStringLiteral("Valor bruto")},
        {QStringLiteral("Descontos......................"), QStringLiteral("Total dos descontos")},
        {QStringLiteral("Valor líquido..................."), QStringLiteral("Valor Líquido")},
    };
    // A later pair in own for the same box overwrites an earlier one.
    for (const auto &[box, text] : own)
        texts.boxes[int(box)] = text;
    return texts;
}

BoxCaptions captionsOf(const AmountFormTexts &texts)
{
    BoxCaptions captions;
    for (int i = 0; i < BoxCount; ++i) {
        QString caption = texts.boxes[i].label;
        // Strips trailing dots and spaces together, so "Plano de Saúde....................."
        // becomes "Plano de Saúde"; an empty label gives an empty caption.
        while (caption.endsWith(u'.') || caption.endsWith(u' '))
            caption.chop(1);
        captions[i] = caption;
    }
    return captions;
}

QString refusedBoxNotice(const QString &text, const QString &caption)
{
    return refusedAmountNotice(text, NotAnAmount.arg(caption), LargestAmount, caption);
}

std::optional<Money> payrollAmount(const QString &text)
{
    const qsizetype comma = text.indexOf(u',');
    // Counts the characters after the first comma: "1,234" has three and is refused, "1234,5" has
    // one and goes on; a text with no comma skips this check.
    if (comma >= 0 && text.size() - comma - 1 > 2)
        return std::nullopt;
    // Money reads the thousands dots only where they belong.
    const std::optional<Money> amount = Money::parse(text);
    // An unparsable text, a negative and an amount past the largest all read as no amount; zero is
    // accepted.
    if (!amount || amount->isNegative() || !withinLargest(*amount))
        return std::nullopt;
    return amount;
}

Money eightPercent(Money amount)
{
    // 800 basis points is 8%: 1.000,00 gives 80,00.
    return amount.percent(EightPercentBasisPoints);
}

bool isPosted(Money amount)
{
    // Compares whole centavos: 0,02 is posted, 0,01 is not.
    return amount.centavos() >= SmallestPosted;
}

Money PaymentAmounts::gross() const
{
    Money sum;
    for (int i = 0; i < BoxCount; ++i)
        if (isEarning(Box(i)))
            sum += amounts_[i];
    return sum;
}

Money PaymentAmounts::deductions() const
{
    Money sum;
    for (int i = 0; i < BoxCount; ++i)
        if (isDeduction(Box(i)))
            sum += amounts_[i];
    return sum;
}

bool PaymentAmounts::allZero() const
{
    // Fap is skipped, so a payment holding only the 8% figure still counts as nothing to pay.
    for (int i = 0; i < BoxCount; ++i)
        if (Box(i) != Box::Fap && !amounts_[i].isZero())
            return false;
    return true;
}

std::variant<AmountRefusal, PaymentAmounts> readPayment(const PaymentTexts &texts, const BoxCaptions &captions)
{
    PaymentAmounts amounts;
    for (int i = 0; i < BoxCount; ++i) {
        // An empty box is not parsed; its amount stays as amounts_{} left it.
        if (texts[i].isEmpty())
            continue;
        const std::optional<Money> amount = payrollAmount(texts[i]);
        // Returns at the first refusal, so the boxes after it are not read and one notice shows
        // per attempt.
        if (!amount)
            return AmountRefusal{Box(i), refusedBoxNotice(texts[i], captions[i])};
        amounts.set(Box(i), *amount);
    }
    return amounts;
}

} // namespace payroll
