-- Tables of the delivered database, already in their current form, so that a fresh
-- database needs no upgrade. The four tables that the upgrade itself creates
-- (TBAdiantamentos, TBCreditados, TBExecucao, TBFAP) are left to it.
--
-- Types: names and texts are TEXT COLLATE PTBR (the collation the program registers);
-- amounts are text in the pt-BR form ("1.234,56"); dates are DATE holding ISO text
-- yyyy-MM-dd; TBAcessos.Hora holds "HH:mm:ss". Register, movement and lookup tables
-- carry the key Codigo; report tables keep their rows in rowid order and have no key,
-- except TBRelCaixa, whose layout prints by Codigo.

-- Church and congregations ---------------------------------------------------------

CREATE TABLE TBIgreja (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    igreja TEXT COLLATE PTBR,
    vesk TEXT COLLATE PTBR,
    sinodo TEXT COLLATE PTBR,
    siglasinodo TEXT COLLATE PTBR,
    presbiterio TEXT COLLATE PTBR,
    siglapresbiterio TEXT COLLATE PTBR,
    endereco TEXT COLLATE PTBR,
    numero TEXT COLLATE PTBR,
    complemento TEXT COLLATE PTBR,
    bairro TEXT COLLATE PTBR,
    Cidade TEXT COLLATE PTBR,
    uf TEXT COLLATE PTBR,
    cep TEXT COLLATE PTBR,
    ddd TEXT COLLATE PTBR,
    telefone TEXT COLLATE PTBR,
    Celular TEXT COLLATE PTBR,
    Email TEXT COLLATE PTBR,
    hpage TEXT COLLATE PTBR,
    cnpj TEXT COLLATE PTBR,
    ordem TEXT COLLATE PTBR,
    tesoureiro TEXT COLLATE PTBR,
    Data DATE,
    Sin TEXT COLLATE PTBR,
    presb TEXT COLLATE PTBR,
    dataorganizacao DATE,
    NovoTesoureiro TEXT COLLATE PTBR,
    Usuario TEXT COLLATE PTBR
);

CREATE TABLE "TBCongregação" (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    congregacao TEXT COLLATE PTBR,
    endereco TEXT COLLATE PTBR,
    bairro TEXT COLLATE PTBR,
    Cidade TEXT COLLATE PTBR,
    uf TEXT COLLATE PTBR,
    telefone TEXT COLLATE PTBR,
    Celular TEXT COLLATE PTBR,
    Email TEXT COLLATE PTBR
);

-- People registers -----------------------------------------------------------------

CREATE TABLE TBDizimistas (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    Dizimista TEXT COLLATE PTBR,
    endereco TEXT COLLATE PTBR,
    bairro TEXT COLLATE PTBR,
    Cidade TEXT COLLATE PTBR,
    uf TEXT COLLATE PTBR,
    Email TEXT COLLATE PTBR,
    telefone TEXT COLLATE PTBR,
    Celular TEXT COLLATE PTBR,
    congregacao TEXT COLLATE PTBR,
    contagem TEXT COLLATE PTBR,
    numero TEXT COLLATE PTBR,
    Ativo TEXT COLLATE PTBR
);

CREATE TABLE TBBolsista (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    bolsista TEXT COLLATE PTBR,
    endereco TEXT COLLATE PTBR,
    bairro TEXT COLLATE PTBR,
    Cidade TEXT COLLATE PTBR,
    uf TEXT COLLATE PTBR,
    Email TEXT COLLATE PTBR,
    telefone TEXT COLLATE PTBR,
    Celular TEXT COLLATE PTBR,
    congregacao TEXT COLLATE PTBR,
    contagem TEXT COLLATE PTBR,
    numero TEXT COLLATE PTBR
);

CREATE TABLE TBPastores (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    Pastor TEXT COLLATE PTBR,
    endereco TEXT COLLATE PTBR,
    bairro TEXT COLLATE PTBR,
    Cidade TEXT COLLATE PTBR,
    uf TEXT COLLATE PTBR,
    Email TEXT COLLATE PTBR,
    telefone TEXT COLLATE PTBR,
    Celular TEXT COLLATE PTBR,
    Campo TEXT COLLATE PTBR,
    contagem TEXT COLLATE PTBR,
    titular TEXT COLLATE PTBR,
    Ativo TEXT COLLATE PTBR
);

