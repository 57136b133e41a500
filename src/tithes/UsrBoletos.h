#pragma once
// "Boletos de Dízimos ao Supremo Concílio": the council treasury's page of payment vouchers beside
// the year's tenth due, what the cash book shows as sent, and what is still to send. Writes nothing.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QWidget;

// The page's address: the build setting's host and the treasury's fixed path.
QString voucherPageAddress();
// Only an https address is loaded.
bool isSecureAddress(const QString &address);

class UsrBoletos : public QDialog {
    Q_OBJECT
public:
    // The figures are those of `year`, the year the tithes window shows.
    explicit UsrBoletos(const QString &year, QWidget *parent = nullptr);
    ~UsrBoletos() override;

protected:

private:
    void Form_Load(const QString &year);
    void LoadSupremo();

    QComboBox *CBAno = nullptr;
    QLineEdit *text10 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QWidget *WB = nullptr;
};
