#!/bin/sh
# Checks that the church's books survive what people do with a build: a rebuild, deleting the
# build folder and building again, and the first start of this build after earlier ones that kept
# the books beside the program. The books are in the user's data folder, here a temporary one
# (XDG_DATA_HOME), so no real book is touched. Each start runs a build output of its own: the
# program and the template copied from the build folder, as a fresh build makes them.
# Usage: sh scripts/check-data-kept.sh [build folder]   (default build-test)
set -e
cd "$(dirname "$0")/.."
build=${1:-build-test}
program=$build/bin/Bressomirel
template=$build/share/BDABRESSOMIREL.template.mdb

fail() { echo "check-data-kept: $*" >&2; exit 1; }

work=$(mktemp -d)
# Only the check's own temporary folder goes: it holds nothing but the check's own files.
trap 'rm -rf "$work"' EXIT

# A build output of its own in the temporary folder.
output() {
  mkdir -p "$work/$1/bin" "$work/$1/share"
  cp "$program" "$work/$1/bin/"
  cp "$template" "$work/$1/share/"
}

# The program waits at its sign-in: it has started when it is still running after a few seconds.
start() {
  status=0
  QT_QPA_PLATFORM=offscreen timeout 4 "$work/$1/bin/Bressomirel" >/dev/null 2>&1 || status=$?
  [ "$status" -eq 124 ] || fail "the program ended at its start (status $status)"
}

build() { cmake --build "$build" --target Bressomirel delivered_db >/dev/null; }

# A congregation row: its table has no index on the program's own collation, which sqlite3 lacks.
write() { sqlite3 "$1" "INSERT INTO TBCongregação (congregacao, Cidade) VALUES ('$2', 'SAO PAULO')"; }
written() { sqlite3 "$1" "SELECT count(*) FROM TBCongregação WHERE congregacao COLLATE BINARY = '$2'"; }

# 1. Build and start, write an entry; rebuild after a change of the sources, delete the build
#    output, build and start again: the entry is there, in the user's data folder.
export XDG_DATA_HOME="$work/data"
books=$XDG_DATA_HOME/Bressomirel
database=$books/BDABRESSOMIREL.mdb
backup=$books/BKP_Dados/BDABRESSOMIREL.mdb
build
output first
start first
for db in "$database" "$backup"; do
  [ -f "$db" ] || fail "$db was not made at the first start"
  write "$db" "ENTRADA GRAVADA"
done
touch src/db/schema.sql src/app/main.cpp
build
rm -rf "$work/first"
output second
start second
for db in "$database" "$backup"; do
  [ "$(written "$db" "ENTRADA GRAVADA")" = 1 ] || fail "the entry written into $db was lost by the rebuild"
done
[ "$(written "$template" "ENTRADA GRAVADA")" = 0 ] || fail "the template holds the entry: the program works on the template"
[ ! -e "$work/second/bin/BDABRESSOMIREL.mdb" ] || fail "a database was made beside the program"

# 2. A database and its backup left beside the program by an earlier build are carried over
#    once, with their entries, and the earlier files are left as they were.
export XDG_DATA_HOME="$work/data-carried"
books=$XDG_DATA_HOME/Bressomirel
output earlier
mkdir -p "$work/earlier/bin/BKP_Dados"
cp "$template" "$work/earlier/bin/BDABRESSOMIREL.mdb"
cp "$template" "$work/earlier/bin/BKP_Dados/BDABRESSOMIREL.mdb"
write "$work/earlier/bin/BDABRESSOMIREL.mdb" "LIVRO ANTERIOR"
write "$work/earlier/bin/BKP_Dados/BDABRESSOMIREL.mdb" "COPIA ANTERIOR"
cp -R "$work/earlier/bin" "$work/earlier-as-left"
start earlier
[ "$(written "$books/BDABRESSOMIREL.mdb" "LIVRO ANTERIOR")" = 1 ] || fail "the earlier database was not carried over"
[ "$(written "$books/BKP_Dados/BDABRESSOMIREL.mdb" "COPIA ANTERIOR")" = 1 ] || fail "the earlier backup was not carried over"
diff -r "$work/earlier-as-left" "$work/earlier/bin" >/dev/null || fail "the earlier files were changed"
write "$work/earlier/bin/BDABRESSOMIREL.mdb" "DEPOIS DA COPIA"
start earlier
[ "$(written "$books/BDABRESSOMIREL.mdb" "DEPOIS DA COPIA")" = 0 ] || fail "the earlier database was carried over again"
[ "$(written "$books/BDABRESSOMIREL.mdb" "LIVRO ANTERIOR")" = 1 ] || fail "the carried-over database lost its entry"
echo "check-data-kept: the books stayed in the user's data folder and the earlier ones were carried over once"