CREATE TABLE TBEvangelistas (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    Evangelista TEXT COLLATE PTBR,
    endereco TEXT COLLATE PTBR,
    bairro TEXT COLLATE PTBR,
    Cidade TEXT COLLATE PTBR,
    uf TEXT COLLATE PTBR,
    Email TEXT COLLATE PTBR,
    telefone TEXT COLLATE PTBR,
    Celular TEXT COLLATE PTBR,
    congregacao TEXT COLLATE PTBR,
    contagem TEXT COLLATE PTBR,
    numero TEXT COLLATE PTBR
);

CREATE TABLE TBFuncionarios (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    Funcionario TEXT COLLATE PTBR,
    endereco TEXT COLLATE PTBR,
    bairro TEXT COLLATE PTBR,
    Cidade TEXT COLLATE PTBR,
    uf TEXT COLLATE PTBR,
    Email TEXT COLLATE PTBR,
    telefone TEXT COLLATE PTBR,
    Celular TEXT COLLATE PTBR,
    Local TEXT COLLATE PTBR,
    contagem TEXT COLLATE PTBR,
    numero TEXT COLLATE PTBR
);

-- One row per pastor ever registered; kept when the pastor is deleted.
CREATE TABLE TBPastorPermanente (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    Pastor TEXT COLLATE PTBR
);

-- Chart of accounts ----------------------------------------------------------------

CREATE TABLE TBContas (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    conta TEXT COLLATE PTBR,
    tipo TEXT COLLATE PTBR,
    subconta TEXT COLLATE PTBR,
    vinculo TEXT COLLATE PTBR,
    dizimos TEXT COLLATE PTBR,
    Pastor TEXT COLLATE PTBR,
    Classificacao TEXT COLLATE PTBR,
    ID TEXT COLLATE PTBR
);

CREATE TABLE TBSubContas (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    subconta TEXT COLLATE PTBR,
    tipo TEXT COLLATE PTBR,
    vinculo TEXT COLLATE PTBR,
    Pastor TEXT COLLATE PTBR
);

-- Cash book and tithes -------------------------------------------------------------

CREATE TABLE TBCaixa (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    Data DATE,
    ano TEXT COLLATE PTBR,
    mes TEXT COLLATE PTBR,
    conta TEXT COLLATE PTBR,
    Historico TEXT COLLATE PTBR,
    valor TEXT COLLATE PTBR,
    tipo TEXT COLLATE PTBR,
    subconta TEXT COLLATE PTBR,
    Classificacao TEXT COLLATE PTBR,
    origem TEXT COLLATE PTBR,
    registro TEXT COLLATE PTBR
);

CREATE TABLE TBDizimos (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    Data DATE,
    Dizimista TEXT COLLATE PTBR,
    congregacao TEXT COLLATE PTBR,
    subconta TEXT COLLATE PTBR,
    conta TEXT COLLATE PTBR,
    valor TEXT COLLATE PTBR,
    ano TEXT COLLATE PTBR,
    mes TEXT COLLATE PTBR,
    ID TEXT COLLATE PTBR,
    contagem TEXT COLLATE PTBR,
    Classificacao TEXT COLLATE PTBR,
    origem TEXT COLLATE PTBR,
    Registro TEXT COLLATE PTBR
);

-- One row; "0,00" in SaldoInicial means no opening balance has been entered.
CREATE TABLE TBSaldoInicial (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    SaldoInicial TEXT COLLATE PTBR,
    SaldoDinheiro TEXT COLLATE PTBR,
    SaldoBanco TEXT COLLATE PTBR,
    Data DATE
);

-- Budget ---------------------------------------------------------------------------

CREATE TABLE TBOrcamento (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    conta TEXT COLLATE PTBR,
    ano TEXT COLLATE PTBR,
    tipo TEXT COLLATE PTBR,
    valor TEXT COLLATE PTBR,
    Data DATE,
    vinculo TEXT COLLATE PTBR,
    ID TEXT COLLATE PTBR,
    subconta TEXT COLLATE PTBR,
    Classificacao TEXT COLLATE PTBR
);

-- Pastoral stipends ----------------------------------------------------------------

