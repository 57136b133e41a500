#pragma once
// What one people register is: its table and columns, its texts, the steps it adds to a
// registration, a change of name and a deletion, and the few ways its window differs from the
// others. The rules (PersonRules.h) and the window (PersonRegisterWindow.h) do the rest alike for
// every register.
#include "common/ListView.h"
#include "common/Platform.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

class Connection;

namespace registers {

// A person as the entry boxes give it, stored untrimmed; telephone and mobile already hold their
// mask text when the box was left empty.
struct PersonRecord {
    QString nome;
    QString endereco;
    QString bairro;
    QString telefone;
    QString Celular;
    QString Email;
    QString Cidade;
    QString uf;
    QString congregacao;
    // Columns of the register's own that the window sets (the pastors' titular flag); a column left
    // out is not written, so an edit keeps its stored value.
    QList<QPair<QString, QVariant>> ownColumns;
};

// A person's name and congregation as stored before a change.
struct StoredPerson {
    QString nome;
    QString congregacao;
};

// A message that names the person: before + name + after.
struct NamedText {
    QString before;
    QString after;
    MsgIcon icon = MsgIcon::Exclamation;
    bool named = true; // false: the text names nobody (before + after)
    QString of(const QString &name) const { return before + (named ? name : QString()) + after; }
};

// When a completed change shows its success message.
enum class ChangeMessage {
    Always,
    OnlyWhenNotCarried, // only when the user declined to carry a new name into the entries
};

struct RegisterTexts {
    // The ordered checks of a registration and of a change, all with the critical icon.
    QString nameMissing;
    QString congregationMissing;
    QString nameTaken;
    NamedText registered;
    NamedText changed;
    ChangeMessage changedShown = ChangeMessage::Always;
    NamedText deleted;
    MsgIcon deleteIcon = MsgIcon::None;
    MsgAnswer deleteDefault = MsgAnswer::Yes;
    // Asked before a new name is carried into the entries; empty: carried without asking.
    QString renameQuestion;
    // The caption beside the congregation box ("Congregação ", "Campo", "Local Trabalho").
    QString congregationLabel;
    // Tool tips by control name; a control not named has none.
    QHash<QString, QString> tips;
};

// A hidden list column after "TITULAR" and the stored column it shows (empty: it stays empty).
struct TrailingColumn {
    ListColumn column;
    QString field;
};

struct PersonRegister {
    QString window;             // the window's object name, which its error reports carry
    QString caption;
    QString table;              // TBDizimistas
    QString nameColumn;         // Dizimista
    QString congregationColumn; // congregacao
    QString titularColumn;      // shown hidden under "TITULAR"; empty: the column stays empty
    // Written beside the person's columns and contagem "1" on every registration and change.
    QList<QPair<QString, QString>> fixedColumns;

    QString listName;             // LstDizimistas
    QString listEvents;           // the list's events in the error reports; empty: the list's name
    QString loadAll;              // procedure names in the error reports: LoadDizimista
    QString loadNamed;            // LoadDizimistaIndividual
    QString loadOfCongregation;   // LoadDizimistaCongregacao; empty: no congregation pick
    int nameWidthTwips = 3640;
    QList<TrailingColumn> trailingColumns; // hidden columns after "TITULAR"
    int initialSortColumn = 0;         // sorted ascending by this column when the window opens

    RegisterTexts texts;

    // Picking a name from the name box's list loads that person; `namePickSelects` also puts the
    // window in picked mode (otherwise the buttons stay as they are).
    bool namePick = false;
    bool namePickSelects = false;
    bool countsCongregations = false;         // NumeroCong
    bool presetsSedeWithOneCongregation = false;
    bool limparClearsCongregation = false;
    // The name box's list follows every write (and a registration puts the focus into it); otherwise
    // it is filled when the window loads.
    bool nameBoxFollowsWrites = false;
    bool statesSorted = false;
    bool mobileCentred = false;
    QString statesBoxName = QStringLiteral("CBUF");
    bool windowFontBold = false;
    // The path of the Tab key by object name, the first control taking the focus at opening; empty:
    // the boxes in reading order, then the buttons and the list.
    QStringList tabOrder;

    // Steps of the register inside the write's transaction. `afterInsert`: the per-person accounts of a
    // new person. `onNameChange`: the stored name changed to the record's; `carry` is the user's answer
    // to the rename question (true when the register asks none). A change of congregation alone runs
    // no step: the person's accounts stay as they were. `beforeDelete`: what goes with the person,
    // found by the stored name and congregation.
    std::function<void(Connection &, const PersonRecord &)> afterInsert;
    std::function<void(Connection &, const StoredPerson &before, const PersonRecord &, bool carry)> onNameChange;
    std::function<void(Connection &, const StoredPerson &stored)> beforeDelete;
    // The refusal of a new name that a person of another register bears, or empty; none: no such rule.
    std::function<QString(const QString &name)> sharedNameRefusal;
};

// The register's list columns: "Codigo" (hidden), "NOME", ..., "CAMPO", "TITULAR" (hidden), then the
// register's trailing hidden columns.
enum PersonListColumn {
    ColCodigo = 0,
    ColNome,
    ColEndereco,
    ColBairro,
    ColTelefone,
    ColCelular,
    ColEmail,
    ColCidade,
    ColUf,
    ColCampo,
    ColTitular,
};
QList<ListColumn> personListColumns(const PersonRegister &reg);

} // namespace registers
