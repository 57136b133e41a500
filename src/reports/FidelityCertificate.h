#pragma once
// The tither's fidelity certificate: the tither's rows of one year summed into a grid of twelve
// months by five kinds (tithe "D", offering "O", missions "OM", specific purpose "OE", and every
// row whatever its kind) with the year totals, and the fidelity percentage (tithe rows counted,
// as a share of twelve months, unbounded). One computation in integer centavos; a stored amount
// or count that cannot be read raises.
#include "common/Money.h"
#include "common/report/ReportFillAndShow.h"

#include <QString>
#include <array>

class Connection;

enum class GiftKind { Dizimo, Oferta, Missionaria, Especial, Total };
inline constexpr int GiftKinds = 5;

struct CertificateFigures {
    QString nome, ano; // the tither and year the figures are of
    // [kind][month 0..11]; a row whose month is not exactly one of the twelve names counts nowhere.
    std::array<std::array<Money, 12>, GiftKinds> months{};
    std::array<Money, GiftKinds> totals{};
    int tithes = 0; // the tither's rows counted (contagem) in the year

    Money cell(GiftKind kind, int month) const { return months[int(kind)][month - 1]; }
    Money total(GiftKind kind) const { return totals[int(kind)]; }
    // "##0,00": 7 tithe rows give "58,33", 13 give "108,33".
    QString percentual() const;
};

// The tither's rows whose ano and Dizimista equal the texts given (no other condition).
CertificateFigures certificateFigures(Connection &db, const QString &dizimista, const QString &ano);

// "##0,00" of count / 12 * 100, rounded to two decimals.
QString fidelityPercentage(int count);

// The titular pastor who signs: the Pastor of the last row (by Codigo) whose titular is exactly
// "SIM"; empty when none is.
QString titularPastor(Connection &db);

// The one row of TBCertificado.
ReportRow certificateRow(const CertificateFigures &figures, const QString &igreja, const QString &pastor,
                         const QString &tesoureiro);
