-- Rows the database is delivered with. The first user is not here: it is written with
-- its password hashed when the database is made.

-- No opening balance yet: the cash book opens in its first-run mode while SaldoInicial is "0,00".
INSERT INTO TBSaldoInicial (SaldoInicial, SaldoDinheiro, SaldoBanco, Data) VALUES ('0,00', '0,00', '0,00', NULL);

-- The current-user register has exactly one row; the sign-in writes the user into it.
INSERT INTO TBBloqueio (Usuario) VALUES ('');

-- The first stipend payment receives number 1.
INSERT INTO TBSustentoRegisto (registro) VALUES (1);

-- Calendar order: the month lists take a month's number from its position.
INSERT INTO TBMeses (mes, NumeroMes) VALUES
    ('JANEIRO', '1'), ('FEVEREIRO', '2'), ('MARÇO', '3'), ('ABRIL', '4'),
    ('MAIO', '5'), ('JUNHO', '6'), ('JULHO', '7'), ('AGOSTO', '8'),
    ('SETEMBRO', '9'), ('OUTUBRO', '10'), ('NOVEMBRO', '11'), ('DEZEMBRO', '12');

-- The years the year lists offer, in the order shown.
WITH RECURSIVE anos(n) AS (SELECT 2000 UNION ALL SELECT n + 1 FROM anos WHERE n < 2060)
INSERT INTO TBAnos (ano) SELECT CAST(n AS TEXT) FROM anos ORDER BY n;

INSERT INTO TBUF (uf) VALUES
    ('AC'), ('AL'), ('AM'), ('AP'), ('BA'), ('CE'), ('DF'), ('ES'), ('GO'),
    ('MA'), ('MG'), ('MS'), ('MT'), ('PA'), ('PB'), ('PE'), ('PI'), ('PR'),
    ('RJ'), ('RN'), ('RO'), ('RR'), ('RS'), ('SC'), ('SE'), ('SP'), ('TO');

-- The module filter of the access-log viewer matches TBAcessos.Formulario exactly: these are
-- the texts the sign-in and the main window's module buttons write, in button order.
INSERT INTO TBFormulario (Formulario) VALUES
    ('Início'),
    ('Cadastro de Igreja'),
    ('Cadastro de Congregações'),
    ('Cadastro de Dizimistas'),
    ('Cadastro de Pastores'),
    ('Cadastro de Evangelistas'),
    ('Cadastro de Bolsistas'),
    ('Cadastro de Funcionários'),
    ('Cadastro de Contas'),
    ('Cadastro de Enquadramentos'),
    ('Lançamento de Orçamentos'),
    ('Entrada no Livro Caixa'),
    ('Lançamento de Dízimos'),
    ('Cadastro de Senhas'),
    ('Relatório de Acessos'),
    ('Relatórios');

-- Classes that every congregation's default chart and the payroll postings name but no window
-- creates. They serve every congregation, so they are bound to none (empty vinculo): renaming or
-- deleting a congregation leaves them, and accounts registered on them, in place.
INSERT INTO TBSubContas (subconta, tipo, vinculo, Pastor) VALUES
    ('IMOBILIZADO', 'D', '', NULL),
    ('AÇÃO SOCIAL', 'D', '', NULL),
    ('MISSOES', 'D', '', NULL),
    ('OUTRAS RECEITAS', 'C', '', NULL);

-- Accounts that the tithes window and the presbytery statistics find by these exact names.
-- No congregation's default chart holds them, and the accounts window could not give them a
-- category that the statistics count once: the national council's tenth and the budget's
-- carried balance get a category of their own, which no statistics line sums by category, and
-- the presbytery's allotment the category "VERBA PRESBITERIAL", which the next year's forecast
-- reads. Each names its own class and is bound to no congregation.
INSERT INTO TBContas (conta, tipo, subconta, vinculo, dizimos, Pastor, Classificacao, ID) VALUES
    ('DIZIMOS AO SUPREMO CONCÍLIO', 'D', 'DIZIMOS AO SUPREMO CONCÍLIO', '', 'NÃO', 'NÃO', 'DIZIMOS AO SUPREMO CONCÍLIO', NULL),
    ('VERBA PRESBITERIAL', 'D', 'VERBA PRESBITERIAL', '', 'NÃO', 'NÃO', 'VERBA PRESBITERIAL', NULL),
    ('SALDO ANO ANTERIOR', 'C', 'SALDO ANO ANTERIOR', '', 'NÃO', 'NÃO', 'SALDO ANO ANTERIOR', NULL);