-- registro is the payment-link number, a number here and text in TBCaixa/TBDizimos.
CREATE TABLE TBSustento (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    Data DATE,
    Pastor TEXT COLLATE PTBR,
    congruas TEXT COLLATE PTBR,
    adiantamento TEXT COLLATE PTBR,
    Combustivel TEXT COLLATE PTBR,
    AbonoPastor TEXT COLLATE PTBR,
    AguaLuz TEXT COLLATE PTBR,
    AdicionalFerias TEXT COLLATE PTBR,
    Moradia TEXT COLLATE PTBR,
    OutrasVerbas TEXT COLLATE PTBR,
    bruto TEXT COLLATE PTBR,
    total TEXT COLLATE PTBR,
    FAP TEXT COLLATE PTBR,
    Adiantamentos TEXT COLLATE PTBR,
    PlanoSaude TEXT COLLATE PTBR,
    Participacao TEXT COLLATE PTBR,
    IRPF TEXT COLLATE PTBR,
    INSS TEXT COLLATE PTBR,
    dizimos TEXT COLLATE PTBR,
    Emprestimos TEXT COLLATE PTBR,
    Outros TEXT COLLATE PTBR,
    Descontos TEXT COLLATE PTBR,
    Liquido TEXT COLLATE PTBR,
    ano TEXT COLLATE PTBR,
    mes TEXT COLLATE PTBR,
    origem TEXT COLLATE PTBR,
    registro INTEGER
);

-- One row: the number the next stipend payment receives; it only moves forward.
CREATE TABLE TBSustentoRegisto (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    registro INTEGER
);

-- Users and access log -------------------------------------------------------------

CREATE TABLE TBSenha (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    Usuario TEXT COLLATE PTBR,
    senha TEXT COLLATE PTBR,
    Administrador TEXT COLLATE PTBR,
    igreja TEXT COLLATE PTBR,
    Congregacoes TEXT COLLATE PTBR,
    dizimistas TEXT COLLATE PTBR,
    pastores TEXT COLLATE PTBR,
    Evangelistas TEXT COLLATE PTBR,
    Bolsistas TEXT COLLATE PTBR,
    funcionarios TEXT COLLATE PTBR,
    Contas TEXT COLLATE PTBR,
    SubContas TEXT COLLATE PTBR,
    Orcamento TEXT COLLATE PTBR,
    caixa TEXT COLLATE PTBR,
    dizimos TEXT COLLATE PTBR,
    Relatorios TEXT COLLATE PTBR,
    Senhas TEXT COLLATE PTBR,
    Acessos TEXT COLLATE PTBR,
    Todos TEXT COLLATE PTBR,
    Ativo TEXT COLLATE PTBR
);

-- The current-user register: one row.
CREATE TABLE TBBloqueio (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    Usuario TEXT COLLATE PTBR
);

CREATE TABLE TBAcessos (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    Dia DATE,
    Hora TIME,
    "movimentação" TEXT COLLATE PTBR,
    Formulario TEXT COLLATE PTBR,
    Quem TEXT COLLATE PTBR
);

-- Lookups --------------------------------------------------------------------------

CREATE TABLE TBMeses (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    mes TEXT COLLATE PTBR,
    NumeroMes TEXT COLLATE PTBR
);

CREATE TABLE TBAnos (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    ano TEXT COLLATE PTBR
);

CREATE TABLE TBUF (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    uf TEXT COLLATE PTBR
);

CREATE TABLE TBFormulario (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    Formulario TEXT COLLATE PTBR
);

-- Report tables: one row per printed line, emptied before each print -----------------

CREATE TABLE TBRelAcessos (
    Dia TEXT COLLATE PTBR,
    Hora TEXT COLLATE PTBR,
    Mov TEXT COLLATE PTBR,
    Form TEXT COLLATE PTBR,
    quem TEXT COLLATE PTBR
);

-- Balance sheet and monthly trial balance.
CREATE TABLE TBRelBalancetes (
    subconta TEXT COLLATE PTBR,
    valor TEXT COLLATE PTBR
);

-- Monthly cash-book report; its layout orders the lines by Codigo and the heading
-- texts come from the first row.
CREATE TABLE TBRelCaixa (
    Codigo INTEGER PRIMARY KEY AUTOINCREMENT,
    Data DATE,
    Conta TEXT COLLATE PTBR,
    "Histórico" TEXT COLLATE PTBR,
    Valor TEXT COLLATE PTBR,
    Tipo TEXT COLLATE PTBR,
    Nacional TEXT COLLATE PTBR,
    Sinodo TEXT COLLATE PTBR,
    Presbiterio TEXT COLLATE PTBR,
    Igreja TEXT COLLATE PTBR,
    Periodo TEXT COLLATE PTBR,
    Origem TEXT COLLATE PTBR,
    DataOrdem TEXT COLLATE PTBR
);

