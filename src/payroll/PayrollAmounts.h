#pragma once
// The amounts of one payroll payment (a pastor's stipend or an employee's salary): the texts of the
// window's 17 amount boxes read into money, the gross, the deductions, the net and the 8% figure.
// Both windows name their boxes alike; only the captions differ.
//
// Usage:
//   PaymentTexts texts;                       // texts[Box::Congruas] = txtCongruas->text(), ...
//   const auto read = readPayment(texts, captions);
//   if (const auto *refused = std::get_if<AmountRefusal>(&read)) { show refused->message; focus refused->box; }
//   const PaymentAmounts &amounts = std::get<PaymentAmounts>(read);
//   amounts.gross(), amounts.deductions(), amounts.net(), amounts.text(Box::Inss) ...
#include "common/Money.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <optional>
#include <variant>

namespace payroll {

// The amount boxes, earnings first, in the order of the window's columns.
enum class Box : int {
    // earnings
    Congruas,       // txtCongruas: the stipend (the salary)
    Antecipacao,    // txtantecipacao: an advance paid now
    Combustivel,    // txtcombustivel
    DiaPastor,      // txtdiapastor: the pastor's day bonus (the thirteenth salary)
    Agua,           // txtagua
    Adicional,      // txtadicional
    Moradia,        // txtmoradia
    OutrasReceitas, // txtoutrasreceitas
    // deductions
    Adiantamentos,  // txtadiantamentos: advances received before, now deducted
    Saude,          // txtsaude
    Participacao,   // txtparticipacao
    Imposto,        // txtimposto
    Inss,           // txtinss
    Dizimos,        // txtDizimos: the tithe withheld
    Emprestimos,    // txtemprestimos
    Outros,         // txtoutros
    // the 8% figure, in no total
    Fap,            // txtfap
    Count
};
inline constexpr int BoxCount = int(Box::Count);
inline constexpr int EarningCount = 8;

// The box's object name ("txtCongruas" ...).
QString boxName(Box box);
bool isEarning(Box box);
bool isDeduction(Box box);

template <typename T> using PerBox = std::array<T, BoxCount>;
using PaymentTexts = PerBox<QString>;  // what the boxes hold, by Box
using BoxCaptions = PerBox<QString>;   // how the window's labels name the boxes, for its messages

// A box's label and tip in the window.
struct AmountBoxText {
    QString label; // "Côngruas.............................."
    QString tip;
};
struct AmountFormTexts {
    QString earningsHeading;
    QString deductionsHeading;
    PerBox<AmountBoxText> boxes;
    AmountBoxText gross, deductions, net;
};
// The form's texts both payroll windows share (the headings, most boxes and the totals), with the
// window's own label and tip for each box it names otherwise.
AmountFormTexts payrollFormTexts(std::initializer_list<std::pair<Box, AmountBoxText>> own);
// The boxes as the notices name them: their labels without the trailing dots.
BoxCaptions captionsOf(const AmountFormTexts &texts);

// How a payroll box reads its text: digits with the thousands dots in their places or none, an
// optional comma and at most two decimals ("1.234,56", "1234,5", "12"). Negatives, a third decimal,
// misplaced dots, letters, the empty text and amounts past the largest are no amount. The windows'
// live totals, their formatting and the posting all read by this rule.
std::optional<Money> payrollAmount(const QString &text);

// An 8% share (the pastoral fund, the FGTS) of an amount, in centavos, half a centavo rounded up.
Money eightPercent(Money amount);

// Posted amounts: only amounts of at least 0,02 become rows (0,01 and 0,00 do not).
bool isPosted(Money amount);

class PaymentAmounts {
public:
    Money amount(Box box) const { return amounts_[int(box)]; }
    void set(Box box, Money value) { amounts_[int(box)] = value; }
    // The normalised text a posting stores ("12" is stored "12,00").
    QString text(Box box) const { return amount(box).toText(); }

    Money gross() const;      // the eight earnings
    Money deductions() const; // the eight deductions
    Money net() const { return gross() - deductions(); }
    // Every earning and every deduction is zero (the 8% figure aside): nothing to pay.
    bool allZero() const;

private:
    PerBox<Money> amounts_{};
};

// A box the payment cannot be read from: the notice naming it.
struct AmountRefusal {
    Box box;
    QString message;
};

// The critical notice for a box whose text is not an amount; %1 is the box's caption.
extern const QString NotAnAmount;
// The notice for a box whose text payrollAmount refuses, naming it by its caption: past the largest
// amount, or no amount.
QString refusedBoxNotice(const QString &text, const QString &caption);

// Reads every box (an empty box is 0,00) before anything is written; the first box that holds no
// amount, in the order of Box, is refused.
std::variant<AmountRefusal, PaymentAmounts> readPayment(const PaymentTexts &texts, const BoxCaptions &captions);

} // namespace payroll
