#pragma once
#include <QString>
#include <exception>

// A failure that reaches the central error report: a number and a description.
class AppError : public std::exception {
public:
    AppError(int number, QString description) : number_(number), description_(std::move(description)),
        what_(description_.toUtf8()) {}
    int number() const { return number_; }
    const QString &description() const { return description_; }
    const char *what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString description_;
    QByteArray what_;
};

// Numbers of the failures our own code raises.
namespace ErrorNumber {
inline constexpr int InvalidAmount = 13;      // type mismatch: a text that is not an amount
inline constexpr int NoCurrentRow = 3021;     // no current record
inline constexpr int ConnectionClosed = 3704; // operation not allowed when the object is closed
inline constexpr int ReadOnlyRecordset = 3251;// operation not supported by this kind of recordset
inline constexpr int NoRowChanged = 3197;     // the row to change was not found
inline constexpr int UnknownColumn = 3265;    // item not found in this collection
inline constexpr int Unexpected = 5;
}