-- Cash reconciliation sheet.
CREATE TABLE TBRelConciliacao (
    Dizimista TEXT COLLATE PTBR,
    dizimo TEXT COLLATE PTBR
);

CREATE TABLE TBRelCongregacoes (
    congregacao TEXT COLLATE PTBR,
    Email TEXT COLLATE PTBR,
    telefone TEXT COLLATE PTBR,
    Cidade TEXT COLLATE PTBR
);

CREATE TABLE TBRelContas (
    conta TEXT COLLATE PTBR,
    subconta TEXT COLLATE PTBR,
    tipo TEXT COLLATE PTBR
);

-- Blank tithe collection sheet.
CREATE TABLE TBRelDizimistas (
    Membro TEXT COLLATE PTBR,
    dizimo TEXT COLLATE PTBR,
    Oferta TEXT COLLATE PTBR,
    Ofertamissionaria TEXT COLLATE PTBR,
    Ofertaespecial TEXT COLLATE PTBR,
    total TEXT COLLATE PTBR
);

CREATE TABLE TBRelbolsistas (
    Nome TEXT COLLATE PTBR,
    Email TEXT COLLATE PTBR,
    Celular TEXT COLLATE PTBR,
    Campo TEXT COLLATE PTBR
);

-- Shared by the deacons' daily sheet and the tithes and offerings report (Mes).
CREATE TABLE TBRelDizimos (
    Dizimista TEXT COLLATE PTBR,
    dizimo TEXT COLLATE PTBR,
    Oferta TEXT COLLATE PTBR,
    Ofertamissionaria TEXT COLLATE PTBR,
    Ofertaespecial TEXT COLLATE PTBR,
    total TEXT COLLATE PTBR,
    Mes TEXT COLLATE PTBR
);

CREATE TABLE TBRelPastores (
    Nome TEXT COLLATE PTBR,
    Email TEXT COLLATE PTBR,
    Celular TEXT COLLATE PTBR,
    Campo TEXT COLLATE PTBR
);

CREATE TABLE TBRelEvangelistas (
    Nome TEXT COLLATE PTBR,
    Email TEXT COLLATE PTBR,
    Celular TEXT COLLATE PTBR,
    Campo TEXT COLLATE PTBR
);

CREATE TABLE TBRelFuncionarios (
    Nome TEXT COLLATE PTBR,
    Email TEXT COLLATE PTBR,
    Celular TEXT COLLATE PTBR,
    Campo TEXT COLLATE PTBR
);

-- Blank budget form and annual budget report.
CREATE TABLE TBRelOrcamento (
    nomeconta TEXT COLLATE PTBR,
    NOMEVALOR TEXT COLLATE PTBR
);

-- Budget execution; saldo is bound by the layout but never written.
CREATE TABLE TBRelExecucao (
    Nome TEXT COLLATE PTBR,
    executado TEXT COLLATE PTBR,
    saldo TEXT COLLATE PTBR
);

-- Pastoral support statement; espaco is never written.
CREATE TABLE TBRelSustento (
    Nome TEXT COLLATE PTBR,
    espaco TEXT COLLATE PTBR,
    valor TEXT COLLATE PTBR
);

