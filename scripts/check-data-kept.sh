#!/bin/sh
# Checks that the church's books survive an update: build and start the program, write an entry
# into its database and its backup, change a source, build and start again, and find both entries.
# Usage: sh scripts/check-data-kept.sh [build folder]   (default build-test)
set -e
cd "$(dirname "$0")/.."
build=${1:-build-test}
bin=$build/bin
database=$bin/BDABRESSOMIREL.mdb
backup=$bin/BKP_Dados/BDABRESSOMIREL.mdb
template=$build/share/BDABRESSOMIREL.template.mdb

fail() { echo "check-data-kept: $*" >&2; exit 1; }

# The program waits at its sign-in: it has started when it is still running after a few seconds.
start() {
  status=0
  QT_QPA_PLATFORM=offscreen timeout 4 "$bin/Bressomirel" >/dev/null 2>&1 || status=$?
  [ "$status" -eq 124 ] || fail "the program ended at its start (status $status)"
}

build() { cmake --build "$build" --target Bressomirel delivered_db >/dev/null; }

marker="VERIFICACAO DE DADOS $$"
# A congregation row: its table has no index on the program's own collation, which sqlite3 lacks.
written() { sqlite3 "$1" "SELECT count(*) FROM TBCongregação WHERE congregacao COLLATE BINARY = '$marker'"; }
# The check's own entries go again whatever happens, so no real book keeps them.
cleanup() {
  for db in "$database" "$backup"; do
    [ -f "$db" ] && sqlite3 "$db" "DELETE FROM TBCongregação WHERE congregacao COLLATE BINARY = '$marker'"
  done
  return 0
}
trap cleanup EXIT

build
start
for db in "$database" "$backup"; do
  [ -f "$db" ] || fail "$db was not made at the first start"
  sqlite3 "$db" "INSERT INTO TBCongregação (congregacao, Cidade) VALUES ('$marker', 'SAO PAULO')"
done

touch src/db/schema.sql src/app/main.cpp
build
start
for db in "$database" "$backup"; do
  [ "$(written "$db")" = 1 ] || fail "the entry written into $db was lost by the rebuild and the start"
done
[ "$(written "$template")" = 0 ] || fail "the template holds the entry: the program works on the template"
echo "check-data-kept: the database and its backup kept their entries"
