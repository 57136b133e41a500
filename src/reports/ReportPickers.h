#pragma once
// The report window's dates and texts as one value, and what each pick of the user does to it.
// The window shows the value in its pickers and reads it back before each step.
#include <QDate>
#include <QString>

struct ReportPickers {
    QString ano;            // CBAno's text
    QString mes;            // CBMes's text
    QString anoSeguinte;    // CBAnoSeguinte's text
    QString mesSelecionado; // "1".."12"
    QDate data;             // DTPData
    QDate inicio;           // DTPInicio
    QDate final_;           // DTPFinal
    QDate diaAnterior;      // DataSaldoDiaAnterior
    QDate balancoInicio;    // DTPicker2
    QDate balancoFinal;     // DTPicker3

    // The opening state on `today`: the report date today, the period its month, the balance
    // period its year.
    static ReportPickers atOpening(const QDate &today);

    // CBAno_Click: the year picked.
    void yearPicked(const QString &year);
    // The period set again from the year box before the cash-book report: the report date, the start
    // and the end take its year, the end the start's month, the day before follows. False when the
    // year box holds no year.
    bool periodInYearBox();
    // CBMes_CLICK: the month at `position` (0 = JANEIRO) of the month list picked.
    void monthPicked(int position);
    // DTPData_Click: the report date moved to `day`.
    void reportDateClicked(const QDate &day);
    // DTPInicio_Change: the start moved to `day`.
    void startChanged(const QDate &day);
    // "Balanço Anual": the balance period becomes the report year. False when the year box holds no year.
    bool wholeYearForBalance();
    // The end of the period on the last day of the month that the month box names in the year box's
    // year (real leap years); the end's own month and year stay. A text that names no month leaves it.
    void Bissexto();
};

// The year written in a year box, 0 when the text is not a year.
int yearOf(const QString &text);
// The last day of the date's month (UltimoDias).
QDate UltimoDias(const QDate &datax);