-- Presbytery statistics: one row, the church's identification and 48 amounts
-- (selected year, then the next year's forecast).
CREATE TABLE TBRelEstatisticas (
    ano TEXT COLLATE PTBR,
    sinodo TEXT COLLATE PTBR,
    siglasinodo TEXT COLLATE PTBR,
    presbiterio TEXT COLLATE PTBR,
    siglapresbiterio TEXT COLLATE PTBR,
    igreja TEXT COLLATE PTBR,
    endereco TEXT COLLATE PTBR,
    numero TEXT COLLATE PTBR,
    complemento TEXT COLLATE PTBR,
    bairro TEXT COLLATE PTBR,
    Cidade TEXT COLLATE PTBR,
    uf TEXT COLLATE PTBR,
    cep TEXT COLLATE PTBR,
    ddd TEXT COLLATE PTBR,
    telefone TEXT COLLATE PTBR,
    Celular TEXT COLLATE PTBR,
    Email TEXT COLLATE PTBR,
    dataorganizacao TEXT COLLATE PTBR,
    cnpj TEXT COLLATE PTBR,
    ordem TEXT COLLATE PTBR,
    hpage TEXT COLLATE PTBR,
    receitaanual TEXT COLLATE PTBR,
    dizimos TEXT COLLATE PTBR,
    ofertas TEXT COLLATE PTBR,
    ofertasmissionarias TEXT COLLATE PTBR,
    ofertasespecificas TEXT COLLATE PTBR,
    receitasfinanceiras TEXT COLLATE PTBR,
    quorl TEXT COLLATE PTBR,
    parcerias TEXT COLLATE PTBR,
    outrasreceitas TEXT COLLATE PTBR,
    despesaanual TEXT COLLATE PTBR,
    patrimonio TEXT COLLATE PTBR,
    evangelismolocal TEXT COLLATE PTBR,
    missoes TEXT COLLATE PTBR,
    acaosocial TEXT COLLATE PTBR,
    sustentopastoral TEXT COLLATE PTBR,
    verbapresbiterial TEXT COLLATE PTBR,
    dizimossupremoconcilio TEXT COLLATE PTBR,
    emprestimosquorl TEXT COLLATE PTBR,
    outrasdespesas TEXT COLLATE PTBR,
    causalocais TEXT COLLATE PTBR,
    grandetotalCreditoproximo TEXT COLLATE PTBR,
    grandetotalDespesaproximo TEXT COLLATE PTBR,
    saldoanoanteriorproximo TEXT COLLATE PTBR,
    dizimosproximo TEXT COLLATE PTBR,
    ofertasproximo TEXT COLLATE PTBR,
    ofertasmissionariasproximo TEXT COLLATE PTBR,
    ofertasespecificasproximo TEXT COLLATE PTBR,
    receitasfinanceirasproximo TEXT COLLATE PTBR,
    quorlproximo TEXT COLLATE PTBR,
    parceriasproximo TEXT COLLATE PTBR,
    outrasreceitasproximo TEXT COLLATE PTBR,
    patrimonioproximo TEXT COLLATE PTBR,
    causalocaisproximo TEXT COLLATE PTBR,
    evangelismolocalproximo TEXT COLLATE PTBR,
    missoesproximo TEXT COLLATE PTBR,
    acaosocialproximo TEXT COLLATE PTBR,
    sustentopastoralproximo TEXT COLLATE PTBR,
    verbapresbiterialproximo TEXT COLLATE PTBR,
    dizimossupremoconcilioproximo TEXT COLLATE PTBR,
    emprestimosquorlproximo TEXT COLLATE PTBR,
    outrasdespesasproximo TEXT COLLATE PTBR,
    saldoanoseguinteproximo TEXT COLLATE PTBR,
    saldoanoanterior TEXT COLLATE PTBR,
    grandetotalCredito TEXT COLLATE PTBR,
    saldoanoseguinte TEXT COLLATE PTBR,
    grandetotalDespesa TEXT COLLATE PTBR,
    receitaanualproximo TEXT COLLATE PTBR,
    despesaanualproximo TEXT COLLATE PTBR
);

-- Tither's fidelity certificate: one row. Per kind (D tithes, O offerings, OM missions,
-- OE specific purpose, T all) twelve month amounts and the year total.
CREATE TABLE TBCertificado (
    igreja TEXT COLLATE PTBR,
    ano TEXT COLLATE PTBR,
    Nome TEXT COLLATE PTBR,
    D1 TEXT COLLATE PTBR, D2 TEXT COLLATE PTBR, D3 TEXT COLLATE PTBR, D4 TEXT COLLATE PTBR,
    D5 TEXT COLLATE PTBR, D6 TEXT COLLATE PTBR, D7 TEXT COLLATE PTBR, D8 TEXT COLLATE PTBR,
    D9 TEXT COLLATE PTBR, D10 TEXT COLLATE PTBR, D11 TEXT COLLATE PTBR, D12 TEXT COLLATE PTBR,
    DT TEXT COLLATE PTBR,
    O1 TEXT COLLATE PTBR, O2 TEXT COLLATE PTBR, O3 TEXT COLLATE PTBR, O4 TEXT COLLATE PTBR,
    O5 TEXT COLLATE PTBR, O6 TEXT COLLATE PTBR, O7 TEXT COLLATE PTBR, O8 TEXT COLLATE PTBR,
    O9 TEXT COLLATE PTBR, O10 TEXT COLLATE PTBR, O11 TEXT COLLATE PTBR, O12 TEXT COLLATE PTBR,
    OT TEXT COLLATE PTBR,
    OM1 TEXT COLLATE PTBR, OM2 TEXT COLLATE PTBR, OM3 TEXT COLLATE PTBR, OM4 TEXT COLLATE PTBR,
    OM5 TEXT COLLATE PTBR, OM6 TEXT COLLATE PTBR, OM7 TEXT COLLATE PTBR, OM8 TEXT COLLATE PTBR,
    OM9 TEXT COLLATE PTBR, OM10 TEXT COLLATE PTBR, OM11 TEXT COLLATE PTBR, OM12 TEXT COLLATE PTBR,
    OMT TEXT COLLATE PTBR,
    OE1 TEXT COLLATE PTBR, OE2 TEXT COLLATE PTBR, OE3 TEXT COLLATE PTBR, OE4 TEXT COLLATE PTBR,
    OE5 TEXT COLLATE PTBR, OE6 TEXT COLLATE PTBR, OE7 TEXT COLLATE PTBR, OE8 TEXT COLLATE PTBR,
    OE9 TEXT COLLATE PTBR, OE10 TEXT COLLATE PTBR, OE11 TEXT COLLATE PTBR, OE12 TEXT COLLATE PTBR,
    OET TEXT COLLATE PTBR,
    T1 TEXT COLLATE PTBR, T2 TEXT COLLATE PTBR, T3 TEXT COLLATE PTBR, T4 TEXT COLLATE PTBR,
    T5 TEXT COLLATE PTBR, T6 TEXT COLLATE PTBR, T7 TEXT COLLATE PTBR, T8 TEXT COLLATE PTBR,
    T9 TEXT COLLATE PTBR, T10 TEXT COLLATE PTBR, T11 TEXT COLLATE PTBR, T12 TEXT COLLATE PTBR,
    TT TEXT COLLATE PTBR,
    Pastor TEXT COLLATE PTBR,
    tesoureiro TEXT COLLATE PTBR,
    perc TEXT COLLATE PTBR
);

-- Indexes for the common lookups -----------------------------------------------------

CREATE INDEX IxCaixaData ON TBCaixa (Data);
CREATE INDEX IxDizimosData ON TBDizimos (Data);
-- The cash book's sums and month lists (the window adds them to a database made before them).
CREATE INDEX IxCaixaSaldo ON TBCaixa (tipo COLLATE BINARY, origem COLLATE BINARY, Data, valor);
CREATE INDEX IxDizimosSaldo ON TBDizimos (origem COLLATE BINARY, Data, valor);
CREATE INDEX IxCaixaMes ON TBCaixa (mes, ano);
CREATE INDEX IxDizimosMes ON TBDizimos (mes, ano, Data, conta COLLATE BINARY, subconta COLLATE BINARY, Classificacao COLLATE BINARY, origem COLLATE BINARY, valor);
-- The reports of a year (the upgrade adds them to a database made before them).
CREATE INDEX IxCaixaAno ON TBCaixa (ano, tipo, mes, conta COLLATE BINARY, subconta COLLATE BINARY, Classificacao COLLATE BINARY, valor);
CREATE INDEX IxDizimosAno ON TBDizimos (ano, ID COLLATE BINARY, conta COLLATE BINARY, subconta COLLATE BINARY, valor);
-- The tithes report of a congregation's year: its tithers' sums read from the index alone, in the
-- order they are grouped, instead of the year's rows sorted.
CREATE INDEX IxDizimosRelatorio ON TBDizimos (congregacao, ano, Dizimista COLLATE BINARY, conta COLLATE BINARY, ID COLLATE BINARY, valor);
CREATE INDEX IxDizimosCongregacao ON TBDizimos (congregacao, ano, mes);
CREATE INDEX IxDizimosDizimista ON TBDizimos (Dizimista);
CREATE INDEX IxContasConta ON TBContas (conta);
CREATE INDEX IxContasVinculo ON TBContas (vinculo);
CREATE INDEX IxAcessosDia ON TBAcessos (Dia);
-- A user name is unique under the collation: "Ana" and "ANA" are one user.
CREATE UNIQUE INDEX IxSenhaUsuario ON TBSenha (Usuario);
